/*
 * Builds the hand cursor from its resource picture on each call.
 */
#include "widgets/panel/PanelCursors.h"

#include <QCursor>
#include <QPixmap>

QCursor PanelCursors::hand() { return QCursor(QPixmap(QStringLiteral(":/res/res/Hand_32.png")), 8, 3); }
