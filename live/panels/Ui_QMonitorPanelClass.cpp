/*
 * Builds the side panel's widgets once and places them again each time setupUi runs for another
 * window height. setupUi computes the geometry first, then makes or moves the page stack, the
 * preset list and the buttons, and makes the key filters last because they need the finished
 * controls. Creation and signal wiring run only while a pointer is still null, so a second call
 * does not connect a control twice. paint works from the same geometry, the pictures loaded by the
 * constructor and the stored date and time texts.
 */
#include "live/panels/Ui_QMonitorPanelClass.h"

#include "core/DebugLog.h"
#include "live/panels/QCameraPage.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/focus/ControlRing.h"
#include "widgets/panel/FittedFont.h"
#include "widgets/panel/PanelCursors.h"
#include "widgets/panel/QPanelButton.h"
#include "widgets/panel/QPanelComboBox.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>

#include <new>

namespace {

constexpr int kSideFocusGroup = 1;
constexpr int kSidePresetVisibleItems = 10;
constexpr int kSideTextPoints = 13;
const QColor kSidePanelColour(190, 209, 231);
// Set on the preset list itself, so it wins over the panel's own sheet, which gives QComboBox and
// QListView a white background.
constexpr const char* kPresetListStyleSheet = "QWidget {background-color: rgb(169,206,255);}";

QString sideButtonTooltip(int index, bool checked)
{
    // The table holds untranslated text, looked up here on each call, so calling again after a
    // language change gives the new language. The context must match the one the table's strings
    // are marked with.
    const VPanelButtonRow& row = VPanelButtons::row(index);
    return QCoreApplication::translate(VPanelButtons::kContext, checked ? row.checkedTooltip : row.normalTooltip);
}

}  // namespace

Ui_QMonitorPanelClass::Ui_QMonitorPanelClass()
{
    // QPixmap needs a running GUI application, so this object cannot be constructed before one
    // exists.
    for (int p = 0; p < PictureCount; ++p)
        picture(Picture(p)) = QPixmap(QString::fromLatin1(VPanelButtons::skinImage(p)));
    m_Logo = QPixmap(QString::fromLatin1(VPanelButtons::kLogoImage));
}

// The filters go first, while the controls they were made for still exist. The camera page is
// deleted before the stack that is its parent: a dying child leaves its parent, so the stack does
// not delete it a second time.
Ui_QMonitorPanelClass::~Ui_QMonitorPanelClass()
{
    for (auto& filter : m_pKbFilter)
        filter.reset();
    for (QPanelButton*& button : m_pButton) {
        delete button;
        button = nullptr;
    }
    delete m_pPresetComboBox;
    m_pPresetComboBox = nullptr;
    delete m_pCameraPage;
    m_pCameraPage = nullptr;
    delete m_pControlPages;
    m_pControlPages = nullptr;
}

void Ui_QMonitorPanelClass::adjustLayout(int, int height)
{
    m_nPanelHeight = height - VPanelLayout::kPanelTop;
    m_geometry = VPanelLayout::compute(height);
}

int Ui_QMonitorPanelClass::setupUi(QWidget* panel, const Wiring& wiring, int width, int height)
{
    // The make functions below all read m_geometry, so it has to be computed for the new height
    // before they run.
    adjustLayout(width, height);
    panel->setGeometry(m_geometry.panel);
    DebugOutput("whole vapnel size: %d %d %d %d\n", 0, VPanelLayout::kPanelTop, width, height);
    if (!createPages(panel) || !makeComboBox(panel, wiring) || !makeButtons(panel, wiring))
        return -1;
    panel->setFocusProxy(m_pControlPages);
    if (!makeKeyFilters())
        return -1;
    retranslateUi(panel);
    return 0;
}

bool Ui_QMonitorPanelClass::createPages(QWidget* panel)
{
    if (!m_pControlPages) {
        m_pControlPages = new (std::nothrow) QStackedWidget(panel);
        if (!m_pControlPages)
            return false;
        m_pControlPages->setObjectName(QString::fromLatin1(VPanelButtons::kPageName));
        m_pControlPages->setFont(panel->font());
        auto* page = new (std::nothrow) QCameraPage(nullptr, false);
        if (!page)
            return false;
        // The page is made without a parent, so until addWidget hands it to the stack nothing else
        // would free it; a failed init must delete it here.
        if (page->init(panel) != 0) {
            delete page;
            return false;
        }
        m_pCameraPage = page;
        m_pControlPages->addWidget(page);
    }
    m_pControlPages->setGeometry(m_geometry.page);
    // Page rectangles are relative to the stack, so they start at (0, 0) and take only the size
    // from the geometry.
    for (int i = 0; i < m_pControlPages->count(); ++i)
        m_pControlPages->widget(i)->setGeometry(QRect(QPoint(0, 0), m_geometry.page.size()));
    m_pControlPages->setCurrentIndex(0);
    m_pControlPages->show();
    return true;
}

bool Ui_QMonitorPanelClass::makeComboBox(QWidget* panel, const Wiring& wiring)
{
    if (!m_pPresetComboBox) {
        m_pPresetComboBox = new (std::nothrow) QPanelComboBox(panel);
        if (!m_pPresetComboBox)
            return false;
        m_pPresetComboBox->setObjectName(QString::fromLatin1(VPanelButtons::kComboName));
        m_pPresetComboBox->setFont(panel->font());
        m_pPresetComboBox->setCursor(PanelCursors::hand());
        m_pPresetComboBox->setStyleSheet(QString::fromLatin1(kPresetListStyleSheet));
        // The factory returns null when this style is not available, and the list then keeps its
        // present style. setStyle does not take ownership, so the list is made the style's parent
        // to have it freed along with the list.
        if (QStyle* style = QStyleFactory::create(QStringLiteral("macintosh"))) {
            style->setParent(m_pPresetComboBox);
            m_pPresetComboBox->setStyle(style);
        }
        m_pPresetComboBox->setMaxVisibleItems(kSidePresetVisibleItems);
        m_pPresetComboBox->show();
        if (wiring.presetList)
            wiring.presetList(m_pPresetComboBox);
    }
    m_pPresetComboBox->setGeometry(m_geometry.combo);
    return true;
}

// Makes each missing button from its table row and then places it. Only laid-out rows are wired to
// the panel, made focusable and given a real rectangle.
bool Ui_QMonitorPanelClass::makeButtons(QWidget* panel, const Wiring& wiring)
{
    const QRect& pad = m_geometry.pad;
    for (int i = 0; i < VPanelButtons::kButtonCount; ++i) {
        const VPanelButtonRow& row = VPanelButtons::row(i);
        QPanelButton*& button = m_pButton[size_t(i)];
        if (!button) {
            button = new (std::nothrow) QPanelButton(panel, this);
            if (!button)
                return false;
            button->setObjectName(QString::fromLatin1(row.name));
            if (row.laidOut) {
                button->setFont(panel->font());
                button->setCursor(PanelCursors::hand());
                button->setCheckable(row.checkable);
                button->setFocusPolicy(Qt::StrongFocus);
                button->setVisible(row.shownAtStart);
                if (wiring.button)
                    wiring.button(button);
            } else {
                // Microphone and Snapshot take this branch: they exist, so their indices stay
                // valid, but they have no size, are not wired and stay hidden, whatever their
                // shownAtStart flag says.
                button->setOffset(pad.x(), pad.y());
                button->setGeometry(pad.x() + row.x, pad.y() + row.y, 0, 0);
                button->hide();
            }
        }
        if (row.laidOut) {
            // Runs on every call, as the pad moves with the window's height. The offset is the
            // pad's origin in the panel and has to change together with the rectangle.
            button->setOffset(pad.x(), pad.y());
            button->setGeometry(VPanelLayout::buttonRect(pad, i));
        }
    }
    return true;
}

bool Ui_QMonitorPanelClass::makeKeyFilters()
{
    for (int k = 0; k < VPanelButtons::kControlCount; ++k) {
        if (m_pKbFilter[size_t(k)])
            continue;
        // Each filter gets its own control and the next one in the ring. The modulo closes the
        // ring: with 19 controls, position 18 is followed by position 0. Filters that already
        // exist are kept, since the controls behind them are not remade.
        m_pKbFilter[size_t(k)] = ControlRing::makeFilter(
            ringControl(k), ringControl((k + 1) % VPanelButtons::kControlCount), kSideFocusGroup);
    }
    return true;
}

// The preset list sits between buttons 3 and 4, so later positions are shifted by one: position 3
// is button 3, 4 is the list, 5 is button 4 and 18 is button 17. Before setupUi the result is
// null.
QWidget* Ui_QMonitorPanelClass::ringControl(int position) const
{
    if (position == VPanelButtons::kComboRingPosition)
        return m_pPresetComboBox;
    return m_pButton[size_t(position < VPanelButtons::kComboRingPosition ? position : position - 1)];
}

// Picks each tool tip by the button's present checked state, then lets those pages that are a
// QBasePage renew their own texts. The "Presets" label is not handled here because paint
// translates it on every drawing.
void Ui_QMonitorPanelClass::retranslateUi(QWidget*)
{
    for (int i = 0; i < VPanelButtons::kButtonCount; ++i) {
        if (QPanelButton* button = m_pButton[size_t(i)])
            button->setToolTip(sideButtonTooltip(i, button->isCheckable() && button->isChecked()));
    }
    if (m_pControlPages) {
        for (int i = 0; i < m_pControlPages->count(); ++i) {
            if (auto* page = dynamic_cast<QBasePage*>(m_pControlPages->widget(i)))
                page->retranslateUi();
        }
    }
}

// Must run inside the panel's paint event, as QPainter requires for a widget. The order matters:
// the fill comes first, then the pictures, and the clock texts last because they lie on top of the
// logo's area.
void Ui_QMonitorPanelClass::paint(QWidget* panel)
{
    QPainter painter(panel);
    painter.fillRect(panel->rect(), kSidePanelColour);
    painter.drawPixmap(m_geometry.pad.topLeft(), picture(Background));
    painter.drawPixmap(m_geometry.dateTime.topLeft(), m_Logo);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(kSideTextPoints);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(m_geometry.presetLabel, Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("QObject", "Presets"));
    painter.drawText(m_geometry.time, Qt::AlignCenter, m_strTime);
    // The date gets a font chosen for its 60 pixel wide field. The time is drawn before this, with
    // the plain 13 point font.
    painter.setFont(fittedFont(font, m_strDate, m_geometry.date.width()));
    painter.drawText(m_geometry.date, Qt::AlignCenter, m_strDate);
}

void Ui_QMonitorPanelClass::setKeyboardControlOrder()
{
    // Passes the filters in ring order as plain pointers; m_pKbFilter keeps ownership. Entries are
    // null until setupUi has made the filters.
    std::vector<CKbMsFilter*> filters;
    for (auto& filter : m_pKbFilter)
        filters.push_back(filter.get());
    ControlRing::link(filters);
}

// The index must be 0..17, as neither array checks it. isHidden gives the button's own state even
// while the whole panel is hidden; isVisible would then be false for every button.
void Ui_QMonitorPanelClass::setButtonVisible(int index, bool visible)
{
    QPanelButton* button = m_pButton[size_t(index)];
    if (!VPanelButtons::row(index).laidOut || !button)
        return;
    if (button->isHidden() == visible)
        button->setVisible(visible);
}

void Ui_QMonitorPanelClass::setButtonChecked(int index, bool checked)
{
    QPanelButton* button = m_pButton[size_t(index)];
    if (!VPanelButtons::row(index).laidOut || !button)
        return;
    // A real change makes the button emit toggled, which brings VPanel to update the tool tip as
    // well.
    if (button->isChecked() != checked)
        button->setChecked(checked);
}

void Ui_QMonitorPanelClass::setButtonTooltip(int index, bool checked)
{
    QPanelButton* button = m_pButton[size_t(index)];
    if (!VPanelButtons::row(index).laidOut || !button)
        return;
    button->setToolTip(sideButtonTooltip(index, checked));
}

void Ui_QMonitorPanelClass::setComboboxMaxVisibleItems(int count)
{
    if (m_pPresetComboBox && m_pPresetComboBox->maxVisibleItems() != count)
        m_pPresetComboBox->setMaxVisibleItems(count);
}

void Ui_QMonitorPanelClass::setComboboxItems(const QStringList& items, int current)
{
    if (!m_pPresetComboBox)
        return;
    // Refilling does not reach the panel's currentIndexChanged slot, because that is connected to
    // activated, which QComboBox emits only for a choice by the user.
    m_pPresetComboBox->clear();
    if (items.isEmpty()) {
        m_pPresetComboBox->addItem(QCoreApplication::translate("QObject", "None"));
        m_pPresetComboBox->setEnabled(false);
        return;
    }
    m_pPresetComboBox->addItems(items);
    // An index of -1 leaves no entry selected. Enabling again undoes the disabled state left by an
    // earlier empty list.
    m_pPresetComboBox->setCurrentIndex(current);
    m_pPresetComboBox->setEnabled(true);
}

// Only stores the texts; the caller has to trigger the repaint.
void Ui_QMonitorPanelClass::setDateTimeText(const QString& date, const QString& time)
{
    m_strDate = date;
    m_strTime = time;
}

void Ui_QMonitorPanelClass::setCameraTreeNVRData(const std::vector<CameraTreeNVRData>& records)
{
    if (m_pCameraPage)
        m_pCameraPage->setCameraTreeNVRData(records);
}

void Ui_QMonitorPanelClass::setCameraTreeSelectedItem(void* stream)
{
    if (m_pCameraPage)
        m_pCameraPage->setCameraTreeSelectedItem(stream);
}

// Null also stands for a camera page that has not been made yet.
void* Ui_QMonitorPanelClass::getCameraTreeCurrentParam() const
{
    return m_pCameraPage ? m_pCameraPage->getCameraTreeCurrentParam() : nullptr;
}
