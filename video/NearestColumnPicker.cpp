/*
 * Splits a column table into blocks of sixteen target pixels and decides for each, once, how its
 * bytes are fetched. prepare() stores the table, the blocks and their shuffle masks; pick() then
 * only reads them, so one preparation serves any number of rows of the same widths. prepare() has
 * to run again when either width changes.
 */
#include "video/NearestColumnPicker.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define POMIX_PICKER_SSSE3 1
#endif

namespace {

bool shufflesAvailable()
{
#ifdef POMIX_PICKER_SSSE3
    // The processor is asked once and the answer kept for later calls.
    static const bool available = __builtin_cpu_supports("ssse3");
    return available;
#else
    return false;
#endif
}

// A shuffle lane whose index has its top bit set comes out as 0.
constexpr uint8_t kZeroLane = 0x80;

}

// The span of a block is its last column minus its first, which holds only because the columns
// never decrease. An empty table gives no blocks, and pick() then writes nothing.
void NearestColumnPicker::prepare(const std::vector<int>& columns, int sourceWidth)
{
    m_columns = columns;
    m_blocks.clear();
    const int count = int(columns.size());
    const bool shuffles = shufflesAvailable();
    for (int next = 0; next < count; next += BlockPixels) {
        Block block;
        // A short last block of a row of sixteen or more overlaps the one
        // before it, so that it is whole as well.
        block.first = count - next < BlockPixels && count >= BlockPixels ? count - BlockPixels : next;
        block.base = columns[size_t(block.first)];
        const int n = std::min(BlockPixels, count - block.first);
        const int span = columns[size_t(block.first + n - 1)] - block.base;
        if (shuffles && n == BlockPixels && span < 2 * BlockPixels) {
            block.kind = span < BlockPixels ? Kind::OneLoad : Kind::TwoLoads;
            const int loaded = block.kind == Kind::OneLoad ? BlockPixels : 2 * BlockPixels;
            // Near the row's end the loads end with the row.
            block.base = std::min(block.base, sourceWidth - loaded);
            if (block.base < 0) {
                block.kind = Kind::OneByOne;
                block.base = columns[size_t(block.first)];
            }
        }
        // Each lane takes its byte from one load and zero from the other, so OR joins them: offset
        // 18 gives kZeroLane in low and 2 in high. One-by-one blocks never use their masks.
        for (int k = 0; k < BlockPixels; ++k) {
            const int offset = k < n ? columns[size_t(block.first + k)] - block.base : 0;
            block.low[k] = offset < BlockPixels ? uint8_t(offset) : kZeroLane;
            block.high[k] = offset >= BlockPixels ? uint8_t(offset - BlockPixels) : kZeroLane;
        }
        m_blocks.push_back(block);
    }
    // A row with no shuffled block is picked in one run.
    m_anyShuffled = shuffledBlocks() > 0;
}

int NearestColumnPicker::shuffledBlocks() const
{
    return int(std::count_if(m_blocks.begin(), m_blocks.end(),
                             [](const Block& block) { return block.kind != Kind::OneByOne; }));
}

// first shifts both the table and out, but not in, because the columns count from the start of the
// source row.
void NearestColumnPicker::pickOneByOne(const uint8_t* in, uint8_t* out, int first, int count) const
{
    const int* columns = m_columns.data() + first;
    out += first;
    int i = 0;
    // Four loads before their stores: the source row is often cold.
    for (; i + 4 <= count; i += 4) {
        const uint8_t a = in[columns[i]];
        const uint8_t b = in[columns[i + 1]];
        const uint8_t c = in[columns[i + 2]];
        const uint8_t d = in[columns[i + 3]];
        out[i] = a;
        out[i + 1] = b;
        out[i + 2] = c;
        out[i + 3] = d;
    }
    for (; i < count; ++i)
        out[i] = in[columns[i]];
}

#ifdef POMIX_PICKER_SSSE3
// Only this function is built for SSSE3, so it may run only after shufflesAvailable() said yes;
// m_anyShuffled ensures that.
__attribute__((target("ssse3"))) void NearestColumnPicker::pickShuffled(const uint8_t* in, uint8_t* out) const
{
    const int count = int(m_columns.size());
    for (const Block& block : m_blocks) {
        if (block.kind == Kind::OneByOne) {
            // The minimum matters for a row narrower than sixteen, whose single block is short.
            pickOneByOne(in, out, block.first, std::min(BlockPixels, count - block.first));
        } else {
            const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + block.base));
            __m128i picked = _mm_shuffle_epi8(low, _mm_load_si128(reinterpret_cast<const __m128i*>(block.low)));
            if (block.kind == Kind::TwoLoads) {
                const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + block.base + BlockPixels));
                picked = _mm_or_si128(
                    picked, _mm_shuffle_epi8(high, _mm_load_si128(reinterpret_cast<const __m128i*>(block.high))));
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + block.first), picked);
        }
    }
}
#else
// Without SSSE3 support in the build no block is shuffled, so pick() doesn't come here.
void NearestColumnPicker::pickShuffled(const uint8_t* in, uint8_t* out) const
{
    pickOneByOne(in, out, 0, int(m_columns.size()));
}
#endif

void NearestColumnPicker::pick(const uint8_t* in, uint8_t* out) const
{
    if (m_anyShuffled)
        pickShuffled(in, out);
    else
        pickOneByOne(in, out, 0, int(m_columns.size()));
}
