#pragma once
// The live view's processor-load governor, without its timer: at each tick
// it measures the share of processor time the client used since the last
// adjustment, compares it with a limit that depends on the recorder model
// and the number of connected channels, and picks one shown stream to drop
// more frames (load above the limit) or fewer (load at least 5 points below
// it). The caller owns the timer, the streams and the clock. No Qt.

#include "live/model/ProcessCpuTicks.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

// One shown stream's figures since the previous tick.
struct CpuStreamSample {
    int frames = 0;  // pictures shown
    int drops = 0;   // pictures dropped
    int level = 0;   // frame-drop level, 0: every picture shown
};

enum class CpuLoadBand {
    TooHigh,  // above the limit: slow one stream
    TooLow,   // more than kCpuLoadMargin below it: speed one up
    Within,   // neither, or no time has passed since the last adjustment
};

struct CpuLoadDecision {
    CpuLoadBand band = CpuLoadBand::Within;
    double loadPercent = 0;
    // Index into the samples of the stream to change; -1 none.
    int stream = -1;
    // That stream's frame rate over the interval since the previous tick
    // (the interval its counts cover), frames per second.
    unsigned framesPerSecond = 0;
    // The next tick comes after the short interval (a band left) or the
    // long one (within the band, or nothing left to speed up).
    bool shortInterval = false;
};

constexpr int kCpuLoadMargin = 5;
constexpr int kCpuLimitStep = 10;
constexpr int kInitialCpuLimitPercent = 35;
constexpr int kInitialCpuSliderOffset = -1;

class CpuLoadGovernor {
public:
    using StatLineSource = std::function<std::optional<std::string>()>;

    struct Machine {
        StatLineSource statLine;
        long clockTicksPerSecond = 100;
        // The load is the share of this many processors.
        int loadDivisor = 1;
    };

    explicit CpuLoadGovernor(Machine machine);
    // This process on this machine: /proc/self/stat, sysconf's clock ticks,
    // divisor the processors the process may use (UsableProcessors.h).
    static CpuLoadGovernor forThisProcess();

    // Base limit of the table by recorder model and connected channels.
    static int baseLimitPercent(bool de80Model, int connectedChannels);
    // Recomputes the limit: the table's value plus 10 per slider step.
    void checkMaxCpuUsage(bool de80Model, int connectedChannels);
    int maxCpuUsage() const { return m_maxCpuUsage; }
    void setSliderOffset(int steps) { m_sliderOffset = steps; }
    int sliderOffset() const { return m_sliderOffset; }

    // Measuring starts again from now (at the login, and when the streams'
    // counts are reset): the process times read now are the new baseline.
    void restart(std::uint32_t nowMs);
    std::uint32_t checkTimeMs() const { return m_checkTimeMs; }

    // Reads the process times: the ticks used since the previous reading.
    // A line that cannot be read or parsed counts as no ticks used and
    // keeps the previous times for the next reading.
    void readProcessStat();
    std::uint64_t ticksInLastReading() const { return m_ticksInLastReading; }
    // Ticks used since the check time: the load's measure. A tick within
    // the band keeps the check time, so the next one measures both
    // intervals' ticks over both intervals' time.
    std::uint64_t ticksSinceCheck() const { return m_ticksSinceCheck; }

    // One tick at nowMs against the current limit: reads the process times
    // and decides. The check time moves to now when a band was left.
    CpuLoadDecision tick(std::uint32_t nowMs, std::span<const CpuStreamSample> shown);

    // The stream to slow: most frames, then lowest level, then fewest drops;
    // the first of equals. -1 only when there is none.
    static int chooseStreamToSlow(std::span<const CpuStreamSample> shown);
    // The stream to speed up, among those with a level above 0: fewest
    // frames, then highest level, then most drops; -1 when none is slowed.
    static int chooseStreamToSpeedUp(std::span<const CpuStreamSample> shown);

    int loadDivisor() const { return m_machine.loadDivisor; }

private:
    double loadOver(std::uint32_t elapsedMs) const;

    Machine m_machine;
    ProcessCpuTicks m_saved;
    std::uint64_t m_ticksInLastReading = 0;
    std::uint64_t m_ticksSinceCheck = 0;
    std::uint32_t m_checkTimeMs = 0;
    std::uint32_t m_lastTickMs = 0;
    int m_maxCpuUsage = kInitialCpuLimitPercent;
    int m_sliderOffset = kInitialCpuSliderOffset;
};
