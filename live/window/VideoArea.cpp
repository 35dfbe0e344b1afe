/*
 * Computes the tile area of the live window and the strips and margin lines around it from the
 * sizes alone.
 */
#include "live/window/VideoArea.h"

#include <algorithm>

VideoArea videoAreaFor(const VideoAreaInput& in)
{
    const bool panel = in.sidePanelShown && !in.fullScreen;
    const int panelWidth = panel ? in.sidePanelWidth : 0;
    const int barHeight = in.fullScreen ? 0 : in.barHeight;
    // Keeps the remainders below from dividing by zero.
    const int columns = std::max(in.columns, 1);
    const int rows = std::max(in.rows, 1);

    VideoArea a;
    a.x = panelWidth + 2;
    a.y = barHeight + 1;
    a.rawWidth = std::max(in.windowWidth - 4 - panelWidth, 0);
    a.rawHeight = std::max(in.windowHeight - 2 - barHeight, 0);
    // With a raw width of 796 and 3 columns the tiles take 795 and the right strip gets the
    // remaining pixel; the height works the same way with the rows.
    a.width = a.rawWidth - a.rawWidth % columns;
    a.height = a.rawHeight - a.rawHeight % rows;
    a.repaintRect = QRect(panelWidth, barHeight, a.rawWidth + 4, std::max(in.windowHeight - barHeight, 0));
    a.rightStrip = QRect(a.x + a.width, a.y, a.rawWidth - a.width, a.rawHeight);
    a.bottomStrip = QRect(a.x, a.y + a.height, a.width, a.rawHeight - a.height);
    a.lineAbove = QRect(a.x - 2, a.y - 1, a.rawWidth + 4, 1);
    a.lineBelow = QRect(a.x - 2, a.y + a.rawHeight, a.rawWidth + 4, 1);
    a.columnLeft = QRect(a.x - 2, a.y, 2, a.rawHeight);
    a.columnRight = QRect(a.x + a.rawWidth, a.y, 2, a.rawHeight);
    return a;
}
