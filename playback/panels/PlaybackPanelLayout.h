#pragma once
// Where the search panel's parts lie. The panel is 351 wide at (0, 53) of
// the playback window and runs down to the window's bottom; its parts keep
// their design size and hang from the bottom, except the camera page, which
// takes the height left above the calendar. A row's y (and the camera
// page's height) is windowHeight minus the row's number; everything is in
// the panel's coordinates but the panel's own rectangle.

#include <QList>
#include <QRect>

namespace PlaybackPanelPart {
enum : int {
    Panel = 0,
    ControlPages,
    Calendar,
    FromCaption,
    StartDate,
    StartTime,
    ToCaption,
    EndDate,
    EndTime,
    Search,
    BottomArea,
    DateText,
    TimeText,
    Count
};
}

struct PlaybackPanelRow {
    int part;
    const char* objectName;  // null for painted parts
    int x;
    int y;
    int width;
    int height;
};

// The rows in PlaybackPanelPart order.
const QList<PlaybackPanelRow>& playbackPanelRows();
// The rectangle of a part for a window of that height.
QRect playbackPanelRect(int part, int windowHeight);

constexpr int kPlaybackPanelWidth = 351;
constexpr int kPlaybackPanelTop = 53;
