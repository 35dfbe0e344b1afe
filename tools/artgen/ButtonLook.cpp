/*
 * Paints the ground of a button and gives out the ink for the symbol on it, with colours picked
 * from the button's state. There is one style for light panels and one for dark keys, and both end
 * in drawPlate, which needs just a PlateLook. drawPanelButton goes the whole way for a panel
 * button: the plate first, then the glyph over it in the ink from panelInk. Nothing is kept
 * between calls, and painter settings are put back by save and restore.
 */
#include "ButtonLook.h"

#include "Palette.h"

#include <QLinearGradient>
#include <QPainter>

namespace buttonlook {

ButtonState stripFrameState(int frame)
{
    // A frame outside 0 to 6 falls back to Normal, so frame 7 would repeat the normal look. Focus
    // and HoverFocus have no frame in a strip.
    static const ButtonState order[] = {ButtonState::Normal,  ButtonState::Hover,        ButtonState::Pressed,
                                        ButtonState::Checked, ButtonState::CheckedHover, ButtonState::CheckedPressed,
                                        ButtonState::Disabled};
    return frame >= 0 && frame < 7 ? order[frame] : ButtonState::Normal;
}

bool isChecked(ButtonState state)
{
    return state == ButtonState::Checked || state == ButtonState::CheckedHover || state == ButtonState::CheckedPressed;
}

bool isPressed(ButtonState state) { return state == ButtonState::Pressed || state == ButtonState::CheckedPressed; }

namespace {

struct PlateLook {
    QColor top;
    QColor bottom;
    QColor border;
    qreal borderWidth;
};

PlateLook panelLook(ButtonState state)
{
    switch (state) {
    case ButtonState::Hover:
    case ButtonState::HoverFocus:
        return {palette::white(), palette::panelLight(), palette::orange(), 2.0};
    case ButtonState::Pressed:
        return {palette::panelShade(), palette::panel(), palette::panelBorder(), 1.0};
    case ButtonState::Checked:
        return {palette::checkedFill().lighter(125), palette::checkedFill(), palette::checkedDeep(), 1.0};
    case ButtonState::CheckedHover:
        return {palette::checkedFill().lighter(140), palette::checkedFill().lighter(108), palette::orange(), 2.0};
    case ButtonState::CheckedPressed:
        return {palette::checkedDeep(), palette::checkedFill(), palette::checkedDeep().darker(130), 1.0};
    case ButtonState::Disabled:
        return {palette::disabledFill(), palette::disabledFill(), palette::disabledFill().darker(112), 1.0};
    case ButtonState::Normal:
    // Focus shares the normal plate and HoverFocus above shares the hover one, so a panel button
    // shows no focus of its own.
    case ButtonState::Focus:
        break;
    }
    return {palette::panelLight(), palette::panel().darker(104), palette::panelShade(), 1.0};
}

PlateLook keyLook(ButtonState state)
{
    const QColor face = palette::keyFace();
    const QColor low = palette::keyFaceLow();
    switch (state) {
    case ButtonState::Hover:
        return {face.lighter(125), low, QColor(90, 90, 90), 1.0};
    case ButtonState::Focus:
    case ButtonState::Checked:
        return {face, low, palette::orange(), 3.0};
    case ButtonState::HoverFocus:
    case ButtonState::CheckedHover:
        return {face.lighter(125), low, palette::orange(), 3.0};
    case ButtonState::Pressed:
    case ButtonState::CheckedPressed:
        // The gradient ends trade places, so a pressed key is shaded the other way up from an idle
        // one.
        return {low, face, palette::keyPressed(), 3.0};
    case ButtonState::Disabled:
        return {QColor(44, 44, 44), QColor(40, 40, 40), QColor(56, 56, 56), 1.0};
    case ButtonState::Normal:
        break;
    }
    return {face, low, QColor(90, 90, 90), 1.0};
}

// A rounded plate with a top-to-bottom gradient, its border inside r.
void drawPlate(QPainter& painter, const QRectF& r, const PlateLook& look, qreal radius)
{
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0.0, look.top);
    gradient.setColorAt(1.0, look.bottom);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(look.border, look.borderWidth));
    painter.setBrush(gradient);
    // The pen is centred on the path, so a wider border has to move the path inwards to keep its
    // outer edge in place: the inset is 0 for width 1, 0.5 for width 2 and 1 for width 3.
    const qreal in = look.borderWidth / 2 - 0.5;
    painter.drawRoundedRect(r.adjusted(in, in, -in, -in), radius, radius);
    painter.restore();
}

}  // namespace

void drawPanelPlate(QPainter& painter, const QRectF& rect, ButtonState state)
{
    const QRectF r = rect.adjusted(1.5, 1.5, -1.5, -1.5);
    // The radius is capped at a quarter of the shorter side, so small plates don't turn into
    // pills: a rect 20 high leaves 17 and gives 4.25 instead of 6.
    const qreal radius = qMin<qreal>(6.0, qMin(r.width(), r.height()) / 4.0);
    drawPlate(painter, r, panelLook(state), radius);
    if (isPressed(state)) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(QColor(0, 0, 0, 50), 1.0));
        painter.drawLine(QPointF(r.left() + radius, r.top() + 1.5), QPointF(r.right() - radius, r.top() + 1.5));
        painter.restore();
    }
}

glyphs::Ink panelInk(ButtonState state)
{
    glyphs::Ink ink;
    // Some glyphs change shape on this flag, as play does when it turns into two bars.
    ink.checked = isChecked(state);
    ink.line = ink.checked ? palette::white() : palette::panelDeep();
    ink.accent = palette::red();
    // Comes last so that it overrides both colours, the red accent included.
    if (state == ButtonState::Disabled) {
        ink.line = palette::disabledInk();
        ink.accent = palette::disabledInk();
    }
    return ink;
}

void drawKeyFace(QPainter& painter, const QRectF& rect, ButtonState state, qreal radius)
{
    drawPlate(painter, rect.adjusted(1.5, 1.5, -1.5, -1.5), keyLook(state), radius);
}

glyphs::Ink keyInk(ButtonState state)
{
    glyphs::Ink ink;
    ink.line = palette::white();
    ink.accent = palette::orange();
    // CheckedHover is not in this test and keeps the white line.
    if (state == ButtonState::Hover || state == ButtonState::HoverFocus)
        ink.line = palette::hotOrange();
    if (state == ButtonState::Disabled) {
        ink.line = palette::keyDisabledInk();
        ink.accent = palette::keyDisabledInk();
    }
    return ink;
}

void drawPanelButton(QPainter& painter, const QRectF& rect, ButtonState state, const QString& glyph)
{
    drawPanelPlate(painter, rect, state);
    const qreal shift = isPressed(state) ? 1.0 : 0.0;
    // Leaves 5 units around the symbol, but the box below never shrinks under 8: a 24 by 24 button
    // gets 14, and a 30 by 12 one gets 8 rather than 2.
    const qreal side = qMin(rect.width(), rect.height()) - 10.0;
    QRectF box(0, 0, qMax<qreal>(side, 8.0), qMax<qreal>(side, 8.0));
    box.moveCenter(rect.center() + QPointF(shift, shift));
    glyphs::draw(painter, glyph, box, panelInk(state));
}

}  // namespace buttonlook
