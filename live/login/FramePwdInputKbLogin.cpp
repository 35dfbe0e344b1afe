// The login: the user-name check, the status request that checks the
// credentials against the recorder, the session values, the remembered
// fields, and building (and removing) the session objects.
#include "live/login/FramePwdInputKb.h"

#include "core/BoundedText.h"
#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "live/login/LoginTimers.h"
#include "live/login/RememberedLogin.h"
#include "live/login/SessionSteps.h"
#include "media/audio/AudioPlay.h"
#include "recorder/CHttpTran.h"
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
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

constexpr int kAuthorisationSize = 256;
constexpr int kRequestSize = 1024;
constexpr int kStatusLineSize = 4096;
constexpr int kLowestPort = 1;
constexpr int kHighestPort = 65535;
constexpr int kSpeedCloseMicroseconds = 10000;

// Status request results.
constexpr int kSocketFailed = -1;
constexpr int kConnectFailed = -2;
constexpr int kSendFailed = -3;
constexpr int kNoStatusLine = -11;
constexpr int kUnauthorised = -12;
constexpr int kOtherStatus = -13;
// Results below this one mean the recorder answered but refused the login.
constexpr int kLastConnectionFailure = -10;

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

bool FramePwdInputKb::Validating()
{
    static const char* const pattern = "^([a-z]|[A-Z]|[0-9]|[-.@_]){1,15}$";
    static const QRegularExpression rx(QString::fromLatin1(pattern));
    if (!rx.isValid())
        DebugOutput("User Name Invlaid rx %s\n", pattern);
    if (rx.match(userName()).hasMatch()) {
        DebugOutput("User Name matched\n");
        return true;
    }
    DebugOutput("User Name not matched\n");
    setUserName(QString());
    m_dialog->InfoMessage(messageText(kUserNameInvalid));
    return false;
}

int FramePwdInputKb::xConnectNotifyService(CHttpTran* http, char* request, int length)
{
    unsigned long budget = loginTimers().statusRequestBudgetMs;
    http->SpeedClose(kSpeedCloseMicroseconds);
    if (!http->Create(SOCK_STREAM, 0, nullptr, 0, AF_INET, true))
        return kSocketFailed;
    int keepAlive = 1;
    timeval receiveTimeout{1, 0};
    http->SetRecvTimeout(&keepAlive, &receiveTimeout);
    if (!http->Connect(m_address.constData(), static_cast<unsigned>(m_port), &budget) || m_nUserAbort != 0)
        return kConnectFailed;
    if (!http->Send(request, length, &budget) || m_nUserAbort != 0)
        return kSendFailed;
    char statusLine[kStatusLineSize] = {};
    if (http->ReadLine(statusLine, kStatusLineSize - 1, &budget, nullptr) == 0 || m_nUserAbort != 0)
        return kNoStatusLine;
    const int code = http->ParserHTTPData(statusLine);
    DebugOutput("FramePwdInputKb::xConnectNotifyService()--ParserHTTPData=%d\n", code);
    if (code == 200)
        return 0;
    return code == 401 ? kUnauthorised : kOtherStatus;
}

void FramePwdInputKb::on_pushBtn_Ok_clicked()
{
    if (!Validating())
        return;
    QApplication::setOverrideCursor(Qt::BusyCursor);

    m_user = userName().toLocal8Bit();
    m_password = m_ui.lineEdit_Pwd->text().toLocal8Bit();
    m_address = m_ui.lineEdit_Ip->text().toLocal8Bit();
    bool isNumber = false;
    m_port = m_ui.lineEdit_Port->text().toInt(&isNumber);
    if (!isNumber)
        m_port = 0;

    int result = kConnectFailed;
    if (addressAndPortUsable(m_address, m_port)) {
        char authorisation[kAuthorisationSize] = {};
        CHttpTran::EncodeBase64AuthData(m_user.constData(), m_password.constData(), authorisation,
                                        sizeof authorisation);
        char request[kRequestSize];
        const int length =
            std::snprintf(request, sizeof request,
                          "GET /cgi-bin/z_status.cgi?user=%s HTTP/1.1\r\nUser-Agent: Monitor\r\n"
                          "Host: %s:%u\r\nConnection:Keep-Alive\r\nAuthorization: Basic %s\r\n\r\n",
                          m_user.constData(), m_address.constData(), static_cast<unsigned>(m_port), authorisation);
        m_nUserAbort = 0;
        CHttpTran http(&m_nUserAbort);
        if (length > 0 && length < kRequestSize)
            result = xConnectNotifyService(&http, request, length);
        http.SpeedClose(kSpeedCloseMicroseconds);
        std::fill(std::begin(authorisation), std::end(authorisation), '\0');
        std::fill(std::begin(request), std::end(request), '\0');
    }
    if (result != 0) {
        DebugOutput("on_pushBtn_Ok_clicked--xConnectNotifyService failed--[%d], m_nUserAbort=[%d]\n", result,
                    m_nUserAbort);
        m_ui.lineEdit_Pwd->clear();
        m_password.fill('\0');
        m_dialog->InfoMessage(messageText(result < kLastConnectionFailure ? kLoginFails : kConnectionFails));
        QApplication::restoreOverrideCursor();
        return;
    }

    copyBounded(szLoginUser, sizeof szLoginUser, m_user.constData());
    copyBounded(szLoginPass, sizeof szLoginPass, m_password.constData());
    copyBounded(szNvrIpAddr, sizeof szNvrIpAddr, m_address.constData());
    szNvrPort = m_port;
    m_password.fill('\0');
    rememberLogin();

    m_cleanupTimer->stop();
    deleteSessionObjects();
    freeRightsLists();
    if (buildSession())
        DebugOutput("on_pushBtn_Ok_clicked--end\n");
}

void FramePwdInputKb::rememberLogin()
{
    RememberedLogin remembered;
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

bool FramePwdInputKb::buildSession()
{
    SessionSteps& steps = sessionSteps();
    if (!steps.createEventSeq() || steps.initEventSeq() != 0) {
        failBuild("Fatal error while init eventSeq...\n", false);
        return false;
    }
    const bool made = steps.createMainWin() && steps.createPlaybackWin() && steps.createHPanel();
    if (!made || steps.adjustHPanel(width(), height()) < 0) {
        failBuild("Fatal error while resizing hpanel...\n", true);
        return false;
    }
    DebugOutput("on_pushBtn_Ok_clicked --playbackWin show\n");
    steps.showPlaybackWin();
    if (!steps.initPlaybackWin()) {
        failBuild("on_pushBtn_Ok_clicked--playbackWin->init failed \n", true);
        return false;
    }
    steps.playbackLogin();
    if (!steps.initMainWin()) {
        failBuild("on_pushBtn_Ok_clicked--mainWin init failed\n", true);
        return false;
    }
    hide();
    steps.showMainWin();
    steps.monitorLogin();

    // One key filter serves every session of the page.
    if (!m_hotKey)
        m_hotKey = new CHotKey();
    if (rootWidget)
        rootWidget->installEventFilter(m_hotKey);
    if (aplay)
        aplay->startProcess();
    // A session the recorder ended while the login waited (its logout
    // cleared the credentials) gets no event poller.
    if (szLoginUser[0] != '\0')
        steps.startEventSeq();
    QApplication::restoreOverrideCursor();
    return true;
}

void FramePwdInputKb::failBuild(const char* logLine, bool showMessage)
{
    DebugOutput("%s", logLine);
    if (showMessage)
        m_dialog->InfoMessage(messageText(kConnectionFails));
    QApplication::restoreOverrideCursor();
    m_cleanupTimer->start(loginTimers().cleanupAfterFailedBuildMs);
}

void FramePwdInputKb::deleteSessionObjects()
{
    SessionSteps& steps = sessionSteps();
    steps.deleteEventSeq();
    steps.deleteHPanel();
    steps.deletePlaybackWin();
    if (mainWin)
        steps.registerSessionAgent(nullptr);
    steps.deleteMainWin();
}

void FramePwdInputKb::slotLogoutTimeout() { deleteSessionObjects(); }
