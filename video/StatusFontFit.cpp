/*
 * Measures the text on the given device at falling point sizes and derives the drawn size and band
 * height from the first that fits.
 */
#include "video/StatusFontFit.h"

#include <QFontMetrics>

StatusFontFit fitStatusFont(const QFont& boldFont, const QString& text, int statusFontSize, int videoWidth,
                            QPaintDevice* device)
{
    StatusFontFit fit;
    const int half = statusFontSize / 2;
    QFont font = boldFont;
    for (int size = statusFontSize; size >= half && size > 0; --size) {
        font.setPointSize(size);
        fit.pointSize = size;
        const QFontMetrics metrics(font, device);
        // The height of 65536 leaves room for text of several lines.
        const QRect bounds = metrics.boundingRect(QRect(0, 0, qMax(videoWidth, 1), 1 << 16), Qt::AlignCenter, text);
        if (bounds.width() >= videoWidth)
            continue;
        // With a status size of 20, half is 10: a fit at 17 gives 15, then 14 to be even; a fit at
        // 11 gives 10.
        int chosen = size;
        if (half < size - 1)
            chosen = size - 2;
        else if (half < size)
            chosen = size - 1;
        if (chosen != size && chosen % 2 != 0 && chosen > half)
            chosen -= 1;
        fit.pointSize = chosen;
        fit.bandHeight = 2 * bounds.height();
        return fit;
    }
    // Nothing fitted: pointSize is the smallest size tried, or 0 if none was.
    return fit;
}
