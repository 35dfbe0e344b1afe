#pragma once
// The painter of a tile: turns one decoded picture into an image and draws it
// scaled into the tile's canvas at the destination rectangle, either whole or
// only its digital-zoom part. I420 pictures are scaled in YCbCr and turned
// into colour at the size drawn; 24-bit BGR pictures (and YUY2, made 24-bit
// BGR first) go straight into a 32-bit canvas by nearest pixel; everything
// else is drawn with QPainter's own scaling. A plain object that draws only
// into images: the decoding thread uses it under a lock of the tile's own
// for it, not the lock its repaints take.

#include "video/PictureScaler.h"
#include "video/YuvPictureScaler.h"

#include <QImage>
#include <QRect>

#include <cstddef>
#include <vector>

class QPainter;

class QXvVideoEngine {
public:
    QXvVideoEngine() = default;
    QXvVideoEngine(const QXvVideoEngine&) = delete;
    QXvVideoEngine& operator=(const QXvVideoEngine&) = delete;

    int init() { return 0; }

    void setDstStartPoint(unsigned x, unsigned y);
    // 0, or -1 without storing anything when either side is 0.
    int setDstSize(unsigned width, unsigned height);
    void setSrcDZStartPoint(unsigned x, unsigned y);
    int setSrcDZSize(unsigned width, unsigned height);

    void setSrcStartPoint(unsigned x, unsigned y);
    int setSrcSize(unsigned width, unsigned height);
    int setColorFormat(unsigned format);
    bool isColorSupport(unsigned) const { return true; }
    // Copies source width x height 3-byte pixels, swapping the first and third
    // byte of each; returns the bytes written.
    int convertBGRToRGB(const unsigned char* source, unsigned char* destination) const;

    // Converts and keeps the picture without drawing; 0, or -1 when refused.
    int display(unsigned format, unsigned width, unsigned height, const unsigned char* data, bool zoom);
    // Converts the picture and draws it into the canvas; 0 when drawn, -1 when
    // refused (no data or canvas, a zero or oversized side, an unknown format).
    int display1(QImage* canvas, unsigned format, unsigned width, unsigned height, const unsigned char* data,
                 bool zoom);
    // As display1, drawing the picture at `target` of `image` instead of at
    // the destination rectangle of the canvas.
    int drawInto(QImage* image, const QRect& target, unsigned format, unsigned width, unsigned height,
                 const unsigned char* data, bool zoom);
    // Draws the kept picture at the destination rectangle.
    void paint(QPainter& painter);

    QRect destinationRect() const { return QRect(m_dstX, m_dstY, m_dstWidth, m_dstHeight); }
    QRect zoomSourceRect() const { return QRect(m_zoomX, m_zoomY, m_zoomWidth, m_zoomHeight); }
    unsigned colorFormat() const { return m_colorFormat; }
    QSize sourceSize() const { return QSize(int(m_srcWidth), int(m_srcHeight)); }
    bool zoomed() const { return m_zoom; }
    const unsigned char* conversionBuffer() const { return m_buffer.empty() ? nullptr : m_buffer.data(); }
    size_t conversionBufferBytes() const { return m_buffer.size(); }
    // The I420 picture scaled to the destination size, kept between pictures.
    size_t scaledPictureBytes() const { return m_yuvScaler.scratchBytes(); }

private:
    bool preparePicture(unsigned format, unsigned width, unsigned height, const unsigned char* data, bool zoom);
    QRect sourceRect() const;
    int drawI420(QImage& image, const QRect& target, unsigned width, unsigned height, const unsigned char* data,
                 bool zoom);
    unsigned char* conversionBufferFor(size_t bytes);

    unsigned m_colorFormat = 0;
    unsigned m_srcWidth = 0;
    unsigned m_srcHeight = 0;
    int m_zoomWidth = 0;
    int m_zoomHeight = 0;
    int m_dstWidth = 0;
    int m_dstHeight = 0;
    unsigned m_srcX = 0;
    int m_zoomY = 0;
    int m_zoomX = 0;
    unsigned m_srcY = 0;
    int m_dstX = 0;
    int m_dstY = 0;
    std::vector<unsigned char> m_buffer;
    QImage m_picture;
    PictureScaler m_scaler;
    YuvPictureScaler m_yuvScaler;
    bool m_zoom = false;
};
