/*
 * Works out the layout and byte count of decoded pictures and converts YCbCr pictures to BGR24,
 * BGR555 or full-range YCbCr. sizeValid is the common gate: pictureBytes and the converters refuse
 * what it refuses, and outputReadable builds on pictureBytes. I420 goes to libyuv directly, while
 * YUY2 passes through a temporary ARGB picture. The converters are given no buffer lengths, so the
 * caller must make sure of them first.
 */
#include "media/picture/PictureConversion.h"

#include "media/frame/MediaFrameData.h"

#include <libyuv/convert_argb.h>
#include <libyuv/convert_from_argb.h>

#include <algorithm>
#include <memory>
#include <new>

namespace PictureConversion {

namespace {

bool isYuv(int32_t format) { return format == MediaOutputFormat::I420 || format == MediaOutputFormat::YUY2; }

// YUY2 goes through a 32-bit row; the row buffer is one picture of ARGB.
std::unique_ptr<uint8_t[]> yuy2ToArgb(const uint8_t* source, uint32_t width, uint32_t height)
{
    // A failed allocation and a failed conversion both come back as null, which the callers turn
    // into false.
    std::unique_ptr<uint8_t[]> argb(new (std::nothrow) uint8_t[size_t(width) * height * 4]);
    if (argb && libyuv::YUY2ToARGB(source, int(width * 2), argb.get(), int(width * 4), int(width), int(height)) != 0)
        argb.reset();
    return argb;
}

struct RangeTables {
    uint8_t luma[256];
    uint8_t chroma[256];
    RangeTables()
    {
        for (int v = 0; v < 256; ++v) {
            // Works in halves: the doubled value plus 1, divided by 2, rounds to the nearest
            // integer. 16 gives 0, 100 gives 196 / 2 = 98 (97.8 exactly) and 235 gives 511 / 2 =
            // 255; the clamp catches values outside 16..235.
            luma[v] = uint8_t(std::clamp((v - 16) * 255 * 2 / 219 + 1, 0, 511) / 2);
            const int c = (v - 128) * 255 * 2 / 224;
            // Integer division cuts towards zero, so the rounding step takes the sign of c to
            // treat both sides of 128 alike. 128 stays 128, 16 gives 0, and 240 would give 256
            // without the clamp.
            chroma[v] = uint8_t(std::clamp(128 + (c >= 0 ? c + 1 : c - 1) / 2, 0, 255));
        }
    }
};

void mapBytes(const uint8_t* from, uint8_t* to, size_t n, const uint8_t (&table)[256])
{
    for (size_t i = 0; i < n; ++i)
        to[i] = table[from[i]];
}

// BMP's 16 bits without compression leave the top bit unused.
void clearTopBits(uint8_t* pixels, size_t count)
{
    // Pixels are little-endian, so the odd byte holds bits 8 to 15: 0xFFFF becomes 0x7FFF.
    for (size_t i = 0; i < count; ++i)
        pixels[i * 2 + 1] &= 0x7F;
}

}

I420Planes i420Planes(const uint8_t* source, uint32_t width, uint32_t height)
{
    const size_t lumaBytes = size_t(width) * height;
    // For 4 x 2 pixels, Cb starts at byte 8 and Cr at byte 10, with rows of 2 bytes.
    return {source, source + lumaBytes, source + lumaBytes + lumaBytes / 4, int(width), int(width / 2)};
}

bool sizeValid(int32_t format, uint32_t width, uint32_t height)
{
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide)
        return false;
    if (format == MediaOutputFormat::I420)
        return width % 2 == 0 && height % 2 == 0;
    if (format == MediaOutputFormat::YUY2)
        return width % 2 == 0;
    // Formats without a known layout pass here too; pictureBytes gives 0 for them.
    return true;
}

size_t pictureBytes(int32_t format, uint32_t width, uint32_t height)
{
    if (!sizeValid(format, width, height))
        return 0;
    const size_t pixels = size_t(width) * height;
    switch (format) {
    case MediaOutputFormat::BGR24:
        return pixels * 3;
    case MediaOutputFormat::Bits32:
        return pixels * 4;
    case MediaOutputFormat::RGB16:
    case MediaOutputFormat::YUY2:
        return pixels * 2;
    case MediaOutputFormat::I420:
        return pixels + pixels / 2;
    default:
        return 0;
    }
}

bool outputReadable(const MediaFrameData& frame)
{
    if (!frame.output)
        return false;
    const size_t needed = pictureBytes(frame.outputFormat, frame.header.width, frame.header.height);
    // A length of 0 counts as not stated and skips the comparison.
    return needed > 0 && (frame.outputLength == 0 || frame.outputLength >= needed);
}

bool i420ToFullRange(const uint8_t* source, uint32_t width, uint32_t height, uint8_t* destination)
{
    // Built once, on the first call; C++ makes this initialisation safe when several threads
    // arrive together.
    static const RangeTables tables;
    if (!source || !destination || !sizeValid(MediaOutputFormat::I420, width, height))
        return false;
    const size_t luma = size_t(width) * height;
    mapBytes(source, destination, luma, tables.luma);
    // Cb and Cr follow each other without a gap and share one table, so a single pass over luma /
    // 2 bytes covers both.
    mapBytes(source + luma, destination + luma, luma / 2, tables.chroma);
    return true;
}

bool toBgr24(int32_t format, const uint8_t* source, uint32_t width, uint32_t height, uint8_t* destination)
{
    if (!source || !destination || !isYuv(format) || !sizeValid(format, width, height))
        return false;
    const int w = int(width);
    const int h = int(height);
    if (format == MediaOutputFormat::I420) {
        const I420Planes p = i420Planes(source, width, height);
        // libyuv's "RGB24" is B, G, R in memory.
        return libyuv::I420ToRGB24(p.y, p.strideY, p.u, p.strideUV, p.v, p.strideUV, destination, w * 3, w, h) == 0;
    }
    auto argb = yuy2ToArgb(source, width, height);
    return argb && libyuv::ARGBToRGB24(argb.get(), w * 4, destination, w * 3, w, h) == 0;
}

bool toBgr555(int32_t format, const uint8_t* source, uint32_t width, uint32_t height, uint8_t* destination)
{
    if (!source || !destination || !isYuv(format) || !sizeValid(format, width, height))
        return false;
    const int w = int(width);
    const int h = int(height);
    bool converted = false;
    if (format == MediaOutputFormat::I420) {
        const I420Planes p = i420Planes(source, width, height);
        converted =
            libyuv::I420ToARGB1555(p.y, p.strideY, p.u, p.strideUV, p.v, p.strideUV, destination, w * 2, w, h) == 0;
    } else {
        auto argb = yuy2ToArgb(source, width, height);
        converted = argb && libyuv::ARGBToARGB1555(argb.get(), w * 4, destination, w * 2, w, h) == 0;
    }
    // libyuv's ARGB1555 carries alpha in the top bit, so it has to be cleared after either route.
    if (converted)
        clearTopBits(destination, size_t(width) * height);
    return converted;
}

}
