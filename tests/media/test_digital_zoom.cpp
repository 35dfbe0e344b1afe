// Digital zoom of a stream: zoom steps and their limit, zoom out, dragging
// with re-basing at an edge, the PTZ pad, touch-and-go, the picture point
// under a view point, the edge check, and an empty tile rectangle.

#include "media/decode/CodecPluginInterface.h"
#include "media/decode/QCodecPool.h"
#include "media/picture/DigitalZoom.h"
#include "tests/media/MediaFakes.h"

#include <QTest>

#include <memory>

using namespace MediaTestFrames;

// Each test, and each data row, starts from the state init() builds: a 704 x 480 picture on a 704
// x 480 tile placed at (100, 50), with zoom on at level 0. At that level one view pixel equals one
// picture pixel, which keeps the expected numbers simple. The tests then drive the stream's zoom
// calls and check the level, the rectangle in picture coordinates and, through the tile's count of
// shown pictures, whether a redraw happened.
class TestDigitalZoom : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void zoomWidthsAndLimit();
    void zoomOutAndSwitchingOff();
    void zoomBeforeFirstPicture();
    void dragStopsAtEdgeAndRebases();
    void ptzPad_data();
    void ptzPad();
    void ptzEdges();
    void touchAndGoAndPicturePoint();
    void edgeCheck_data();
    void edgeCheck();
    void emptyTileRectangle();

private:
    // Zooms in until the zoom rectangle is width w (even) and places its top-left.
    void place(int level, QPoint topLeft);
    std::unique_ptr<QCodecPool> m_pool;
    std::unique_ptr<FakeTile> m_tile;
    std::unique_ptr<TestStream> m_stream;
};

void TestDigitalZoom::init()
{
    FakeDecoderScript::instance().reset();
    m_pool = std::make_unique<QCodecPool>(QString{});
    m_pool->addVideoDecoder(FakeDecoderScript::entries());
    m_tile = std::make_unique<FakeTile>();
    m_tile->setRect(QRect(100, 50, 704, 480));
    m_stream = std::make_unique<TestStream>(nullptr, m_pool.get());
    m_stream->setVideoWin(m_tile.get());
    m_stream->setEnable(true);
    m_stream->setConnectionStatus(QBaseStream::Connected);
    queue(*m_stream, video(CodecId::ZIKL, 1, true, 704, 480));
    // Decoding runs on another thread, so the test waits for the picture to be shown; the zoom
    // rectangle has no size to work from until then.
    QTRY_COMPARE_WITH_TIMEOUT(m_tile->shownCount(), 1, 5000);
    QCOMPARE(m_stream->digitalZoomFrameRect(), QRect(0, 0, 704, 480));
    m_stream->enableDigitalZoom(true);
}

void TestDigitalZoom::cleanup()
{
    // The stream was given plain pointers to the pool and the tile, so it must go first. The tile
    // stays until the next init() replaces it.
    m_stream.reset();
    m_pool.reset();
}

void TestDigitalZoom::place(int level, QPoint topLeft)
{
    m_stream->dZZoom(level);
    const QRect z = m_stream->digitalZoomRect();
    // dZMoveToPicPos takes the centre of the wanted rectangle, hence the added half size: at level
    // 10 a top-left of (60, 7) means the centre (345, 201). The level passed in is a number of
    // steps from the current one, so callers start at level 0.
    m_stream->dZMoveToPicPos(QPoint(topLeft.x() + z.width() / 2, topLeft.y() + z.height() / 2));
    QCOMPARE(m_stream->digitalZoomRect().topLeft(), topLeft);
}

void TestDigitalZoom::zoomWidthsAndLimit()
{
    // 689, 675, 661: each 49/50 of the one before; the rectangle keeps even sizes.
    const int widths[] = {689, 675, 661};
    for (int level = 1; level <= 3; ++level) {
        m_stream->dZZoom(1);
        QCOMPARE(m_stream->digitalZoomLevel(), level);
        const QRect z = m_stream->digitalZoomRect();
        QCOMPARE(z.width(), 2 * (widths[level - 1] / 2));
        // The height follows from the width before that is made even: 480 * 689 / 704 is 469,
        // which becomes 468.
        QCOMPARE(z.height(), 2 * ((480 * widths[level - 1] / 704) / 2));
        QVERIFY(QRect(0, 0, 704, 480).contains(z));
    }
    QCOMPARE(m_stream->digitalZoomRect().center().x(), 351);  // the centre is kept
    m_stream->dZZoom(100);
    QCOMPARE(m_stream->digitalZoomLevel(), 52);  // 704 / 231 reaches 3
    QCOMPARE(m_stream->digitalZoomRect().width(), 230);
    // Pad command 10 is one step in and 11 one step out; at the limit the step is refused and the
    // level stays.
    QCOMPARE(m_stream->dZPTZFunction(10), int(DigitalZoom::ZoomInRefused));
    QCOMPARE(m_stream->digitalZoomLevel(), 52);
}

void TestDigitalZoom::zoomOutAndSwitchingOff()
{
    m_stream->dZZoom(4);
    // Ten steps out from level 4 stop at 0 and bring back the whole picture.
    m_stream->dZZoom(-10);
    QCOMPARE(m_stream->digitalZoomLevel(), 0);
    QCOMPARE(m_stream->digitalZoomRect(), QRect(0, 0, 704, 480));
    const int shown = m_tile->shownCount();
    QCOMPARE(m_stream->dZPTZFunction(11), int(DigitalZoom::ZoomOutRefused));
    QCOMPARE(m_tile->shownCount(), shown);  // a refusal does not redraw
    QCOMPARE(m_stream->dZPTZFunction(10), 0);
    QCOMPARE(m_tile->shownCount(), shown + 1);
    QCOMPARE(m_stream->dZPTZFunction(11), 0);
    QCOMPARE(m_stream->digitalZoomLevel(), 0);
    m_stream->dZZoom(6);
    // Switching off drops the zoom altogether: level and rectangle go back to the start, and
    // switching on again does not restore them.
    m_stream->enableDigitalZoom(false);
    QCOMPARE(m_stream->digitalZoomLevel(), 0);
    QCOMPARE(m_stream->digitalZoomRect(), QRect(0, 0, 704, 480));
    m_stream->dZZoom(3);  // nothing while off
    QCOMPARE(m_stream->digitalZoomLevel(), 0);
    QCOMPARE(m_stream->dZPTZFunction(1), int(DigitalZoom::RightTop));
    m_stream->enableDigitalZoom(true);
    QCOMPARE(m_stream->digitalZoomLevel(), 0);
}

void TestDigitalZoom::zoomBeforeFirstPicture()
{
    TestStream fresh(nullptr, m_pool.get());
    fresh.setVideoWin(m_tile.get());
    fresh.enableDigitalZoom(true);
    // With no picture yet there is no frame size: the level still counts up, but the rectangle
    // stays null and every view point maps to (0, 0).
    fresh.dZZoom(2);
    QCOMPARE(fresh.digitalZoomLevel(), 2);
    QCOMPARE(fresh.digitalZoomRect(), QRect());
    QCOMPARE(fresh.getPicPosViaViewPos(QPoint(400, 300)), QPoint(0, 0));
}

void TestDigitalZoom::dragStopsAtEdgeAndRebases()
{
    place(10, QPoint(40, 40));
    const int width = m_stream->digitalZoomRect().width();
    // Passing true only marks where the drag starts; the calls with false then move the rectangle
    // relative to that point.
    QCOMPARE(m_stream->dZDragMove(true, QPoint(400, 300)), 1);
    const int shown = m_tile->shownCount();
    // Pointer right: the picture follows, the rectangle goes left and stops at 0.
    QCOMPARE(m_stream->dZDragMove(false, QPoint(700, 300)), 0);
    QCOMPARE(m_stream->digitalZoomRect().left(), 0);
    QCOMPARE(m_stream->digitalZoomRect().width(), width);
    QCOMPARE(m_tile->shownCount(), shown + 1);
    // Re-based at the edge: moving back moves the rectangle at once.
    m_stream->dZDragMove(false, QPoint(650, 300));
    // 50 * 570 / 704 gives 40. Measured from the first press at 400 instead, the pointer would
    // still be 250 to the right and the rectangle would stay at 0.
    QCOMPARE(m_stream->digitalZoomRect().left(), width * 50 / 704);
}

// A pad step is 10 picture pixels. With a 570 x 388 rectangle the top-left can reach 134 across
// and 92 down, which are the stops in the rows below. Commands 1 to 4 are up, down, left and
// right, 5 to 8 the diagonals and 9 the centre. A move that ends at an edge returns that edge's
// code and leaves the redraw to others, while a free move returns 0 and redraws once.
void TestDigitalZoom::ptzPad_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QPoint>("moved");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("redraw");
    // Level 10: the rectangle is 571 x 389 of 704 x 480 (even sizes 570 x 388).
    QTest::newRow("up at 7") << 1 << QPoint(60, 7) << QPoint(60, 0) << 3 << false;
    QTest::newRow("up at 11") << 1 << QPoint(60, 11) << QPoint(60, 1) << 0 << true;
    // Landing exactly on 0 already counts as reaching the edge, unlike the row above, which ends
    // at 1.
    QTest::newRow("up at 10") << 1 << QPoint(60, 10) << QPoint(60, 0) << 3 << false;
    QTest::newRow("down near bottom") << 2 << QPoint(60, 85) << QPoint(60, 92) << 4 << false;
    QTest::newRow("down free") << 2 << QPoint(60, 50) << QPoint(60, 60) << 0 << true;
    QTest::newRow("left at 10") << 3 << QPoint(10, 40) << QPoint(0, 40) << 2 << false;
    QTest::newRow("right near edge") << 4 << QPoint(125, 40) << QPoint(134, 40) << 1 << false;
    QTest::newRow("up-left corner") << 5 << QPoint(3, 4) << QPoint(0, 0) << 11 << false;
    // The axes are clamped separately: left stops at 0 while top still moves the full 10.
    QTest::newRow("up-left, left stops") << 5 << QPoint(3, 40) << QPoint(0, 30) << 2 << false;
    QTest::newRow("up-right, top stops") << 6 << QPoint(40, 4) << QPoint(50, 0) << 3 << false;
    QTest::newRow("up-right corner") << 6 << QPoint(130, 4) << QPoint(134, 0) << 12 << false;
    QTest::newRow("down-left corner") << 7 << QPoint(5, 90) << QPoint(0, 92) << 13 << false;
    QTest::newRow("down-right corner") << 8 << QPoint(130, 90) << QPoint(134, 92) << 14 << false;
    QTest::newRow("down-right free") << 8 << QPoint(40, 40) << QPoint(50, 50) << 0 << true;
    // Half of the free space on each axis: 134 / 2 and 92 / 2.
    QTest::newRow("centre") << 9 << QPoint(3, 4) << QPoint(67, 46) << 0 << true;
    // 12 is also the code of the up-right corner, so the unchanged position is what tells the two
    // apart.
    QTest::newRow("unknown command") << 42 << QPoint(40, 40) << QPoint(40, 40) << 12 << false;
}

void TestDigitalZoom::ptzPad()
{
    QFETCH(int, command);
    QFETCH(QPoint, topLeft);
    QFETCH(QPoint, moved);
    QFETCH(int, result);
    QFETCH(bool, redraw);
    place(10, topLeft);
    QCOMPARE(m_stream->digitalZoomRect().size(), QSize(570, 388));
    // Counted after place(), whose own zoom and move may have redrawn the picture.
    const int shown = m_tile->shownCount();
    QCOMPARE(m_stream->dZPTZFunction(command), result);
    QCOMPARE(m_stream->digitalZoomRect().topLeft(), moved);
    QCOMPARE(m_stream->digitalZoomRect().size(), QSize(570, 388));
    QCOMPARE(m_tile->shownCount(), shown + (redraw ? 1 : 0));
}

void TestDigitalZoom::ptzEdges()
{
    TestStream untiled(nullptr, m_pool.get());
    untiled.enableDigitalZoom(true);
    // Without a tile or a picture, the pad gives the same 12 as for an unknown command.
    QCOMPARE(untiled.dZPTZFunction(1), 12);
    QCOMPARE(untiled.dZTouchAndGo(QPoint(1, 1)), 0);
    QCOMPARE(untiled.getPicPosViaViewPos(QPoint(1, 1)), QPoint(0, 0));
}

void TestDigitalZoom::touchAndGoAndPicturePoint()
{
    // View points include the tile's own offset of (100, 50), so this is the middle of the tile
    // and not of the picture.
    const QPoint centre(100 + 352, 50 + 240);
    QCOMPARE(m_stream->dZTouchAndGo(centre), 0);  // level 0
    QCOMPARE(m_stream->getPicPosViaViewPos(centre), QPoint(352, 240));
    place(20, QPoint(100, 60));
    const QRect z = m_stream->digitalZoomRect();
    QCOMPARE(m_stream->getPicPosViaViewPos(centre), QPoint(z.left() + z.width() / 2, z.top() + z.height() / 2));
    QCOMPARE(m_stream->getPicPosViaViewPos(QPoint(100, 50)), z.topLeft() + QPoint(0, 0));
    QCOMPARE(m_stream->dZTouchAndGo(centre), 0);
    QCOMPARE(m_stream->digitalZoomRect(), z);
    // Touching the right edge of the view shifts half a rectangle and stops at the right.
    QCOMPARE(m_stream->dZTouchAndGo(QPoint(100 + 703, 50 + 240)), int(DigitalZoom::RightEdge));
    QCOMPARE(m_stream->digitalZoomRect().right(), 703);
    m_stream->enableDigitalZoom(false);
    QCOMPARE(m_stream->getPicPosViaViewPos(centre), QPoint(0, 0));
}

void TestDigitalZoom::edgeCheck_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("clamped");
    QTest::addColumn<int>("result");
    // At this size the left side may reach 404 and the top 280. Single edges return 1 to 4 and
    // corners 11 to 14; a rectangle wider than the picture returns -1 and is replaced by the whole
    // picture.
    const QSize s(300, 200);
    QTest::newRow("free") << QRect(QPoint(10, 10), s) << QRect(QPoint(10, 10), s) << 0;
    QTest::newRow("right") << QRect(QPoint(500, 10), s) << QRect(QPoint(404, 10), s) << 1;
    QTest::newRow("left") << QRect(QPoint(-5, 10), s) << QRect(QPoint(0, 10), s) << 2;
    QTest::newRow("top") << QRect(QPoint(5, -1), s) << QRect(QPoint(5, 0), s) << 3;
    QTest::newRow("bottom") << QRect(QPoint(5, 290), s) << QRect(QPoint(5, 280), s) << 4;
    QTest::newRow("left top") << QRect(QPoint(-5, -5), s) << QRect(QPoint(0, 0), s) << 11;
    QTest::newRow("right top") << QRect(QPoint(600, -5), s) << QRect(QPoint(404, 0), s) << 12;
    QTest::newRow("left bottom") << QRect(QPoint(-5, 400), s) << QRect(QPoint(0, 280), s) << 13;
    QTest::newRow("right bottom") << QRect(QPoint(600, 400), s) << QRect(QPoint(404, 280), s) << 14;
    QTest::newRow("wider than the picture") << QRect(0, 0, 705, 10) << QRect(0, 0, 704, 480) << -1;
}

void TestDigitalZoom::edgeCheck()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, clamped);
    QFETCH(int, result);
    m_stream->dZZoom(1);
    // The check corrects the rectangle in place, so the next line compares the same variable with
    // the clamped one.
    QCOMPARE(m_stream->checkDZRectPos(rect, false), result);
    QCOMPARE(rect, clamped);
}

void TestDigitalZoom::emptyTileRectangle()
{
    // An empty tile gives neither a magnification to compare with the limit nor a scale from view
    // to picture, so touches and point queries answer 0 and the rectangle must still lie within
    // the picture.
    m_tile->setRect(QRect());
    m_stream->dZZoom(5);  // no magnification limit to reach; no division by zero
    QVERIFY(m_stream->digitalZoomLevel() >= 0);
    QCOMPARE(m_stream->dZTouchAndGo(QPoint(5, 5)), 0);
    QCOMPARE(m_stream->getPicPosViaViewPos(QPoint(5, 5)), QPoint(0, 0));
    m_stream->dZDragMove(true, QPoint(1, 1));
    m_stream->dZDragMove(false, QPoint(9, 9));
    QVERIFY(QRect(0, 0, 704, 480).contains(m_stream->digitalZoomRect()));
    // A tiny picture zoomed far: the width never reaches zero.
    DigitalZoom zoom;
    zoom.setEnabled(true);
    zoom.setFrameSize(3, 2, true);
    // With a 3-pixel width, repeated 49/50 steps in whole numbers go 3, 2, 1 and would then give
    // 0, so a thousand steps test the lower end.
    zoom.zoom(1000, QRect(0, 0, 1, 1));
    QVERIFY(zoom.zoomRect().width() >= 0);
}

QTEST_GUILESS_MAIN(TestDigitalZoom)
#include "test_digital_zoom.moc"
