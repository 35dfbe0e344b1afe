/*
 * Keeps the part of the picture that is shown enlarged, as a rectangle in picture pixels together
 * with a zoom level. Zooming, dragging, clicking and pad commands each change m_zoom, and most of
 * these paths end in checkLocked(), which pushes it back inside the frame and tells which edge it
 * met. Points of the view are scaled by the ratio of zoom size to view size. One mutex guards the
 * state: public methods take it, while the Locked helpers and wholePicture() expect it to be held.
 */
#include "media/picture/DigitalZoom.h"

#include <algorithm>

namespace {
// Guards the divisions by the view's width and height.
bool usable(const QRect& view) { return view.width() > 0 && view.height() > 0; }
}

QRect DigitalZoom::wholePicture() const
{
    // QRect's corner points are inclusive, hence the - 1.
    return QRect(QPoint(0, 0), QPoint(m_frame.width() - 1, m_frame.height() - 1));
}

bool DigitalZoom::setEnabled(bool on)
{
    std::lock_guard<std::mutex> locker(m_lock);
    if (m_on == on)
        return false;
    m_on = on;
    // Switching off also drops the zoom, so the next switching on starts from the whole picture.
    if (!on) {
        m_zoom = wholePicture();
        m_level = 0;
    }
    return true;
}

bool DigitalZoom::enabled() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_on;
}

int DigitalZoom::level() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_level;
}

QRect DigitalZoom::zoomRect() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_zoom;
}

QRect DigitalZoom::frameRect() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_frame;
}

void DigitalZoom::setFrameSize(int width, int height, bool resetZoomRect)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_frame.setSize(QSize(width, height));
    // An existing zoom rectangle outlives a change of size unless a reset is asked for; a later
    // check() fits it to the new frame.
    if (resetZoomRect || m_zoom.isEmpty())
        m_zoom.setSize(QSize(width, height));
}

int DigitalZoom::check(bool hasTile)
{
    std::lock_guard<std::mutex> locker(m_lock);
    return checkLocked(m_zoom, hasTile);
}

int DigitalZoom::check(QRect& r, bool hasTile) const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return checkLocked(r, hasTile);
}

int DigitalZoom::checkLocked(QRect& r, bool hasTile) const
{
    // A rectangle larger than the frame could not be pushed inside by moving alone, so it becomes
    // the whole picture. Past this point it fits, and moving it off one edge cannot push it over
    // the opposite one.
    if (!hasTile || m_level == 0 || r.width() > m_frame.width() || r.height() > m_frame.height()) {
        r = wholePicture();
        return WholePicture;
    }
    bool left = false;
    bool right = false;
    if (r.left() < 0) {
        r.moveLeft(0);
        left = true;
    } else if (r.right() >= m_frame.width()) {
        r.moveRight(m_frame.width() - 1);
        right = true;
    }
    if (r.top() < 0) {
        r.moveTop(0);
        return left ? LeftTop : right ? RightTop : TopEdge;
    }
    if (r.bottom() >= m_frame.height()) {
        r.moveBottom(m_frame.height() - 1);
        return left ? LeftBottom : right ? RightBottom : BottomEdge;
    }
    return left ? LeftEdge : right ? RightEdge : Free;
}

void DigitalZoom::zoom(int steps, const QRect& view)
{
    std::lock_guard<std::mutex> locker(m_lock);
    zoomLocked(steps, view);
}

// Returns the level really reached, which may be lower than asked; padCommand() relies on this to
// see a refused step.
int DigitalZoom::zoomLocked(int steps, const QRect& view)
{
    // The sum is formed in long long so that a large steps value cannot overflow before it is
    // clamped.
    m_level = int(std::clamp<long long>((long long)m_level + steps, 0, 1 << 20));
    if (m_frame.isEmpty())
        return m_level;  // no picture yet: only the level changes
    if (m_level == 0) {
        m_zoom = wholePicture();
        return m_level;
    }
    // The width is worked out afresh from the frame, not from the current rectangle, so zooming in
    // and out again gives the same widths without rounding drift. From 1000 the steps give 980,
    // 960, 940. The walk stops at the first step that reaches MaxMagnification, or before the
    // width would become 0, and m_level is cut to that step.
    int w = m_frame.width();
    const int target = m_level;
    for (int step = 1; step <= target; ++step) {
        const int next = w * 49 / 50;
        if (next <= 0) {
            m_level = step - 1;
            break;
        }
        w = next;
        if (view.width() / w >= MaxMagnification) {
            m_level = step;
            break;
        }
    }
    if (m_level == 0) {
        m_zoom = wholePicture();
        return m_level;
    }
    // The height follows the frame's proportions and the centre is kept. For a 1920x1080 frame
    // going from level 0 to 1, w is 1881 and h is 1058; x1 = 960 - 940 = 20, and the halving
    // rounds the width to an even 1880, so the right edge is 1899.
    const int h = m_frame.height() * w / m_frame.width();
    const int hw = m_zoom.width() / 2;
    const int hh = m_zoom.height() / 2;
    const int x1 = m_zoom.left() + hw - w / 2;
    const int y1 = m_zoom.top() + hh - h / 2;
    m_zoom = QRect(QPoint(x1, y1), QPoint(x1 + 2 * (w / 2) - 1, y1 + 2 * (h / 2) - 1));
    checkLocked(m_zoom, true);
    return m_level;
}

void DigitalZoom::moveToPicPos(QPoint p, bool hasTile)
{
    std::lock_guard<std::mutex> locker(m_lock);
    // Centres the rectangle on p; near an edge the check then shifts it back inside.
    m_zoom.moveTo(p.x() - m_zoom.width() / 2, p.y() - m_zoom.height() / 2);
    checkLocked(m_zoom, hasTile);
}

int DigitalZoom::touchAndGo(QPoint v, const QRect& view)
{
    std::lock_guard<std::mutex> locker(m_lock);
    if (m_level == 0 || !usable(view))
        return 0;
    // The distance of v from the view's centre, scaled to picture pixels, brings the clicked point
    // to the centre: with a zoom width of 400 in a view of 800, a click 200 right of the centre
    // moves by 100.
    const int dx = m_zoom.width() * (v.x() - view.left() - view.width() / 2) / view.width();
    const int dy = m_zoom.height() * (v.y() - view.top() - view.height() / 2) / view.height();
    m_zoom.translate(dx, dy);
    return checkLocked(m_zoom, true);
}

void DigitalZoom::dragMove(bool start, QPoint v, const QRect& view)
{
    std::lock_guard<std::mutex> locker(m_lock);
    // A drag must begin with a start call, since later calls measure from the rectangle and point
    // saved here and not from the last move. Rounding therefore does not add up.
    if (start) {
        m_dragStart = m_zoom;
        m_dragPoint = v;
        return;
    }
    if (!usable(view))
        return;
    // The sign is reversed so that the picture follows the pointer: dragging right moves the
    // rectangle left.
    const int dx = m_zoom.width() * (m_dragPoint.x() - v.x()) / view.width();
    const int dy = m_zoom.height() * (m_dragPoint.y() - v.y()) / view.height();
    m_zoom = m_dragStart.translated(dx, dy);
    if (checkLocked(m_zoom, true) > 0) {
        // Stopped at an edge: go on from the stopped position.
        m_dragStart = m_zoom;
        m_dragPoint = v;
    }
}

// Only the signs of dx and dy count. A remaining distance of PadStep or less is covered in one go
// and reported as the edge. The axes are handled apart, so a diagonal move still slides along an
// edge it has met.
DigitalZoom::PadResult DigitalZoom::moveLocked(int dx, int dy)
{
    bool left = false, right = false, top = false, bottom = false;
    if (dx < 0) {
        if (m_zoom.left() <= PadStep) {
            m_zoom.moveLeft(0);
            left = true;
        } else {
            m_zoom.translate(-PadStep, 0);
        }
    } else if (dx > 0) {
        if (m_zoom.right() + PadStep >= m_frame.width()) {
            m_zoom.moveRight(m_frame.width() - 1);
            right = true;
        } else {
            m_zoom.translate(PadStep, 0);
        }
    }
    if (dy < 0) {
        if (m_zoom.top() <= PadStep) {
            m_zoom.moveTop(0);
            top = true;
        } else {
            m_zoom.translate(0, -PadStep);
        }
    } else if (dy > 0) {
        if (m_zoom.bottom() + PadStep >= m_frame.height()) {
            m_zoom.moveBottom(m_frame.height() - 1);
            bottom = true;
        } else {
            m_zoom.translate(0, PadStep);
        }
    }
    int code = Free;
    if (top)
        code = left ? LeftTop : right ? RightTop : TopEdge;
    else if (bottom)
        code = left ? LeftBottom : right ? RightBottom : BottomEdge;
    else if (left)
        code = LeftEdge;
    else if (right)
        code = RightEdge;
    return {code, code == Free};
}

DigitalZoom::PadResult DigitalZoom::padCommand(int command, const QRect& view)
{
    std::lock_guard<std::mutex> locker(m_lock);
    if (!m_on)
        return {RightTop, false};
    switch (command) {
    case 1:
        return moveLocked(0, -1);
    case 2:
        return moveLocked(0, 1);
    case 3:
        return moveLocked(-1, 0);
    case 4:
        return moveLocked(1, 0);
    case 5:
        return moveLocked(-1, -1);
    case 6:
        return moveLocked(1, -1);
    case 7:
        return moveLocked(-1, 1);
    case 8:
        return moveLocked(1, 1);
    case 9: {
        // Centres the rectangle at its present size: 400 wide in a frame of 1000 spans 300 to 699.
        // An odd width loses one pixel.
        const int x1 = m_frame.width() / 2 - m_zoom.width() / 2;
        const int y1 = m_frame.height() / 2 - m_zoom.height() / 2;
        m_zoom = QRect(QPoint(x1, y1), QPoint(x1 + 2 * (m_zoom.width() / 2) - 1, y1 + 2 * (m_zoom.height() / 2) - 1));
        return {Free, true};
    }
    case 10: {
        const int before = m_level;
        // At the magnification limit zoomLocked() cuts the level back to where it was, and an
        // unchanged level means refusal.
        if (zoomLocked(1, view) == before)
            return {ZoomInRefused, false};
        return {Free, true};
    }
    case 11:
        if (m_level == 0)
            return {ZoomOutRefused, false};
        zoomLocked(-1, view);
        return {Free, true};
    default:
        return {RightTop, false};
    }
}

QPoint DigitalZoom::picturePosition(QPoint v, const QRect& view) const
{
    std::lock_guard<std::mutex> locker(m_lock);
    if (!m_on || !usable(view))
        return QPoint(0, 0);
    // Inverse of the display scaling: with a zoom from 300, 400 wide, in a view of 800 starting at
    // 0, v.x() = 600 gives 300 + 200 + 100 = 600. Points outside the frame yield (0, 0).
    const int x =
        m_zoom.left() + m_zoom.width() / 2 + m_zoom.width() * (v.x() - view.left() - view.width() / 2) / view.width();
    const int y =
        m_zoom.top() + m_zoom.height() / 2 + m_zoom.height() * (v.y() - view.top() - view.height() / 2) / view.height();
    const QPoint p(x, y);
    return m_frame.contains(p) ? p : QPoint(0, 0);
}
