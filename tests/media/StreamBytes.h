#pragma once
// Builds recorder stream bytes (56-byte header, extension, payload) for tests.

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace StreamBytes {

struct Header {
    QByteArray tag;  // four bytes (shorter ones are zero-padded)
    uint32_t key = 1;
    uint32_t width = 0;
    uint32_t height = 0;
    int64_t timeStamp = 1700000000000LL;
    QByteArray channelName = "cam";
    uint32_t extensionLength = 0;
    uint32_t payloadLength = 0;  // on the wire: extension included
};

inline QByteArray header(const Header& h)
{
    QByteArray out(56, '\0');
    char* p = out.data();
    std::memcpy(p, h.tag.constData(), size_t(qMin<qsizetype>(4, h.tag.size())));
    qToLittleEndian<uint32_t>(h.key, p + 4);
    qToLittleEndian<uint32_t>(h.width, p + 8);
    qToLittleEndian<uint32_t>(h.height, p + 12);
    qToLittleEndian<int64_t>(h.timeStamp, p + 16);
    std::memcpy(p + 24, h.channelName.constData(), size_t(qMin<qsizetype>(24, h.channelName.size())));
    qToLittleEndian<uint32_t>(h.extensionLength, p + 48);
    qToLittleEndian<uint32_t>(h.payloadLength, p + 52);
    return out;
}

inline QByteArray pattern(int length, int seed)
{
    QByteArray out(length, '\0');
    for (int i = 0; i < length; ++i)
        out[i] = char((i * 31 + seed * 7 + 1) & 0xFF);
    return out;
}

// A video frame with an optional (big-endian) extension before the payload.
inline QByteArray videoFrame(const QByteArray& tag, uint32_t width, uint32_t height, const QByteArray& payload,
                             bool key = true, const QByteArray& extension = QByteArray())
{
    Header h;
    h.tag = tag;
    h.key = key ? 1 : 0;
    h.width = width;
    h.height = height;
    h.extensionLength = uint32_t(extension.size());
    h.payloadLength = uint32_t(extension.size() + payload.size());
    return header(h) + extension + payload;
}

// An audio frame with the 8-byte little-endian extension (rate, bits, channels).
inline QByteArray audioFrame(const QByteArray& tag, uint32_t rate, uint16_t bits, uint16_t channels,
                             const QByteArray& payload)
{
    Header h;
    h.tag = tag;
    h.extensionLength = 8;
    h.payloadLength = uint32_t(8 + payload.size());
    QByteArray extension(8, '\0');
    qToLittleEndian<uint32_t>(rate, extension.data());
    qToLittleEndian<uint16_t>(bits, extension.data() + 4);
    qToLittleEndian<uint16_t>(channels, extension.data() + 6);
    return header(h) + extension + payload;
}

// A video extension: u16 count, then entries (u32 type, u16 length, and one
// more u32 for type 1).
inline QByteArray videoExtension(const QList<uint32_t>& types)
{
    QByteArray out(2, '\0');
    qToBigEndian<uint16_t>(uint16_t(types.size()), out.data());
    for (uint32_t type : types) {
        QByteArray entry(type == 1 ? 10 : 6, '\0');
        qToBigEndian<uint32_t>(type, entry.data());
        qToBigEndian<uint16_t>(uint16_t(entry.size()), entry.data() + 4);
        out += entry;
    }
    return out;
}

}
