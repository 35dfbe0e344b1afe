#pragma once
// Returns the heap's free pages to the system. The C library keeps memory
// that was freed inside its heaps for later use, so a program whose big
// buffers come and go (decoders and pictures of another size, a session's
// streams) would otherwise keep the largest figure it ever reached.
// Safe from any thread; it takes each heap's lock in turn, for a few
// milliseconds at most, so it belongs after a teardown, not in a loop.
void returnFreedMemory();
