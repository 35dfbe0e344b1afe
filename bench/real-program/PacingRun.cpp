/*
 * Runs the real program against an in-process simulator for several tile counts and picture sizes,
 * and prints how evenly and how late the live pictures reach the screen. For each case
 * pacingAtSizes starts a fresh simulator and hands runProgram a callback, which calls measure
 * while the live view is up. There the code bands are located, the looks are taken, and only then
 * are the simulator's send times fetched, so that they cover the watched period. Looks and send
 * times can be compared because both are put on one BenchClock.
 */
#include "PacingRun.h"

#include "LiveStreamProducer.h"
#include "RecorderSim.h"
#include "SimCore.h"
#include "bench/real-program/PacingFigures.h"
#include "bench/real-program/ProgramRun.h"
#include "bench/real-program/ShmScreenReader.h"
#include "bench/real-program/TileFrameCodes.h"
#include "bench/support/SimProcess.h"
#include "tests/support/LiveTileWatch.h"
#include "tests/support/RealProgram.h"

#include <QElapsedTimer>

#include <cstdio>
#include <optional>

namespace {

// The live view runs this long before the looks, past the login's catching up.
constexpr int kPacingSettleMs = 3000;
// The tiles' codes are looked at this often.
constexpr double kLookPeriodMs = 2.0;
// Every tile shows its code band within this after the settling.
constexpr int kBandsTimeoutMs = 10000;

// One row of the result table: how many tiles are live at once and the size of their pictures.
struct PacingCase {
    int tiles;
    ClipSize size;
};

// The bench's clock, on which the looks and the simulator's times are put.
class BenchClock {
public:
    BenchClock() { m_clock.start(); }
    double nowMs() const { return double(m_clock.nsecsElapsed()) / 1e6; }

    // The bench's time at the simulator's time 0: read just as the
    // simulator's whole milliseconds step on, so that its truncation does not
    // shift the schedule.
    double simulatorZeroMs(recsim::RecorderSim& sim) const
    {
        // Spins until the whole millisecond changes, because a reading at any other moment could
        // be almost 1 ms old.
        const qint64 before = sim.core().elapsedMs();
        qint64 now = before;
        double at = 0;
        while (now == before) {
            at = nowMs();
            now = sim.core().elapsedMs();
        }
        // If the simulator steps to 1001 when the bench reads 1500.2, its time 0 lies at 499.2 on
        // the bench's clock.
        return at - double(now);
    }

    // The bench's time at the simulator's time 0, from its clock read to
    // the nanosecond between two of the bench's.
    double simulatorPreciseZeroMs(recsim::RecorderSim& sim) const
    {
        // The simulator's clock is read between two bench readings, whose midpoint stands for the
        // moment of that read. The error is then at most half the time between them.
        const double before = nowMs();
        const double simulator = sim.core().preciseElapsedMs();
        const double after = nowMs();
        return (before + after) / 2 - simulator;
    }

private:
    QElapsedTimer m_clock;
};

// Each tile's code band, from one read of the whole screen; empty until
// every tile shows its channel's picture.
std::vector<QRect> codeBands(ShmScreenReader& screen, const LiveView& view, int tiles)
{
    std::vector<QRect> bands;
    waitUntil(
        [&] {
            // Each try starts over, since a failed one leaves the bands of the tiles before the
            // one that failed.
            bands.clear();
            if (!screen.grab({QRect(0, 0, kScreenWidth, kScreenHeight)}))
                return false;
            for (int i = 0; i < tiles; ++i) {
                const QRect band =
                    tileCodeBand(screen.grey(0), kScreenWidth, tileCell(view.videoArea, view.columns, i), i);
                // One tile without its code fails the whole try, so the bands that are returned
                // always match the tiles by index.
                if (band.isEmpty())
                    return false;
                bands.push_back(band);
            }
            return true;
        },
        kBandsTimeoutMs);
    // A timeout can leave a partly filled list, which is turned into an empty one for measure to
    // test.
    return int(bands.size()) == tiles ? bands : std::vector<QRect>{};
}

// Each channel's schedule, from its last live request in the simulator's log.
std::vector<FrameSchedule> schedules(recsim::RecorderSim& sim, const BenchClock& clock, const PacingCase& c)
{
    recsim::StreamInfo stream;
    stream.width = c.size.width;
    stream.height = c.size.height;
    stream.fps = kRealFps;
    // The clip's length and key frame gap are asked for once, with channel 0, and used for every
    // channel, as all of them have the same size and rate here.
    const recsim::VideoClipKey clip = recsim::LiveStreamProducer::clipKey(stream, 0, sim.mediaOptions());
    const double zero = clock.simulatorZeroMs(sim);
    const double preciseZero = clock.simulatorPreciseZeroMs(sim);
    std::vector<FrameSchedule> all;
    for (int channel = 0; channel < c.tiles; ++channel) {
        // The last request counts because a channel may have been asked for more than once. Its
        // start time matters only when no send times were logged: FrameSchedule then works from
        // startMs, and otherwise from the logged times alone.
        const QList<recsim::LoggedRequest> requests = liveRequestsFor(sim, channel);
        const double start = requests.isEmpty() ? NAN : zero + double(requests.last().msecs);
        // The logged times are on the simulator's clock; adding its time 0 moves them to the
        // bench's. They take the precise zero, while the request's whole milliseconds above take
        // the one read at a millisecond step.
        std::vector<double> sent = sim.core().liveSendLog().sentMs(channel);
        for (double& ms : sent)
            ms += preciseZero;
        all.push_back({start, kRealFps, clip.frames, clip.gop, std::move(sent)});
    }
    return all;
}

std::optional<PacingFigures> measure(const VirtualDisplay& display, recsim::RecorderSim& sim, const LiveView& view,
                                     const PacingCase& c, int seconds)
{
    // The limit is 1000 ms longer than the settling time, so that the elapsed check can end the
    // wait first.
    QElapsedTimer settle;
    settle.start();
    waitUntil([&settle] { return settle.elapsed() >= kPacingSettleMs; }, kPacingSettleMs + 1000);
    ShmScreenReader screen(display.name());
    if (!screen.isOpen()) {
        std::printf("  the screen could not be read over shared memory\n");
        return std::nullopt;
    }
    const std::vector<QRect> bands = codeBands(screen, view, c.tiles);
    if (bands.empty()) {
        std::printf("  not every tile showed its channel's frame code\n");
        return std::nullopt;
    }
    // The same clock must serve the looks and the schedules; a second one would start at another
    // moment and shift every latency.
    const BenchClock clock;
    const TileCodeLooks looks = watchTileCodes(
        screen, bands, [&clock] { return clock.nowMs(); }, kLookPeriodMs, seconds);
    // Tile i is paired with channel i, the order in which both the bands and the schedules were
    // built.
    return pacingFigures(looks, schedules(sim, clock, c));
}

}  // namespace

int pacingAtSizes(const VirtualDisplay& display, int seconds)
{
    const PacingCase cases[] = {{1, {352, 240}},  {1, {1280, 720}}, {4, {352, 240}},
                                {4, {1280, 720}}, {16, {352, 240}}, {16, {1280, 720}}};
    std::printf("live view pacing: the real program on the virtual display against the simulator (run in this "
                "process) at %d fps;\n"
                "each tile's frame code read from the screen over shared memory every %.0f ms for %d s, after %.0f s "
                "of live view.\n"
                "sent: the simulator's schedule, picture k of a stream due k*1000/%d ms after the stream's start; "
                "latency: from the\ntime the simulator sent a picture (as it logged it) to the first look that saw "
                "it.\n",
                kRealFps, kLookPeriodMs, seconds, kPacingSettleMs / 1000.0, kRealFps);
    std::printf("  %5s %-9s %7s %14s %7s %10s %8s %27s %8s\n", "tiles", "size", "sent/s", "shown/s median", "worst",
                "shown/sent", "skipped", "latency ms median/p90/p99", "looks/s");
    int failures = 0;
    for (const PacingCase& c : cases) {
        // A new simulator for each case keeps the requests and send times of one case out of the
        // next.
        recsim::RecorderSim sim;
        sim.setChannelCount(c.tiles);
        sim.setCredentials("admin", kRealPassword);
        const SimProcess::Setup setup{c.tiles, c.size.width, c.size.height, kRealFps, {}, {}};
        // A simulator that fails to start ends the whole run at once, unlike a case that could not
        // be measured, which is counted while the rest go on.
        if (!sim.loadScenario(SimProcess::scenario(setup).toUtf8()) || !sim.start(0) || !sim.prepareMedia()) {
            std::printf("  the simulator did not start\n");
            return 1;
        }
        // Switched on before the program connects, so that the log begins with picture 0;
        // FrameSchedule takes the position in the list as the picture's number.
        sim.core().liveSendLog().setEnabled(true);
        std::optional<PacingFigures> figures;
        RunOptions options;
        options.tiles = c.tiles;
        // The callback fills figures by reference. It stays empty if the live view never came up
        // or measure gave up, and the case then counts as failed.
        options.live = [&](const LiveView& view) { figures = measure(display, sim, view, c, seconds); };
        runProgram(display, sim.port(), c.size, options);
        const QString size = QStringLiteral("%1x%2").arg(c.size.width).arg(c.size.height);
        if (!figures) {
            std::printf("  %5d %-9s no live view to measure\n", c.tiles, qPrintable(size));
            ++failures;
            continue;
        }
        // The ratio column divides the median tile's rate by the sent rate: 29.4 shown of 30 sent
        // prints 0.980, and 0 is printed when nothing was due.
        const PacingFigures& f = *figures;
        std::printf("  %5d %-9s %7.2f %14.2f %7.2f %10.3f %8d %11.1f / %5.1f / %5.1f %8.0f\n", c.tiles,
                    qPrintable(size), f.sentPerSecond, f.shownMedian, f.shownWorst,
                    f.sentPerSecond > 0 ? f.shownMedian / f.sentPerSecond : 0.0, f.skipped, f.latencyMedianMs,
                    f.latencyP90Ms, f.latencyP99Ms, f.looksPerSecond);
        std::printf("  %15s steps between pictures seen +1 %d, +2 %d, +3 %d, +4 or more %d; time between pictures seen "
                    "median %.1f ms, p90 %.1f ms\n",
                    "", f.steps[0], f.steps[1], f.steps[2], f.steps[3], f.intervalMedianMs, f.intervalP90Ms);
        std::printf("  %15s latency median with the pictures stepped over counted as never shown: %.1f ms\n", "",
                    f.latencyMedianOfAllMs);
        std::printf("  %15s pictures stepped over that are a key frame or one of the two after it: %d of %d\n", "",
                    f.skippedNearKeyFrame, f.skipped);
        // Flushed after each case, so that finished rows appear during a long run even when the
        // output goes to a file or pipe.
        std::fflush(stdout);
    }
    return failures ? 1 : 0;
}
