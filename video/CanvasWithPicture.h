#pragma once
// A tile's canvas and its last picture kept beside it: the picture, already
// scaled to its place, is drawn over the canvas when the canvas is painted,
// so that a new picture goes into a tile by an exchange of images instead
// of a copy of its pixels into the canvas.

#include <QImage>
#include <QPoint>

class QPainter;

// Paints the canvas at `at` with the picture over it at pictureAt (in the
// canvas's coordinates): the canvas only around the picture, each pixel
// once. A null picture paints the canvas alone.
void paintCanvasWithPicture(QPainter& painter, QPoint at, const QImage& canvas, const QImage& picture,
                            QPoint pictureAt);

// Copies a 32-bit picture into a 32-bit canvas at `at`, row by row,
// clipped to the canvas.
void copyPictureInto(QImage& canvas, const QImage& picture, QPoint at);
