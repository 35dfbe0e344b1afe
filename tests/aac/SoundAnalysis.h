#pragma once
// Checks on decoded sound: likeness of two sample streams, WAV files, and
// the dominant frequency as sox measures it.

#include <QByteArray>
#include <QString>

namespace SoundAnalysis {

// The best normalised correlation of channel `channel` of two 16-bit
// interleaved streams over shifts of `test` against `reference` from 0 to
// maxLag frames (a decoder may hold back its first frame).
double bestCorrelation(const QByteArray& reference, const QByteArray& test, int channels, int channel, int maxLag);

// A canonical 44-byte-header PCM WAV file.
bool writeWav(const QString& path, const QByteArray& samples, int sampleRate, int channels, int bits = 16);

struct WavInfo {
    bool ok = false;
    int sampleRate = 0;
    int channels = 0;
    int bits = 0;
    qint64 dataBytes = 0;  // sample bytes
};
// Reads the format and data size of a RIFF WAV file (data size counted
// from the file when the header leaves it open).
WavInfo readWavInfo(const QString& path);

// The frequency of the strongest bin of sox's spectrum of the file (all
// channels mixed), or -1.
double soxDominantFrequency(const QString& wavPath);

}
