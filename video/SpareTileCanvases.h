#pragma once
// Images of a tile's size that no tile shows, shared by all tiles. A tile's
// next picture is scaled into one of them outside the tile's lock, and the
// canvas it then takes the place of comes back here. A tile scales a
// picture for a millisecond or two of the 33 between its camera's
// pictures, so a few such images of a size serve all the tiles of a
// screen, where one kept by each tile would double the memory of the
// pictures. Fewer than kMostOfASize do not do: the pictures held for the
// next paint borrow one each until that paint, and images made and let go
// again at each paint cost more processor time in page faults than the
// copies they save.

#include <QImage>
#include <QMutex>
#include <QRect>
#include <QSize>

#include <vector>

class SpareTileCanvases {
public:
    // What a canvas's video area shows around the picture: after a layout
    // pass whose bars and bands cover the area, the same in every tile of
    // the size laid out alike; after anything else drew there, something of
    // that canvas alone (`own`, a stamp).
    struct AreaLook {
        static constexpr quint64 Unknown = ~quint64(0);
        QRect destination;
        bool bands = false;
        bool red = false;
        quint64 own = Unknown;
        bool operator==(const AreaLook&) const = default;
    };
    struct Spare {
        QImage image;
        // The image equals the canvas whose drawings have this stamp
        // (newStamp) everywhere outside `around`; 0: unknown.
        quint64 stamp = 0;
        QRect around;
        // Its video area's look around `around`.
        AreaLook look;
    };

    static SpareTileCanvases& shared();
    // A stamp no canvas has had: a canvas takes a new one with each drawing
    // into it other than a picture's coming in.
    static quint64 newStamp();

    // One of that size, the one that matches the stamp if there is one; a
    // null image when none is kept.
    Spare take(QSize size, quint64 stamp);
    // Keeps the image unless someone else still holds it, it is null or
    // kMostOfASize of its size are kept already.
    void give(Spare spare);
    // Lets those of that size go (a screen's tiles were placed anew, hidden
    // or deleted).
    void dropSize(QSize size);

    static constexpr int kMostOfASize = 3;

private:
    QMutex m_mutex;
    std::vector<Spare> m_spares;
};
