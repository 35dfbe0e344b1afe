#pragma once
// Where the playback bar's parts lie for a screen width: the bar's size,
// the ten buttons (the right-hand group placed from the bar's right edge),
// the two sliders, the speed caption and the background picture, all in the
// bar's coordinates, as the bar stands beside the search panel. A pure
// function of the width.

#include "playback/panels/PHPanelButtons.h"

#include <QRect>
#include <array>

struct PHPanelLayout {
    int barWidth = 0;
    int barHeight = 0;
    std::array<QRect, PHPanelButton::Count> button{};
    QRect timeSlider;
    QRect speedSlider;
    QRect speedCaption;
    QRect background;
};

namespace PHPanelGeometry {
constexpr int kSearchPanelWidth = 351;
constexpr int kBarHeight = 78;
constexpr int kTimeSliderHeight = 20;
PHPanelLayout compute(int screenWidth);
}  // namespace PHPanelGeometry
