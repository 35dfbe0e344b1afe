/*
 * Builds the control bar of a session, sizes it and turns its buttons' presses and releases into
 * signals or opened dialogs. The constructor makes the dialogs hidden; adjustSize then hands the
 * form the wiring that ties buttons and page list to the slots here. A press goes to
 * onButtonClicked, which disarms further presses; the release goes to onButtonReleased, which
 * sorts the button by index into layout group, mode group, own dialog or plain report, and arms
 * the bar again. The slots find their button through sender(), so they work when run by a signal.
 */
#include "live/panels/HPanel.h"

#include "core/SessionGlobals.h"
#include "live/dialogs/QMonitorSequentialSettingDialog.h"
#include "live/dialogs/QMonitorSettingsDialog.h"
#include "live/events/QEventNotificationDialog.h"
#include "live/events/QEventSequenceNum.h"
#include "live/panels/AviExportDialog.h"
#include "live/panels/Ui_QMonitorHPanelClass.h"
#include "live/window/MainWin.h"
#include "live/window/PlaybackScreen.h"
#include "widgets/boxes/QAboutDialog.h"
#include "widgets/boxes/QMyMessageBox2.h"
#include "widgets/boxes/QMyMessageBox2Ui.h"
#include "widgets/focus/ScreenGroups.h"
#include "widgets/panel/QPanelButton_V2.h"
#include "widgets/panel/QPanelComboBox.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Set on the bar, this sheet cascades to its child widgets, so the page list and the tool tips
// take their look from here too.
constexpr const char* kHPanelStyleSheet =
    "QWidget {background-color: rgb(190, 209, 231);} QComboBox, QListView {background-color: "
    "rgb(180,220,246);padding: 3px;font-size: 12pt;font-family: Arial;} QToolTip {background-color: "
    "rgb(200,200,255);border-color: darkslategray;border-width: 1px;border-style: solid;padding: "
    "3px;font-size: 14pt;font-family: Arial;font: bold;border-radius: 0px;opacity: 200;}";
constexpr int kHPanelFontPoints = 16;
constexpr int kDiskErrorBoxOkOnly = 0;
// The limits of the sequential dialog's value in seconds: three seconds up to one hour.
constexpr int kSequentialMinimumSeconds = 3;
constexpr int kSequentialMaximumSeconds = 3600;
constexpr const char* kHPanelArrowCursor = ":/res/res/Arrow_48.png";
constexpr int kHPanelArrowHotSpot = 3;

// Loads the pixmap anew on each call. A QPixmap needs the running application object, so this
// cannot become a namespace-level constant. The hot spot is pixel 3,3 of the image, as one
// constant serves both axes.
QCursor barArrowCursor()
{
    return QCursor(QPixmap(QString::fromLatin1(kHPanelArrowCursor)), kHPanelArrowHotSpot, kHPanelArrowHotSpot);
}

}  // namespace

HPanel::HPanel(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_pUi(std::make_unique<Ui_QMonitorHPanelClass>())
{
    // The dialogs are children of the root window, not of the bar: a child widget is clipped to
    // its parent, and the bar is a strip 53 pixels high. The price is that hiding the bar does not
    // hide them, so saveAndHide has to close them itself.
    m_pSequentialDialog = new QMonitorSequentialSettingDialog(rootWidget);
    m_pEventDialog = new QEventNotificationDialog(rootWidget);
    // The event sequence keeps a plain pointer to this dialog; the destructor takes it back before
    // the dialog goes.
    if (eventSeq)
        eventSeq->setEventDialog(m_pEventDialog);
    m_pAboutDialog = new QAboutDialog(rootWidget, Qt::WindowFlags());
    m_pSettingsDialog = new QMonitorSettingsDialog(rootWidget);
    m_pAviDialog = AviExportDialogs::make(rootWidget);
    // The export dialog may be missing, so its uses in the bar test for null first.
    if (m_pAviDialog)
        m_pAviDialog->box()->hide();
    m_pDiskErrorBox = new QMyMessageBox2(rootWidget, Qt::WindowFlags(), kDiskErrorBoxOkOnly);
    m_pSequentialDialog->hide();
    m_pSettingsDialog->hide();
    m_pEventDialog->hide();
    m_pAboutDialog->hide();
    m_pDiskErrorBox->hide();

    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    ScreenGroups::leaveByEscape(this);
    setStyleSheet(QString::fromLatin1(kHPanelStyleSheet));

    m_pEventTimer = new QTimer(this);
    m_pEventTimer->setObjectName(QStringLiteral("eventTimer"));  // the tests find it by its name
    connect(m_pEventTimer, &QTimer::timeout, this, &HPanel::eventTimeout);

    QFont barFont(QStringLiteral("Arial"));
    barFont.setPointSize(kHPanelFontPoints);
    setFont(barFont);
    setObjectName(QStringLiteral("QMonitorHPanelClass"));

    // The dialogs report to one shared slot, which tells them apart by sender(). A new dialog
    // needs its connection here, a branch in dialogClosed, an entry in dialogs() and a term in
    // canBeClosed.
    connect(m_pSequentialDialog, &QMonitorSequentialSettingDialog::dialogClosed, this, &HPanel::dialogClosed);
    connect(m_pEventDialog, &QEventNotificationDialog::dialogClosed, this, &HPanel::dialogClosed);
    connect(m_pAboutDialog, &QAboutDialog::dialogClosed, this, &HPanel::dialogClosed);
    connect(m_pSettingsDialog, &QMonitorSettingsDialog::dialogClosed, this, &HPanel::dialogClosed);
    if (m_pAviDialog)
        connect(m_pAviDialog->box(), &QFramedBox::dialogClosed, this, &HPanel::dialogClosed);
    connect(m_pDiskErrorBox, &QMyMessageBox2::dialogClosed, this, &HPanel::dialogClosed);
    connect(m_pEventDialog, &QEventNotificationDialog::clearAllEventLog, this, &HPanel::clearAllEventLog);
    connect(m_pSettingsDialog, &QMonitorSettingsDialog::resetDisplayChannels, this, &HPanel::resetDisplayChannels);
    connect(m_pSettingsDialog, &QMonitorSettingsDialog::showProfileSignal, this, &HPanel::showProfileSignal);

    setCursor(barArrowCursor());
    hide();
    // Needs the event dialog made above. reset() counts its calls, so the count goes back to 0
    // afterwards and holds the resets asked for from outside.
    reset();
    m_resets = 0;
}

HPanel::~HPanel()
{
    // An override cursor belongs to the application, not to the bar: destroyed with its page list
    // open, the bar would leave the arrow in force everywhere.
    popupChanged(false);
    m_pEventTimer->stop();
    // Must come before the dialog is deleted, or the event sequence would be left with a dangling
    // pointer.
    if (eventSeq)
        eventSeq->setEventDialog(nullptr);
    delete m_pAboutDialog;
    delete m_pDiskErrorBox;
    delete m_pEventDialog;
    delete m_pSequentialDialog;
    m_pAviDialog.reset();
    delete m_pSettingsDialog;
    m_pUi.reset();
}

QEventNotificationDialog* HPanel::eventDialog() const { return m_pEventDialog; }
QMonitorSequentialSettingDialog* HPanel::sequentialDialog() const { return m_pSequentialDialog; }
QMonitorSettingsDialog* HPanel::settingsDialog() const { return m_pSettingsDialog; }
QAboutDialog* HPanel::aboutDialog() const { return m_pAboutDialog; }
QMyMessageBox2* HPanel::diskErrorBox() const { return m_pDiskErrorBox; }

// Gives up with setupUi's negative result before any dialog is touched; otherwise lays the dialogs
// out, leaves them hidden and returns 0. Without a live window the form is laid out for 0
// channels.
int HPanel::adjustSize(int width, int height)
{
    Ui_QMonitorHPanelClass::Wiring wiring;
    wiring.button = [this](QPanelButton_V2* button) {
        connect(button, &QAbstractButton::released, this, &HPanel::onButtonReleased);
        connect(button, &QAbstractButton::pressed, this, &HPanel::onButtonClicked);
        connect(button, &QAbstractButton::toggled, this, &HPanel::onButtonToggled);
    };
    wiring.pageList = [this](QPanelComboBox* pageList) {
        connect(pageList, &QComboBox::activated, this, &HPanel::currentIndexChanged);
        connect(pageList, &QPanelComboBox::popupChanged, this, &HPanel::popupChanged);
    };
    const int result = m_pUi->setupUi(this, wiring, width, height, mainWin ? mainWin->nTotalChannel : 0);
    if (result < 0)
        return result;
    m_pSequentialDialog->adjustSize(width, height);
    m_pSequentialDialog->setRange(kSequentialMinimumSeconds, kSequentialMaximumSeconds);
    m_pSequentialDialog->hide();
    m_pEventDialog->adjustSize(width, height);
    m_pEventDialog->hide();
    m_pAboutDialog->adjustSize(width, height);
    m_pAboutDialog->hide();
    m_pSettingsDialog->adjustSize(width, height);
    m_pSettingsDialog->hide();
    if (m_pAviDialog && m_pAviDialog->box()) {
        m_pAviDialog->adjustSize(width, height);
        m_pAviDialog->box()->hide();
    }
    // The box's labels are touched only after its own layout reported success (0).
    if (m_pDiskErrorBox->adjustSize(width, height, 0) == 0) {
        // Its texts come from the recorder: never read as markup.
        m_pDiskErrorBox->form()->textLabel_1->setTextFormat(Qt::PlainText);
        m_pDiskErrorBox->form()->textLabel_2->setTextFormat(Qt::PlainText);
    }
    m_pDiskErrorBox->hide();
    return 0;
}

// Forgets the click and layout state without touching the buttons. With the checked layout at -1,
// the next layout release has no old button to uncheck and is reported whichever button it is.
void HPanel::reset()
{
    ++m_resets;
    m_pEventDialog->reset();
    m_nCheckedLayoutButton = -1;
    m_nPressedButton = -1;
    m_bClickArmed = true;
    m_bNewEvent = false;
    m_bHasEvent = false;
}

void HPanel::saveAndHide()
{
    closeOpenDialogs();
    if (m_pEventTimer->isActive())
        m_pEventTimer->stop();
    hide();
}

// isHidden() asks for the dialog's own state, not whether it can be seen: a dialog left open under
// a hidden root window still counts as open. A missing export dialog or box counts as closed.
bool HPanel::canBeClosed() const
{
    return m_pSequentialDialog->isHidden() && m_pEventDialog->isHidden() && m_pAboutDialog->isHidden()
        && m_pSettingsDialog->isHidden() && m_pDiskErrorBox->isHidden()
        && (!m_pAviDialog || !m_pAviDialog->box() || m_pAviDialog->box()->isHidden());
}

bool HPanel::convertAviError(int error) { return m_pAviDialog && m_pAviDialog->convertAviError(error); }

void HPanel::setCpuUsage(int percent) { m_pUi->setCpuUsage(percent); }

int HPanel::cpuUsage() const { return m_pUi->cpuUsage(); }

bool HPanel::isEventTimerActive() const { return m_pEventTimer->isActive(); }

// Compares the signal's sender with the form's buttons and gives -1 for anything else. The null
// test matters: outside a signal sender() is null and would match the first button the form does
// not have.
int HPanel::indexOfSender() const
{
    const QObject* from = sender();
    for (int i = 0; i < HPanelButtons::kButtonCount; ++i) {
        if (from && from == m_pUi->button(i))
            return i;
    }
    return -1;
}

bool HPanel::isButtonChecked(int index) const
{
    const QPanelButton_V2* button = m_pUi->button(index);
    return button && button->isChecked();
}

// The second signal argument tells the two signals apart: false for a release, true for a press.
void HPanel::report(int index) { emit controlHPanelButtonReleased(index, false, isButtonChecked(index)); }

// Runs on the press, not on a completed click. The first press disarms the bar, so a second one
// that arrives before the release is dropped: after a press of button 19, a press of button 4
// emits nothing until the bar is armed again.
void HPanel::onButtonClicked()
{
    const int index = indexOfSender();
    if (index < 0 || !m_bClickArmed)
        return;
    m_bClickArmed = false;
    m_nPressedButton = index;
    emit controlHPanelButtonClicked(index, true, isButtonChecked(index));
}

void HPanel::onButtonReleased()
{
    const int index = indexOfSender();
    if (index < 0)
        return;
    // A button dragged off while pressed reports a release with the button
    // still held: not a click.
    if (QApplication::mouseButtons() & Qt::LeftButton)
        return;
    // Indices 5 to 13 go to the layout group and 0 to 2 to the mode group; of the rest, those with
    // a dialog open it here and report nothing to the screen.
    if (HPanelButtons::isLayoutButton(index)) {
        releaseLayoutButton(index);
    } else if (HPanelButtons::isModeButton(index)) {
        releaseModeButton(index);
    } else {
        switch (index) {
        case SequentialSettingButton:
            showSequentialSettingDialog();
            break;
        case SysSettingButton:
            showMonitorSettingsDialog();
            break;
        case AlarmButton:
            showEventNotificationDialog();
            break;
        case AboutButton:
            showAboutDialog();
            break;
        case ExportAviFileButton:
            showConvertToAviFileDialog();
            break;
        case MonitorOptionsButton:
        case HelpButton:
            break;
        // Buttons without a case of their own, such as 3 (panel) or 26 (logout), are left to the
        // screen. Qt toggles a checkable button before it emits released, so the checked flag sent
        // is the new state.
        default:
            report(index);
            break;
        }
    }
    // The early returns above skip this, so a press that was dragged off its button stays recorded
    // until mouseReleaseEvent clears it.
    m_nPressedButton = -1;
    m_bClickArmed = true;
}

// A click on the checked layout button unchecks it: it is checked again and
// nothing is reported.
void HPanel::releaseLayoutButton(int index)
{
    if (index == m_nCheckedLayoutButton) {
        m_pUi->setButtonChecked(index, true);
        return;
    }
    // With layout button 6 checked, a release of 8 unchecks 6, checks 8 and reports 8. Checking
    // from code emits toggled but not released, so this causes no second report.
    if (m_nCheckedLayoutButton != -1)
        m_pUi->setButtonChecked(m_nCheckedLayoutButton, false);
    m_nCheckedLayoutButton = index;
    m_pUi->setButtonChecked(index, true);
    report(index);
}

// The button of the screen already shown reports nothing; it hands the
// keys to that screen's tiles, so that Return on it leads somewhere.
void HPanel::releaseModeButton(int index)
{
    // The mode buttons' indices are the screen mode's own numbers: in mode 0 a release of button 1
    // unchecks 0, checks 1 and reports 1. The mode itself is not changed here; that is left to the
    // receiver of the signal.
    const int mode = nCurrentMode.load();
    if (index == mode) {
        m_pUi->setButtonChecked(index, true);
        ScreenGroups::focus(ScreenGroups::Group::Tiles);
        return;
    }
    m_pUi->setButtonChecked(mode, false);
    m_pUi->setButtonChecked(index, true);
    report(index);
}

// Clears a press whose release onButtonReleased did not count, once the mouse release reaches the
// bar itself. Without it the bar would stay disarmed and the next press would be dropped.
void HPanel::mouseReleaseEvent(QMouseEvent*)
{
    if (m_nPressedButton != -1) {
        m_nPressedButton = -1;
        m_bClickArmed = true;
    }
}

// Also runs when code checks a button, so the tool tip follows the state however it changed. The
// panel button shows the effect: "Hide Control Panel" unchecked, "Show Control Panel" checked.
void HPanel::onButtonToggled(bool checked)
{
    const int index = indexOfSender();
    if (index >= 0)
        m_pUi->setButtonTooltip(index, checked);
}

void HPanel::currentIndexChanged(int index) { emit controlPanelPageComboboxChanged(index); }

// The arrow while the page list is open; only the cursor set here is
// taken back.
void HPanel::popupChanged(bool shown)
{
    // Override cursors form a stack. Dropping a repeated state keeps one restore for one set; an
    // extra restore would take away a cursor set by other code.
    if (shown == m_bPopupCursor)
        return;
    m_bPopupCursor = shown;
    if (shown)
        QApplication::setOverrideCursor(barArrowCursor());
    else
        QApplication::restoreOverrideCursor();
}

// Hands the wheel over the bar to the screen below it: the live window in mode 0, the current
// playback screen in any other mode. With no such screen the event ends here. sendEvent delivers
// at once and leaves the event's ownership with Qt.
void HPanel::wheelEvent(QWheelEvent* event)
{
    QWidget* screen = nullptr;
    if (nCurrentMode == 0)
        screen = mainWin;
    else if (PlaybackScreen* playback = PlaybackScreens::current())
        screen = playback->screenWidget();
    if (screen)
        QApplication::sendEvent(screen, event);
}

void HPanel::paintEvent(QPaintEvent*) { m_pUi->paint(this); }

void HPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A language switched while the bar exists: the form's texts are translated again first, then
    // the bar is brought in line with the current state.
    if (event->type() == QEvent::LanguageChange) {
        m_pUi->retranslateUi(this);
        updatePanel();
    }
}
