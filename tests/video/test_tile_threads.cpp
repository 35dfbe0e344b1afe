// A decoding thread draws 30 pictures a second into a live tile and a
// playback tile while the GUI thread moves, selects, repaints and changes
// the options of both. Run under ThreadSanitizer as well.

#include "TileFixture.h"
#include "TileTestStreams.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace TileFixture;

namespace {

constexpr int RunMs = 1500;
constexpr int FrameMs = 33;

// Draws pictures of alternating sizes and colours until told to stop.
class DecodingThread {
public:
    explicit DecodingThread(QVideoWindow& tile) : m_tile(tile) {}
    ~DecodingThread() { stop(); }
    void start()
    {
        m_thread = std::thread([this] { run(); });
    }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    int drawn() const { return m_drawn; }

private:
    void run()
    {
        const std::vector<unsigned char> large = bgrPicture(1280, 720, QColor(200, 10, 10));
        const std::vector<unsigned char> small = bgrPicture(352, 240, QColor(10, 200, 10));
        long long stamp = 1262304000000LL;
        while (!m_stop) {
            const bool big = m_drawn % 2 == 0;
            m_tile.display(MediaOutputFormat::BGR24, big ? 1280 : 352, big ? 720 : 240,
                           big ? large.data() : small.data(), stamp, "Channel");
            stamp += FrameMs;
            ++m_drawn;
            QThread::msleep(FrameMs);
        }
    }
    QVideoWindow& m_tile;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_drawn{0};
};

}

class TestTileThreads : public QObject {
    Q_OBJECT
private slots:
    void guiChangesWhileDecodingThreadDraws();
};

void TestTileThreads::guiChangesWhileDecodingThreadDraws()
{
    auto widget = owner();
    QVideoWindow live(widget.get(), QVideoWindow::LiveMode);
    QVideoWindow playback(widget.get(), QVideoWindow::PlaybackMode);
    QCOMPARE(live.init(), 0);
    QCOMPARE(playback.init(), 0);
    TestLiveStream liveStream;
    liveStream.listAndConnect();
    liveStream.setName("Live");
    TestPlaybackStream playbackStream;
    playbackStream.setStatus(QBaseStream::Connected);
    live.setGeometry(0, 0, 480, 440);
    playback.setGeometry(480, 0, 480, 440);
    live.setStream(&liveStream);
    playback.setStream(&playbackStream);
    live.show();
    playback.show();
    QSignalSpy frames(&playback, &QVideoWindow::displayPlaybackOneFrameDone);
    // As the screens do before their streams run: border, selection, status.
    for (QVideoWindow* tile : {&live, &playback}) {
        tile->drawBorder();
        tile->setSelected(true, true);
        tile->updateVideoStatus(false);
    }

    DecodingThread liveDecoder(live);
    DecodingThread playbackDecoder(playback);
    liveDecoder.start();
    playbackDecoder.start();

    QImage screen(1920, 1080, QImage::Format_RGB32);
    QElapsedTimer clock;
    clock.start();
    int turn = 0;
    // At least RunMs, and on until both threads have drawn a few pictures:
    // a loaded machine under the thread checker can be slow to schedule them.
    const auto enoughDrawn = [&] { return liveDecoder.drawn() >= 10 && playbackDecoder.drawn() >= 10; };
    while (clock.elapsed() < RunMs || (!enoughDrawn() && clock.elapsed() < 30000)) {
        for (QVideoWindow* tile : {&live, &playback}) {
            const int width = turn % 3 == 0 ? 402 : 480;
            tile->setGeometry(tile == &live ? 0 : 480, turn % 2 * 10, width, 256 + turn % 4 * 40);
            tile->drawBorder();
            tile->setSelected(turn % 2 == 0, true);
            tile->setAspectRatio(turn % 3 == 1);
            tile->setOriginalSize(turn % 5 == 2);
            tile->setDeinterlace(turn % 2 == 1);
            tile->setHighlightEnable(turn % 4 == 0);
            tile->setHighlightSelected(turn % 3 == 0);
            tile->enableDigitalZoom(turn % 6 < 3);
            tile->updateVideoStatus(turn % 2 == 0);
            (void)tile->pictureRect();
            (void)tile->hasNewFrame();
            QPainter painter(&screen);
            tile->paint(painter);
        }
        playbackStream.speed = turn % 5;
        liveStream.setStatus(turn % 7 == 0 ? QBaseStream::Connecting : QBaseStream::Connected);
        liveStream.rights = turn % 9 == 0 ? LiveTileStream::PtzRight : LiveTileStream::LiveViewRight;
        ++turn;
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    liveDecoder.stop();
    playbackDecoder.stop();
    QCoreApplication::processEvents();
    // Both threads kept drawing (slower under the sanitizer).
    QVERIFY2(liveDecoder.drawn() >= 10, QByteArray::number(liveDecoder.drawn()));
    QVERIFY2(playbackDecoder.drawn() >= 10, QByteArray::number(playbackDecoder.drawn()));
    QVERIFY2(turn >= 5, QByteArray::number(turn));
    QVERIFY(frames.count() > 0);  // queued to the GUI thread while selected

    // The tiles are consistent afterwards: a picture lands in the rectangle.
    live.setGeometry(0, 0, 480, 440);
    liveStream.setStatus(QBaseStream::Connected);
    liveStream.rights = LiveTileStream::LiveViewRight;
    live.setAspectRatio(false);
    live.setOriginalSize(false);
    live.setHighlightEnable(false);
    live.enableDigitalZoom(false);
    show(live, 352, 240, QColor(1, 2, 3));
    QCOMPARE(live.pictureRect(), QRect(4, 29, 472, 407));
    QVERIFY(allOf(live.canvasCopy(), QRect(4, 29, 472, 407), QColor(1, 2, 3)));
}

QTEST_MAIN(TestTileThreads)
#include "test_tile_threads.moc"
