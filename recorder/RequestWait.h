#pragma once
// What every abortable wait of one request shares: the caller's abort flag,
// read and written across threads, and the caller's time budget in
// milliseconds, spent in slices (kNoBudgetLimit: no limit).

constexpr unsigned long kNoBudgetLimit = 0xFFFFFFFFul;
constexpr int kWaitSliceMs = 250;

// Reads an int flag shared between threads (abort and stop flags).
int loadSharedFlag(const int* flag);
void storeSharedFlag(int* flag, int value);
