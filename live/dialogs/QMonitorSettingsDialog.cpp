/*
 * Runs the options dialog: accessors over its check boxes, a message box of its own and a count of
 * F5 presses. The form's widgets are made by the first adjustSize, and the accessors cope with
 * their absence. OK and Cancel go through finish, which only emits dialogClosed; hiding the dialog
 * and storing the options are left to the listener. showMessage hands focus and pointer to the
 * message box, and msgDialogClosed takes them back if the dialog is still showing.
 */
#include "live/dialogs/QMonitorSettingsDialog.h"

#include "core/SessionGlobals.h"
#include "live/dialogs/MonitorDialogTimers.h"
#include "live/dialogs/Ui_QMonitorSettingsDialog.h"
#include "widgets/boxes/QMyMessageBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {
constexpr int kOptionsMessageBoxOkOnly = 0;

bool optionBoxChecked(const QCheckBox* box) { return box && box->isChecked(); }

void setOptionBoxChecked(QCheckBox* box, bool on)
{
    if (box && box->isChecked() != on)
        box->setChecked(on);
}
}  // namespace

// The message box is a child of rootWidget, or of parent when there is none, and not of this
// dialog. Qt does not display a child of a hidden widget, so as a child of the dialog it could not
// show a message after the dialog has closed.
QMonitorSettingsDialog::QMonitorSettingsDialog(QWidget* parent, Qt::WindowFlags flags)
    : QFramedBox(parent, flags, QStringLiteral("QMonitorSettingsDialogClass"), 1), m_pUi(new Ui_QMonitorSettingsDialog),
      m_pMsgBox(new QMyMessageBox(rootWidget ? rootWidget : parent, Qt::WindowFlags(), kOptionsMessageBoxOkOnly)),
      m_pProfileTimer(new QTimer(this))
{
    connect(m_pMsgBox, &QMyMessageBox::dialogClosed, this, &QMonitorSettingsDialog::msgDialogClosed);
    m_pProfileTimer->setSingleShot(true);
    connect(m_pProfileTimer, &QTimer::timeout, this, &QMonitorSettingsDialog::showProfileTimeout);
}

QMonitorSettingsDialog::~QMonitorSettingsDialog()
{
    delete m_pUi;
    // The QPointer is null when the parent window has already deleted the box, and deleting null
    // does nothing. Otherwise the box would live on until that window goes.
    delete m_pMsgBox.data();
}

int QMonitorSettingsDialog::adjustSize(int screenWidth, int screenHeight)
{
    // Read before setupUi makes the button, so the signals are connected once however often the
    // screen size changes.
    const bool firstTime = !m_pUi->okButton;
    const int result = m_pUi->setupUi(this, screenWidth, screenHeight);
    if (result < 0)
        return result;
    if (firstTime) {
        connect(m_pUi->okButton, &QPushButton::clicked, this, &QMonitorSettingsDialog::accept);
        connect(m_pUi->cancelButton, &QPushButton::clicked, this, &QMonitorSettingsDialog::reject);
        connect(m_pUi->resetDisplayButton, &QPushButton::clicked, this, &QMonitorSettingsDialog::resetDisplay);
    }
    m_pMsgBox->adjustSize(screenWidth, screenHeight, kMessageBoxWidth);
    m_pMsgBox->hide();
    // Any setFocus on the dialog, such as the one in msgDialogClosed, therefore lands on OK.
    setFocusProxy(m_pUi->okButton);
    return result;
}

bool QMonitorSettingsDialog::isEventNotificationEnabled() const { return optionBoxChecked(m_pUi->eventNotiCheckBox); }
void QMonitorSettingsDialog::setEventNotificationEnabled(bool on) { setOptionBoxChecked(m_pUi->eventNotiCheckBox, on); }
bool QMonitorSettingsDialog::isPopoutDialogEnabled() const { return optionBoxChecked(m_pUi->popoutDialogCheckBox); }
void QMonitorSettingsDialog::setPopoutDialogEnabled(bool on) { setOptionBoxChecked(m_pUi->popoutDialogCheckBox, on); }
bool QMonitorSettingsDialog::isHighlightEnabled() const { return optionBoxChecked(m_pUi->highlightCheckBox); }
void QMonitorSettingsDialog::setHighlightEnabled(bool on) { setOptionBoxChecked(m_pUi->highlightCheckBox, on); }
bool QMonitorSettingsDialog::isUnauthorizedEnabled() const { return optionBoxChecked(m_pUi->unauthorizedCheckBox); }
void QMonitorSettingsDialog::setUnauthorizedEnabled(bool on) { setOptionBoxChecked(m_pUi->unauthorizedCheckBox, on); }
bool QMonitorSettingsDialog::isUnconfiguredEnabled() const { return optionBoxChecked(m_pUi->unconfiguredCheckBox); }
void QMonitorSettingsDialog::setUnconfiguredEnabled(bool on) { setOptionBoxChecked(m_pUi->unconfiguredCheckBox, on); }
bool QMonitorSettingsDialog::isOneDigitalZoomEnabled() const { return optionBoxChecked(m_pUi->onlyOneCheckBox); }
void QMonitorSettingsDialog::setOneDigitalZoomEnabled(bool on) { setOptionBoxChecked(m_pUi->onlyOneCheckBox, on); }

void QMonitorSettingsDialog::setResetDisplayButtonEnable(bool enable)
{
    if (m_pUi->resetDisplayButton && m_pUi->resetDisplayButton->isEnabled() != enable)
        m_pUi->resetDisplayButton->setEnabled(enable);
}

bool QMonitorSettingsDialog::isResetDisplayButtonEnabled() const
{
    return m_pUi->resetDisplayButton && m_pUi->resetDisplayButton->isEnabled();
}

// The button stays disabled until the bar opens the dialog again.
void QMonitorSettingsDialog::resetDisplay()
{
    // Disabled before the signal, so a further click cannot ask for a second reset while the first
    // is handled, and a slot that enables the button again has the last word.
    setResetDisplayButtonEnable(false);
    emit resetDisplayChannels();
}

void QMonitorSettingsDialog::showResetDisplayOrderSuccessDialog()
{
    showMessage(QCoreApplication::translate("QMonitorSettingsDialog", "The display order has been reset."));
}

void QMonitorSettingsDialog::showOptionsNotSavedDialog()
{
    showMessage(QCoreApplication::translate("QMonitorSettingsDialog", "The options could not be saved."));
}

void QMonitorSettingsDialog::showMessage(const QString& text)
{
    m_pMsgBox->setText(text);
    // Shown before it is given the focus, because Qt lets a hidden widget take the focus only once
    // it is shown.
    m_pMsgBox->show();
    clearFocus();
    m_pMsgBox->setFocus(Qt::OtherFocusReason);
    m_pMsgBox->myGrabMouse();
    // Lifts the box above its sibling widgets, so that nothing in the same window covers it.
    m_pMsgBox->raise();
}

void QMonitorSettingsDialog::msgDialogClosed(bool ok)
{
    // A direct call has no sender and is ignored while the box exists; the box's own signal
    // passes.
    if (sender() != m_pMsgBox)
        return;
    m_pMsgBox->myReleaseMouse();
    m_pMsgBox->hide();
    m_pMsgBox->clearFocus();
    // The box may outlive the dialog's OK: a closed dialog takes nothing back.
    if (isHidden())
        return;
    setFocus(Qt::OtherFocusReason);
    if (ok)
        myGrabMouse();
}

void QMonitorSettingsDialog::countProfileKey()
{
    // The first press opens the time window and later ones do not extend it. With 2000 ms, presses
    // at 0, 500, 1000, 1500 and 1900 emit the signal; a fifth at 2100 finds the count cleared and
    // counts as the first of a new series.
    if (m_nF5Count == 0)
        m_pProfileTimer->start(monitorDialogTimers().profileKeysMs);
    if (++m_nF5Count < kProfileKeyPresses)
        return;
    // Cleared before the signal, so the next press starts a new series and restarts the timer.
    m_nF5Count = 0;
    m_pProfileTimer->stop();
    emit showProfileSignal();
}

void QMonitorSettingsDialog::showProfileTimeout() { m_nF5Count = 0; }

void QMonitorSettingsDialog::keyPressEvent(QKeyEvent* event)
{
    // Key events that a focused child does not accept travel up to its parents, which is how F5
    // arrives here while a button has the focus. It is consumed here; all other keys go to the
    // base class.
    if (event->key() == Qt::Key_F5) {
        countProfileKey();
        event->accept();
        return;
    }
    QFramedBox::keyPressEvent(event);
}

// A closed dialog never keeps the pointer, whoever listens.
void QMonitorSettingsDialog::finish(bool ok)
{
    // Comes before the signal so that a slot which grabs the pointer for something else does not
    // lose it again.
    myReleaseMouse();
    emit dialogClosed(ok);
}

void QMonitorSettingsDialog::accept() { finish(true); }

void QMonitorSettingsDialog::reject() { finish(false); }

QList<QWidget*> QMonitorSettingsDialog::pointerZoneControls() const
{
    // The tab widget is listed as a whole; the check boxes and the Reset button on its pages are
    // not listed one by one.
    return {m_pUi->monitorSetTabWidget, m_pUi->okButton, m_pUi->cancelButton};
}

void QMonitorSettingsDialog::retranslate() { m_pUi->retranslateUi(this); }
