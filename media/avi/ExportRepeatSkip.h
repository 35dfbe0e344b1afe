#pragma once
// The pictures and sound that an export's session sends again after it was
// asked to go back to the last picture in the file (its data connection was
// restarted). The file already holds them: each is left out, up to the
// first one past what the file holds.
//
// Until the first repeat comes, the pictures of the data before the restart
// that were still on their way (queued behind the writers) are new and
// written. A picture after the last one in the file beyond those says the
// seek back landed after it: no repeat comes, and the skip is disarmed,
// the sound's with it. A picture or block further back than a repeat can
// lie, or one before the repeat that came last (repeats come in order from
// the key frame), is a step back of the recorder's clock, not a repeat: it
// is written and disarms the skip too, so no later step of the clock drops
// anything.
//
// Used under the writer's frame lock.

#include <cstdint>

class ExportRepeatSkip {
public:
    // A repeat lies at most this far before the last picture in the file:
    // the session goes back to that picture's second, and the recorder
    // starts from the key frame at or before it, which a camera sends every
    // 10 s and more (cameras send one at least once a minute).
    static constexpr int64_t kRepeatReachMs = 60000;

    // The session goes back to the picture stamped lastPictureMs; at most
    // oldPictures pictures of the data before the restart are still to
    // come. Nothing to skip while the file holds no picture.
    void arm(int64_t lastPictureMs, int oldPictures);
    // Whether a picture stamped stampMs is one the file holds already.
    bool skipPicture(int64_t stampMs, int64_t lastPictureMs);
    // Whether a sound block stamped stampMs, blockMs long, lies in the
    // sound the file holds already, whose end the sound's own stamps put at
    // soundReachedMs.
    bool skipSound(int64_t stampMs, int64_t blockMs, int64_t soundReachedMs);
    bool armed() const { return m_pictures != Phase::Off || m_sound != Phase::Off; }

private:
    enum class Phase { Off, Before, Repeating };

    Phase m_pictures = Phase::Off;
    Phase m_sound = Phase::Off;
    int m_oldPicturesLeft = 0;
    int64_t m_lastRepeatMs = 0;
    int64_t m_lastSoundRepeatMs = 0;
};
