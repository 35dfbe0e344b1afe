/*
 * Pictures are built as raw bytes and wrapped in a record for the writer under test; the resulting
 * file is then read back in two ways. RiffFile loads it whole and finds chunks by walking headers,
 * and soundTimeline turns the movi chunks into picture and sound times. The Tools functions all go
 * through run, which starts an outside program and waits for it, and most of them parse its text
 * output. Failures come back as values such as -1, a marker number or an empty result, so callers
 * have to check them.
 */
#include "tests/avi/AviTestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace TestPictures {

// The whole buffer is filled with y first, then the two quarter-size planes behind it are
// overwritten. For 160x120, luma is 19200 bytes, U starts at 19200, V at 24000, and the total is
// 28800. Width and height should be even.
QByteArray i420(int width, int height, uint8_t y, uint8_t u, uint8_t v)
{
    const int luma = width * height;
    QByteArray out(luma + luma / 2, char(y));
    std::memset(out.data() + luma, u, size_t(luma / 4));
    std::memset(out.data() + luma + luma / 4, v, size_t(luma / 4));
    return out;
}

// Four bytes, in the order Y U Y V, carry two neighbouring pixels that share one U and one V.
QByteArray yuy2(int width, int height, uint8_t y, uint8_t u, uint8_t v)
{
    QByteArray out(width * height * 2, 0);
    for (int i = 0; i < width * height / 2; ++i) {
        out[4 * i] = char(y);
        out[4 * i + 1] = char(u);
        out[4 * i + 2] = char(y);
        out[4 * i + 3] = char(v);
    }
    return out;
}

// Rows follow each other without padding, whatever the width.
QByteArray bgr(int width, int height, uint8_t b, uint8_t g, uint8_t r)
{
    QByteArray out(width * height * 3, 0);
    for (int i = 0; i < width * height; ++i) {
        out[3 * i] = char(b);
        out[3 * i + 1] = char(g);
        out[3 * i + 2] = char(r);
    }
    return out;
}

// Each frame number raises the luma by 4 and U by 1, modulo 256, while V stays the same. Luma
// therefore repeats after 64 frames, but the whole picture only after 256.
QByteArray i420Gradient(int width, int height, int frameNumber)
{
    const int luma = width * height;
    QByteArray out(luma + luma / 2, char(128));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out[y * width + x] = char((x + y + frameNumber * 4) & 0xFF);
    for (int i = 0; i < luma / 4; ++i) {
        out[luma + i] = char((i / 7 + frameNumber) & 0xFF);
        out[luma + luma / 4 + i] = char((255 - i / 5) & 0xFF);
    }
    return out;
}

MediaFrameData frame(int32_t format, int width, int height, QByteArray& picture, long long stampMs,
                     const char* channelName)
{
    MediaFrameData f{};
    f.output = reinterpret_cast<unsigned char*>(picture.data());
    f.outputFormat = format;
    f.header.width = uint32_t(width);
    f.header.height = uint32_t(height);
    f.header.timeStamp = stampMs;
    f.header.keyFrame = 1;
    // A longer name is cut to the field, and one that fills it has no terminating zero; shorter
    // ones end in the zeros set above.
    std::memcpy(f.header.channelName, channelName, qMin(std::strlen(channelName), sizeof f.header.channelName));
    return f;
}

}

bool RiffFile::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    m_bytes = file.readAll();
    // 12 bytes hold "RIFF", the size and the form type; the form type itself is not checked.
    return m_bytes.size() >= 12 && m_bytes.startsWith("RIFF");
}

// Copying the bytes avoids unaligned access. They are taken in the host's byte order, which fits
// RIFF on little-endian machines.
template <typename T>
T RiffFile::read(qint64 offset, T missing) const
{
    if (offset < 0 || offset + qint64(sizeof(T)) > m_bytes.size())
        return missing;
    T v;
    std::memcpy(&v, m_bytes.constData() + offset, sizeof v);
    return v;
}

// A read outside the file gives a conspicuous marker instead of zero, so it is not mistaken for an
// empty size or count.
quint32 RiffFile::u32(qint64 offset) const { return read<quint32>(offset, 0xDEADBEEF); }

quint16 RiffFile::u16(qint64 offset) const { return read<quint16>(offset, 0xBEEF); }

// Lists are reported but not entered.
QList<RiffChunk> RiffFile::walk(qint64 from, qint64 end) const
{
    QList<RiffChunk> out;
    qint64 at = from;
    while (at + 8 <= end) {
        RiffChunk c;
        c.id = tag(at);
        c.size = u32(at + 4);
        c.offset = at;
        if (c.id == "LIST" || c.id == "RIFF")
            c.listType = tag(at + 8);
        out << c;
        // Chunk data is padded to an even length that the size field leaves out: a chunk at 12
        // with size 5 is followed by one at 26.
        at += 8 + c.size + (c.size & 1);
    }
    return out;
}

// The size field at 4 counts from byte 8, so the walk ends there or at the end of a shorter file.
// Anything behind the RIFF chunk is left out.
QList<RiffChunk> RiffFile::topLevel() const { return walk(12, qMin<qint64>(m_bytes.size(), 8 + qint64(u32(4)))); }

qint64 RiffFile::moviOffset() const
{
    for (const RiffChunk& c : topLevel()) {
        if (c.id == "LIST" && c.listType == "movi")
            return c.offset + 8;
    }
    return -1;
}

QList<RiffChunk> RiffFile::moviChunks() const
{
    // The list's size includes its 4-byte type, so the chunks start at offset 12 but the end is
    // counted from offset 8.
    for (const RiffChunk& c : topLevel()) {
        if (c.id == "LIST" && c.listType == "movi")
            return walk(c.offset + 12, c.offset + 8 + c.size);
    }
    return {};
}

QList<IndexEntry> RiffFile::index() const
{
    QList<IndexEntry> out;
    for (const RiffChunk& c : topLevel()) {
        if (c.id != "idx1")
            continue;
        // Entries are 16 bytes each; an incomplete one at the end is ignored.
        for (qint64 at = c.offset + 8; at + 16 <= c.offset + 8 + c.size; at += 16)
            out << IndexEntry{tag(at), u32(at + 4), u32(at + 8), u32(at + 12)};
    }
    return out;
}

SoundTimeline soundTimeline(const RiffFile& file, int fps)
{
    SoundTimeline t;
    // These offsets are fixed, so the function only suits files whose headers put the sound format
    // at exactly this place.
    t.channels = file.u16(298);
    t.rate = int(file.u32(300));
    t.bits = file.u16(310);
    const qint64 frameBytes = qint64(t.channels) * (t.bits / 8);
    if (fps <= 0 || t.rate <= 0 || frameBytes <= 0)
        return t;
    // 8-bit PCM is unsigned with its middle at 0x80; wider samples are signed and rest at zero.
    const char silence = t.bits == 8 ? char(0x80) : 0;
    qint64 videoChunks = 0;
    qint64 soundFrames = 0;
    auto placeNow = [&] {
        SoundPlace p;
        p.videoMs = double(videoChunks) * 1000 / fps;
        p.soundMs = double(soundFrames) * 1000 / t.rate;
        return p;
    };
    for (const RiffChunk& chunk : file.moviChunks()) {
        if (chunk.id == "00dc") {
            ++videoChunks;
        } else if (chunk.id == "01wb") {
            // The place is taken before this chunk is counted, so it tells where the sound begins.
            // After 10 pictures at 25 fps videoMs is 400; 1280 bytes of 16-bit mono at 16000 Hz
            // then move soundMs on by 40.
            SoundPlace p = placeNow();
            p.samples = file.bytes().mid(chunk.offset + 8, chunk.size);
            if (!std::all_of(p.samples.begin(), p.samples.end(), [silence](char c) { return c == silence; }))
                t.sound << p;
            // Silent chunks are not listed but still take up time, so they count here too.
            soundFrames += chunk.size / frameBytes;
        }
    }
    t.end = placeNow();
    return t;
}

QString describePlace(const SoundPlace& place)
{
    return QStringLiteral("pictures %1 ms, sound %2 ms").arg(place.videoMs).arg(place.soundMs);
}

namespace Tools {

// An exit code of -1 means the program did not start, ran out of time or crashed. Output is kept
// after a crash but not after a timeout.
ToolRun run(const QString& program, const QStringList& arguments, int timeoutMs)
{
    ToolRun result;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return result;
    // A tool that reads standard input sees its end at once instead of waiting.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QJsonObject ffprobe(const QString& path)
{
    const ToolRun r =
        run(QStringLiteral("ffprobe"), {"-v", "error", "-show_streams", "-show_format", "-of", "json", path});
    return QJsonDocument::fromJson(r.out).object();
}

// Counts are text in ffprobe's JSON, hence the detour through a string. Of two streams with the
// same type, the later one wins.
QMap<QString, int> streamCounts(const QString& path, const char* option, const char* key)
{
    const ToolRun r =
        run(QStringLiteral("ffprobe"), {"-v", "error", option, "-show_streams", "-of", "json", path}, 120000);
    QMap<QString, int> counts;
    const QJsonArray streams = QJsonDocument::fromJson(r.out).object().value("streams").toArray();
    for (const QJsonValue& stream : streams)
        counts[stream.toObject().value("codec_type").toString()] =
            stream.toObject().value(QLatin1String(key)).toString().toInt();
    return counts;
}

// With -xerror a decoding error ends ffmpeg with a failure code, so exitCode carries the verdict
// and err the reason.
ToolRun decodeStrictly(const QString& path)
{
    return run(QStringLiteral("ffmpeg"), {"-v", "error", "-xerror", "-i", path, "-f", "null", "-"});
}

// Channels run from 0 to 1, so 0.5 becomes int(127.5 + 0.5) = 128. If the tool prints nothing, the
// list holds a single 0 rather than three values.
QList<int> pixel(const QString& path, int x, int y)
{
    const ToolRun r =
        run(QStringLiteral("convert"),
            {path, "-depth", "8", "-format",
             QStringLiteral("%[fx:int(255*p{%1,%2}.r+0.5)],%[fx:int(255*p{%1,%2}.g+0.5)],%[fx:int(255*p{%1,%2}.b+0.5)]")
                 .arg(x)
                 .arg(y),
             "info:"});
    QList<int> out;
    for (const QByteArray& part : r.out.trimmed().split(','))
        out << part.toInt();
    return out;
}

// The crop keeps its old canvas position until +repage resets it. Means are left unrounded, so
// compare them with a tolerance.
QList<double> meanColour(const QString& path, int x, int y, int width, int height)
{
    const ToolRun r = run(QStringLiteral("convert"),
                          {path, "-crop", QStringLiteral("%1x%2+%3+%4").arg(width).arg(height).arg(x).arg(y), "+repage",
                           "-format", "%[fx:mean.r*255],%[fx:mean.g*255],%[fx:mean.b*255]", "info:"});
    QList<double> out;
    for (const QByteArray& part : r.out.trimmed().split(','))
        out << part.toDouble();
    return out;
}

QByteArray identifyVerbose(const QString& path) { return run(QStringLiteral("identify"), {"-verbose", path}).out; }

}
