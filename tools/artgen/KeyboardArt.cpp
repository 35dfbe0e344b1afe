// Keys of the on-screen keyboards. State letters of the picture keys:
// a normal, b hover, c pressed, d focus, e hover with focus, f disabled.
#include "ButtonLook.h"
#include "Drawers.h"
#include "Palette.h"

#include <QHash>
#include <QPainter>

namespace drawers {
namespace {

// Writes *state only when the letter is in the table. The callers declare their state without a
// value, so they must return on false before they read it.
bool keyStateOf(const QString& letter, ButtonState* state)
{
    // Single letters and words share one table, so a manifest line may use either. Hover and hover
    // with focus have only the letters b and e: the word "hover" is refused.
    static const QHash<QString, ButtonState> states = {
        {QStringLiteral("a"), ButtonState::Normal},        {QStringLiteral("b"), ButtonState::Hover},
        {QStringLiteral("c"), ButtonState::Pressed},       {QStringLiteral("d"), ButtonState::Focus},
        {QStringLiteral("e"), ButtonState::HoverFocus},    {QStringLiteral("f"), ButtonState::Disabled},
        {QStringLiteral("normal"), ButtonState::Normal},   {QStringLiteral("focus"), ButtonState::Focus},
        {QStringLiteral("pressed"), ButtonState::Pressed}, {QStringLiteral("disabled"), ButtonState::Disabled},
    };
    const auto it = states.constFind(letter);
    if (it == states.constEnd())
        return false;
    *state = *it;
    return true;
}

// Gives an empty string for a key that is not in the table, which glyphKey() treats as a bad
// argument.
QString glyphOfKey(const QString& key)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("space"), QStringLiteral("space")},
        {QStringLiteral("backspace"), QStringLiteral("backspace")},
        {QStringLiteral("left"), QStringLiteral("cursorleft")},
        {QStringLiteral("right"), QStringLiteral("cursorright")},
        {QStringLiteral("shift"), QStringLiteral("shift")},
        {QStringLiteral("shift-on"), QStringLiteral("shift-on")},
        {QStringLiteral("symbol"), QStringLiteral("symbol")},
        {QStringLiteral("symbol-on"), QStringLiteral("symbol-on")},
    };
    return names.value(key);
}

// Paints the face first and the symbol over it. With an empty glyph the face stays bare, which is
// what key() and padKey() ask for.
QImage keyPicture(const PictureEntry& entry, ButtonState state, const QString& glyph, qreal radius)
{
    QImage image = blankPicture(entry);
    QPainter p(&image);
    const QRectF r(0, 0, entry.width(), entry.height);
    buttonlook::drawKeyFace(p, r, state, radius);
    // glyphs::draw() fits a square design into its box, so it could not stretch the bracket along
    // a wide bar.
    if (glyph == QLatin1String("space")) {
        // The space bar's bracket spans a third of the bar.
        const glyphs::Ink ink = buttonlook::keyInk(state);
        const QPointF c = r.center() + (buttonlook::isPressed(state) ? QPointF(1, 1) : QPointF());
        // Half the bracket's width: a bar 300 wide gives 50, so the bracket runs 100.
        const qreal half = r.width() / 6.0;
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(ink.line, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(
            QPolygonF({c + QPointF(-half, -5), c + QPointF(-half, 5), c + QPointF(half, 5), c + QPointF(half, -5)}));
    } else if (!glyph.isEmpty()) {
        // Taken from the shorter edge so that the symbol fits both ways: a 60 x 40 key gives a
        // square of 22. A pressed key moves it one pixel right and down.
        const qreal side = qMin(r.width(), r.height()) * 0.55;
        QRectF box(0, 0, side, side);
        box.moveCenter(r.center() + (buttonlook::isPressed(state) ? QPointF(1, 1) : QPointF()));
        glyphs::draw(p, glyph, box, buttonlook::keyInk(state));
    }
    return image;
}

}  // namespace

QList<QImage> key(const PictureEntry& entry)
{
    ButtonState state;
    if (!keyStateOf(entry.argument, &state))
        return {};
    return {keyPicture(entry, state, QString(), 6)};
}

// The argument is the key, a comma and the state, such as "shift,c". A missing part reads as an
// empty string, which is in neither table, so "shift" alone gives an empty list.
QList<QImage> glyphKey(const PictureEntry& entry)
{
    const QStringList parts = entry.argument.split(QLatin1Char(','));
    const QString glyph = glyphOfKey(parts.value(0));
    ButtonState state;
    if (glyph.isEmpty() || !keyStateOf(parts.value(1), &state))
        return {};
    return {keyPicture(entry, state, glyph, 6)};
}

QList<QImage> padKey(const PictureEntry& entry)
{
    ButtonState state;
    if (!keyStateOf(entry.argument, &state))
        return {};
    return {keyPicture(entry, state, QString(), 10)};
}

}  // namespace drawers
