/*
 * Turns a line of text into one painter path and strokes it with a round pen. drawCentred walks
 * the characters, glyphPath parses the stroke string of each from the glyph table into scaled
 * points, and textWidth gives the width needed for centring. They share one measure: a unit is a
 * sixth of the capital height, and a character advances six units, four for the glyph and two for
 * the gap.
 */
#include "StrokeFont.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace strokefont {
namespace {

// Each glyph is a list of strokes "x,y x,y ..." separated by ';'.
const QHash<QChar, const char*>& glyphTable()
{
    // Built once, on the first call. Point 0,0 is the top left of a glyph and y grows downwards.
    // Letters are keyed as capitals because the lookup converts to upper case.
    static const QHash<QChar, const char*> table = {
        {QLatin1Char('A'), "0,6 2,0 4,6;1,4 3,4"},
        {QLatin1Char('C'), "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5"},
        {QLatin1Char('E'), "4,0 0,0 0,6 4,6;0,3 3,3"},
        {QLatin1Char('G'), "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3 2,3"},
        {QLatin1Char('I'), "1,0 3,0;2,0 2,6;1,6 3,6"},
        {QLatin1Char('K'), "0,0 0,6;4,0 0,4;1.4,2.9 4,6"},
        {QLatin1Char('L'), "0,0 0,6 4,6"},
        {QLatin1Char('M'), "0,6 0,0 2,3 4,0 4,6"},
        {QLatin1Char('O'), "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"},
        {QLatin1Char('P'), "0,6 0,0 3,0 4,1 4,2 3,3 0,3"},
        {QLatin1Char('R'), "0,6 0,0 3,0 4,1 4,2 3,3 0,3;2,3 4,6"},
        {QLatin1Char('S'), "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5"},
        {QLatin1Char('T'), "0,0 4,0;2,0 2,6"},
        {QLatin1Char('V'), "0,0 2,6 4,0"},
        {QLatin1Char('X'), "0,0 4,6;4,0 0,6"},
        {QLatin1Char('Z'), "0,0 4,0 0,6 4,6"},
        {QLatin1Char('0'), "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"},
        {QLatin1Char('1'), "1,1 2,0 2,6;1,6 3,6"},
        {QLatin1Char('2'), "0,1 1,0 3,0 4,1 4,2 0,6 4,6"},
        {QLatin1Char('3'), "0,1 1,0 3,0 4,1 4,2 3,3 4,4 4,5 3,6 1,6 0,5;1,3 3,3"},
        {QLatin1Char('4'), "3,6 3,0 0,4 4,4"},
        {QLatin1Char('5'), "4,0 0,0 0,3 3,3 4,4 4,5 3,6 0,6"},
        {QLatin1Char('6'), "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,4 3,3 0,3"},
        {QLatin1Char('7'), "0,0 4,0 1,6"},
        {QLatin1Char('8'), "1,0 3,0 4,1 4,2 3,3 1,3 0,2 0,1 1,0;1,3 3,3 4,4 4,5 3,6 1,6 0,5 0,4 1,3"},
        {QLatin1Char('9'), "0,5 1,6 3,6 4,5 4,1 3,0 1,0 0,1 0,2 1,3 4,3"},
        {QLatin1Char('?'), "0,1 1,0 3,0 4,1 4,2 2,3.5 2,4.2;2,5.6 2,6"},
        {QLatin1Char('!'), "2,0 2,4;2,5.6 2,6"},
        {QLatin1Char('#'), "1.3,0 1.3,6;2.7,0 2.7,6;0,2 4,2;0,4 4,4"},
        {QLatin1Char('+'), "2,1 2,5;0,3 4,3"},
    };
    return table;
}

QPainterPath glyphPath(QChar c, const QPointF& origin, qreal unit)
{
    QPainterPath path;
    // A character missing from the table gives an empty path, but drawCentred still advances past
    // it, so it leaves a blank of normal width.
    const char* strokes = glyphTable().value(c.toUpper(), nullptr);
    if (!strokes)
        return path;
    const QStringList strokeList = QString::fromLatin1(strokes).split(QLatin1Char(';'));
    for (const QString& stroke : strokeList) {
        const QStringList points = stroke.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int i = 0; i < points.size(); ++i) {
            const QStringList xy = points[i].split(QLatin1Char(','));
            const QPointF p(origin.x() + xy.value(0).toDouble() * unit, origin.y() + xy.value(1).toDouble() * unit);
            if (i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
    }
    return path;
}

}  // namespace

qreal textWidth(const QString& text, qreal capHeight)
{
    // Without this test an empty text would get a width of minus two units.
    if (text.isEmpty())
        return 0;
    const qreal unit = capHeight / 6.0;
    // The last character has no gap after it. Three characters at capHeight 9 have a unit of 1.5
    // and a width of 1.5 * (18 - 2) = 24.
    return unit * (6.0 * text.size() - 2.0);
}

void drawCentred(QPainter& painter, const QString& text, const QRectF& box, qreal capHeight, qreal penWidth,
                 const QColor& colour)
{
    const qreal unit = capHeight / 6.0;
    QPointF origin(box.center().x() - textWidth(text, capHeight) / 2.0, box.center().y() - capHeight / 2.0);
    QPainterPath path;
    for (const QChar c : text) {
        path.addPath(glyphPath(c, origin, unit));
        origin.rx() += 6.0 * unit;
    }
    // Saving and restoring keeps the caller's pen and brush. The brush has to be off, because
    // drawPath would otherwise fill the shapes as well as stroke them.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.restore();
}

}  // namespace strokefont
