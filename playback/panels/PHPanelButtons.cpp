#include "playback/panels/PHPanelButtons.h"

namespace {

// clang-format off
const PHPanelButtonRow kPHPanelButtonRows[PHPanelButton::Count] = {
    {"PlaybackPlay", ":/res/res/playback/play.png", 6, 32, 43, 33, true, true, "Play", "Pause"},
    {"PlaybackStop", ":/res/res/playback/stop.png", 52, 32, 43, 33, false, true, "Stop", "Stop"},
    {"PlaybackPrevFile", ":/res/res/playback/backword.png", 108, 32, 43, 33, false, true, "Previous", "Previous"},
    {"PlaybackFassRewind", ":/res/res/playback/GoBack.png", 154, 32, 43, 33, true, true, "Reverse play", "Reverse play"},
    {"PlaybackNextFile", ":/res/res/playback/forward.png", 201, 32, 43, 33, false, true, "Next", "Next"},
    {"PlaybackDigitalZoom", ":/res/res/playback/DigitalZoom.png", 630, 30, 41, 38, true, true, "Enable digital zoom", "Enable digital zoom"},
    {"PlaybackZoomOut", ":/res/res/playback/ZoomOut.png", 697, 30, 41, 38, false, false, "Zoom out", "Zoom out"},
    {"PlaybackZoomIn", ":/res/res/playback/ZoomIn.png", 741, 30, 41, 38, false, false, "Zoom in", "Zoom in"},
    {"PlaybackAudio", ":/res/res/playback/Audio.png", 820, 30, 38, 38, true, true, "Mute off", "Mute"},
    {"PlaybackSnapshot", ":/res/res/playback/Snapshot.png", 866, 30, 38, 38, false, false, "Take a snapshot", "Take a snapshot"},
};
// clang-format on

}  // namespace

const PHPanelButtonRow& PHPanelButtons::row(int index) { return kPHPanelButtonRows[index]; }
