#pragma once
// A tile on a 1920x1080 owner with a bound test stream, and pictures to give it.

#include "media/frame/MediaFrameData.h"
#include "video/QVideoWindow.h"

#include <QColor>
#include <QWidget>

#include <memory>
#include <vector>

namespace TileFixture {

// The colours the tiles are drawn in.
const QColor Border(58, 63, 72);
const QColor SelectedColour(229, 145, 72);  // frame, bar and status text
const QColor OtherColour(98, 110, 123);     // frame and bar of other tiles
const QColor White(255, 255, 255);
const QColor Idle(20, 26, 36);
const QColor Problem(0, 26, 63);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Picture(250, 250, 250);

inline std::unique_ptr<QWidget> owner(int width = 1920, int height = 1080)
{
    auto widget = std::make_unique<QWidget>();
    widget->resize(width, height);
    return widget;
}

// A 24-bit BGR picture of one colour.
inline std::vector<unsigned char> bgrPicture(int width, int height, QColor colour)
{
    std::vector<unsigned char> data(size_t(width) * height * 3);
    for (size_t i = 0; i < data.size(); i += 3) {
        data[i] = uchar(colour.blue());
        data[i + 1] = uchar(colour.green());
        data[i + 2] = uchar(colour.red());
    }
    return data;
}

inline void show(QVideoWindow& tile, int width, int height, QColor colour)
{
    const std::vector<unsigned char> data = bgrPicture(width, height, colour);
    tile.display(MediaOutputFormat::BGR24, width, height, data.data(), 0, "");
}

// Every pixel of the rectangle has the colour.
inline bool allOf(const QImage& image, const QRect& rect, QColor colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) != colour)
                return false;
    return true;
}

}
