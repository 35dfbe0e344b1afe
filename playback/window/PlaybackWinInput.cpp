// The pointer, the wheel and the keys on the playback screen: selecting the
// tile, digital zoom by holding, dragging, clicking and wheeling, the
// context menu with its display options, and the key commands.
#include "playback/window/PlaybackWin.h"

#include "core/SessionGlobals.h"
#include "core/TimeFunctions.h"
#include "live/window/MainWin.h"
#include "playback/window/PlaybackWinTimers.h"
#include "video/QVideoWindow.h"
#include "widgets/focus/LeftButtonState.h"
#include "widgets/focus/ScreenGroups.h"
#include "widgets/style/StyleByName.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

namespace {
// Handed to dZPTZFunction to choose between zooming in and zooming out; neither value is a zoom
// amount.
constexpr int kZoomInStep = 10;
constexpr int kZoomOutStep = 11;
// Qt reports wheel turns in eighths of a degree, so 120 is the 15 degrees of one notch on a common
// mouse.
constexpr int kWheelStep = 120;
// A held zoom-in ends when the pointer moves after this long.
constexpr unsigned kZoomHoldMoveMs = 200;

// The hot spot lies 3 pixels right of and below the image's top left corner.
QCursor playbackPointer(const char* path) { return QCursor(QPixmap(QString::fromLatin1(path)), 3, 3); }
}  // namespace

// Called on pointer moves, so the pixmap is loaded and the cursor set only when the shape changes;
// m_handPointer remembers which one is showing.
void PlaybackWin::setHandPointer(bool hand)
{
    if (hand == m_handPointer)
        return;
    setCursor(playbackPointer(hand ? ":/res/res/Hand_48.png" : ":/res/res/Arrow_48.png"));
    m_handPointer = hand;
}

void PlaybackWin::mouseMoveEvent(QMouseEvent* event)
{
    m_lastPointer = event->position().toPoint();
    // A right press that moves is no longer a request for the menu: mouseReleaseEvent opens it
    // only while this timer is still running.
    if (contextMenuTimer && contextMenuTimer->isActive())
        contextMenuTimer->stop();
    if (!videoWin)
        return;
    if (m_dragArmed) {
        // While the hold lasts, moves do not drag. A press at 1000 ms ignores a move at 1150 ms;
        // one at 1201 ms ends the hold if the picture is zoomed in, the pointer has left the
        // pressed point and no zoom step has run. That move still returns here, so dragging begins
        // with the next one. Once a step has run, the hold lasts until the button is released.
        if (m_zoomInHeld) {
            if (videoWin->isDigitalZoomIn() && !m_zoomInRan && GetTimerMS() - m_pressTimeMs > kZoomHoldMoveMs
                && m_lastPointer != m_pressPointer) {
                m_zoomInHeld = false;
                if (zoomInTimer)
                    zoomInTimer->stop();
            }
            return;
        }
        videoWin->dZDragMove(false, m_lastPointer);
        // Tells mouseReleaseEvent that this press was a drag, so it does not also act as a click.
        m_dragged = true;
        return;
    }
    const bool overPicture = videoWin->isShown() && videoPanelRect().contains(m_lastPointer)
        && videoWin->isDigitalZoomEnable() && videoWin->isCursorInValidArea(m_lastPointer.x(), m_lastPointer.y());
    setHandPointer(overPicture);
}

void PlaybackWin::mousePressEvent(QMouseEvent* event)
{
    if (!videoWin || !videoWin->isShown() || !videoPanelRect().contains(event->position().toPoint()))
        return;
    // A press where no move was reported first (the pointer came back to
    // where it last was) still acts where it is.
    m_lastPointer = event->position().toPoint();
    // Started ahead of the digital zoom check, so the menu can be opened with digital zoom off.
    if (event->button() == Qt::RightButton)
        startTimerIfIdle(contextMenuTimer, playbackWinTimers().contextMenuMs);
    // The window holds one tile, always the selected one.
    if (!videoWin->isDigitalZoomEnable() || !videoWin->isCursorInValidArea(m_lastPointer.x(), m_lastPointer.y()))
        return;
    if (event->button() == Qt::LeftButton) {
        m_dragArmed = true;
        m_dragged = false;
        // Passing true begins the drag at this point; mouseMoveEvent continues it with false.
        videoWin->dZDragMove(true, m_lastPointer);
        m_pressPointer = m_lastPointer;
        // Kept as a position in the picture, because zooming changes which part of the picture
        // lies under a given window point.
        m_pressPicturePos = videoWin->getPicPosViaViewPos(m_lastPointer);
        m_zoomInHeld = true;
        m_zoomInRan = false;
        startTimerIfIdle(zoomInTimer, playbackWinTimers().zoomHoldMs);
        m_pressTimeMs = GetTimerMS();
    } else if (event->button() == Qt::RightButton) {
        m_pressTimeMs = GetTimerMS();
        startTimerIfIdle(zoomOutTimer, playbackWinTimers().zoomHoldMs);
    }
}

void PlaybackWin::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Ends the hold and its timer first, but leaves m_zoomInRan as it was, so the test below
        // can still tell a click from a hold that zoomed.
        zoomInRelease();
        m_dragArmed = false;
        if (videoWin && videoWin->isDigitalZoomEnable() && !m_zoomInRan && !m_dragged)
            videoWin->dZTouchAndGo(m_lastPointer);
    } else if (event->button() == Qt::RightButton) {
        if (zoomOutTimer)
            zoomOutTimer->stop();
        if (contextMenuTimer && contextMenuTimer->isActive()) {
            contextMenuTimer->stop();
            openContextMenu();
        }
    }
}

// Stopping the timer makes it inactive, and that is how mouseReleaseEvent knows the right button
// was held too long for the menu.
void PlaybackWin::contextMenuTimeout()
{
    if (contextMenuTimer)
        contextMenuTimer->stop();
}

void PlaybackWin::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (event->angleDelta().x() != 0 || !videoWin || !videoWin->isDigitalZoomEnable())
        return;
    // One event makes at most one step: a delta of 240 zooms once, and 60 does nothing and is not
    // carried over to the next event.
    if (delta >= kWheelStep)
        videoWin->dZPTZFunction(kZoomInStep);
    else if (delta <= -kWheelStep)
        videoWin->dZPTZFunction(kZoomOutStep);
}

// Makes one zoom step and starts the timer again for the next, so a hold repeats at the zoomStepMs
// interval until the hold ends or dZPTZFunction returns something other than 0.
void PlaybackWin::zoomInTimeout()
{
    if (zoomInTimer)
        zoomInTimer->stop();
    if (!videoWin || !LeftButtonState::isHeld() || !m_zoomInHeld)
        return;
    if (m_dragArmed)
        m_zoomInRan = true;
    const int result = videoWin->dZPTZFunction(kZoomInStep);
    // Each step goes back to the position taken at the press, so small pointer movements during
    // the hold do not shift the target.
    if (m_dragArmed)
        videoWin->dZMoveToPicPos(m_pressPicturePos);
    if (result == 0 && zoomInTimer)
        zoomInTimer->start(playbackWinTimers().zoomStepMs);
}

// Repeats like zoomInTimeout but checks no button: stopping zoomOutTimer on the right button's
// release is what ends it.
void PlaybackWin::zoomOutTimeout()
{
    if (zoomOutTimer)
        zoomOutTimer->stop();
    if (videoWin && videoWin->dZPTZFunction(kZoomOutStep) == 0 && zoomOutTimer)
        zoomOutTimer->start(playbackWinTimers().zoomStepMs);
}

// Makes the first step at once, without the hold delay. The flag must be set first, or
// zoomInTimeout would return without zooming.
void PlaybackWin::zoomInPress()
{
    m_zoomInHeld = true;
    zoomInTimeout();
}

void PlaybackWin::zoomInRelease()
{
    if (!m_zoomInHeld)
        return;
    m_zoomInHeld = false;
    if (zoomInTimer)
        zoomInTimer->stop();
}

void PlaybackWin::zoomOutPress()
{
    if (zoomOutTimer)
        zoomOutTimer->stop();
    zoomOutTimeout();
}

void PlaybackWin::openContextMenu()
{
    if (!videoWin)
        return;
    // A menu left from an earlier call goes first, so one exists at a time.
    delete m_contextMenu.data();
    auto* menu = new QMenu(this);
    m_contextMenu = menu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QStyle* style = createStyleByName("Cleanlooks");
    // QWidget::setStyle does not take ownership; as a child of the menu, the style is freed along
    // with it.
    style->setParent(menu);
    menu->setStyle(style);
    menu->setCursor(playbackPointer(":/res/res/Arrow_48.png"));
    struct Entry {
        const char* text;
        bool checked;
        void (PlaybackWin::*action)();
    };
    // A null text stands for a separator. The check marks are read as the menu opens, and each
    // action flips the current setting instead of taking the mark's new state.
    const Entry entries[] = {
        {QT_TRANSLATE_NOOP("PlaybackClass", "Full screen"), bFullScreen, &PlaybackWin::keepFullScreen},
        {nullptr, false, nullptr},
        {QT_TRANSLATE_NOOP("PlaybackClass", "Keep aspect ratio"), videoWin->isAspectRatioEnable(),
         &PlaybackWin::keepAspectRatio},
        {QT_TRANSLATE_NOOP("PlaybackClass", "Deinterlace"), videoWin->isDeinterlaceEnable(),
         &PlaybackWin::doDeinterlace},
        {QT_TRANSLATE_NOOP("PlaybackClass", "Keep original size"), videoWin->isOriginalSizeEnable(),
         &PlaybackWin::keepOriginalSize},
    };
    for (const Entry& entry : entries) {
        if (!entry.text) {
            menu->addSeparator();
            continue;
        }
        // QT_TRANSLATE_NOOP only marks the texts for extraction; the translation is looked up
        // here, in the language in use when the menu opens.
        QAction* action = menu->addAction(QCoreApplication::translate("PlaybackClass", entry.text));
        action->setCheckable(true);
        action->setChecked(entry.checked);
        connect(action, &QAction::triggered, this, entry.action);
    }
    menu->popup(QCursor::pos());
}

void PlaybackWin::keepFullScreen()
{
    bFullScreen = !bFullScreen;
    showControlPanel();
}

void PlaybackWin::keepAspectRatio()
{
    if (!videoWin)
        return;
    // Original size is switched off before aspect ratio is toggled, so choosing this entry does
    // not leave both on. keepOriginalSize does the same the other way round.
    if (videoWin->isOriginalSizeEnable())
        videoWin->setOriginalSize(false);
    videoWin->setAspectRatio(!videoWin->isAspectRatioEnable());
}

void PlaybackWin::keepOriginalSize()
{
    if (!videoWin)
        return;
    if (videoWin->isAspectRatioEnable())
        videoWin->setAspectRatio(false);
    videoWin->setOriginalSize(!videoWin->isOriginalSizeEnable());
}

void PlaybackWin::doDeinterlace()
{
    if (videoWin)
        videoWin->setDeinterlace(!videoWin->isDeinterlaceEnable());
}

void PlaybackWin::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_M:
        nCurrentMode = 0;
        saveAndHide();
        if (mainWin)
            mainWin->restoreAndShow();
        break;
    case Qt::Key_O:
        if (videoWin)
            videoWin->setOriginalSize(!videoWin->isOriginalSizeEnable());
        break;
    case Qt::Key_R:
        if (videoWin)
            videoWin->setAspectRatio(!videoWin->isAspectRatioEnable());
        break;
    case Qt::Key_Z:
        toggleDigitalZoom();
        break;
    case Qt::Key_Escape:
        // Outside full screen the panels already show as their flags say:
        // laying them out again would run the queued events, and a Tab
        // typed right after Escape would be taken up and its focus undone.
        if (bFullScreen || !hPanel || hPanel->isHidden() || !phPanel || phPanel->isHidden()) {
            bFullScreen = false;
            showControlPanel();
        }
        break;
    case Qt::Key_Down:
        // The play controls lie below the tile.
        if (!ScreenGroups::focus(ScreenGroups::Group::ControlBar))
            QWidget::keyPressEvent(event);
        break;
    default:
        // The base class ignores keys it does not use, which lets them go on to the parent widget.
        QWidget::keyPressEvent(event);
        break;
    }
}

// Qt calls this for Tab (next is true) and Shift+Tab (false). The toolkit's own focus order is
// used only when leaveTiles returns false.
bool PlaybackWin::focusNextPrevChild(bool next)
{
    return ScreenGroups::leaveTiles(next) || QWidget::focusNextPrevChild(next);
}
