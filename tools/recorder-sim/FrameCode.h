#pragma once

// The machine-readable mark in every simulated picture: a band of 32 black
// or white blocks across the top (sync nibble 1010, channel 8 bits, frame
// number 16 bits, check nibble), and a caption with channel and frame.

#include <QByteArray>
#include <QtGlobal>

namespace recsim {

struct FrameCode {
    int channel = 0;
    int frame = 0;
};

// Paints a test picture into an I420 buffer of width x height.
QByteArray paintPicture(int width, int height, const FrameCode& code);

// Reads the code back from a luma plane; false when the band does not check.
bool readFrameCode(const quint8* luma, int stride, int width, int height, FrameCode* code);

}  // namespace recsim
