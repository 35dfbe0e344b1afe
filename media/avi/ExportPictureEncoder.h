#pragma once
// Makes the Motion-JPEG picture of an export file from a decoded picture,
// with the time bar burnt in. One belongs to each export file (the bar's
// widths are measured once per file); the decoding thread encodes with it
// outside the export-file lock, so the sound goes on being written
// meanwhile, and writes the result under that lock.

#include "media/avi/AviTimeBar.h"
#include "media/frame/MediaFrameData.h"
#include "media/picture/JpegEncoder.h"

#include <cstdint>
#include <mutex>
#include <vector>

class ExportPictureEncoder {
public:
    static constexpr int JpegQuality = 80;

    // Held around encode and the use of its result.
    std::mutex& lock() { return m_lock; }
    // The picture of the frame's size with the bar of its time and channel
    // name; false when it cannot be converted or encoded.
    bool encode(const MediaFrameData& frame, const char* channelName);
    const uint8_t* data() const { return m_jpeg.data(); }
    size_t size() const { return m_jpeg.size(); }

private:
    bool encodePicture(const MediaFrameData& frame, bool withBar);

    std::mutex m_lock;
    JpegEncoder m_jpeg;
    std::vector<uint8_t> m_picture;  // the picture being encoded (BGR or I420)
    AviTimeBar m_bar;
};
