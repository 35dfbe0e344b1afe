/*
 * Checks an ADTS header and unpacks its bit fields, refusing a frame that does not lie wholly
 * within the given bytes.
 */
#include "plugins/aac/AdtsFrame.h"

bool AdtsFrame::parse(const uint8_t* data, size_t length)
{
    if (!data || length < HeaderLength)
        return false;
    // 12-bit sync word, then the layer, which is always 0.
    if (data[0] != 0xFF || (data[1] & 0xF0) != 0xF0 || (data[1] & 0x06) != 0)
        return false;
    const bool crcPresent = (data[1] & 0x01) == 0;
    profile = data[2] >> 6;
    sampleRateIndex = (data[2] >> 2) & 0x0F;
    channelConfig = unsigned((data[2] & 0x01) << 2) | unsigned(data[3] >> 6);
    // The 13-bit length is spread over three bytes: 0x00, 0x20, 0x40 give 0 + 256 + 2 = 258.
    frameLength = size_t(data[3] & 0x03) << 11 | size_t(data[4]) << 3 | size_t(data[5] >> 5);
    const size_t headerLength = crcPresent ? HeaderLength + 2 : HeaderLength;
    // The fields are already overwritten when a frame is refused here.
    if (sampleRateIndex > 12 || frameLength <= headerLength || frameLength > length)
        return false;
    return true;
}
