// A stream draws into at most one tile and a tile only knows a live stream,
// whatever order the screens bind, rebind and delete them in.

#include "TileFixture.h"
#include "TileTestStreams.h"

#include <QtTest>

using namespace TileFixture;

// Each test ends one side of a binding, by deletion or by another setStream(), and checks that the
// other side has let go: stream() of the tile or videoWin() of the stream must be null again.
class TestTileBinding : public QObject {
    Q_OBJECT
private slots:
    void streamDeletedBeforeItsTile()
    {
        auto widget = owner();
        QVideoWindow tile(widget.get(), QVideoWindow::LiveMode);
        {
            // The inner scope deletes the stream while the tile lives on to be asked.
            TestLiveStream stream;
            tile.setStream(&stream);
            QCOMPARE(tile.stream(), static_cast<QBaseStream*>(&stream));
        }
        QCOMPARE(tile.stream(), nullptr);
    }

    void tileDeletedBeforeItsStream()
    {
        auto widget = owner();
        TestLiveStream stream;
        {
            QVideoWindow tile(widget.get(), QVideoWindow::LiveMode);
            tile.setStream(&stream);
            QCOMPARE(stream.videoWin(), static_cast<VideoTileSink*>(&tile));
        }
        QCOMPARE(stream.videoWin(), nullptr);
    }

    void streamMovedToAnotherTile()
    {
        auto widget = owner();
        QVideoWindow first(widget.get(), QVideoWindow::LiveMode);
        QVideoWindow second(widget.get(), QVideoWindow::LiveMode);
        auto stream = std::make_unique<TestLiveStream>();
        first.setStream(stream.get());
        // The first tile gets no setStream(nullptr): binding the second one alone must release it,
        // or two tiles would hold one stream.
        second.setStream(stream.get());
        QCOMPARE(first.stream(), nullptr);
        QCOMPARE(second.stream(), static_cast<QBaseStream*>(stream.get()));
        stream.reset();  // neither tile may keep the deleted stream
        QCOMPARE(first.stream(), nullptr);
        QCOMPARE(second.stream(), nullptr);
    }

    void tileGivenAnotherStream()
    {
        auto widget = owner();
        // Both streams are declared outside the tile's scope, so they can still be asked once the
        // tile is gone.
        TestLiveStream before;
        TestLiveStream after;
        {
            QVideoWindow tile(widget.get(), QVideoWindow::LiveMode);
            tile.setStream(&before);
            tile.setStream(&after);
            QCOMPARE(before.videoWin(), nullptr);
            QCOMPARE(after.videoWin(), static_cast<VideoTileSink*>(&tile));
        }
        QCOMPARE(after.videoWin(), nullptr);
    }
};

QTEST_MAIN(TestTileBinding)
#include "test_tile_binding.moc"
