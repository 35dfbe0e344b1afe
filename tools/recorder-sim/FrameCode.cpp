/*
 * Paints simulated I420 pictures that carry their own channel and frame number, and reads the pair
 * back from a luma plane. Painting packs the pair into 32 bits, draws them as black and white
 * blocks over moving stripes, and adds a readable caption below. Reading samples the middle of
 * each block, rebuilds the word and accepts it only if packing the decoded pair gives the same
 * bits. Both directions share the block count and the band height, so they must change together.
 */
#include "FrameCode.h"

#include <cstring>

namespace recsim {

namespace {

constexpr int kBlocks = 32;
constexpr quint8 kBlack = 16;
constexpr quint8 kWhite = 235;

// Painter and reader both derive the band from the picture height: 480 rows give 40, while
// anything under 108 rows gives 8.
int bandHeight(int height) { return qMax(8, height / 12); }

// Channel 2, frame 300 (0x12C): the check nibble is (2 + 0x2C + 1) & 0xF = 0xF and the word is
// 0xA02012CF. Larger values wrap, the channel at 256 and the frame at 65536.
quint32 packCode(const FrameCode& code)
{
    const quint32 ch = quint32(code.channel) & 0xFF;
    const quint32 fr = quint32(code.frame) & 0xFFFF;
    const quint32 check = (ch + (fr & 0xFF) + (fr >> 8)) & 0xF;
    return (0xAu << 28) | (ch << 20) | (fr << 4) | check;
}

// 3x5 digits and a few letters for the caption.
const char* glyph(char c)
{
    switch (c) {
    case '0':
        return "111101101101111";
    case '1':
        return "010110010010111";
    case '2':
        return "111001111100111";
    case '3':
        return "111001111001111";
    case '4':
        return "101101111001001";
    case '5':
        return "111100111001111";
    case '6':
        return "111100111101111";
    case '7':
        return "111001010010010";
    case '8':
        return "111101111101111";
    case '9':
        return "111101111001111";
    case 'C':
        return "111100100100111";
    case 'H':
        return "101101111101101";
    case 'F':
        return "111100110100100";
    default:
        return "000000000000000";
    }
}

void drawText(quint8* luma, int width, int height, int x0, int y0, int scale, const QByteArray& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const char* g = glyph(text.at(i));
        for (int gy = 0; gy < 5; ++gy)
            for (int gx = 0; gx < 3; ++gx) {
                if (g[gy * 3 + gx] != '1')
                    continue;
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx) {
                        // Each glyph takes four cells of width, three drawn and one left as a gap.
                        const int x = x0 + (i * 4 + gx) * scale + dx;
                        const int y = y0 + gy * scale + dy;
                        if (x < width && y < height)
                            luma[y * width + x] = kWhite;
                    }
            }
    }
}

}  // namespace

QByteArray paintPicture(int width, int height, const FrameCode& code)
{
    const int chromaW = (width + 1) / 2;
    const int chromaH = (height + 1) / 2;
    QByteArray picture(width * height + 2 * chromaW * chromaH, '\0');
    quint8* luma = reinterpret_cast<quint8*>(picture.data());
    // Moving diagonal stripes so consecutive pictures differ.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            luma[y * width + x] = quint8(60 + ((x + y + code.frame * 4) / 16 % 2) * 40);
    quint8* cb = luma + width * height;
    quint8* cr = cb + chromaW * chromaH;
    memset(cb, 128 + (code.channel * 23) % 64 - 32, size_t(chromaW * chromaH));
    memset(cr, 128, size_t(chromaW * chromaH));

    const quint32 bits = packCode(code);
    const int band = bandHeight(height);
    for (int b = 0; b < kBlocks; ++b) {
        const quint8 value = (bits >> (31 - b)) & 1 ? kWhite : kBlack;
        // Neighbouring blocks share an edge, so rounding leaves no gap: at width 100 block 0
        // covers columns 0 to 2 and block 1 columns 3 to 5, where the reader samples column 4.
        const int x0 = b * width / kBlocks;
        const int x1 = (b + 1) * width / kBlocks;
        for (int y = 0; y < band; ++y)
            memset(luma + y * width + x0, value, size_t(x1 - x0));
    }
    // Chroma under the band stays neutral so the blocks keep their contrast.
    memset(cb, 128, size_t(chromaW * ((band + 1) / 2)));

    const int scale = qMax(1, height / 60);
    const QByteArray caption = "CH" + QByteArray::number(code.channel + 1) + " F" + QByteArray::number(code.frame);
    drawText(luma, width, height, 4 * scale, band + 4 * scale, scale, caption);
    return picture;
}

bool readFrameCode(const quint8* luma, int stride, int width, int height, FrameCode* code)
{
    const int band = bandHeight(height);
    const int y = band / 2;
    quint32 bits = 0;
    for (int b = 0; b < kBlocks; ++b) {
        const int x = (2 * b + 1) * width / (2 * kBlocks);
        // The threshold lies about half-way between black at 16 and white at 235, which leaves
        // room for compression errors.
        bits = (bits << 1) | (luma[y * stride + x] > 128 ? 1u : 0u);
    }
    if ((bits >> 28) != 0xA)
        return false;
    FrameCode found;
    found.channel = int((bits >> 20) & 0xFF);
    found.frame = int((bits >> 4) & 0xFFFF);
    // Repacking also verifies the check nibble; on a mismatch the caller's code stays untouched.
    if (packCode(found) != bits)
        return false;
    *code = found;
    return true;
}

}  // namespace recsim
