#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>

// Encodes frames as an endlessly looping GIF89a animation. Pixels less than
// half opaque become transparent; the colours of the rest go into one global
// colour table (a uniform colour cube when there are more than 255).
// Returns an empty array for no frames or frames of different sizes.
QByteArray encodeGifAnimation(const QList<QImage>& frames, int delayCentiseconds);
