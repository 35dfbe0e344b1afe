// The login: the user-name check, the status request that checks the
// credentials against the recorder, the session values, the remembered
// fields, and building (and removing) the session objects.
#include "live/login/FramePwdInputKb.h"

#include "core/BoundedText.h"
#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "live/login/LoginInputGate.h"
#include "live/login/LoginStatusCheck.h"
#include "live/login/LoginTimers.h"
#include "live/login/RememberedLogin.h"
#include "live/login/SessionSteps.h"
#include "media/audio/AudioPlay.h"
#include "recorder/CHttpTran.h"
#include "recorder/NotifyService.h"
#include "recorder/RequestSafety.h"
#include "widgets/boxes/CDialog.h"
#include "widgets/focus/CHotKey.h"
#include "widgets/inputs/CLineEdit_v2.h"
#include "widgets/inputs/CQSTextEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>

namespace {

// Runs a login from the Login button to the finished session. on_pushBtn_Ok_clicked() checks the
// fields, closes the input gate and starts the status request; statusChecked() takes the result,
// fills the session globals, removes the previous session and calls buildSession(). m_loginRunning
// covers this whole span, and each way out must reach endLogin(), or the page stays shut under a
// busy cursor. deleteSessionObjects() raises m_sessionSerial, which tells a build still in
// progress that its session is gone.
constexpr int kAuthorisationSize = 256;
constexpr int kRequestSize = 1024;
constexpr int kLowestPort = 1;
constexpr int kHighestPort = 65535;

// The message constants hold source text only; looking it up when a message is shown gives the
// language installed at that moment.
QString messageText(const char* text) { return QCoreApplication::translate("MsgTable", text); }

const char* const kUserNameInvalid = QT_TRANSLATE_NOOP(
    "MsgTable",
    "The user name can only contain 'a-z', 'A-Z', '0-9', underscore (_), dash (-), dot (.), space ( ), and at "
    "sign (@).");
const char* const kConnectionFails = QT_TRANSLATE_NOOP("MsgTable", "Connection failed. Please try again.");
const char* const kLoginFails = QT_TRANSLATE_NOOP("MsgTable", "Invalid user name or password. Please try again.");

// The address goes into the request's Host line and names the peer: a
// dotted IPv4 address or a host name. The port must be one a socket can
// use; the form lets any five digits through.
bool addressAndPortUsable(const QByteArray& address, int port)
{
    return isValidRecorderHost(address.constData()) && port >= kLowestPort && port <= kHighestPort;
}

}  // namespace

// Tests the trimmed name, the same form that goes into the request, so blanks around it do no
// harm. An empty name fails because the pattern needs at least one character. A failure empties
// the field and shows the message here, so the caller only has to stop.
bool FramePwdInputKb::Validating()
{
    static const char* const pattern = "^([a-z]|[A-Z]|[0-9]|[-.@_]){1,15}$";
    static const QRegularExpression rx(QString::fromLatin1(pattern));
    if (!rx.isValid())
        DebugOutput("User Name Invlaid rx %s\n", pattern);
    if (rx.match(userName().trimmed()).hasMatch()) {
        DebugOutput("User Name matched\n");
        return true;
    }
    DebugOutput("User Name not matched\n");
    setUserName(QString());
    m_dialog->InfoMessage(messageText(kUserNameInvalid));
    return false;
}

bool FramePwdInputKb::loginRunning() const { return m_loginRunning; }

// Acts only while the status request is running. It then blanks the password and ends the login
// itself, the same cleaning up that statusChecked() does after a failure.
void FramePwdInputKb::abandonLogin()
{
    if (!m_statusCheck->isRunning())
        return;
    DebugOutput("login: the status request is abandoned\n");
    m_statusCheck->abandon();
    m_password.fill('\0');
    endLogin();
}

void FramePwdInputKb::endLogin()
{
    // Qt stacks override cursors, so each one set needs exactly one restore. This test makes a
    // second call harmless, where it would otherwise remove a cursor set elsewhere.
    if (!m_loginRunning)
        return;
    m_loginRunning = false;
    m_inputGate->open();
    QApplication::restoreOverrideCursor();
}

// The status request runs beside the GUI thread (LoginStatusCheck); the
// login goes on in statusChecked() when it ends.
void FramePwdInputKb::on_pushBtn_Ok_clicked()
{
    if (m_loginRunning)
        return;
    if (!Validating())
        return;
    // Set only after Validating() has passed, since the early return above does not go through
    // endLogin().
    m_loginRunning = true;
    m_inputGate->close();
    QApplication::setOverrideCursor(Qt::BusyCursor);

    // Return in an on-screen keyboard's field adds a blank: the address,
    // port and user name are taken without blanks around them (a password
    // may hold blanks of its own and is taken as typed).
    m_user = userName().trimmed().toLocal8Bit();
    m_password = m_ui.lineEdit_Pwd->text().toLocal8Bit();
    m_address = m_ui.lineEdit_Ip->text().trimmed().toLocal8Bit();
    bool isNumber = false;
    m_port = m_ui.lineEdit_Port->text().trimmed().toInt(&isNumber);
    if (!isNumber)
        m_port = 0;

    // A port that is empty or not a number has become 0, below kLowestPort, and is refused here
    // like 70000. The refusal takes the same path as a failed connection.
    if (!addressAndPortUsable(m_address, m_port)) {
        statusChecked(NotifyConnectFailed);
        return;
    }
    char authorisation[kAuthorisationSize] = {};
    CHttpTran::EncodeBase64AuthData(m_user.constData(), m_password.constData(), authorisation, sizeof authorisation);
    char request[kRequestSize];
    // The user name enters the query unescaped, which works because Validating() admits only
    // letters, digits and - . @ _ in it.
    const int length =
        std::snprintf(request, sizeof request,
                      "GET /cgi-bin/z_status.cgi?user=%s HTTP/1.1\r\nUser-Agent: Monitor\r\n"
                      "Host: %s:%u\r\nConnection:Keep-Alive\r\nAuthorization: Basic %s\r\n\r\n",
                      m_user.constData(), m_address.constData(), static_cast<unsigned>(m_port), authorisation);
    // snprintf returns the length the full text needs, without the closing zero. 1023 still fits
    // the buffer; 1024 or more means the request was cut off, so it is not sent.
    const bool started = length > 0 && length < kRequestSize
        && m_statusCheck->start(QByteArray(request, length), m_address, m_port, loginTimers().statusRequestBudgetMs);
    // The QByteArray above holds its own copy of the request, so both buffers can be blanked while
    // the check is still running.
    std::fill(std::begin(authorisation), std::end(authorisation), '\0');
    std::fill(std::begin(request), std::end(request), '\0');
    if (!started)
        statusChecked(NotifyConnectFailed);
}

void FramePwdInputKb::statusChecked(int result)
{
    // Only the password field is emptied; address, port and user name stay for the next try. The
    // login ends before the message appears, so the busy cursor is gone by then.
    if (result != NotifyOk) {
        DebugOutput("on_pushBtn_Ok_clicked--xConnectNotifyService failed--[%d], m_nUserAbort=[%d]\n", result, 0);
        m_ui.lineEdit_Pwd->clear();
        m_password.fill('\0');
        endLogin();
        m_dialog->InfoMessage(messageText(result < LoginStatusCheck::kLastConnectionFailure ? kLoginFails
                                                                                             : kConnectionFails));
        return;
    }

    // The globals must be filled before rememberLogin(), which reads them and not the form's
    // fields.
    copyBounded(szLoginUser, sizeof szLoginUser, m_user.constData());
    copyBounded(szLoginPass, sizeof szLoginPass, m_password.constData());
    copyBounded(szNvrIpAddr, sizeof szNvrIpAddr, m_address.constData());
    szNvrPort = m_port;
    m_password.fill('\0');
    rememberLogin();

    // Stopped first, so that a clean-up scheduled by an earlier failed build cannot fall into the
    // session built below.
    m_cleanupTimer->stop();
    deleteSessionObjects();
    freeRightsLists();
    if (buildSession())
        DebugOutput("on_pushBtn_Ok_clicked--end\n");
}

void FramePwdInputKb::rememberLogin()
{
    RememberedLogin remembered;
    // The user name and password are kept only when both boxes are checked. write() runs in any
    // case, with the unchecked values left as constructed.
    if (m_ui.checkBox_SaveIpPort->isChecked()) {
        remembered.address = szNvrIpAddr;
        remembered.port = QByteArray::number(szNvrPort.load());
        if (m_ui.checkBox_SaveIdPwd->isChecked()) {
            remembered.user = szLoginUser;
            remembered.password = szLoginPass;
        }
    }
    remembered.write();
    remembered.password.fill('\0');
}

bool FramePwdInputKb::sessionStillBuilding(unsigned serial) const
{
    // The serial catches a session that was removed and perhaps replaced meanwhile, when the
    // pointers alone could look valid again.
    return serial == m_sessionSerial && eventSeq && mainWin && playbackWin && hPanel && szLoginUser[0] != '\0';
}

bool FramePwdInputKb::buildSession()
{
    SessionSteps& steps = sessionSteps();
    if (!steps.createEventSeq() || steps.initEventSeq() != 0) {
        failBuild("Fatal error while init eventSeq...\n", false);
        return false;
    }
    const unsigned serial = m_sessionSerial;
    const bool made = steps.createMainWin() && steps.createPlaybackWin() && steps.createHPanel();
    // The first creation that fails skips the rest, and adjustHPanel() then is not called either.
    // A negative result from it counts as a failure too.
    if (!made || steps.adjustHPanel(width(), height()) < 0) {
        failBuild("Fatal error while resizing hpanel...\n", true);
        return false;
    }
    // The steps below wait for the recorder in nested event loops, where
    // the recorder may end the session (a logout) before the build ends.
    const auto ended = [this, serial] {
        // More than a test: when the session is gone, this also schedules the clean-up, ends the
        // login and brings the page back. The caller must then return at once without touching the
        // session objects.
        if (sessionStillBuilding(serial))
            return false;
        DebugOutput("login: the session ended while it was built\n");
        m_cleanupTimer->start(loginTimers().cleanupAfterFailedBuildMs);
        endLogin();
        if (isHidden())
            show();
        return true;
    };
    DebugOutput("on_pushBtn_Ok_clicked --playbackWin show\n");
    steps.showPlaybackWin();
    if (ended())
        return false;
    if (!steps.initPlaybackWin()) {
        failBuild("on_pushBtn_Ok_clicked--playbackWin->init failed \n", true);
        return false;
    }
    if (ended())
        return false;
    steps.playbackLogin();
    if (ended())
        return false;
    if (!steps.initMainWin()) {
        // Asked before reporting the failure, so that a session ended during the init returns
        // quietly, without the connection message.
        if (ended())
            return false;
        failBuild("on_pushBtn_Ok_clicked--mainWin init failed\n", true);
        return false;
    }
    if (ended())
        return false;
    hide();
    steps.showMainWin();
    steps.monitorLogin();
    if (ended())
        return false;

    // One key filter serves every session of the page.
    if (!m_hotKey)
        m_hotKey = new CHotKey();
    // Installing the same filter again is harmless: Qt moves it to the front and does not call it
    // twice.
    if (rootWidget)
        rootWidget->installEventFilter(m_hotKey);
    if (aplay)
        aplay->startProcess();
    steps.startEventSeq();
    endLogin();
    return true;
}

void FramePwdInputKb::failBuild(const char* logLine, bool showMessage)
{
    DebugOutput("%s", logLine);
    // The half-built objects are not deleted here; the timer is left to start that later.
    m_cleanupTimer->start(loginTimers().cleanupAfterFailedBuildMs);
    endLogin();
    if (showMessage)
        m_dialog->InfoMessage(messageText(kConnectionFails));
}

void FramePwdInputKb::deleteSessionObjects()
{
    // Raised before anything is deleted, so a build waiting in a nested event loop finds its
    // serial outdated when it resumes.
    ++m_sessionSerial;
    SessionSteps& steps = sessionSteps();
    steps.deleteEventSeq();
    steps.deleteHPanel();
    steps.deletePlaybackWin();
    // The agent is unregistered while the main window still exists, before that window is deleted.
    if (mainWin)
        steps.registerSessionAgent(nullptr);
    steps.deleteMainWin();
}

void FramePwdInputKb::slotLogoutTimeout() { deleteSessionObjects(); }
