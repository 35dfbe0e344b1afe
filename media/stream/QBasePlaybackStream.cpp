/*
 * Marks a playback stream connected from construction on, and lists the zplay.cgi verbs in the
 * order of the PlayCommand numbers.
 */
#include "media/stream/QBasePlaybackStream.h"

const char* const playControlCommand[12] = {"open",  "get",  "close", "next",  "prev", "play",
                                            "pause", "live", "seek",  "speed", "ff",   "rew"};

QBasePlaybackStream::QBasePlaybackStream(QObject* parent, QCodecPool* pool) : QBaseStream(parent, pool)
{
    setConnectionStatus(Connected);
    keepOriginalSize = true;
}

QBasePlaybackStream::~QBasePlaybackStream() = default;
