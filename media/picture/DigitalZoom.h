#pragma once
// The digital-zoom state of a stream: the part of the picture shown (zoom
// rectangle Z, picture pixels, inclusive corners), the zoom level and the
// picture's own rectangle P. View points and the tile's picture rectangle T
// are in the coordinates of the widget that owns the tile. The state has a
// lock of its own, held only while the values are read or changed.

#include <QPoint>
#include <QRect>

#include <mutex>

class DigitalZoom {
public:
    // Results of the checks and moves: the edge that stopped the rectangle.
    enum Code {
        Free = 0,
        RightEdge = 1,
        LeftEdge = 2,
        TopEdge = 3,
        BottomEdge = 4,
        ZoomOutRefused = 5,
        ZoomInRefused = 6,
        LeftTop = 11,
        RightTop = 12,  // also: no tile, zoom off, or a command outside the pad
        LeftBottom = 13,
        RightBottom = 14,
        WholePicture = -1,
    };
    static constexpr int MaxMagnification = 3;
    static constexpr int PadStep = 10;

    struct PadResult {
        int code;
        bool redraw;
    };

    // False when the value did not change; off resets Z and the level.
    bool setEnabled(bool on);
    bool enabled() const;
    int level() const;
    QRect zoomRect() const;
    QRect frameRect() const;

    // A new decoder's picture size; Z takes it too when asked or still empty.
    void setFrameSize(int width, int height, bool resetZoomRect);

    // The operations below assume a tile with picture rectangle view.
    void zoom(int steps, const QRect& view);
    void moveToPicPos(QPoint picturePoint, bool hasTile);
    int touchAndGo(QPoint viewPoint, const QRect& view);
    void dragMove(bool start, QPoint viewPoint, const QRect& view);
    PadResult padCommand(int command, const QRect& view);
    QPoint picturePosition(QPoint viewPoint, const QRect& view) const;
    int check(bool hasTile);
    int check(QRect& r, bool hasTile) const;

private:
    int checkLocked(QRect& r, bool hasTile) const;
    int zoomLocked(int steps, const QRect& view);
    PadResult moveLocked(int dx, int dy);
    QRect wholePicture() const;

    mutable std::mutex m_lock;
    bool m_on = false;
    int m_level = 0;
    QRect m_zoom;   // (0, 0) to (-1, -1) at first
    QRect m_frame;  // empty at the origin at first
    QRect m_dragStart;
    QPoint m_dragPoint;
};
