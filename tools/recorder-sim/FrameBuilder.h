#pragma once

// Turns encoded clip frames into wire frames for a stream's tag.

#include "FrameWriter.h"
#include "MediaEncoder.h"

namespace recsim {

struct VideoFrameLayout {
    QByteArray tag = "Z264";
    QByteArray ruboType = "mp4v";  // ZM6K chunk type
    QByteArray name;
    QByteArray extension;  // video extension bytes (usually none)
};

QByteArray buildVideoFrame(const VideoFrameLayout& layout, const VideoClip& clip, int index, qint64 timeStampMs);

// Makes the header of a built frame lie (StreamFault::lyingLength): 1 payload
// length below the extension length, 2 a huge payload length, 3 width 0,
// 4 height 0, 5 width 8193 (above the client's cap).
void lieInHeader(QByteArray* frame, int kind);

// Audio frame of clip frame `index` in the form the tag asks for:
// "ZAAC" (ADTS), "FAAC" (Rubo "aac " chunk), "FAAC-raw", "PCM".
QByteArray buildAudioFrame(const QByteArray& audioTag, const AudioClip& clip, int index, qint64 timeStampMs,
                           const QByteArray& name, bool withExtension);

// Number of frames of a clip for an audio tag.
int audioFrameCount(const QByteArray& audioTag, const AudioClip& clip);

}  // namespace recsim
