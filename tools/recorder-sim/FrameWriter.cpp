/*
 * Builds the byte layout of the recorder's frames and of the audio data carried in them. A frame
 * is the fixed header, the extension and the payload joined in that order, with both lengths taken
 * from the actual data unless the header overrides them. The other helpers make pieces that a
 * caller can pass in as extension or payload. Byte order differs: little-endian in the frame
 * header and audio extension, big-endian in the fisheye extension and the Rubo chunks.
 */
#include "FrameWriter.h"

#include <QDateTime>
#include <QtEndian>

namespace recsim {

namespace {

void putLe32(QByteArray& out, int at, quint32 v) { qToLittleEndian<quint32>(v, out.data() + at); }

QByteArray be32(quint32 v)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(v, out.data());
    return out;
}

QByteArray be16(quint16 v)
{
    QByteArray out(2, '\0');
    qToBigEndian<quint16>(v, out.data());
    return out;
}

// The position in this table is the ADTS sampling index, so its order is fixed; a rate not listed
// yields 0, the index of 96000.
int adtsRateIndex(int rate)
{
    static const int rates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000};
    for (int i = 0; i < 12; ++i)
        if (rates[i] == rate)
            return i;
    return 0;
}

}  // namespace

QByteArray writeFrameHeader(const FrameHeader& header, quint32 extensionLength, quint32 payloadLength)
{
    // Zero filling supplies the padding for a short tag and, as the name stops at 23 bytes, its
    // NUL in byte 47 at the latest.
    QByteArray out(kFrameHeaderSize, '\0');
    const QByteArray tag = header.tag.left(4);
    memcpy(out.data(), tag.constData(), size_t(tag.size()));
    putLe32(out, 4, header.key ? 1 : 0);
    putLe32(out, 8, header.width);
    putLe32(out, 12, header.height);
    qToLittleEndian<qint64>(header.timeStampMs, out.data() + 16);
    const QByteArray name = header.name.left(23);
    memcpy(out.data() + 24, name.constData(), size_t(name.size()));
    putLe32(out, 48, header.extensionLengthOverride >= 0 ? quint32(header.extensionLengthOverride) : extensionLength);
    putLe32(out, 52, header.payloadLengthOverride >= 0 ? quint32(header.payloadLengthOverride) : payloadLength);
    return out;
}

QByteArray writeFrame(const FrameHeader& header, const QByteArray& extension, const QByteArray& payload)
{
    return writeFrameHeader(header, quint32(extension.size()), quint32(extension.size() + payload.size())) + extension
        + payload;
}

QByteArray audioExtension(quint32 sampleRate, quint16 bitsPerSample, quint16 channels)
{
    QByteArray out(8, '\0');
    qToLittleEndian<quint32>(sampleRate, out.data());
    qToLittleEndian<quint16>(bitsPerSample, out.data() + 4);
    qToLittleEndian<quint16>(channels, out.data() + 6);
    return out;
}

QByteArray fisheyeExtension(quint32 value) { return be16(1) + be32(1) + be16(4) + be32(value); }

QByteArray adtsHeader(int dataLength, int channels, int sampleRate)
{
    // The 13-bit length counts the header too and is split over three bytes: 200 data bytes give
    // 207, stored as 0 in h[3], 25 in h[4] and 7 in the top bits of h[5].
    const quint32 frameLength = quint32(dataLength + 7) & 0x1FFF;
    const int rateIndex = adtsRateIndex(sampleRate);
    const int channelConfig = channels >= 1 && channels <= 7 ? channels : 0;
    QByteArray h(7, '\0');
    h[0] = char(0xFF);
    h[1] = char(0xF1);  // MPEG-4, layer 0, no CRC
    h[2] = char((1 << 6) | (rateIndex << 2) | (channelConfig >> 2));
    h[3] = char(((channelConfig & 3) << 6) | (frameLength >> 11));
    h[4] = char((frameLength >> 3) & 0xFF);
    h[5] = char(((frameLength & 7) << 5) | 0x1F);
    h[6] = char(0xFC);
    return h;
}

QByteArray ruboChunk(const QByteArray& type, const QByteArray& headerWords, const QByteArray& payload)
{
    const int words = int(headerWords.size() / 4);
    // The length leaves out its own four bytes: 8 header bytes and a payload of 160 give 184 in a
    // chunk of 188.
    QByteArray chunk = be32(quint32(16 + 4 * words + payload.size()));
    chunk += type.left(4).leftJustified(4, ' ');
    chunk += QByteArray(11, '\0');
    chunk += char(words);
    chunk += headerWords.left(4 * words);
    chunk += payload;
    return chunk;
}

QByteArray ruboAudioWords(int sampleRate, int channels)
{
    QByteArray words(8, '\0');
    // Offsets within the chunk: 20 + k. b = 0 (byte 21), rate u24 at 22, channels at 25.
    words[1] = 0;
    words[2] = char((sampleRate >> 16) & 0xFF);
    words[3] = char((sampleRate >> 8) & 0xFF);
    words[4] = char(sampleRate & 0xFF);
    words[5] = char(channels);
    return words;
}

qint64 recorderNowMs()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Two hours ahead of UTC this adds 7,200,000 ms.
    return now.toMSecsSinceEpoch() + qint64(now.offsetFromUtc()) * 1000;
}

}  // namespace recsim
