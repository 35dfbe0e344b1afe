#pragma once

// Decoding helpers for the media tests: libavcodec for pictures, FAAD2 for
// AAC, and a tone-frequency estimate.

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

struct DecodedPicture {
    int width = 0;
    int height = 0;
    QByteArray luma;  // width x height, tightly packed
    // 4:2:0 pictures only: (width + 1) / 2 x (height + 1) / 2, tightly packed
    QByteArray cb;
    QByteArray cr;
};

class VideoDecoder {
public:
    // codec: "h264", "mpeg4" or "mjpeg".
    explicit VideoDecoder(const QString& codec);
    ~VideoDecoder();
    bool isOpen() const;
    // Decodes one access unit; returns the pictures it produced.
    QList<DecodedPicture> decode(const QByteArray& data);
    QList<DecodedPicture> flush();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Decodes ADTS AAC frames (each a complete ADTS frame) into mono samples.
QList<qint16> decodeAdtsFrames(const QList<QByteArray>& frames, int* sampleRate, int* channels);

// Frequency of a tone from its rising zero crossings.
double toneFrequency(const QList<qint16>& samples, int sampleRate);
