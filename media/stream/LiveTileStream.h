#pragma once
// What a live tile asks of its live stream beyond the stream base: the
// user's rights on the channel, the channel's state for the title-bar icons
// and the choice among the streams the channel offers. The live stream
// (QBaseMonitorStream) derives from QBaseStream and from this interface; the
// tile finds it with a cast. The answers besides the connection status are
// false or 0 unless the channel is connected. Asked in the GUI thread only,
// except the rights bits and the connection status, which the decoding
// thread also reads.

#include "recorder/StreamInfo.h"

#include <vector>

class LiveTileStream {
public:
    enum Right { LiveViewRight = 1, PtzRight = 2, AudioRight = 4 };

    virtual ~LiveTileStream() = default;

    virtual int permissionBits() const = 0;
    // -1 not configured (or no channel), 0 disconnected, 1 connecting,
    // 2 connected, 3 picture size and 4 video format not supported.
    virtual int getConnectionStatus() = 0;
    virtual int getPTZCapability() = 0;
    virtual bool isManualRecordingOn() = 0;
    virtual bool isRecordingOn() = 0;
    virtual bool isAlarmRecordingOn() = 0;
    virtual bool isMotionEnabled() = 0;
    virtual bool IsGPI1Enabled() = 0;
    virtual bool IsGPI2Enabled() = 0;
    virtual bool IsGPI3Enabled() = 0;

    // The stream for a tile whose video area has this size; true when the
    // choice changed and the stream reconnects with it.
    virtual bool selectStream(int width, int height, bool singleTileLayout) = 0;
    virtual int getAutoStreamID(int width, int height, bool singleTileLayout) = 0;
    virtual std::vector<StreamInfo> getStreamInfo() = 0;
    virtual bool getNowStreamSelect(StreamInfo* info) = 0;
    // The stream at this position of the channel's list becomes the chosen
    // one: 1, or 0 when there is none.
    virtual int setNowStreamSelect(int index) = 0;
};
