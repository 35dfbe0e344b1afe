#pragma once
// One start of the real pomix executable on the virtual display against the
// simulator process, the login typed with real key presses, the live view in
// the 16-tile layout: the time from pressing Login to every tile showing a
// picture of its own channel, and, when asked, the program's CPU over a
// window of live view in turns with the libavcodec references
// (bench/support/CpuInTurns.h, bench/support/ReferenceDecoding.h) and its
// resident memory.

#include "bench/support/CpuInTurns.h"

#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class VirtualDisplay;

constexpr int kRealChannels = 16;
constexpr int kRealFps = 30;
constexpr const char* kRealPassword = "bench-pw";
// The virtual display's screen (tests/support/VirtualDisplay.h).
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// The pictures of every channel of the simulator.
struct ClipSize {
    int width = 1280;
    int height = 720;
};

struct ProgramWindow {
    CpuInTurns cpu;
    // In the live view before the first stop, and after the turns: after
    // each stop the program reads seconds of piled-up stream at once, and
    // the heap it took for that may stay resident.
    double steadyResidentMb = 0;
    double residentMb = 0;
};

struct ProgramRun {
    std::optional<double> loginSeconds;
    std::optional<ProgramWindow> window;
    int decoded = 0;
    int received = 0;
    // Steps of the program's load governor that slowed a stream down.
    int slowedDown = 0;
};

// The live view once every tile shows its channel's pictures.
struct LiveView {
    QRect videoArea;
    // The tiles stand in columns x columns, tile i showing channel i.
    int columns = 4;
};

struct RunOptions {
    // The live view's layout: 16 tiles, 4 (two by two) or 1 (the program's
    // one-tile layout).
    int tiles = kRealChannels;
    // Called with the live view once every tile shows its channel, before
    // the measuring and the holding below.
    std::function<void(const LiveView&)> live;
    // > 0: the live view is kept that long for the CPU and memory figures;
    // the references decode clips of the run's size.
    int measureSeconds = 0;
    // > 0: the live view is kept that long after the login, the program's
    // process id printed first, for a profiler to attach to it.
    int holdSeconds = 0;
};

ProgramRun runProgram(const VirtualDisplay& display, int port, ClipSize size, const RunOptions& options);
