// The login page: background, text buttons, keyboard buttons of the fields,
// remember boxes and the language list's arrows.
#include "Drawers.h"
#include "Glyphs.h"
#include "Palette.h"
#include "StrokeFont.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace drawers {
namespace {

// A pen is centred on its outline, so half its width falls outside the shape. Callers add that
// half to their margin to keep the border inside the picture.
QRectF inset(const PictureEntry& entry, qreal by)
{
    return QRectF(0, 0, entry.width(), entry.height).adjusted(by, by, -by, -by);
}

}  // namespace

// Paints from back to front. The glow, rings and lettering are translucent and blend with what is
// already there, so the order of the steps matters.
QList<QImage> loginBackground(const PictureEntry& entry)
{
    QImage image = blankPicture(entry);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(0, 0, entry.width(), entry.height);
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0.0, palette::loginNight());
    sky.setColorAt(0.55, QColor(0, 42, 104));
    sky.setColorAt(1.0, palette::loginNight());
    p.fillRect(r, sky);
    // The last stop is fully transparent and also colours everything beyond the radius, so filling
    // the whole picture leaves no visible edge.
    QRadialGradient glow(QPointF(r.width() / 2, r.height() * 0.58), r.width() * 0.45);
    glow.setColorAt(0.0, QColor(40, 110, 200, 90));
    glow.setColorAt(1.0, QColor(40, 110, 200, 0));
    p.fillRect(r, glow);
    p.setBrush(Qt::NoBrush);
    // Each ellipse is centred 0.62 of its radius below the picture, so only its top shows. The
    // first has radius 900 and rises 342 above the bottom edge, the last has radius 1600 and rises
    // 608. Outer rings are also wider and less faint.
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 14 + i * 3), 2.0 + i));
        const qreal radius = 900 + i * 140;
        p.drawEllipse(QPointF(r.width() * 0.5, r.height() + radius * 0.62), radius * 1.5, radius);
    }
    // The maker's mark above the login box.
    const QPointF centre(r.width() / 2, 250);
    // Three discs, largest first, since each covers the middle of the one before. Their height and
    // sizes are fixed pixels, while the sky and rings follow the size of the picture. The outer
    // disc ends at y 312, clear of the name's box, which starts at 330.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(centre, 62, 62);
    p.setBrush(palette::titleSelected());
    p.drawEllipse(centre, 34, 34);
    p.setBrush(palette::loginNight());
    p.drawEllipse(centre, 13, 13);
    strokefont::drawCentred(p, QStringLiteral("KELOMARK"), QRectF(0, 330, r.width(), 50), 34, 5,
                            QColor(255, 255, 255, 220));
    return {image};
}

// Settles colours and border from the argument before a picture is made. An unknown word gives an
// empty list.
QList<QImage> textButton(const PictureEntry& entry)
{
    QColor top(48, 118, 206), bottom(0, 62, 146), border(130, 176, 232);
    qreal borderWidth = 1.5;
    if (entry.argument == QLatin1String("focus")) {
        border = palette::orange();
        borderWidth = 3.0;
    } else if (entry.argument == QLatin1String("pressed")) {
        // Pressed turns the gradient round, dark above light, so the button looks pushed in.
        top = QColor(0, 44, 108);
        bottom = QColor(20, 84, 170);
        border = palette::orange();
        borderWidth = 2.0;
    } else if (entry.argument != QLatin1String("normal")) {
        return {};
    }
    QImage image = blankPicture(entry);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Half the pen plus half a pixel: 1.25 for normal, 2 for focus and 1.5 for pressed. The
    // border's outer edge thus stays half a pixel inside the picture in each state.
    const QRectF r = inset(entry, borderWidth / 2 + 0.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, bottom);
    p.setPen(QPen(border, borderWidth));
    p.setBrush(g);
    p.drawRoundedRect(r, 12, 12);
    // The highlight starts and ends 12 in from the sides, the same as the corner radius, so it
    // stays on the straight part of the top edge. At 2.5 down it also clears the focus border,
    // which reaches 1.5 into the shape.
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
    p.drawLine(QPointF(r.left() + 12, r.top() + 2.5), QPointF(r.right() - 12, r.top() + 2.5));
    return {image};
}

// Draws a light plate with a keyboard symbol. Hover changes plate and symbol colour, focus changes
// the border, and hoverfocus combines both.
QList<QImage> setButton(const PictureEntry& entry)
{
    QColor plate(236, 240, 245), border(176, 184, 196);
    QColor ink = palette::panelDeep();
    qreal borderWidth = 1.2;
    qreal shift = 0;
    const QString& a = entry.argument;
    if (a == QLatin1String("hover")) {
        plate = palette::white();
        ink = palette::hotOrange();
    } else if (a == QLatin1String("hoverfocus")) {
        plate = palette::white();
        ink = palette::hotOrange();
        border = palette::focusOrange();
        borderWidth = 3.0;
    } else if (a == QLatin1String("focus")) {
        border = palette::focusOrange();
        borderWidth = 3.0;
    } else if (a == QLatin1String("pressed")) {
        plate = QColor(200, 208, 218);
        border = palette::focusOrange();
        borderWidth = 3.0;
        shift = 1;
    } else if (a != QLatin1String("normal")) {
        return {};
    }
    QImage image = blankPicture(entry);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Keeps the border's outer edge 3 pixels inside the picture whatever its width. The thicker
    // focus border therefore makes the plate slightly smaller.
    const QRectF r = inset(entry, 3 + borderWidth / 2);
    p.setPen(QPen(border, borderWidth));
    p.setBrush(plate);
    p.drawRoundedRect(r, 8, 8);
    glyphs::Ink glyphInk{ink, palette::orange(), false};
    // The shift is added to all four edges, so the symbol moves without changing size: pressed
    // gives 9, 9, -7, -7 in place of 8, 8, -8, -8.
    glyphs::draw(p, QStringLiteral("keyboard"), r.adjusted(8 + shift, 8 + shift, shift - 8, shift - 8), glyphInk);
    return {image};
}

QList<QImage> checkBox(const PictureEntry& entry)
{
    const QString& a = entry.argument;
    const bool checked = a == QLatin1String("checked") || a == QLatin1String("checkedfocus");
    const bool focus = a == QLatin1String("focus") || a == QLatin1String("checkedfocus");
    const bool disabled = a == QLatin1String("disabled");
    // "unchecked" sets none of the three flags, so it needs its own test to tell it from an
    // unknown word. There is no argument for a ticked disabled box.
    if (!checked && !focus && !disabled && a != QLatin1String("unchecked"))
        return {};
    QImage image = blankPicture(entry);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal borderWidth = focus ? 3.0 : 2.0;
    const QRectF box = inset(entry, 5 + borderWidth / 2);
    p.setPen(
        QPen(focus ? palette::focusOrange() : (disabled ? QColor(150, 150, 150) : QColor(120, 130, 142)), borderWidth));
    p.setBrush(disabled ? QColor(196, 196, 196) : palette::white());
    p.drawRoundedRect(box, 5, 5);
    if (checked) {
        // The tick's points are fractions of the box, so it scales with the picture.
        QPainterPath tick;
        tick.moveTo(box.left() + box.width() * 0.2, box.top() + box.height() * 0.52);
        tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.75);
        tick.lineTo(box.left() + box.width() * 0.82, box.top() + box.height() * 0.25);
        p.setPen(QPen(palette::hotOrange(), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Without this the open path would be filled with the white brush of the box.
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    return {image};
}

// The argument is a direction and an optional "lit", such as "up,lit". An unknown direction gives
// an empty list, but any other second part just draws the arrow grey.
QList<QImage> arrow(const PictureEntry& entry)
{
    const QStringList parts = entry.argument.split(QLatin1Char(','));
    const bool up = parts.value(0) == QLatin1String("up");
    if (!up && parts.value(0) != QLatin1String("down"))
        return {};
    const bool lit = parts.value(1) == QLatin1String("lit");
    QImage image = blankPicture(entry);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(0, 0, entry.width(), entry.height);
    const qreal half = qMin(r.width(), r.height()) * 0.3;
    const QPointF c = r.center();
    // y grows downwards, so -1 turns the triangle's tip up. With half at 10, an up arrow has its
    // base 5.5 below the centre and its tip 6 above.
    const qreal dir = up ? -1 : 1;
    const QPointF pts[3] = {c + QPointF(-half, -dir * half * 0.55), c + QPointF(half, -dir * half * 0.55),
                            c + QPointF(0, dir * half * 0.6)};
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? palette::focusOrange() : QColor(110, 110, 110));
    p.drawPolygon(pts, 3);
    return {image};
}

}  // namespace drawers
