#pragma once
// Test-only: while set, the playback window's init cannot make its file
// list, as when the allocation fails.

void setPlaybackWinFileListRefusedForTest(bool refused);
