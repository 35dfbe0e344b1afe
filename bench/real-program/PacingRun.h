#pragma once
// bench_real_program --pacing: the live view's pictures shown a second per
// tile against the pictures sent, and the time from sending to the screen,
// with 1 and 16 tiles of 352x240 and of 1280x720 (bench/real-program/main.cpp).

class VirtualDisplay;

int pacingAtSizes(const VirtualDisplay& display, int seconds);
