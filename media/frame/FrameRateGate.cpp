/*
 * Thins a stream in repeating runs: m_pass units go through, then some are dropped. A unit is one
 * frame when pictures are independent, otherwise a key frame with the frames that depend on it.
 * decrease and increase move the level and reshape the run; check judges a frame without counting
 * it, so the caller must report passed frames through countPass.
 */
#include "media/frame/FrameRateGate.h"

namespace {

int firstPass(int fps, bool independentPictures)
{
    if (independentPictures) {
        if (fps <= 9)
            return (fps - 2) / 2;
        if (fps <= 19)
            return (fps - 4) / 4;
        if (fps <= 29)
            return (fps - 6) / 6;
        return (fps - 8) / 8;
    }
    if (fps <= 9)
        return fps - 1;
    if (fps <= 19)
        return (fps - 2) / 2;
    if (fps <= 29)
        return (fps - 3) / 3;
    return (fps - 4) / 4;
}

}

bool FrameRateGate::decrease(int fps, bool independentPictures)
{
    const int oldLevel = m_level++;
    if (oldLevel == 0) {
        // At 25 fps this gives (25 - 3) / 3 = 7 groups per dropped one, or (25 - 6) / 6 = 3 for
        // independent pictures.
        m_pass = firstPass(fps, independentPictures);
        if (m_pass > 0) {
            m_skip = 1;
        } else {
            // Very low rates give 0 or less, which check would read as an open gate.
            m_pass = 1;
            m_skip = 2;
        }
        return !independentPictures;
    }
    if (independentPictures) {
        if (m_pass >= 3) {
            m_pass -= 2;
        } else if (m_pass == 2) {
            m_pass = 1;
            m_skip = 2;
        } else {
            m_skip += 2;
        }
        return false;
    }
    if (m_pass >= 2)
        --m_pass;
    else
        ++m_skip;
    return true;
}

void FrameRateGate::increase(bool independentPictures)
{
    if (--m_level <= 0) {
        m_pass = 0;
        m_skip = 0;
        return;
    }
    if (independentPictures) {
        if (m_skip >= 3) {
            m_skip -= 2;
        } else if (m_skip == 2) {
            m_pass = 2;
            m_skip = 1;
        } else {
            m_pass += 2;
        }
        return;
    }
    if (m_skip >= 2)
        --m_skip;
    else
        ++m_pass;
}

FrameRateGate::Verdict FrameRateGate::check(bool independentPictures, bool keyFrame)
{
    // Any zero among level, pass and skip leaves the gate open.
    const bool closed = m_level > 0 && m_pass > 0 && m_skip > 0 && m_passed >= m_pass;
    if (!closed)
        return Verdict::Pass;
    if (independentPictures) {
        afterDrop();
        return Verdict::Drop;
    }
    if (!keyFrame)
        return Verdict::Pass;  // stopped by the key-frame rule after the dropped key frame
    afterDrop();
    return Verdict::DropAndWaitForKeyFrame;
}

void FrameRateGate::afterDrop()
{
    if (m_skip == 1) {
        m_passed = 0;
        return;
    }
    // A run takes skip + 1 frames (or groups) from skip 2 on.
    if (m_skipped < m_skip) {
        ++m_skipped;
    } else {
        m_skipped = 0;
        m_passed = 0;
    }
}

void FrameRateGate::countPass(bool independentPictures, bool keyFrame)
{
    if (m_level > 0 && (independentPictures || keyFrame))
        ++m_passed;
}

void FrameRateGate::reset() { *this = FrameRateGate(); }
