/*
 * Draws a caption of time and name and copies it into the first rows and columns of a picture
 * buffer. prepare picks the text that fits, draw renders it and keeps it as packed BGR and as Y,
 * Cb and Cr planes, and the two overlay methods copy the form they need. prepare has to come
 * first, since both overlays do nothing while the bar width is 0. Widths are measured at the first
 * caption and kept until reset.
 */
#include "media/avi/AviTimeBar.h"

#include "core/CharacterCut.h"
#include "core/RecorderText.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr int DotsPerMetreAt72Dpi = 2835;  // 72 / 0.0254
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignVCenter;
const QColor Background(48, 48, 48);
const QColor TextColour(255, 245, 60);

QFont barFont(int points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    font.setWeight(QFont::Bold);
    return font;
}

QImage barImage(int width)
{
    // A QImage of width 0 is null and has no pixels, hence at least 1. The fixed 72 dpi makes a
    // point one pixel, whatever the screen.
    QImage image(std::max(width, 1), AviTimeBar::Height, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMetreAt72Dpi);
    image.setDotsPerMeterY(DotsPerMetreAt72Dpi);
    return image;
}

int measuredWidth(const QImage& device, const QByteArray& text)
{
    const QFontMetrics metrics(barFont(AviTimeBar::LargePoints), &device);
    const int w =
        metrics.boundingRect(QRect(0, 0, 4096, AviTimeBar::Height), TextFlags, decodeRecorderText(text)).width();
    // Rounding down to a multiple of four and adding 12 leaves at least 9 spare pixels: 203
    // becomes 212. The multiple of four keeps the width even for the halved chroma planes.
    return w - w % 4 + 12;
}

}

QByteArray AviTimeBar::timeText(int64_t stampMs)
{
    // The stamp is broken down as UTC, with no time zone applied, and its milliseconds are
    // dropped: 86,399,999 gives 01/01/1970 23:59:59.
    const time_t seconds = time_t(stampMs / 1000);
    struct tm t {};
    if (!gmtime_r(&seconds, &t))
        return QByteArray();
    char text[260];
    std::snprintf(text, sizeof text, "%02u/%02u/%02u %02u:%02u:%02u", unsigned(t.tm_mon + 1), unsigned(t.tm_mday),
                  unsigned(t.tm_year + 1900), unsigned(t.tm_hour), unsigned(t.tm_min), unsigned(t.tm_sec));
    return QByteArray(text);
}

bool AviTimeBar::prepare(int64_t stampMs, const char* name, uint32_t fileWidth)
{
    const bool hasName = name && *name;
    // A stamp of 0 means no time. The bar drawn before stays in the buffers on this return, so the
    // result tells whether to overlay at all.
    if (stampMs == 0 && !hasName)
        return false;
    const QByteArray time = stampMs != 0 ? timeText(stampMs) : QByteArray();
    // The frame header's name may end in a character the recorder cut.
    const QByteArray shownName = hasName ? QByteArray(name, qsizetype(boundedNameLength(name, strlen(name)))) : "";
    const QByteArray full = time + ' ' + shownName;
    if (!m_measured)
        measure(full, time);
    // With a full width of 312 and a time width of 212, a file 320 wide shows both, one 240 wide
    // the time alone, and one 176 wide the time in small type across all 176.
    if (fileWidth >= uint32_t(m_fullWidth))
        draw(full, m_fullWidth, LargePoints);
    else if (fileWidth >= uint32_t(m_timeWidth))
        draw(time, m_timeWidth, LargePoints);
    else
        draw(time, int(fileWidth - fileWidth % 4), SmallPoints);
    // A file narrower than 4 pixels rounds down to a bar of 0 and so gives false.
    return m_barWidth > 0;
}

void AviTimeBar::measure(const QByteArray& full, const QByteArray& time)
{
    const QImage device = barImage(1);
    m_fullWidth = measuredWidth(device, full);
    m_timeWidth = measuredWidth(device, time);
    m_measured = true;
}

void AviTimeBar::draw(const QByteArray& text, int width, int points)
{
    // The text shows whole seconds, so pictures within the same second reuse the rendered pixels.
    if (width == m_barWidth && points == m_drawnPoints && text == m_drawnText)
        return;
    m_barWidth = width;
    m_drawnPoints = points;
    m_drawnText = text;
    m_bgr.assign(size_t(std::max(width, 0)) * Height * 3, 0);
    if (width <= 0)
        return;
    QImage image = barImage(width);
    image.fill(Background);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setFont(barFont(points));
        painter.setPen(TextColour);
        painter.drawText(QRect(0, 0, width, Height), TextFlags, decodeRecorderText(text));
    }
    // RGB32 keeps B, G, R, 0xFF in memory order on little-endian machines.
    uint8_t* out = m_bgr.data();
    for (int y = 0; y < Height; ++y) {
        const uint8_t* row = image.constScanLine(y);
        for (int x = 0; x < width; ++x, out += 3)
            std::memcpy(out, row + x * 4, 3);
    }
    makeYcbcr();
}

void AviTimeBar::makeYcbcr()
{
    // The JFIF conversion a JPEG encoder applies, with 2 x 2 chroma averages.
    const int w = m_barWidth;
    m_y.assign(size_t(w) * Height, 0);
    m_cb.assign(size_t(w / 2) * (Height / 2), 0);
    m_cr.assign(m_cb.size(), 0);
    auto at = [this, w](int x, int y, int c) { return int(m_bgr[(size_t(y) * w + x) * 3 + c]); };
    // The weights are in 1/65536 and add up to 65536, with 32768 for rounding, so the grey
    // background of 48 keeps luma 48.
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < w; ++x)
            m_y[size_t(y) * w + x] =
                uint8_t((19595 * at(x, y, 2) + 38470 * at(x, y, 1) + 7471 * at(x, y, 0) + 32768) >> 16);
    for (int y = 0; y < Height / 2; ++y) {
        for (int x = 0; x < w / 2; ++x) {
            int r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                r += at(2 * x + k % 2, 2 * y + k / 2, 2);
                g += at(2 * x + k % 2, 2 * y + k / 2, 1);
                b += at(2 * x + k % 2, 2 * y + k / 2, 0);
            }
            // The sums hold four pixels, so the divisor, the offset 128 and the rounding half are
            // scaled by 4. Grey cancels out to 128; four pure blue pixels give a cb of 256, which
            // the clamp below turns into 255.
            const int cb = (-11059 * r - 21709 * g + 32768 * b + 4 * 65536 * 128 + 2 * 65536) / (4 * 65536);
            const int cr = (32768 * r - 27439 * g - 5329 * b + 4 * 65536 * 128 + 2 * 65536) / (4 * 65536);
            m_cb[size_t(y) * (w / 2) + x] = uint8_t(std::clamp(cb, 0, 255));
            m_cr[size_t(y) * (w / 2) + x] = uint8_t(std::clamp(cr, 0, 255));
        }
    }
}

void AviTimeBar::overlayI420(uint8_t* planes[3], uint32_t width, uint32_t height) const
{
    if (!planes || m_barWidth <= 0)
        return;
    // A bar wider or taller than the picture is cut to it. The planes are taken as unpadded, with
    // rows of width and width / 2 bytes.
    const size_t columns = std::min<size_t>(size_t(m_barWidth), width);
    const uint32_t rows = std::min<uint32_t>(Height, height);
    for (uint32_t y = 0; y < rows; ++y)
        std::memcpy(planes[0] + size_t(y) * width, m_y.data() + size_t(y) * m_barWidth, columns);
    for (uint32_t y = 0; y < rows / 2; ++y) {
        std::memcpy(planes[1] + size_t(y) * (width / 2), m_cb.data() + size_t(y) * (m_barWidth / 2), columns / 2);
        std::memcpy(planes[2] + size_t(y) * (width / 2), m_cr.data() + size_t(y) * (m_barWidth / 2), columns / 2);
    }
}

void AviTimeBar::overlay(uint8_t* bgr, uint32_t width, uint32_t height) const
{
    if (!bgr || m_barWidth <= 0)
        return;
    const size_t columns = std::min<size_t>(size_t(m_barWidth), width);
    const uint32_t rows = std::min<uint32_t>(Height, height);
    // Picture rows are taken as packed, width * 3 bytes each with no padding.
    for (uint32_t y = 0; y < rows; ++y)
        std::memcpy(bgr + size_t(y) * width * 3, m_bgr.data() + size_t(y) * m_barWidth * 3, columns * 3);
}

void AviTimeBar::reset()
{
    m_measured = false;
    m_fullWidth = 0;
    m_timeWidth = 0;
    m_barWidth = 0;
    m_drawnText.clear();
    m_drawnPoints = 0;
    // Swapping with an empty vector releases the memory, which clear would keep.
    std::vector<uint8_t>().swap(m_bgr);
    std::vector<uint8_t>().swap(m_y);
    std::vector<uint8_t>().swap(m_cb);
    std::vector<uint8_t>().swap(m_cr);
}
