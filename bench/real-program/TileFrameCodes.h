#pragma once
// Which tiles of the live view show a picture of their own channel, read
// from a grey picture of the screen: the simulator's pictures carry a band
// of frame-code blocks across their top, which survives the tile's scaling.

#include "FrameCode.h"

#include <QRect>
#include <QtGlobal>

#include <optional>

// Tile i of the live view's columns x columns tiles in videoArea.
QRect tileCell(const QRect& videoArea, int columns, int i);

// screen: 8-bit grey, rows of stride bytes; videoArea: the live view's
// tiles, columns x columns of them, tile i showing channel i. The number of
// tiles whose picture carries a valid code of their channel.
int tilesShowingTheirChannel(const quint8* screen, int stride, const QRect& videoArea, int columns);

// The rows of tile's picture its frame code reads from, found below the
// title bar when it shows a picture of channel; an empty rectangle when it
// does not. Later pictures of the same stream carry their code there too.
QRect tileCodeBand(const quint8* screen, int stride, const QRect& tile, int channel);

// The code in a band of tileCodeBand's size, read as grey rows of its width.
std::optional<recsim::FrameCode> readCodeBand(const quint8* band, int width);
