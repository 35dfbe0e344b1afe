#pragma once
// The client's CPU and the reference's, measured in turns: a window of the
// live client, then the references decoding as many frames a channel as the
// client decoded in that window, then the next window. The host these
// benchmarks run on may be shared: its speed changes over a run as other
// work comes and goes. Measured in turns, each change weighs on the client
// and the reference alike; one long window followed by one reference run
// could compare two different machines.

#include <functional>
#include <vector>

struct ClientWindow {
    double cpu = 0;
    double wall = 0;
    // What the references decode a channel for this window.
    int framesPerChannel = 0;
    // The frames each of the client's streams decoded in the window, when
    // the benchmark can count them.
    std::vector<int> decodedPerStream;
};

struct CpuInTurns {
    double clientCpu = 0;
    double wall = 0;
    int framesPerChannel = 0;
    // CPU seconds of each reference, in the order reference() returns them.
    std::vector<double> referenceCpu;
    // Each turn's ratio of the client to the first reference.
    std::vector<double> turnRatios;
    // Each turn's window: the references' frames a channel, and the frames
    // each client stream decoded (empty when not counted).
    std::vector<int> turnFramesPerChannel;
    std::vector<std::vector<int>> turnDecodedPerStream;

    double ratio(size_t reference) const
    {
        return reference < referenceCpu.size() && referenceCpu[reference] > 0 ? clientCpu / referenceCpu[reference]
                                                                              : 0.0;
    }
};

// Hooks of one benchmark:
//   - window(ms): the client's CPU over about ms of live view;
//   - reference(frames): CPU seconds of each reference for frames a channel;
//   - pause(true/false): stops the client while the references run and lets
//     it go on after (a separate process can be stopped; the benchmark
//     that runs the client in its own process does nothing);
//   - settle(ms): the client's live view for ms, not measured (it catches up
//     after a pause).
struct CpuTurnHooks {
    std::function<ClientWindow(int ms)> window;
    std::function<std::vector<double>(int framesPerChannel)> reference;
    std::function<void(bool paused)> pause;
    std::function<void(int ms)> settle;
};

inline CpuInTurns measureCpuInTurns(int turns, int windowMs, int settleMs, const CpuTurnHooks& hooks)
{
    CpuInTurns total;
    for (int turn = 0; turn < turns; ++turn) {
        hooks.settle(settleMs);
        const ClientWindow window = hooks.window(windowMs);
        hooks.pause(true);
        const std::vector<double> reference = hooks.reference(window.framesPerChannel);
        hooks.pause(false);
        total.clientCpu += window.cpu;
        total.wall += window.wall;
        total.framesPerChannel += window.framesPerChannel;
        total.referenceCpu.resize(reference.size(), 0.0);
        for (size_t i = 0; i < reference.size(); ++i)
            total.referenceCpu[i] += reference[i];
        if (!reference.empty() && reference.front() > 0)
            total.turnRatios.push_back(window.cpu / reference.front());
        total.turnFramesPerChannel.push_back(window.framesPerChannel);
        total.turnDecodedPerStream.push_back(window.decodedPerStream);
    }
    return total;
}
