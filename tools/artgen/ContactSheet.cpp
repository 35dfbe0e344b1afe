/*
 * Lays pictures out in a grid of six columns, each on a chequered ground with a label below it.
 * Entries and pictures are matched by index alone, so picture i must belong to entry i. Within a
 * cell the order counts: ground, bar colour, then picture, since later ones cover earlier ones.
 */
#include "ContactSheet.h"

#include <QFont>
#include <QPainter>

namespace {

constexpr int kColumns = 6;
constexpr int kCellWidth = 330;
constexpr int kPictureHeight = 130;
constexpr int kLabelHeight = 34;

void chequer(QPainter& p, const QRect& r)
{
    const int s = 8;
    p.fillRect(r, QColor(200, 200, 200));
    // Odd rows start one square further right, which makes the pattern; intersected cuts off
    // squares that would stick out of r.
    for (int y = r.top(); y < r.bottom(); y += s)
        for (int x = r.left() + ((y - r.top()) / s % 2) * s; x < r.right(); x += 2 * s)
            p.fillRect(QRect(x, y, s, s).intersected(r), QColor(236, 236, 236));
}

}  // namespace

QImage drawContactSheet(const QList<PictureEntry>& entries, const QList<QImage>& pictures)
{
    // Rounds up, so 7 entries take (7 + 5) / 6 = 2 rows.
    const int rows = int((entries.size() + kColumns - 1) / kColumns);
    const int cellHeight = kPictureHeight + kLabelHeight;
    QImage sheet(kColumns * kCellWidth, qMax(1, rows) * cellHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QFont font;
    font.setPixelSize(11);
    p.setFont(font);
    for (int i = 0; i < entries.size() && i < pictures.size(); ++i) {
        const QRect cell((i % kColumns) * kCellWidth, (i / kColumns) * cellHeight, kCellWidth, cellHeight);
        const QRect area = cell.adjusted(6, 6, -6, -kLabelHeight);
        chequer(p, area);
        const QImage& picture = pictures[i];
        const PictureEntry& entry = entries[i];
        QSize shown = picture.size();
        if (shown.width() > area.width() || shown.height() > area.height()) {
            shown.scale(area.size(), Qt::KeepAspectRatio);
        } else {
            // A whole-number zoom from 1 to 4 within an area of 318 by 124: a 32 by 32 picture
            // gets min(9, 3) = 3. Smoothing is off for enlarged pictures, which keeps their pixel
            // edges sharp.
            const int zoom = qBound(1, qMin(area.width() / shown.width(), area.height() / shown.height()), 4);
            shown *= zoom;
            p.setRenderHint(QPainter::SmoothPixmapTransform, zoom == 1);
        }
        QRect target(QPoint(0, 0), shown);
        target.moveCenter(area.center());
        if (entry.path.contains(QLatin1String("/In")) || entry.path.contains(QLatin1String("/IN")))
            p.fillRect(target, QColor(229, 145, 72));
        else if (entry.path.contains(QLatin1String("/Out")) || entry.path.contains(QLatin1String("/OUT")))
            p.fillRect(target, QColor(98, 110, 123));
        p.drawImage(target, picture);
        // Back on for the next cell, as the shrinking branch does not set it itself.
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.setPen(Qt::black);
        const QString label = QStringLiteral("%1\n%2x%3, %4 frame(s)")
                                  .arg(entry.path.section(QLatin1Char('/'), -2))
                                  .arg(entry.width())
                                  .arg(entry.height)
                                  .arg(entry.frames);
        p.drawText(cell.adjusted(6, cellHeight - kLabelHeight, -6, 0), Qt::AlignLeft | Qt::AlignTop, label);
    }
    return sheet;
}
