#include "video/YuvPictureScaler.h"

#include "media/picture/PictureConversion.h"

#include <libyuv/convert_argb.h>

#include <new>

namespace {

// The planes from luma point (x, y) on; chroma at half that (rounded down).
PictureConversion::I420Planes planesAt(const PictureConversion::I420Planes& p, int x, int y)
{
    return {p.y + qsizetype(y) * p.strideY + x, p.u + qsizetype(y / 2) * p.strideUV + x / 2,
            p.v + qsizetype(y / 2) * p.strideUV + x / 2, p.strideY, p.strideUV};
}

}

bool YuvPictureScaler::canDrawInto(const QImage& canvas)
{
    // libyuv's "ARGB" is B, G, R, A in memory: QImage's 32-bit formats on a
    // little-endian machine.
    return Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        && (canvas.format() == QImage::Format_RGB32 || canvas.format() == QImage::Format_ARGB32
            || canvas.format() == QImage::Format_ARGB32_Premultiplied);
}

bool YuvPictureScaler::drawI420(const unsigned char* picture, int width, int height, const QRect& source,
                                QImage& canvas, const QRect& target)
{
    const QRect clipped = target & canvas.rect();
    if (!picture || width <= 0 || height <= 0 || ((width | height) & 1) != 0 || clipped.isEmpty() || source.isEmpty()
        || !QRect(0, 0, width, height).contains(source) || !canDrawInto(canvas))
        return false;
    PictureConversion::I420Planes from =
        planesAt(PictureConversion::i420Planes(picture, uint32_t(width), uint32_t(height)), source.x(), source.y());
    int fromX = clipped.x() - target.x();
    int fromY = clipped.y() - target.y();
    if (source.size() != target.size()) {
        const int w = target.width();
        const int h = target.height();
        const int chromaW = (w + 1) / 2;
        const size_t chromaBytes = size_t(chromaW) * size_t((h + 1) / 2);
        const size_t bytes = size_t(w) * size_t(h) + 2 * chromaBytes;
        if (m_scaled.size() != bytes) {
            try {
                m_scaled.resize(bytes);
            } catch (const std::bad_alloc&) {
                m_scaled.clear();
                return false;
            }
        }
        uint8_t* y = m_scaled.data();
        uint8_t* u = y + size_t(w) * size_t(h);
        uint8_t* v = u + chromaBytes;
        // Chroma planes of (size + 1) / 2, as for a picture of odd size.
        const int chromaH = (h + 1) / 2;
        const int sourceChromaW = (source.width() + 1) / 2;
        const int sourceChromaH = (source.height() + 1) / 2;
        m_luma.scale(from.y, from.strideY, source.width(), source.height(), y, w, w, h);
        m_chroma.scale(from.u, from.strideUV, sourceChromaW, sourceChromaH, u, chromaW, chromaW, chromaH);
        m_chroma.scale(from.v, from.strideUV, sourceChromaW, sourceChromaH, v, chromaW, chromaW, chromaH);
        from = {y, u, v, w, chromaW};
    }
    from = planesAt(from, fromX, fromY);
    uchar* out = canvas.bits() + qsizetype(clipped.y()) * canvas.bytesPerLine() + qsizetype(clipped.x()) * 4;
    return libyuv::I420ToARGB(from.y, from.strideY, from.u, from.strideUV, from.v, from.strideUV, out,
                              int(canvas.bytesPerLine()), clipped.width(), clipped.height())
        == 0;
}
