// The camera-tree page: construction, the tree's settings, texts, queries
// and the selection asked by the live window.
#include "live/panels/QCameraPage.h"

#include "live/panels/CameraTreeItems.h"
#include "widgets/panel/QPanelTreeWidget.h"
#include "widgets/style/SharedStyles.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMetaObject>
#include <QMouseEvent>

#include <new>

using namespace cameratree;

namespace {

constexpr int kAutoExpandDelayMs = 500;
constexpr int kIndentation = 20;

// Lets connectForm skip an owner without the slot, where a string-based connect would fail with a
// run-time warning. The signature is normalized because the lookup compares text exactly.
bool hasSlot(const QObject* owner, const char* signature)
{
    return owner && owner->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(signature).constData()) >= 0;
}

}  // namespace

QCameraPage::QCameraPage(QWidget* parent, bool checkable) : QBasePage(parent), m_checkable(checkable) {}

QCameraPage::~QCameraPage()
{
    if (!m_tree)
        return;
    // Signals and filters go before the items do: clear changes the current item, which would
    // otherwise call slots of a page being destroyed.
    m_tree->disconnect(this);
    m_tree->removeEventFilter(this);
    m_tree->viewport()->removeEventFilter(this);
    m_pendingCheckItem = nullptr;
    m_rememberedCheckedItem = nullptr;
    m_tree->clear();
    // Deleted here rather than by the QWidget destructor, which runs after this class's part of
    // the page is gone.
    delete m_tree;
}

int QCameraPage::init(QWidget* owner)
{
    // A second call succeeds without doing anything, so signals are not connected twice; a
    // different owner is not connected either.
    if (m_tree)
        return 0;
    m_tree = new (std::nothrow) QPanelTreeWidget(this);
    // m_tree stays null on failure, and the methods that test it then do nothing.
    if (!m_tree)
        return -1;
    m_tree->setStyle(SharedStyles::windows());
    m_tree->setObjectName(QStringLiteral("cameraTree"));
    applyTreeSettings();

    m_root = new QTreeWidgetItem(m_tree);
    m_root->setFlags(kRecorderFlags);
    m_root->setIcon(0, QIcon(QString::fromLatin1(kRootIcon)));
    m_root->setExpanded(true);
    // Has to follow the creation of m_root, because retranslateUi tests only m_tree before using
    // both.
    retranslateUi();

    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Resizes that came before the tree existed were skipped, so it takes the page's current size
    // here.
    m_tree->setGeometry(rect());
    setFocusProxy(m_tree);
    // Both are watched because keys arrive at the tree itself and mouse events at its viewport.
    m_tree->installEventFilter(this);
    m_tree->viewport()->installEventFilter(this);
    connectForm(owner);
    return 0;
}

void QCameraPage::applyTreeSettings()
{
    m_tree->setAcceptDrops(false);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setTabKeyNavigation(true);
    m_tree->setProperty("showDropIndicator", false);
    m_tree->setDragEnabled(true);
    m_tree->setDragDropMode(QAbstractItemView::DragOnly);
    m_tree->setAutoExpandDelay(kAutoExpandDelayMs);
    m_tree->setRootIsDecorated(false);
    m_tree->setUniformRowHeights(true);
    m_tree->setAnimated(false);
    m_tree->setHeaderHidden(true);
    // An empty header item has no column: it goes first, the column after it.
    m_tree->setHeaderItem(new QTreeWidgetItem);
    m_tree->setColumnCount(1);
    m_tree->setIndentation(kIndentation);
}

void QCameraPage::connectForm(QWidget* owner)
{
    // The form is fixed at construction, so only one set of handlers is ever connected.
    if (m_checkable) {
        connect(m_tree, &QPanelTreeWidget::mouseRelease, this, &QCameraPage::cameraTreeMouseRelease);
        connect(m_tree, &QTreeWidget::currentItemChanged, this, &QCameraPage::cameraTreeCurrentItemChanged);
        connect(m_tree, &QTreeWidget::itemClicked, this, &QCameraPage::cameraTreeItemClicked);
        // Connected by name, since the owner is known only as a QWidget and its class need not
        // declare the slot.
        if (hasSlot(owner, "cameraTreeItemChecked()"))
            connect(this, SIGNAL(cameraTreeItemChecked()), owner, SLOT(cameraTreeItemChecked()));
    } else {
        connect(m_tree, &QTreeWidget::itemPressed, this, &QCameraPage::cameraTreeItemPressed);
        connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &QCameraPage::cameraTreeItemDoubleClicked);
        if (hasSlot(owner, "cameraTreePressed(void*,bool)"))
            connect(this, SIGNAL(cameraTreePressed(void*, bool)), owner, SLOT(cameraTreePressed(void*, bool)));
    }
}

void QCameraPage::retranslateUi()
{
    if (!m_tree)
        return;
    if (QTreeWidgetItem* header = m_tree->headerItem())
        header->setText(0, QCoreApplication::translate("cameraTree", "Camera Name"));
    m_root->setText(0, QCoreApplication::translate("cameraTree", "All cameras"));
}

void QCameraPage::resizeEvent(QResizeEvent* event)
{
    QBasePage::resizeEvent(event);
    // No layout manages the tree, so it is fitted by hand; a resize can come before init.
    if (m_tree)
        m_tree->setGeometry(0, 0, width(), height());
}

void* QCameraPage::getCameraTreeItemParam(QTreeWidgetItem* item) const
{
    return isCamera(item) ? streamOf(item) : nullptr;
}

void* QCameraPage::getCameraTreeCurrentParam() const
{
    return m_tree ? getCameraTreeItemParam(m_tree->currentItem()) : nullptr;
}

// Searches the two levels below the root and stops at the first match. Streams are compared as
// pointers and not read through.
void QCameraPage::setCameraTreeSelectedItem(void* stream)
{
    if (!m_tree)
        return;
    if (!stream) {
        m_tree->setCurrentItem(m_root);
        return;
    }
    for (int r = 0; r < m_root->childCount(); ++r) {
        QTreeWidgetItem* recorder = m_root->child(r);
        for (int c = 0; c < recorder->childCount(); ++c) {
            QTreeWidgetItem* camera = recorder->child(c);
            if (streamOf(camera) != stream)
                continue;
            // A camera already selected is left alone, so asking for it again does not expand its
            // recorder or move the current item.
            if (!camera->isSelected())
                makeCurrent(camera);
            return;
        }
    }
}

// A camera's recorder item is expanded first, so the camera can be seen.
void QCameraPage::makeCurrent(QTreeWidgetItem* item)
{
    // isCamera is tested first because the root item has no parent to expand.
    if (isCamera(item) && !item->parent()->isExpanded())
        item->parent()->setExpanded(true);
    m_tree->setCurrentItem(item);
}
