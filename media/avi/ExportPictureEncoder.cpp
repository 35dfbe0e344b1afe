/*
 * Copies or converts the decoded picture into the reused buffer m_picture, draws the bar over it
 * if prepare returned true, and compresses it into m_jpeg. I420 stays planar throughout, while
 * other formats go through packed BGR. A failed conversion returns before the encoder is called.
 */
#include "media/avi/ExportPictureEncoder.h"

#include "media/picture/PictureConversion.h"

#include <cstring>

namespace {
constexpr size_t ChannelNameBound = 24;
}

bool ExportPictureEncoder::encode(const MediaFrameData& frame, const char* channelName)
{
    // One zeroed byte beyond the bound keeps the name terminated even when it is cut at 24 bytes.
    char name[ChannelNameBound + 1] = {};
    if (channelName)
        std::memcpy(name, channelName, strnlen(channelName, ChannelNameBound));
    const bool withBar = m_bar.prepare(frame.header.timeStamp, name, frame.header.width);
    return encodePicture(frame, withBar);
}

bool ExportPictureEncoder::encodePicture(const MediaFrameData& frame, bool withBar)
{
    const uint32_t w = frame.header.width;
    const uint32_t h = frame.header.height;
    const int32_t format = frame.outputFormat;
    // I420 goes to the encoder as YCbCr, which saves two colour conversions
    // and gives the same picture as going through BGR.
    const size_t bytes = format == MediaOutputFormat::I420 ? size_t(w) * h * 3 / 2 : size_t(w) * h * 3;
    if (m_picture.size() < bytes)
        m_picture.resize(bytes);
    uint8_t* picture = m_picture.data();
    if (format == MediaOutputFormat::I420) {
        if (!PictureConversion::i420ToFullRange(frame.output, w, h, picture))
            return false;
        // At 640x480 the planes start at 0, 307200 and 384000, and the picture ends at 460800.
        uint8_t* planes[3] = {picture, picture + size_t(w) * h, picture + size_t(w) * h * 5 / 4};
        if (withBar)
            m_bar.overlayI420(planes, w, h);
        const uint8_t* const source[3] = {planes[0], planes[1], planes[2]};
        const int strides[3] = {int(w), int(w / 2), int(w / 2)};
        return m_jpeg.encodeI420(source, strides, int(w), int(h), JpegQuality);
    }
    // Copied even though no conversion is needed, so the bar is drawn into m_picture and not into
    // the frame's own output.
    if (format == MediaOutputFormat::BGR24)
        std::memcpy(picture, frame.output, bytes);
    else if (!PictureConversion::toBgr24(format, frame.output, w, h, picture))
        return false;
    if (withBar)
        m_bar.overlay(picture, w, h);
    return m_jpeg.encodeBgr(picture, int(w), int(h), JpegQuality);
}
