#pragma once
// Encodes small real test pictures with libavcodec (MJPEG, MPEG-4 Part 2,
// H.264) so tests can feed genuine frames through the decoders.

#include <QByteArray>
#include <QList>

struct EncodedFrame {
    QByteArray data;
    bool key = false;
    int pts = -1;  // the number of its picture in display order
};

struct EncodedClip {
    int width = 0;
    int height = 0;
    QList<QByteArray> pictures;  // the source pictures, BGR24, width * 3 per row
    QList<EncodedFrame> frames;  // in decoding order
    bool ok() const { return !frames.isEmpty(); }
};

namespace TestEncoder {
enum class Codec { Mjpeg, Mpeg4, H264 };
// count pictures, a key frame every gop pictures, up to bFrames B-frames
// in a row; openGop lets H.264 B-frames refer across key frames.
EncodedClip encode(Codec codec, int width, int height, int count, int gop = 10, int bFrames = 0, bool openGop = false);
// The test picture number index, BGR24.
QByteArray picture(int width, int height, int index);
// Mean absolute difference of two equal-sized byte strings.
double meanDifference(const QByteArray& a, const QByteArray& b);
}
