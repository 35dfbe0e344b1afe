#include "media/avi/ExportRepeatSkip.h"

void ExportRepeatSkip::arm(int64_t lastPictureMs)
{
    const Phase phase = lastPictureMs > 0 ? Phase::Before : Phase::Off;
    m_pictures = phase;
    m_sound = phase;
}

// A repeat is skipped; the first new frame after repeats ends the skipping.
bool ExportRepeatSkip::step(Phase& phase, bool repeat)
{
    if (phase == Phase::Off)
        return false;
    if (repeat) {
        phase = Phase::Repeating;
        return true;
    }
    if (phase == Phase::Repeating)
        phase = Phase::Off;
    return false;
}

bool ExportRepeatSkip::skipPicture(int64_t stampMs, int64_t lastPictureMs)
{
    return step(m_pictures, stampMs != 0 && stampMs <= lastPictureMs);
}

bool ExportRepeatSkip::skipSound(int64_t stampMs, int64_t blockMs, int64_t soundReachedMs)
{
    // Half a block of slack: the stamps of a block sent again are the same
    // as before, give or take their rounding.
    return step(m_sound, stampMs != 0 && soundReachedMs != 0 && stampMs + blockMs / 2 < soundReachedMs);
}
