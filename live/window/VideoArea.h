#pragma once
// The video area of the live window: the rectangle between the control bar
// (top) and the side panel (left) in which the tiles lie, with the margins
// and left-over strips painted around it and the rectangle each repaint
// covers. A pure function of the sizes, in the window's coordinates.
//
// With w x h the window, vw the side panel's width (counted only while the
// panel shows and the window is not in full screen) and hh the bar's height
// (not counted in full screen):
//   origin      (vw + 2, hh + 1), or (2, 1) in full screen without panels
//   raw size    W = w - 4 - vw, H = h - 2 - hh
//   tile area   W and H rounded down to multiples of the layout's columns
//               and rows; the rest are the right and bottom strips
//   margins     a one-pixel line just above and just below the raw area,
//               W + 4 wide, and a two-pixel column just left and right of
//               it, H high
//   repaints    (vw, hh) with width W + 4 and height h - hh

#include <QRect>

struct VideoAreaInput {
    int windowWidth = 0;
    int windowHeight = 0;
    int sidePanelWidth = 0;
    int barHeight = 0;
    bool sidePanelShown = false;  // wanted, and the window is not in full screen
    bool fullScreen = false;
    int columns = 1;  // of the current layout; values below 1 count as 1
    int rows = 1;
};

struct VideoArea {
    int x = 0;
    int y = 0;
    int rawWidth = 0;
    int rawHeight = 0;
    int width = 0;  // rawWidth rounded down to a multiple of the columns
    int height = 0;
    QRect repaintRect;
    QRect rightStrip;
    QRect bottomStrip;
    QRect lineAbove;
    QRect lineBelow;
    QRect columnLeft;
    QRect columnRight;
};

VideoArea videoAreaFor(const VideoAreaInput& in);
