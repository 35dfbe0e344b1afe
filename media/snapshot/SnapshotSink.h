#pragma once
// Writes a snapshot file of a decoded picture (decoding thread).

#include "media/frame/MediaFrameData.h"

class QBaseStream;

class SnapshotSink {
public:
    virtual ~SnapshotSink() = default;
    virtual void saveSnapshot(const MediaFrameData& frame, QBaseStream& stream) = 0;
};
