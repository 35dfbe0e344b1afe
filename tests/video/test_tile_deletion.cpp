// Tiles deleted while their streams' decoding threads draw into them: a
// tile's destructor waits for the picture being drawn, so no thread draws
// into a deleted tile. Run under the sanitizers as well.

#include "TileFixture.h"
#include "TileTestStreams.h"

#include "media/decode/CodecPluginInterface.h"
#include "media/decode/QCodecPool.h"
#include "tests/media/MediaFakes.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace TileFixture;

namespace {

// A playback stream whose title-bar question, asked while the tile draws a
// picture, holds the drawing thread until the test lets it go.
class HeldPlaybackStream : public TestPlaybackStream {
public:
    bool hasAudioCapability() override
    {
        if (!m_holdNext.exchange(false))
            return false;
        std::unique_lock<std::mutex> locker(m_lock);
        m_held = true;
        m_changed.notify_all();
        m_changed.wait(locker, [this] { return m_letGo; });
        return false;
    }
    void holdNextDraw() { m_holdNext = true; }
    bool waitUntilHeld()
    {
        std::unique_lock<std::mutex> locker(m_lock);
        return m_changed.wait_for(locker, std::chrono::seconds(5), [this] { return m_held; });
    }
    void letGo()
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_letGo = true;
        m_changed.notify_all();
    }

private:
    std::atomic<bool> m_holdNext{false};
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_letGo = false;
};

std::unique_ptr<QVideoWindow> placedTile(QWidget* owner, int mode, int index, QBaseStream* stream)
{
    auto tile = std::make_unique<QVideoWindow>(owner, mode);
    if (tile->init() != 0)
        return nullptr;
    tile->setGeometry(index % 4 * 480, index / 4 * 270, 480, 270);
    tile->setStream(stream);
    tile->show();
    tile->drawBorder();
    return tile;
}

}

class TestTileDeletion : public QObject {
    Q_OBJECT
private slots:
    void deletionWaitsForDrawInProgress();
    void tilesDeletedWhileSixteenStreamsDraw();
};

void TestTileDeletion::deletionWaitsForDrawInProgress()
{
    auto widget = owner();
    HeldPlaybackStream stream;
    stream.setStatus(QBaseStream::Connected);
    stream.setEnable(true);
    std::unique_ptr<QVideoWindow> tile = placedTile(widget.get(), QVideoWindow::PlaybackMode, 0, &stream);
    QVERIFY(tile);

    std::vector<unsigned char> picture = bgrPicture(352, 240, Picture);
    MediaFrameData frame{};
    frame.output = picture.data();
    frame.outputFormat = MediaOutputFormat::BGR24;
    frame.header.width = 352;
    frame.header.height = 240;
    frame.header.timeStamp = 1262304000000LL;
    stream.holdNextDraw();
    std::thread drawing([&] { stream.displayVideo(&frame, &stream, false); });
    QVERIFY(stream.waitUntilHeld());

    std::atomic<bool> deleted{false};
    std::atomic<bool> deletedWhileDrawing{false};
    std::thread lettingGo([&] {
        QThread::msleep(200);
        deletedWhileDrawing = deleted.load();
        stream.letGo();
    });
    tile.reset();
    deleted = true;
    lettingGo.join();
    drawing.join();
    QVERIFY(!deletedWhileDrawing);
    QCOMPARE(stream.videoWin(), nullptr);
}

void TestTileDeletion::tilesDeletedWhileSixteenStreamsDraw()
{
    constexpr int Count = 16;
    constexpr int RunMs = 2000;
    FakeDecoderScript::instance().reset();
    QCodecPool pool{QString()};
    pool.addVideoDecoder(FakeDecoderScript::entries());
    auto widget = owner();
    std::vector<std::unique_ptr<TestStream>> streams;
    std::vector<std::unique_ptr<QVideoWindow>> tiles(Count);
    // A playback tile also draws its title bar in the decoding thread. (One
    // only: text drawn from several threads at once meets Qt's font caches,
    // whose locks the thread checker cannot see.)
    auto modeOf = [](int i) { return i == 0 ? QVideoWindow::PlaybackMode : QVideoWindow::LiveMode; };
    for (int i = 0; i < Count; ++i) {
        streams.push_back(std::make_unique<TestStream>(nullptr, &pool));
        TestStream& stream = *streams.back();
        stream.setChannelId(i);
        stream.listed = true;
        stream.keepAspectRatio = i % 3 == 0;
        stream.setConnectionStatus(QBaseStream::Connected);
        stream.setEnable(true);
        tiles[size_t(i)] = placedTile(widget.get(), modeOf(i), i, &stream);
        QVERIFY(tiles[size_t(i)]);
    }

    QElapsedTimer clock;
    clock.start();
    int turn = 0;
    int deletions = 0;
    constexpr int LeastTurns = 8;  // each tile replaced twice, however slow the run
    while (clock.elapsed() < RunMs || turn < LeastTurns) {
        for (int i = 0; i < Count; ++i)
            MediaTestFrames::queue(*streams[size_t(i)],
                                   MediaTestFrames::video(CodecId::ZIKL, turn % 250, true, 704, 480));
        // A quarter of the tiles goes each turn, and new ones take the streams.
        for (int i = turn % 4; i < Count; i += 4) {
            tiles[size_t(i)].reset();
            ++deletions;
            tiles[size_t(i)] = placedTile(widget.get(), modeOf(i), i, streams[size_t(i)].get());
            QVERIFY(tiles[size_t(i)]);
        }
        QCoreApplication::processEvents();
        QThread::msleep(2);
        ++turn;
    }
    int drawn = 0;
    for (const auto& stream : streams)
        drawn += stream->framesDrawn;
    // Pictures kept coming while the tiles changed (far fewer under the
    // thread checker).
    QVERIFY2(drawn >= Count, QByteArray::number(drawn));
    QVERIFY(deletions >= 2 * Count);
    // Tiles first, while the streams still draw; then the streams.
    for (auto& tile : tiles)
        tile.reset();
    for (const auto& stream : streams)
        QCOMPARE(stream->videoWin(), nullptr);
    streams.clear();
}

QTEST_MAIN(TestTileDeletion)
#include "test_tile_deletion.moc"
