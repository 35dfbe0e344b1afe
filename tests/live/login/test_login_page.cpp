// The login page against the recorder simulator, with the program's own
// session steps: the login check and its failures, the request it sends,
// the session it builds, the fields it remembers, the clean-up after a
// logout, the language choice and the on-screen keyboards.
#include "RecorderSim.h"
#include "core/BoundedText.h"
#include "core/GuiThreadGapProbe.h"
#include "core/SettingsFileSaves.h"
#include "core/XmlConfig.h"
#include "live/login/LoginTimersTestHook.h"
#include "live/login/SessionSteps.h"
#include "live/window/MainWin.h"
#include "playback/window/PlaybackWinFileListTestHook.h"
#include "recorder/CHttpTran.h"
#include "tests/live/login/LoginPageFixture.h"
#include "tests/support/HeldAnswer.h"
#include "tests/support/ScreenTimers.h"
#include "tests/support/SimRequestWait.h"
#include "tests/support/TimerBounds.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/inputs/CComboBox.h"
#include "widgets/inputs/CLineEdit_v2.h"
#include "widgets/inputs/CQSTextEdit.h"
#include "widgets/keyboards/FrameInputKb_v2.h"
#include "widgets/keyboards/FrameInputNumKb.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <functional>

namespace {

const char kUser[] = "admin";
const char kPassword[] = "S3cret-pw";
const QString kConnectionFails = QStringLiteral("Connection failed. Please try again.");
const QString kLoginFails = QStringLiteral("Invalid user name or password. Please try again.");
const QString kUserNameInvalid =
    QStringLiteral("The user name can only contain 'a-z', 'A-Z', '0-9', underscore (_), dash (-), dot (.), space ( "
                   "), and at sign (@).");

using SimSetUp = std::function<void(recsim::RecorderSim&)>;

struct SessionValues {
    QByteArray address, user, password;
    int port = 0;
    static SessionValues now() { return {szNvrIpAddr, szLoginUser, szLoginPass, szNvrPort.load()}; }
    bool operator==(const SessionValues&) const = default;
};

void setSessionValues(const char* address, int port, const char* user, const char* password)
{
    copyBounded(szNvrIpAddr, sizeof szNvrIpAddr, address);
    szNvrPort = port;
    copyBounded(szLoginUser, sizeof szLoginUser, user);
    copyBounded(szLoginPass, sizeof szLoginPass, password);
}

QByteArray setting(const char* key)
{
    char value[512] = {};
    const QByteArray file = xmlcfg_settings_file();
    xmlcfg_get_str(file.constData(), "", value, sizeof value, "monitor_setting", key);
    return value;
}

void writeSetting(const char* key, const char* value)
{
    const QByteArray file = xmlcfg_settings_file();
    xmlcfg_set_str(file.constData(), value, "monitor_setting", key);
}

// The page's clean-up timer never expires on its own: the test lets it
// expire with expireNow. Each of its lengths is one no test runs for, the
// two apart, so that the interval tells which clean-up is due.
constexpr int kCleanupAfterShowMs = kNeverExpiresMs;
constexpr int kCleanupAfterFailedBuildMs = kNeverExpiresMs / 2;
void cleanUpOnlyWhenTold()
{
    LoginTimers timers;
    timers.cleanupAfterShowMs = kCleanupAfterShowMs;
    timers.cleanupAfterFailedBuildMs = kCleanupAfterFailedBuildMs;
    setLoginTimersForTest(timers);
}

}  // namespace

class LoginPageTest : public QObject {
    Q_OBJECT

    recsim::RecorderSim m_sim;

    void fillFields(FramePwdInputKb* page, const QString& address, const QString& port, const QString& user,
                    const QString& password)
    {
        const Ui_FramePwdInputKb& ui = page->form();
        ui.lineEdit_Ip->setText(address);
        ui.lineEdit_Port->setText(port);
        ui.textEdit->clear();
        ui.textEdit->insertPlainText(user);
        ui.lineEdit_Pwd->setText(password);
    }

    void fillForSim(FramePwdInputKb* page, const QString& password = QString::fromLatin1(kPassword))
    {
        fillFields(page, "127.0.0.1", QString::number(m_sim.port()), kUser, password);
    }

    int statusRequests() const { return m_sim.requests("/cgi-bin/z_status.cgi").size(); }

    // Counts the session builds (the live window made) in builds.
    static void countBuilds(int& builds)
    {
        SessionSteps& steps = sessionSteps();
        steps.createMainWin = [original = steps.createMainWin, &builds] {
            ++builds;
            return original();
        };
    }

    // Status requests sent by the login page: those before the session's
    // status agent asked its first init info.
    int countLoginRequests() const
    {
        const QList<recsim::LoggedRequest> init = m_sim.requests("/cgi-bin/get_init_info.cgi");
        int count = 0;
        for (const recsim::LoggedRequest& request : m_sim.requests("/cgi-bin/z_status.cgi"))
            count += init.isEmpty() || request.msecs <= init.first().msecs;
        return count;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sim.start(0));
        m_sim.setCredentials(kUser, kPassword);
        m_sim.setChannelCount(4);
    }

    void init()
    {
        m_sim.clearAllFaults();
        m_sim.setRefuseConnections(false);
        m_sim.clearRequestLog();
        resetLoginTimersForTest();
        CKbMsFilter::m_nCurrentGroupID = -1;
        setSessionValues("10.9.8.7", 4321, "before", "old-pass");
    }

    // Every way the status request can fail: the message, the password
    // emptied, the other fields and the session values untouched, and for
    // values no socket can use, no request at all.
    void failedLoginLeavesTheSession_data()
    {
        QTest::addColumn<SimSetUp>("setUp");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");  // "sim": the simulator's port
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("requestSent");

        const SimSetUp none = [](recsim::RecorderSim&) {};
        const auto fault = [](recsim::Fault f) {
            return SimSetUp([f](recsim::RecorderSim& sim) { sim.addFault(recsim::Endpoint::ZStatus, f); });
        };
        recsim::Fault status500;
        status500.status = 500;
        recsim::Fault silentClose;
        silentClose.noStatusLine = true;
        recsim::Fault bareLf;
        bareLf.bareLfStatusLine = true;

        QTest::newRow("wrong password: 401") << none << "127.0.0.1"
                                             << "sim"
                                             << "wrong" << kLoginFails << true;
        QTest::newRow("status 500") << fault(status500) << "127.0.0.1"
                                    << "sim" << kPassword << kLoginFails << true;
        QTest::newRow("closed without a status line") << fault(silentClose) << "127.0.0.1"
                                                      << "sim" << kPassword << kLoginFails << true;
        QTest::newRow("status line ends in a bare LF") << fault(bareLf) << "127.0.0.1"
                                                       << "sim" << kPassword << kLoginFails << true;
        QTest::newRow("connection refused")
            << SimSetUp([](recsim::RecorderSim& sim) { sim.setRefuseConnections(true); }) << "127.0.0.1"
            << "sim" << kPassword << kConnectionFails << false;
        QTest::newRow("empty port") << none << "127.0.0.1"
                                    << "" << kPassword << kConnectionFails << false;
        QTest::newRow("port 70000") << none << "127.0.0.1"
                                    << "70000" << kPassword << kConnectionFails << false;
        QTest::newRow("address with a CR") << none << "127.0.0.1\r\nX-Injected: 1"
                                           << "sim" << kPassword << kConnectionFails << false;
    }

    void failedLoginLeavesTheSession()
    {
        QFETCH(SimSetUp, setUp);
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(bool, requestSent);

        LoginPageFixture fixture;
        setUp(m_sim);
        // Port 70000 would reach port 4464 if its low 16 bits were used.
        recsim::RecorderSim lowSim;
        const bool lowListening = port == "70000" && lowSim.start(70000 - 65536);
        const QString portText = port == "sim" ? QString::number(m_sim.port()) : port;
        fillFields(fixture.page, address, portText, kUser, password);
        const QString shownAddress = fixture.page->form().lineEdit_Ip->text();
        const SessionValues before = SessionValues::now();

        QVERIFY(fixture.login());

        QCOMPARE(fixture.answerer->messages, QStringList{message});
        const Ui_FramePwdInputKb& ui = fixture.page->form();
        QCOMPARE(ui.lineEdit_Pwd->text(), QString());
        QCOMPARE(ui.lineEdit_Ip->text(), shownAddress);
        QCOMPARE(ui.lineEdit_Port->text(), portText);
        QCOMPARE(ui.textEdit->toPlainText(), QString::fromLatin1(kUser));
        QVERIFY(SessionValues::now() == before);
        QCOMPARE(statusRequests() > 0, requestSent);
        if (lowListening)
            QVERIFY(lowSim.requestLog().isEmpty());
        QCOMPARE(mainWin, nullptr);
        QVERIFY(fixture.page->isVisible());
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        QVERIFY(fixture.log->text().contains("on_pushBtn_Ok_clicked--xConnectNotifyService failed--["));
    }

    // The pattern allows 1 to 15 of a-z, A-Z, 0-9, '-', '.', '@', '_'.
    void userNameIsCheckedBeforeAnyRequest_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("with a blank") << "a b" << false;
        QTest::newRow("16 characters") << "abcdefghijklmnop" << false;
        QTest::newRow("non-ASCII letter") << QString::fromUtf8("\xc3\xbc") << false;
        QTest::newRow("15 characters of every allowed kind") << "aZ09-.@_bcdefgh" << true;
    }

    void userNameIsCheckedBeforeAnyRequest()
    {
        QFETCH(QString, user);
        QFETCH(bool, accepted);
        LoginPageFixture fixture;
        fillFields(fixture.page, "127.0.0.1", QString::number(m_sim.port()), user, "x");
        QVERIFY(fixture.login());
        if (accepted) {
            QCOMPARE(statusRequests(), 1);
            QCOMPARE(fixture.answerer->messages, QStringList{kLoginFails});
            return;
        }
        QCOMPARE(fixture.answerer->messages, QStringList{kUserNameInvalid});
        QCOMPARE(fixture.page->form().textEdit->toPlainText(), QString());
        QCOMPARE(fixture.page->form().lineEdit_Pwd->text(), QString("x"));
        QVERIFY(m_sim.requestLog().isEmpty());
        QVERIFY(fixture.log->text().contains("User Name not matched\n"));
    }

    // Login pressed sends the status request; the bytes as the recorder
    // sees them.
    void statusRequestBytesAreExact()
    {
        LoginPageFixture fixture;
        fillForSim(fixture.page);
        fixture.page->form().pushBtn_Ok->click();
        QVERIFY(fixture.waitForLogin());
        // The page's request comes first; the live window's status agent
        // reads the status line after it.
        const QList<recsim::LoggedRequest> seen = m_sim.requests("/cgi-bin/z_status.cgi");
        QVERIFY(!seen.isEmpty());
        QVERIFY(seen.first().msecs <= m_sim.requests("/cgi-bin/get_init_info.cgi").value(0).msecs);
        char token[256] = {};
        QVERIFY(CHttpTran::EncodeBase64AuthData(kUser, kPassword, token, sizeof token));
        const QByteArray expected = "GET /cgi-bin/z_status.cgi?user=admin HTTP/1.1\r\nUser-Agent: Monitor\r\nHost: "
                                    "127.0.0.1:"
            + QByteArray::number(m_sim.port()) + "\r\nConnection:Keep-Alive\r\nAuthorization: Basic "
            + QByteArray(token) + "\r\n\r\n";
        QCOMPARE(seen.first().raw, expected);
    }

    // Return in a keyboard's field adds a blank: the address, port and user
    // name taken from the keyboards with blanks around them log in as
    // without, and the session and the remembered address hold them bare.
    // The password is taken as typed.
    void blanksAroundTheFieldsAreLeftOut_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("user");
        const QString port = QString::number(m_sim.port());
        QTest::newRow("address, Return at its end") << "127.0.0.1 " << port << kUser;
        QTest::newRow("port, Return at its end") << "127.0.0.1" << port + " " << kUser;
        QTest::newRow("user name, blanks both sides") << "127.0.0.1" << port << QString(" admin ");
        QTest::newRow("all three") << " 127.0.0.1  " << port + " " << QString("admin ");
    }

    void blanksAroundTheFieldsAreLeftOut()
    {
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(QString, user);
        LoginPageFixture fixture;
        fillForSim(fixture.page);
        fixture.page->on_pushBtn_SetIp_clicked();
        emit fixture.page->textKeyboard()->InputEditDone(address);
        fixture.page->on_pushBtn_SetPort_clicked();
        emit fixture.page->numberPad()->InputEditDone(port);
        fixture.page->on_pushBtn_SetUserName_clicked();
        emit fixture.page->textKeyboard()->InputEditDone(user);
        const qsizetype before = m_sim.requests("/cgi-bin/z_status.cgi").size();
        QVERIFY(fixture.login());
        QVERIFY2(fixture.answerer->messages.isEmpty(), qPrintable(fixture.answerer->messages.join('|')));
        QVERIFY((SessionValues::now() == SessionValues{"127.0.0.1", kUser, kPassword, m_sim.port()}));
        QCOMPARE(setting("ip_address"), QByteArray("127.0.0.1"));
        const QByteArray request = m_sim.requests("/cgi-bin/z_status.cgi").value(before).raw;
        QVERIFY2(request.startsWith("GET /cgi-bin/z_status.cgi?user=admin HTTP/1.1\r\n"), request.constData());
        QVERIFY2(request.contains("\r\nHost: 127.0.0.1:" + QByteArray::number(m_sim.port()) + "\r\n"),
                 request.constData());
    }

    // A successful login fills the session values before the live window's
    // init runs, then hides the page and shows the live window.
    void successBuildsTheSessionInOrder()
    {
        LoginPageFixture fixture;
        QStringList order;
        SessionValues atInit;
        SessionSteps& steps = sessionSteps();
        for (auto [step, name] :
             {std::pair{&steps.createEventSeq, "createEventSeq"}, std::pair{&steps.createMainWin, "createMainWin"},
              std::pair{&steps.createPlaybackWin, "createPlaybackWin"}, std::pair{&steps.createHPanel, "createHPanel"},
              std::pair{&steps.initPlaybackWin, "initPlaybackWin"}}) {
            *step = [original = *step, name = QString(name), &order] {
                order << name;
                return original();
            };
        }
        steps.initMainWin = [original = steps.initMainWin, &order, &atInit] {
            order << "initMainWin";
            atInit = SessionValues::now();
            return original();
        };
        fillForSim(fixture.page);
        QVERIFY(fixture.login());

        QVERIFY(fixture.answerer->messages.isEmpty());
        QCOMPARE(order,
                 (QStringList{"createEventSeq", "createMainWin", "createPlaybackWin", "createHPanel", "initPlaybackWin",
                              "initMainWin"}));
        QVERIFY(atInit == (SessionValues{"127.0.0.1", kUser, kPassword, m_sim.port()}));
        QVERIFY(!fixture.page->isVisible());
        QVERIFY(mainWin != nullptr && mainWin->isVisible());
        QVERIFY(eventSeq != nullptr && hPanel != nullptr && playbackWin != nullptr);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        QVERIFY(fixture.log->text().contains("on_pushBtn_Ok_clicked--end\n"));
    }

    // The page's background, a picture of the screen's size, is let go
    // while a session hides the page, and drawn again when it comes back.
    void backgroundIsKeptOnlyWhileThePageShows()
    {
        LoginPageFixture fixture;
        const QImage before = fixture.page->grab().toImage();
        // Nothing else holds it (a cache), so that letting it go frees it.
        QVERIFY(!fixture.page->background().isNull());
        QVERIFY(fixture.page->background().isDetached());
        fillForSim(fixture.page);
        QVERIFY(fixture.login());
        QVERIFY(!fixture.page->isVisible());
        QVERIFY(fixture.page->background().isNull());

        fixture.page->show();
        const QImage after = fixture.page->grab().toImage();
        const QPoint outsideTheForm(20, 20);
        QVERIFY(before.pixelColor(outsideTheForm) != fixture.page->palette().color(QPalette::Window));
        QCOMPARE(after.pixelColor(outsideTheForm), before.pixelColor(outsideTheForm));
        QCOMPARE(after.pixelColor(1900, 1060), before.pixelColor(1900, 1060));
    }

    // A step of the build that fails: its log lines, the message where the
    // page shows one, and the objects made removed by the clean-up of a
    // failed build (500 ms later), not the longer one after a logout.
    void failedBuildIsRemovedAfterHalfASecond_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QByteArrayList>("logLines");
        QTest::addColumn<bool>("message");
        const QByteArray playbackInitFailed("on_pushBtn_Ok_clicked--playbackWin->init failed \n");
        QTest::newRow("event poller") << "initEventSeq" << QByteArrayList{"Fatal error while init eventSeq...\n"}
                                      << false;
        QTest::newRow("control bar") << "adjustHPanel" << QByteArrayList{"Fatal error while resizing hpanel...\n"}
                                     << true;
        QTest::newRow("playback window") << "initPlaybackWin" << QByteArrayList{playbackInitFailed} << true;
        // The window's own init fails: its file list cannot be made.
        QTest::newRow("playback file list")
            << "fileList" << QByteArrayList{"Fatal error while creating klFileList-1...\n", playbackInitFailed} << true;
        QTest::newRow("live window") << "initMainWin" << QByteArrayList{"on_pushBtn_Ok_clicked--mainWin init failed\n"}
                                     << true;
    }

    void failedBuildIsRemovedAfterHalfASecond()
    {
        QFETCH(QString, step);
        QFETCH(QByteArrayList, logLines);
        QFETCH(bool, message);
        cleanUpOnlyWhenTold();
        LoginPageFixture fixture;
        SessionSteps& steps = sessionSteps();
        struct FileListRefusal {
            ~FileListRefusal() { setPlaybackWinFileListRefusedForTest(false); }
        } fileListRefusal;
        if (step == "initEventSeq")
            steps.initEventSeq = [] { return 1; };
        else if (step == "adjustHPanel")
            steps.adjustHPanel = [](int, int) { return -1; };
        else if (step == "initPlaybackWin")
            steps.initPlaybackWin = [] { return false; };
        else if (step == "fileList")
            setPlaybackWinFileListRefusedForTest(true);
        else
            steps.initMainWin = [] { return false; };
        fillForSim(fixture.page);
        QVERIFY(fixture.login());

        QCOMPARE(fixture.answerer->messages, message ? QStringList{kConnectionFails} : QStringList());
        // The lines in the order given.
        const QByteArray log = fixture.log->text();
        qsizetype from = 0;
        for (const QByteArray& line : logLines) {
            const qsizetype at = log.indexOf(line, from);
            QVERIFY2(at >= 0, line.constData());
            from = at + line.size();
        }
        QVERIFY(fixture.page->isVisible());
        QVERIFY(eventSeq != nullptr);
        QCOMPARE(fixture.page->cleanupTimer()->interval(), kCleanupAfterFailedBuildMs);
        QVERIFY(expireNow(fixture.page->cleanupTimer()));
        QTRY_VERIFY_WITH_TIMEOUT(
            eventSeq == nullptr && mainWin == nullptr && playbackWin == nullptr && hPanel == nullptr, kReadinessWaitMs);
        // The session values stay as the status request set them.
        QVERIFY(SessionValues::now() == (SessionValues{"127.0.0.1", kUser, kPassword, m_sim.port()}));
    }

    // Which keys a successful login writes, for each state of the boxes.
    void rememberedKeysFollowTheBoxes_data()
    {
        QTest::addColumn<bool>("addressBox");
        QTest::addColumn<bool>("userBox");
        QTest::addColumn<bool>("addressKept");
        QTest::addColumn<bool>("userKept");
        QTest::newRow("both") << true << true << true << true;
        QTest::newRow("address only") << true << false << true << false;
        QTest::newRow("user box alone counts for nothing") << false << true << false << false;
        QTest::newRow("neither") << false << false << false << false;
    }

    void rememberedKeysFollowTheBoxes()
    {
        QFETCH(bool, addressBox);
        QFETCH(bool, userBox);
        QFETCH(bool, addressKept);
        QFETCH(bool, userKept);
        LoginPageFixture fixture;
        writeSetting("ip_address", "stale");
        writeSetting("username", "stale");
        fixture.page->form().checkBox_SaveIdPwd->setChecked(userBox);
        fixture.page->form().checkBox_SaveIpPort->setChecked(addressBox);
        fillForSim(fixture.page);
        QVERIFY(fixture.login());
        QVERIFY(fixture.answerer->messages.isEmpty());

        QCOMPARE(setting("ip_address"), addressKept ? QByteArray("127.0.0.1") : QByteArray());
        QCOMPARE(setting("port"), addressKept ? QByteArray::number(m_sim.port()) : QByteArray());
        QCOMPARE(setting("username"), userKept ? QByteArray(kUser) : QByteArray());
        QCOMPARE(setting("password").isEmpty(), !userKept);
        finishSettingsSaves();  // the remembered login is in the file
        QFile file(fixture.tree.configFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        QVERIFY(!stored.contains(kPassword));
        QVERIFY(!stored.contains(QByteArray(kPassword).toBase64()));

        // Shown again after a logout: the fields the boxes kept.
        fixture.page->show();
        const Ui_FramePwdInputKb& ui = fixture.page->form();
        QCOMPARE(ui.lineEdit_Ip->text(), addressKept ? QString("127.0.0.1") : QString());
        QCOMPARE(ui.textEdit->toPlainText(), userKept ? QString(kUser) : QString());
        QCOMPARE(ui.lineEdit_Pwd->text(), userKept ? QString(kPassword) : QString());
    }

    // Unchecking the address box disables the user box and sends Tab from
    // the address box straight to Login; checking it again undoes both.
    void addressBoxGovernsTheUserBox()
    {
        LoginPageFixture fixture;
        const Ui_FramePwdInputKb& ui = fixture.page->form();
        for (bool checked : {false, true}) {
            ui.checkBox_SaveIpPort->setChecked(checked);
            QCOMPARE(ui.checkBox_SaveIdPwd->isEnabled(), checked);
            QCOMPARE(ui.checkBox_SaveIdPwd->isChecked(), true);
            ui.checkBox_SaveIpPort->setFocus();
            sendKey(ui.checkBox_SaveIpPort, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(),
                     checked ? static_cast<QWidget*>(ui.checkBox_SaveIdPwd) : static_cast<QWidget*>(ui.pushBtn_Ok));
        }
    }

    // A stored password that does not open is no password.
    void unopenableStoredPasswordGivesAnEmptyField_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("plain text of an old file") << QByteArray(kPassword);
        QTest::newRow("Base64 that is no seal") << QByteArray(kPassword).toBase64();
    }

    void unopenableStoredPasswordGivesAnEmptyField()
    {
        QFETCH(QByteArray, stored);
        LoginPageFixture fixture;
        fillForSim(fixture.page);
        QVERIFY(fixture.login());
        QByteArray sealed = setting("password");
        QVERIFY(!sealed.isEmpty());
        // A seal with one character changed does not open either.
        sealed[sealed.size() / 2] = sealed[sealed.size() / 2] == 'A' ? 'B' : 'A';
        for (const QByteArray& value : {stored, sealed}) {
            writeSetting("password", value.constData());
            fixture.page->hide();
            fixture.page->show();
            QCOMPARE(fixture.page->form().lineEdit_Pwd->text(), QString());
            QCOMPARE(fixture.page->form().textEdit->toPlainText(), QString(kUser));
        }
    }

    // After a logout the page's clean-up removes the session 2 s after it
    // is shown; a login before that removes the old session itself first.
    void logoutCleanUpAndQuickReLogin()
    {
        cleanUpOnlyWhenTold();
        LoginPageFixture fixture;
        fillForSim(fixture.page);
        QVERIFY(fixture.login());
        QVERIFY(mainWin != nullptr);

        fixture.page->show();
        QCOMPARE(fixture.page->cleanupTimer()->interval(), kCleanupAfterShowMs);
        QVERIFY(mainWin != nullptr);
        QVERIFY(expireNow(fixture.page->cleanupTimer()));
        QTRY_VERIFY_WITH_TIMEOUT(
            mainWin == nullptr && eventSeq == nullptr && hPanel == nullptr && playbackWin == nullptr, kReadinessWaitMs);

        fillForSim(fixture.page);
        QVERIFY(fixture.login());
        QPointer<MainWin> first(mainWin);
        fixture.page->show();
        bool oldGoneBeforeNew = false;
        SessionSteps& steps = sessionSteps();
        steps.createEventSeq = [original = steps.createEventSeq, &first, &oldGoneBeforeNew] {
            oldGoneBeforeNew = first.isNull() && mainWin == nullptr && eventSeq == nullptr;
            return original();
        };
        fillForSim(fixture.page);
        QVERIFY(fixture.login());
        QVERIFY(oldGoneBeforeNew);
        QVERIFY(mainWin != nullptr);
        QVERIFY(!fixture.page->cleanupTimer()->isActive());
    }

    // One login at a time. Login is pressed while the recorder is slow to
    // answer the status request: the GUI thread keeps running beside it
    // (the probe's longest gap stays short), the page shows it is busy and
    // ignores its own input (Return and a click on Login, typing, the
    // slot called again), and a single request builds a single session.
    void repeatedLoginWhileTheRecorderIsSlow()
    {
        LoginPageFixture fixture;
        int builds = 0;
        countBuilds(builds);
        recsim::Fault slow;
        // Long enough that the presses below all come while the request waits,
        // on a loaded machine too.
        slow.delayMs = 5000;
        slow.times = 1;
        m_sim.addFault(recsim::Endpoint::ZStatus, slow);
        fillForSim(fixture.page);
        const Ui_FramePwdInputKb& ui = fixture.page->form();
        const QString address = ui.lineEdit_Ip->text();

        GuiThreadGapProbe probe;
        probe.start();
        ui.pushBtn_Ok->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(ui.pushBtn_Ok, Qt::Key_Return);
        QVERIFY(fixture.page->loginRunning());
        QVERIFY(requestsArrive(m_sim, "/cgi-bin/z_status.cgi", 1, kReadinessWaitMs));
        QVERIFY(QGuiApplication::overrideCursor() != nullptr);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        QTest::keyClick(ui.pushBtn_Ok, Qt::Key_Return);
        QTest::mouseClick(ui.pushBtn_Ok, Qt::LeftButton);
        QTest::mouseClick(ui.pushBtn_SetIp, Qt::LeftButton);
        QTest::keyClicks(ui.lineEdit_Ip, QStringLiteral("99"));
        fixture.page->on_pushBtn_Ok_clicked();
        QCOMPARE(ui.lineEdit_Ip->text(), address);
        // Still within the recorder's delay: the GUI thread was never held.
        QTest::qWait(300);
        QVERIFY(fixture.page->loginRunning());
        QVERIFY2(probe.longestGapMs() < kLoadedGuiGapMs, QByteArray::number(probe.longestGapMs()));

        QVERIFY(fixture.waitForLogin());
        QVERIFY(fixture.answerer->messages.isEmpty());
        QCOMPARE(builds, 1);
        QVERIFY(mainWin != nullptr && mainWin->isVisible());
        QVERIFY(!fixture.page->isVisible());
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        // The page's own request and the status agent's only.
        QCOMPARE(countLoginRequests(), 1);
        // The gate opened again with the login's end.
        fixture.page->show();
        QTest::keyClicks(ui.lineEdit_Ip, QStringLiteral("7"));
        QVERIFY(ui.lineEdit_Ip->text().endsWith(QLatin1Char('7')));
    }

    // Return and a click on Login delivered inside a nested wait of the
    // build (as the playback window's stream set-up runs one) start no
    // second build over the first: the session built is whole and shown.
    void loginPressedAgainDuringTheBuildIsIgnored()
    {
        LoginPageFixture fixture;
        int builds = 0;
        countBuilds(builds);
        QPushButton* login = fixture.page->form().pushBtn_Ok;
        SessionSteps& steps = sessionSteps();
        steps.initPlaybackWin = [original = steps.initPlaybackWin, login] {
            login->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(login, Qt::Key_Return);
            QTest::mouseClick(login, Qt::LeftButton);
            QCoreApplication::processEvents();
            return original();
        };
        fillForSim(fixture.page);
        QVERIFY(fixture.login());

        QCOMPARE(builds, 1);
        QVERIFY(fixture.answerer->messages.isEmpty());
        QVERIFY(mainWin != nullptr && mainWin->isVisible());
        QVERIFY(eventSeq != nullptr && hPanel != nullptr && playbackWin != nullptr);
        QCOMPARE(countLoginRequests(), 1);
    }

    // The recorder ends the session while it is being built: the build
    // stops at its next step, starts no event poller and leaves the page
    // shown, and the objects are removed by the page's clean-up.
    void sessionEndedDuringTheBuildStopsIt()
    {
        cleanUpOnlyWhenTold();
        LoginPageFixture fixture;
        SessionSteps& steps = sessionSteps();
        bool pollerStarted = false;
        steps.startEventSeq = [&pollerStarted] { pollerStarted = true; };
        steps.playbackLogin = [original = steps.playbackLogin] {
            original();
            // What a logout does first: the credentials go.
            std::memset(szLoginUser, 0, sizeof szLoginUser);
            std::memset(szLoginPass, 0, sizeof szLoginPass);
        };
        fillForSim(fixture.page);
        QVERIFY(fixture.login());

        QVERIFY(!pollerStarted);
        QVERIFY(fixture.page->isVisible());
        QVERIFY(fixture.log->text().contains("login: the session ended while it was built\n"));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        QCOMPARE(fixture.page->cleanupTimer()->interval(), kCleanupAfterFailedBuildMs);
        QVERIFY(mainWin != nullptr);
        QVERIFY(expireNow(fixture.page->cleanupTimer()));
        QTRY_VERIFY_WITH_TIMEOUT(mainWin == nullptr && eventSeq == nullptr, kReadinessWaitMs);
    }

    // A login abandoned while its request waits (the page is closed, or
    // the program exits) ends at the request's next look at its abort flag,
    // one 250 ms wait at most, not when the answer comes; its late answer is
    // dropped.
    void abandonedLoginDropsItsAnswer()
    {
        recsim::Fault slow;
        slow.delayMs = 1500;
        slow.times = 1;
        m_sim.addFault(recsim::Endpoint::ZStatus, slow);
        QElapsedTimer clock;
        {
            LoginPageFixture fixture;
            fillForSim(fixture.page);
            fixture.page->on_pushBtn_Ok_clicked();
            QVERIFY(m_sim.waitForRequests("/cgi-bin/z_status.cgi", 1, kReadinessWaitMs));
            fixture.page->abandonLogin();
            QVERIFY(!fixture.page->loginRunning());
            QVERIFY(QGuiApplication::overrideCursor() == nullptr);
            QTest::qWait(2000);
            QVERIFY(fixture.answerer->messages.isEmpty());
            QCOMPARE(mainWin, nullptr);

            // Exit while a request waits: the page's end waits for its next
            // look at the abort flag, on a loaded machine too, and far less
            // than the answer is held.
            recsim::Fault held;
            held.delayMs = kHeldAnswerMs;
            held.times = 1;
            m_sim.addFault(recsim::Endpoint::ZStatus, held);
            fillForSim(fixture.page);
            fixture.page->on_pushBtn_Ok_clicked();
            QVERIFY(m_sim.waitForRequests("/cgi-bin/z_status.cgi", 2, kReadinessWaitMs));
            clock.start();
        }
        QVERIFY2(clock.elapsed() < 250 + kLoadedLatenessMs, QByteArray::number(clock.elapsed()));
        QCOMPARE(mainWin, nullptr);
    }

    void choosingALanguageStoresAndTranslates()
    {
        LoginPageFixture fixture;
        const Ui_FramePwdInputKb& ui = fixture.page->form();
        QCOMPARE(ui.comboBox->currentIndex(), 3);
        QCOMPARE(ui.label_Ip->text(), QString("IP Address/Port"));
        ui.comboBox->setCurrentIndex(2);
        QCOMPARE(setting("language"), QByteArray("deutsch"));
        const QString german = QCoreApplication::translate("FramePwdInputKb", "IP Address/Port");
        QVERIFY(german != "IP Address/Port");
        QTRY_COMPARE(ui.label_Ip->text(), german);
        QVERIFY(ui.comboBox->hasFocus());

        ui.comboBox->setCurrentIndex(3);
        QCOMPARE(setting("language"), QByteArray("english"));
        QTRY_COMPARE(ui.label_Ip->text(), QString("IP Address/Port"));

        // Shown again, the box shows the language in force: a stored value
        // that is no lower-case list name selects English and writes nothing.
        writeSetting("language", "Deutsch");
        fixture.page->hide();
        fixture.page->show();
        QCOMPARE(ui.comboBox->currentIndex(), 3);
        QCOMPARE(setting("language"), QByteArray("Deutsch"));
        writeSetting("language", "japan");
        fixture.page->hide();
        fixture.page->show();
        QCOMPARE(ui.comboBox->currentIndex(), 19);
        ui.comboBox->setCurrentIndex(3);
    }

    // The open language list shows 8 of its 20 entries and scrolls to the
    // others, on every screen size the page is laid out for.
    void languageListShowsEightEntriesAtOnce_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void languageListShowsEightEntriesAtOnce()
    {
        QFETCH(QSize, screen);
        LoginPageFixture fixture;
        fixture.page->adjustSize(screen.width(), screen.height());
        const Ui_FramePwdInputKb& ui = fixture.page->form();
        QCOMPARE(ui.comboBox->count(), 20);
        ui.comboBox->showPopup();
        QAbstractItemView* list = ui.comboBox->view();
        QTRY_VERIFY(list->isVisible());
        const QRect shown = list->viewport()->rect();  // rows wholly inside it count
        int rowsShown = 0;
        for (int row = 0; row < ui.comboBox->count(); ++row) {
            const QRect rect = list->visualRect(ui.comboBox->model()->index(row, 0));
            rowsShown += rect.top() >= shown.top() && rect.bottom() <= shown.bottom() ? 1 : 0;
        }
        ui.comboBox->hidePopup();
        QCOMPARE(rowsShown, 8);
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
    }

    // A Set button opens a keyboard that takes the page's input; Done puts
    // its text into the field, Cancel leaves the field as it was.
    void keyboardsFillTheirFields()
    {
        LoginPageFixture fixture;
        const Ui_FramePwdInputKb& ui = fixture.page->form();
        fillFields(fixture.page, "10.0.0.1", "80", "someone", "pw");

        fixture.page->on_pushBtn_SetIp_clicked();
        QCOMPARE(CKbMsFilter::m_nCurrentGroupID, 2);
        QVERIFY(fixture.page->textKeyboard()->isVisible());
        emit fixture.page->textKeyboard()->InputEditDone("192.168.1.20");
        QCOMPARE(ui.lineEdit_Ip->text(), QString("192.168.1.20"));
        QCOMPARE(CKbMsFilter::m_nCurrentGroupID, -1);
        QVERIFY(ui.lineEdit_Ip->hasFocus());

        fixture.page->on_pushBtn_SetPort_clicked();
        QVERIFY(fixture.page->numberPad()->isVisible());
        emit fixture.page->numberPad()->InputEditCancel();
        QCOMPARE(ui.lineEdit_Port->text(), QString("80"));
        QVERIFY(ui.lineEdit_Port->hasFocus());

        fixture.page->on_pushBtn_SetUserName_clicked();
        emit fixture.page->textKeyboard()->InputEditDone("operator");
        QCOMPARE(ui.textEdit->toPlainText(), QString("operator"));
        fixture.page->on_pushBtn_SetPassword_clicked();
        emit fixture.page->textKeyboard()->InputEditDone("p4ss");
        QCOMPARE(ui.lineEdit_Pwd->text(), QString("p4ss"));
        // The address field did not follow the later keyboards.
        QCOMPARE(ui.lineEdit_Ip->text(), QString("192.168.1.20"));
        QCOMPARE(CKbMsFilter::m_nCurrentGroupID, -1);
    }
};

QTEST_MAIN(LoginPageTest)
#include "test_login_page.moc"
