#pragma once
// A camera-tree page on a shown, active root window, between two buttons
// (so the Tab chain runs: before, tree, after), with an owner that counts
// what the page reports through the owner's slots, and the pointer and key
// helpers the tests drive the tree with.

#include "live/panels/QCameraPage.h"
#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/panel/QPanelTreeWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidgetItem>

#include <memory>
#include <utility>

namespace camerapage {

// The owner side of the page's connections (a side panel's slots).
class PageOwner : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QList<std::pair<void*, bool>> presses;
    int checkedReports = 0;

public slots:
    void cameraTreePressed(void* stream, bool doubleclicked) { presses.append({stream, doubleclicked}); }
    void cameraTreeItemChecked() { ++checkedReports; }
};

// A stream pointer that stands for channel k; only compared, never used.
inline void* streamOf(int channel) { return reinterpret_cast<void*>(quintptr(0x1000 + 0x10 * channel)); }

// One recorder with count cameras "Cam <k+1>", all enabled and shown.
inline CameraTreeNVRData recorderRecord(const QString& key, int count, const QString& name = QStringLiteral("NVR"))
{
    CameraTreeNVRData record;
    record.key = key;
    record.text = name;
    for (int k = 0; k < count; ++k) {
        CameraTreeCameraData camera;
        camera.channel = k;
        camera.text = QStringLiteral("Cam %1").arg(k + 1);
        camera.enabled = true;
        camera.stream = streamOf(k);
        record.cameras.push_back(camera);
    }
    return record;
}

class CameraPageFixture {
public:
    explicit CameraPageFixture(bool checkable)
    {
        QWidget* root = m_root.widget();
        before = new QPushButton(QStringLiteral("before"), root);
        before->setGeometry(400, 10, 100, 30);
        owner = new PageOwner(root);
        page = new QCameraPage(nullptr, checkable);
        initResult = page->init(owner);
        page->setParent(root);
        page->setGeometry(10, 10, 282, 600);
        after = new QPushButton(QStringLiteral("after"), root);
        after->setGeometry(400, 50, 100, 30);
        for (QWidget* widget : {static_cast<QWidget*>(before), static_cast<QWidget*>(page),
                                static_cast<QWidget*>(owner), static_cast<QWidget*>(after)})
            widget->show();
        QWidget::setTabOrder(before, page);
        QWidget::setTabOrder(page, after);
        m_root.activate();
    }
    ~CameraPageFixture()
    {
        delete page;
        delete owner;
    }

    QPanelTreeWidget* tree() const { return page->tree(); }
    QTreeWidgetItem* root() const { return tree()->topLevelItem(0); }
    QTreeWidgetItem* recorder(int r = 0) const { return root()->child(r); }
    QTreeWidgetItem* camera(int k, int r = 0) const { return recorder(r)->child(k); }

    // Cameras whose box is checked, over every recorder.
    int checkedCount() const
    {
        int count = 0;
        for (int r = 0; r < root()->childCount(); ++r) {
            for (int k = 0; k < recorder(r)->childCount(); ++k)
                count += recorder(r)->child(k)->checkState(0) == Qt::Checked ? 1 : 0;
        }
        return count;
    }

    // Pointer on an item's text, or on its check box, in viewport terms.
    QPoint textPoint(QTreeWidgetItem* item) const { return tree()->visualItemRect(item).center(); }
    QPoint boxPoint(QTreeWidgetItem* item) const
    {
        QStyleOptionViewItem option;
        option.initFrom(tree());
        option.rect = tree()->visualItemRect(item);
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay
            | QStyleOptionViewItem::HasDecoration;
        option.decorationSize = tree()->iconSize().isValid() ? tree()->iconSize() : QSize(16, 16);
        option.text = item->text(0);
        option.icon = item->icon(0);
        option.checkState = item->checkState(0);
        option.widget = tree();
        return tree()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree()).center();
    }
    void click(const QPoint& at) { QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, at); }
    void press(const QPoint& at) { QTest::mousePress(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, at); }
    // As a person double-clicks: press, release, double click, release.
    void doubleClick(const QPoint& at)
    {
        click(at);
        QWidget* viewport = tree()->viewport();
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &twice);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    }

    // Presses a key on the focus widget.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        sendKey(QApplication::focusWidget(), key, modifiers);
    }

    WidgetTestRoot m_root;
    QPushButton* before = nullptr;
    QPushButton* after = nullptr;
    PageOwner* owner = nullptr;
    QCameraPage* page = nullptr;
    int initResult = -2;
};

}  // namespace camerapage
