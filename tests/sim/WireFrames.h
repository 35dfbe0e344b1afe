#pragma once

// Test-side reader of the recorder's stream frames, written from the
// format description (56-byte little-endian header, extension, payload).

#include <QByteArray>
#include <QList>
#include <QtEndian>

struct WireFrame {
    QByteArray tag;
    quint32 key = 0;
    quint32 width = 0;
    quint32 height = 0;
    qint64 timeStamp = 0;
    QByteArray name;
    quint32 extensionLength = 0;
    quint32 payloadLength = 0;
    QByteArray extension;
    QByteArray payload;  // after the extension
};

// Takes complete frames off the front of `buffer`; stops at a partial frame
// or at an implausible header (sets *bad).
inline QList<WireFrame> takeFrames(QByteArray* buffer, bool* bad = nullptr)
{
    QList<WireFrame> frames;
    if (bad)
        *bad = false;
    while (buffer->size() >= 56) {
        const char* h = buffer->constData();
        WireFrame f;
        f.tag = QByteArray(h, 4);
        f.key = qFromLittleEndian<quint32>(h + 4);
        f.width = qFromLittleEndian<quint32>(h + 8);
        f.height = qFromLittleEndian<quint32>(h + 12);
        f.timeStamp = qFromLittleEndian<qint64>(h + 16);
        f.name = QByteArray(h + 24);
        f.name.truncate(24);
        f.extensionLength = qFromLittleEndian<quint32>(h + 48);
        f.payloadLength = qFromLittleEndian<quint32>(h + 52);
        if (f.payloadLength > 16 * 1024 * 1024 || f.extensionLength > f.payloadLength) {
            if (bad)
                *bad = true;
            return frames;
        }
        if (buffer->size() < 56 + qsizetype(f.payloadLength))
            break;
        f.extension = buffer->mid(56, f.extensionLength);
        f.payload = buffer->mid(56 + f.extensionLength, f.payloadLength - f.extensionLength);
        buffer->remove(0, 56 + f.payloadLength);
        frames.append(f);
    }
    return frames;
}
