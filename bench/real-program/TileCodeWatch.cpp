/*
 * Polls the bands until the time is up, turning each successful grab into one look and adding to a
 * tile's list only when its code changes. A failed grab is not counted, but events are still
 * served and the next turn is still waited for.
 */
#include "TileCodeWatch.h"

#include "ShmScreenReader.h"
#include "TileFrameCodes.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <thread>

TileCodeLooks watchTileCodes(ShmScreenReader& screen, const std::vector<QRect>& bands,
                             const std::function<double()>& nowMs, double periodMs, int seconds)
{
    TileCodeLooks looks;
    looks.tiles.resize(bands.size());
    looks.firstMs = nowMs();
    const double endMs = looks.firstMs + seconds * 1000.0;
    double nextMs = looks.firstMs;
    while (nowMs() < endMs) {
        const double asked = nowMs();
        if (screen.grab(bands)) {
            // The server read the screen between the asking and the answer.
            const double seen = (asked + nowMs()) / 2;
            ++looks.looks;
            looks.lastMs = seen;
            for (size_t i = 0; i < bands.size(); ++i) {
                const std::optional<recsim::FrameCode> code = readCodeBand(screen.grey(i), bands[i].width());
                std::vector<ShownPicture>& shown = looks.tiles[i];
                // Only the last entry is compared: frames 7, 7, 8 give two entries, and a frame
                // that returns after another is entered again.
                if (code && code->channel == int(i) && (shown.empty() || shown.back().frame != code->frame))
                    shown.push_back({code->frame, seen});
            }
        }
        QCoreApplication::processEvents();
        // A late look is not made up for by looks in a row.
        nextMs = std::max(nextMs + periodMs, nowMs());
        // With a period of 2 ms, a look due at 10 that ends at 15 moves the next to 15, not 12,
        // and the wait is then practically nothing.
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(nextMs - nowMs()));
    }
    return looks;
}
