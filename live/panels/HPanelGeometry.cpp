/*
 * Computes the bar's positions in two passes. compute first shifts the design positions by group,
 * then placeMiddle and placeRight overwrite the x of the controls that hang on a neighbour. Both
 * read x values already shifted, so they have to run after the loops.
 */
#include "live/panels/HPanelGeometry.h"

namespace {

constexpr int kLeftGroupShift = 16;
constexpr int kFirstShiftedButton = PanelButton;
constexpr int kFirstRightButton = SoftTriggerButton;
constexpr int kFirstRightLine = 3;
constexpr int kLineWidth = 2;

int lastLaidOutLayoutButton(bool sixteenChannelsLaidOut)
{
    return sixteenChannelsLaidOut ? SixteenChannelsButton : SixteenChannelsButton - 1;
}

void placeMiddle(HPanelGeometry& g, bool sixteenChannelsLaidOut)
{
    const HPanelItemGeometry& last = g.button[lastLaidOutLayoutButton(sixteenChannelsLaidOut)];
    g.line[1].x = last.x + last.width + 9;
    g.combo.x = g.line[1].x + kLineWidth + 9;
    g.button[SequentialModeButton].x = g.combo.x + g.combo.width + 6;
    g.button[SequentialSettingButton].x = g.button[SequentialModeButton].x + g.button[SequentialModeButton].width + 1;
    g.line[2].x = g.button[SequentialSettingButton].x + g.button[SequentialSettingButton].width + 9;
}

void placeRight(HPanelGeometry& g, bool narrow)
{
    HPanelItemGeometry* b = g.button;
    const int gap = narrow ? 6 : 9;
    if (narrow) {
        b[LogoutButton].x += 8;
        b[AboutButton].x = b[LogoutButton].x - b[AboutButton].width - 4;
    }
    g.line[4].x = b[AboutButton].x - kLineWidth - gap;
    b[AlarmButton].x = g.line[4].x - b[AlarmButton].width - (narrow ? 6 : 8);
    const int beforeAlarm = narrow ? 5 : 6;
    b[SysSettingButton].x = b[AlarmButton].x - b[SysSettingButton].width - beforeAlarm;
    // Shares its right edge with SysSettingButton; the two take turns, one in playback and one in
    // live view.
    b[ExportAviFileButton].x = b[AlarmButton].x - b[ExportAviFileButton].width - beforeAlarm;
}

}  // namespace

HPanelGeometry HPanelLayout::compute(int width, bool sixteenChannelsLaidOut)
{
    HPanelGeometry g;
    g.width = width;
    // Negative on a bar narrower than the design, which moves the right group left.
    const int rightShift = width - HPanelButtons::kDesignWidth;
    for (int i = 0; i < HPanelButtons::kButtonCount; ++i) {
        g.button[i] = HPanelButtons::row(i).design;
        if (i >= kFirstRightButton)
            g.button[i].x += rightShift;
        else if (i >= kFirstShiftedButton)
            g.button[i].x += kLeftGroupShift;
    }
    for (int k = 0; k < HPanelButtons::kLineCount; ++k) {
        g.line[k] = HPanelButtons::designLine(k);
        g.line[k].x += k >= kFirstRightLine ? rightShift : kLeftGroupShift;
    }
    g.combo = HPanelButtons::designCombo();
    placeMiddle(g, sixteenChannelsLaidOut);
    placeRight(g, width <= HPanelButtons::kNarrowScreenWidth);
    return g;
}
