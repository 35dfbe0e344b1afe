#pragma once
// The pictures and sound that an export's session sends again after it was
// asked to go back to the last picture in the file (its data connection was
// restarted). The file already holds them: each is left out, up to the
// first one past what the file holds. Until the first repeat comes, what
// still comes from before the restart (queued behind the writers) is new
// and written.
//
// Used under the writer's frame lock.

#include <cstdint>

class ExportRepeatSkip {
public:
    // The session goes back; pictures up to lastPictureMs and sound up to
    // soundReachedMs (the sound's own clock) come again. Nothing to skip
    // while the file holds no picture.
    void arm(int64_t lastPictureMs);
    // Whether a picture stamped stampMs is one the file holds already.
    bool skipPicture(int64_t stampMs, int64_t lastPictureMs);
    // Whether a sound block stamped stampMs, blockMs long, lies in the
    // sound the file holds already, whose end the sound's own clock puts at
    // soundReachedMs.
    bool skipSound(int64_t stampMs, int64_t blockMs, int64_t soundReachedMs);

private:
    enum class Phase { Off, Before, Repeating };
    static bool step(Phase& phase, bool repeat);

    Phase m_pictures = Phase::Off;
    Phase m_sound = Phase::Off;
};
