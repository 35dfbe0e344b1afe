#pragma once
// Sound fixtures for the tests: ADTS AAC made with the ffmpeg command-line
// tool from a lavfi source, ffmpeg's own decode of it, and the frames of an
// ADTS stream.

#include <QByteArray>
#include <QList>
#include <QString>

namespace SoundFixtures {

struct AacFixture {
    QString path;     // the .aac file (ADTS)
    QByteArray adts;  // its bytes
    QList<QByteArray> frames;
    int sampleRate = 0;
    int channels = 0;
};

// Encodes `seconds` of the lavfi source `source` (for example
// "sine=frequency=1000") at the rate and channel count with ffmpeg's native
// AAC encoder into folder/name.aac, with any further encoder options (for
// example {"-profile:a", "aac_main"}). Empty path on failure.
AacFixture makeAac(const QString& folder, const QString& name, const QString& source, int sampleRate, int channels,
                   double seconds, const QStringList& encoderOptions = {});

// ffmpeg's decode of an AAC file to 16-bit interleaved samples.
QByteArray ffmpegDecode(const QString& path);

// The ADTS frames of a stream, each with its header; stops at the first
// byte that does not start a complete frame.
QList<QByteArray> splitAdts(const QByteArray& stream);

// Runs a tool; its standard output (and standard error appended when
// withErrors), or a null array when it could not run or failed.
QByteArray runTool(const QString& program, const QStringList& arguments, bool withErrors = false);

}
