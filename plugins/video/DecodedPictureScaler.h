#pragma once
// One decoder's scaler: converts and scales its pictures into the output
// format, keeping one context while the source and the target stay the same.
//
// The JPEG decoders mark full-range pictures with the "J" pixel formats,
// which libswscale takes only under protest: it warns on every context made
// for them ("deprecated pixel format used, ...") and stores the plain format
// in the context, so a cached context never matches the next picture and is
// made again for each one. Here the source is given as the plain format with
// its range set on the context, once.

extern "C" {
#include <libavutil/pixfmt.h>
}

#include <cstdint>

struct AVFrame;
struct SwsContext;

class DecodedPictureScaler {
public:
    DecodedPictureScaler() = default;
    ~DecodedPictureScaler();
    DecodedPictureScaler(const DecodedPictureScaler&) = delete;
    DecodedPictureScaler& operator=(const DecodedPictureScaler&) = delete;

    // Scales the whole of frame into the planes at width x height in target.
    // False when no context could be made for them.
    bool scale(const AVFrame* frame, int width, int height, AVPixelFormat target, uint8_t* const planes[4],
               const int strides[4]);
    void clear();

    // The plain format of a "J" format, and whether it was one (full range).
    static AVPixelFormat plainFormat(AVPixelFormat format, bool* fullRange);

private:
    struct Shape {
        int sourceWidth = 0;
        int sourceHeight = 0;
        AVPixelFormat sourceFormat = AV_PIX_FMT_NONE;
        bool fullRange = false;
        int width = 0;
        int height = 0;
        AVPixelFormat target = AV_PIX_FMT_NONE;
        bool operator==(const Shape&) const = default;
    };

    SwsContext* m_context = nullptr;
    Shape m_shape;
};
