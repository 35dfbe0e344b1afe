/*
 * Turns a raw decoded picture into pixels of a QImage, scaled to a target rectangle. There are two
 * ways through it: display() keeps its own copy for later paint() calls, while display1() and
 * drawInto() draw at once and keep no picture. The setters only store the destination and zoom
 * rectangles, so they must be called before the drawing that should use them. I420 goes straight
 * to its scaler when the image allows it; everything else passes through preparePicture(), which
 * wraps the caller's bytes or converts them into m_buffer. Nothing here locks, so calls on one
 * object must not overlap.
 */
#include "video/QXvVideoEngine.h"

#include "media/frame/MediaFrameData.h"
#include "media/picture/PictureConversion.h"

#include <QPainter>

#include <new>

void QXvVideoEngine::setDstStartPoint(unsigned x, unsigned y)
{
    m_dstX = int(x);
    m_dstY = int(y);
}

int QXvVideoEngine::setDstSize(unsigned width, unsigned height)
{
    if (width == 0 || height == 0)
        return -1;
    m_dstWidth = int(width);
    m_dstHeight = int(height);
    return 0;
}

void QXvVideoEngine::setSrcDZStartPoint(unsigned x, unsigned y)
{
    m_zoomX = int(x);
    m_zoomY = int(y);
}

// A zero side is refused, so zooming is not ended here but by passing zoom as false with the next
// picture.
int QXvVideoEngine::setSrcDZSize(unsigned width, unsigned height)
{
    if (width == 0 || height == 0)
        return -1;
    m_zoomWidth = int(width);
    m_zoomHeight = int(height);
    return 0;
}

void QXvVideoEngine::setSrcStartPoint(unsigned x, unsigned y)
{
    m_srcX = x;
    m_srcY = y;
}

int QXvVideoEngine::setSrcSize(unsigned width, unsigned height)
{
    if (width == 0 || height == 0)
        return -1;
    if (width != m_srcWidth || height != m_srcHeight) {
        m_srcWidth = width;
        m_srcHeight = height;
        // Swapping with an empty vector gives the memory back at once; clear() would keep the
        // capacity.
        std::vector<unsigned char>().swap(m_buffer);
    }
    return 0;
}

int QXvVideoEngine::setColorFormat(unsigned format)
{
    // Holds only until the next picture, whose own format argument replaces it.
    m_colorFormat = format;
    return 0;
}

int QXvVideoEngine::convertBGRToRGB(const unsigned char* source, unsigned char* destination) const
{
    // Both buffers must hold this many pixels of 3 bytes with no padding between rows: 640 x 480
    // needs 921600 bytes. They must not be the same buffer, because destination[0] is written
    // before source[0] is read: 1, 2, 3 would become 3, 2, 3.
    const size_t pixels = size_t(m_srcWidth) * m_srcHeight;
    for (size_t i = 0; i < pixels; ++i) {
        destination[0] = source[2];
        destination[1] = source[1];
        destination[2] = source[0];
        source += 3;
        destination += 3;
    }
    return int(pixels * 3);
}

unsigned char* QXvVideoEngine::conversionBufferFor(size_t bytes)
{
    // The new block is filled in aside and swapped in only on success, so a failed allocation
    // leaves the old buffer whole. The pointer returned holds until the picture size changes.
    if (m_buffer.size() != bytes) {
        std::vector<unsigned char> fresh;
        try {
            fresh.resize(bytes);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        m_buffer.swap(fresh);
    }
    return m_buffer.data();
}

// Makes m_picture over the caller's data (24-bit BGR, 16-bit, 32-bit: no
// copy) or over the conversion buffer (I420 and YUY2 become 24-bit BGR).
bool QXvVideoEngine::preparePicture(unsigned format, unsigned width, unsigned height, const unsigned char* data,
                                    bool zoom)
{
    // A picture refused here changes no state. One refused further down, for its format or
    // conversion, has already replaced the stored format, size and zoom flag.
    if (!data || width == 0 || height == 0 || width > PictureConversion::MaxSide || height > PictureConversion::MaxSide)
        return false;
    m_colorFormat = format;
    if (width != m_srcWidth || height != m_srcHeight) {
        m_srcWidth = width;
        m_srcHeight = height;
        std::vector<unsigned char>().swap(m_buffer);
    }
    m_zoom = zoom;
    const int w = int(width);
    const int h = int(height);
    switch (int32_t(format)) {
    case MediaOutputFormat::BGR24:
        // The row length is given because the rows are packed, while QImage would otherwise expect
        // each to start on a 4-byte boundary: a width of 5 has rows of 15 bytes, not 16.
        m_picture = QImage(data, w, h, qsizetype(w) * 3, QImage::Format_BGR888);
        return true;
    case MediaOutputFormat::RGB16:
        m_picture = QImage(data, w, h, qsizetype(w) * 2, QImage::Format_RGB16);
        return true;
    case MediaOutputFormat::Bits32:
        m_picture = QImage(data, w, h, qsizetype(w) * 4, QImage::Format_RGB32);
        return true;
    case MediaOutputFormat::I420:
    case MediaOutputFormat::YUY2: {
        if (!PictureConversion::sizeValid(int32_t(format), width, height))
            return false;
        unsigned char* buffer = conversionBufferFor(size_t(width) * height * 3);
        if (!buffer || !PictureConversion::toBgr24(int32_t(format), data, width, height, buffer))
            return false;
        // The image only points into m_buffer and must be copied or dropped before the buffer is
        // refilled or freed.
        m_picture = QImage(buffer, w, h, qsizetype(w) * 3, QImage::Format_BGR888);
        return true;
    }
    default:
        return false;
    }
}

QRect QXvVideoEngine::sourceRect() const
{
    // The zoom area is clipped to the picture: 200 x 100 at (600, 0) in a 640 x 480 picture leaves
    // 40 x 100. An area wholly outside gives an empty rectangle. Until a zoom size is set, the
    // whole picture is used.
    if (m_zoom && m_zoomWidth > 0 && m_zoomHeight > 0)
        return QRect(m_zoomX, m_zoomY, m_zoomWidth, m_zoomHeight) & m_picture.rect();
    return m_picture.rect();
}

int QXvVideoEngine::display(unsigned format, unsigned width, unsigned height, const unsigned char* data, bool zoom)
{
    // A refused picture also discards the one kept before, so paint() then draws nothing.
    if (!preparePicture(format, width, height, data, zoom)) {
        m_picture = QImage();
        return -1;
    }
    // The caller's data is only valid during the call: keep a copy.
    m_picture = m_picture.copy();
    return 0;
}

int QXvVideoEngine::display1(QImage* canvas, unsigned format, unsigned width, unsigned height,
                             const unsigned char* data, bool zoom)
{
    return drawInto(canvas, destinationRect(), format, width, height, data, zoom);
}

int QXvVideoEngine::drawInto(QImage* image, const QRect& target, unsigned format, unsigned width, unsigned height,
                             const unsigned char* data, bool zoom)
{
    if (!image || image->isNull())
        return -1;
    if (int32_t(format) == MediaOutputFormat::I420 && YuvPictureScaler::canDrawInto(*image))
        return drawI420(*image, target, width, height, data, zoom);
    // Unlike display(), a refusal here leaves a picture kept earlier in place.
    if (!preparePicture(format, width, height, data, zoom))
        return -1;
    const QRect source = sourceRect();
    // An empty target or source is not an error: nothing is drawn and the result is still 0.
    if (!target.isEmpty() && !source.isEmpty()) {
        if (m_picture.format() == QImage::Format_BGR888 && PictureScaler::canDrawInto(*image)) {
            // constBits() reads the pixels where they are; bits() would make QImage copy the
            // caller's read-only data first.
            m_scaler.drawBgr24(m_picture.constBits(), m_picture.bytesPerLine(), source, *image, target);
        } else {
            QPainter painter(image);
            painter.drawImage(target, m_picture, source);
        }
    }
    // The picture points at the caller's data, which goes away after the call.
    m_picture = QImage();
    return 0;
}

// Planar pictures are scaled before they are turned into colour: no copy of
// the whole picture is made.
int QXvVideoEngine::drawI420(QImage& image, const QRect& target, unsigned width, unsigned height,
                             const unsigned char* data, bool zoom)
{
    if (!data || !PictureConversion::sizeValid(MediaOutputFormat::I420, width, height))
        return -1;
    // This path bypasses preparePicture(), so it updates the same state itself; colorFormat(),
    // sourceSize() and zoomed() then describe this picture too.
    m_colorFormat = unsigned(MediaOutputFormat::I420);
    if (width != m_srcWidth || height != m_srcHeight) {
        m_srcWidth = width;
        m_srcHeight = height;
        std::vector<unsigned char>().swap(m_buffer);
    }
    m_zoom = zoom;
    const QRect picture(0, 0, int(width), int(height));
    QRect source = picture;
    // sourceRect() cannot serve here, as it clips to m_picture, which is not made from this data.
    if (m_zoom && m_zoomWidth > 0 && m_zoomHeight > 0)
        source = QRect(m_zoomX, m_zoomY, m_zoomWidth, m_zoomHeight) & picture;
    if (!target.isEmpty() && !source.isEmpty())
        m_yuvScaler.drawI420(data, int(width), int(height), source, image, target);
    // Drops a picture kept by an earlier display(), as the other path of drawInto() does, so
    // paint() cannot bring back an older one.
    m_picture = QImage();
    return 0;
}

void QXvVideoEngine::paint(QPainter& painter)
{
    // The rectangles are read at the time of painting, so a kept picture follows a changed
    // destination or zoom area without being converted again.
    if (m_picture.isNull() || destinationRect().isEmpty())
        return;
    painter.drawImage(destinationRect(), m_picture, sourceRect());
}
