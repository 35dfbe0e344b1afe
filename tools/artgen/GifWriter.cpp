/*
 * Encodes frames as GIF bytes in memory. encodeGifAnimation checks the sizes, converts the frames
 * to ARGB32 and builds one ColourTable from them all before it writes anything, because the pixels
 * of each frame are stored as indices into that table. Each frame is then mapped to indices,
 * packed by lzwCompress and cut into blocks by a CodeWriter of its own.
 */
#include "GifWriter.h"

#include <QHash>
#include <QMap>
#include <algorithm>

namespace {

constexpr int kTransparentIndex = 0;
constexpr int kMinCodeSize = 8;

void put16(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// Packs variable-width codes least significant bit first and cuts them into
// data sub-blocks of at most 255 bytes.
class CodeWriter {
public:
    void write(int code, int bits)
    {
        // At most 7 bits are left from the call before, so with codes of up to 12 bits the 32-bit
        // accumulator can't overflow. Writing 256 in 9 bits to an empty writer emits the byte 0
        // and leaves a single 1 bit.
        m_accumulator |= quint32(code) << m_bitCount;
        m_bitCount += bits;
        while (m_bitCount >= 8) {
            m_bytes.append(char(m_accumulator & 0xff));
            m_accumulator >>= 8;
            m_bitCount -= 8;
        }
    }
    QByteArray finish()
    {
        if (m_bitCount > 0)
            m_bytes.append(char(m_accumulator & 0xff));
        QByteArray blocks;
        for (qsizetype i = 0; i < m_bytes.size(); i += 255) {
            const qsizetype n = std::min<qsizetype>(255, m_bytes.size() - i);
            // Each block starts with its length, so 300 bytes become blocks of 255 and 45. The
            // zero length after the loop ends the data.
            blocks.append(char(n));
            blocks.append(m_bytes.mid(i, n));
        }
        blocks.append(char(0));
        return blocks;
    }

private:
    QByteArray m_bytes;
    quint32 m_accumulator = 0;
    int m_bitCount = 0;
};

QByteArray lzwCompress(const QByteArray& indices)
{
    const int clearCode = 1 << kMinCodeSize;
    const int endCode = clearCode + 1;
    CodeWriter writer;
    QHash<quint32, int> table;
    int codeSize = kMinCodeSize + 1;
    // The first new string gets ++lastCode, which is 258, right after the clear and end codes.
    int lastCode = endCode;
    writer.write(clearCode, codeSize);
    int current = -1;
    for (const char c : indices) {
        const int pixel = quint8(c);
        if (current < 0) {
            current = pixel;
            continue;
        }
        // A pixel has 8 bits, so shifting the code by 8 gives each pair of code and pixel a key of
        // its own.
        const quint32 key = (quint32(current) << 8) | quint32(pixel);
        const auto it = table.constFind(key);
        if (it != table.constEnd()) {
            current = *it;
            continue;
        }
        writer.write(current, codeSize);
        table.insert(key, ++lastCode);
        // Widens as soon as the newest code needs another bit: adding 512 moves from 9 to 10 bits.
        // A decoder widens at the same point, so moving this step would garble the rest of the
        // frame.
        if (lastCode >= (1 << codeSize))
            ++codeSize;
        // GIF codes end at 12 bits. The clear code must still go out in the old width, before the
        // reset below.
        if (lastCode == 4095) {
            writer.write(clearCode, codeSize);
            table.clear();
            codeSize = kMinCodeSize + 1;
            lastCode = endCode;
        }
        current = pixel;
    }
    if (current >= 0)
        writer.write(current, codeSize);
    writer.write(clearCode, codeSize);
    // After a clear code the reader is back at 9 bits, whatever codeSize was.
    writer.write(endCode, kMinCodeSize + 1);
    QByteArray out;
    out.append(char(kMinCodeSize));
    out.append(writer.finish());
    return out;
}

bool isOpaque(QRgb pixel) { return qAlpha(pixel) >= 128; }

QRgb cubeColour(int r, int g, int b) { return qRgb(r * 51, g * 51, b * 51); }

// Builds the colour table (entry 0 transparent) and maps every pixel to it.
class ColourTable {
public:
    explicit ColourTable(const QList<QImage>& frames)
    {
        QMap<QRgb, int> seen;  // ordered, so the table never depends on hashing
        for (const QImage& frame : frames)
            for (int y = 0; y < frame.height(); ++y) {
                const QRgb* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
                for (int x = 0; x < frame.width(); ++x)
                    if (isOpaque(line[x]))
                        seen.insert(line[x] | 0xff000000u, 0);
            }
        m_colours.append(qRgb(0, 0, 0));
        // Entry 0 is reserved, which leaves 255 places for exact colours; from 256 colours on the
        // cube takes over.
        m_cube = seen.size() > 255;
        if (m_cube) {
            // Six levels a channel give 216 entries, from index 1 on. The nesting of the loops has
            // to match the sum in indexOf.
            for (int r = 0; r < 6; ++r)
                for (int g = 0; g < 6; ++g)
                    for (int b = 0; b < 6; ++b)
                        m_colours.append(cubeColour(r, g, b));
        } else {
            for (auto it = seen.begin(); it != seen.end(); ++it) {
                m_index.insert(it.key(), int(m_colours.size()));
                m_colours.append(it.key());
            }
        }
        while (m_colours.size() < 256)
            m_colours.append(qRgb(0, 0, 0));
    }

    int indexOf(QRgb pixel) const
    {
        if (!isOpaque(pixel))
            return kTransparentIndex;
        // Works for pixels of the frames given to the constructor; a colour not seen there would
        // get 0 and turn transparent.
        if (!m_cube)
            return m_index.value(pixel | 0xff000000u);
        // Rounds to the nearest multiple of 51: 100 gives 125 / 51 = 2, which stands for 102. So
        // (255, 100, 0) gets 1 + 5 * 36 + 2 * 6 = 193.
        auto level = [](int v) { return (v + 25) / 51; };
        return 1 + level(qRed(pixel)) * 36 + level(qGreen(pixel)) * 6 + level(qBlue(pixel));
    }

    QByteArray bytes() const
    {
        QByteArray out;
        for (const QRgb c : m_colours) {
            out.append(char(qRed(c)));
            out.append(char(qGreen(c)));
            out.append(char(qBlue(c)));
        }
        return out;
    }

private:
    QList<QRgb> m_colours;
    QHash<QRgb, int> m_index;
    bool m_cube = false;
};

}  // namespace

QByteArray encodeGifAnimation(const QList<QImage>& sourceFrames, int delayCentiseconds)
{
    if (sourceFrames.isEmpty())
        return {};
    const QSize size = sourceFrames.first().size();
    if (size.isEmpty() || size.width() > 0xffff || size.height() > 0xffff)
        return {};
    QList<QImage> frames;
    for (const QImage& frame : sourceFrames) {
        if (frame.size() != size)
            return {};
        frames.append(frame.convertToFormat(QImage::Format_ARGB32));
    }
    const ColourTable table(frames);

    QByteArray out("GIF89a");
    put16(out, size.width());
    put16(out, size.height());
    out.append(char(0xf7));  // global table of 256 entries, 8 bits a primary
    out.append(char(kTransparentIndex));
    out.append(char(0));
    out.append(table.bytes());
    // Loop for ever.
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
    put16(out, 0);
    out.append(char(0));

    for (const QImage& frame : frames) {
        out.append("\x21\xf9\x04", 3);
        // Every frame is a whole picture, so the one before has to be cleared or it would show
        // through the transparent pixels.
        out.append(char(0x09));  // restore to background, transparent index given
        put16(out, delayCentiseconds);
        out.append(char(kTransparentIndex));
        out.append(char(0));
        out.append(char(0x2c));
        put16(out, 0);
        put16(out, 0);
        put16(out, size.width());
        put16(out, size.height());
        out.append(char(0));
        QByteArray indices;
        indices.reserve(size.width() * size.height());
        for (int y = 0; y < size.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            for (int x = 0; x < size.width(); ++x)
                indices.append(char(table.indexOf(line[x])));
        }
        out.append(lzwCompress(indices));
    }
    out.append(char(0x3b));
    return out;
}
