// The AVI export run of the playback window.
#include "playback/window/PlaybackWin.h"

int PlaybackWin::doConvertSearch(int, int, QDate, QTime, QDate, QTime, int, const char*) { return -1; }

int PlaybackWin::EnableTranscoding(const char*, bool, int, int, int, bool) { return -1; }

bool PlaybackWin::restartAviFile(int, int) { return false; }

void PlaybackWin::convertAviPause() {}

void PlaybackWin::convertAviPlay() {}

bool PlaybackWin::convertAviError(int) { return false; }

void PlaybackWin::stopConvertPlayback() {}
