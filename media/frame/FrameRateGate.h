#pragma once
// The frame-rate reduction of one stream: a drop level with the pass/skip
// pattern derived from it, applied as a gate before a video frame enters the
// queue. Codecs of independent pictures lose single frames; codecs with
// dependent frames lose whole groups from one key frame to the next.
// GUI thread only.

class FrameRateGate {
public:
    enum class Verdict { Pass, Drop, DropAndWaitForKeyFrame };

    // One step down at the measured rate fps; true when the stream must wait
    // for its next key frame.
    bool decrease(int fps, bool independentPictures);
    // One step up.
    void increase(bool independentPictures);
    // The gate for one video frame.
    Verdict check(bool independentPictures, bool keyFrame);
    // Counts a frame accepted for its codec.
    void countPass(bool independentPictures, bool keyFrame);
    void reset();

    int level() const { return m_level; }
    int pass() const { return m_pass; }
    int skip() const { return m_skip; }

private:
    void afterDrop();

    int m_level = 0;
    int m_pass = 0;
    int m_skip = 0;
    int m_passed = 0;
    int m_skipped = 0;
};
