/*
 * Turns a table of design positions into rectangles for one window height. For a height of 768 the
 * bottom area's y becomes 768 - 111 = 657 and its 58 rows end at 715, the panel's own height.
 */
#include "playback/panels/PlaybackPanelLayout.h"

namespace {

using namespace PlaybackPanelPart;

const QList<PlaybackPanelRow> kPlaybackPanelRows = {
    {Panel, "QPlaybackPanelClass", 0, kPlaybackPanelTop, kPlaybackPanelWidth, -kPlaybackPanelTop},
    {ControlPages, "ControlPages", 6, 12, 338, -377},
    {Calendar, "StartCalendar", 7, -352, 336, 168},
    {FromCaption, nullptr, 4, -175, 99, 24},
    {StartDate, "StartDate", 107, -175, 115, 24},
    {StartTime, "StartTime", 226, -175, 75, 24},
    {ToCaption, nullptr, 4, -143, 99, 24},
    {EndDate, "EndDate", 107, -143, 115, 24},
    {EndTime, "EndTime", 226, -143, 75, 24},
    {Search, "Search", 305, -166, 41, 38},
    {BottomArea, nullptr, 0, -111, kPlaybackPanelWidth, 58},
    {DateText, nullptr, 216, -92, 60, 20},
    {TimeText, nullptr, 290, -92, 50, 20},
};

}

const QList<PlaybackPanelRow>& playbackPanelRows() { return kPlaybackPanelRows; }

namespace {
int fromWindowHeight(int value, int windowHeight) { return value < 0 ? windowHeight + value : value; }
}

QRect playbackPanelRect(int part, int windowHeight)
{
    // An unknown part gives an empty rectangle.
    if (part < 0 || part >= Count)
        return {};
    // The enum value is used directly as the index, so the rows must stay in enum order.
    const PlaybackPanelRow& row = kPlaybackPanelRows[part];
    return {row.x, fromWindowHeight(row.y, windowHeight), row.width, fromWindowHeight(row.height, windowHeight)};
}
