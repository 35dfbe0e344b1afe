// State icons of a tile's title bar. "in" icons sit on the selected tile's
// orange bar, "out" icons on the grey bar of the other tiles; "off" marks a
// capability the user has no right to.
#include "Drawers.h"
#include "Glyphs.h"
#include "Palette.h"
#include "StrokeFont.h"

#include <QPainter>

namespace drawers {
namespace {

struct IconInk {
    QColor line;
    QColor alarm;
};

// Chooses colours that stand out from the bar the icon sits on. The off state replaces only the
// line colour; the alarm colour still depends on the selection alone.
IconInk inkFor(bool selected, bool off)
{
    IconInk ink;
    ink.line = selected ? palette::white() : QColor(214, 218, 224);
    ink.alarm = selected ? QColor(150, 20, 20) : QColor(255, 96, 80);
    if (off)
        ink.line = selected ? QColor(246, 206, 170) : QColor(150, 158, 168);
    return ink;
}

void recordingIcon(QPainter& p, const QRectF& r, const QString& letter, const IconInk& ink)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(ink.line, 1.2));
    p.setBrush(palette::red());
    // The dot spans 2.9 to 12.1 from the left edge before its outline is added, which keeps it
    // clear of the letter box starting at 14.
    p.drawEllipse(QPointF(r.left() + 7.5, r.center().y()), 4.6, 4.6);
    strokefont::drawCentred(p, letter, QRectF(r.left() + 14, r.top(), 10, r.height()), 9, 1.6, ink.line);
}

void motionIcon(QPainter& p, const QRectF& r, const IconInk& ink)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.alarm);
    p.drawRoundedRect(QRectF(r.left() + 9, r.top() + 5, 7, 9), 1.5, 1.5);
    p.setPen(QPen(ink.line, 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal y = r.top() + 6.5 + i * 3;
        // The middle line starts two units further left than its neighbours, at 2 instead of 4,
        // and all three end at 7, just short of the box that begins at 9.
        p.drawLine(QPointF(r.left() + 2 + (i == 1 ? 0 : 2), y), QPointF(r.left() + 7, y));
    }
}

void inputIcon(QPainter& p, const QRectF& r, const QString& number, const IconInk& ink)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(ink.line, 1.2));
    p.setBrush(ink.alarm);
    p.drawRoundedRect(QRectF(r.left() + 2.5, r.top() + 3.5, 13, 12), 2, 2);
    // The number gets the same rectangle as the box, so it lands in the middle of it.
    strokefont::drawCentred(p, number, QRectF(r.left() + 2.5, r.top() + 3.5, 13, 12), 7, 1.5, ink.line);
}

void glyphIcon(QPainter& p, const QRectF& r, const QString& glyph, const IconInk& ink, bool sound)
{
    glyphs::Ink g;
    g.line = ink.line;
    g.accent = ink.alarm;
    // Only the audio icon can pass true here; it shows its on or off state through this flag.
    g.checked = sound;
    glyphs::draw(p, glyph, QRectF(r.left() + 1, r.top() + 1.5, 16, 16), g);
}

void offMark(QPainter& p, const QRectF& r, bool selected)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(selected ? QColor(150, 20, 20) : palette::red(), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + 3, r.bottom() - 3), QPointF(r.right() - 3, r.top() + 3));
}

}  // namespace

// The argument reads kind, bar and an optional off, separated by commas. "input-3,out,off" draws
// input number 3 in the dimmed ink of the grey bar with the off stroke across it. An unknown bar
// or kind gives an empty list, which stands for failure.
QList<QImage> titleIcon(const PictureEntry& entry)
{
    // value() yields an empty string for a missing part, so an absent third part means not off,
    // while an absent second part is refused below.
    const QStringList parts = entry.argument.split(QLatin1Char(','));
    const QString kind = parts.value(0);
    const bool selected = parts.value(1) == QLatin1String("in");
    const bool off = parts.value(2) == QLatin1String("off");
    if (parts.value(1) != QLatin1String("in") && parts.value(1) != QLatin1String("out"))
        return {};
    QImage image = blankPicture(entry);
    QPainter p(&image);
    const QRectF r(0, 0, entry.width(), entry.height);
    const IconInk ink = inkFor(selected, off);
    // The two prefixed kinds carry their label in the name: mid() cuts the prefix off, so
    // "input-12" passes "12" on to be drawn.
    if (kind == QLatin1String("ptz"))
        glyphIcon(p, r, QStringLiteral("ptz"), ink, false);
    else if (kind == QLatin1String("magnifier"))
        glyphIcon(p, r, QStringLiteral("zoomin"), ink, false);
    else if (kind == QLatin1String("audio"))
        glyphIcon(p, r, QStringLiteral("speaker"), ink, !off);
    else if (kind.startsWith(QLatin1String("rec-")))
        recordingIcon(p, r, kind.mid(4), ink);
    else if (kind == QLatin1String("motion"))
        motionIcon(p, r, ink);
    else if (kind.startsWith(QLatin1String("input-")))
        inputIcon(p, r, kind.mid(6), ink);
    else
        return {};
    // The stroke is drawn last so that it lies over the icon. Audio is left out because its glyph
    // already received the off state.
    if (off && kind != QLatin1String("audio"))
        offMark(p, r, selected);
    return {image};
}

}  // namespace drawers
