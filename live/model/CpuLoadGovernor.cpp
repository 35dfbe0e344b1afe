#include "live/model/CpuLoadGovernor.h"

#include "live/model/UsableProcessors.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

struct CpuLimitRow {
    int maxConnected;
    int de80Percent;
    int otherPercent;
};

constexpr CpuLimitRow kCpuLimitRows[] = {
    {4, 60, 60}, {8, 60, 55}, {12, 55, 50}, {16, 55, 45}, {24, 50, 40}, {32, 45, 40},
};
constexpr int kCpuLimitBeyondRows = 40;

// Percent of one processor-second per clock tick per millisecond.
constexpr double kPercentMilliseconds = 100.0 * 1000.0;

// A stream's rank in a choice: the largest key wins, the first of equals.
using CpuChoiceKey = std::tuple<std::int64_t, std::int64_t, std::int64_t>;

// Index of the first sample whose key no other beats; -1 when keyOf gives
// none a key.
template <typename KeyOf>
int firstWithLargestKey(std::span<const CpuStreamSample> shown, KeyOf keyOf)
{
    int chosen = -1;
    CpuChoiceKey best;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::optional<CpuChoiceKey> key = keyOf(shown[i]);
        if (key && (chosen < 0 || *key > best)) {
            chosen = int(i);
            best = *key;
        }
    }
    return chosen;
}

}  // namespace

CpuLoadGovernor::CpuLoadGovernor(Machine machine) : m_machine(std::move(machine))
{
    if (m_machine.clockTicksPerSecond <= 0)
        m_machine.clockTicksPerSecond = 100;
    if (m_machine.loadDivisor <= 0)
        m_machine.loadDivisor = 1;
}

CpuLoadGovernor CpuLoadGovernor::forThisProcess()
{
    return CpuLoadGovernor(Machine{&readOwnProcessStatLine, processClockTicksPerSecond(), usableProcessorCount()});
}

int CpuLoadGovernor::baseLimitPercent(bool de80Model, int connectedChannels)
{
    for (const CpuLimitRow& row : kCpuLimitRows) {
        if (connectedChannels <= row.maxConnected)
            return de80Model ? row.de80Percent : row.otherPercent;
    }
    return kCpuLimitBeyondRows;
}

void CpuLoadGovernor::checkMaxCpuUsage(bool de80Model, int connectedChannels)
{
    m_maxCpuUsage = baseLimitPercent(de80Model, connectedChannels) + kCpuLimitStep * m_sliderOffset;
}

void CpuLoadGovernor::readProcessStat()
{
    const std::optional<std::string> line = m_machine.statLine ? m_machine.statLine() : std::nullopt;
    const std::optional<ProcessCpuTicks> ticks = line ? parseProcessStatLine(*line) : std::nullopt;
    if (!ticks) {
        // Nothing measured: no load, rather than the last reading again.
        m_ticksInLastReading = 0;
        return;
    }
    // Unsigned: a counter that went back (a new process image) wraps
    // rather than traps, and the next reading is sound again.
    m_ticksInLastReading = ticks->user + ticks->system - m_saved.user - m_saved.system;
    m_ticksSinceCheck += m_ticksInLastReading;
    m_saved = *ticks;
}

void CpuLoadGovernor::restart(std::uint32_t nowMs)
{
    readProcessStat();
    m_ticksInLastReading = 0;
    m_ticksSinceCheck = 0;
    m_checkTimeMs = nowMs;
    m_lastTickMs = nowMs;
}

double CpuLoadGovernor::loadOver(std::uint32_t elapsedMs) const
{
    const double divisor = double(elapsedMs) * double(m_machine.clockTicksPerSecond) * m_machine.loadDivisor;
    return double(m_ticksSinceCheck) * kPercentMilliseconds / divisor;
}

CpuLoadDecision CpuLoadGovernor::tick(std::uint32_t nowMs, std::span<const CpuStreamSample> shown)
{
    CpuLoadDecision decision;
    // The clock wraps; the difference of two readings does not mind. No
    // time passed: nothing to measure, and the ticks are left for the next.
    const std::uint32_t elapsedMs = nowMs - m_checkTimeMs;
    if (elapsedMs == 0)
        return decision;
    // The streams' counts cover the time since the previous tick only.
    const std::uint32_t tickMs = nowMs - m_lastTickMs;
    m_lastTickMs = nowMs;
    readProcessStat();
    decision.loadPercent = loadOver(elapsedMs);
    if (decision.loadPercent > m_maxCpuUsage) {
        decision.band = CpuLoadBand::TooHigh;
        decision.stream = chooseStreamToSlow(shown);
        decision.shortInterval = true;
    } else if (decision.loadPercent < m_maxCpuUsage - kCpuLoadMargin) {
        decision.band = CpuLoadBand::TooLow;
        decision.stream = chooseStreamToSpeedUp(shown);
        decision.shortInterval = decision.stream >= 0;
    } else {
        return decision;
    }
    if (decision.stream >= 0 && tickMs > 0) {
        const int frames = std::max(0, shown[std::size_t(decision.stream)].frames);
        decision.framesPerSecond = unsigned(std::uint64_t(frames) * 1000u / tickMs);
    }
    m_checkTimeMs = nowMs;
    m_ticksSinceCheck = 0;
    return decision;
}

int CpuLoadGovernor::chooseStreamToSlow(std::span<const CpuStreamSample> shown)
{
    // Most frames, then lowest level, then fewest drops.
    return firstWithLargestKey(shown, [](const CpuStreamSample& s) {
        return std::optional<CpuChoiceKey>({s.frames, -std::int64_t(s.level), -std::int64_t(s.drops)});
    });
}

int CpuLoadGovernor::chooseStreamToSpeedUp(std::span<const CpuStreamSample> shown)
{
    // Slowed ones only: fewest frames, then highest level, then most drops.
    return firstWithLargestKey(shown, [](const CpuStreamSample& s) {
        if (s.level <= 0)
            return std::optional<CpuChoiceKey>();
        return std::optional<CpuChoiceKey>({-std::int64_t(s.frames), s.level, s.drops});
    });
}
