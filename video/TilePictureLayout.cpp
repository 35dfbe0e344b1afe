/*
 * Places a picture in three steps: the highlight frame, if wanted, first takes its share of the
 * area, then a placement is chosen for the rest, then the bars fill what the picture leaves free.
 * The placement is original size, fitted with its proportions kept, or stretched. The helpers
 * append rectangles to the layout's lists and drop empty ones.
 */
#include "video/TilePictureLayout.h"

namespace {

constexpr int HighlightWidth = 8;

void addIfNotEmpty(QList<QRect>& list, const QRect& rect)
{
    if (!rect.isEmpty())
        list.append(rect);
}

void highlightFrame(QRect& area, QList<QRect>& bands)
{
    const int x = area.x(), y = area.y(), w = area.width(), h = area.height();
    const int band = HighlightWidth;
    addIfNotEmpty(bands, QRect(x, y, w, qMin(band, h)));
    if (h > band)
        addIfNotEmpty(bands, QRect(x, y + h - band, w, qMin(band, h - band)));
    const int sideTop = y + band;
    const int sideHeight = h - 2 * band;
    if (sideHeight > 0) {
        addIfNotEmpty(bands, QRect(x, sideTop, qMin(band, w), sideHeight));
        if (w > band)
            addIfNotEmpty(bands, QRect(x + w - band, sideTop, qMin(band, w - band), sideHeight));
    }
    // An area of 16 pixels or less in a direction ends up empty or negative here; layOutPicture
    // checks for that before it goes on.
    area = QRect(x + band, y + band, w - 2 * band, h - 2 * band);
}

// Bars above and below a picture band of height shown at row offset dy.
void horizontalBars(const QRect& area, int dy, int shown, QList<QRect>& bars)
{
    addIfNotEmpty(bars, QRect(area.x(), area.y(), area.width(), dy));
    addIfNotEmpty(bars, QRect(area.x(), area.y() + dy + shown, area.width(), area.height() - dy - shown));
}

void verticalBars(const QRect& area, int dx, int shown, QList<QRect>& bars)
{
    addIfNotEmpty(bars, QRect(area.x(), area.y(), dx, area.height()));
    addIfNotEmpty(bars, QRect(area.x() + dx + shown, area.y(), area.width() - dx - shown, area.height()));
}

}

TilePictureLayout layOutPicture(const QRect& videoArea, int pictureWidth, int pictureHeight,
                                const TileLayoutOptions& options)
{
    TilePictureLayout layout;
    QRect area = videoArea;
    if (options.highlight)
        highlightFrame(area, layout.highlightBands);
    layout.destination = area;
    const int W = area.width(), H = area.height();
    const int pw = pictureWidth, ph = pictureHeight;
    // Also guards the divisions by pw and ph below.
    if (W <= 0 || H <= 0 || pw <= 0 || ph <= 0)
        return layout;

    // A picture larger than the area in either direction is not cropped: it goes on to the
    // proportional fit, even with aspectRatio off.
    if (options.originalSize && pw <= W && ph <= H) {
        const int dy = (H - ph) / 2;
        const int dx = (W - pw) / 2;
        horizontalBars(area, dy, ph, layout.blackBars);
        // The side bars run over the full height of the area.
        addIfNotEmpty(layout.blackBars, QRect(area.x(), area.y(), dx, H));
        addIfNotEmpty(layout.blackBars, QRect(area.x() + dx + pw, area.y(), W - dx - pw, H));
        layout.destination = QRect(area.x() + dx, area.y() + dy, pw, ph);
        return layout;
    }
    // Stretched: the destination stays the whole area and there are no bars.
    if (!options.originalSize && !options.aspectRatio)
        return layout;

    // Compares pw / ph with W / H by cross-multiplying, which avoids rounding; 64 bits keep the
    // products from overflowing. For 1280x720 in 472x407, 520960 is more than 339840, so the width
    // is the limit.
    const long long wide = static_cast<long long>(pw) * H;
    const long long tall = static_cast<long long>(ph) * W;
    if (wide == tall)
        return layout;
    if (wide > tall) {
        // In that example 720 * 472 / 1280 gives 265 rows, and dy = (407 - 265) / 2 = 71 leaves a
        // bar of 71 rows above and below.
        const int shown = int(static_cast<long long>(ph) * W / pw);
        const int dy = (H - shown) / 2;
        horizontalBars(area, dy, shown, layout.blackBars);
        layout.destination = QRect(area.x(), area.y() + dy, W, shown);
    } else {
        // A 720x720 picture in 472x407 is shown 407 wide: dx = 65 / 2 = 32, so the left bar is 32
        // wide and the right one 33.
        const int shown = int(static_cast<long long>(pw) * H / ph);
        const int dx = (W - shown) / 2;
        verticalBars(area, dx, shown, layout.blackBars);
        layout.destination = QRect(area.x() + dx, area.y(), shown, H);
    }
    return layout;
}
