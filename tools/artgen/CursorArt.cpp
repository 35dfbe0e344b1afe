// Pointer pictures. The hot spots the program sets are where the drawings
// point: Arrow_48 (3, 3), Hand_32 (8, 3), Hand_48 (3, 3).
#include "Drawers.h"
#include "Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace drawers {
namespace {

void drawOutlined(QPainter& p, const QPainterPath& shape, qreal outline)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow goes first, so the shape covers it except for a strip along the right and lower
    // edges.
    p.drawPath(shape.translated(1.5, 1.5));
    p.setPen(QPen(palette::ink(), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(palette::white());
    p.drawPath(shape);
}

QImage arrowCursor(const PictureEntry& entry, const QPointF& tip, qreal scale)
{
    QImage image = blankPicture(entry);
    QPainter p(&image);
    const QPointF outline[] = {{0, 0}, {0, 22}, {5, 17}, {9, 26}, {12.5, 24.5}, {8.6, 16}, {15.5, 16}};
    QPainterPath shape;
    // The first point is (0, 0), so the arrow's point stays on tip at any scale. With tip (3, 3)
    // and scale 1.2 the lowest point (9, 26) lands on (13.8, 34.2).
    shape.moveTo(tip + outline[0] * scale);
    for (int i = 1; i < 7; ++i)
        shape.lineTo(tip + outline[i] * scale);
    shape.closeSubpath();
    drawOutlined(p, shape, 1.4);
    return image;
}

QImage handCursor(const PictureEntry& entry, const QPointF& tip, qreal scale)
{
    QImage image = blankPicture(entry);
    QPainter p(&image);
    auto part = [&](qreal x, qreal y, qreal w, qreal h, qreal r) {
        QPainterPath path;
        path.addRoundedRect(QRectF(tip.x() + x * scale, tip.y() + y * scale, w * scale, h * scale), r * scale,
                            r * scale);
        return path;
    };
    // The pointing finger is centred on x = 0 and starts at y = 0, so the middle of its top edge
    // lies on tip.
    QPainterPath hand = part(-2.2, 0, 4.4, 15, 2.2);
    hand = hand.united(part(2.2, 7, 4.4, 9, 2.2));
    hand = hand.united(part(6.6, 8, 4.4, 9, 2.2));
    hand = hand.united(part(11.0, 9.5, 4.0, 8, 2.0));
    // The palm overlaps the lower ends of the fingers. Uniting the parts gives one outline; drawn
    // one by one, each would bring its own border across the hand.
    hand = hand.united(part(-2.2, 12, 17.2, 11, 4.0));
    drawOutlined(p, hand.simplified(), 1.3);
    p.setPen(QPen(palette::ink(), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Has to follow drawOutlined, whose white fill would hide the curve.
    QPainterPath thumb;
    thumb.moveTo(tip + QPointF(-1.0, 19.0) * scale);
    thumb.quadTo(tip + QPointF(3.0, 19.5) * scale, tip + QPointF(6.0, 15.5) * scale);
    p.drawPath(thumb);
    // The union leaves no line between the fingers inside the palm, so short strokes mark two of
    // the joints there.
    for (qreal x : {6.6, 11.0})
        p.drawLine(tip + QPointF(x, 12.5) * scale, tip + QPointF(x, 15.5) * scale);
    return image;
}

}  // namespace

QList<QImage> cursor(const PictureEntry& entry)
{
    if (entry.argument == QLatin1String("arrow"))
        return {arrowCursor(entry, QPointF(3, 3), 1.2)};
    if (entry.argument == QLatin1String("hand32"))
        return {handCursor(entry, QPointF(8, 3), 1.1)};
    if (entry.argument == QLatin1String("hand48"))
        return {handCursor(entry, QPointF(3, 3), 1.35)};
    return {};
}

}  // namespace drawers
