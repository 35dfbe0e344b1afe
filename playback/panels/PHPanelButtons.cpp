/*
 * Holds the fixed table behind the playback bar's buttons, read through PHPanelButtons::row(). A
 * row's position is its button index, so the rows must stay in the order of the PHPanelButton
 * constants. The numbers are x, y, width and height in the design area; the layout code later
 * moves the right-hand group. QT_TRANSLATE_NOOP only marks the tool tips for translation and
 * leaves the source text in the table, so they can be looked up again after a language change. Its
 * context must match kTooltipContext.
 */
#include "playback/panels/PHPanelButtons.h"

#include <QtGlobal>

namespace {

// clang-format off
const PHPanelButtonRow kPHPanelButtonRows[PHPanelButton::Count] = {
    {"PlaybackPlay", ":/res/res/playback/play.png", 6, 32, 43, 33, true, true, QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Play"), QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Pause")},
    {"PlaybackStop", ":/res/res/playback/stop.png", 52, 32, 43, 33, false, true, QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Stop"), QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Stop")},
    {"PlaybackPrevFile", ":/res/res/playback/backword.png", 108, 32, 43, 33, false, true, QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Previous"), QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Previous")},
    {"PlaybackFassRewind", ":/res/res/playback/GoBack.png", 154, 32, 43, 33, true, true, QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Reverse play"), QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Reverse play")},
    {"PlaybackNextFile", ":/res/res/playback/forward.png", 201, 32, 43, 33, false, true, QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Next"), QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Next")},
    {"PlaybackDigitalZoom", ":/res/res/playback/DigitalZoom.png", 630, 30, 41, 38, true, true, QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Enable digital zoom"), QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Enable digital zoom")},
    {"PlaybackZoomOut", ":/res/res/playback/ZoomOut.png", 697, 30, 41, 38, false, false, QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Zoom out"), QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Zoom out")},
    {"PlaybackZoomIn", ":/res/res/playback/ZoomIn.png", 741, 30, 41, 38, false, false, QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Zoom in"), QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Zoom in")},
    {"PlaybackAudio", ":/res/res/playback/Audio.png", 820, 30, 38, 38, true, true, QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Mute off"), QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Mute")},
    {"PlaybackSnapshot", ":/res/res/playback/Snapshot.png", 866, 30, 38, 38, false, false, QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Take a snapshot"), QT_TRANSLATE_NOOP("QPlaybackHPanelClass", "Take a snapshot")},
};
// clang-format on

}  // namespace

// The index is not checked: it must lie in 0..9, or the read leaves the table. The reference stays
// valid for the whole run.
const PHPanelButtonRow& PHPanelButtons::row(int index) { return kPHPanelButtonRows[index]; }
