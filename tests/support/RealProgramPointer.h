#pragma once
// The places of the live view's controls on a 1920x1080 screen, from the
// screens' design tables, and a real pointer (xdotool) that presses, releases
// and clicks there. The control bar and its dialogs keep their design pixels
// (they do not scale); the side panel is placed from the bottom of the
// window, so its places need the window's height.

#include "tests/support/VirtualDisplay.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace pointer {

// ---- control bar (53 pixels high, at the top of the screen) ----------------
// The right-hand group is anchored to the right edge: on a bar 1920 pixels
// wide the event notification button stands at x 1763.
inline QRect eventNotificationButton() { return {1763, 9, 38, 38}; }

// ---- side panel (307 pixels wide, below the bar) ----------------------------
constexpr int kSidePanelTop = 53;
// The side panel's control pad, 282 x 233, 348 pixels above the bottom of a
// window windowHeight high.
inline QRect sidePanelPad(int windowHeight) { return {12, kSidePanelTop + windowHeight - 348, 282, 233}; }

// The pad's buttons by index, relative to the pad's top-left corner.
inline QRect sidePanelButton(int index, int windowHeight)
{
    static constexpr int kPadButtons[18][4] = {
        {10, 7, 40, 40},    {51, 7, 40, 40},    {92, 7, 40, 40},    {133, 7, 40, 40},   {158, 57, 42, 44},
        {200, 57, 34, 44},  {234, 57, 42, 44},  {158, 101, 42, 30}, {200, 101, 34, 30}, {234, 101, 42, 30},
        {158, 131, 42, 44}, {200, 131, 34, 44}, {234, 131, 42, 44}, {10, 186, 56, 40},  {66, 186, 56, 40},
        {140, 186, 43, 40}, {187, 186, 44, 40}, {231, 186, 43, 40}};
    if (index < 0 || index >= 18)
        return {};
    const QPoint pad = sidePanelPad(windowHeight).topLeft();
    const int* r = kPadButtons[index];
    return {pad.x() + r[0], pad.y() + r[1], r[2], r[3]};
}
constexpr int kPtzLeftButton = 7;

// The preset list, 150 x 30, inside the pad.
inline QRect presetList(int windowHeight)
{
    return QRect(6, 89, 150, 30).translated(sidePanelPad(windowHeight).topLeft());
}

// ---- dialogs and boxes centred on the screen ----------------------------------
inline QRect centredOnScreen(const QSize& size)
{
    return {(1920 - size.width()) / 2, (1080 - size.height()) / 2, size.width(), size.height()};
}
// The event notification dialog, 960 x 520.
inline QRect eventDialog() { return centredOnScreen({960, 520}); }
// The warning box with one OK button (540 x 290): its OK button.
inline QRect warningBoxOkButton()
{
    const QRect box = centredOnScreen({540, 290});
    return {box.x() + (540 - 120) / 2, box.y() + 230, 120, 40};
}

// ---- the real pointer -----------------------------------------------------------
// Moves the pointer to p (waiting until the server has it there).
inline void moveTo(const VirtualDisplay& display, const QPoint& p)
{
    display.movePointer(p.x(), p.y());
}
inline void pressAt(const VirtualDisplay& display, const QPoint& p)
{
    moveTo(display, p);
    display.xdotool({"mousedown", "1"});
}
inline void release(const VirtualDisplay& display) { display.xdotool({"mouseup", "1"}); }
inline void clickAt(const VirtualDisplay& display, const QPoint& p)
{
    moveTo(display, p);
    display.xdotool({"click", "1"});
}
inline void clickAt(const VirtualDisplay& display, const QRect& control) { clickAt(display, control.center()); }

}  // namespace pointer
