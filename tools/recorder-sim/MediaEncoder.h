#pragma once

// Encodes the simulator's clips once: pictures carrying frame codes as
// JPEG, MPEG-4 Part 2 or H.264, and a sine tone as AAC.

#include <QByteArray>
#include <QList>

namespace recsim {

struct EncodedFrame {
    QByteArray data;
    bool key = false;
    int code = 0;  // with B-frames: the frame code of its picture (its place in display order)
};

struct VideoClip {
    QByteArray codec;  // "jpeg", "mpeg4" or "h264"
    int width = 0;
    int height = 0;
    int fps = 30;
    int gop = 30;
    int bFrames = 0;
    // In decoding order: frame i carries frame code i unless B-frames
    // reorder them (EncodedFrame::code).
    QList<EncodedFrame> frames;
};

struct AudioClip {
    int sampleRate = 16000;
    int channels = 1;
    int samplesPerFrame = 1024;
    QList<QByteArray> aacFrames;  // raw AAC access units (no ADTS)
    QList<QByteArray> pcmFrames;  // 16-bit little-endian samples, same durations
};

// The encoder a frame tag needs: ZIKL -> jpeg, ZMP4 -> mpeg4, Z264 -> h264;
// ZM6K follows its Rubo chunk type ("jpeg" -> jpeg, "mp4v" -> mpeg4, else h264).
QByteArray encoderForTag(const QByteArray& tag, const QByteArray& ruboType);

// Empty clip (no frames) when the encoder fails.
// bFrames: MPEG-4 and H.264 only.
VideoClip encodeVideoClip(const QByteArray& codec, int channel, int width, int height, int fps, int frames, int gop,
                          int bFrames = 0);
AudioClip encodeToneClip(int sampleRate, int toneHz, int seconds);

}  // namespace recsim
