#pragma once
// The GUI thread's longest gap while the screens' own recorder requests run
// against a recorder simulator that misbehaves: the playback screen's
// calendar request, search walk and export's search, the live view's
// manual recording and the login page's login. Each prints its rows.

void printPlaybackRequestGaps();
void printLiveRequestGaps();
