#pragma once
// Helpers for the export and snapshot tests: synthetic decoded pictures, a
// RIFF walker that reads an AVI file back independently of the writer, and
// runners for the outside readers (ffprobe, ffmpeg, ImageMagick).

#include "media/frame/MediaFrameData.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace TestPictures {
// A picture of one colour, in the decoder's layout of the format.
QByteArray i420(int width, int height, uint8_t y, uint8_t u, uint8_t v);
QByteArray yuy2(int width, int height, uint8_t y, uint8_t u, uint8_t v);
QByteArray bgr(int width, int height, uint8_t b, uint8_t g, uint8_t r);
// A moving gradient (frame number shifts it), I420.
QByteArray i420Gradient(int width, int height, int frameNumber);
// A record whose output is the picture (which must outlive the record).
MediaFrameData frame(int32_t format, int width, int height, QByteArray& picture, long long stampMs,
                     const char* channelName = "");
}

struct RiffChunk {
    QByteArray id;
    quint32 size = 0;
    qint64 offset = 0;    // of the chunk header
    QByteArray listType;  // for "LIST" and "RIFF"
};

struct IndexEntry {
    QByteArray id;
    quint32 flags;
    quint32 offset;
    quint32 size;
};

class RiffFile {
public:
    bool load(const QString& path);
    const QByteArray& bytes() const { return m_bytes; }
    quint32 u32(qint64 offset) const;
    quint16 u16(qint64 offset) const;
    QByteArray tag(qint64 offset) const { return m_bytes.mid(offset, 4); }
    // The chunks inside RIFF "AVI ", in order.
    QList<RiffChunk> topLevel() const;
    // The chunks of the "movi" list, in order.
    QList<RiffChunk> moviChunks() const;
    QList<IndexEntry> index() const;
    qint64 moviOffset() const;  // of the "movi" characters

private:
    template <typename T>
    T read(qint64 offset, T missing) const;
    QList<RiffChunk> walk(qint64 from, qint64 end) const;
    QByteArray m_bytes;
};

// The data list of an export file in file order as times: the pictures'
// (video chunks / fps) and the sound's (sample frames / the file's rate).
struct SoundPlace {
    double videoMs = 0;  // written before the chunk
    double soundMs = 0;
    QByteArray samples;  // of a chunk of recorded sound
};
struct SoundTimeline {
    int channels = 0;  // the file's sound format
    int rate = 0;
    int bits = 0;
    QList<SoundPlace> sound;  // every chunk of sound that is not silence
    SoundPlace end;           // the totals (no samples)
};
SoundTimeline soundTimeline(const RiffFile& file, int fps);
QString describePlace(const SoundPlace& place);

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

namespace Tools {
ToolRun run(const QString& program, const QStringList& arguments, int timeoutMs = 60000);
QJsonObject ffprobe(const QString& path);
// ffprobe's packet or decoded frame count of each stream type ("video",
// "audio"): option "-count_packets" with key "nb_read_packets", or
// "-count_frames" with "nb_read_frames".
QMap<QString, int> streamCounts(const QString& path, const char* option, const char* key);
// ffmpeg -v error -xerror -i path -f null -
ToolRun decodeStrictly(const QString& path);
// "%[pixel:p{x,y}]" of ImageMagick as three 0..255 values.
QList<int> pixel(const QString& path, int x, int y);
// The mean colour of a rectangle, three 0..255 values.
QList<double> meanColour(const QString& path, int x, int y, int width, int height);
// identify -verbose as text.
QByteArray identifyVerbose(const QString& path);
}
