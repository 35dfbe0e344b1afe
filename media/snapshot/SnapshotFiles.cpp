/*
 * Builds snapshot file names and writes BMP and JPEG files through a file descriptor at explicit
 * offsets. GetSnapshotFilename joins the folder and fileName and cuts the result to the caller's
 * buffer. writeBmp and writeJpeg take an open descriptor and leave closing it to the caller.
 * write_bmp and write_jpeg wrap them: they create the file, pass the descriptor on and close it.
 */
#include "media/snapshot/SnapshotFiles.h"

#include "media/file/FilePositionWrite.h"
#include "media/file/SafeFileCreate.h"
#include "media/picture/JpegEncoder.h"
#include "media/picture/PictureConversion.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace SnapshotFiles {

namespace {

constexpr uint32_t InfoHeaderSize = 40;
// The 14-byte file header and the 40-byte info header make 54; three 4-byte colour masks bring it
// to 66.
constexpr uint32_t PlainRowsOffset = 54;
constexpr uint32_t BitFieldRowsOffset = 66;
constexpr unsigned long BitFieldCompression = 3;
constexpr size_t RowsPerWrite = 64;

void put16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

// BMP fields are little-endian, so the bytes are placed by shifts whatever the host's order:
// 0x11223344 is stored as 44 33 22 11.
void put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

bool pictureUsable(const unsigned char* picture, int width, int height)
{
    return picture && width > 0 && height > 0 && uint32_t(width) <= PictureConversion::MaxSide
        && uint32_t(height) <= PictureConversion::MaxSide;
}

std::string replaceUnsafe(const char* text)
{
    std::string out(text ? text : "");
    for (char& c : out) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and the
        // letters of UTF-8 names would turn into "_".
        if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '_';
    }
    return out;
}

}

std::string sanitizeComponent(const char* text)
{
    std::string out = replaceUnsafe(text);
    // An empty component would vanish from the path, so it is replaced as well.
    if (out.empty() || out == "." || out == "..")
        return std::string(1, '_');
    return out;
}

std::string fileName(const char* recorderName, int channel, bool jpeg, time_t when)
{
    struct tm t {};
    // localtime_r fills the local struct, so threads naming files at the same time do not share a
    // result.
    localtime_r(&when, &t);
    char tail[96];
    std::snprintf(tail, sizeof tail, " - Camera %d %04d-%02d-%02d-%02d-%02d-%02d.%s", channel, t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, jpeg ? "jpg" : "bmp");
    // The name is followed by the tail, so "." and ".." cannot stand alone.
    return replaceUnsafe(recorderName) + tail;
}

bool writeBmp(int fd, const unsigned char* picture, int width, int height, unsigned long compression, int bytesPerPixel)
{
    if (fd < 0 || !pictureUsable(picture, width, height) || bytesPerPixel < 2 || bytesPerPixel > 4)
        return false;
    const bool bitFields = compression == BitFieldCompression;
    const uint32_t rowsAt = bitFields ? BitFieldRowsOffset : PlainRowsOffset;
    const size_t pictureRow = size_t(width) * bytesPerPixel;
    // Rounds up to a multiple of 4: 5 pixels of 3 bytes are 15 bytes and take 16 in the file.
    const size_t fileRow = (pictureRow + 3) & ~size_t(3);
    // At most 8192 * 4 * 8192 = 268435456, so this and the file size below fit 32 bits.
    const uint32_t imageSize = uint32_t(fileRow * size_t(height));

    uint8_t head[BitFieldRowsOffset] = {};
    head[0] = 'B';
    head[1] = 'M';
    put32(head + 2, rowsAt + imageSize);
    put32(head + 10, rowsAt);
    put32(head + 14, InfoHeaderSize);
    put32(head + 18, uint32_t(width));
    // A positive height tells readers that the bottom row comes first, the order the loop below
    // writes.
    put32(head + 22, uint32_t(height));
    put16(head + 26, 1);
    put16(head + 28, uint16_t(8 * bytesPerPixel));
    put32(head + 30, uint32_t(compression));
    put32(head + 34, imageSize);
    if (bitFields) {
        put32(head + 54, 0xF800);
        put32(head + 58, 0x07E0);
        put32(head + 62, 0x001F);
    }
    if (!FilePositionWrite::writeAt(fd, head, rowsAt, 0))
        return false;

    // Holds up to 64 rows at a time instead of the whole picture. The zero fill supplies the
    // padding, since the copies below touch only the first pictureRow bytes of each row.
    std::vector<uint8_t> rows(fileRow * std::min<size_t>(RowsPerWrite, size_t(height)), 0);
    uint64_t offset = rowsAt;
    for (int done = 0; done < height;) {
        const int n = int(std::min<size_t>(RowsPerWrite, size_t(height - done)));
        for (int i = 0; i < n; ++i) {
            // With 100 rows, the first batch takes source rows 99 down to 36 and the second, of 36
            // rows, takes 35 down to 0.
            const int sourceRow = height - 1 - (done + i);
            std::memcpy(rows.data() + size_t(i) * fileRow, picture + size_t(sourceRow) * pictureRow, pictureRow);
        }
        if (!FilePositionWrite::writeAt(fd, rows.data(), fileRow * size_t(n), offset))
            return false;
        offset += fileRow * size_t(n);
        done += n;
    }
    return true;
}

bool writeJpeg(int fd, const unsigned char* bgr, int width, int height)
{
    if (fd < 0 || !pictureUsable(bgr, width, height))
        return false;
    // The encoder owns the compressed bytes, so it has to live until the write has finished.
    JpegEncoder encoder;
    if (!encoder.encodeBgr(bgr, width, height, JpegQuality))
        return false;
    return FilePositionWrite::writeAt(fd, encoder.data(), encoder.size(), 0);
}

}

// When an argument is refused the destination is not touched, not even with a terminator, so the
// caller cannot rely on its contents.
void GetSnapshotFilename(const char* folder, const char* recorderName, int channel, bool jpeg, char* destination,
                         int size, time_t when)
{
    if (!folder || !recorderName || !destination || size <= 0)
        return;
    const std::string path = std::string(folder) + "/" + SnapshotFiles::fileName(recorderName, channel, jpeg, when);
    // One byte is kept for the terminator. The cut is made at the end of the path, so the
    // extension goes first.
    const size_t limit = std::min<size_t>(size_t(size) - 1, SnapshotFiles::NameLimit);
    const size_t n = std::min(limit, path.size());
    std::memcpy(destination, path.data(), n);
    destination[n] = '\0';
}

void GetSnapshotFilename(const char* folder, const char* recorderName, int channel, bool jpeg, char* destination,
                         int size)
{
    GetSnapshotFilename(folder, recorderName, channel, jpeg, destination, size, time(nullptr));
}

void write_bmp(char* path, unsigned char* picture, int width, int height, unsigned long compression, int bytesPerPixel)
{
    const int fd = SafeFileCreate::createNew(path, O_WRONLY, 0600);
    if (fd < 0)
        return;
    SnapshotFiles::writeBmp(fd, picture, width, height, compression, bytesPerPixel);
    ::close(fd);
}

void write_jpeg(char* path, unsigned char* bgr, int width, int height)
{
    const int fd = SafeFileCreate::createNew(path, O_WRONLY, 0600);
    if (fd < 0)
        return;
    SnapshotFiles::writeJpeg(fd, bgr, width, height);
    ::close(fd);
}
