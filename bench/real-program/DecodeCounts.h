#pragma once
// How many pictures libavcodec gave the real program, per decoder: a small
// library preloaded into the program (DecodeCounterPreload.cpp) counts them
// in a file that the benchmark maps too, so that it can read how many frames
// each stream decoded within a measuring window. A decoder is told apart by
// its context's address; a stream keeps its decoder while its pictures keep
// their size.

#include <atomic>
#include <cstdint>
#include <vector>

constexpr const char* kDecodeCountsVariable = "POMIX_BENCH_DECODE_COUNTS";

struct DecodeCountSlot {
    std::atomic<std::uintptr_t> decoder;  // 0 while the slot is free
    std::atomic<std::uint64_t> pictures;
};

struct DecodeCounts {
    static constexpr int Slots = 256;
    DecodeCountSlot entries[Slots];
};

static_assert(std::atomic<std::uintptr_t>::is_always_lock_free && std::atomic<std::uint64_t>::is_always_lock_free,
              "the counts are shared between processes");

// The benchmark's view of the counts file (a new, zeroed file).
class DecodeCountsFile {
public:
    explicit DecodeCountsFile(const char* path);
    ~DecodeCountsFile();
    DecodeCountsFile(const DecodeCountsFile&) = delete;
    DecodeCountsFile& operator=(const DecodeCountsFile&) = delete;

    bool isOpen() const { return m_counts != nullptr; }
    // Every slot's count, in slot order (0 for free slots).
    std::vector<std::uint64_t> snapshot() const;

private:
    DecodeCounts* m_counts = nullptr;
};

// The decoders that decoded between two snapshots, and how many pictures each.
std::vector<int> picturesBetween(const std::vector<std::uint64_t>& before, const std::vector<std::uint64_t>& after);
