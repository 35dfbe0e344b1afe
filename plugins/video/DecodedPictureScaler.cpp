/*
 * Resizes and converts decoded pictures through libswscale. Each call of scale describes its job
 * as a Shape; when that equals the kept one, the kept context is used again, otherwise clear drops
 * it and a new one is made.
 */
#include "plugins/video/DecodedPictureScaler.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

DecodedPictureScaler::~DecodedPictureScaler() { clear(); }

void DecodedPictureScaler::clear()
{
    sws_freeContext(m_context);
    m_context = nullptr;
    m_shape = Shape{};
}

AVPixelFormat DecodedPictureScaler::plainFormat(AVPixelFormat format, bool* fullRange)
{
    AVPixelFormat plain = format;
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        plain = AV_PIX_FMT_YUV420P;
        break;
    case AV_PIX_FMT_YUVJ422P:
        plain = AV_PIX_FMT_YUV422P;
        break;
    case AV_PIX_FMT_YUVJ444P:
        plain = AV_PIX_FMT_YUV444P;
        break;
    case AV_PIX_FMT_YUVJ440P:
        plain = AV_PIX_FMT_YUV440P;
        break;
    case AV_PIX_FMT_YUVJ411P:
        plain = AV_PIX_FMT_YUV411P;
        break;
    default:
        break;
    }
    *fullRange = plain != format;
    return plain;
}

bool DecodedPictureScaler::scale(const AVFrame* frame, int width, int height, AVPixelFormat target,
                                 uint8_t* const planes[4], const int strides[4])
{
    Shape shape;
    shape.sourceWidth = frame->width;
    shape.sourceHeight = frame->height;
    shape.sourceFormat = plainFormat(AVPixelFormat(frame->format), &shape.fullRange);
    shape.width = width;
    shape.height = height;
    shape.target = target;
    // The range counts as part of the shape: YUVJ420P and YUV420P both arrive here as YUV420P, yet
    // need different settings on the context.
    if (!m_context || !(shape == m_shape)) {
        clear();
        m_context = sws_getContext(shape.sourceWidth, shape.sourceHeight, shape.sourceFormat, width, height, target,
                                   SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!m_context)
            return false;
        // Full-range sources come out in the usual limited range of the
        // YCbCr targets; an RGB target is full range whatever is set here.
        const int* coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
        // Brightness 0 and, in 16.16 fixed point, contrast and saturation 1.0 leave the picture's
        // tones alone.
        sws_setColorspaceDetails(m_context, coefficients, shape.fullRange ? 1 : 0, coefficients, 0, 0, 1 << 16,
                                 1 << 16);
        // Kept only once a context exists; after a failure the context stays null, so the next
        // call tries again.
        m_shape = shape;
    }
    sws_scale(m_context, frame->data, frame->linesize, 0, frame->height, planes, strides);
    return true;
}
