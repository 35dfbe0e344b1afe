// Encoding decoded pictures into the AVI export writer (Motion-JPEG of
// quality 80 with the time bar) against ffmpeg's mjpeg encoder at the
// nearest quality, on the same raw I420 frames, in one run. Prints frames
// per second of each and their ratio for 1280x720 and 704x480.
//
//   bench_avi_writer [frames]      (default 240 per size)

#include "media/avi/CAviFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int Fps = 30;
// Both encoders cycle through this many pictures, so frame counts are kept to multiples of it.
constexpr int DistinctFrames = 8;
constexpr long long FirstStamp = 1357095845000LL;

// A picture with smooth areas, edges and some sensor noise, moving with n.
std::vector<uint8_t> scene(int w, int h, int n)
{
    // I420 holds a full-size Y plane and two quarter-size colour planes: 1280x720 takes 921600 * 3
    // / 2 = 1382400 bytes.
    std::vector<uint8_t> out(size_t(w) * h * 3 / 2);
    // The seed depends on n alone, so each run encodes the same noise.
    uint32_t seed = 12345u + uint32_t(n) * 7919u;
    auto noise = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        // The top four bits give 0 to 15, shifted to -8 to 7; halving them below leaves -4 to 3.
        return int(seed >> 28) - 8;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int v = (x + 3 * n) / 4 + y / 5;
            // Lightens every third 64x48 block along each row and column, which gives hard edges.
            // The blocks move 8 pixels left per picture, while the gradient moves 3.
            if (((x + 8 * n) / 64 + y / 48) % 3 == 0)
                v += 60;
            // The gradient alone reaches (1279 + 21) / 4 + 719 / 5 = 468 in the last 1280x720
            // picture, so without the clamp the cast to a byte would wrap.
            out[size_t(y) * w + x] = uint8_t(std::clamp(v + noise() / 2, 16, 235));
        }
    }
    uint8_t* u = out.data() + size_t(w) * h;
    uint8_t* v = u + size_t(w) * h / 4;
    for (int y = 0; y < h / 2; ++y) {
        for (int x = 0; x < w / 2; ++x) {
            // Stays within 88 to 168, so the cast to a byte cannot wrap.
            u[size_t(y) * (w / 2) + x] = uint8_t(128 + 40 * std::sin((x + n) / 30.0));
            v[size_t(y) * (w / 2) + x] = uint8_t(128 + 40 * std::cos(y / 25.0));
        }
    }
    return out;
}

struct Tool {
    // Stays -1 when the program cannot start, runs too long or crashes.
    int code = -1;
    double seconds = 0;
    QByteArray out;
};

Tool run(const QString& program, const QStringList& args)
{
    Tool t;
    QProcess p;
    QElapsedTimer timer;
    // Started before the process, so its launch and exit count in the measured time.
    timer.start();
    p.start(program, args);
    // Waits up to ten minutes for the end. On failure seconds stays 0, which callers must not
    // divide by.
    if (!p.waitForStarted() || !p.waitForFinished(600000))
        return t;
    t.seconds = timer.nsecsElapsed() / 1e9;
    t.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    t.out = p.readAllStandardOutput();
    return t;
}

// The ffmpeg quality scale whose tables ImageMagick reads as closest to 80.
int nearestQScale(const QString& raw, int w, int h, const QTemporaryDir& dir, int* measured)
{
    // The result when no quality can be read, for instance without ImageMagick; *measured then
    // keeps the caller's value.
    int best = 2;
    int bestDistance = 1000;
    for (int q = 1; q <= 10; ++q) {
        const QString jpg = dir.filePath(QStringLiteral("q%1.jpg").arg(q));
        run("ffmpeg",
            {"-v",
             "error",
             "-y",
             "-f",
             "rawvideo",
             "-pix_fmt",
             "yuv420p",
             "-s",
             QStringLiteral("%1x%2").arg(w).arg(h),
             "-i",
             raw,
             "-frames:v",
             "1",
             "-c:v",
             "mjpeg",
             "-q:v",
             QString::number(q),
             "-pix_fmt",
             "yuvj420p",
             jpg});
        // Missing or non-numeric output converts to 0, which the next test skips.
        const int quality = run("identify", {"-format", "%Q", jpg}).out.toInt();
        // Strictly less, so the lower scale wins a tie: with readings of 82 and then 78, the first
        // is kept.
        if (quality > 0 && std::abs(quality - 80) < bestDistance) {
            bestDistance = std::abs(quality - 80);
            best = q;
            *measured = quality;
        }
    }
    return best;
}

double writerFps(const std::vector<std::vector<uint8_t>>& frames, int w, int h, int count, const QString& path)
{
    CAviFile writer(nullptr, nullptr, false, 0, 0, Fps, 0, 0, false);
    if (writer.openFile(QFile::encodeName(path).constData()) != 0)
        return 0;
    MediaFrameData f{};
    f.outputFormat = MediaOutputFormat::I420;
    f.header.width = uint32_t(w);
    f.header.height = uint32_t(h);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        // The cast is needed only because the output field is a pointer to non-const data.
        f.output = const_cast<uint8_t*>(frames[size_t(i % DistinctFrames)].data());
        // Multiplying before dividing keeps the rounding from adding up: frames 1, 2 and 30 fall
        // at 33, 66 and 1000 ms.
        f.header.timeStamp = FirstStamp + i * 1000LL / Fps;
        const int r = writer.AddVideoFrame(&f, nullptr, "Camera 01");
        if (r != 0) {
            std::fprintf(stderr, "AddVideoFrame gave %d\n", r);
            return 0;
        }
    }
    // Inside the timed span, so the work of finishing the file counts against the writer.
    writer.Stop();
    return count / (timer.nsecsElapsed() / 1e9);
}

void benchSize(int w, int h, int count)
{
    // Removes itself and the files in it when the function returns.
    QTemporaryDir dir;
    std::vector<std::vector<uint8_t>> frames;
    for (int n = 0; n < DistinctFrames; ++n)
        frames.push_back(scene(w, h, n));
    const QString raw = dir.filePath("frames.yuv");
    QFile file(raw);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // The frames lie back to back without a header, so ffmpeg has to be told their size and pixel
    // format.
    for (const auto& frame : frames)
        file.write(reinterpret_cast<const char*>(frame.data()), qint64(frame.size()));
    file.close();

    const double ours = writerFps(frames, w, h, count, dir.filePath("writer.avi"));
    int quality = 0;
    const int q = nearestQScale(raw, w, h, dir, &quality);
    // ffmpeg plays the input once more than this number: 240 / 8 - 1 = 29 loops give 30 passes of
    // 8 frames. A count below 8 would give -1, which means endless looping.
    const QString loops = QString::number(count / DistinctFrames - 1);
    auto ffmpeg = [&](const QStringList& extra) {
        QStringList args{"-v",
                         "error",
                         "-y",
                         "-f",
                         "rawvideo",
                         "-pix_fmt",
                         "yuv420p",
                         "-s",
                         QStringLiteral("%1x%2").arg(w).arg(h),
                         "-r",
                         QString::number(Fps),
                         "-stream_loop",
                         loops,
                         "-i",
                         raw};
        // The extra options come after the input, so "-threads 1" applies to the encoder and not
        // to reading the raw file.
        args << extra << QStringList{"-c:v",     "mjpeg", "-q:v", QString::number(q),        "-pix_fmt",
                                     "yuvj420p", "-f",    "avi",  dir.filePath("ffmpeg.avi")};
        const Tool t = run("ffmpeg", args);
        // A failed run gives 0, which the ratios below test for before dividing.
        return t.code == 0 && t.seconds > 0 ? (count / DistinctFrames) * DistinctFrames / t.seconds : 0.0;
    };
    const double theirs = ffmpeg({});
    const double theirsOneThread = ffmpeg({"-threads", "1"});
    std::printf("%dx%d, %d frames (ffmpeg -q:v %d, read as quality %d)\n", w, h, count, q, quality);
    std::printf("  writer (JPEG q80 + time bar)   %8.1f fps\n", ours);
    // A ratio above 1 means the writer is faster.
    std::printf("  ffmpeg -c:v mjpeg              %8.1f fps   ratio writer/ffmpeg %.2f\n", theirs,
                theirs > 0 ? ours / theirs : 0.0);
    std::printf("  ffmpeg -c:v mjpeg -threads 1   %8.1f fps   ratio writer/ffmpeg %.2f\n", theirsOneThread,
                theirsOneThread > 0 ? ours / theirsOneThread : 0.0);
}

}

int main(int argc, char** argv)
{
    // Lets the benchmark run without a display, unless the caller has chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Rounds down to whole passes, with one pass as the minimum: 100 becomes 96, and 5 or text
    // that is no number becomes 8.
    const int count = argc > 1 ? std::max(DistinctFrames, std::atoi(argv[1]) / DistinctFrames * DistinctFrames) : 240;
    benchSize(1280, 720, count);
    benchSize(704, 480, count);
    return 0;
}
