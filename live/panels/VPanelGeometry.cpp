/*
 * Computes the side panel's rectangles from the window's height alone, keeping no state. The
 * panel's rectangle is in its parent's coordinates, the others in the panel's own.
 */
#include "live/panels/VPanelGeometry.h"

#include "live/panels/VPanelButtons.h"

namespace {
constexpr int kVPanelInset = 12;
constexpr int kVPanelInnerWidth = 282;
constexpr int kVPanelPageTop = 24;
// Distances from the window's bottom edge, and the heights they go with.
constexpr int kVPanelPageRise = 394;
constexpr int kVPanelPadRise = 348;
constexpr int kVPanelPadHeight = 233;
constexpr int kVPanelLogoRise = 115;
constexpr int kVPanelLogoHeight = 46;
constexpr int kVPanelClockRise = 100;
constexpr int kVPanelClockHeight = 20;
}  // namespace

VPanelGeometry VPanelLayout::compute(int height)
{
    VPanelGeometry g;
    g.panel = QRect(0, kPanelTop, kPanelWidth, height - kPanelTop);
    // For height 1080 the page is 1080 - 394 = 686 high and ends at 710, while the pad starts at
    // 1080 - 348 = 732. That gap of 22 stays the same for every height.
    g.page = QRect(kVPanelInset, kVPanelPageTop, kVPanelInnerWidth, height - kVPanelPageRise);
    g.pad = QRect(kVPanelInset, height - kVPanelPadRise, kVPanelInnerWidth, kVPanelPadHeight);
    g.combo = QRect(g.pad.x() + 6, g.pad.y() + 89, 150, 30);
    g.presetLabel = QRect(g.pad.x() + 6, g.pad.y() + 64, 160, 20);
    g.dateTime = QRect(kVPanelInset, height - kVPanelLogoRise, kVPanelInnerWidth, kVPanelLogoHeight);
    g.date = QRect(158, height - kVPanelClockRise, 60, kVPanelClockHeight);
    g.time = QRect(230, height - kVPanelClockRise, 54, kVPanelClockHeight);
    return g;
}

// With the pad at (12, 732), DigitalZoom at (140, 186) lands at (152, 918).
QRect VPanelLayout::buttonRect(const QRect& pad, int index)
{
    const VPanelButtonRow& row = VPanelButtons::row(index);
    return QRect(pad.x() + row.x, pad.y() + row.y, row.width, row.height);
}
