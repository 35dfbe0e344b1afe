#pragma once
// How many pictures reach a tile between two of its paints, as a running
// mean over the last few paints.
//
// A tile holds a picture that no paint has shown when the next one comes
// (see QVideoWindow): right for a camera about as fast as the screen's
// ticks, whose pictures sometimes come two between two ticks and none in
// the next. A tile that gets two or more pictures a paint as a rule (fast
// play, a camera faster than the ticks) must show its newest picture at
// every paint instead: holding there shows one picture on, one more, then
// jumps to catch up (+1, +1, +4 at twice the speed) where the recording
// should move on evenly.
//
// Not thread-safe: the tile calls it under its own lock.

class PicturesPerPaint {
public:
    void pictureDrawn() { ++m_sincePaint; }
    void painted();
    // True while the tile gets more pictures than paints as a rule.
    bool fasterThanPaints() const { return m_mean >= kFasterAtMean; }

private:
    // The mean in 1/256 of a picture. Each paint weighs a quarter: a tile
    // that starts fast play leaves holding after three paints, while the
    // jitter of a camera as fast as the ticks (2, 0, 2, 0 pictures a paint)
    // keeps its mean near one.
    static constexpr int kOne = 256;
    static constexpr int kFasterAtMean = kOne * 3 / 2;
    static constexpr int kMostCounted = 64;
    int m_mean = kOne;
    int m_sincePaint = 0;
};
