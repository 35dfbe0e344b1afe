/*
 * Sets up a framed box that starts hidden and is centred at a fixed size.
 */
#include "live/dialogs/BarDialogStandIn.h"

namespace {
constexpr int kStandInBoxWidth = 400;
constexpr int kStandInBoxHeight = 200;
}  // namespace

BarDialogStandIn::BarDialogStandIn(QWidget* parent, const QString& objectName)
    : QFramedBox(parent, Qt::WindowFlags(), objectName, 1)
{
    hide();
}

int BarDialogStandIn::adjustSize(int screenWidth, int screenHeight)
{
    // On a 1920 x 1080 screen the top left corner is at 760, 440.
    setGeometry((screenWidth - kStandInBoxWidth) / 2, (screenHeight - kStandInBoxHeight) / 2, kStandInBoxWidth,
                kStandInBoxHeight);
    return 0;
}
