#pragma once
// Where a picture lands in a tile's video area and which bands around it are
// painted: the event-highlight frame (8 pixels on every side, the picture
// area shrinking by as much), then black bars for original size or a kept
// aspect ratio. Rectangles are relative to the tile; an odd leftover pixel
// goes to the bottom or right bar.

#include <QList>
#include <QRect>

struct TilePictureLayout {
    QRect destination;
    QList<QRect> highlightBands;
    QList<QRect> blackBars;
};

struct TileLayoutOptions {
    bool highlight = false;
    bool originalSize = false;
    bool aspectRatio = false;
};

TilePictureLayout layOutPicture(const QRect& videoArea, int pictureWidth, int pictureHeight,
                                const TileLayoutOptions& options);
