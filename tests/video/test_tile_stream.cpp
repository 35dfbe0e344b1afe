// A stream's own decoding thread draws its pictures into a real tile: the
// decoded frames reach the canvas in the picture rectangle, and the stream
// hears back in the GUI thread after each one.

#include "TileFixture.h"

#include "media/decode/CodecPluginInterface.h"
#include "media/decode/QCodecPool.h"
#include "tests/media/MediaFakes.h"
#include "tests/support/TimerBounds.h"

#include <QtTest>

using namespace TileFixture;

class TestTileStream : public QObject {
    Q_OBJECT
private slots:
    void decodedPicturesReachTheCanvas();
};

void TestTileStream::decodedPicturesReachTheCanvas()
{
    FakeDecoderScript::instance().reset();
    QCodecPool pool{QString()};
    pool.addVideoDecoder(FakeDecoderScript::entries());
    auto widget = owner();
    QVideoWindow tile(widget.get(), QVideoWindow::LiveMode);
    QCOMPARE(tile.init(), 0);
    tile.setGeometry(0, 0, 480, 440);
    TestStream stream(nullptr, &pool);
    stream.setChannelId(3);
    stream.listed = true;
    stream.setConnectionStatus(QBaseStream::Connected);
    tile.setStream(&stream);
    tile.show();
    stream.keepAspectRatio = true;
    tile.requestRelayout();
    stream.setEnable(true);

    for (int n = 1; n <= 5; ++n)
        QCOMPARE(MediaTestFrames::queue(stream, MediaTestFrames::video(CodecId::Z264, n, true, 352, 240)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(stream.framesDrawn.load(), 5, kReadinessWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(stream.postDecodes >= 1, kReadinessWaitMs);
    QVERIFY(tile.hasNewFrame());
    // 352x240 kept in proportion in 472x407: 472x321 from row 29 + 43.
    QCOMPARE(tile.pictureRect(), QRect(4, 72, 472, 321));
    const QImage canvas = tile.canvasCopy();
    QVERIFY(allOf(canvas, QRect(4, 72, 472, 321), QColor(5, 5, 5)));
    QVERIFY(allOf(canvas, QRect(4, 29, 472, 43), Black));

    stream.setEnable(false);
    stream.stopProcess();
}

QTEST_MAIN(TestTileStream)
#include "test_tile_stream.moc"
