#pragma once

// Writes the recorder's stream frames: a 56-byte little-endian header, the
// extension, then the rest of the payload. Also the audio helpers that go
// inside frames (ADTS header, Rubo chunks).

#include <QByteArray>
#include <QtGlobal>

namespace recsim {

constexpr int kFrameHeaderSize = 56;

struct FrameHeader {
    QByteArray tag;  // four bytes ("Z264", "ZAAC", "PCM\0" ...)
    bool key = false;
    quint32 width = 0;
    quint32 height = 0;
    qint64 timeStampMs = 0;  // recorder wall-clock as if UTC
    QByteArray name;         // cut to 23 bytes, NUL-terminated
    // Overrides for malformed frames (-1 = computed).
    qint64 extensionLengthOverride = -1;
    qint64 payloadLengthOverride = -1;
};

// Header + extension + payload; the payload-length field counts the extension.
QByteArray writeFrame(const FrameHeader& header, const QByteArray& extension, const QByteArray& payload);
QByteArray writeFrameHeader(const FrameHeader& header, quint32 extensionLength, quint32 payloadLength);

// Audio extension: u32 rate, u16 bits, u16 channels (little-endian).
QByteArray audioExtension(quint32 sampleRate, quint16 bitsPerSample, quint16 channels);
// Video extension with one fisheye entry (big-endian), 12 bytes.
QByteArray fisheyeExtension(quint32 value = 0);

// The 7-byte ADTS header (no CRC, AAC LC) for `dataLength` bytes of AAC data.
QByteArray adtsHeader(int dataLength, int channels, int sampleRate);

// A Rubo chunk: u32 L, type, 11 unread bytes, n, n header words, payload.
QByteArray ruboChunk(const QByteArray& type, const QByteArray& headerWords, const QByteArray& payload);
// Header words of an audio chunk with b = 0: rate u24 at 22, channels at 25.
QByteArray ruboAudioWords(int sampleRate, int channels);

// Current recorder wall-clock time in ms (local time written as if UTC).
qint64 recorderNowMs();

}  // namespace recsim
