#pragma once
// Which simulated picture a tile shows on a picture of the screen: the
// simulator marks every picture with a band of blocks at its top
// (tools/recorder-sim/FrameCode.h), which survives the tile's scaling.

#include "FrameCode.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QRegularExpression>
#include <QString>

#include <optional>
#include <vector>

// The cells of an even grid of columns x rows over the video area.
inline QList<QRect> gridCells(const QRect& area, int columns, int rows)
{
    QList<QRect> cells;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const int left = area.x() + column * area.width() / columns;
            const int top = area.y() + row * area.height() / rows;
            const int right = area.x() + (column + 1) * area.width() / columns;
            const int bottom = area.y() + (row + 1) * area.height() / rows;
            cells << QRect(left, top, right - left, bottom - top);
        }
    return cells;
}

// The video area the live window logs as "whole video screen size: x y w h";
// an empty rectangle when the log has no such line.
inline QRect loggedVideoArea(const QString& log)
{
    const QRegularExpression line(QStringLiteral("whole video screen size: (\\d+) (\\d+) (\\d+) (\\d+)"));
    QRegularExpressionMatch last;
    for (auto it = line.globalMatch(log); it.hasNext();)
        last = it.next();
    if (!last.hasMatch())
        return {};
    return QRect(last.captured(1).toInt(), last.captured(2).toInt(), last.captured(3).toInt(),
                 last.captured(4).toInt());
}

// The frame code of the picture drawn in cell, looked for below the tile's
// title bar: the first row from the cell's top at which the band reads and
// checks. Nothing when the cell shows no simulated picture.
inline std::optional<recsim::FrameCode> tileFrameCode(const QImage& screen, const QRect& cell)
{
    const QRect inside = cell.adjusted(3, 0, -3, -3).intersected(screen.rect());
    if (inside.width() < 64 || inside.height() < 64)
        return std::nullopt;
    const QImage gray = screen.copy(inside).convertToFormat(QImage::Format_Grayscale8);
    const int maximumTitle = qMin(60, gray.height() / 2);
    for (int top = 0; top < maximumTitle; ++top) {
        recsim::FrameCode code;
        if (recsim::readFrameCode(gray.constScanLine(top), int(gray.bytesPerLine()), gray.width(), gray.height() - top,
                                  &code))
            return code;
    }
    return std::nullopt;
}

// The channel each cell shows (-1 where no picture reads), in cell order.
inline std::vector<int> tileChannels(const QImage& screen, const QList<QRect>& cells)
{
    std::vector<int> channels;
    for (const QRect& cell : cells) {
        const std::optional<recsim::FrameCode> code = tileFrameCode(screen, cell);
        channels.push_back(code ? code->channel : -1);
    }
    return channels;
}
