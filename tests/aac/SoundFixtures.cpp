/*
 * Makes AAC test streams with ffmpeg and cuts them into frames. makeAac encodes through runTool,
 * reads the file back and hands its bytes to splitAdts, so a fixture holds one sound as file,
 * bytes and frames. A null array from runTool means failure to its callers, which is why an empty
 * result has to stay distinct from it.
 */
#include "tests/aac/SoundFixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace SoundFixtures {

QByteArray runTool(const QString& program, const QStringList& arguments, bool withErrors)
{
    QProcess process;
    process.start(program, arguments);
    // A tool still running after sixty seconds counts as failed; the QProcess destructor then
    // kills it.
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000))
        return QByteArray();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QByteArray();
    QByteArray out = process.readAllStandardOutput();
    if (withErrors)
        out += process.readAllStandardError();
    // A tool that succeeds without printing must not look like a failure: makeAac's ffmpeg run
    // writes to a file and normally prints nothing.
    if (out.isNull())
        out = QByteArray("");
    return out;
}

AacFixture makeAac(const QString& folder, const QString& name, const QString& source, int sampleRate, int channels,
                   double seconds, const QStringList& encoderOptions)
{
    AacFixture fixture;
    const QString path = QDir(folder).filePath(name + ".aac");
    // For example "sine=frequency=1000:sample_rate=16000:duration=2".
    const QString lavfi = QStringLiteral("%1:sample_rate=%2:duration=%3").arg(source).arg(sampleRate).arg(seconds);
    QStringList arguments{"-hide_banner",
                          "-loglevel",
                          "error",
                          "-nostdin",
                          "-y",
                          "-f",
                          "lavfi",
                          "-i",
                          lavfi,
                          "-ac",
                          QString::number(channels),
                          "-ar",
                          QString::number(sampleRate),
                          "-c:a",
                          "aac"};
    // ffmpeg applies options to the output file named after them, so the path comes last.
    arguments << encoderOptions << "-f"
              << "adts" << path;
    if (runTool("ffmpeg", arguments).isNull())
        return fixture;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fixture;
    // Set only once the file is open, so an empty path marks a failed fixture.
    fixture.path = path;
    fixture.adts = file.readAll();
    fixture.frames = splitAdts(fixture.adts);
    fixture.sampleRate = sampleRate;
    fixture.channels = channels;
    return fixture;
}

QByteArray ffmpegDecode(const QString& path)
{
    // The "-" sends headerless samples to standard output, so the result starts with the first
    // sample.
    return runTool(
        "ffmpeg",
        {"-hide_banner", "-loglevel", "error", "-nostdin", "-i", path, "-f", "s16le", "-acodec", "pcm_s16le", "-"});
}

QList<QByteArray> splitAdts(const QByteArray& stream)
{
    QList<QByteArray> frames;
    const auto* bytes = reinterpret_cast<const unsigned char*>(stream.constData());
    qsizetype at = 0;
    // Seven bytes is the shortest ADTS header.
    while (stream.size() - at >= 7) {
        const unsigned char* h = bytes + at;
        if (h[0] != 0xFF || (h[1] & 0xF0) != 0xF0)
            break;
        // The 13-bit length is spread over three bytes and includes the header: 0x80, 0x20, 0x1F
        // give 0 + 256 + 0 = 256. A length below 7 would not even cover the header, and 0 would
        // keep the loop on the spot.
        const qsizetype length = qsizetype(h[3] & 0x03) << 11 | qsizetype(h[4]) << 3 | qsizetype(h[5] >> 5);
        if (length < 7 || at + length > stream.size())
            break;
        frames.append(stream.mid(at, length));
        at += length;
    }
    return frames;
}

}
