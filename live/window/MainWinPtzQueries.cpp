// What the side panel asks the live window about the selected tile: its
// stream's connection, rights, PTZ capability, manual recording, digital
// zoom and presets. Every answer is false (0) without a stream.
#include "live/window/MainWin.h"

#include "media/stream/QHttpMonitorStream.h"
#include "video/QVideoWindow.h"

#include <algorithm>

namespace {
// PTZ capability bits.
constexpr int kCapabilityPan = 0x1;
// The bits are combined by adding: a capability of 0x43 means pan, tilt and set position.
constexpr int kCapabilityTilt = 0x2;
constexpr int kCapabilityZoom = 0x4;
constexpr int kCapabilityFocus = 0x8;
constexpr int kCapabilityHome = 0x20;
constexpr int kCapabilitySetPosition = 0x40;
constexpr size_t kUmsidBytes = 32;
}  // namespace

// A selection outside videoWin gives null, and the entry itself may be null too, so callers test
// the result before using it.
QVideoWindow* MainWin::selectedTileWindow() const
{
    const int tile = selectedTile();
    if (tile < 0 || tile >= int(videoWin.size()))
        return nullptr;
    return videoWin[size_t(tile)];
}

// The cast also gives null when the tile holds another kind of stream, so a non-null result is
// always an HTTP monitor stream.
QHttpMonitorStream* MainWin::selectedMonitorStream() const
{
    const QVideoWindow* tile = selectedTileWindow();
    return tile ? qobject_cast<QHttpMonitorStream*>(tile->stream()) : nullptr;
}

// With 0 for a missing stream, the bit tests built on this answer false without a check of their
// own.
int MainWin::selectedCapability() const
{
    QHttpMonitorStream* stream = selectedMonitorStream();
    return stream ? stream->getPTZCapability() : 0;
}

// Both are needed: a connected stream without the live view right counts as not controllable.
bool MainWin::isSelectedChannelControlEnabled() const
{
    QHttpMonitorStream* stream = selectedMonitorStream();
    return stream && stream->getConnectionStatus() == QBaseStream::Connected
        && (stream->permissionBits() & QBaseMonitorStream::PermissionLiveView) != 0;
}

bool MainWin::isSelectedChannelManualRecordingEnabled() const
{
    QHttpMonitorStream* stream = selectedMonitorStream();
    return stream && stream->isManualRecordingEnable();
}

bool MainWin::isSelectedChannelManualRecordingOn() const
{
    QHttpMonitorStream* stream = selectedMonitorStream();
    return stream && stream->isManualRecordingOn();
}

// True for any bit, even one that has no constant above.
bool MainWin::isSelectedChannelPTZEnabled() const { return selectedCapability() != 0; }

// This is the user's right, not what the camera can do; the capability is asked separately, and a
// position command needs both.
bool MainWin::isSelectedChannelPTZPermission() const
{
    QHttpMonitorStream* stream = selectedMonitorStream();
    return stream && (stream->permissionBits() & QBaseMonitorStream::PermissionPtz) != 0;
}

bool MainWin::isSelectedChannelPTZPanEnabled() const { return (selectedCapability() & kCapabilityPan) != 0; }
bool MainWin::isSelectedChannelPTZTiltEnabled() const { return (selectedCapability() & kCapabilityTilt) != 0; }
bool MainWin::isSelectedChannelPTZZoomEnabled() const { return (selectedCapability() & kCapabilityZoom) != 0; }
bool MainWin::isSelectedChannelPTZFocusEnabled() const { return (selectedCapability() & kCapabilityFocus) != 0; }
bool MainWin::isSelectedChannelPTZHomeEnabled() const { return (selectedCapability() & kCapabilityHome) != 0; }
bool MainWin::isSelectedChannelPTZSetPosEnabled() const { return (selectedCapability() & kCapabilitySetPosition) != 0; }

// Asks the tile rather than the camera, so any kind of stream will do and no PTZ right or
// capability is involved.
bool MainWin::isSelectedChannelDigitalZoomEnabled() const
{
    const QVideoWindow* tile = selectedTileWindow();
    return tile && tile->stream() && tile->isDigitalZoomEnable();
}

bool MainWin::isSelectedChannelDigitalZoomIn() const
{
    const QVideoWindow* tile = selectedTileWindow();
    return tile && tile->stream() && tile->isDigitalZoomIn();
}

// The array must have room for MAX_PTZ_PRESET_NUM pointers. Only pointers are stored, so the names
// remain the stream's and must not be freed by the caller.
int MainWin::getSelectedChannelPTZPresetString(const char** names) const
{
    const QHttpMonitorStream* stream = selectedMonitorStream();
    if (!stream || !names)
        return 0;
    // The clamp turns a negative count into 0 and keeps a large one within the caller's array.
    const int count = std::clamp(stream->presetCount(), 0, int(QBaseMonitorStream::MAX_PTZ_PRESET_NUM));
    // Invalid presets are passed on too, so index i stays the recorder's preset number, the one
    // doMonitorPresetComboboxAction sends.
    for (int i = 0; i < count; ++i)
        names[i] = stream->presetName(i);
    return count;
}

// The buffer must hold at least kUmsidBytes, because that size is passed on without knowing the
// real one. On false, the caller should not rely on its contents.
bool MainWin::getSelectedChannelUmsid(char* id) const
{
    QHttpMonitorStream* stream = selectedMonitorStream();
    return stream && id && stream->getChannelUmsid(id, kUmsidBytes);
}
