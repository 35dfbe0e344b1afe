#pragma once
// A tile on a 1920x1080 owner with a bound test stream, and pictures to give it.

#include "media/frame/MediaFrameData.h"
#include "video/QVideoWindow.h"
#include "video/StatusFontFit.h"
#include "video/TitleBarIcons.h"

#include <QColor>
#include <QPainter>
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

// The icon as the title bar shows it: drawn over the bar colour.
inline QImage iconOnBar(TitleIcon icon, bool selected)
{
    const QImage& image = titleIconImage(icon, selected);
    QImage expected(image.size(), QImage::Format_RGB32);
    expected.fill(selected ? SelectedColour : OtherColour);
    QPainter painter(&expected);
    painter.drawImage(0, 0, image);
    return expected;
}

// A blank canvas of the tiles' resolution (72 dots per inch).
inline QImage referenceCanvas(int width, int height, QColor fill)
{
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.setDotsPerMeterX(2835);
    canvas.setDotsPerMeterY(2835);
    canvas.fill(fill);
    return canvas;
}

// The status as a tile should paint it over the video area of a tile 480
// pixels wide and 440 high.
inline QImage expectedStatus(QColor background, const QString& text, int statusFontSize)
{
    QImage canvas = referenceCanvas(480, 440, background);
    QFont font;
    font.setWeight(QFont::Bold);
    const StatusFontFit fit = fitStatusFont(font, text, statusFontSize, 472, &canvas);
    font.setPointSize(fit.pointSize);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(SelectedColour);
    const int bottom = fit.bandHeight > 0 ? 28 + fit.bandHeight : 188;
    painter.drawText(QRect(QPoint(4, 29), QPoint(475, bottom)), Qt::AlignCenter, text);
    painter.end();
    return canvas.copy(4, 29, 472, 407);
}

// The title bar of a tile of this width left of icons that take iconWidths
// columns: the bar colour and the title text.
inline QImage expectedTitleText(int tileWidth, bool selected, const QString& text, int iconWidths, int fontSize)
{
    QImage canvas = referenceCanvas(tileWidth, 29, selected ? SelectedColour : OtherColour);
    QFont font;
    font.setPointSize(fontSize);
    font.setWeight(QFont::Bold);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(selected ? White : QColor(192, 192, 192));
    const int right = tileWidth - 5 - iconWidths;
    painter.drawText(QRect(QPoint(6, 3), QPoint(right, 27)), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.end();
    return canvas.copy(QRect(QPoint(4, 4), QPoint(right, 28)));
}

// The same part of a tile's canvas.
inline QImage titleTextOf(const QImage& canvas, int iconWidths)
{
    return canvas.copy(QRect(QPoint(4, 4), QPoint(canvas.width() - 5 - iconWidths, 28)));
}

}
