#pragma once
// The images a tile draws into. A tile keeps two of its size: the canvas it
// shows, and a spare the next picture is scaled into while the canvas is
// painted. Before the spare takes the canvas's place it needs the canvas's
// content around the new picture (title bar, frame, bars, what is left of a
// status).

#include <QImage>
#include <QRect>
#include <QSize>

// A black 32-bit image of that size at 72 dots per inch (so point sizes
// are pixel sizes); null when it cannot be made.
QImage newTileCanvas(QSize size);

// An image as newTileCanvas makes it, its pixels left as they come: for a
// spare whose content is all drawn over before it is shown.
QImage newUnfilledTileCanvas(QSize size);

// Copies `from` into `to` (32-bit images of one size) everywhere outside
// `hole` and inside `within` (all of it when null), row by row; the hole is
// left as it is.
void copyAroundHole(QImage& to, const QImage& from, const QRect& hole, const QRect& within = QRect());
