// The real program under Xvfb with 16 live tiles: after what makes it hold
// much memory for a while, its resident memory comes back near the figure
// it had before, and does not climb from one round to the next.
//  - Replies of megabytes on the short requests (the status line query and
//    the event log) and listings of a million entries: the program reads
//    what it bounds itself to and drops the rest.
//  - Larger pictures and new sessions: the 1- and 4-tile layouts decode the
//    channels' large streams, a logout ends every stream and a login starts
//    them again. Their decoders and pictures are freed; the memory they
//    held must go back to the system, not stay in the C library's heaps.
#include "app/startup/FreeHeapRoom.h"
#include "tests/support/RealProgramHealth.h"
#include "tests/support/RealProgramPointer.h"
#include "tests/support/RealProgramSteps.h"
#include "tests/support/SixteenTileSession.h"

#include <QElapsedTimer>
#include <QScopeGuard>

namespace {

QString shot(const char* name) { return QStringLiteral(POMIX_STEP_SHOTS "/%1.png").arg(name); }

constexpr int kRounds = 3;
constexpr int kHugeBodyBytes = 16 * 1024 * 1024;
// The event log poller asks every 20 s; an episode lasts until it has asked.
constexpr int kEpisodeLimitMs = 45000;
// After a round its memory is read every quarter second for a whole period of
// the program's hand-back of its heaps' free room and a little more (which
// takes in an event-log poll period too), and the least figure counts: what
// the program keeps, whatever the phase of the hand-back and whatever a
// loaded machine left queued in the streams at one instant.
constexpr int kQuietAfterRoundMs = FreeHeapRoomTimers{}.returnEveryMs + 5000;
// Bound on the resident memory after the rounds against the figure after
// the first one (what a screen makes once counts in it).
constexpr double kGrowthBoundPercent = 5.0;

void addHugeReplies(recsim::RecorderSim& sim)
{
    recsim::Fault huge;
    huge.body = QByteArray(kHugeBodyBytes, 'x');
    for (const recsim::Endpoint endpoint : {recsim::Endpoint::ZStatus, recsim::Endpoint::NvrLog})
        sim.addFault(endpoint, huge);
    recsim::Fault flood;
    flood.listingEntries = 1000000;
    sim.addFault(recsim::Endpoint::RecFileList, flood);
}

qint64 residentAfterQuiet(qint64 pid)
{
    return leastResidentKiB(pid, kQuietAfterRoundMs, kResidentReadEveryMs);
}

QString growthText(qint64 before, qint64 after)
{
    return QString("resident memory %1 MiB after the first round, %2 MiB after %3 more: %4 % (bound %5 %)")
        .arg(mebibytes(before), 0, 'f', 1)
        .arg(mebibytes(after), 0, 'f', 1)
        .arg(kRounds)
        .arg(100.0 * double(after - before) / double(before), 0, 'f', 1)
        .arg(kGrowthBoundPercent);
}

bool withinBound(qint64 before, qint64 after)
{
    return 100.0 * double(after - before) / double(before) < kGrowthBoundPercent;
}

}  // namespace

class MemoryComesBackRealTest : public QObject {
    Q_OBJECT

    // Clicks a layout button and waits until the program took the click.
    static void chooseLayout(SixteenTileSession& session, LiveBarButton button)
    {
        const LogFolderReader log = session.log();
        const int clicks = log.count("is released and checked!\n");
        clickBarButton(session.display, button);
        QTRY_VERIFY_WITH_TIMEOUT(log.count("is released and checked!\n") > clicks, 30000);
    }

    // The large pictures on one and four tiles, back to 16, then a logout
    // and a login with the remembered fields; every tile moves again.
    static void largerPicturesAndANewSession(SixteenTileSession& session)
    {
        for (const LiveBarButton layout : {LiveBarButton::OneChannel, LiveBarButton::FourChannels}) {
            chooseLayout(session, layout);
            if (QTest::currentTestFailed())
                return;
            QThread::msleep(5000);
            chooseLayout(session, LiveBarButton::SixteenChannels);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(session.tiles->waitAllAdvancing(SixteenTileSession::ownChannels(), 30000, shot("pictures-back"))
                    >= 0);
        }
        const LogFolderReader log = session.log();
        const int logouts = log.count("monitor doLogout end\n");
        clickBarButton(session.display, LiveBarButton::Logout);
        QTRY_VERIFY_WITH_TIMEOUT(log.count("monitor doLogout end\n") > logouts, 30000);
        QThread::msleep(2000);
        const int logins = log.count("doMonitorLogin----end\n");
        pointer::clickAt(session.display, loginpage::kLoginButton);
        QTRY_VERIFY_WITH_TIMEOUT(log.count("doMonitorLogin----end\n") > logins, 60000);
        QVERIFY(session.tiles->waitAllAdvancing(SixteenTileSession::ownChannels(), 60000, shot("session-again"))
                >= 0);
    }

    // One round of huge replies: the faults stay until the program asked
    // for the status line and polled the event log.
    static void hugeRepliesRound(SixteenTileSession& session)
    {
        recsim::RecorderSim& sim = session.sim;
        const qsizetype polls = sim.requests("/cgi-bin/nvrlog_xml.cgi").size();
        const qsizetype statusQueries = sim.requests("/cgi-bin/z_status.cgi").size();
        addHugeReplies(sim);
        sim.pushNotify("1\n");
        QTRY_VERIFY_WITH_TIMEOUT(sim.requests("/cgi-bin/nvrlog_xml.cgi").size() > polls
                                     && sim.requests("/cgi-bin/z_status.cgi").size() > statusQueries,
                                 kEpisodeLimitMs);
        // The replies are read as far as the program reads them.
        QThread::msleep(3000);
        sim.clearAllFaults();
        QVERIFY2(session.running(), "the program ended during huge replies");
    }

    // The figure after the first round, then after kRounds more.
    static void checkRounds(SixteenTileSession& session, void (*round)(SixteenTileSession&), const char* name)
    {
        const qint64 pid = session.program.processId();
        steadyFigures(pid);
        round(session);
        if (QTest::currentTestFailed())
            return;
        const qint64 before = residentAfterQuiet(pid);
        QVERIFY(before > 0);
        qint64 after = before;
        for (int n = 1; n <= kRounds; ++n) {
            round(session);
            if (QTest::currentTestFailed())
                return;
            after = residentAfterQuiet(pid);
            qInfo("%s: resident after round %d: %.1f MiB", name, n + 1, mebibytes(after));
        }
        QVERIFY2(withinBound(before, after), qPrintable(growthText(before, after)));
        qInfo("%s: %s", name, qPrintable(growthText(before, after)));
    }

private slots:
    void initTestCase()
    {
        if (!SixteenTileSession::toolsInstalled())
            QSKIP("Xvfb or xdotool missing");
    }

    void afterHugeReplies()
    {
        SixteenTileSession session;
        const auto keepLog = qScopeGuard([&session] { session.keepLog(POMIX_STEP_SHOTS "/huge-replies.log"); });
        session.start(POMIX_PROGRAM, shot("huge-01-sixteen-tiles"));
        if (QTest::currentTestFailed())
            return;
        checkRounds(session, hugeRepliesRound, "huge replies");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(session.tiles->waitAllAdvancing(SixteenTileSession::ownChannels(), 30000, shot("huge-02-after")) >= 0);
        session.terminate();
    }

    void afterLargerPicturesAndSessions()
    {
        SixteenTileSession session;
        const auto keepLog = qScopeGuard([&session] { session.keepLog(POMIX_STEP_SHOTS "/larger-pictures.log"); });
        session.start(POMIX_PROGRAM, shot("larger-01-sixteen-tiles"));
        if (QTest::currentTestFailed())
            return;
        checkRounds(session, largerPicturesAndANewSession, "larger pictures and sessions");
        if (QTest::currentTestFailed())
            return;
        session.terminate();
    }
};

QTEST_MAIN(MemoryComesBackRealTest)
#include "test_memory_comes_back_real.moc"
