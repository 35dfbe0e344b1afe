// The tile's canvas: sizes, border and selection frame, where pictures land
// for each display option with their bars, the event highlight, and the
// picture path's rules for live and playback tiles.

#include "TileFixture.h"
#include "TileTestStreams.h"

#include "video/QXvVideoEngine.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

using namespace TileFixture;

namespace {
const QColor SelectedFrame = SelectedColour;
const QColor OtherFrame = OtherColour;
const QColor ProblemBackground = Problem;

// A live tile ready to draw: placed, shown and bound to a connected stream. The members are built
// in the order they are declared and deleted in reverse, so the owner exists before the tile that
// is given it, and the tile goes before its stream.
struct LiveTile {
    explicit LiveTile(int x = 100, int y = 50, int width = 480, int height = 440)
        : widget(owner()), tile(widget.get(), QVideoWindow::LiveMode)
    {
        tile.init();
        // Listed before it is bound: setStream() drops the highlight of a stream that is not
        // listed, as setStreamSelectsAndDropsStaleHighlight() shows.
        stream.listAndConnect();
        tile.setGeometry(x, y, width, height);
        tile.setStream(&stream);
        tile.show();
    }
    std::unique_ptr<QWidget> widget;
    TestLiveStream stream;
    QVideoWindow tile;
};
}

// The tests drive a tile through its public calls and read the result back from canvasCopy() or
// from an image given to paint(). Canvas coordinates start at the tile's own corner, while
// videoRect(), pictureRect() and titleRect() include the tile's position on its owner. In the
// usual tile of 480x440 the video area starts at (4, 29) on the canvas and measures 472x407.
class TestTileCanvas : public QObject {
    Q_OBJECT
private slots:
    void fontSizesFollowOwnerAndTileWidths_data();
    void fontSizesFollowOwnerAndTileWidths();
    void unplacedTileDrawsNothing();
    void geometryOfTitleAndVideoArea();
    void borderAndSelectionColours();
    void hiddenTileIgnoresSelection();
    void pictureLayout_data();
    void pictureLayout();
    void pictureOfAnotherSizeIsPlacedAnew_data();
    void pictureOfAnotherSizeIsPlacedAnew();
    void highlightBandAndColour();
    void highlightOffGivesWholeAreaAtOnce();
    void livePicturesNeedRightAndConfiguration();
    void playbackUnsupportedStatusMovesOnlyTheTitle();
    void playbackTimeSignalRules();
    void setStreamSelectsAndDropsStaleHighlight();
    void optionsWithoutStreamAreOff();
    void hitTestsIncludeEdges();
    void paintCopiesCanvasAndClearsNewFrame();
    void picturesBetweenPaints_data();
    void picturesBetweenPaints();
    void fastPicturesMoveEvenly_data();
    void fastPicturesMoveEvenly();
    void tinyTilesAreSafe();
};

// The title size goes with the owner's width and the status size with the tile's, so the rows vary
// the two widths apart: the first and last share an owner but not a status size.
void TestTileCanvas::fontSizesFollowOwnerAndTileWidths_data()
{
    QTest::addColumn<int>("ownerWidth");
    QTest::addColumn<int>("titleSize");
    QTest::addColumn<int>("tileWidth");
    QTest::addColumn<int>("statusSize");
    QTest::newRow("1920") << 1920 << 14 << 1920 << 56;
    QTest::newRow("1024") << 1024 << 12 << 480 << 22;
    QTest::newRow("small tile") << 1920 << 14 << 240 << 16;
}

void TestTileCanvas::fontSizesFollowOwnerAndTileWidths()
{
    QFETCH(int, ownerWidth);
    QFETCH(int, titleSize);
    QFETCH(int, tileWidth);
    QFETCH(int, statusSize);
    auto widget = owner(ownerWidth, 1080);
    QVideoWindow tile(widget.get(), QVideoWindow::LiveMode);
    QCOMPARE(tile.titleFontSize(), titleSize);
    // Before the tile has a geometry the status size is 56 for both owner widths; only
    // setGeometry() brings in the tile's width.
    QCOMPARE(tile.statusFontSize(), 56);
    tile.setGeometry(0, 0, tileWidth, 300);
    QCOMPARE(tile.statusFontSize(), statusSize);
}

// A tile without a geometry has no canvas, so pictures, border and status must all pass without
// creating one. The green target shows that paint() then leaves the screen as it was.
void TestTileCanvas::unplacedTileDrawsNothing()
{
    auto widget = owner();
    QVideoWindow tile(widget.get(), QVideoWindow::LiveMode);
    QCOMPARE(tile.init(), 0);
    TestLiveStream stream;
    stream.listAndConnect();
    tile.setStream(&stream);
    tile.show();
    show(tile, 352, 240, Picture);
    tile.drawBorder();
    tile.updateVideoStatus(false);
    QVERIFY(tile.canvasCopy().isNull());
    QImage target(64, 64, QImage::Format_RGB32);
    target.fill(Qt::green);
    QPainter painter(&target);
    tile.paint(painter);
    painter.end();
    QVERIFY(allOf(target, target.rect(), Qt::green));
    QVERIFY(!tile.hasNewFrame());
}

void TestTileCanvas::geometryOfTitleAndVideoArea()
{
    LiveTile t(100, 50);
    // The tile's corner (100, 50) plus 4 columns and 29 rows gives (104, 79). The width loses 4
    // columns on each side, 480 - 8 = 472; the height loses the title and 4 rows below, 440 - 29 -
    // 4 = 407.
    QCOMPARE(t.tile.videoRect(), QRect(104, 79, 472, 407));
    // Until a picture has been placed, the picture rectangle is the whole video area.
    QCOMPARE(t.tile.pictureRect(), QRect(104, 79, 472, 407));
    QCOMPARE(t.tile.titleRect(), QRect(100, 50, 480, 29));
    const QImage canvas = t.tile.canvasCopy();
    QCOMPARE(canvas.size(), QSize(480, 440));
    QCOMPARE(canvas.dotsPerMeterX(), 2835);
    QVERIFY(allOf(canvas, canvas.rect(), Black));  // a new canvas is black
    QVERIFY(t.tile.isLayoutPending());
    // The same size keeps the canvas and what is drawn on it.
    show(t.tile, 352, 240, Picture);
    // Only the position changes here. The size decides whether a new canvas is made, so the next
    // call, with another size, must come back black.
    t.tile.setGeometry(0, 0, 480, 440);
    QCOMPARE(t.tile.canvasCopy().pixelColor(200, 200), Picture);
    t.tile.setGeometry(0, 0, 240, 200);
    QVERIFY(allOf(t.tile.canvasCopy(), QRect(0, 0, 240, 200), Black));
}

// From the outside in, the edge is one pixel of border, one of black and two of selection frame,
// together the 4 pixels left of the video area. On the right that is column 479, then 478, then
// 477 and 476. The points sample these rings at the corners and along the sides.
void TestTileCanvas::borderAndSelectionColours()
{
    LiveTile t;
    t.tile.drawBorder();
    t.tile.setSelected(true, false);
    QVERIFY(t.tile.isSelected());
    QImage c = t.tile.canvasCopy();
    for (QPoint p : {QPoint(0, 0), QPoint(479, 0), QPoint(0, 439), QPoint(479, 439), QPoint(0, 200), QPoint(479, 200),
                     QPoint(200, 0), QPoint(200, 439)})
        QCOMPARE(c.pixelColor(p), Border);
    for (QPoint p : {QPoint(2, 2), QPoint(477, 3), QPoint(2, 437), QPoint(477, 436), QPoint(3, 200), QPoint(476, 200),
                     QPoint(200, 2), QPoint(200, 437)})
        QCOMPARE(c.pixelColor(p), SelectedFrame);
    for (QPoint p : {QPoint(1, 1), QPoint(1, 200), QPoint(478, 200), QPoint(200, 438), QPoint(4, 300)})
        QCOMPARE(c.pixelColor(p), Black);
    QVERIFY(t.tile.hasNewFrame());

    // The frame changes colour at once, without another drawBorder(), and the border outside it
    // stays.
    t.tile.setSelected(false, false);
    c = t.tile.canvasCopy();
    QCOMPARE(c.pixelColor(2, 2), OtherFrame);
    QCOMPARE(c.pixelColor(476, 300), OtherFrame);
    QCOMPARE(c.pixelColor(0, 0), Border);
}

// Selection and highlight calls on a hidden tile must change neither its state nor its canvas. The
// copy is taken after hide(), so whatever hide() itself does is not part of the comparison.
void TestTileCanvas::hiddenTileIgnoresSelection()
{
    LiveTile t;
    t.tile.hide();
    const QImage before = t.tile.canvasCopy();
    t.tile.setSelected(true, true);
    QVERIFY(!t.tile.isSelected());
    QCOMPARE(t.tile.canvasCopy(), before);
    t.tile.setHighlightSelected(true);
    QVERIFY(!t.tile.isHighlightRed());
}

void TestTileCanvas::pictureLayout_data()
{
    QTest::addColumn<bool>("original");
    QTest::addColumn<bool>("aspect");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("destination");  // relative to the tile
    // Original size: 83 rows above, 84 below, 60 columns each side.
    QTest::newRow("original 352x240") << true << false << QSize(352, 240) << QRect(64, 112, 352, 240);
    // 1280 columns do not fit in 472, so the picture is scaled down in proportion: 472 * 720 /
    // 1280 = 265.5, cut to 265 rows. The 142 rows left over put 71 above it, and 29 + 71 = 100.
    QTest::newRow("original too wide is fitted") << true << false << QSize(1280, 720) << QRect(4, 100, 472, 265);
    QTest::newRow("aspect 1280x720") << false << true << QSize(1280, 720) << QRect(4, 100, 472, 265);
    // As high as the area, so the bars stand at the sides: (472 - 200) / 2 = 136 columns, and 4 +
    // 136 = 140.
    QTest::newRow("aspect tall") << false << true << QSize(200, 407) << QRect(140, 29, 200, 407);
    // Twice the area in both directions, so the fitted picture fills it and leaves no bars.
    QTest::newRow("aspect same ratio") << false << true << QSize(944, 814) << QRect(4, 29, 472, 407);
    // With both options off the picture is stretched over the whole area, whatever its proportion.
    QTest::newRow("neither") << false << false << QSize(1280, 720) << QRect(4, 29, 472, 407);
}

void TestTileCanvas::pictureLayout()
{
    QFETCH(bool, original);
    QFETCH(bool, aspect);
    QFETCH(QSize, picture);
    QFETCH(QRect, destination);
    LiveTile t(100, 50);
    t.stream.setStatus(QBaseStream::Connecting);
    // A new canvas is already black, so without this colour a bar that was never painted would
    // look right.
    t.tile.updateVideoStatus(false);  // a coloured video area under the bars
    t.stream.setStatus(QBaseStream::Connected);
    t.tile.setOriginalSize(original);
    t.tile.setAspectRatio(aspect);
    QVERIFY(t.tile.isLayoutPending());
    // The options only ask for a new layout; the first picture after them carries it out, since
    // the rectangle depends on the picture's size.
    show(t.tile, picture.width(), picture.height(), Picture);
    QVERIFY(!t.tile.isLayoutPending());
    QCOMPARE(t.tile.pictureRect(), destination.translated(100, 50));
    const QImage c = t.tile.canvasCopy();
    QVERIFY(allOf(c, destination, Picture));
    const QRect area(4, 29, 472, 407);
    const QColor around = (original || aspect) ? Black : ProblemBackground;
    // Every third pixel is enough to find an unpainted bar and keeps the test quick; the loop
    // after it takes each column of the last row.
    for (int y = area.top(); y <= area.bottom(); y += 3)
        for (int x = area.left(); x <= area.right(); x += 3)
            if (!destination.contains(x, y))
                QCOMPARE(c.pixelColor(x, y), around);
    // The last rows and columns of the bars too (an odd leftover pixel).
    for (int x = area.left(); x <= area.right(); ++x)
        if (!destination.contains(x, area.bottom()))
            QCOMPARE(c.pixelColor(x, area.bottom()), around);
}

// In both rows the second picture leaves part of the first one uncovered, so old picture pixels
// would show if the bars were not painted again. In the first row the smaller picture starts at 4
// + (472 - 176) / 2 = 152 and 29 + (407 - 120) / 2 = 172, with the odd row left below.
void TestTileCanvas::pictureOfAnotherSizeIsPlacedAnew_data()
{
    QTest::addColumn<bool>("original");
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("then");
    QTest::addColumn<QRect>("destination");  // of the second, relative to the tile
    QTest::newRow("original size, half the size")
        << true << QSize(352, 240) << QSize(176, 120) << QRect(152, 172, 176, 120);
    QTest::newRow("aspect ratio, wide then tall")
        << false << QSize(1280, 720) << QSize(200, 407) << QRect(140, 29, 200, 407);
}

// A stream's pictures change size (a camera set anew, a recording of
// another size after a seek) with no layout asked for: the picture of the
// new size is placed for its size, with the bars painted around it over the
// old picture.
void TestTileCanvas::pictureOfAnotherSizeIsPlacedAnew()
{
    QFETCH(bool, original);
    QFETCH(QSize, first);
    QFETCH(QSize, then);
    QFETCH(QRect, destination);
    LiveTile t(100, 50);
    t.stream.setStatus(QBaseStream::Connected);
    t.tile.setOriginalSize(original);
    t.tile.setAspectRatio(!original);
    show(t.tile, first.width(), first.height(), Picture);
    // No layout is waiting any more, so only the change of size can make the tile place the next
    // picture anew.
    QVERIFY(!t.tile.isLayoutPending());
    show(t.tile, then.width(), then.height(), Picture);
    QCOMPARE(t.tile.pictureRect(), destination.translated(100, 50));
    const QImage c = t.tile.canvasCopy();
    QVERIFY(allOf(c, destination, Picture));
    const QRect area(4, 29, 472, 407);
    for (int y = area.top(); y <= area.bottom(); y += 3)
        for (int x = area.left(); x <= area.right(); x += 3)
            if (!destination.contains(x, y))
                QCOMPARE(c.pixelColor(x, y), Black);
}

// The highlight takes a band of 8 pixels from each side of the video area. The picture gets what
// is left: it starts at 4 + 8 = 12 and 29 + 8 = 37 and measures 472 - 16 = 456 by 407 - 16 = 391.
void TestTileCanvas::highlightBandAndColour()
{
    LiveTile t(0, 0);
    // Two things work together: the stream's flag allows the highlight and makes room for the
    // band, and setHighlightSelected() decides whether the band is red.
    t.stream.highlight = true;
    t.tile.setHighlightSelected(true);
    QVERIFY(t.tile.isHighlightRed());
    show(t.tile, 352, 240, Picture);
    QCOMPARE(t.tile.pictureRect(), QRect(12, 37, 456, 391));
    QImage c = t.tile.canvasCopy();
    // The four bands in turn: top, bottom from row 29 + 407 - 8 = 428, left, and right from column
    // 4 + 472 - 8 = 468. The side bands cover only the rows between the other two.
    QVERIFY(allOf(c, QRect(4, 29, 472, 8), Red));
    QVERIFY(allOf(c, QRect(4, 428, 472, 8), Red));
    QVERIFY(allOf(c, QRect(4, 37, 8, 391), Red));
    QVERIFY(allOf(c, QRect(468, 37, 8, 391), Red));
    QVERIFY(allOf(c, QRect(12, 37, 456, 391), Picture));

    // The highlight is still allowed, so the band keeps its room and only turns black; the picture
    // does not grow back.
    t.tile.setHighlightSelected(false);
    show(t.tile, 352, 240, Picture);
    c = t.tile.canvasCopy();
    QVERIFY(allOf(c, QRect(4, 29, 472, 8), Black));
    QVERIFY(allOf(c, QRect(468, 37, 8, 391), Black));

    // With keep aspect ratio the fitting works in the shrunk area.
    t.tile.setAspectRatio(true);
    show(t.tile, 1280, 720, Picture);
    // 456 * 720 / 1280 = 256.5, cut to 256 rows, which leaves (391 - 256) / 2 = 67 rows above the
    // picture inside the band.
    QCOMPARE(t.tile.pictureRect(), QRect(12, 37 + (391 - 256) / 2, 456, 256));
}

void TestTileCanvas::highlightOffGivesWholeAreaAtOnce()
{
    LiveTile t(10, 20);
    t.stream.highlight = true;
    t.tile.setHighlightSelected(true);
    show(t.tile, 352, 240, Picture);
    QCOMPARE(t.tile.pictureRect(), QRect(22, 57, 456, 391));
    // Unlike setHighlightSelected(false), this gives the band's room back, and without waiting for
    // a picture: the rectangle grows from 456x391 to the full 472x407 straight away.
    t.tile.setHighlightEnable(false);
    QVERIFY(!t.tile.isHighlightEnable());
    QCOMPARE(t.tile.pictureRect(), QRect(14, 49, 472, 407));

    // Turning off aspect ratio while original size stays on keeps the rectangle.
    t.tile.setOriginalSize(true);
    t.tile.setAspectRatio(true);
    show(t.tile, 352, 240, Picture);
    const QRect placed = t.tile.pictureRect();
    QCOMPARE(placed, QRect(74, 132, 352, 240));
    // Original size still decides the layout, so the tile must not fall back to the whole area:
    // (74, 132) is the tile's corner (10, 20) plus the (64, 112) of a centred 352x240 picture.
    t.tile.setAspectRatio(false);
    QCOMPARE(t.tile.pictureRect(), placed);
    // With the last of the two options gone the whole area is the rectangle again, before any new
    // picture arrives.
    t.tile.setOriginalSize(false);
    QCOMPARE(t.tile.pictureRect(), QRect(14, 49, 472, 407));
}

// Each of the first three pictures breaks one rule and meets the others: no right to view, a
// channel that is not configured, no picture data. None may touch the canvas or raise the
// new-frame flag. The last picture meets all the rules and is drawn, which shows that the refusals
// came from those rules and not from the tile's setup.
void TestTileCanvas::livePicturesNeedRightAndConfiguration()
{
    LiveTile t;
    const QImage before = t.tile.canvasCopy();
    {
        QImage screen(800, 600, QImage::Format_RGB32);
        QPainter painter(&screen);
        t.tile.paint(painter);  // clears the new-frame flag
    }
    t.stream.rights = LiveTileStream::PtzRight | LiveTileStream::AudioRight;
    show(t.tile, 352, 240, Picture);
    // The right is given back first, so that the status alone has to stop the next picture.
    t.stream.rights = LiveTileStream::LiveViewRight;
    t.stream.setStatus(QBaseStream::NotConfigured);
    show(t.tile, 352, 240, Picture);
    t.stream.setStatus(QBaseStream::Connected);
    t.tile.display(MediaOutputFormat::BGR24, 352, 240, nullptr, 0, "");
    QCOMPARE(t.tile.canvasCopy(), before);
    QVERIFY(!t.tile.hasNewFrame());
    show(t.tile, 352, 240, Picture);
    QVERIFY(t.tile.hasNewFrame());
    QCOMPARE(t.tile.canvasCopy().pixelColor(200, 200), Picture);
}

// With a picture size it cannot show, a playback tile still has to follow the recording's time:
// the title and the time signal go on while the video area stays as it was.
void TestTileCanvas::playbackUnsupportedStatusMovesOnlyTheTitle()
{
    auto widget = owner();
    QVideoWindow tile(widget.get(), QVideoWindow::PlaybackMode);
    tile.init();
    TestPlaybackStream stream;
    tile.setGeometry(0, 0, 480, 440);
    tile.setStream(&stream);
    tile.show();
    // The time signal comes only from a selected tile, see playbackTimeSignalRules().
    tile.setSelected(true, false);
    QSignalSpy frames(&tile, &QVideoWindow::displayPlaybackOneFrameDone);
    stream.setStatus(QBaseStream::SizeNotSupported);
    const QImage before = tile.canvasCopy();
    const long long stamp = 1262304000000LL;  // 1 January 2010 00:00:00 UTC
    // This picture has time stamp 0 and gives no signal, so the count of one below belongs to the
    // stamped picture after it.
    show(tile, 352, 240, Picture);
    const std::vector<unsigned char> data = bgrPicture(352, 240, Picture);
    tile.display(MediaOutputFormat::BGR24, 352, 240, data.data(), stamp, "Camera 1");
    const QImage after = tile.canvasCopy();
    QCOMPARE(frames.count(), 1);
    QCOMPARE(frames.at(0).at(0).toLongLong(), stamp);
    // The canvas is compared in two parts, split below the title: 29 rows that must differ and the
    // other 411 that must not.
    QCOMPARE(after.copy(0, 29, 480, 411), before.copy(0, 29, 480, 411));  // picture area unchanged
    QVERIFY(after.copy(0, 0, 480, 29) != before.copy(0, 0, 480, 29));     // the title moved

    // The same data is drawn once the status allows it, so the status alone had held it back.
    stream.setStatus(QBaseStream::Connected);
    tile.display(MediaOutputFormat::BGR24, 352, 240, data.data(), stamp + 1000, "Camera 1");
    QCOMPARE(frames.count(), 2);
    QCOMPARE(tile.canvasCopy().pixelColor(200, 200), Picture);
}

// The signal needs both a selected tile and a time stamp above zero. The first picture has a good
// stamp but no selection; the next two have the selection but stamps of 0 and -5. Only the last,
// with the smallest stamp that counts, is reported.
void TestTileCanvas::playbackTimeSignalRules()
{
    auto widget = owner();
    QVideoWindow tile(widget.get(), QVideoWindow::PlaybackMode);
    tile.init();
    TestPlaybackStream stream;
    stream.setStatus(QBaseStream::Connected);
    tile.setGeometry(0, 0, 480, 440);
    tile.setStream(&stream);
    tile.show();
    QSignalSpy frames(&tile, &QVideoWindow::displayPlaybackOneFrameDone);
    const std::vector<unsigned char> data = bgrPicture(352, 240, Picture);
    tile.display(1, 352, 240, data.data(), 5000, "x");  // not selected
    tile.setSelected(true, false);
    tile.display(1, 352, 240, data.data(), 0, "x");
    tile.display(1, 352, 240, data.data(), -5, "x");
    QCOMPARE(frames.count(), 0);
    tile.display(1, 352, 240, data.data(), 1, "x");
    QCOMPARE(frames.count(), 1);
}

void TestTileCanvas::setStreamSelectsAndDropsStaleHighlight()
{
    auto widget = owner();
    QVideoWindow tile(widget.get(), QVideoWindow::LiveMode);
    tile.init();
    // Layout index 0 makes the tile ask for its stream as "single"; with index 3 further down the
    // same size is asked for without it.
    tile.setLayoutIndex(0);
    tile.setGeometry(0, 0, 480, 440);
    tile.show();
    // Turned on before there is a stream, so the test can see that binding clears a red highlight
    // left in the tile as well as the flag in the stream.
    tile.setHighlightColor(true);
    TestLiveStream stream;
    stream.highlight = true;  // not listed: the highlight is dropped
    stream.keepAspectRatio = true;
    tile.setStream(&stream);
    QCOMPARE(stream.videoWin(), static_cast<VideoTileSink*>(&tile));
    QVERIFY(!stream.highlight);
    QVERIFY(!tile.isHighlightRed());
    QVERIFY(tile.isAspectRatioEnable());
    // The whole list is compared: binding asks for a stream exactly once, with the size of the
    // video area and not of the tile. The geometry therefore has to be set before the stream.
    QCOMPARE(stream.selections, QList<QByteArray>{"472x407 single"});

    tile.setLayoutIndex(3);
    tile.reSelectStream();
    QCOMPARE(stream.selections.last(), QByteArray("472x407"));
    QCOMPARE(tile.getAutoStreamID(), 7);

    // The options live in the stream: another tile bound to it sees them.
    QVideoWindow other(widget.get(), QVideoWindow::LiveMode);
    other.init();
    other.setStream(&stream);
    QVERIFY(other.isAspectRatioEnable());
    // Without a stream the option reads as off again, as the tile keeps no copy of its own.
    other.setStream(nullptr);
    QVERIFY(!other.isAspectRatioEnable());
}

// The options are kept in the stream, so with none bound the setters have nothing to write to and
// must pass without effect. The getters then give fixed answers, which differ from call to call:
// the stream selection is 0, for instance, while the automatic stream and the connection status
// are -1.
void TestTileCanvas::optionsWithoutStreamAreOff()
{
    auto widget = owner();
    QVideoWindow tile(widget.get(), QVideoWindow::LiveMode);
    tile.init();
    tile.setAspectRatio(true);
    tile.setOriginalSize(true);
    tile.setDeinterlace(true);
    tile.setHighlightEnable(true);
    tile.setStreamSelection(1);
    tile.enableDigitalZoom(true);
    QVERIFY(!tile.isAspectRatioEnable());
    QVERIFY(!tile.isOriginalSizeEnable());
    QVERIFY(!tile.isDeinterlaceEnable());
    QVERIFY(!tile.isHighlightEnable());
    QVERIFY(!tile.isDigitalZoomEnable());
    QVERIFY(!tile.isDigitalZoomIn());
    QCOMPARE(tile.getStreamSelection(), 0);
    QCOMPARE(tile.getAutoStreamID(), -1);
    QCOMPARE(tile.dZPTZFunction(10), 12);
    QCOMPARE(tile.dZTouchAndGo(QPoint(5, 5)), 0);
    QVERIFY(!tile.dZDragMove(true, QPoint(5, 5)));
    QCOMPARE(tile.getPicPosViaViewPos(QPoint(5, 5)), QPoint(0, 0));
    QVERIFY(tile.getStreamInfo().empty());
    QVERIFY(!tile.setNowStreamSelect(0));
    QCOMPARE(tile.getConnectionStatus(), -1);
}

// The last column and row belong to each area. The video area starts at (104, 79), so it ends at
// 104 + 472 - 1 = 575 and 79 + 407 - 1 = 485. The title ends at row 50 + 29 - 1 = 78, and row 79
// is the first of the video area, so no point lies in both.
void TestTileCanvas::hitTestsIncludeEdges()
{
    LiveTile t(100, 50);
    QVERIFY(t.tile.isCursorInValidArea(104, 79));
    QVERIFY(t.tile.isCursorInValidArea(575, 485));
    QVERIFY(!t.tile.isCursorInValidArea(576, 485));
    QVERIFY(t.tile.isCursorInTitleBarArea(100, 50));
    QVERIFY(t.tile.isCursorInTitleBarArea(579, 78));
    QVERIFY(!t.tile.isCursorInTitleBarArea(579, 79));
    // The point asked for next lies well inside the video area; only the missing stream makes it
    // invalid.
    t.tile.setStream(nullptr);
    QVERIFY(!t.tile.isCursorInValidArea(200, 200));
}

void TestTileCanvas::paintCopiesCanvasAndClearsNewFrame()
{
    LiveTile t(100, 50);
    t.tile.drawBorder();
    show(t.tile, 352, 240, Picture);
    QVERIFY(t.tile.hasNewFrame());
    QImage screen(800, 600, QImage::Format_RGB32);
    screen.fill(Qt::green);
    QPainter painter(&screen);
    t.tile.paint(painter);
    painter.end();
    QVERIFY(!t.tile.hasNewFrame());
    // The four points lie just outside and just inside two opposite corners, so a canvas copied
    // one pixel off, or beyond the tile, would show. The tile's last pixel is (100 + 479, 50 +
    // 439) = (579, 489).
    QCOMPARE(screen.pixelColor(99, 49), QColor(Qt::green));
    QCOMPARE(screen.pixelColor(100, 50), Border);
    QCOMPARE(screen.pixelColor(579, 489), Border);
    QCOMPARE(screen.pixelColor(580, 490), QColor(Qt::green));
    QCOMPARE(screen.pixelColor(300, 300), Picture);
}

void TestTileCanvas::picturesBetweenPaints_data()
{
    // What happens to the tile, in order: a letter draws a picture of that
    // colour (R red, G green, B blue, Y yellow), '.' is a paint, 'F' the selection
    // frame drawn, 'S' a status shown. `shown`: the picture each paint
    // showed ('-' for no picture in the area); `behind`: after each paint,
    // 'b' when the tile runs behind its camera (a newer picture waits after
    // a held one was shown); `drawnOver`: pictures drawn over unseen.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("behind");
    QTest::addColumn<int>("drawnOver");
    QTest::newRow("one a tick") << "R.G.B."
                                << "RGB"
                                << "---" << 0;
    // Red is still unseen when green arrives, so it is held for the next paint and green waits
    // behind it, hence 'b'. The second paint shows green and nothing waits any more.
    QTest::newRow("two between two paints: each has its paint") << "RG.."
                                                                << "RG"
                                                                << "b-" << 0;
    QTest::newRow("two, then one a tick again") << "RG.B.."
                                                << "RGB"
                                                << "bb-" << 0;
    // Only one picture can wait behind the held one: blue takes the place of green, which no paint
    // has shown, and that counts as one drawn over.
    QTest::newRow("three between two paints: the middle one is lost") << "RGB.."
                                                                      << "RB"
                                                                      << "b-" << 1;
    // The first two paints show red and green, each with a newer picture waiting. When yellow
    // comes, green has been shown and blue has not; blue is given up rather than held, so the
    // third paint shows the newest picture and the tile has caught up.
    QTest::newRow("two ticks behind at most, then it catches up") << "RG.B.Y."
                                                                  << "RGY"
                                                                  << "bb-" << 1;
    // Red is never shown here, yet the count stays 0: a held picture let go for the frame is not
    // counted as drawn over.
    QTest::newRow("the frame drawn meanwhile lets the held picture go") << "RGF."
                                                                        << "G"
                                                                        << "-" << 0;
    // The status replaces the waiting picture and the held one too; otherwise a paint would bring
    // back a picture from before the status.
    QTest::newRow("a status over both: nothing of them is shown") << "RGS.."
                                                                  << "--"
                                                                  << "--" << 0;
}

// Two pictures between two paints of the screen (a camera's pictures do not
// keep to the screen's ticks): the first is shown by the next paint, not
// drawn over unseen, and the one after shows the second.
void TestTileCanvas::picturesBetweenPaints()
{
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    QFETCH(QString, behind);
    QFETCH(int, drawnOver);
    LiveTile t(0, 0);
    // Used both ways: from the letter to the colour when drawing, and from the colour back to the
    // letter when reading a paint.
    const QHash<QChar, QColor> colours{
        {'R', Red}, {'G', QColor(0, 255, 0)}, {'B', QColor(0, 0, 255)}, {'Y', QColor(255, 255, 0)}};
    QString seen;
    QString behindAfterPaints;
    for (const QChar step : steps) {
        if (colours.contains(step)) {
            show(t.tile, 352, 240, colours[step]);
        } else if (step == 'F') {
            t.tile.setSelected(true, false);
        } else if (step == 'S') {
            t.stream.setStatus(QBaseStream::Connecting);
            t.tile.updateVideoStatus(false);
        } else {
            QImage screen(480, 440, QImage::Format_RGB32);
            // Black is not among the picture colours, so a paint that copied nothing would read as
            // '-' and not as whatever the memory held.
            screen.fill(Qt::black);
            QPainter painter(&screen);
            t.tile.paint(painter);
            painter.end();
            // A point near the middle of the video area, covered by the picture in this layout.
            const QColor centre = screen.pixelColor(240, 230);
            // The default '-' stands for each colour that is not one of the four, such as those of
            // a status.
            seen += colours.key(centre, '-');
            behindAfterPaints += t.tile.behindItsCamera() ? 'b' : '-';
        }
    }
    QCOMPARE(seen, shown);
    QCOMPARE(behindAfterPaints, behind);
    QCOMPARE(t.tile.picturesDrawnOver(), drawnOver);
    QVERIFY(!t.tile.hasNewFrame());
}

void TestTileCanvas::fastPicturesMoveEvenly_data()
{
    QTest::addColumn<int>("speed");
    QTest::newRow("normal speed") << 1;
    QTest::newRow("twice the speed") << 2;
    QTest::newRow("four times the speed") << 4;
}

// A recording stamped 33 ms apart played at 1, 2 and 4 times its speed
// into a tile painted every 33 ms (a paint every 33 ms of a fake clock):
// after a few paints each paint moves the picture on by the speed, within
// one picture, and at normal speed every picture is shown.
void TestTileCanvas::fastPicturesMoveEvenly()
{
    QFETCH(int, speed);
    LiveTile t(0, 0);
    constexpr int kTickUs = 33000;
    constexpr int kTicks = 90;
    constexpr int kSettlingTicks = 4;
    // The time between two pictures shrinks with the speed: 33000, 16500 or 8250 microseconds.
    const int pictureUs = kTickUs / speed;
    // The colour carries the picture's number, so a paint can be read back as a number. Red alone
    // would start again after 255, and four times the speed passes 300 pictures, so green counts
    // the 256s: picture 300 is red 44 and green 1, and 44 + 256 = 300.
    const auto colourOf = [](int picture) { return QColor(picture % 256, picture / 256, 128); };
    QList<int> shown;
    int next = 0;
    for (int tick = 1; tick <= kTicks; ++tick) {
        // Draws all pictures due by this paint; times are only compared, nothing waits. Picture n
        // is due at 1000 + n * pictureUs. Before the first paint at 33000 that is one picture at
        // normal speed and four at four times the speed (1000, 9250, 17500 and 25750). The first
        // 1000 keeps a picture from falling due exactly at a paint.
        for (; 1000 + qint64(next) * pictureUs <= qint64(tick) * kTickUs; ++next)
            show(t.tile, 352, 240, colourOf(next));
        QImage screen(480, 440, QImage::Format_RGB32);
        QPainter painter(&screen);
        t.tile.paint(painter);
        painter.end();
        const QColor centre = screen.pixelColor(240, 230);
        shown << centre.red() + centre.green() * 256;
    }
    QString steps;
    // The first steps are left out, since the tile may still be finding its pace; the first one
    // checked is from shown[4] to shown[5].
    for (int k = kSettlingTicks + 1; k < shown.size(); ++k) {
        const int step = shown[k] - shown[k - 1];
        steps += QString::number(step) + ' ';
        QVERIFY2(qAbs(step - speed) <= 1, qPrintable(QString("steps after the first paints: %1").arg(steps)));
    }
    // First and last included, the 90 paints must span 90 picture numbers.
    if (speed == 1)
        QCOMPARE(shown.last() - shown.first() + 1, shown.size());
}

// Sizes at which a rectangle becomes empty or would turn negative must neither stop the drawing
// calls nor change the size of the canvas.
void TestTileCanvas::tinyTilesAreSafe()
{
    {
        // A picture too thin to keep its proportion in the area: only bars.
        LiveTile t(0, 0);
        t.stream.setStatus(QBaseStream::Connecting);
        t.tile.updateVideoStatus(false);
        t.stream.setStatus(QBaseStream::Connected);
        t.tile.setAspectRatio(true);
        // Fitted to 472 columns the picture would be 472 * 2 / 8192 = 0.1 rows high, cut to none.
        // The area must still be painted black over the status colour drawn before.
        show(t.tile, 8192, 2, Picture);
        QVERIFY(t.tile.pictureRect().isEmpty());
        QVERIFY(allOf(t.tile.canvasCopy(), QRect(4, 29, 472, 407), Black));
    }
    // With 8 columns and 33 rows taken off, 8x33 leaves a video area of exactly nothing, 20x30
    // falls short in height and 7x100 in width. A tile of 1x1 has no room even for the frame, and
    // 0x0 has no canvas at all.
    for (QSize size : {QSize(1, 1), QSize(8, 33), QSize(20, 30), QSize(7, 100), QSize(0, 0)}) {
        LiveTile t(0, 0, size.width(), size.height());
        t.stream.highlight = true;
        t.tile.setAspectRatio(true);
        t.tile.drawBorder();
        t.tile.setSelected(true, true);
        show(t.tile, 352, 240, Picture);
        t.stream.setStatus(QBaseStream::Disconnected);
        t.tile.updateVideoStatus(true);
        t.tile.showFPS(1, 2);
        // An empty tile has a null canvas copy, whose size is 0x0; the others keep the size they
        // were given.
        QCOMPARE(t.tile.canvasCopy().size(), size.isEmpty() ? QSize(0, 0) : size);
    }
}

QTEST_MAIN(TestTileCanvas)
#include "test_tile_canvas.moc"
