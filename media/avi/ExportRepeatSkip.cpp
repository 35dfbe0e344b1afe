#include "media/avi/ExportRepeatSkip.h"

void ExportRepeatSkip::arm(int64_t lastPictureMs, int oldPictures)
{
    const Phase phase = lastPictureMs > 0 ? Phase::Before : Phase::Off;
    m_pictures = phase;
    m_sound = phase;
    m_oldPicturesLeft = oldPictures > 0 ? oldPictures : 0;
    m_lastRepeatMs = 0;
    m_lastSoundRepeatMs = 0;
}

bool ExportRepeatSkip::skipPicture(int64_t stampMs, int64_t lastPictureMs)
{
    if (m_pictures == Phase::Off)
        return false;
    // Repeats come in order from the key frame: one before the repeat that
    // came last is a step back of the clock.
    const bool inOrder = m_pictures != Phase::Repeating || stampMs >= m_lastRepeatMs;
    if (stampMs != 0 && inOrder && stampMs <= lastPictureMs && stampMs >= lastPictureMs - kRepeatReachMs) {
        m_pictures = Phase::Repeating;
        m_lastRepeatMs = stampMs;
        return true;
    }
    // The first new picture after the repeats ends the skipping.
    if (m_pictures == Phase::Repeating) {
        m_pictures = Phase::Off;
        return false;
    }
    if (stampMs > lastPictureMs && m_oldPicturesLeft > 0) {
        --m_oldPicturesLeft;
        return false;
    }
    // No repeat comes: the seek landed after the last picture, or the clock
    // stepped back.
    m_pictures = Phase::Off;
    if (m_sound == Phase::Before)
        m_sound = Phase::Off;
    return false;
}

bool ExportRepeatSkip::skipSound(int64_t stampMs, int64_t blockMs, int64_t soundReachedMs)
{
    if (m_sound == Phase::Off)
        return false;
    // Half a block of slack: the stamps of a block sent again are the same
    // as before, give or take their rounding.
    const bool known = stampMs != 0 && soundReachedMs != 0;
    const bool behind = known && stampMs + blockMs / 2 < soundReachedMs;
    const bool inOrder = m_sound != Phase::Repeating || stampMs >= m_lastSoundRepeatMs;
    if (behind && inOrder && stampMs >= soundReachedMs - kRepeatReachMs) {
        m_sound = Phase::Repeating;
        m_lastSoundRepeatMs = stampMs;
        return true;
    }
    // The first new block after the repeats, or one from a step back of the
    // clock, ends the skipping; before the repeats, new sound is written.
    if (m_sound == Phase::Repeating || behind)
        m_sound = Phase::Off;
    return false;
}
