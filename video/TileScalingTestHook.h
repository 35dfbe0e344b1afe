#pragma once
// Test-only: a function called by the thread that draws a picture into a
// tile while the picture is being scaled (the tile's painter taken, the
// tile's own lock not), so that a test can act at that moment. Null removes
// it.

void setTileScalingHookForTest(void (*hook)());
