#pragma once
// How far an export has got through its range, by the pictures its files
// hold: the place in the range of the last picture written, and the
// progress (0..10000) it gives.
//
// The recorder's clock may jump while a recording is made, and the
// pictures' time stamps with it. The place therefore follows the recorded
// time between pictures: a step of at most the jump bound is time that
// passed; a longer step to a time further on within the range, short of its
// last second, is a gap between recordings, which the place takes; any other
// step (back, to a time outside the range, or into its last second) is a
// jump of the clock, and the recording goes on one picture's time. The range
// is therefore done only with pictures of its last second reached through
// recorded time, never by a jump. The place itself may run past the range's
// end; the reached time is kept within the range.
//
// note runs in the decoding thread under the writer's frame lock; the two
// readings may come from any thread. carryFrom only while nothing notes.

#include <atomic>
#include <cstdint>

class ExportRangeReach {
public:
    // Two steps further apart than this are not continuous time.
    static constexpr int64_t kDefaultJumpBoundMs = 5000;

    // The range in seconds, as the writer's export start and length: the
    // last second counts as done once a picture's second reaches the one
    // before endSeconds.
    void setRange(int startSeconds, int endSeconds);
    void setPictureTime(int64_t pictureMs, int64_t jumpBoundMs);
    // A picture with this time stamp (ms) is in the file.
    void note(int64_t stampMs);
    // The continuation file of an export goes on from where the last one
    // stood.
    void carryFrom(const ExportRangeReach& previous);

    // The place (ms) within the range of the last picture written; 0 before
    // the first.
    int64_t reachedMs() const { return m_reachedMs; }
    // The place (ms) of the last picture written, on the pictures' clock
    // where it runs on with the recording, not kept within the range (the
    // time of the files' last picture); 0 before the first. Any thread.
    int64_t placeMs() const { return m_placeSeen; }
    // The time stamp (ms) of the last picture written in this export's
    // files, on the pictures' clock; 0 before the first. Only where note
    // runs, or while nothing notes.
    int64_t lastStampMs() const { return m_started ? m_lastStampMs : 0; }
    // 0..10000: 0 before the first picture, 10000 once the range's last
    // second is written.
    int progress() const;

private:
    int64_t rangeStartMs() const { return int64_t(m_startSeconds.load()) * 1000; }
    // The end of the range's last second.
    int64_t rangeEndMs() const;
    int64_t lastSecondStartMs() const { return rangeEndMs() + 1 - 1000; }
    bool withinRange(int64_t ms) const;
    int64_t intoRange(int64_t ms) const;

    std::atomic<int> m_startSeconds{0};
    std::atomic<int> m_lengthSeconds{0};
    int64_t m_pictureMs = 33;
    int64_t m_jumpBoundMs = kDefaultJumpBoundMs;
    bool m_started = false;
    int64_t m_lastStampMs = 0;
    // Where the recording stands (it may run past the range); m_reachedMs
    // is it kept within the range.
    int64_t m_placeMs = 0;
    std::atomic<int64_t> m_reachedMs{0};
    std::atomic<int64_t> m_placeSeen{0};
};
