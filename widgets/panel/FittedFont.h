#pragma once
// A font for a text painted in a fixed rectangle: the font as given when the
// text fits the width, else the largest smaller point size at which it does
// (no smaller than minimumPoints), so that a long month name or a day suffix
// shrinks instead of being cut at the rectangle's edges.

#include <QFont>
#include <QString>

QFont fittedFont(const QFont& font, const QString& text, int width, int minimumPoints = 8);
