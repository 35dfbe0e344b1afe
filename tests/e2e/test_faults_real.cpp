// The real program under Xvfb with 16 live tiles, while the simulator fails
// under it: every connection dropped (orderly and reset), one stream held
// without pictures, and every connection refused for 30 s. The program keeps
// running, shows the connection state on the tiles, reconnects at the
// stream's own delays (asserted on the simulator's request times) and every
// tile shows moving pictures again; it exits with code 0 at the end.
#include "tests/support/RealProgramHealth.h"
#include "tests/support/SixteenTileSession.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace {

using LiveRecovery::kPicturesBackMs;
using LiveRecovery::kReplayMs;
using LiveRecovery::kRequestSlackMs;
// A stream without a completed picture for a whole watchdog period is
// reopened.
constexpr qint64 kWatchdogMs = 20000;
// The simulator's cameras send a picture this often (30 a second).
constexpr qint64 kPictureIntervalMs = 1000 / 30 + 1;
// Clock granularity between the simulator's clock and the program's timers.
constexpr qint64 kTimerToleranceMs = 20;
// Failed reconnect rounds after which a tile shows "Disconnected".
constexpr int kRoundsBeforeDisconnected = 3;

QString shot(const char* name) { return QStringLiteral(POMIX_STEP_SHOTS "/%1.png").arg(name); }

recsim::StreamFault heldStream()
{
    recsim::StreamFault fault;
    fault.stall = true;
    return fault;
}

// Channels (of 16) for which the log has a line matching pattern, whose
// first capture is the channel.
QSet<int> channelsLogged(const QByteArray& log, const QString& pattern)
{
    QSet<int> channels;
    const QRegularExpression line(pattern);
    for (auto it = line.globalMatch(QString::fromLatin1(log)); it.hasNext();)
        channels << it.next().captured(1).toInt();
    return channels;
}

QSet<int> allChannels()
{
    QSet<int> channels;
    for (int channel = 0; channel < SixteenTileSession::kChannels; ++channel)
        channels << channel;
    return channels;
}

int countMatches(const QByteArray& log, const QString& pattern)
{
    int count = 0;
    const QRegularExpression line(pattern);
    for (auto it = line.globalMatch(QString::fromLatin1(log)); it.hasNext(); it.next())
        ++count;
    return count;
}

}  // namespace

class FaultsRealTest : public QObject {
    Q_OBJECT

    // Every channel's first live request after sinceMs came no sooner than
    // the replay delay and within it plus the slack.
    static void verifyReconnectTimes(SixteenTileSession& session, qint64 sinceMs)
    {
        const qint64 latest = waitLiveRequestsSince(session.sim, SixteenTileSession::kChannels, sinceMs, 30000);
        QVERIFY2(latest >= 0, "some channel made no new live request");
        QVERIFY2(latest <= kReplayMs + kRequestSlackMs, qPrintable(QString("last reconnect after %1 ms").arg(latest)));
        for (int channel = 0; channel < SixteenTileSession::kChannels; ++channel) {
            const qint64 after = firstLiveRequestSince(session.sim, channel, sinceMs) - sinceMs;
            QVERIFY2(after >= kReplayMs - kTimerToleranceMs,
                     qPrintable(QString("channel %1 reconnected after %2 ms").arg(channel).arg(after)));
        }
    }

private slots:
    void initTestCase()
    {
        if (!SixteenTileSession::toolsInstalled())
            QSKIP("xdotool and Xvfb are installed by scripts/setup-deps");
        QVERIFY(QDir().mkpath(POMIX_STEP_SHOTS));
    }

    void droppedConnectionsComeBackAfterTheReplayDelay()
    {
        SixteenTileSession session;
        const auto keepLog = qScopeGuard([&session] { session.keepLog(POMIX_STEP_SHOTS "/drop.log"); });
        session.start(POMIX_PROGRAM, shot("drop-01-sixteen-tiles"));
        if (QTest::currentTestFailed())
            return;
        const LogFolderReader log = session.log();
        const QList<QRect>& cells = session.tiles->cells();

        // An orderly close ends each stream as the recorder would: the tile
        // keeps its picture and its connected state (no status is painted)
        // and the stream asks again after the replay delay.
        const int connectedBefore = log.count("status changed to connected for channel");
        qint64 dropAt = session.simNowMs();
        session.sim.dropAllConnections(recsim::CloseMode::Fin);
        for (int look = 0; look < 8; ++look) {
            QCOMPARE(problemTileCount(session.tiles->look(), cells), 0);
            QThread::msleep(50);
        }
        verifyReconnectTimes(session, dropAt);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(session.tiles->waitAllAdvancing(SixteenTileSession::ownChannels(), kPicturesBackMs,
                                                shot("drop-02-after-orderly-close"))
                >= 0);
        // Ended without error, reconnect count 0, no refused header.
        QCOMPARE(
            channelsLogged(log.text(), "httpRequestFinished \\(Disconnect \\d+\\) for channel (\\d+) \\d+ \\d+ 0 0\\n"),
            allChannels());
        QCOMPARE(log.count("status changed to connected for channel"), connectedBefore);

        // With every stream held (no picture after the new request), a reset
        // ends the streams the same way and costs each a reconnect round; a
        // second close in that round marks the tiles "Connecting" until a
        // picture arrives. The pictures are held before the first drop, so
        // that no picture still on its way is drawn over the status.
        const int connectedBeforeHeld = log.count("status changed to connected for channel");
        session.sim.setStreamFault(-1, heldStream());
        QVERIFY(session.tiles->waitAllStill(SixteenTileSession::ownChannels(), 10000));
        dropAt = session.simNowMs();
        session.sim.dropAllConnections(recsim::CloseMode::Reset);
        verifyReconnectTimes(session, dropAt);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(problemTileCount(session.tiles->look(), cells), 0);
        dropAt = session.simNowMs();
        session.sim.dropAllConnections(recsim::CloseMode::Fin);
        verifyReconnectTimes(session, dropAt);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(session.tiles->waitAllProblem(10000) >= 0, "not every tile shows the connection problem");
        session.tiles->look(shot("drop-03-connecting"));
        // Ended without error while one round had failed (reconnect count 1).
        QTRY_COMPARE_WITH_TIMEOUT(
            channelsLogged(log.text(), "httpRequestFinished \\(Disconnect \\d+\\) for channel (\\d+) \\d+ \\d+ 1 0\\n"),
            allChannels(), 10000);
        QVERIFY(session.running());

        session.sim.clearStreamFaults();
        QVERIFY(session.tiles->waitAllAdvancing(SixteenTileSession::ownChannels(), kPicturesBackMs,
                                                shot("drop-04-pictures-again"))
                >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(log.count("status changed to connected for channel") - connectedBeforeHeld,
                                  SixteenTileSession::kChannels, 10000);
        session.terminate();
    }

    void stalledStreamIsReopenedByTheWatchdog()
    {
        SixteenTileSession session;
        const auto keepLog = qScopeGuard([&session] { session.keepLog(POMIX_STEP_SHOTS "/stall.log"); });
        session.start(POMIX_PROGRAM, shot("stall-01-sixteen-tiles"));
        if (QTest::currentTestFailed())
            return;
        constexpr int held = 5;
        std::vector<int> others = SixteenTileSession::ownChannels();
        others[held] = -1;
        const qint64 stallAt = session.simNowMs();
        session.sim.setStreamFault(held, heldStream());

        // The other 15 tiles move on; the held one keeps its last picture
        // and its connected state until the watchdog acts.
        QVERIFY(session.tiles->waitAllAdvancing(others, kPicturesBackMs) >= 0);
        QThread::msleep(300);
        const QImage first = session.tiles->look();
        QVERIFY(session.tiles->waitAllAdvancing(others, kPicturesBackMs) >= 0);
        const QImage second = session.tiles->look(shot("stall-02-one-held"));
        const std::optional<int> frozen = session.tiles->frameOf(first, held, held);
        QVERIFY2(frozen, "the held tile lost its last picture");
        QCOMPARE(session.tiles->frameOf(second, held, held), frozen);

        // No completed picture for a whole watchdog period: the stream is
        // reopened one period after its last picture, which left the
        // simulator at most a picture's interval before the stall began.
        QTRY_VERIFY_WITH_TIMEOUT(firstLiveRequestSince(session.sim, held, stallAt) >= 0,
                                 int(kWatchdogMs + kRequestSlackMs + 5000));
        const qint64 reopenedAfter = firstLiveRequestSince(session.sim, held, stallAt) - stallAt;
        QVERIFY2(reopenedAfter >= kWatchdogMs - kPictureIntervalMs - kTimerToleranceMs
                     && reopenedAfter <= kWatchdogMs + kRequestSlackMs,
                 qPrintable(QString("reopened after %1 ms").arg(reopenedAfter)));
        for (int channel = 0; channel < SixteenTileSession::kChannels; ++channel)
            if (channel != held)
                QCOMPARE(firstLiveRequestSince(session.sim, channel, stallAt), qint64(-1));
        // One failed round is not yet a lost connection.
        const QImage reopened = session.tiles->look(shot("stall-03-reopened"));
        QVERIFY(!showsProblemBackground(reopened, session.tiles->cells()[held]));

        session.sim.clearStreamFaults();
        QVERIFY(session.tiles->waitAllAdvancing(SixteenTileSession::ownChannels(), kPicturesBackMs,
                                                shot("stall-04-all-moving"))
                >= 0);
        session.terminate();
    }

    void refusedConnectionsForThirtySeconds()
    {
        SixteenTileSession session;
        const auto keepLog = qScopeGuard([&session] { session.keepLog(POMIX_STEP_SHOTS "/refuse.log"); });
        session.start(POMIX_PROGRAM, shot("refuse-01-sixteen-tiles"));
        if (QTest::currentTestFailed())
            return;
        const LogFolderReader log = session.log();
        const QList<QRect>& cells = session.tiles->cells();
        const ProcessFigures before = readProcessFigures(session.program.processId());
        QVERIFY(before.valid());

        // Nothing is accepted and every open connection is closed: each
        // stream fails round after round and its tile shows the lost
        // connection.
        QElapsedTimer refusal;
        refusal.start();
        session.sim.setRefuseConnections(true);
        session.sim.dropAllConnections(recsim::CloseMode::Fin);
        QVERIFY2(session.tiles->waitAllProblem(15000) >= 0, "not every tile shows the lost connection");
        session.tiles->look(shot("refuse-02-disconnected"));
        for (int channel = 0; channel < SixteenTileSession::kChannels; ++channel)
            QVERIFY2(countMatches(log.text(), QString("for channel %1 with error").arg(channel))
                         >= kRoundsBeforeDisconnected - 1,
                     qPrintable(QString("channel %1").arg(channel)));

        while (refusal.elapsed() < 30000) {
            QVERIFY2(session.running(), "the program ended while connections were refused");
            QThread::msleep(250);
        }
        session.tiles->look(shot("refuse-03-after-30-seconds"));
        QCOMPARE(problemTileCount(session.tiles->look(), cells), SixteenTileSession::kChannels);
        QVERIFY(!log.text().contains("monitor doLogout"));

        // Accepted again: the next replay round of each stream connects.
        const int connectedBefore = log.count("status changed to connected for channel");
        const qint64 openAt = session.simNowMs();
        session.sim.setRefuseConnections(false);
        const qint64 latest = waitLiveRequestsSince(session.sim, SixteenTileSession::kChannels, openAt, 30000);
        QVERIFY2(latest >= 0 && latest <= kReplayMs + kRequestSlackMs,
                 qPrintable(QString("last reconnect after %1 ms").arg(latest)));
        QVERIFY(session.tiles->waitAllAdvancing(SixteenTileSession::ownChannels(), kPicturesBackMs,
                                                shot("refuse-04-pictures-again"))
                >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(log.count("status changed to connected for channel") - connectedBefore,
                                  SixteenTileSession::kChannels, 10000);
        QCOMPARE(problemTileCount(session.tiles->look(), cells), 0);

        // The hundreds of failed connections left nothing open behind them
        // (the counts may be lower: idle connections of the start are gone).
        QTRY_VERIFY_WITH_TIMEOUT(readProcessFigures(session.program.processId()).openFiles <= before.openFiles, 30000);
        QVERIFY(readProcessFigures(session.program.processId()).threads <= before.threads);
        session.terminate();
    }
};

QTEST_MAIN(FaultsRealTest)
#include "test_faults_real.moc"
