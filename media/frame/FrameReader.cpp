/*
 * Cuts a byte stream into frame records phase by phase: feed hands each piece to the method of the
 * current phase, which uses what it needs and may switch the phase for the bytes that follow. A
 * header is copied into the record, checked, and decides whether an extension comes before the
 * payload; setupPayload then sizes the buffer and finishFrame passes the record to the client.
 * m_wanted and m_position describe the part being read, so it may span many calls. After unknown
 * data a live stream looks for a header again, while a playback stream stays refused.
 */
#include "media/frame/FrameReader.h"

#include "core/BigEndian.h"
#include "core/DebugLog.h"
#include "media/decode/CodecPluginInterface.h"
#include "media/frame/MediaFrame.h"

#include <algorithm>
#include <cstring>

namespace {

enum class DrainLines { None, Monitor2, Monitor3, Playback3, Playback5 };

// A refusing status number longer than this is none the reader knows.
constexpr int kRefusalNumberMaximum = 9999;

// The tag as printable text for the log.
void tagText(const MediaFrameData* record, char (&out)[5])
{
    // A null record gives four dots, as does a tag of four unprintable bytes.
    for (int i = 0; i < 4; ++i) {
        const unsigned char c = record ? static_cast<unsigned char>(record->header.tag[i]) : 0;
        out[i] = (c >= 0x20 && c < 0x7f) ? char(c) : '.';
    }
    out[4] = '\0';
}

}

FrameReader::FrameReader(Source source, FrameReaderClient& client) : m_source(source), m_client(client) {}

FrameReader::~FrameReader() { MediaFrame::destroy(m_record); }

// Leaves m_record alone, which startHeader clears or creates when the next header begins.
// m_frameCompleted survives too, so finishFrame can set it before calling this.
void FrameReader::restart()
{
    m_phase = Phase::Header;
    m_wanted = HeaderSize;
    m_position = 0;
    m_readingRefusal = false;
    m_refusalNumber = -1;
}

void FrameReader::expectPlaybackPrefix()
{
    m_phase = Phase::PrefixFirst;
    m_wanted = HeaderSize;
    m_position = 0;
    m_readingRefusal = false;
    m_refusalNumber = -1;
}

// Adds digits to m_refusalNumber across calls: "12" in one piece and "7\n" in the next give 127.
// The first byte that is no digit clears m_readingRefusal, so later bytes can't extend the number.
void FrameReader::readRefusalNumber(const unsigned char* data, size_t length)
{
    for (size_t i = 0; i < length && m_readingRefusal; ++i) {
        if (data[i] < '0' || data[i] > '9') {
            m_readingRefusal = false;
            break;
        }
        // -1 stands for no digit yet and counts as 0. The stored number is at most 9999, so the
        // result stays below 100000 and can't overflow.
        const int number = (m_refusalNumber < 0 ? 0 : m_refusalNumber) * 10 + (data[i] - '0');
        // A number that grows too long is forgotten as a whole: 1234 followed by 5 ends as -1, not
        // as 1234.
        if (number > kRefusalNumberMaximum) {
            m_refusalNumber = -1;
            m_readingRefusal = false;
            break;
        }
        m_refusalNumber = number;
    }
}

// Each step returns how many bytes it used, at least one, so the loop ends; a step that gives up
// on the piece returns its whole length. Finished frames reach the client from inside this loop,
// so the reader must outlive that call when bytes are left.
void FrameReader::feed(const unsigned char* data, size_t length, long long totalBytes)
{
    size_t done = 0;
    while (done < length) {
        const unsigned char* piece = data + done;
        const size_t left = length - done;
        switch (m_phase) {
        case Phase::PrefixFirst:
        case Phase::PrefixSecond:
        case Phase::PrefixThird:
            done += readPrefix(piece, left);
            break;
        case Phase::Header:
            done += readHeader(piece, left, left, totalBytes);
            break;
        case Phase::AudioExtension:
            done += readAudioExtension(piece, left);
            break;
        case Phase::VideoExtension:
            done += readVideoExtension(piece, left);
            break;
        case Phase::Payload:
            done += readPayload(piece, left);
            break;
        case Phase::Refused:
            // Whatever else arrives is discarded, after the digits of a
            // refusing status.
            readRefusalNumber(piece, left);
            return;
        }
    }
}

// Takes one byte a call while the reply is good: with "\n0\n" the first byte is stored, the '0'
// accepts the reply and the third is skipped unchecked before the header phase. Any other second
// byte refuses the reply and uses up the piece.
size_t FrameReader::readPrefix(const unsigned char* data, size_t length)
{
    if (m_phase == Phase::PrefixFirst) {
        m_prefix[0] = data[0];
        m_phase = Phase::PrefixSecond;
        return 1;
    }
    if (m_phase == Phase::PrefixThird) {
        restart();
        return 1;
    }
    m_prefix[1] = data[0];
    DebugOutput("first time for playback: %lld, %lld, 0x%x\n", 2LL, static_cast<long long>(length) + 1,
                static_cast<unsigned>(m_prefix[0]));
    if (m_prefix[1] == '0') {
        DebugOutput("first time for playback: %c %c\n", m_prefix[0], m_prefix[1]);
        m_phase = Phase::PrefixThird;
        return 1;
    }
    refuse();
    // The status: "-" and the recorder's number.
    m_readingRefusal = m_prefix[1] == '-';
    // Digits in the same piece are read now; those of later pieces reach this method through the
    // Refused phase in feed.
    readRefusalNumber(data + 1, length - 1);
    drain(length - 1, int(DrainLines::Playback3));
    DebugOutput_NoTime("\n");
    return length;
}

// Runs at the first byte of a header. The record is missing at the start and after the client took
// the last one.
bool FrameReader::startHeader()
{
    if (!m_record) {
        m_record = MediaFrame::create();
        if (!m_record) {
            if (isLive())
                DebugOutput("Something wrong for channel %d (%s, %d, %s)\n", m_channel, "qhttpmonitorstream", __LINE__,
                            "updateDataReadProgress");
            else
                DebugOutput("Something wrong for playback (%s, %d, %s)\n", "qhttpplaybackstream", __LINE__,
                            "updateDataReadProgress");
            return false;
        }
    } else {
        // A reused record must not carry rate, bits or codec of the last frame.
        MediaFrame::clear(m_record);
    }
    return true;
}

// Returns the header's own bytes on success, but the whole of left when the data is given up. The
// bytes land in the struct unconverted, which relies on a little-endian host.
size_t FrameReader::readHeader(const unsigned char* data, size_t length, size_t left, long long totalBytes)
{
    if (m_position == 0 && !startHeader()) {
        drain(left, int(DrainLines::None));
        return left;
    }
    const size_t n = std::min<size_t>(length, HeaderSize - m_position);
    std::memcpy(reinterpret_cast<unsigned char*>(&m_record->header) + m_position, data, n);
    m_position += uint32_t(n);
    if (m_position < HeaderSize) {
        // The tag is tested as soon as its four bytes are there, so foreign data is dropped
        // without waiting for all 56.
        if (m_position >= 4 && m_client.queryKnownFCC(m_record->header.tag) < 0) {
            unknownData(false, left - n, totalBytes, static_cast<long long>(n));
            return left;
        }
        return n;
    }
    const int codecId = m_client.queryKnownFCC(m_record->header.tag);
    // The codec must be known first, because the length limits differ between video and audio.
    if (codecId < 0 || !headerWithinBounds(uint32_t(codecId))) {
        unknownData(true, left - n, totalBytes, static_cast<long long>(n));
        return left;
    }
    if (!headerComplete(uint32_t(codecId))) {
        drain(left - n, int(DrainLines::None));
        restart();
        return left;
    }
    return n;
}

// Guards the unsigned subtractions in headerComplete: a payload of 5 bytes less an extension of 8
// would wrap to nearly 4 GiB. For audio just an extension of 8 bytes is subtracted, so other
// lengths pass.
bool FrameReader::headerWithinBounds(uint32_t codecId) const
{
    const MediaFrameHeader& h = m_record->header;
    if (h.payloadLength > MaxPayload)
        return false;
    if (CodecId::isVideo(codecId))
        return h.extensionLength <= h.payloadLength;
    return h.extensionLength != AudioExtensionSize || h.payloadLength >= AudioExtensionSize;
}

// Turns the wire lengths into what is still to be read. Audio with payload 168 and extension 8
// leaves 160 payload bytes; video with payload 5000 and extension 100 leaves 4900. False means
// that setupPayload found no memory.
bool FrameReader::headerComplete(uint32_t codecId)
{
    MediaFrameHeader& h = m_record->header;
    m_codecId = codecId;
    if (!CodecId::isVideo(codecId)) {
        if (h.extensionLength == AudioExtensionSize) {
            h.extensionLength = 1;  // consumed
            h.payloadLength -= AudioExtensionSize;
            m_phase = Phase::AudioExtension;
            m_wanted = AudioExtensionSize;
            m_position = 0;
            return true;
        }
        if (h.extensionLength > 1) {
            // The extension bytes stay at the front of the payload.
            if (isLive())
                DebugOutput("Something wrong for monitor channel %d (%s, %d, %s)\n", m_channel, "qhttpmonitorstream",
                            __LINE__, "updateDataReadProgress");
            else
                DebugOutput("Something wrong for playback (%s, %d, %s)\n", "qhttpplaybackstream", __LINE__,
                            "updateDataReadProgress");
        }
        return setupPayload();
    }
    if (h.extensionLength > 0) {
        m_extensionLength = h.extensionLength;
        h.payloadLength -= h.extensionLength;
        m_phase = Phase::VideoExtension;
        m_wanted = m_extensionLength;
        m_position = 0;
        return true;
    }
    return setupPayload();
}

// Copies the eight bytes over sampleRate, bitsPerSample and channels in one go. They lie back to
// back in the record (4 + 2 + 2 bytes), so changing these fields or their order breaks this read.
size_t FrameReader::readAudioExtension(const unsigned char* data, size_t length)
{
    const size_t n = std::min<size_t>(length, m_wanted - m_position);
    unsigned char* extension = reinterpret_cast<unsigned char*>(&m_record->sampleRate);
    std::memcpy(extension + m_position, data, n);
    m_position += uint32_t(n);
    if (m_position == m_wanted && !setupPayload()) {
        drain(length - n, int(DrainLines::None));
        restart();
        return length;
    }
    return n;
}

// Consumes the whole extension but stores no more than its first 1024 bytes: at position 1000, a
// piece of 100 bytes has 24 copied and 100 counted.
size_t FrameReader::readVideoExtension(const unsigned char* data, size_t length)
{
    const size_t n = std::min<size_t>(length, m_wanted - m_position);
    // Past the limit the subtraction below would wrap around and the copy would run beyond
    // m_extension.
    if (m_position < CheckedExtensionBytes) {
        const size_t kept = std::min(n, CheckedExtensionBytes - m_position);
        std::memcpy(m_extension + m_position, data, kept);
    }
    m_position += uint32_t(n);
    if (m_position == m_wanted) {
        checkVideoExtension();
        if (!setupPayload()) {
            drain(length - n, int(DrainLines::None));
            restart();
            return length;
        }
    }
    return n;
}

// Serves the log alone: whatever it finds, the frame goes on to setupPayload. An extension of 12
// bytes with one entry of type 1 fits exactly (2 + 4 + 2 + 4); with 11 bytes the last test fails.
void FrameReader::checkVideoExtension()
{
    // Entries: u32 type and u16 length (6 bytes); type 1 carries one more u32.
    // Only the first CheckedExtensionBytes are looked at; nothing is kept.
    const size_t length = m_extensionLength;
    const size_t kept = std::min(length, CheckedExtensionBytes);
    const bool live = isLive();
    if (length < 2) {
        DebugOutput(live ? "check monitor extended header length failed--1\n"
                         : "check playback extended header length failed--1\n");
        return;
    }
    const unsigned count = readBigEndian16(m_extension);
    size_t offset = 2;
    for (unsigned i = 0; i < count; ++i) {
        if (offset + 4 > length) {
            DebugOutput(live ? "check monitor extended header length failed--2\n"
                             : "check playback extended header length failed--2\n");
            return;
        }
        // The type lies within the extension but past the stored bytes, so the walk ends without a
        // log line.
        if (offset + 4 > kept)
            return;
        const uint32_t type = readBigEndian32(m_extension + offset);
        offset += 4;
        if (offset + 2 > length) {
            DebugOutput(live ? "check monitor extended header length failed--3\n"
                             : "check playback extended header length failed--3\n");
            return;
        }
        offset += 2;  // the entry's own length does not steer the walk
        if (type == 1) {
            if (offset + 4 > length) {
                DebugOutput(live ? "check monitor extended header length failed--fisheye\n"
                                 : "check playback extended header length failed--fisheye\n");
                return;
            }
            offset += 4;
        }
    }
}

// Allocates the buffer and enters the payload phase. m_wanted counts the bytes to come from the
// wire, while payloadLength may be larger: for ZIKL 1000 wire bytes give m_wanted 1000,
// payloadLength 1002 and zeroes in the two extra bytes.
bool FrameReader::setupPayload()
{
    MediaFrameHeader& h = m_record->header;
    m_wanted = h.payloadLength;
    size_t allocation = m_wanted;
    if (m_codecId == CodecId::ZMP4 || m_codecId == CodecId::AVM4)
        allocation += 32;  // zero padding after the payload for the decoder
    if (m_codecId == CodecId::ZIKL) {
        h.payloadLength += 2;  // room for the picture start marker
        allocation += 2;
    }
    delete[] m_record->payload;
    // The payload bytes are all read before the record is handed on; only
    // the allowance after them needs zeroing.
    m_record->payload = MediaFrame::allocatePayload(allocation, m_wanted);
    if (!m_record->payload) {
        if (isLive())
            DebugOutput("Something wrong for monitor channel %d (%s, %d, %s)\n", m_channel, "qhttpmonitorstream",
                        __LINE__, "updateDataReadProgress");
        else
            DebugOutput("Something wrong for playback (%s, %d, %s)\n", "qhttpplaybackstream", __LINE__,
                        "updateDataReadProgress");
        MediaFrame::clear(m_record);
        return false;
    }
    m_record->codecId = m_codecId;
    m_position = 0;
    m_phase = Phase::Payload;
    // An empty frame is handed on now; otherwise it would wait for the next piece to arrive.
    if (m_wanted == 0)
        finishFrame();
    return true;
}

size_t FrameReader::readPayload(const unsigned char* data, size_t length)
{
    const size_t n = std::min<size_t>(length, m_wanted - m_position);
    std::memcpy(m_record->payload + m_position, data, n);
    m_position += uint32_t(n);
    if (m_position == m_wanted)
        finishFrame();
    return n;
}

// The reader is back in the header phase before the client is called, so a restart or
// expectPlaybackPrefix made from frameReady is not overwritten.
void FrameReader::finishFrame()
{
    m_frameCompleted = true;
    restart();
    m_client.frameReady(m_record);
}

// Gives up the rest of the current piece, which the callers report as used. Live takes the next
// piece as a new header; playback discards what follows until restart or expectPlaybackPrefix.
void FrameReader::unknownData(bool headerDone, size_t left, long long totalBytes, long long thisRead)
{
    char tag[5];
    tagText(m_record, tag);
    const long long leftBytes = static_cast<long long>(left);
    if (isLive()) {
        if (headerDone) {
            DebugOutput("Got some unknown data (%s) for monitor channel %d. Try to read them out (%lld, %d).\n", tag,
                        m_channel, leftBytes, static_cast<int>(totalBytes));
            drain(left, int(DrainLines::Monitor2));
            DebugOutput_NoTime("\n");
        } else {
            DebugOutput("Got some unknwon data (%s) for monitor channel %d. Try to read them out (%lld).\n", tag,
                        m_channel, leftBytes);
            drain(left, int(DrainLines::Monitor3));
        }
        restart();
    } else {
        if (headerDone) {
            DebugOutput("Got some unknown data (%s) for playback. Try to read them out (%lld, %d, %d).\n", tag,
                        leftBytes, static_cast<int>(totalBytes), static_cast<int>(thisRead));
            DebugOutput("Read playback unknown data4 (%lld)\n", leftBytes);
            drain(left, int(DrainLines::None));
            DebugOutput_NoTime("\n");
        } else {
            DebugOutput("Got some unknown data (%s) for playback1. Try to read them out (%lld).\n", tag, leftBytes);
            drain(left, int(DrainLines::Playback5));
        }
        refuse();
    }
    if (m_record)
        MediaFrame::clear(m_record);
}

// Touches no data, since the bytes are already in memory: it counts them off in steps of up to
// 1024 for the log. 2500 bytes give steps of 1024, 1024 and 452 with 1476, 452 and 0 left.
size_t FrameReader::drain(size_t left, int lineKind)
{
    size_t drained = 0;
    while (drained < left) {
        const size_t piece = std::min(DrainPiece, left - drained);
        drained += piece;
        const long long pieceBytes = static_cast<long long>(piece);
        const long long rest = static_cast<long long>(left - drained);
        switch (DrainLines(lineKind)) {
        case DrainLines::Monitor2:
            DebugOutput("Read monitor %lld unknown data2 (%lld)\n", pieceBytes, rest);
            break;
        case DrainLines::Monitor3:
            DebugOutput("Read monitor %lld unknown data3 (%lld)\n", pieceBytes, rest);
            break;
        case DrainLines::Playback3:
            DebugOutput("Read playback %lld unknown data3 (%lld)\n", pieceBytes, rest);
            break;
        case DrainLines::Playback5:
            DebugOutput("Read playback %lld unknown data5 (%lld)\n", pieceBytes, rest);
            break;
        case DrainLines::None:
            break;
        }
    }
    return drained;
}

// Leaves the refusal number and its flag alone: readPrefix sets them afterwards, and after unknown
// data the number stays -1.
void FrameReader::refuse()
{
    m_phase = Phase::Refused;
    m_wanted = HeaderSize;
    m_position = 0;
}
