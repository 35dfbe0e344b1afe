// The live window's video area and tile placement as pure functions of the
// sizes: the worked 1920x1080 numbers with the bar and the side panel,
// without the side panel and in full screen, the margins and strips around
// the area, the repaint rectangle, and the tiles of the layouts with large
// tiles; whether margins and tiles cover the repaint rectangle.
#include "live/model/TileLayouts.h"
#include "live/window/RectCover.h"
#include "live/window/VideoArea.h"

#include <QtTest>

#include <vector>

namespace {

constexpr int kBar = 53;
constexpr int kPanel = 307;

VideoAreaInput input(int w, int h, bool panel, bool fullScreen, int layout)
{
    VideoAreaInput in;
    in.windowWidth = w;
    in.windowHeight = h;
    in.sidePanelWidth = kPanel;
    in.barHeight = kBar;
    in.sidePanelShown = panel;
    in.fullScreen = fullScreen;
    in.columns = winLayoutParm[layout].nColumns;
    in.rows = winLayoutParm[layout].nRows;
    return in;
}

std::vector<TileRect> place(int layout, const VideoArea& a)
{
    std::vector<TileRect> rects(kMaxLayoutTiles);
    rects.resize(size_t(placeLayoutTiles(layout, a.x, a.y, a.rawWidth, a.rawHeight, rects.data(), kMaxLayoutTiles)));
    return rects;
}

// A 2x2 grid of 100x50 tiles over (0,0,200,100).
std::vector<QRect> gridTiles()
{
    return {QRect(0, 0, 100, 50), QRect(100, 0, 100, 50), QRect(0, 50, 100, 50), QRect(100, 50, 100, 50)};
}

bool askCover(RectCover& cover, const QRect& target, const std::vector<QRect>& rects)
{
    cover.start(target);
    for (const QRect& r : rects)
        cover.add(r);
    return cover.covered();
}

}  // namespace

class TestVideoArea : public QObject {
    Q_OBJECT
private slots:
    void areaOfTheWorkedCases_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QRect>("raw");  // origin and raw size
        QTest::addColumn<QSize>("tile");
        QTest::addColumn<int>("rightStrip");
        QTest::addColumn<int>("bottomStrip");
        QTest::addColumn<QRect>("repaint");

        QTest::newRow("1920x1080, bar and side panel, 16 tiles")
            << 1920 << 1080 << true << false << 7 << QRect(309, 54, 1609, 1025) << QSize(402, 256) << 1 << 1
            << QRect(307, 53, 1613, 1027);
        QTest::newRow("1920x1080, side panel hidden") << 1920 << 1080 << false << false << 7 << QRect(2, 54, 1916, 1025)
                                                      << QSize(479, 256) << 0 << 1 << QRect(0, 53, 1920, 1027);
        QTest::newRow("1920x1080, full screen") << 1920 << 1080 << true << true << 7 << QRect(2, 1, 1916, 1078)
                                                << QSize(479, 269) << 0 << 2 << QRect(0, 0, 1920, 1080);
        QTest::newRow("1920x1080, one tile") << 1920 << 1080 << true << false << 0 << QRect(309, 54, 1609, 1025)
                                             << QSize(1609, 1025) << 0 << 0 << QRect(307, 53, 1613, 1027);
        QTest::newRow("1920x1080, 12 tiles (4x3)") << 1920 << 1080 << true << false << 6 << QRect(309, 54, 1609, 1025)
                                                   << QSize(402, 341) << 1 << 2 << QRect(307, 53, 1613, 1027);
        QTest::newRow("1024x768, bar and side panel, 9 tiles")
            << 1024 << 768 << true << false << 4 << QRect(309, 54, 713, 713) << QSize(237, 237) << 2 << 2
            << QRect(307, 53, 717, 715);
        QTest::newRow("1280x1024, full screen, 4 tiles") << 1280 << 1024 << true << true << 1 << QRect(2, 1, 1276, 1022)
                                                         << QSize(638, 511) << 0 << 0 << QRect(0, 0, 1280, 1024);
    }

    void areaOfTheWorkedCases()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, panel);
        QFETCH(bool, fullScreen);
        QFETCH(int, layout);
        QFETCH(QRect, raw);
        QFETCH(QSize, tile);
        QFETCH(int, rightStrip);
        QFETCH(int, bottomStrip);
        QFETCH(QRect, repaint);

        const VideoArea a = videoAreaFor(input(w, h, panel, fullScreen, layout));
        QCOMPARE(QRect(a.x, a.y, a.rawWidth, a.rawHeight), raw);
        QCOMPARE(a.width, tile.width() * winLayoutParm[layout].nColumns);
        QCOMPARE(a.height, tile.height() * winLayoutParm[layout].nRows);
        QCOMPARE(a.rightStrip, QRect(a.x + a.width, a.y, rightStrip, a.rawHeight));
        QCOMPARE(a.bottomStrip, QRect(a.x, a.y + a.height, a.width, bottomStrip));
        QCOMPARE(a.repaintRect, repaint);

        // The margins close the area: a line above and below, W + 4 wide,
        // a two-pixel column left and right; together with the area they
        // cover the repaint rectangle's width exactly.
        QCOMPARE(a.lineAbove, QRect(a.x - 2, a.y - 1, a.rawWidth + 4, 1));
        QCOMPARE(a.lineBelow, QRect(a.x - 2, a.y + a.rawHeight, a.rawWidth + 4, 1));
        QCOMPARE(a.columnLeft, QRect(a.x - 2, a.y, 2, a.rawHeight));
        QCOMPARE(a.columnRight, QRect(a.x + a.rawWidth, a.y, 2, a.rawHeight));
        QCOMPARE(a.lineAbove.left(), a.repaintRect.left());
        QCOMPARE(a.lineAbove.right(), a.repaintRect.right());
        QCOMPARE(a.lineBelow.bottom(), h - 1);

        // The tiles fill the area but its strips, without gaps or overlaps.
        const std::vector<TileRect> rects = place(layout, a);
        QCOMPARE(int(rects.size()), winLayoutParm[layout].nWinCount);
        long long covered = 0;
        for (const TileRect& r : rects) {
            QVERIFY(r.x >= a.x && r.y >= a.y && r.x + r.width <= a.x + a.width && r.y + r.height <= a.y + a.height);
            covered += (long long)r.width * r.height;
        }
        QCOMPARE(covered, (long long)a.width * a.height);
        QCOMPARE(QSize(rects.front().width, rects.front().height), tile);
        QCOMPARE(QPoint(rects.front().x, rects.front().y), QPoint(a.x, a.y));
    }

    // The side panel counts only while it is wanted and the window is not
    // in full screen; a window smaller than the panels gives an empty area.
    void sidePanelCountsOnlyOutsideFullScreen()
    {
        VideoAreaInput in = input(1920, 1080, true, true, 7);
        QCOMPARE(videoAreaFor(in).x, 2);
        in.windowWidth = 200;
        in.fullScreen = false;
        const VideoArea small = videoAreaFor(in);
        QCOMPARE(small.rawWidth, 0);
        QCOMPARE(small.width, 0);
    }

    // Layouts with large tiles: the large tile takes the next tile where
    // its top-left cell is met, its other cells take none.
    void largeTilesTakeTheirCells_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<QRect>>("cells");  // column, row, span in cells
        QTest::newRow("6 tiles") << 2 << QList<QRect>{QRect(0, 0, 2, 2), QRect(2, 0, 1, 1), QRect(2, 1, 1, 1),
                                                      QRect(0, 2, 1, 1), QRect(1, 2, 1, 1), QRect(2, 2, 1, 1)};
        QTest::newRow("8 tiles") << 3 << QList<QRect>{QRect(0, 0, 3, 3), QRect(3, 0, 1, 1), QRect(3, 1, 1, 1),
                                                      QRect(3, 2, 1, 1), QRect(0, 3, 1, 1), QRect(1, 3, 1, 1),
                                                      QRect(2, 3, 1, 1), QRect(3, 3, 1, 1)};
        QList<QRect> ten{QRect(0, 0, 2, 2), QRect(2, 0, 2, 2)};
        for (int row = 2; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                ten << QRect(column, row, 1, 1);
        QTest::newRow("10 tiles") << 5 << ten;
    }

    void largeTilesTakeTheirCells()
    {
        QFETCH(int, layout);
        QFETCH(QList<QRect>, cells);
        // Cells of 100 x 50 from (10, 20); the remainders stay unused.
        const int columns = winLayoutParm[layout].nColumns;
        const int rows = winLayoutParm[layout].nRows;
        TileRect rects[kMaxLayoutTiles];
        const int placed =
            placeLayoutTiles(layout, 10, 20, columns * 100 + columns - 1, rows * 50 + 1, rects, kMaxLayoutTiles);
        QCOMPARE(placed, int(cells.size()));
        for (int i = 0; i < placed; ++i) {
            const QRect& c = cells[i];
            QCOMPARE(rects[i], (TileRect{10 + c.x() * 100, 20 + c.y() * 50, c.width() * 100, c.height() * 50}));
        }
    }

    void layoutOutOfRangePlacesNothing()
    {
        TileRect rects[kMaxLayoutTiles];
        QCOMPARE(placeLayoutTiles(-1, 0, 0, 100, 100, rects, kMaxLayoutTiles), 0);
        QCOMPARE(placeLayoutTiles(kLayoutTableSize, 0, 0, 100, 100, rects, kMaxLayoutTiles), 0);
        // Never more than the caller's room.
        QCOMPARE(placeLayoutTiles(7, 0, 0, 400, 400, rects, 3), 3);
    }
    void rectanglesCoverTarget_data()
    {
        QTest::addColumn<std::vector<QRect>>("rects");
        QTest::addColumn<bool>("covered");
        const std::vector<QRect> grid = gridTiles();
        QTest::newRow("grid") << grid << true;
        QTest::newRow("grid, overlapping strip on top") << [&] {
            std::vector<QRect> r = grid;
            r.push_back(QRect(50, 40, 100, 20));
            return r;
        }() << true;
        QTest::newRow("one tile a pixel short") << [&] {
            std::vector<QRect> r = grid;
            r[3] = QRect(100, 50, 99, 50);
            return r;
        }() << false;
        QTest::newRow("one tile missing") << std::vector<QRect>(grid.begin(), grid.end() - 1) << false;
        QTest::newRow("nothing") << std::vector<QRect>() << false;
        QTest::newRow("one rectangle larger than the target") << std::vector<QRect>{QRect(-5, -5, 300, 300)} << true;
    }

    void rectanglesCoverTarget()
    {
        QFETCH(std::vector<QRect>, rects);
        QFETCH(bool, covered);
        RectCover cover;
        QCOMPARE(askCover(cover, QRect(0, 0, 200, 100), rects), covered);
    }

    // The kept answer is that of the set asked: one object asked a run of
    // sets, each differing from the last in one rectangle (or only in the
    // target), answers as a fresh one does every time.
    void keptAnswerFollowsEveryChange()
    {
        const QRect target(0, 0, 200, 100);
        std::vector<std::pair<QRect, std::vector<QRect>>> asked;
        std::vector<QRect> rects = gridTiles();
        asked.push_back({target, rects});
        asked.push_back({target, rects});  // the same again
        rects[2] = QRect(0, 50, 100, 49);
        asked.push_back({target, rects});
        asked.push_back({target, rects});
        asked.push_back({QRect(0, 0, 200, 99), rects});  // the target shrinks past the gap
        rects[2] = QRect(0, 50, 100, 50);
        asked.push_back({target, rects});
        rects.pop_back();
        asked.push_back({target, rects});
        rects.push_back(QRect(100, 50, 100, 50));
        asked.push_back({target, rects});
        RectCover kept;
        for (size_t i = 0; i < asked.size(); ++i) {
            RectCover fresh;
            const bool expected = askCover(fresh, asked[i].first, asked[i].second);
            QVERIFY2(askCover(kept, asked[i].first, asked[i].second) == expected, qPrintable(QString::number(i)));
        }
        QCOMPARE(askCover(kept, target, rects), true);
    }
};

QTEST_APPLESS_MAIN(TestVideoArea)
#include "test_video_area.moc"
