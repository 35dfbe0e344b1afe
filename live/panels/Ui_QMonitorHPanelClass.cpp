/*
 * Builds and runs the control bar's widgets: buttons, page list, separator lines and the key
 * filters that link them into a keyboard ring. setupUi computes one geometry for the screen width,
 * makes whatever does not exist yet, and places it from that geometry; a repeated call reuses the
 * widgets and filters. The later setters work on these same pointers and on the stored geometry.
 * The event button has its own path, because hiding it or letting it go dark must be followed by a
 * new linking of the ring.
 */
#include "live/panels/Ui_QMonitorHPanelClass.h"

#include "core/DebugLog.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/focus/ControlRing.h"
#include "widgets/panel/PanelCursors.h"
#include "widgets/panel/QPanelButton_V2.h"
#include "widgets/panel/QPanelComboBox.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>

namespace {

constexpr int kBarFocusGroup = 1;
// Starting value only: setComboboxMaxVisibleItems may change it, and a repeated setupUi does not
// put it back.
constexpr int kComboVisibleItems = 5;

QString buttonTooltip(int index, bool checked)
{
    const HPanelButtonRow& row = HPanelButtons::row(index);
    return QCoreApplication::translate(HPanelButtons::kTooltipContext,
                                       checked ? row.checkedTooltip : row.normalTooltip);
}

}  // namespace

Ui_QMonitorHPanelClass::Ui_QMonitorHPanelClass()
{
    picture(Background) = QPixmap(QString::fromLatin1(HPanelButtons::kBarImage));
}

// Must run while the bar's child widgets still exist: Qt deletes children with their parent, and
// the deletes here would then hit freed objects. The filters go first, before the controls they
// were made for.
Ui_QMonitorHPanelClass::~Ui_QMonitorHPanelClass()
{
    for (auto& filter : m_pKbFilter)
        filter.reset();
    for (QPanelButton_V2*& button : m_pButton) {
        delete button;
        button = nullptr;
    }
    for (QWidget*& line : m_pLine) {
        delete line;
        line = nullptr;
    }
    delete m_pPageComboBox;
    m_pPageComboBox = nullptr;
}

int Ui_QMonitorHPanelClass::setupUi(QWidget* bar, const Wiring& wiring, int width, int height, int channels)
{
    DebugOutput("monitor resolution: %dx%d-%d ch\n", width, height, channels);
    // Has to come before the geometry is computed, since compute is told whether
    // SixteenChannelsButton is laid out, and makeButtons asks isLaidOut again for each button.
    if (width <= HPanelButtons::kNarrowScreenWidth)
        HPanelButtons::dropSixteenChannels();
    m_nPanelWidth = width;
    m_nPanelHeight = HPanelButtons::kBarHeight;
    m_geometry = HPanelLayout::compute(width, HPanelButtons::isLaidOut(SixteenChannelsButton));
    for (int i = ExportAviFileButton; i < HPanelButtons::kButtonCount; ++i)
        DebugOutput("adjustLayout--button[%d].x = %d\n", i, m_geometry.button[i].x);
    bar->setGeometry(0, 0, m_nPanelWidth, m_nPanelHeight);
    DebugOutput("whole hapnel size: %d %d %d %d\n", 0, 0, width, HPanelButtons::kBarHeight);
    if (!makeComboBox(bar, wiring) || !makeLines(bar) || !makeButtons(bar, wiring))
        return -1;
    const HPanelItemGeometry* b = m_geometry.button;
    DebugOutput("doSpecialAdjustment(%s1024)-LOGOUT=%d, ABOUT=%d, line=%d, ALARM=%d, SYSSETTING=%d, "
                "EXPORTAVIFILE=%d\n",
                width <= HPanelButtons::kNarrowScreenWidth ? "<=" : ">", b[LogoutButton].x, b[AboutButton].x,
                m_geometry.line[4].x, b[AlarmButton].x, b[SysSettingButton].x, b[ExportAviFileButton].x);
    // Focus given to the bar lands on the Monitor button, so this needs the buttons made.
    bar->setFocusProxy(m_pButton[MonitorButton]);
    // The filters take pointers to the controls, so the list and the buttons must exist by now.
    // The routes over the shown controls are linked by setKeyboardControlOrder, which setupUi does
    // not call itself.
    if (!makeKeyFilters())
        return -1;
    retranslateUi(bar);
    return 0;
}

bool Ui_QMonitorHPanelClass::makeComboBox(QWidget* bar, const Wiring& wiring)
{
    if (!m_pPageComboBox) {
        m_pPageComboBox = new QPanelComboBox(bar);
        m_pPageComboBox->setObjectName(QString::fromLatin1(HPanelButtons::kComboName));
        m_pPageComboBox->setFont(bar->font());
        m_pPageComboBox->setCursor(PanelCursors::hand());
        // The factory returns null for a style the platform lacks, and the list then keeps its
        // default style. setStyle takes no ownership, so the style is made a child of the list and
        // is deleted with it.
        if (QStyle* style = QStyleFactory::create(QStringLiteral("macintosh"))) {
            style->setParent(m_pPageComboBox);
            m_pPageComboBox->setStyle(style);
        }
        m_pPageComboBox->setMaxVisibleItems(kComboVisibleItems);
        // A child made after its parent is already on screen stays hidden until it is shown
        // explicitly.
        m_pPageComboBox->show();
        if (wiring.pageList)
            wiring.pageList(m_pPageComboBox);
    }
    const HPanelItemGeometry& g = m_geometry.combo;
    m_pPageComboBox->setGeometry(g.x, g.y, g.width, g.height);
    return true;
}

bool Ui_QMonitorHPanelClass::makeLines(QWidget* bar)
{
    for (int k = 0; k < HPanelButtons::kLineCount; ++k) {
        const HPanelItemGeometry& g = m_geometry.line[k];
        if (!m_pLine[size_t(k)]) {
            auto* line = new QWidget(bar);
            line->setStyleSheet(QStringLiteral("background-image: url(%1);").arg(QString::fromLatin1(g.image)));
            line->show();
            m_pLine[size_t(k)] = line;
        }
        m_pLine[size_t(k)]->setGeometry(g.x, g.y, g.width, g.height);
        if (!m_geometry.lineShown[k])
            m_pLine[size_t(k)]->hide();
    }
    return true;
}

bool Ui_QMonitorHPanelClass::makeButtons(QWidget* bar, const Wiring& wiring)
{
    for (int i = 0; i < HPanelButtons::kButtonCount; ++i) {
        const HPanelItemGeometry& g = m_geometry.button[i];
        QPanelButton_V2*& button = m_pButton[size_t(i)];
        // A button that is not laid out is still made, so that button indices and ring positions
        // keep their meaning, but it gets no wiring and ends up hidden with zero size.
        const bool laidOut = HPanelButtons::isLaidOut(i);
        if (!button) {
            button = new QPanelButton_V2(bar, this);
            button->setObjectName(QString::fromLatin1(HPanelButtons::row(i).name));
            button->setImagePath(g.image, g.width, g.height);
            if (laidOut) {
                const HPanelButtonRow& row = HPanelButtons::row(i);
                button->setFont(bar->font());
                button->setCheckable(row.checkable);
                // Applied only when the button is made; a later setupUi leaves a laid-out button
                // shown or hidden as it was.
                button->setVisible(row.shownAtStart);
                if (i == CpuUsageButton) {
                    button->setEnabled(false);
                } else {
                    button->setCursor(PanelCursors::hand());
                    if (wiring.button)
                        wiring.button(button);
                }
            }
        }
        if (laidOut) {
            button->setGeometry(g.x, g.y, g.width, g.height);
        } else {
            button->setGeometry(g.x, g.y, 0, 0);
            button->hide();
        }
    }
    // Runs on every setupUi, so a repeated call checks Monitor again.
    m_pButton[MonitorButton]->setChecked(true);
    return true;
}

bool Ui_QMonitorHPanelClass::makeKeyFilters()
{
    for (int k = 0; k < HPanelButtons::kControlCount; ++k) {
        if (m_pKbFilter[size_t(k)])
            continue;
        // The modulo closes the ring: with 28 controls, position 27 gets position 0 as its next
        // control.
        m_pKbFilter[size_t(k)] = ControlRing::makeFilter(
            ringControl(k), ringControl((k + 1) % HPanelButtons::kControlCount), kBarFocusGroup);
    }
    return true;
}

QWidget* Ui_QMonitorHPanelClass::ringControl(int position) const
{
    if (position == HPanelButtons::kComboRingPosition)
        return m_pPageComboBox;
    // Positions after the list are one ahead of the button index, so the position right behind the
    // list gives the button whose index equals kComboRingPosition, and no button is skipped.
    return m_pButton[size_t(position < HPanelButtons::kComboRingPosition ? position : position - 1)];
}

void Ui_QMonitorHPanelClass::retranslateUi(QWidget*)
{
    for (int i = 0; i < HPanelButtons::kButtonCount; ++i) {
        if (QPanelButton_V2* button = m_pButton[size_t(i)])
            button->setToolTip(buttonTooltip(i, button->isCheckable() && button->isChecked()));
    }
}

void Ui_QMonitorHPanelClass::paint(QWidget* bar)
{
    QPainter painter(bar);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPixmap& background = picture(Background);
    painter.drawPixmap(QRect(0, 0, bar->width(), bar->height()), background, background.rect());
}

void Ui_QMonitorHPanelClass::setButtonVisible(int index, bool visible)
{
    if (!HPanelButtons::isLaidOut(index) || !m_pButton[size_t(index)])
        return;
    // isHidden tells the button's own state even while the bar itself is not on screen, where
    // isVisible would be false. Equal values mean a change is due: hidden and wanted, or shown and
    // unwanted.
    if (m_pButton[size_t(index)]->isHidden() == visible)
        m_pButton[size_t(index)]->setVisible(visible);
}

void Ui_QMonitorHPanelClass::setButtonChecked(int index, bool checked)
{
    if (!HPanelButtons::isLaidOut(index) || !m_pButton[size_t(index)])
        return;
    if (m_pButton[size_t(index)]->isChecked() != checked)
        m_pButton[size_t(index)]->setChecked(checked);
}

void Ui_QMonitorHPanelClass::setButtonTooltip(int index, bool checked)
{
    if (!HPanelButtons::isLaidOut(index) || !m_pButton[size_t(index)])
        return;
    // Uses the state passed in, not the button's own; setButtonChecked does not update the tool
    // tip.
    m_pButton[size_t(index)]->setToolTip(buttonTooltip(index, checked));
}

bool Ui_QMonitorHPanelClass::isEventButtonLit() const
{
    const QPanelButton_V2* alarm = m_pButton[AlarmButton];
    return alarm && !alarm->isHidden() && !alarm->isBlinkedOff();
}

// A blink that goes dark while the button has the focus keeps the button
// shown, in the ring and focused, only dark: Return on it still opens the
// event list, however long after the operator reached it.
void Ui_QMonitorHPanelClass::switchEventButtonStatus()
{
    QPanelButton_V2* alarm = m_pButton[AlarmButton];
    if (!alarm)
        return;
    // Without focus the steps alternate between hidden and shown. With focus, a lit button goes
    // dark, and the next step finds it not lit and lights it through setEventButtonVisible.
    if (!isEventButtonLit())
        setEventButtonVisible(true);
    else if (alarm->hasFocus())
        alarm->setBlinkedOff(true);
    else
        setEventButtonVisible(false);
    // Needed here because going dark does not relink, and setEventButtonVisible returns early when
    // a dark button is already shown.
    setKeyboardControlOrder();
}

void Ui_QMonitorHPanelClass::setEventButtonVisible(bool visible)
{
    QPanelButton_V2* alarm = m_pButton[AlarmButton];
    if (!alarm)
        return;
    // Comes before the early return, so a button that is shown but dark lights up although its
    // visibility does not change.
    alarm->setBlinkedOff(false);
    if (alarm->isHidden() != visible)
        return;
    // The button goes away while it has the focus.
    if (!visible)
        ControlRing::passFocusBack(ringFilters(), alarm);
    setButtonVisible(AlarmButton, visible);
    setKeyboardControlOrder();
}

// The pointers are borrowed; m_pKbFilter stays the owner. Entries are null until setupUi has made
// the filters.
std::vector<CKbMsFilter*> Ui_QMonitorHPanelClass::ringFilters() const
{
    std::vector<CKbMsFilter*> filters;
    for (const auto& filter : m_pKbFilter)
        filters.push_back(filter.get());
    return filters;
}

void Ui_QMonitorHPanelClass::setKeyboardControlOrder() { ControlRing::link(ringFilters()); }

void Ui_QMonitorHPanelClass::moveButton(int index, int x)
{
    QPanelButton_V2* button = m_pButton[size_t(index)];
    if (button && button->x() != x)
        button->move(x, m_geometry.button[index].y);
}

void Ui_QMonitorHPanelClass::adjustForMonitor()
{
    moveButton(PanelButton, m_geometry.button[PanelButton].x);
    moveButton(FullScreenButton, m_geometry.button[FullScreenButton].x);
}

void Ui_QMonitorHPanelClass::adjustForPlayback()
{
    // Counted from the stored live place, not from the current x, so repeated calls do not add up.
    // setupUi puts both buttons back at the live place, so playback needs this call again
    // afterwards.
    moveButton(PanelButton, m_geometry.button[PanelButton].x + HPanelLayout::kPlaybackShift);
    moveButton(FullScreenButton, m_geometry.button[FullScreenButton].x + HPanelLayout::kPlaybackShift);
}

void Ui_QMonitorHPanelClass::setComboboxMaxVisibleItems(int count)
{
    if (m_pPageComboBox && m_pPageComboBox->maxVisibleItems() != count)
        m_pPageComboBox->setMaxVisibleItems(count);
}

void Ui_QMonitorHPanelClass::setComboboxItems(const QStringList& labels, int current)
{
    if (!m_pPageComboBox || labels.isEmpty())
        return;
    // Refilling can emit currentIndexChanged for the emptied list and for the first entry before
    // the wanted index is set, so a connected slot may hear passing values.
    m_pPageComboBox->clear();
    m_pPageComboBox->addItems(labels);
    m_pPageComboBox->setCurrentIndex(current);
}

void Ui_QMonitorHPanelClass::setComboboxVisible(bool visible)
{
    if (m_pPageComboBox && m_pPageComboBox->isHidden() == visible)
        m_pPageComboBox->setVisible(visible);
}

void Ui_QMonitorHPanelClass::setLineVisible(int index, bool visible)
{
    // The index is not checked and must lie between 0 and kLineCount - 1.
    QWidget* line = m_pLine[size_t(index)];
    if (line && line->isHidden() == visible)
        line->setVisible(visible);
}
