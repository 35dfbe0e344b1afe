// The login's status request against a recorder that stalls, trickles its
// answer, sends a megabyte of junk or one endless line: while the request
// runs the GUI thread keeps ticking and answers a key typed elsewhere, and
// the login ends as that answer makes it end (the status line decides: a
// stall fails the login on its budget with the page's message, the others
// bring the session up). Real budgets: up to half a minute a row.
#include "RecorderSim.h"
#include "core/GuiThreadGapProbe.h"
#include "core/SessionGlobals.h"
#include "live/login/SessionSteps.h"
#include "live/window/MainWin.h"
#include "tests/live/login/LoginPageFixture.h"
#include "tests/recorder/SimFaultRows.h"
#include "tests/support/HeldAnswer.h"
#include "tests/support/SimRequestWait.h"
#include "tests/support/TimerBounds.h"
#include "widgets/inputs/CLineEdit_v2.h"
#include "widgets/inputs/CQSTextEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest>

namespace {

// Longest the GUI thread may go without a tick.
constexpr qint64 kLongestGapMs = kLoadedGuiGapMs;
// Room for the longest request: a 30 s budget, then a loaded machine.
constexpr int kAnswerWaitMs = 90000;

// A key typed into another window meanwhile is answered (within the wait
// of a check made while an answer is held).
bool keyAnswered()
{
    QLineEdit elsewhere;
    elsewhere.show();
    QCoreApplication::postEvent(&elsewhere,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    return QTest::qWaitFor([&] { return elsewhere.text() == QLatin1String("a"); }, kDuringHoldWaitMs);
}

}  // namespace

class TestLoginFaults : public QObject {
    Q_OBJECT
private slots:
    void loginBesideTheGuiThread_data();
    void loginBesideTheGuiThread();
};

void TestLoginFaults::loginBesideTheGuiThread_data()
{
    // Whether the session comes up after that answer.
    const QByteArray endlessLine =
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" + QByteArray(1 << 20, 'O');
    simfaults::addFaultRows({false, true, true, true}, "loggedIn", endlessLine, 20);
}

void TestLoginFaults::loginBesideTheGuiThread()
{
    QFETCH(recsim::Fault, fault);
    QFETCH(bool, loggedIn);
    recsim::RecorderSim sim;
    QVERIFY(sim.start(0));
    sim.setCredentials("admin", "1234");
    sim.setChannelCount(4);
    // The login's own request; the session's status agent is answered as usual.
    fault.times = 1;
    sim.addFault(recsim::Endpoint::ZStatus, fault);

    LoginPageFixture fixture;
    const Ui_FramePwdInputKb& ui = fixture.page->form();
    ui.lineEdit_Ip->setText(QStringLiteral("127.0.0.1"));
    ui.lineEdit_Port->setText(QString::number(sim.port()));
    ui.textEdit->insertPlainText(QStringLiteral("admin"));
    ui.lineEdit_Pwd->setText(QStringLiteral("1234"));
    // The probe watches the status request only: the session's build that
    // follows a good answer is the GUI thread's own work.
    GuiThreadGapProbe probe;
    bool built = false;
    SessionSteps& steps = sessionSteps();
    steps.createMainWin = [original = steps.createMainWin, &probe, &built] {
        probe.stop();
        built = true;
        return original();
    };

    probe.start();
    fixture.page->on_pushBtn_Ok_clicked();
    QVERIFY(fixture.page->loginRunning());
    QVERIFY(requestsArrive(sim, "/cgi-bin/z_status.cgi", 1, kReadinessWaitMs));
    if (!built) {
        QVERIFY(keyAnswered());
        // A stalled request runs to its 30 s budget: the key came while it
        // was held.
        if (!loggedIn)
            QVERIFY(fixture.page->loginRunning());
    }
    QVERIFY(fixture.waitForLogin(kAnswerWaitMs));
    if (!built)
        probe.stop();
    QVERIFY2(probe.longestGapMs() < kLongestGapMs, qPrintable(QString::number(probe.longestGapMs())));
    QCOMPARE(built, loggedIn);
    if (loggedIn) {
        QVERIFY(fixture.answerer->messages.isEmpty());
        QVERIFY(mainWin != nullptr && mainWin->isVisible());
    } else {
        QCOMPARE(fixture.answerer->messages,
                 QStringList{QStringLiteral("Invalid user name or password. Please try again.")});
        QVERIFY(fixture.page->isVisible());
    }
}

QTEST_MAIN(TestLoginFaults)
#include "test_login_faults.moc"
