// Frame reader throughput on a 100 MB recorded stream, as a ratio to memcpy
// of the same bytes (higher is better; the target is at least 0.5).

#include "media/decode/QCodecPool.h"
#include "media/frame/FrameReader.h"
#include "media/frame/MediaFrame.h"

#include <QByteArray>
#include <QtEndian>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Builds a stream of slightly over 100 MiB in memory, then times copying it and feeding it to the
// frame reader, both in the same 64 KiB pieces. The sink counts and frees each finished frame, so
// frames do not pile up during a round. Each of the five rounds uses a new sink and reader, and
// the fastest time of each side goes into the ratio.
class Sink : public FrameReaderClient {
public:
    explicit Sink(QCodecPool& pool) : m_pool(pool) {}
    int queryKnownFCC(const char* tag) override { return m_pool.queryKnownFCC(tag); }
    void frameReady(MediaFrameData*& record) override
    {
        // The record comes by reference and is the sink's to free; setting it to null leaves the
        // reader no dangling pointer.
        ++frames;
        MediaFrame::destroy(record);
        record = nullptr;
    }
    long long frames = 0;

private:
    QCodecPool& m_pool;
};

// Lays out a 56-byte header, zero except for the fields written below, and then the payload. The
// extension counts as part of the payload: 328 with an extension of 8 leaves 320 bytes after it. A
// payload under 8 with that extension would be written past its end.
QByteArray frame(const char* tag, uint32_t width, uint32_t height, uint32_t payload, uint32_t extension)
{
    QByteArray out(56 + int(payload), '\x3c');
    char* p = out.data();
    std::memset(p, 0, 56);
    std::memcpy(p, tag, 4);
    qToLittleEndian<uint32_t>(1, p + 4);
    qToLittleEndian<uint32_t>(width, p + 8);
    qToLittleEndian<uint32_t>(height, p + 12);
    qToLittleEndian<uint32_t>(extension, p + 48);
    qToLittleEndian<uint32_t>(payload, p + 52);
    if (extension == 8) {
        qToLittleEndian<uint32_t>(8000, p + 56);
        qToLittleEndian<uint16_t>(16, p + 60);
        qToLittleEndian<uint16_t>(1, p + 62);
    }
    return out;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

}

int main()
{
    // A recorded stream: H.264 pictures of varying size with audio between them.
    QByteArray stream;
    stream.reserve(105 << 20);
    // The last pair overshoots 100 MiB by less than 91 000 bytes, so the reserved 105 MiB is
    // enough and the stream is not reallocated.
    for (int i = 0; stream.size() < (100 << 20); ++i) {
        // Every 30th picture has 90000 bytes, the others 12000 to 20999; i = 10 gives 12000 + 9770
        // % 9000 = 12770. The large ones always span more than one piece.
        stream += frame("Z264", 1280, 720, uint32_t(i % 30 == 0 ? 90000 : 12000 + (i * 977) % 9000), 0);
        stream += frame("G711", 0, 0, 328, 8);
    }
    const size_t size = size_t(stream.size());
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(stream.constData());
    const size_t piece = 64 * 1024;  // what one socket notification typically brings

    // Filled with zeros here, so the first touch of its memory falls outside the timed copy.
    std::vector<unsigned char> copy(size);
    double bestCopy = 1e9;
    double bestRead = 1e9;
    long long frames = 0;
    QCodecPool pool{QString()};
    for (int round = 0; round < 5; ++round) {
        auto start = std::chrono::steady_clock::now();
        for (size_t offset = 0; offset < size; offset += piece)
            std::memcpy(copy.data() + offset, bytes + offset, std::min(piece, size - offset));
        bestCopy = std::min(bestCopy, seconds(std::chrono::steady_clock::now() - start));

        Sink sink(pool);
        FrameReader reader(FrameReader::Source::Live, sink);
        start = std::chrono::steady_clock::now();
        for (size_t offset = 0; offset < size; offset += piece)
            reader.feed(bytes + offset, std::min(piece, size - offset));
        bestRead = std::min(bestRead, seconds(std::chrono::steady_clock::now() - start));
        frames = sink.frames;
    }
    const double mb = double(size) / (1 << 20);
    std::printf("stream: %.1f MiB, %lld frames\n", mb, frames);
    std::printf("memcpy: %.1f MiB/s\n", mb / bestCopy);
    std::printf("frame reader: %.1f MiB/s\n", mb / bestRead);
    // Both sides handle the same bytes, so the throughput ratio is the inverse of the times: 0.02
    // s against 0.04 s gives 0.50.
    std::printf("ratio frame reader / memcpy: %.2f (target >= 0.5)\n", bestCopy / bestRead);
    return 0;
}
