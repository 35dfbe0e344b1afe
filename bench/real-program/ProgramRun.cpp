#include "bench/real-program/ProgramRun.h"

#include "bench/real-program/DecodeCounts.h"
#include "bench/real-program/GreyScreenReader.h"
#include "bench/real-program/TileFrameCodes.h"
#include "bench/support/ProcessUsage.h"
#include "bench/support/ReferenceDecoding.h"
#include "live/model/TileLayouts.h"
#include "tests/support/RealProgram.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <signal.h>
#include <vector>

namespace {

constexpr int kRealColumns = 4;
constexpr int kOneTileLayout = 0;
constexpr int kFourTileLayout = 1;
constexpr int kGrabFps = 30;
constexpr int kLoginTimeoutMs = 30000;
constexpr int kSettleMs = 3000;
constexpr int kTurnMs = 4000;

// The live view's tiles, as the program logs them; empty until it has.
QRect videoAreaFromLog(const LogFolderReader& log)
{
    static const QRegularExpression area(QStringLiteral("whole video screen size: (\\d+) (\\d+) (\\d+) (\\d+)"));
    const QRegularExpressionMatch match = area.match(QString::fromLatin1(log.text()));
    if (!match.hasMatch())
        return {};
    const QRect found(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                      match.captured(4).toInt());
    return found.intersected(QRect(0, 0, kScreenWidth, kScreenHeight));
}

// Serves this process's events (the grabber, the simulator's output) for ms.
void serveFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    waitUntil([&clock, ms] { return clock.elapsed() >= ms; }, ms + 1000);
}

double epochSeconds() { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

// Seconds from pressing Login to a grab of the display with every tile
// showing its channel's picture; nullopt when that did not come in time.
std::optional<double> timeLoginToPictures(const VirtualDisplay& display, const LogFolderReader& log, int columns)
{
    QProcess grabber;
    if (!display.startGreyCapture(grabber, kGrabFps))
        return std::nullopt;
    GreyScreenReader screens(grabber, qsizetype(kScreenWidth) * kScreenHeight);
    double grabbed = 0;
    // The grabber runs before Login is pressed.
    if (!waitUntil([&] { return !screens.readMore(20) || screens.next(&grabbed); }, 10000))
        return std::nullopt;
    screens.skipAll();
    const double pressed = epochSeconds();
    pressLogin(display);
    QRect area;
    std::optional<double> seconds;
    int mostShown = 0;
    waitUntil(
        [&] {
            if (!screens.readMore(20))
                return true;
            if (area.isEmpty())
                area = videoAreaFromLog(log);
            while (const quint8* screen = screens.next(&grabbed)) {
                if (area.isEmpty() || grabbed < pressed)
                    continue;
                const int shown = tilesShowingTheirChannel(screen, kScreenWidth, area, columns);
                mostShown = std::max(mostShown, shown);
                if (shown == columns * columns) {
                    seconds = grabbed - pressed;
                    break;
                }
            }
            return seconds.has_value();
        },
        kLoginTimeoutMs);
    grabber.kill();
    grabber.waitForFinished(5000);
    if (!seconds)
        std::printf("\n  (no pictures in time: at most %d tiles showed their channel)\n", mostShown);
    return seconds;
}

// The frames a channel the references decode for a window: as many as the
// program's streams decoded on average, so that frames the program skipped
// (its load governor, a full queue) are not counted as a saving; the frame
// rate times the window when the pictures were not counted.
int referenceFrames(const std::vector<int>& decodedPerStream, double wall)
{
    if (decodedPerStream.empty())
        return int(kRealFps * wall + 0.5);
    long long sum = 0;
    for (const int frames : decodedPerStream)
        sum += frames;
    return int((sum + kRealChannels / 2) / kRealChannels);
}

// The program's CPU over seconds of live view in turns of 4 s, each
// followed by the references decoding the same frames while the program is
// stopped (SIGSTOP), and its resident memory before the first stop and
// after the turns. counts: the pictures the program's decoders gave.
ProgramWindow measureWindow(const QProcess& program, int seconds, ClipSize size,
                            const std::vector<recsim::VideoClip>& clips, const DecodeCountsFile& counts)
{
    const qint64 pid = program.processId();
    const QString process = QString::number(pid);
    ProgramWindow w;
    CpuTurnHooks hooks;
    hooks.settle = [&w, &process](int ms) {
        serveFor(ms);
        if (w.steadyResidentMb == 0)
            w.steadyResidentMb = residentMegabytes(process);
    };
    hooks.window = [&](int ms) {
        ClientWindow window;
        const std::vector<std::uint64_t> picturesBefore = counts.snapshot();
        const double before = processCpuSeconds(process);
        QElapsedTimer clock;
        clock.start();
        serveFor(ms);
        window.cpu = processCpuSeconds(process) - before;
        window.wall = clock.elapsed() / 1000.0;
        if (counts.isOpen())
            window.decodedPerStream = picturesBetween(picturesBefore, counts.snapshot());
        window.framesPerChannel = referenceFrames(window.decodedPerStream, window.wall);
        return window;
    };
    using Output = DirectDecoder::Output;
    ConcurrentReference concurrent(clips, size.width, size.height, kRealFps, Output::I420);
    hooks.reference = [&clips, &concurrent, size](int frames) {
        const auto oneThread = [&](ReferenceOrder order) {
            return referenceSeconds(clips, size.width, size.height, frames, Output::I420, order);
        };
        return std::vector<double>{concurrent.run(frames), oneThread(ReferenceOrder::Interleaved),
                                   oneThread(ReferenceOrder::Sequential)};
    };
    hooks.pause = [pid](bool paused) { ::kill(pid_t(pid), paused ? SIGSTOP : SIGCONT); };
    w.cpu = measureCpuInTurns(std::max(1, seconds * 1000 / kTurnMs), kTurnMs, kSettleMs, hooks);
    w.residentMb = residentMegabytes(process);
    return w;
}

// The sum over channels of "<what> for monitor channel N: <count>", which
// each live stream writes to the log when it stops.
int loggedTotal(const QByteArray& log, const char* what)
{
    const QRegularExpression line(QStringLiteral("total %1 frame for monitor channel \\d+: (\\d+)").arg(what));
    int total = 0;
    for (auto it = line.globalMatch(QString::fromLatin1(log)); it.hasNext();)
        total += it.next().captured(1).toInt();
    return total;
}

}  // namespace

ProgramRun runProgram(const VirtualDisplay& display, int port, ClipSize size, const RunOptions& options)
{
    ProgramRun run;
    TestAppTree tree;
    tree.copyBuiltPlugins();
    const QByteArray settings = tree.configFile().toLocal8Bit();
    const int columns = options.tiles == 1 ? 1 : options.tiles == 4 ? 2 : kRealColumns;
    const int layout = options.tiles == 1 ? kOneTileLayout : options.tiles == 4 ? kFourTileLayout : kSixteenTileLayout;
    xmlcfg_set_int(settings.constData(), layout, "monitor_setting", "video_window_layout");
    const QString countsPath = tree.root() + QStringLiteral("/decode-counts");
    const DecodeCountsFile counts(QFile::encodeName(countsPath).constData());
    QProcessEnvironment counting;
    if (counts.isOpen()) {
        counting.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(POMIX_DECODE_COUNTER));
        counting.insert(QString::fromLatin1(kDecodeCountsVariable), countsPath);
    }
    QProcess program;
    QString failure = launchRealProgram(tree, quint16(port), QStringLiteral(POMIX_PROGRAM), display, program, counting);
    if (failure.isEmpty())
        failure = typeLoginFields(display, program, kRealPassword);
    if (!failure.isEmpty()) {
        std::printf("  %s\n", qPrintable(failure));
        return run;
    }
    const LogFolderReader log(tree.logDir());
    run.loginSeconds = timeLoginToPictures(display, log, columns);
    if (run.loginSeconds && options.live)
        options.live(LiveView{videoAreaFromLog(log), columns});
    if (run.loginSeconds && options.holdSeconds > 0) {
        std::printf("program pid %lld: live view of %dx%d kept for %d s\n", program.processId(), size.width,
                    size.height, options.holdSeconds);
        std::fflush(stdout);
        serveFor(options.holdSeconds * 1000);
    }
    if (run.loginSeconds && options.measureSeconds > 0) {
        const std::vector<recsim::VideoClip> clips = referenceClips(kRealChannels, size.width, size.height, kRealFps);
        run.window = measureWindow(program, options.measureSeconds, size, clips, counts);
    }
    program.terminate();
    if (!program.waitForFinished(20000))
        program.kill();
    run.decoded = loggedTotal(log.text(), "decode");
    run.received = loggedTotal(log.text(), "receive");
    run.slowedDown = int(log.text().count("try to decrease fps"));
    return run;
}
