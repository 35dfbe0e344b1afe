#pragma once
// When the simulator sends each picture of a live stream: it sends picture
// k of the stream (k from 0) once k * 1000 / fps whole milliseconds have
// passed since the stream's start, picture k showing frame k of its clip,
// the clip looped for ever (tools/recorder-sim/LiveStreamProducer.cpp). The
// times the simulator logged for the pictures it sent are taken where there
// are any; past them, and without them, a picture's time is when it was due.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

struct FrameSchedule {
    double startMs = 0;  // on the bench's clock
    int fps = 30;
    int clipFrames = 60;
    int keyFrameGap = 30;  // the clip's pictures from one key frame to the next
    // The sending times of pictures 0, 1, ... on the bench's clock.
    std::vector<double> sentMs;

    double dueMs(std::int64_t k) const
    {
        if (sentMs.empty())
            return startMs + double(k * 1000 / fps);
        const std::int64_t last = std::int64_t(sentMs.size()) - 1;
        if (k <= last)
            return sentMs[size_t(k)];
        return sentMs.back() + double((k - last) * 1000 / fps);
    }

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
        if (ms <= (sentMs.empty() ? startMs : sentMs.front()))
            return 0;
        const double from = sentMs.empty() ? startMs : sentMs.front();
        std::int64_t k = std::max<std::int64_t>(0, std::int64_t((ms - from) * fps / 1000.0));
        while (k > 0 && dueMs(k - 1) >= ms)
            --k;
        while (dueMs(k) < ms)
            ++k;
        return k;
    }
};
