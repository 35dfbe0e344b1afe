#pragma once
// Which tiles of the live view show a picture of their own channel, read
// from a grey picture of the screen: the simulator's pictures carry a band
// of frame-code blocks across their top, which survives the tile's scaling.

#include <QRect>
#include <QtGlobal>

// screen: 8-bit grey, rows of stride bytes; videoArea: the live view's
// tiles, columns x columns of them, tile i showing channel i. The number of
// tiles whose picture carries a valid code of their channel.
int tilesShowingTheirChannel(const quint8* screen, int stride, const QRect& videoArea, int columns);
