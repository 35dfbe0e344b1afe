/*
 * Computes the bar's rectangles from the screen width alone, interpolating between 1024 and 1920.
 * Left-hand buttons keep their design places, while four right-hand ones are then chained
 * leftwards from the bar's edge.
 */
#include "playback/panels/PHPanelLayout.h"

namespace {

// The right-hand group's gaps shrink from k pixels at 1920 to none at 1024.
int rightGroupGap(int k, int width) { return (k * width - k * 1024) / (-896); }

}  // namespace

PHPanelLayout PHPanelGeometry::compute(int width)
{
    PHPanelLayout out;
    out.barWidth = width - kSearchPanelWidth;
    out.barHeight = kBarHeight;
    for (int i = 0; i < PHPanelButton::Count; ++i) {
        const PHPanelButtonRow& row = PHPanelButtons::row(i);
        const int shift = PHPanelButtons::isRightGroup(i) ? width - PHPanelButtons::kDesignAreaWidth : 0;
        out.button[size_t(i)] = QRect(row.x + shift, row.y, row.width, row.height);
    }
    out.timeSlider = QRect(0, 0, out.barWidth, kTimeSliderHeight);
    // s runs from 0 at 1024 to 100 at 1920, moving the speed slider's left edge from 445 to 545.
    const int s = (100 * width - 102400) / 896;
    out.speedSlider = QRect(s + 445, 39, 150, 20);
    out.speedCaption = QRect(s + 240, 37, 200, 24);
    out.background = QRect(0, kTimeSliderHeight, out.barWidth, kBarHeight - kTimeSliderHeight);

    // Audio, Zoom in, Zoom out, Digital zoom from the right edge leftwards.
    struct Step {
        int index;
        int gap;
    };
    const Step steps[] = {{PHPanelButton::Audio, 15},
                          {PHPanelButton::ZoomIn, 37},
                          {PHPanelButton::ZoomOut, 2},
                          {PHPanelButton::DigitalZoom, 12}};
    int right = out.barWidth;
    for (const Step& step : steps) {
        QRect& r = out.button[size_t(step.index)];
        // rightGroupGap() is negative above 1024, so adding it moves left: at 1920 Audio starts at
        // 1569 - 15 - 1 - 38 = 1515.
        r.moveLeft(right + rightGroupGap(step.gap, width) - 1 - r.width());
        right = r.x();
    }
    // Replaces the width of 150 set above: 60 at 1024, 150 at 1920.
    out.speedSlider.setWidth((90 * width - 92160) / 896 + 60);
    return out;
}
