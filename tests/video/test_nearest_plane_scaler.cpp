// Nearest-pixel scaling of one plane, as the tiles scale planar pictures:
// every target pixel is the source pixel that covers its centre, whichever
// way the row is picked (byte shuffles of sixteen pixels, or one by one for
// the blocks shuffles cannot take), at the sizes a tile meets: enlarged,
// shrunk a little, shrunk to less than half, and widths that leave a short
// last block or end a shuffled load right at the row's end; whole or a band
// of rows at a time.

#include "video/NearestPlaneScaler.h"

#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// Every byte differs from its neighbours, so a pick one off shows.
std::vector<uint8_t> plane(int width, int height)
{
    std::vector<uint8_t> pixels(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[size_t(y) * width + x] = uint8_t((x * 7 + y * 13) % 251);
    return pixels;
}

bool shufflesAvailable()
{
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("ssse3");
#else
    return false;
#endif
}

}

class TestNearestPlaneScaler : public QObject {
    Q_OBJECT
private slots:
    void picksTheCoveringPixel_data();
    void picksTheCoveringPixel();
    void shufflesTheBlocksTheyCanTake_data();
    void shufflesTheBlocksTheyCanTake();
};

void TestNearestPlaneScaler::picksTheCoveringPixel_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("target");
    QTest::newRow("352x240 luma into a 16-tile view") << QSize(352, 240) << QSize(397, 223);
    QTest::newRow("its chroma") << QSize(176, 120) << QSize(199, 112);
    QTest::newRow("704x480 shrunk a little under half") << QSize(704, 480) << QSize(397, 223);
    QTest::newRow("1280x720 shrunk to a third") << QSize(1280, 720) << QSize(397, 223);
    QTest::newRow("same width") << QSize(64, 8) << QSize(64, 8);
    QTest::newRow("twice as wide") << QSize(40, 6) << QSize(80, 12);
    QTest::newRow("narrower than a block") << QSize(10, 4) << QSize(13, 5);
    QTest::newRow("a short last block") << QSize(33, 3) << QSize(35, 3);
    QTest::newRow("the last load ends at the row's end") << QSize(32, 2) << QSize(32, 2);
    QTest::newRow("loads ending with the row") << QSize(40, 2) << QSize(32, 2);
    QTest::newRow("a row too short for two loads") << QSize(31, 2) << QSize(16, 2);
    QTest::newRow("one pixel") << QSize(1, 1) << QSize(17, 3);
}

// Each row in an allocation of its own width: a load past its end is an
// overflow the address sanitizer reports.
void TestNearestPlaneScaler::picksTheCoveringPixel()
{
    QFETCH(QSize, source);
    QFETCH(QSize, target);
    const std::vector<uint8_t> pixels = plane(source.width(), source.height());
    NearestPlaneScaler scaler;
    // The second turn through the kept tables; the third a band of three
    // rows at a time, each band into a scratch of its own.
    for (int turn = 0; turn < 3; ++turn) {
        std::vector<uint8_t> out(size_t(target.width()) * target.height(), 0);
        if (turn < 2)
            scaler.scale(pixels.data(), source.width(), source.width(), source.height(), out.data(), target.width(),
                         target.width(), target.height());
        for (int first = 0; turn == 2 && first < target.height(); first += 3) {
            const int rows = std::min(3, target.height() - first);
            std::vector<uint8_t> band(size_t(target.width()) * rows, 0);
            scaler.scaleRows(pixels.data(), source.width(), source.width(), source.height(), band.data(),
                             target.width(), target.width(), target.height(), first, rows);
            std::copy(band.begin(), band.end(), out.begin() + std::ptrdiff_t(first) * target.width());
        }
        for (int y = 0; y < target.height(); ++y) {
            const int fromY = NearestPlaneScaler::sourceIndex(y, target.height(), source.height());
            for (int x = 0; x < target.width(); ++x) {
                const int fromX = NearestPlaneScaler::sourceIndex(x, target.width(), source.width());
                const uint8_t expected = pixels[size_t(fromY) * source.width() + fromX];
                if (out[size_t(y) * target.width() + x] != expected)
                    QFAIL(qPrintable(QStringLiteral("(%1,%2) is not the source's (%3,%4)")
                                         .arg(x)
                                         .arg(y)
                                         .arg(fromX)
                                         .arg(fromY)));
            }
        }
    }
}

void TestNearestPlaneScaler::shufflesTheBlocksTheyCanTake_data()
{
    QTest::addColumn<int>("sourceWidth");
    QTest::addColumn<int>("targetWidth");
    QTest::addColumn<int>("shuffled");
    // 397 target pixels: 24 blocks and a short one, which overlaps the 24th;
    // the loads of the last blocks end with the source row.
    QTest::newRow("enlarged: every block") << 352 << 397 << 25;
    QTest::newRow("shrunk a little under half: every block, in two loads") << 704 << 397 << 25;
    QTest::newRow("two loads of a row just wide enough") << 32 << 17 << 2;
    QTest::newRow("a row too short for two loads: one by one") << 31 << 16 << 0;
    QTest::newRow("shrunk to less than half: none") << 1280 << 397 << 0;
    QTest::newRow("narrower than a block: none") << 10 << 13 << 0;
}

// The shuffles are the point of the picker: a table that sent every block
// one by one would pass the test above and cost as before.
void TestNearestPlaneScaler::shufflesTheBlocksTheyCanTake()
{
    if (!shufflesAvailable())
        QSKIP("the processor has no SSSE3");
    QFETCH(int, sourceWidth);
    QFETCH(int, targetWidth);
    QFETCH(int, shuffled);
    std::vector<int> columns(static_cast<size_t>(targetWidth));
    for (int i = 0; i < targetWidth; ++i)
        columns[size_t(i)] = NearestPlaneScaler::sourceIndex(i, targetWidth, sourceWidth);
    NearestColumnPicker picker;
    picker.prepare(columns, sourceWidth);
    QCOMPARE(picker.shuffledBlocks(), shuffled);
}

QTEST_APPLESS_MAIN(TestNearestPlaneScaler)
#include "test_nearest_plane_scaler.moc"
