#pragma once
// Looks at the frame code of every live tile every few milliseconds and
// notes when each new picture first shows, on the bench's clock.

#include <QRect>

#include <functional>
#include <vector>

class ShmScreenReader;

struct ShownPicture {
    int frame = 0;      // the clip frame the picture carries
    double seenMs = 0;  // the first look that saw it (the middle of its read)
};

struct TileCodeLooks {
    // For each tile (showing channel i), its pictures in the order shown.
    std::vector<std::vector<ShownPicture>> tiles;
    int looks = 0;
    double firstMs = 0;
    double lastMs = 0;
};

// bands: each tile's frame-code band (bench/real-program/TileFrameCodes.h);
// nowMs: the bench's clock. Looks every periodMs for seconds, serving the
// bench's events between looks (the program's output pipes).
TileCodeLooks watchTileCodes(ShmScreenReader& screen, const std::vector<QRect>& bands,
                             const std::function<double()>& nowMs, double periodMs, int seconds);
