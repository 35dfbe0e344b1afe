#pragma once
// Reads an exported AVI file back with the outside tools: the frame code of
// every picture (the simulator's band, tools/recorder-sim/FrameCode.h) and
// ffprobe's record of one stream.

#include "FrameCode.h"
#include "tests/avi/AviTestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The frame codes of the exported pictures, in file order; a picture whose
// code does not read gives -1.
inline QList<int> exportedFrameCodes(const QString& path, int width, int height)
{
    QStringList arguments = {"-v", "error",    "-i",       path,   "-fps_mode", "passthrough",
                             "-f", "rawvideo", "-pix_fmt", "gray", "-"};
    const ToolRun run = Tools::run(QStringLiteral("ffmpeg"), arguments, 120000);
    QList<int> codes;
    const qsizetype frameBytes = qsizetype(width) * height;
    // The time bar covers the top 12 rows on the left: the band is read lower down.
    const int skipRows = 6;
    for (qsizetype at = 0; run.exitCode == 0 && at + frameBytes <= run.out.size(); at += frameBytes) {
        const auto* luma = reinterpret_cast<const quint8*>(run.out.constData() + at);
        recsim::FrameCode code;
        codes << (recsim::readFrameCode(luma + skipRows * width, width, width, height, &code) ? code.frame : -1);
    }
    return codes;
}

// The simulator's frame codes run 0..kSimClipFrames - 1 and wrap.
constexpr int kSimClipFrames = 60;

// Codes that run on from `first` without a gap or repeat; they wrap after
// clipFrames (the simulator's clip: its key frame interval where that is
// longer than two seconds).
inline bool consecutiveCodes(const QList<int>& codes, int first = 0, int clipFrames = kSimClipFrames)
{
    for (int i = 0; i < codes.size(); ++i) {
        if (codes[i] != (first + i) % clipFrames)
            return false;
    }
    return true;
}

inline QString codesText(const QList<int>& codes)
{
    QStringList texts;
    for (int code : codes)
        texts << QString::number(code);
    return texts.join(QLatin1Char(' '));
}

// The first stream of that type ("video", "audio") in ffprobe's record.
inline QJsonObject streamOf(const QJsonObject& probe, const char* type)
{
    for (const QJsonValue& stream : probe.value(QStringLiteral("streams")).toArray()) {
        if (stream.toObject().value(QStringLiteral("codec_type")).toString() == QLatin1String(type))
            return stream.toObject();
    }
    return {};
}
