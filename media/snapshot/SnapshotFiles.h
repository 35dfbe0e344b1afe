#pragma once
// Snapshot file names and the two snapshot file writers (BMP and JPEG).
// Files are created new (never replacing or following a link) with mode 0600.

#include <cstddef>
#include <ctime>
#include <string>

namespace SnapshotFiles {
constexpr int NameLimit = 255;
constexpr int JpegQuality = 100;

// A recorder name or address made safe as (part of) one path component:
// "/" and control characters become "_", and "." or ".." become "_".
std::string sanitizeComponent(const char* text);
// "<recorder> - Camera <channel> YYYY-MM-DD-hh-mm-ss.<bmp|jpg>" in local time.
std::string fileName(const char* recorderName, int channel, bool jpeg, time_t when);

// BMP rows: width * bytesPerPixel bytes each, top row first in the picture;
// stored bottom row first and padded to 4 bytes. Compression 3 adds the
// 16-bit 5-6-5 bit-field masks. False when nothing or not all was written.
bool writeBmp(int fd, const unsigned char* picture, int width, int height, unsigned long compression,
              int bytesPerPixel);
// 24-bit BGR as baseline 4:2:0 JPEG of quality 100.
bool writeJpeg(int fd, const unsigned char* bgr, int width, int height);
}

// The folder, a slash and fileName(...) at the current time, cut to size - 1
// characters (at most 255); nothing when a text or the destination is null
// or size is 0 or less.
void GetSnapshotFilename(const char* folder, const char* recorderName, int channel, bool jpeg, char* destination,
                         int size);
void GetSnapshotFilename(const char* folder, const char* recorderName, int channel, bool jpeg, char* destination,
                         int size, time_t when);
// Create the file at the path and write it; nothing when it cannot be created.
void write_bmp(char* path, unsigned char* picture, int width, int height, unsigned long compression, int bytesPerPixel);
void write_jpeg(char* path, unsigned char* bgr, int width, int height);
