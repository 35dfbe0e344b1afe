#pragma once
// How the C library's heaps hold the program's large blocks.
//
// By default the library raises its bound for blocks mapped on their own
// each time such a block is freed, so after the first large decoder or
// picture every later one comes from its heaps, and the heaps keep what is
// freed there: a program whose decoders and pictures come and go (larger
// layouts, new sessions, playback) would keep the largest figure it ever
// reached, spread over its threads' heaps.

// Maps every block of kLargeBlockBytes or more on its own, for the whole
// run, so that freeing it returns its memory to the system at once. Called
// once at the start, before any other thread runs.
void mapLargeBlocksOnTheirOwn();

// Blocks of at least this size are mapped on their own: the decoders'
// frames and the pictures of the main streams and of most sub-streams; the
// compressed frames and the small blocks stay in the heaps.
constexpr int kLargeBlockBytes = 256 * 1024;

// Hands every whole free page inside the heaps of all threads back to the
// system; what stays allocated is not touched. Safe from any thread while
// the others run (each heap is locked in turn).
void returnFreeHeapRoom();
// The hand-backs so far, for tests.
int freeHeapRoomReturns();
