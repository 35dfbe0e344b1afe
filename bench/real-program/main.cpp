// The real pomix executable as a person runs it: on a virtual display
// (Xvfb, Qt's xcb platform), the login typed with real key presses
// (xdotool), against the recorder simulator run as its own process with 16
// channels at 30 fps (bench/real-program/ProgramRun.h).
//
//   bench_real_program [logins after the warm-up (default 5)] [seconds of CPU window (default 20)]
//     16 channels of 1280x720:
//     - Login: from pressing Login to all 16 tiles showing a picture of their
//       own channel, read from a continuous grab of the display (each picture
//       carries a frame code). One warm-up login, then several; median and
//       worst (target at most 2 s). Each login is a fresh start of the program.
//     - CPU: the program's CPU time (all its threads, /proc/<pid>/stat) with
//       16 live tiles, as a ratio to libavcodec alone decoding the same frames
//       (bench/support/ReferenceDecoding.h): 16 decoders in 16 threads at the
//       frame rate, as the program decodes, as many frames a channel as the
//       program's streams decoded in the window (target at most 1.15); beside it,
//       the 16 fed round-robin in one thread, and one after the other.
//       Measured in turns of 4 s, the references running after each while
//       the program is stopped (bench/support/CpuInTurns.h).
//     - Memory: the program's resident memory in the live view before the
//       first stop, and at the end of the turns
//       (target at most 220 MB).
//
//   bench_real_program --sizes [seconds of CPU window a size (default 20)]
//     In one run, 16 tiles of 352x240, 704x480 and 1280x720 (a simulator of
//     that size each, a fresh start of the program each): the program's CPU
//     as a ratio to the 16-thread reference (targets at most 1.3, 1.3 and
//     1.15) and to the round-robin reference (what is left to a thread per
//     stream), and its resident memory (target at most 220 MB at 1280x720);
//     the frames each stream decoded in each turn (counted by a library
//     preloaded into the program, bench/real-program/DecodeCounts.h).
//
//   bench_real_program --pacing [seconds of looks a case (default 20)]
//     In one run, 1, 4 and 16 tiles of 352x240 and of 1280x720 (a simulator of
//     that size each, run in this process, a fresh start of the program
//     each): every tile's frame code read from the screen every 2 ms over
//     shared memory; the pictures each tile showed a second against those
//     the simulator sent (target at least 29.5 of 30 with 16 tiles of
//     1280x720 on a quiet machine), the pictures stepped over, and the time
//     from a picture's sending to its first look on the screen (median, p90,
//     p99), the sending taken from the simulator's fixed frame schedule
//     (bench/real-program/FrameSchedule.h).
//
//   bench_real_program --hold WIDTHxHEIGHT [seconds (default 60)]
//     Keeps a live view of 16 tiles of that size and prints the program's
//     process id, for a profiler (perf record -g -p PID).

#include "bench/real-program/PacingRun.h"
#include "bench/real-program/ProgramRun.h"
#include "bench/support/SimProcess.h"
#include "tests/support/VirtualDisplay.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

std::unique_ptr<SimProcess> startSimulator(const QString& folder, ClipSize size)
{
    auto sim = std::make_unique<SimProcess>(
        QStringLiteral(POMIX_RECORDER_SIM), folder,
        SimProcess::Setup{kRealChannels, size.width, size.height, kRealFps, QStringLiteral("admin"),
                          QString::fromLatin1(kRealPassword)});
    if (sim->port() == 0) {
        std::printf("the simulator did not start\n");
        return nullptr;
    }
    return sim;
}

QByteArray loadAverage()
{
    QFile in(QStringLiteral("/proc/loadavg"));
    return in.open(QIODevice::ReadOnly) ? in.readAll().trimmed() : QByteArray("?");
}

// The frames each stream decoded in each turn's window (the references
// decode their mean a channel), beside what the frame rate paces a window.
void printTurnFrames(const CpuInTurns& cpu, const char* indent)
{
    for (size_t turn = 0; turn < cpu.turnDecodedPerStream.size(); ++turn) {
        const std::vector<int>& decoded = cpu.turnDecodedPerStream[turn];
        std::printf("%sturn %zu: references %d frames a channel; ", indent, turn + 1,
                    turn < cpu.turnFramesPerChannel.size() ? cpu.turnFramesPerChannel[turn] : 0);
        if (decoded.empty()) {
            std::printf("the program's decoded frames not counted (the counter was not preloaded)\n");
            continue;
        }
        std::printf("%zu streams decoded:", decoded.size());
        for (const int frames : decoded)
            std::printf(" %d", frames);
        std::printf("\n");
    }
}

void reportCpu(const ProgramRun& run, ClipSize size)
{
    const ProgramWindow& w = *run.window;
    const CpuInTurns& cpu = w.cpu;
    std::printf("%d live tiles of %dx%d at %d fps, %.1f s in %zu turns, the real program:\n", kRealChannels,
                size.width, size.height, kRealFps, cpu.wall, cpu.turnRatios.size());
    // The simulator paces each channel at its frame rate. After each stop
    // the program catches up or drops what piled up before the window.
    std::printf("  frames: the references %d a channel in the turns, as many as the program's streams decoded "
                "(%d of %d received frames decoded over the whole run)\n",
                cpu.framesPerChannel, run.decoded, run.received);
    std::printf("  program CPU: %.2f s = %.1f%% of one core\n", cpu.clientCpu, 100.0 * cpu.clientCpu / cpu.wall);
    const char* references[] = {"16 channels in 16 threads at 30 fps, as the program decodes them",
                                "16 channels round-robin in one thread", "one channel after the other"};
    for (size_t i = 0; i < cpu.referenceCpu.size() && i < std::size(references); ++i)
        std::printf("  libavcodec alone, the same frames handed over as I420, %s: %.2f s; ratio %.2f%s\n",
                    references[i], cpu.referenceCpu[i], cpu.ratio(i), i == 0 ? " (target <= 1.15)" : "");
    std::printf("  each turn's ratio to the first:");
    for (const double ratio : cpu.turnRatios)
        std::printf(" %.2f", ratio);
    std::printf("\n");
    printTurnFrames(cpu, "  ");
    std::printf("resident memory with %d tiles of %dx%d: %.0f MB in the live view before the first stop, %.0f MB "
                "after the turns (target <= 220 MB)\n",
                kRealChannels, size.width, size.height, w.steadyResidentMb, w.residentMb);
}

int loginsAndCpu(const VirtualDisplay& display, const QString& folder, int logins, int seconds)
{
    const ClipSize size;
    const std::unique_ptr<SimProcess> sim = startSimulator(folder, size);
    if (!sim)
        return 1;
    // The first login also waits for the simulator to encode its clips.
    const ProgramRun warmUp = runProgram(display, sim->port(), size, {});
    std::printf("login to 16 tiles showing pictures, real program (1280x720, loopback): warm-up %.2f s, then",
                warmUp.loginSeconds.value_or(-1));
    std::vector<double> times;
    std::optional<ProgramRun> measured;
    for (int i = 0; i < logins; ++i) {
        RunOptions options;
        options.measureSeconds = i == logins - 1 ? seconds : 0;
        ProgramRun run = runProgram(display, sim->port(), size, options);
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
    reportCpu(*measured, size);
    return 0;
}

struct SizeCase {
    ClipSize size;
    double cpuTarget;
    double residentTargetMb;  // 0: none
};

int cpuAtSizes(const VirtualDisplay& display, const QString& folder, int seconds)
{
    const SizeCase cases[] = {{{352, 240}, 1.3, 0}, {{704, 480}, 1.3, 0}, {{1280, 720}, 1.15, 220}};
    std::printf("load average before: %s\n", loadAverage().constData());
    std::printf("%d live tiles at %d fps, the real program's CPU as a ratio to libavcodec alone decoding the same "
                "frames, handed over as I420\n(16 threads at the frame rate as the program decodes; round-robin in "
                "one thread); %d s a size in turns of 4 s:\n",
                kRealChannels, kRealFps, seconds);
    std::printf("  %-9s %8s %8s %18s %11s %20s\n", "tiles", "CPU s", "ref s", "ratio (target)", "round-robin",
                "resident MB (target)");
    std::printf("  (resident memory: in the live view before the first stop / after the turns)\n");
    int failures = 0;
    for (const SizeCase& c : cases) {
        const std::unique_ptr<SimProcess> sim = startSimulator(folder, c.size);
        if (!sim)
            return 1;
        runProgram(display, sim->port(), c.size, {});  // waits for the simulator's clips
        RunOptions options;
        options.measureSeconds = seconds;
        const ProgramRun run = runProgram(display, sim->port(), c.size, options);
        const QString name = QStringLiteral("%1x%2").arg(c.size.width).arg(c.size.height);
        if (!run.window) {
            std::printf("  %-9s no live view to measure\n", qPrintable(name));
            ++failures;
            continue;
        }
        const CpuInTurns& cpu = run.window->cpu;
        QString resident = QStringLiteral("%1 / %2")
                               .arg(run.window->steadyResidentMb, 0, 'f', 0)
                               .arg(run.window->residentMb, 0, 'f', 0);
        if (c.residentTargetMb > 0)
            resident += QStringLiteral(" (<= %1)").arg(c.residentTargetMb);
        std::printf("  %-9s %8.2f %8.2f %9.2f (<= %.2f) %11.2f %20s\n", qPrintable(name), cpu.clientCpu,
                    cpu.referenceCpu.empty() ? 0.0 : cpu.referenceCpu[0], cpu.ratio(0), c.cpuTarget, cpu.ratio(1),
                    qPrintable(resident));
        std::printf("            each turn's ratio:");
        for (const double ratio : cpu.turnRatios)
            std::printf(" %.2f", ratio);
        // The references decode every frame of the turns: a program that
        // skipped frames (its load governor) shows here.
        std::printf("; %d of %d received frames decoded over the whole run, %d streams slowed down by the load "
                    "governor\n",
                    run.decoded, run.received, run.slowedDown);
        printTurnFrames(cpu, "            ");
        std::fflush(stdout);
    }
    std::printf("load average after: %s\n", loadAverage().constData());
    return failures ? 1 : 0;
}

int holdLiveView(const VirtualDisplay& display, const QString& folder, const char* sizeText, int seconds)
{
    ClipSize size;
    if (std::sscanf(sizeText, "%dx%d", &size.width, &size.height) != 2 || size.width <= 0 || size.height <= 0) {
        std::printf("a size is WIDTHxHEIGHT, e.g. 352x240\n");
        return 1;
    }
    const std::unique_ptr<SimProcess> sim = startSimulator(folder, size);
    if (!sim)
        return 1;
    runProgram(display, sim->port(), size, {});  // waits for the simulator's clips
    RunOptions options;
    options.holdSeconds = seconds;
    return runProgram(display, sim->port(), size, options).loginSeconds ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (const char* tool : {"Xvfb", "xdotool", "ffmpeg"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::printf("%s is needed (scripts/setup-deps installs it)\n", tool);
            return 1;
        }
    }
    QTemporaryDir folder;
    VirtualDisplay display;
    if (!display.start()) {
        std::printf("the virtual display did not start\n");
        return 1;
    }
    const auto number = [&](int index, int fallback) {
        return argc > index ? std::max(1, std::atoi(argv[index])) : fallback;
    };
    if (argc > 1 && std::strcmp(argv[1], "--sizes") == 0)
        return cpuAtSizes(display, folder.path(), number(2, 20));
    if (argc > 1 && std::strcmp(argv[1], "--pacing") == 0)
        return pacingAtSizes(display, number(2, 20));
    if (argc > 2 && std::strcmp(argv[1], "--hold") == 0)
        return holdLiveView(display, folder.path(), argv[2], number(3, 60));
    return loginsAndCpu(display, folder.path(), number(1, 5), number(2, 20));
}
