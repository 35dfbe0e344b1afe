// The real pomix executable as a person runs it: on a virtual display
// (Xvfb, Qt's xcb platform), the login typed with real key presses
// (xdotool), against the recorder simulator run as its own process with 16
// channels of 1280x720 at 30 fps.
//   - Login: from pressing Login to all 16 tiles showing a picture of their
//     own channel, read from a continuous grab of the display (each picture
//     carries a frame code). One warm-up login, then several; median and
//     worst (target at most 2 s). Each login is a fresh start of the program.
//   - CPU: the program's CPU time (all its threads, /proc/<pid>/stat) with
//     16 live tiles, as a ratio to libavcodec alone decoding the same frames
//     (bench/support/ReferenceDecoding.h): 16 decoders in 16 threads at the
//     frame rate, as the program decodes (target at most 1.2); beside it,
//     the 16 fed round-robin in one thread, and one after the other.
//     Measured in turns of 4 s, the references running after each while
//     the program is stopped (bench/support/CpuInTurns.h).
//   - Memory: the program's resident memory at the end of the turns
//     (target at most 300 MB).
//
//   bench_real_program [logins after the warm-up (default 5)] [seconds of CPU window (default 20)]

#include "bench/real-program/GreyScreenReader.h"
#include "bench/real-program/TileFrameCodes.h"
#include "bench/support/CpuInTurns.h"
#include "bench/support/ProcessUsage.h"
#include "bench/support/ReferenceDecoding.h"
#include "bench/support/SimProcess.h"
#include "live/model/TileLayouts.h"
#include "tests/support/RealProgram.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <signal.h>
#include <vector>

namespace {

constexpr int kRealChannels = 16;
constexpr int kRealColumns = 4;
constexpr int kRealWidth = 1280;
constexpr int kRealHeight = 720;
constexpr int kRealFps = 30;
constexpr int kGrabFps = 30;
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kLoginTimeoutMs = 30000;
constexpr int kSettleMs = 3000;
constexpr const char* kRealPassword = "bench-pw";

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

double epochSeconds() { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

// Seconds from pressing Login to a grab of the display with every tile
// showing its channel's picture; nullopt when that did not come in time.
std::optional<double> timeLoginToPictures(const VirtualDisplay& display, const LogFolderReader& log)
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
                const int shown = tilesShowingTheirChannel(screen, kScreenWidth, area, kRealColumns);
                mostShown = std::max(mostShown, shown);
                if (shown == kRealChannels) {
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

struct Window {
    CpuInTurns cpu;
    double residentMb = 0;
};

constexpr int kTurnMs = 4000;

// The program's CPU over seconds of live view in turns of 4 s, each
// followed by the references decoding the same frames while the program is
// stopped (SIGSTOP), and its resident memory after.
Window measureWindow(const QProcess& program, int seconds, const std::vector<recsim::VideoClip>& clips)
{
    const qint64 pid = program.processId();
    const QString process = QString::number(pid);
    const auto serve = [](int ms) {
        QElapsedTimer clock;
        clock.start();
        waitUntil([&clock, ms] { return clock.elapsed() >= ms; }, ms + 1000);
    };
    CpuTurnHooks hooks;
    hooks.settle = serve;
    hooks.window = [&](int ms) {
        ClientWindow window;
        const double before = processCpuSeconds(process);
        QElapsedTimer clock;
        clock.start();
        serve(ms);
        window.cpu = processCpuSeconds(process) - before;
        window.wall = clock.elapsed() / 1000.0;
        window.framesPerChannel = int(kRealFps * window.wall + 0.5);
        return window;
    };
    using Output = DirectDecoder::Output;
    ConcurrentReference concurrent(clips, kRealWidth, kRealHeight, kRealFps, Output::I420);
    hooks.reference = [&clips, &concurrent](int frames) {
        return std::vector<double>{
            concurrent.run(frames),
            referenceSeconds(clips, kRealWidth, kRealHeight, frames, Output::I420, ReferenceOrder::Interleaved),
            referenceSeconds(clips, kRealWidth, kRealHeight, frames, Output::I420, ReferenceOrder::Sequential)};
    };
    hooks.pause = [pid](bool paused) { ::kill(pid_t(pid), paused ? SIGSTOP : SIGCONT); };
    Window w;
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

struct Run {
    std::optional<double> loginSeconds;
    std::optional<Window> window;
    int decoded = 0;
    int received = 0;
};

// One start of the program, one login; measureSeconds > 0 keeps the live
// view that long for the CPU and memory figures.
Run runProgram(const VirtualDisplay& display, int port, int measureSeconds)
{
    Run run;
    TestAppTree tree;
    tree.copyBuiltPlugins();
    const QByteArray settings = tree.configFile().toLocal8Bit();
    xmlcfg_set_int(settings.constData(), kSixteenTileLayout, "monitor_setting", "video_window_layout");
    QProcess program;
    QString failure = launchRealProgram(tree, quint16(port), QStringLiteral(POMIX_PROGRAM), display, program);
    if (failure.isEmpty())
        failure = typeLoginFields(display, program, kRealPassword);
    if (!failure.isEmpty()) {
        std::printf("  %s\n", qPrintable(failure));
        return run;
    }
    const LogFolderReader log(tree.logDir());
    run.loginSeconds = timeLoginToPictures(display, log);
    if (run.loginSeconds && measureSeconds > 0) {
        const std::vector<recsim::VideoClip> clips = referenceClips(kRealChannels, kRealWidth, kRealHeight, kRealFps);
        run.window = measureWindow(program, measureSeconds, clips);
    }
    program.terminate();
    if (!program.waitForFinished(20000))
        program.kill();
    run.decoded = loggedTotal(log.text(), "decode");
    run.received = loggedTotal(log.text(), "receive");
    return run;
}

void reportCpu(const Run& run)
{
    const Window& w = *run.window;
    const CpuInTurns& cpu = w.cpu;
    std::printf("%d live tiles of %dx%d at %d fps, %.1f s in %zu turns, the real program:\n", kRealChannels, kRealWidth,
                kRealHeight, kRealFps, cpu.wall, cpu.turnRatios.size());
    // The simulator paces each channel at its frame rate. After each stop
    // the program skips what piled up; the frames in the turns are decoded.
    std::printf("  frames: %d a channel in the turns (%d of %d received frames decoded over the whole run)\n",
                cpu.framesPerChannel, run.decoded, run.received);
    std::printf("  program CPU: %.2f s = %.1f%% of one core\n", cpu.clientCpu, 100.0 * cpu.clientCpu / cpu.wall);
    const char* references[] = {"16 channels in 16 threads at 30 fps, as the program decodes them",
                                "16 channels round-robin in one thread", "one channel after the other"};
    for (size_t i = 0; i < cpu.referenceCpu.size() && i < std::size(references); ++i)
        std::printf("  libavcodec alone, the same frames handed over as I420, %s: %.2f s; ratio %.2f%s\n",
                    references[i], cpu.referenceCpu[i], cpu.ratio(i), i == 0 ? " (target <= 1.2)" : "");
    std::printf("  each turn's ratio to the first:");
    for (const double ratio : cpu.turnRatios)
        std::printf(" %.2f", ratio);
    std::printf("\nresident memory with %d tiles of %dx%d: %.0f MB (target <= 300 MB)\n", kRealChannels, kRealWidth,
                kRealHeight, w.residentMb);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int logins = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    for (const char* tool : {"Xvfb", "xdotool", "ffmpeg"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::printf("%s is needed (scripts/setup-deps installs it)\n", tool);
            return 1;
        }
    }
    QTemporaryDir folder;
    SimProcess sim(QStringLiteral(POMIX_RECORDER_SIM), folder.path(),
                   {kRealChannels, kRealWidth, kRealHeight, kRealFps, QStringLiteral("admin"),
                    QString::fromLatin1(kRealPassword)});
    if (sim.port() == 0) {
        std::printf("the simulator did not start\n");
        return 1;
    }
    VirtualDisplay display;
    if (!display.start()) {
        std::printf("the virtual display did not start\n");
        return 1;
    }
    // The first login also waits for the simulator to encode its clips.
    const Run warmUp = runProgram(display, sim.port(), 0);
    std::printf("login to 16 tiles showing pictures, real program (1280x720, loopback): warm-up %.2f s, then",
                warmUp.loginSeconds.value_or(-1));
    std::vector<double> times;
    std::optional<Run> measured;
    for (int i = 0; i < logins; ++i) {
        Run run = runProgram(display, sim.port(), i == logins - 1 ? seconds : 0);
        const double t = run.loginSeconds.value_or(-1);
        std::printf(" %.2f", t);
        std::fflush(stdout);
        times.push_back(t < 0 ? 1e9 : t);
        if (run.window)
            measured = run;
    }
    std::sort(times.begin(), times.end());
    const size_t middle = times.size() / 2;
    const double median = times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    const double worst = times.back();
    std::printf(" s; median %.2f s, worst %s (target <= 2 s)\n", median,
                worst < 1e9 ? qPrintable(QString::number(worst, 'f', 2) + " s") : "no pictures");
    if (!measured) {
        std::printf("no live view to measure the CPU and memory on\n");
        return 1;
    }
    reportCpu(*measured);
    return 0;
}
