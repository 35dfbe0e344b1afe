// The processor-load governor's ticks: each one measures the client's load
// since the last adjustment and slows or speeds up one shown stream by one
// frame-drop level; the next tick comes after 5 s when a stream changed or
// the load is too high, after 10 s otherwise. Also the slots of a limit
// slider on the side panel, whose position p moves the limit by
// 10 x (p - 2) points.
#include "live/window/MainWin.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "core/TimeFunctions.h"
#include "live/panels/HPanel.h"
#include "live/panels/VPanel.h"
#include "live/window/MainWinTimers.h"
#include "media/stream/QHttpMonitorStream.h"
#include "video/QVideoWindow.h"

#include <QTimer>

#include <cstring>
#include <vector>

namespace {
constexpr int kModelNameBufferSize = 64;
constexpr const char* kDe80ModelMark = "DE-80";
// A connection status above this is a connected channel.
constexpr int kConnectedStatusAbove = 1;
// The slider's action while it is dragged: read at its release instead.
constexpr int kSliderMoveAction = 7;
// The side panel holds no slider: its position reads as 1, an offset of -1.
constexpr int kNoSliderPosition = 1;
constexpr int kSliderPositionOfNoOffset = 2;
}  // namespace

void MainWin::connectCpuGovernor()
{
    connect(cpuTimer, &QTimer::timeout, this, &MainWin::cpuTimeout);
    connect(cpuSliderTimer, &QTimer::timeout, this, &MainWin::cpuSliderTimeout);
    if (!vPanel)
        return;
    connect(vPanel, &VPanel::controlPanelCpuSliderPressed, this, &MainWin::cpuSliderPressed);
    connect(vPanel, &VPanel::controlPanelCpuSliderReleased, this, &MainWin::cpuSliderReleased);
    connect(vPanel, &VPanel::controlPanelCpuSliderMoved, this, &MainWin::cpuSliderMoved);
    connect(vPanel, &VPanel::controlPanelCpuSliderActionTriggered, this, &MainWin::cpuSliderActionTriggered);
}

void MainWin::startCpuGovernor()
{
    cpuGovernor.restart(GetTimerMS());
    if (cpuTimer)
        cpuTimer->start(mainWinTimers().cpuFirstMs);
}

void MainWin::checkMaxCpuUsage()
{
    int connected = 0;
    for (const QPointer<QHttpMonitorStream>& stream : monitorStream) {
        if (stream && stream->getConnectionStatus() > kConnectedStatusAbove)
            ++connected;
    }
    char model[kModelNameBufferSize] = {};
    Get_Model_Name(model, int(sizeof model));
    cpuGovernor.checkMaxCpuUsage(std::strstr(model, kDe80ModelMark) != nullptr, connected);
}

void MainWin::cpuTimeout()
{
    const uint32_t now = GetTimerMS();
    cpuTimer->stop();
    checkMaxCpuUsage();

    // Every tick reads every shown stream, so that each count covers one tick.
    std::vector<QBaseStream*> shown;
    std::vector<CpuStreamSample> samples;
    const int tiles = std::min(currentLayoutTiles(), int(videoWin.size()));
    for (int i = 0; i < tiles; ++i) {
        QBaseStream* stream = videoWin[size_t(i)] ? videoWin[size_t(i)]->stream() : nullptr;
        if (!stream)
            continue;
        shown.push_back(stream);
        samples.push_back({stream->getTotalFrameForCpuUsage(), stream->getTotalDropForCpuUsage(), stream->fpsLevel()});
    }

    const MainWinTimers& timers = mainWinTimers();
    if (isHidden()) {
        // Resting while the live view is hidden: its streams are not shown,
        // and the load of another screen is not theirs. Measuring starts
        // afresh, the counts just read being dropped.
        cpuGovernor.restart(now);
        cpuTimer->start(timers.cpuCalmMs);
        return;
    }
    const CpuLoadDecision decision = cpuGovernor.tick(now, samples);
    if (decision.stream >= 0) {
        const CpuStreamSample& s = samples[size_t(decision.stream)];
        QBaseStream* stream = shown[size_t(decision.stream)];
        if (decision.band == CpuLoadBand::TooHigh) {
            DebugOutput("cpu usage too high(%.1f%%): %d, %d, %d\n", decision.loadPercent, s.frames, s.drops, s.level);
            stream->decreaseFPS(int(decision.framesPerSecond));
        } else {
            DebugOutput("cpu usage too low(%.1f%%): %d, %d, %d\n", decision.loadPercent, s.frames, s.drops, s.level);
            stream->increaseFPS(int(decision.framesPerSecond));
        }
    }
    cpuTimer->start(decision.shortInterval ? timers.cpuMs : timers.cpuCalmMs);
    if (hPanel)
        hPanel->setCpuUsage(0);
}

void MainWin::cpuSliderPressed() { DebugOutput("cpuSliderPressed\n"); }

void MainWin::cpuSliderMoved(int position) { DebugOutput("cpuSliderMoved: %d\n", position); }

void MainWin::cpuSliderActionTriggered(int action)
{
    DebugOutput("cpuSliderActionTriggered: %d\n", action);
    if (action != kSliderMoveAction && cpuSliderTimer)
        cpuSliderTimer->start(mainWinTimers().cpuSliderMs);
}

void MainWin::cpuSliderReleased()
{
    DebugOutput("cpuSliderReleased\n");
    cpuGovernor.setSliderOffset(kNoSliderPosition - kSliderPositionOfNoOffset);
}

void MainWin::cpuSliderTimeout()
{
    if (cpuSliderTimer)
        cpuSliderTimer->stop();
    cpuSliderReleased();
}
