#pragma once
// Checks of decoded picture sizes and the BT.601 YCbCr conversions the
// snapshot and export writers need (I420 planar and YUY2 packed to 24-bit
// BGR and to 16-bit BGR555).

#include <cstddef>
#include <cstdint>

struct MediaFrameData;

namespace PictureConversion {
constexpr uint32_t MaxSide = 8192;

// Positive, at most 8192 on each side; I420 and YUY2 need even sizes
// (their chroma rows and planes are half as long).
bool sizeValid(int32_t format, uint32_t width, uint32_t height);
// The three planes of an I420 picture of that (even) size, rows without
// padding: luma, then the quarter-size Cb and Cr planes.
struct I420Planes {
    const uint8_t* y;
    const uint8_t* u;
    const uint8_t* v;
    int strideY;
    int strideUV;
};
I420Planes i420Planes(const uint8_t* source, uint32_t width, uint32_t height);
// Bytes a picture of that format occupies; 0 for a format without a known
// layout or an invalid size.
size_t pictureBytes(int32_t format, uint32_t width, uint32_t height);
// The decoded picture of a record can be read: output present, size valid
// for its format, and, when the record states its output capacity
// (outputLength), a buffer that holds the whole picture.
bool outputReadable(const MediaFrameData& frame);
// I420 of BT.601 studio range (Y 16..235, Cb/Cr 16..240) to the full range a
// JPEG file holds, into a picture of the same layout. The same colours as
// converting to BGR and encoding that.
bool i420ToFullRange(const uint8_t* source, uint32_t width, uint32_t height, uint8_t* destination);
// Both write width * height pixels, rows without padding (3 or 2 bytes per
// pixel); the source holds pictureBytes(format, ...) bytes. False for other
// formats or invalid sizes.
bool toBgr24(int32_t format, const uint8_t* source, uint32_t width, uint32_t height, uint8_t* destination);
bool toBgr555(int32_t format, const uint8_t* source, uint32_t width, uint32_t height, uint8_t* destination);
}
