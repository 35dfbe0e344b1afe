#pragma once
// When the simulator sends each picture of a live stream: it sends picture
// k of the stream (k from 0) once k * 1000 / fps whole milliseconds have
// passed since the stream's start, picture k showing frame k of its clip,
// the clip looped for ever (tools/recorder-sim/LiveStreamProducer.cpp). The
// schedule is when each picture is due; the simulator's server thread sends
// it at its next turn, a few milliseconds later at most on a quiet machine.

#include <cmath>
#include <cstdint>

struct FrameSchedule {
    double startMs = 0;  // on the bench's clock
    int fps = 30;
    int clipFrames = 60;

    double dueMs(std::int64_t k) const { return startMs + double(k * 1000 / fps); }

    // The pictures due in [fromMs, toMs).
    std::int64_t dueBetween(double fromMs, double toMs) const { return firstDueAt(toMs) - firstDueAt(fromMs); }

    // The time the last picture showing clip frame `frame` was due at or
    // before ms; NaN when none was.
    double lastDueOf(int frame, double ms) const
    {
        std::int64_t k = firstDueAt(ms) - 1;
        while (k >= 0 && dueMs(k + 1) <= ms)
            ++k;
        k -= ((k - frame) % clipFrames + clipFrames) % clipFrames;
        return k < 0 ? NAN : dueMs(k);
    }

private:
    // The first picture due at or after ms.
    std::int64_t firstDueAt(double ms) const
    {
        if (ms <= startMs)
            return 0;
        std::int64_t k = std::int64_t((ms - startMs) * fps / 1000.0);
        while (k > 0 && dueMs(k - 1) >= ms)
            --k;
        while (dueMs(k) < ms)
            ++k;
        return k;
    }
};
