// The recorder ends the session while the playback screen plays a camera
// (its password changed), the login page comes back and takes a new login
// by the Return key: round after round, on a machine kept busy, every tile
// of the live view keeps moving after the login, not only its first
// pictures.
#include "tests/playback/window/PlaybackWindowFixture.h"

#include <QPushButton>
#include <QtTest>

#include <atomic>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kChannels = 4;
constexpr int kFourTileLayout = 1;
constexpr int kRounds = 10;
constexpr int kSessionEndMs = 15000;
const QDate kRecordingDay(2024, 5, 1);

// A busy thread a core, below the test's own priority: the machine is
// loaded wherever it would otherwise idle.
class BusyCores {
public:
    BusyCores()
    {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < cores; ++i)
            m_threads.emplace_back([this] {
                setpriority(PRIO_PROCESS, unsigned(gettid()), 10);
                volatile unsigned long spin = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    spin = spin + 1;
            });
    }
    ~BusyCores()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

}  // namespace

class TestSessionEndingsLoop : public QObject {
    Q_OBJECT

private slots:
    void everyLoginAfterPlaybackGivesMovingVideo()
    {
        const BusyCores busy;
        playbackwindow::PlaybackWindowFixture f(kChannels);
        livewindow::LiveWindowFixture::setSetting("video_window_layout", QByteArray::number(kFourTileLayout));
        livewindow::LiveWindowFixture& live = f.live;
        live.sim.addRecording(playbackwindow::recording(0, "2024-05-01 10:00:00", "2024-05-01 10:59:59"));
        QVERIFY(live.login());
        for (int round = 0; round < kRounds; ++round) {
            const QByteArray where = "round " + QByteArray::number(round);
            QVERIFY2(live.everyTileShowsPictures(kChannels), where);
            // Past the first pictures: each tile goes on drawing.
            QTest::qWait(1000);
            QVERIFY2(live.tilesKeepDrawing(kChannels, 10, 10000), where);
            QVERIFY2(live.tilesKeepDrawing(kChannels, 10, 10000), where);

            QVERIFY2(f.switchToPlayback(), where);
            f.checkCamera(0);
            f.setRange("09:00", "12:00", kRecordingDay);
            QVERIFY2(f.search(), where);
            QVERIFY2(f.isPlaying(), where);

            live.sim.setCredentials(simfixture::kUser, "changed-pw");
            live.sim.pushNotify("1\n");
            QTRY_VERIFY2_WITH_TIMEOUT(live.page.page->isVisible(), where, kSessionEndMs);

            live.sim.setCredentials(simfixture::kUser, simfixture::kPassword);
            QPushButton* login = live.page.page->form().pushBtn_Ok;
            login->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(login, Qt::Key_Return);
            QVERIFY2(live.page.waitForLogin(), where);
            QVERIFY2(live.page.answerer->messages.isEmpty(), where);
            live.window = mainWin;
            QVERIFY2(live.window && live.window->isVisible(), where);
            QCOMPARE(live.window->currentLayoutTiles(), kChannels);
        }
        QVERIFY(live.everyTileShowsPictures(kChannels));
        QVERIFY(live.tilesKeepDrawing(kChannels, 10, 10000));
    }
};

QTEST_MAIN(TestSessionEndingsLoop)
#include "test_session_endings_loop.moc"
