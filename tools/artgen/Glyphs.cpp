/*
 * Draws symbols by name as vector shapes on a grid of 24 by 24 units, with y growing downwards.
 * draw looks the name up in a table built once, fits the grid into the caller's box and runs the
 * function stored there. Those functions take their colours from the Ink, and some also change
 * shape when ink.checked is set. They leave pen and brush as they last set them, so each one picks
 * its own before drawing and relies on draw to restore the painter.
 */
#include "Glyphs.h"

#include "StrokeFont.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

namespace glyphs {
namespace {

using GlyphFn = std::function<void(QPainter&, const Ink&)>;

// Round caps reach half the pen width past both ends of a line, so coordinates near 0 or 24 need
// that much room.
QPen linePen(const QColor& colour, qreal width = 2.0)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void stroke(QPainter& p, const QColor& c, qreal width = 2.0)
{
    p.setPen(linePen(c, width));
    // Without this the next ellipse or rectangle would be filled with the brush left by an earlier
    // fill.
    p.setBrush(Qt::NoBrush);
}

void fill(QPainter& p, const QColor& c)
{
    // With no pen a filled shape has just the size given; an outline would add half its width all
    // round.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
}

QPainterPath closedPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // Joins the last point to the first, so callers don't repeat the starting point.
    path.closeSubpath();
    return path;
}

void triangle(QPainter& p, QPointF a, QPointF b, QPointF c)
{
    const QPointF pts[3] = {a, b, c};
    p.drawPolygon(pts, 3);
}

// Arrow head pointing at angle degrees (0 = right, 90 = down) from a centre.
void arrowHead(QPainter& p, const QPointF& centre, qreal angle, qreal size)
{
    // As y grows downwards, angles run clockwise on screen, against the direction drawArc uses.
    const qreal a = qDegreesToRadians(angle);
    const QPointF dir(qCos(a), qSin(a));
    // A quarter turn from dir, so it spans the base. An arrow of size 4 at (12, 12) with angle 0
    // has its tip at (16, 12) and its base at x = 10, from y = 9 to 15.
    const QPointF side(-dir.y(), dir.x());
    triangle(p, centre + dir * size, centre - dir * size * 0.5 + side * size * 0.75,
             centre - dir * size * 0.5 - side * size * 0.75);
}

// Leaves the pen set to ink.line. The callers draw the stand with it and don't set it again.
void screen(QPainter& p, const Ink& ink, const QRectF& r)
{
    stroke(p, ink.line);
    p.drawRoundedRect(r, 1.5, 1.5);
}

void monitor(QPainter& p, const Ink& ink)
{
    screen(p, ink, QRectF(3, 4, 18, 13));
    p.drawLine(QPointF(12, 17), QPointF(12, 20));
    p.drawLine(QPointF(8, 20.5), QPointF(16, 20.5));
    // The accent dot has to come after this larger one, which would otherwise cover it.
    fill(p, ink.line);
    p.drawEllipse(QPointF(12, 10.5), 3, 3);
    fill(p, ink.accent);
    p.drawEllipse(QPointF(12, 10.5), 1.2, 1.2);
}

void playback(QPainter& p, const Ink& ink)
{
    screen(p, ink, QRectF(3, 4, 18, 13));
    p.drawLine(QPointF(12, 17), QPointF(12, 20));
    p.drawLine(QPointF(8, 20.5), QPointF(16, 20.5));
    fill(p, ink.line);
    triangle(p, {9.5, 7}, {9.5, 14}, {15.5, 10.5});
}

void gear(QPainter& p, const Ink& ink)
{
    fill(p, ink.line);
    // Each tooth is drawn at the top and turned about the centre. save and restore keep the turns
    // from adding up, so tooth i stands at i * 45 degrees.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(12, 12);
        p.rotate(i * 45.0);
        p.drawRoundedRect(QRectF(-1.8, -10, 3.6, 5), 0.8, 0.8);
        p.restore();
    }
    // Both circles are in one path, and the default odd-even rule leaves the inner one empty. That
    // makes the hole; two separate ellipses would give a full disc. The ring also covers the inner
    // ends of the teeth, which start 5 units from the centre.
    QPainterPath ring;
    ring.addEllipse(QPointF(12, 12), 7, 7);
    ring.addEllipse(QPointF(12, 12), 3, 3);
    p.drawPath(ring);
}

void panelArrow(QPainter& p, const Ink& ink)
{
    fill(p, ink.line);
    p.drawRoundedRect(QRectF(2, 4, 6, 16), 1, 1);
    stroke(p, ink.line, 2.4);
    // Unchecked: the panel is shown and the arrow offers to hide it.
    const bool towardsPanel = !ink.checked;
    p.drawLine(QPointF(11, 12), QPointF(21, 12));
    fill(p, ink.line);
    // With size 4 the tip is at x = 8 when it points left, just touching the bar, and at x = 24
    // when it points right, the edge of the grid.
    arrowHead(p, QPointF(towardsPanel ? 12 : 20, 12), towardsPanel ? 180 : 0, 4);
}

void fullscreen(QPainter& p, const Ink& ink)
{
    stroke(p, ink.line, 2.2);
    const QPointF corners[4] = {{3, 4}, {21, 4}, {21, 20}, {3, 20}};
    for (int i = 0; i < 4; ++i) {
        const QPointF c = corners[i];
        // The signs point from the corner towards the middle, so one set of lengths serves all
        // four corners: (21, 4) gives dx = -1 and dy = 1, with lines to (15, 4), (21, 9) and
        // (16.5, 8).
        const qreal dx = c.x() < 12 ? 1 : -1;
        const qreal dy = c.y() < 12 ? 1 : -1;
        p.drawLine(c, c + QPointF(6 * dx, 0));
        p.drawLine(c, c + QPointF(0, 5 * dy));
        p.drawLine(c, c + QPointF(4.5 * dx, 4 * dy));
    }
    p.drawRect(QRectF(9, 9, 6, 6));
}

// Tile layouts: columns, rows and up to two large tiles {col, row, span}.
struct LayoutShape {
    // Columns and rows must be at least 1, as layoutGrid divides by both.
    int columns;
    int rows;
    QList<QRect> large;  // in cells
};

// Draws the large tiles first, then a small tile in every cell that no large one covers. Large
// tiles are not clipped, so they have to lie within the grid.
void layoutGrid(QPainter& p, const Ink& ink, const LayoutShape& shape)
{
    const QRectF area(2.5, 4.5, 19, 15);
    const qreal cw = area.width() / shape.columns;
    const qreal ch = area.height() / shape.rows;
    auto cell = [&](int c, int r, int cs, int rs) {
        // The inset leaves a gap of 1.6 between neighbours. In a 2 by 2 layout a cell of 9.5 by
        // 7.5 becomes a tile of 7.9 by 5.9.
        return QRectF(area.left() + c * cw, area.top() + r * ch, cw * cs, ch * rs).adjusted(0.8, 0.8, -0.8, -0.8);
    };
    QList<QRect> covered;
    fill(p, ink.line);
    for (const QRect& big : shape.large)
        p.drawRect(cell(big.x(), big.y(), big.width(), big.height()));
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c) {
            bool inLarge = false;
            // Tests whole cells: QRect(0, 0, 2, 2) holds columns and rows 0 and 1 but not 2. In a
            // 3 by 3 grid that takes out 4 cells and leaves 5 small tiles.
            for (const QRect& big : shape.large)
                inLarge = inLarge || big.contains(c, r);
            if (!inLarge)
                p.drawRect(cell(c, r, 1, 1));
        }
    }
}

GlyphFn layout(LayoutShape shape)
{
    // Captures shape by value, because the function lives on in the table after this call has
    // returned.
    return [shape](QPainter& p, const Ink& ink) { layoutGrid(p, ink, shape); };
}

void saveView(QPainter& p, const Ink& ink)
{
    const QPainterPath disk = closedPath({{4, 3}, {17, 3}, {20, 6}, {20, 21}, {4, 21}});
    stroke(p, ink.line);
    p.drawPath(disk);
    fill(p, ink.line);
    p.drawRect(QRectF(8, 4, 7, 5));
    p.drawRoundedRect(QRectF(7, 13, 10, 6), 1, 1);
}

void sequential(QPainter& p, const Ink& ink)
{
    stroke(p, ink.line, 2.2);
    const QRectF circle(5, 5, 14, 14);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. The arcs cover
    // 30 to 160 and 210 to 340 degrees, which leaves two gaps of 50.
    p.drawArc(circle, 30 * 16, 130 * 16);
    p.drawArc(circle, 210 * 16, 130 * 16);
    fill(p, ink.line);
    // The heads sit at the starting ends of the arcs and point along the circle, so the pair reads
    // as turning clockwise. Moving an arc means moving its head too.
    arrowHead(p, QPointF(18.2, 8.0), 105, 3.2);
    arrowHead(p, QPointF(5.8, 16.0), 285, 3.2);
    if (ink.checked) {
        fill(p, ink.accent);
        p.drawEllipse(QPointF(12, 12), 2.2, 2.2);
    }
}

void dropdown(QPainter& p, const Ink& ink)
{
    fill(p, ink.line);
    triangle(p, {6, 10}, {18, 10}, {12, 17});
}

void trigger(QPainter& p, const Ink& ink)
{
    stroke(p, ink.line, 2.0);
    p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
    fill(p, ink.accent);
    p.drawEllipse(QPointF(12, 12), 5, 5);
}

void exportFile(QPainter& p, const Ink& ink)
{
    stroke(p, ink.line, 1.8);
    p.drawRect(QRectF(3, 5, 12, 14));
    fill(p, ink.line);
    // Two columns of four holes, the last from y = 16.4 to 18, so they stay inside the sheet that
    // ends at 19.
    for (int i = 0; i < 4; ++i) {
        p.drawRect(QRectF(4, 6.5 + i * 3.3, 1.6, 1.6));
        p.drawRect(QRectF(12.4, 6.5 + i * 3.3, 1.6, 1.6));
    }
    stroke(p, ink.accent, 2.4);
    // Starts inside the sheet and crosses its right edge at x = 15; drawn last so that the arrow
    // lies over the edge and the holes.
    p.drawLine(QPointF(11, 12), QPointF(19, 12));
    fill(p, ink.accent);
    arrowHead(p, QPointF(19.5, 12), 0, 3.5);
}

void sliders(QPainter& p, const Ink& ink)
{
    // The x of the knob's centre on each line, from top to bottom. The loop runs three times, so a
    // fourth line needs both a value here and a new limit.
    const qreal knobs[3] = {8, 15, 11};
    for (int i = 0; i < 3; ++i) {
        const qreal y = 6 + i * 6;
        stroke(p, ink.line, 1.8);
        p.drawLine(QPointF(3, y), QPointF(21, y));
        fill(p, ink.line);
        p.drawRoundedRect(QRectF(knobs[i] - 2, y - 2.6, 4, 5.2), 1, 1);
    }
}

void bell(QPainter& p, const Ink& ink)
{
    QPainterPath shape;
    shape.moveTo(5, 17);
    shape.cubicTo(7, 15, 6.5, 11, 7, 9);
    shape.cubicTo(7.8, 5, 16.2, 5, 17, 9);
    shape.cubicTo(17.5, 11, 17, 15, 19, 17);
    shape.closeSubpath();
    fill(p, ink.line);
    p.drawPath(shape);
    p.drawEllipse(QPointF(12, 19.3), 2.2, 2.2);
    p.drawEllipse(QPointF(12, 4.6), 1.4, 1.4);
    // The two arcs cover 30 to 70 and 110 to 150 degrees, mirror images about the bell's upright
    // axis.
    if (ink.checked) {
        stroke(p, ink.accent, 1.6);
        p.drawArc(QRectF(1, 3, 22, 16), 30 * 16, 40 * 16);
        p.drawArc(QRectF(1, 3, 22, 16), 110 * 16, 40 * 16);
    }
}

void multiScreen(QPainter& p, const Ink& ink)
{
    screen(p, ink, QRectF(2, 4, 12, 9));
    // The screens overlap and neither is filled, so both outlines show in full. The stand below
    // uses the pen this call leaves behind.
    screen(p, ink, QRectF(10, 10, 12, 9));
    p.drawLine(QPointF(16, 19), QPointF(16, 21.5));
    p.drawLine(QPointF(13, 21.5), QPointF(19, 21.5));
}

void checklist(QPainter& p, const Ink& ink)
{
    for (int i = 0; i < 3; ++i) {
        const qreal y = 6 + i * 6;
        // Has to be set again on each pass, because the tick switches the pen to the accent
        // colour.
        stroke(p, ink.line, 1.8);
        p.drawLine(QPointF(10, y), QPointF(21, y));
        stroke(p, ink.accent, 1.8);
        p.drawLine(QPointF(3, y), QPointF(5, y + 2));
        p.drawLine(QPointF(5, y + 2), QPointF(8, y - 2.5));
    }
}

void help(QPainter& p, const Ink& ink)
{
    stroke(p, ink.line, 2.0);
    p.drawEllipse(QPointF(12, 12), 9, 9);
    strokefont::drawCentred(p, QStringLiteral("?"), QRectF(6, 6, 12, 12), 10, 2.0, ink.line);
}

void about(QPainter& p, const Ink& ink)
{
    stroke(p, ink.line, 2.0);
    p.drawEllipse(QPointF(12, 12), 9, 9);
    fill(p, ink.line);
    p.drawEllipse(QPointF(12, 7.5), 1.6, 1.6);
    p.drawRoundedRect(QRectF(10.7, 10.3, 2.6, 7.5), 1, 1);
}

void logout(QPainter& p, const Ink& ink)
{
    stroke(p, ink.line, 2.4);
    p.drawArc(QRectF(4.5, 5, 15, 15), 125 * 16, -250 * 16);
    p.drawLine(QPointF(12, 3), QPointF(12, 12));
}

void play(QPainter& p, const Ink& ink)
{
    fill(p, ink.line);
    // A checked symbol shows two bars in place of the triangle. They lie evenly about x = 12, from
    // 7 to 10.6 and from 13.4 to 17.
    if (ink.checked) {
        p.drawRect(QRectF(7, 5, 3.6, 14));
        p.drawRect(QRectF(13.4, 5, 3.6, 14));
    } else {
        triangle(p, {7, 4.5}, {7, 19.5}, {19, 12});
    }
}

void stop(QPainter& p, const Ink& ink)
{
    fill(p, ink.line);
    p.drawRect(QRectF(6.5, 6.5, 11, 11));
}

// The mirror image of next, with each x replaced by 24 - x: the bar's 5 to 7.6 here is 16.4 to 19
// there. Change the two together.
void previous(QPainter& p, const Ink& ink)
{
    fill(p, ink.line);
    p.drawRect(QRectF(5, 6, 2.6, 12));
    triangle(p, {19, 6}, {19, 18}, {8.5, 12});
}

void next(QPainter& p, const Ink& ink)
{
    fill(p, ink.line);
    p.drawRect(QRectF(16.4, 6, 2.6, 12));
    triangle(p, {5, 6}, {5, 18}, {15.5, 12});
}

void reverse(QPainter& p, const Ink& ink)
{
    fill(p, ink.line);
    // The tip of the second triangle touches the base of this one at x = 12, so the pair joins
    // without a gap.
    triangle(p, {12, 6}, {12, 18}, {3, 12});
    triangle(p, {21, 6}, {21, 18}, {12, 12});
}

// The common part of magnifier and zoomSign, which both place their marks around its centre (10,
// 10). It ends with a pen 3.4 wide, so a caller that draws lines has to set its own pen first.
void lens(QPainter& p, const Ink& ink)
{
    stroke(p, ink.line, 2.2);
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    p.setPen(linePen(ink.line, 3.4));
    p.drawLine(QPointF(15, 15), QPointF(20.5, 20.5));
}

void magnifier(QPainter& p, const Ink& ink)
{
    lens(p, ink);
    if (ink.checked) {
        fill(p, ink.accent);
        p.drawEllipse(QPointF(10, 10), 3.5, 3.5);
    }
}

void zoomSign(QPainter& p, const Ink& ink, bool plus)
{
    lens(p, ink);
    stroke(p, ink.line, 1.8);
    p.drawLine(QPointF(7, 10), QPointF(13, 10));
    // A plus is the minus with an upright line added, so both signs share the stroke above.
    if (plus)
        p.drawLine(QPointF(10, 7), QPointF(10, 13));
}

void speaker(QPainter& p, const Ink& ink)
{
    const QPainterPath body = closedPath({{3, 9}, {7, 9}, {12, 4.5}, {12, 19.5}, {7, 15}, {3, 15}});
    fill(p, ink.line);
    p.drawPath(body);
    // Sound waves when checked, a cross in the accent colour when not. The arcs run from -50 to 50
    // degrees, the right-hand side of their circles, and reach x = 17 and x = 21.
    if (ink.checked) {
        stroke(p, ink.line, 1.8);
        p.drawArc(QRectF(9, 8, 8, 8), -50 * 16, 100 * 16);
        p.drawArc(QRectF(7, 5, 14, 14), -50 * 16, 100 * 16);
    } else {
        stroke(p, ink.accent, 2.0);
        p.drawLine(QPointF(15, 9), QPointF(21, 15));
        p.drawLine(QPointF(21, 9), QPointF(15, 15));
    }
}

void camera(QPainter& p, const Ink& ink)
{
    fill(p, ink.line);
    p.drawRoundedRect(QRectF(3, 7, 18, 12), 2, 2);
    // Overlaps the body by one unit, so no seam shows between two shapes of the same colour.
    p.drawRect(QRectF(8, 5, 8, 3));
    fill(p, ink.accent);
    p.drawEllipse(QPointF(12, 13), 3.6, 3.6);
}

void search(QPainter& p, const Ink& ink)
{
    stroke(p, ink.line, 2.0);
    p.drawEllipse(QPointF(10, 10), 7, 7);
    // From here on just the pen changes; the brush stays empty from stroke. The two thin lines
    // stand like clock hands in the lens.
    p.setPen(linePen(ink.line, 1.6));
    p.drawLine(QPointF(10, 10), QPointF(10, 5.5));
    p.drawLine(QPointF(10, 10), QPointF(13, 11.5));
    p.setPen(linePen(ink.line, 3.4));
    p.drawLine(QPointF(15.5, 15.5), QPointF(21, 21));
}

void record(QPainter& p, const Ink& ink)
{
    stroke(p, ink.line, 2.0);
    p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
    // Checked changes both colour and size. At 5.5 the dot still clears the ring, whose inner edge
    // is 7.5 from the centre.
    fill(p, ink.checked ? ink.accent : ink.line);
    p.drawEllipse(QPointF(12, 12), ink.checked ? 5.5 : 3.5, ink.checked ? 5.5 : 3.5);
}

void microphone(QPainter& p, const Ink& ink)
{
    fill(p, ink.line);
    p.drawRoundedRect(QRectF(9, 3, 6, 11), 3, 3);
    stroke(p, ink.line, 1.8);
    // Starting at 180 degrees and running 180 on gives the lower half of the ellipse. Its lowest
    // point is y = 17, where the stand begins.
    p.drawArc(QRectF(6, 6, 12, 11), 180 * 16, 180 * 16);
    p.drawLine(QPointF(12, 17), QPointF(12, 20.5));
    p.drawLine(QPointF(8.5, 20.5), QPointF(15.5, 20.5));
}

GlyphFn direction(qreal angle)
{
    // The angle is captured by value and uses the same sense as arrowHead, so 270 is up.
    return [angle](QPainter& p, const Ink& ink) {
        const qreal a = qDegreesToRadians(angle);
        const QPointF dir(qCos(a), qSin(a));
        const QPointF side(-dir.y(), dir.x());
        const QPointF c(12, 12);
        stroke(p, ink.line, 2.8);
        // The shaft runs half a unit into the head, whose base is at 0.5, so turned arrows show no
        // crack between them. For 270 degrees the tip is at (12, 4).
        p.drawLine(c - dir * 7.5, c + dir * 1.0);
        fill(p, ink.line);
        triangle(p, c + dir * 8.0, c + dir * 0.5 + side * 4.5, c + dir * 0.5 - side * 4.5);
    };
}

void home(QPainter& p, const Ink& ink)
{
    const QPainterPath house =
        closedPath({{12, 4}, {20, 11.5}, {17.5, 11.5}, {17.5, 19}, {6.5, 19}, {6.5, 11.5}, {4, 11.5}});
    fill(p, ink.line);
    p.drawPath(house);
    fill(p, ink.accent);
    // The door ends at y = 19, level with the foot of the house.
    p.drawRect(QRectF(10.5, 13.5, 3, 5.5));
}

void focusNear(QPainter& p, const Ink& ink)
{
    fill(p, ink.line);
    for (int i = 0; i < 5; ++i) {
        // Starting at -90 puts the first petal straight above the centre, at (12, 5.3); steps of
        // 72 degrees spread five of them evenly. A different number of petals needs a different
        // step.
        const qreal a = qDegreesToRadians(-90.0 + i * 72.0);
        p.drawEllipse(QPointF(12 + 4.2 * qCos(a), 9.5 + 4.2 * qSin(a)), 2.8, 2.8);
    }
    fill(p, ink.accent);
    p.drawEllipse(QPointF(12, 9.5), 1.8, 1.8);
    stroke(p, ink.line, 1.8);
    p.drawLine(QPointF(12, 14), QPointF(12, 21));
}

void focusFar(QPainter& p, const Ink& ink)
{
    fill(p, ink.line);
    triangle(p, {2, 19}, {10, 7}, {18, 19});
    triangle(p, {11, 19}, {16.5, 11}, {22, 19});
    fill(p, ink.accent);
    p.drawEllipse(QPointF(18.5, 5.5), 2.2, 2.2);
}

void keyboard(QPainter& p, const Ink& ink)
{
    stroke(p, ink.line, 1.8);
    p.drawRoundedRect(QRectF(2, 6, 20, 13), 2, 2);
    fill(p, ink.line);
    // The keys span x = 4.4 to 19.6 and end at y = 13.7, which leaves room for the long key at 15
    // and the frame around them.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            p.drawRect(QRectF(4.4 + c * 3.3, 8.5 + r * 3.2, 2, 2));
    p.drawRect(QRectF(7.5, 15, 9, 1.8));
}

void ptzDome(QPainter& p, const Ink& ink)
{
    fill(p, ink.line);
    p.drawRect(QRectF(3, 5, 18, 3));
    QPainterPath dome;
    dome.moveTo(5, 8);
    // The ellipse is centred on (12, 8), so the arc starts where moveTo stands and runs through
    // the lowest point (12, 17) to (19, 8). Closing it gives a flat top against the lower edge of
    // the mount.
    dome.arcTo(QRectF(5, -1, 14, 18), 180, 180);
    dome.closeSubpath();
    p.drawPath(dome);
    fill(p, ink.accent);
    p.drawEllipse(QPointF(12, 12.5), 2.3, 2.3);
}

void backspace(QPainter& p, const Ink& ink)
{
    const QPainterPath tag = closedPath({{2, 12}, {8, 5}, {22, 5}, {22, 19}, {8, 19}});
    stroke(p, ink.line, 1.8);
    p.drawPath(tag);
    p.drawLine(QPointF(11, 9), QPointF(17, 15));
    p.drawLine(QPointF(17, 9), QPointF(11, 15));
}

GlyphFn cursorArrow(bool right)
{
    return [right](QPainter& p, const Ink& ink) {
        stroke(p, ink.line, 2.4);
        p.drawLine(QPointF(4, 12), QPointF(20, 12));
        fill(p, ink.line);
        // The head is centred short of the shaft's end and covers it: pointing right it reaches
        // from x = 15.25 to 23.5.
        arrowHead(p, QPointF(right ? 18 : 6, 12), right ? 0 : 180, 5.5);
    };
}

// Whether shift is on comes from the name looked up, not from ink.checked. On fills the arrow and
// makes the bar below thicker and accent coloured.
GlyphFn shift(bool on)
{
    return [on](QPainter& p, const Ink& ink) {
        const QPointF pts[7] = {{12, 3}, {21, 12}, {16, 12}, {16, 19}, {8, 19}, {8, 12}, {3, 12}};
        p.setPen(linePen(ink.line, 1.8));
        p.setBrush(on ? QBrush(ink.line) : QBrush(Qt::NoBrush));
        p.drawPolygon(pts, 7);
        fill(p, on ? ink.accent : ink.line);
        p.drawRect(QRectF(8, 21, 8, on ? 2 : 1));
    };
}

GlyphFn symbol(bool on)
{
    return [on](QPainter& p, const Ink& ink) {
        strokefont::drawCentred(p, QStringLiteral("#+"), QRectF(0, 2, 24, 16), 9, 1.8, ink.line);
        fill(p, on ? ink.accent : ink.line);
        // The same bar as in shift, so both keys show their on state alike.
        p.drawRect(QRectF(8, 21, 8, on ? 2 : 1));
    };
}

// The table is built on the first call and shared by all later ones. Returning the same object
// each time is what lets draw compare iterators from two calls.
const QHash<QString, GlyphFn>& table()
{
    // The number in a layout name is its count of tiles: layout-8 is a 4 by 4 grid whose 3 by 3
    // tile takes 9 cells, which leaves 7 small ones and the large one. layout-10 has two large
    // tiles and 8 small ones. Names are matched with case.
    static const QHash<QString, GlyphFn> glyphTable = {
        {QStringLiteral("monitor"), monitor},
        {QStringLiteral("playback"), playback},
        {QStringLiteral("setting"), gear},
        {QStringLiteral("hidepanel"), panelArrow},
        {QStringLiteral("fullscreen"), fullscreen},
        {QStringLiteral("layout-1"), layout({1, 1, {}})},
        {QStringLiteral("layout-4"), layout({2, 2, {}})},
        {QStringLiteral("layout-6"), layout({3, 3, {QRect(0, 0, 2, 2)}})},
        {QStringLiteral("layout-8"), layout({4, 4, {QRect(0, 0, 3, 3)}})},
        {QStringLiteral("layout-9"), layout({3, 3, {}})},
        {QStringLiteral("layout-10"), layout({4, 4, {QRect(0, 0, 2, 2), QRect(2, 0, 2, 2)}})},
        {QStringLiteral("layout-12"), layout({4, 3, {}})},
        {QStringLiteral("layout-16"), layout({4, 4, {}})},
        {QStringLiteral("layout-other"), layout({5, 4, {}})},
        {QStringLiteral("saveview"), saveView},
        {QStringLiteral("sequential"), sequential},
        {QStringLiteral("dropdown"), dropdown},
        {QStringLiteral("trigger"), trigger},
        {QStringLiteral("export"), exportFile},
        {QStringLiteral("options"), sliders},
        {QStringLiteral("bell"), bell},
        {QStringLiteral("multiscreen"), multiScreen},
        {QStringLiteral("checklist"), checklist},
        {QStringLiteral("help"), help},
        {QStringLiteral("about"), about},
        {QStringLiteral("logout"), logout},
        {QStringLiteral("play"), play},
        {QStringLiteral("stop"), stop},
        {QStringLiteral("previous"), previous},
        {QStringLiteral("reverse"), reverse},
        {QStringLiteral("next"), next},
        {QStringLiteral("magnifier"), magnifier},
        {QStringLiteral("zoomout"), [](QPainter& p, const Ink& ink) { zoomSign(p, ink, false); }},
        {QStringLiteral("zoomin"), [](QPainter& p, const Ink& ink) { zoomSign(p, ink, true); }},
        {QStringLiteral("speaker"), speaker},
        {QStringLiteral("camera"), camera},
        {QStringLiteral("search"), search},
        {QStringLiteral("record"), record},
        {QStringLiteral("microphone"), microphone},
        {QStringLiteral("up"), direction(270)},
        {QStringLiteral("down"), direction(90)},
        {QStringLiteral("left"), direction(180)},
        {QStringLiteral("right"), direction(0)},
        {QStringLiteral("upleft"), direction(225)},
        {QStringLiteral("upright"), direction(315)},
        {QStringLiteral("downleft"), direction(135)},
        {QStringLiteral("downright"), direction(45)},
        {QStringLiteral("home"), home},
        {QStringLiteral("focusnear"), focusNear},
        {QStringLiteral("focusfar"), focusFar},
        {QStringLiteral("keyboard"), keyboard},
        {QStringLiteral("ptz"), ptzDome},
        {QStringLiteral("backspace"), backspace},
        {QStringLiteral("cursorleft"), cursorArrow(false)},
        {QStringLiteral("cursorright"), cursorArrow(true)},
        {QStringLiteral("shift"), shift(false)},
        {QStringLiteral("shift-on"), shift(true)},
        {QStringLiteral("symbol"), symbol(false)},
        {QStringLiteral("symbol-on"), symbol(true)},
    };
    return glyphTable;
}

}  // namespace

// Lets a caller such as buttonStrip turn down an unknown name before it makes a picture.
bool exists(const QString& name) { return table().contains(name); }

bool draw(QPainter& painter, const QString& name, const QRectF& box, const Ink& ink)
{
    const auto it = table().constFind(name);
    // Leaves before the painter is touched, so an unknown name draws nothing and changes no
    // setting.
    if (it == table().constEnd())
        return false;
    // The shorter side sets the scale, so symbols keep their proportions in a box that is not
    // square.
    const qreal scale = qMin(box.width(), box.height()) / 24.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Puts the grid's centre (12, 12) on the centre of the box: a 36 by 24 box at the origin has
    // scale 1 and moves the grid 6 to the right. The offset is in the caller's units, so it must
    // come before scale.
    painter.translate(box.center().x() - 12.0 * scale, box.center().y() - 12.0 * scale);
    painter.scale(scale, scale);
    (*it)(painter, ink);
    // Also drops the pen and brush the glyph left behind.
    painter.restore();
    return true;
}

}  // namespace glyphs
