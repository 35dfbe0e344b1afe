#pragma once
// Deinterlacing filters over a picture of rowBytes-long rows, in place.
// Both return 1, or 0 when an argument is 0 or null.

// Where the lower row of a pair differs from the upper by more than 20, it
// takes the upper row's byte.
int DeinterlaceFilterA(long width, long height, long rowBytes, unsigned char* data);
// Line doubling: each lower row becomes a copy of the upper row.
int DeinterlaceFilterB(long width, long height, long rowBytes, unsigned char* data);
