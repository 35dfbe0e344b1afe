#pragma once

// Turns encoded clip frames into wire frames for a stream's tag.

#include "FrameWriter.h"
#include "MediaEncoder.h"

namespace recsim {

struct VideoFrameLayout
{
    QByteArray tag = "Z264";
    QByteArray ruboType = "mp4v";   // ZM6K chunk type
    QByteArray name;
    QByteArray extension;           // video extension bytes (usually none)
};

QByteArray buildVideoFrame(const VideoFrameLayout &layout, const VideoClip &clip, int index, qint64 timeStampMs);

// Audio frame of clip frame `index` in the form the tag asks for:
// "ZAAC" (ADTS), "FAAC" (Rubo "aac " chunk), "FAAC-raw", "PCM".
QByteArray buildAudioFrame(const QByteArray &audioTag, const AudioClip &clip, int index, qint64 timeStampMs,
                           const QByteArray &name, bool withExtension);

// Number of frames of a clip for an audio tag.
int audioFrameCount(const QByteArray &audioTag, const AudioClip &clip);

} // namespace recsim
