// The left button held on the selected, digitally zoomed tile: a short
// click re-centres the zoomed picture on the clicked point, holding still
// zooms in step by step around the pressed point (zoomInTimeout), and
// moving later than zoomPanAfterMs after the press pans the picture.
#include "live/window/MainWin.h"

#include "core/TimeFunctions.h"
#include "live/window/MainWinTimers.h"
#include "video/QVideoWindow.h"

#include <QTimer>

void MainWin::startZoomGesture()
{
    QVideoWindow* tile = selectedTileWindow();
    if (!tile)
        return;
    bDZLeftPressed = true;
    bDZDragged = false;
    tile->dZDragMove(true, lastMousePos);
    dzPressPos = lastMousePos;
    dzPressPicPos = tile->getPicPosViaViewPos(lastMousePos);
    bDZZoomInPending = true;
    bDZZoomedByHold = false;
    if (!zoomInTimer->isActive())
        zoomInTimer->start(mainWinTimers().zoomFirstMs);
    nDZPressTime = GetTimerMS();
}

void MainWin::moveZoomGesture()
{
    QVideoWindow* tile = selectedTileWindow();
    if (!tile)
        return;
    if (bDZZoomInPending) {
        // A hold on a whole picture can only zoom in.
        if (!tile->isDigitalZoomIn())
            return;
        const unsigned sincePress = GetTimerMS() - nDZPressTime;
        if (bDZZoomedByHold || sincePress <= unsigned(mainWinTimers().zoomPanAfterMs) || lastMousePos == dzPressPos)
            return;
        // The hold becomes a pan, which starts with the next move.
        bDZZoomInPending = false;
        zoomInTimer->stop();
        return;
    }
    tile->dZDragMove(false, lastMousePos);
    bDZDragged = true;
}

// Only a release that ends a gesture re-centres: the click that selected
// the tile did not start one.
void MainWin::endZoomGesture()
{
    if (bDZZoomInPending) {
        bDZZoomInPending = false;
        zoomInTimer->stop();
    }
    const bool gesture = bDZLeftPressed;
    bDZLeftPressed = false;
    QVideoWindow* tile = selectedTileWindow();
    if (gesture && tile && tile->isDigitalZoomEnable() && !bDZZoomedByHold && !bDZDragged)
        tile->dZTouchAndGo(lastMousePos);
}
