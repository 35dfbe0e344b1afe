#pragma once
// The font of a tile's status text: from the status font size down to half
// of it, the first size at which the bold text is narrower than the video
// area, drawn a step or two smaller and even; the band the text is centred
// in is twice the text's height at the size that fitted.

#include <QFont>
#include <QString>

class QPaintDevice;

struct StatusFontFit {
    int pointSize = 0;
    int bandHeight = 0;  // 0 when no size fits
};

StatusFontFit fitStatusFont(const QFont& boldFont, const QString& text, int statusFontSize, int videoWidth,
                            QPaintDevice* device);
