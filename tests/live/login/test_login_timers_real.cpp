// The login's status request at its real budget: a recorder that takes the
// connection and never answers fails the login after 30 s, not sooner and
// not much later.
#include "RecorderSim.h"
#include "live/login/LoginTimers.h"
#include "tests/live/login/LoginPageFixture.h"
#include "tests/support/TimerBounds.h"
#include "widgets/inputs/CLineEdit_v2.h"
#include "widgets/inputs/CQSTextEdit.h"

#include <QElapsedTimer>
#include <QtTest>

class LoginTimersRealTest : public QObject {
    Q_OBJECT

private slots:
    void silentRecorderFailsAfterTheBudget()
    {
        recsim::RecorderSim sim;
        QVERIFY(sim.start(0));
        recsim::Fault stall;
        stall.stall = true;
        sim.addFault(recsim::Endpoint::ZStatus, stall);
        LoginPageFixture fixture;
        const Ui_FramePwdInputKb& ui = fixture.page->form();
        ui.lineEdit_Ip->setText("127.0.0.1");
        ui.lineEdit_Port->setText(QString::number(sim.port()));
        ui.textEdit->insertPlainText("admin");
        ui.lineEdit_Pwd->setText("1234");

        QElapsedTimer clock;
        clock.start();
        QVERIFY(fixture.login(kReadinessWaitMs));
        const qint64 elapsed = clock.elapsed();

        QCOMPARE(fixture.answerer->messages,
                 QStringList{QStringLiteral("Invalid user name or password. Please try again.")});
        // The budget is counted in poll slices, each charged its full length
        // however late it ended on a loaded machine.
        const qint64 budget = qint64(loginTimers().statusRequestBudgetMs);
        QVERIFY2(elapsed >= 29000 && elapsed < 33000 + slicedBudgetLatenessMs(budget) + kLoadedLatenessMs,
                 QByteArray::number(elapsed));
    }
};

QTEST_MAIN(LoginTimersRealTest)
#include "test_login_timers_real.moc"
