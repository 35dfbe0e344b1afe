// Backgrounds and small pictures of the live and playback panels.
#include "Drawers.h"
#include "Glyphs.h"
#include "Palette.h"
#include "StrokeFont.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace drawers {
namespace {

// Fills the bar behind controlBar() and the playback logo, so the two share one look. darker(108)
// divides the brightness by 1.08, a slight shade towards the bottom.
void barGradient(QPainter& p, const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, palette::panelLight());
    g.setColorAt(0.45, palette::panel());
    g.setColorAt(1.0, palette::panel().darker(108));
    p.fillRect(r, g);
}

// The maker's mark: a lens in a rounded square, then the name in capitals.
void brandMark(QPainter& p, const QPointF& origin, qreal size)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF square(origin, QSizeF(size, size));
    QLinearGradient g(square.topLeft(), square.bottomLeft());
    g.setColorAt(0.0, palette::checkedFill().lighter(125));
    g.setColorAt(1.0, palette::checkedDeep());
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The corner and the discs are fractions of size, so the mark keeps its proportions at 28 and
    // at 30. The discs go from large to small because each covers the middle of the last.
    p.drawRoundedRect(square, size * 0.22, size * 0.22);
    p.setBrush(palette::white());
    p.drawEllipse(square.center(), size * 0.32, size * 0.32);
    p.setBrush(palette::titleSelected());
    p.drawEllipse(square.center(), size * 0.17, size * 0.17);
    p.setBrush(palette::ink());
    p.drawEllipse(square.center(), size * 0.07, size * 0.07);
    const qreal cap = size * 0.38;
    const QString name = QStringLiteral("KELOMARK");
    // drawCentred() centres its text, so a box of exactly the measured width makes the name start
    // at the box's left edge. With size 28 that is 35 right of the origin, 7 past the square.
    const qreal width = strokefont::textWidth(name, cap);
    strokefont::drawCentred(p, name, QRectF(origin.x() + size * 1.25, origin.y(), width, size), cap, size * 0.07,
                            palette::panelDeep());
}

// The white is translucent, so the background shows through. Callers pass rectangles on half
// pixels, which puts the one-pixel border on whole pixels.
void clockWindow(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(palette::panelShade(), 1.0));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(r, 5, 5);
}

// The two kinds of bar differ only in the colour of the top line. Both lines run half a pixel
// inside the edge, through the middle of the first and last pixel rows.
QImage controlBar(const PictureEntry& entry, bool playback)
{
    QImage image = blankPicture(entry);
    QPainter p(&image);
    const QRectF r(0, 0, entry.width(), entry.height);
    barGradient(p, r);
    p.setPen(QPen(playback ? palette::panelShade() : palette::white(), 1.0));
    p.drawLine(QPointF(0, 0.5), QPointF(r.width(), 0.5));
    p.setPen(QPen(palette::panelBorder(), 1.0));
    p.drawLine(QPointF(0, r.height() - 0.5), QPointF(r.width(), r.height() - 0.5));
    return image;
}

// A dark left half beside a light right half looks like a groove. A picture 2 wide gives each one
// pixel.
QImage separator(const PictureEntry& entry)
{
    QImage image = blankPicture(entry);
    QPainter p(&image);
    // The stops of each gradient keep one colour and change only its opacity, so the line fades
    // out at both ends without changing tint.
    QLinearGradient dark(0, 0, 0, entry.height);
    dark.setColorAt(0.0, QColor(120, 148, 182, 0));
    dark.setColorAt(0.5, QColor(120, 148, 182, 255));
    dark.setColorAt(1.0, QColor(120, 148, 182, 0));
    QLinearGradient light(0, 0, 0, entry.height);
    light.setColorAt(0.0, QColor(255, 255, 255, 0));
    light.setColorAt(0.5, QColor(255, 255, 255, 255));
    light.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, entry.width() / 2.0, entry.height), dark);
    p.fillRect(QRectF(entry.width() / 2.0, 0, entry.width() / 2.0, entry.height), light);
    return image;
}

}  // namespace

// Picks the picture by the argument, and an unknown word gives an empty list.
QList<QImage> panel(const PictureEntry& entry)
{
    if (entry.argument == QLatin1String("bar"))
        return {controlBar(entry, false)};
    if (entry.argument == QLatin1String("playbackbar"))
        return {controlBar(entry, true)};
    if (entry.argument == QLatin1String("line"))
        return {separator(entry)};
    return {};
}

// The positions are fixed pixels that match where the panels write their text, so they must change
// together with those panels. Only the playback picture gets a bar behind it, and that comes first
// because it would cover the mark.
QList<QImage> logo(const PictureEntry& entry)
{
    QImage image = blankPicture(entry);
    QPainter p(&image);
    if (entry.argument == QLatin1String("side")) {
        // The side panel writes its date and time on the right-hand part.
        brandMark(p, QPointF(4, 9), 28);
        clockWindow(p, QRectF(140.5, 6.5, 139, 33));
    } else if (entry.argument == QLatin1String("playback")) {
        // The search panel writes its date and time from x 216 on, y 19 to 39.
        barGradient(p, QRectF(0, 0, entry.width(), entry.height));
        brandMark(p, QPointF(10, 14), 30);
        // This window spans x 208.5 to 346.5 and y 13.5 to 45.5, which leaves the text 7.5 free at
        // the left, 5.5 above and 6.5 below.
        clockWindow(p, QRectF(208.5, 13.5, 138, 32));
    } else {
        return {};
    }
    return {image};
}

// The shapes are laid out for a 16 x 16 icon and do not scale with the entry's size.
QList<QImage> treeIcon(const PictureEntry& entry)
{
    QImage image = blankPicture(entry);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor body = palette::panelBorder();
    // Sets pen and brush anew on each call, because the one before ends with no pen and a green
    // brush. The light sits 2.5 in from the right edge at half height: for the box at 1.5, 1.5
    // that is x 10, y 4.
    auto recorder = [&](const QRectF& r) {
        p.setPen(QPen(palette::panelDeep(), 1.0));
        p.setBrush(body);
        p.drawRoundedRect(r, 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(palette::green());
        p.drawEllipse(QPointF(r.right() - 2.5, r.center().y()), 1.1, 1.1);
    };
    if (entry.argument == QLatin1String("systems")) {
        // Three boxes stacked edge to edge, the middle one moved 2 right so that they read as
        // separate units.
        recorder(QRectF(1.5, 1.5, 11, 5));
        recorder(QRectF(3.5, 6.5, 11, 5));
        recorder(QRectF(1.5, 11.5, 11, 4));
    } else if (entry.argument == QLatin1String("system")) {
        recorder(QRectF(0.5, 4.5, 15, 7));
    } else if (entry.argument == QLatin1String("camera")) {
        glyphs::Ink ink{palette::panelDeep(), palette::titleSelected(), false};
        glyphs::draw(p, QStringLiteral("camera"), QRectF(0, 0, 16, 16), ink);
    } else {
        return {};
    }
    return {image};
}

// Layers a translucent tint, a solid title strip over the top 15 percent, a frame and a camera
// symbol.
QList<QImage> dragTile(const PictureEntry& entry)
{
    QImage image = blankPicture(entry);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(0, 0, entry.width(), entry.height);
    QColor fillColour = palette::titleSelected();
    fillColour.setAlpha(70);
    p.fillRect(r, fillColour);
    p.fillRect(QRectF(0, 0, r.width(), r.height() * 0.15), palette::titleSelected());
    p.setPen(QPen(palette::titleSelected(), 4));
    p.setBrush(Qt::NoBrush);
    // The pen is 4 wide, so an inset of 2 puts the frame's outer edge exactly on the picture's
    // edge.
    p.drawRect(r.adjusted(2, 2, -2, -2));
    glyphs::Ink ink{palette::white(), palette::titleSelected(), false};
    // The symbol is sized by the height and lowered by 6 to allow for the title strip. With a
    // height of 100 it is 45 high and starts at 33.5, below the strip's end at 15.
    const qreal side = r.height() * 0.45;
    glyphs::draw(p, QStringLiteral("camera"),
                 QRectF(r.center().x() - side / 2, r.center().y() - side / 2 + 6, side, side), ink);
    return {image};
}

QList<QImage> warning(const PictureEntry& entry)
{
    QImage image = blankPicture(entry);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal w = entry.width();
    const qreal h = entry.height;
    // Closing the path lets the round join also apply at the top corner, where the outline starts.
    // The margins leave room for the half of the pen that falls outside.
    QPainterPath sign;
    sign.moveTo(w / 2, 3);
    sign.lineTo(w - 2, h - 4);
    sign.lineTo(2, h - 4);
    sign.closeSubpath();
    p.setPen(QPen(QColor(120, 80, 0), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, QColor(255, 222, 80));
    g.setColorAt(1.0, palette::orange());
    p.setBrush(g);
    p.drawPath(sign);
    // The mark's box is centred at 57.5 percent of the height, below the middle, where the
    // triangle is wider.
    strokefont::drawCentred(p, QStringLiteral("!"), QRectF(0, h * 0.3, w, h * 0.55), h * 0.4, 3.6, palette::ink());
    return {image};
}

QList<QImage> speedScale(const PictureEntry& entry)
{
    // Five speed steps, slowest at the left, under the slider's handle.
    QImage image = blankPicture(entry);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(0, 0, entry.width(), entry.height);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(170, 170, 174));
    g.setColorAt(1.0, QColor(140, 139, 144));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    const QStringList labels = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8"),
                                QStringLiteral("16")};
    // Five marks have four gaps between margins of 10: a width of 220 gives steps of 50 and marks
    // at 10, 60, 110, 160 and 210. The 4 must follow the number of labels.
    const qreal step = (r.width() - 20) / 4.0;
    for (int i = 0; i < labels.size(); ++i) {
        const qreal x = 10 + i * step;
        p.setPen(QPen(palette::white(), 1.0));
        p.drawLine(QPointF(x, r.height() - 5), QPointF(x, r.height() - 1));
        // The label box reaches 10 to each side of its mark, the same as the margin, so the first
        // and last labels stay inside the picture.
        strokefont::drawCentred(p, labels[i], QRectF(x - 10, 2, 20, 10), 6, 1.1, palette::white());
    }
    return {image};
}

}  // namespace drawers
