#pragma once
#include "Glyphs.h"

#include <QRectF>

class QPainter;

// How a button looks in each of its states, for the light panels (bars and
// side panels) and for the dark on-screen keyboards.
enum class ButtonState { Normal, Hover, Pressed, Checked, CheckedHover, CheckedPressed, Disabled, Focus, HoverFocus };

namespace buttonlook {

// The state of frame i of a strip, in strip order: normal, hover, pressed,
// checked, checked-hover, checked-pressed, disabled.
ButtonState stripFrameState(int frame);

bool isChecked(ButtonState state);
bool isPressed(ButtonState state);

// A rounded plate on a light panel, with its ink for the symbol on it.
void drawPanelPlate(QPainter& painter, const QRectF& rect, ButtonState state);
glyphs::Ink panelInk(ButtonState state);

// A key of the dark on-screen keyboards and its ink.
void drawKeyFace(QPainter& painter, const QRectF& rect, ButtonState state, qreal radius);
glyphs::Ink keyInk(ButtonState state);

// A panel button: plate, then the symbol, moved down a pixel while pressed.
void drawPanelButton(QPainter& painter, const QRectF& rect, ButtonState state, const QString& glyph);

}  // namespace buttonlook
