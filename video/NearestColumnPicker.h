#pragma once
// Picks the pixels of one target row of a nearest-pixel scaling from its
// source row by a column table: target pixel i takes source byte columns[i].
// Where the processor has SSSE3, sixteen target pixels at a time come from
// one or two 16-byte loads of the source row through byte shuffles whose
// masks are made once for the table (a short last block overlaps the one
// before it, and near the row's end the loads end with the row); a block
// whose sources lie 32 bytes or more apart (a picture shrunk to less than
// half), and the blocks of a row narrower than sixteen pixels or of a source
// row too short for the loads, are picked one by one. The result is the
// same either way.

#include <cstdint>
#include <vector>

class NearestColumnPicker {
public:
    // columns: non-decreasing source indices, each below sourceWidth.
    void prepare(const std::vector<int>& columns, int sourceWidth);
    // in: a source row of sourceWidth bytes; out: columns.size() bytes.
    void pick(const uint8_t* in, uint8_t* out) const;

    // Blocks of sixteen picked by shuffles (for tests: 0 without SSSE3).
    int shuffledBlocks() const;

private:
    static constexpr int BlockPixels = 16;
    enum class Kind : uint8_t { OneByOne, OneLoad, TwoLoads };
    struct Block {
        alignas(16) uint8_t low[BlockPixels];
        alignas(16) uint8_t high[BlockPixels];
        int first = 0;  // the first target pixel
        int base = 0;   // the source byte the loads start at
        Kind kind = Kind::OneByOne;
    };

    void pickOneByOne(const uint8_t* in, uint8_t* out, int first, int count) const;
    void pickShuffled(const uint8_t* in, uint8_t* out) const;

    std::vector<int> m_columns;
    std::vector<Block> m_blocks;
    bool m_anyShuffled = false;
};
