#include "video/YuvPictureScaler.h"

#include "media/picture/PictureConversion.h"

#include <libyuv/convert_argb.h>

#include <algorithm>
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

bool YuvPictureScaler::prepareScratch(size_t bytes)
{
    if (m_scaled.size() == bytes)
        return true;
    try {
        m_scaled.resize(bytes);
    } catch (const std::bad_alloc&) {
        m_scaled.clear();
        return false;
    }
    return true;
}

bool YuvPictureScaler::drawI420(const unsigned char* picture, int width, int height, const QRect& source,
                                QImage& canvas, const QRect& target)
{
    const QRect clipped = target & canvas.rect();
    if (!picture || width <= 0 || height <= 0 || ((width | height) & 1) != 0 || clipped.isEmpty() || source.isEmpty()
        || !QRect(0, 0, width, height).contains(source) || !canDrawInto(canvas))
        return false;
    const PictureConversion::I420Planes from =
        planesAt(PictureConversion::i420Planes(picture, uint32_t(width), uint32_t(height)), source.x(), source.y());
    const int fromX = clipped.x() - target.x();
    const int fromY = clipped.y() - target.y();
    uchar* out = canvas.bits() + qsizetype(clipped.y()) * canvas.bytesPerLine() + qsizetype(clipped.x()) * 4;
    const int outStride = int(canvas.bytesPerLine());
    if (source.size() == target.size()) {
        const PictureConversion::I420Planes at = planesAt(from, fromX, fromY);
        return libyuv::I420ToARGB(at.y, at.strideY, at.u, at.strideUV, at.v, at.strideUV, out, outStride,
                                  clipped.width(), clipped.height())
            == 0;
    }
    const int w = target.width();
    const int h = target.height();
    // Chroma planes of (size + 1) / 2, as for a picture of odd size.
    const int chromaW = (w + 1) / 2;
    const int chromaH = (h + 1) / 2;
    const size_t lumaBytes = size_t(w) * size_t(std::min(BandRows, h));
    const size_t chromaBytes = size_t(chromaW) * size_t(std::min(BandRows / 2, chromaH));
    if (!prepareScratch(lumaBytes + 2 * chromaBytes))
        return false;
    uint8_t* y = m_scaled.data();
    uint8_t* u = y + lumaBytes;
    uint8_t* v = u + chromaBytes;
    const int sourceChromaW = (source.width() + 1) / 2;
    const int sourceChromaH = (source.height() + 1) / 2;
    // Band rows are counted from the clipped start row, and a band's chroma
    // from that row's chroma row on: every band pairs its rows with chroma
    // rows as one conversion from the clipped start row would.
    for (int done = 0; done < clipped.height(); done += BandRows) {
        const int rows = std::min(BandRows, clipped.height() - done);
        const int chromaRows = (rows + 1) / 2;
        m_luma.scaleRows(from.y, from.strideY, source.width(), source.height(), y, w, w, h, fromY + done, rows);
        const int chromaFirst = fromY / 2 + done / 2;
        m_chroma.scaleRows(from.u, from.strideUV, sourceChromaW, sourceChromaH, u, chromaW, chromaW, chromaH,
                           chromaFirst, chromaRows);
        m_chroma.scaleRows(from.v, from.strideUV, sourceChromaW, sourceChromaH, v, chromaW, chromaW, chromaH,
                           chromaFirst, chromaRows);
        if (libyuv::I420ToARGB(y + fromX, w, u + fromX / 2, chromaW, v + fromX / 2, chromaW,
                               out + qsizetype(done) * outStride, outStride, clipped.width(), rows)
            != 0)
            return false;
    }
    return true;
}
