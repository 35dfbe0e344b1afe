/*
 * Measures decoded sound for the tests: it correlates two sample streams, writes and reads WAV
 * files, and has sox find the strongest frequency. The functions share no state. The sox check
 * works on a file, so samples in memory go through writeWav first.
 */
#include "tests/aac/SoundAnalysis.h"

#include "tests/aac/SoundFixtures.h"

#include <QFile>
#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace SoundAnalysis {

namespace {
// The index counts samples, not bytes, and is not checked here, so callers stay within the stream.
// Copying the bytes avoids a misaligned read.
int16_t sampleAt(const QByteArray& stream, qsizetype index)
{
    int16_t value = 0;
    std::memcpy(&value, stream.constData() + index * 2, 2);
    return value;
}

// Lowest byte first: 8000 (0x1F40) in four bytes becomes 40 1F 00 00.
void appendLe(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}
}

// Compares frame i + lag of the reference with frame i of the test stream. Dividing by the energy
// of both makes the result independent of volume, between -1 and 1. It stays -1 when no shift
// could be measured.
double bestCorrelation(const QByteArray& reference, const QByteArray& test, int channels, int channel, int maxLag)
{
    const qsizetype refFrames = reference.size() / 2 / channels;
    const qsizetype testFrames = test.size() / 2 / channels;
    double best = -1.0;
    for (int lag = 0; lag <= maxLag; ++lag) {
        const qsizetype frames = std::min(refFrames - lag, testFrames);
        // A larger shift only shortens the overlap, so the search can end here.
        if (frames < 256)
            break;
        double sumRT = 0, sumRR = 0, sumTT = 0;
        for (qsizetype i = 0; i < frames; ++i) {
            const double r = sampleAt(reference, (i + lag) * channels + channel);
            const double t = sampleAt(test, i * channels + channel);
            sumRT += r * t;
            sumRR += r * r;
            sumTT += t * t;
        }
        // A silent stretch has no energy and would divide by zero, so that shift is passed over.
        if (sumRR > 0 && sumTT > 0)
            best = std::max(best, sumRT / std::sqrt(sumRR * sumTT));
    }
    return best;
}

bool writeWav(const QString& path, const QByteArray& samples, int sampleRate, int channels, int bits)
{
    QByteArray out("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    appendLe(out, quint32(36 + samples.size()), 4);
    out += "WAVEfmt ";
    appendLe(out, 16, 4);
    appendLe(out, 1, 2);
    appendLe(out, quint32(channels), 2);
    appendLe(out, quint32(sampleRate), 4);
    // Bytes per second: 16000 Hz, one channel and 16 bits give 32000.
    appendLe(out, quint32(sampleRate * channels * bits / 8), 4);
    appendLe(out, quint32(channels * bits / 8), 2);
    appendLe(out, quint32(bits), 2);
    out += "data";
    appendLe(out, quint32(samples.size()), 4);
    out += samples;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(out) == out.size();
}

WavInfo readWavInfo(const QString& path)
{
    WavInfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return info;
    const QByteArray all = file.readAll();
    if (all.size() < 12 || !all.startsWith("RIFF") || all.mid(8, 4) != "WAVE")
        return info;
    qsizetype at = 12;
    bool haveFormat = false;
    while (at + 8 <= all.size()) {
        const QByteArray id = all.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(all.constData() + at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && body + 16 <= all.size()) {
            info.channels = qFromLittleEndian<quint16>(all.constData() + body + 2);
            info.sampleRate = int(qFromLittleEndian<quint32>(all.constData() + body + 4));
            info.bits = qFromLittleEndian<quint16>(all.constData() + body + 14);
            haveFormat = true;
        } else if (id == "data") {
            const qint64 present = all.size() - body;
            // A size of 0 or 0xFFFFFFFF is what a writer that cannot seek back leaves; then, as
            // for a file cut short, the bytes present count.
            info.dataBytes = (size == 0 || size == 0xFFFFFFFFu || qint64(size) > present) ? present : qint64(size);
            // The format has to come before the data, or the result is not ok.
            info.ok = haveFormat;
            return info;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 6.
        at = body + qsizetype(size) + (size & 1);
    }
    return info;
}

double soxDominantFrequency(const QString& wavPath)
{
    // sox prints its stat output to standard error, so that has to be included.
    const QByteArray text = SoundFixtures::runTool("sox", {wavPath, "-n", "remix", "-", "stat", "-freq"}, true);
    if (text.isNull())
        return -1;
    double bestFrequency = -1;
    double bestPower = -1;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Spectrum lines are a frequency and a power; lines of another shape belong to the
        // summary.
        if (fields.size() != 2)
            continue;
        bool okFrequency = false;
        bool okPower = false;
        const double frequency = fields[0].toDouble(&okFrequency);
        const double power = fields[1].toDouble(&okPower);
        if (okFrequency && okPower && power > bestPower) {
            bestPower = power;
            bestFrequency = frequency;
        }
    }
    return bestFrequency;
}

}
