#pragma once
// Whether a set of rectangles covers a target rectangle wholly. The
// answer for the last set asked is kept: the repaint timer asks on every
// tick with the same margins and tiles, and the region arithmetic (a few
// allocations a rectangle) runs again only when a rectangle has changed.
// One thread.

#include <QRect>

#include <vector>

class RectCover {
public:
    // Starts a question about target; add the covering rectangles, then ask.
    void start(const QRect& target);
    void add(const QRect& rect);
    bool covered();

private:
    static bool workOut(const std::vector<QRect>& asked);

    std::vector<QRect> m_asked;  // target first, then the covering rectangles
    std::vector<QRect> m_last;
    bool m_lastAnswer = false;
    bool m_known = false;
};
