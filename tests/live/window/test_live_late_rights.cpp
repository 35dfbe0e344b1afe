// The live window against the recorder simulator when the session's first
// reading of the recorder's details fails, so that the status agent reads
// the user's rights only after the login: the tiles start their streams as
// the rights arrive, and their titles and the camera tree follow.
#include "LiveWindowFixture.h"

#include "tests/support/HeldAnswer.h"
#include "tests/support/TimerBounds.h"

#include <QTest>

#include <algorithm>

using livewindow::LiveWindowFixture;

namespace {

constexpr int kChannels = 4;
constexpr int kFourTileLayout = 1;

enum class DetailsFault { NoModel, HeldPastBudget };

}  // namespace

Q_DECLARE_METATYPE(DetailsFault)

class TestLiveLateRights : public QObject {
    Q_OBJECT
private slots:
    void tilesStreamOnceTheRightsArrive_data();
    void tilesStreamOnceTheRightsArrive();
};

void TestLiveLateRights::tilesStreamOnceTheRightsArrive_data()
{
    QTest::addColumn<DetailsFault>("fault");
    QTest::newRow("details without a model") << DetailsFault::NoModel;
    QTest::newRow("details held past their budget") << DetailsFault::HeldPastBudget;
}

void TestLiveLateRights::tilesStreamOnceTheRightsArrive()
{
    QFETCH(DetailsFault, fault);
    LiveWindowFixture f(kChannels, true, kFourTileLayout);
    if (fault == DetailsFault::NoModel) {
        f.sim.setModel("");
    } else {
        // The details' budget made short, so that the agent's three readings
        // give up soon; each answer is held far longer.
        ProtocolTimers timers = simfixture::shortTimers();
        timers.xmlBodyBudgetMs = 500;
        setProtocolTimersForTest(timers);
        recsim::Fault held;
        held.delayMs = kHeldAnswerMs;
        f.sim.addFault(recsim::Endpoint::ParamSystem, held);
    }
    // The rights are refused until the window is up, so that they arrive
    // after the login whatever the login's pace (a recorder's agent reads
    // them 2 s after the login's wait, the tests' agent sooner).
    recsim::Fault refused;
    refused.status = 500;
    f.sim.addFault(recsim::Endpoint::ParamAuthentication, refused);

    QVERIFY(f.login());
    QVERIFY(f.page.log->text().contains("GetInitInfo failed\n"));
    QVERIFY(!f.page.log->text().contains("GetControlAuth[0]"));
    // Without rights, no tile asks for its video.
    for (int i = 0; i < kChannels; ++i)
        QCOMPARE(f.window->streamOfChannel(i)->permissionBits(), 0);
    QVERIFY(f.sim.requests("/cgi-bin/getstream.cgi").isEmpty());

    f.sim.clearFaults(recsim::Endpoint::ParamAuthentication);
    QVERIFY(f.everyTileShowsPictures(kChannels, kReadinessWaitMs));
    QVERIFY(f.page.log->text().contains("GetControlAuth[0]-[1] [1] [1] [1] \n"));
    // Every channel's video was asked for.
    QList<int> channels = livewindow::streamChannels(f.sim);
    std::sort(channels.begin(), channels.end());
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    QCOMPARE(channels, (QList<int>{0, 1, 2, 3}));

    // The titles name the channels; the tree lists them with their names.
    const QStringList rows = livewindow::cameraTreeRows(f.window);
    QCOMPARE(rows.size(), kChannels);
    for (int i = 0; i < kChannels; ++i) {
        const QByteArray name = "Camera " + QByteArray::number(i + 1);
        QCOMPARE(QByteArray(f.tileStream(i)->getChannelName()), name);
        QVERIFY2(rows[i].contains(QString::fromLatin1(name)) && !rows[i].contains(QStringLiteral("No Permission")),
                 qPrintable(rows[i]));
    }
}

QTEST_MAIN(TestLiveLateRights)
#include "test_live_late_rights.moc"
