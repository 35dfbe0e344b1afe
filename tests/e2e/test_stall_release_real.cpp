// The real program under Xvfb with 16 live tiles of 1280x960 pictures:
// every stream stalls for some seconds and comes back with what the
// recorder held back sent at once, megabytes a connection. The GUI thread
// keeps serving its timers through the burst (the program's own gap log,
// time spent waiting for a core left out). It runs beside the other tests:
// a gap over the quiet machine's 250 ms is printed, one past the loaded
// machine's bound fails.
#include "tests/support/SixteenTileSession.h"
#include "tests/support/TimerBounds.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace {

constexpr int kQuietGapTargetMs = 250;
constexpr int kGapLogFromMs = 50;
constexpr int kStallMs = 8000;
// The pictures held back are read within this after the release.
constexpr int kAfterReleaseMs = 4000;

QString shot(const char* name) { return QStringLiteral(POMIX_STEP_SHOTS "/%1.png").arg(name); }

void largePictures(recsim::RecorderSim& sim)
{
    for (int ch = 0; ch < sim.channelCount(); ++ch) {
        recsim::StreamInfo main;
        main.resolution = 4;
        main.fps = 15;
        sim.setStreams(ch, {main});
    }
}

// The GUI thread's gaps the program logged after `from` bytes of its log.
QList<int> gapsLogged(const QByteArray& log, qsizetype from)
{
    QList<int> gaps;
    static const QRegularExpression line(QStringLiteral("GUI thread gap: (\\d+) ms"));
    for (auto it = line.globalMatch(QString::fromLatin1(log.mid(from))); it.hasNext();)
        gaps << it.next().captured(1).toInt();
    return gaps;
}

}  // namespace

class StallReleaseRealTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!SixteenTileSession::toolsInstalled())
            QSKIP("xdotool and Xvfb are installed by scripts/setup-deps");
        QVERIFY(QDir().mkpath(POMIX_STEP_SHOTS));
        qputenv("POMIX_GUI_GAP_LOG_MS", QByteArray::number(kGapLogFromMs));
    }

    void burstAfterAStallOfEveryStream()
    {
        SixteenTileSession session;
        const auto keepLog = qScopeGuard([&session] { session.keepLog(POMIX_STEP_SHOTS "/stall-release.log"); });
        session.start(POMIX_PROGRAM, shot("stall-release-01-sixteen-tiles"), largePictures);
        if (QTest::currentTestFailed())
            return;
        recsim::StreamFault stall;
        stall.stall = true;
        session.sim.setStreamFault(-1, stall);
        QTest::qWait(kStallMs);
        const qsizetype before = session.log().text().size();
        session.sim.clearStreamFaults();
        QTest::qWait(kAfterReleaseMs);
        const QList<int> gaps = gapsLogged(session.log().text(), before);
        qInfo() << "gaps after the release" << gaps;
        for (int gap : gaps) {
            if (gap >= kQuietGapTargetMs)
                qInfo("gap of %d ms over the quiet machine's %d ms target", gap, kQuietGapTargetMs);
            QVERIFY2(gap < kLoadedGuiGapMs, qPrintable(QString::number(gap)));
        }
        QVERIFY2(session.tiles->waitAllAdvancing(SixteenTileSession::ownChannels(), 30000,
                                                 shot("stall-release-02-moving-again"))
                     >= 0,
                 "the 16 tiles show no moving pictures after the release");
        session.terminate();
    }
};

QTEST_MAIN(StallReleaseRealTest)
#include "test_stall_release_real.moc"
