#pragma once
// The colours a tile is drawn in.

#include <QColor>

namespace TileColours {
inline QColor border() { return QColor(58, 63, 72); }
inline QColor selectedFrame() { return QColor(229, 145, 72); }
inline QColor otherFrame() { return QColor(98, 110, 123); }
inline QColor titleBar(bool selected) { return selected ? QColor(229, 145, 72) : QColor(98, 110, 123); }
inline QColor titleText(bool selected) { return selected ? QColor(255, 255, 255) : QColor(192, 192, 192); }
// Nothing to show: no stream, not listed, not configured, no permission.
inline QColor statusIdle() { return QColor(20, 26, 36); }
// Connection and picture problems.
inline QColor statusProblem() { return QColor(0, 26, 63); }
inline QColor statusPaused() { return QColor(0, 0, 0); }
inline QColor statusText() { return QColor(229, 145, 72); }
inline QColor highlight(bool red) { return red ? QColor(255, 0, 0) : QColor(0, 0, 0); }
inline QColor bar() { return QColor(0, 0, 0); }
}
