/*
 * Implements the pointer grab, closing and key handling common to the framed boxes. Each mouse
 * move reaches followPointer, which gives up the grab over a visible control, so that the control
 * gets its own mouse events, and takes it back elsewhere. Derived boxes supply the controls and
 * the texts, and end through closeWith.
 */
#include "widgets/boxes/QFramedBox.h"

#include "widgets/boxes/FramedBoxLook.h"
#include "widgets/focus/FocusContainment.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

QFramedBox::QFramedBox(QWidget* parent, Qt::WindowFlags flags, const QString& objectName, int lineWidth)
    : QFrame(parent, flags)
{
    setObjectName(objectName);
    setFocusPolicy(Qt::StrongFocus);
    setFont(QFont(QStringLiteral("Arial"), 14));
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Raised);
    setLineWidth(lineWidth);
    setCursor(FramedBoxLook::arrowCursor());
    // Without tracking, moves would arrive only while a mouse button is held, and the grab would
    // not follow a hovering pointer.
    setMouseTracking(true);
}

bool QFramedBox::holdsMouseGrab() const { return QWidget::mouseGrabber() == this; }

void QFramedBox::myGrabMouse()
{
    if (!holdsMouseGrab())
        grabMouse();
}

void QFramedBox::myReleaseMouse()
{
    if (holdsMouseGrab())
        releaseMouse();
}

// A 120 x 40 button at global (100, 200) gets a zone of 130 x 50 starting at (95, 195).
QRect QFramedBox::pointerZone(const QWidget* control)
{
    return QRect(control->mapToGlobal(QPoint(0, 0)), control->size()).adjusted(-5, -5, 5, 5);
}

bool QFramedBox::insidePointerZone(const QPoint& globalPos) const
{
    const QList<QWidget*> controls = pointerZoneControls();
    for (const QWidget* control : controls) {
        // Null entries are skipped, so the list may be asked for before the widgets exist. A
        // hidden Cancel opens no zone.
        if (control && control->isVisible() && pointerZone(control).contains(globalPos))
            return true;
    }
    return false;
}

void QFramedBox::followPointer(const QPoint& globalPos)
{
    if (insidePointerZone(globalPos))
        myReleaseMouse();
    else
        myGrabMouse();
}

void QFramedBox::closeWith(bool ok)
{
    // A click on a button comes while the pointer is in its zone and the grab is released, so it
    // is taken again before the owner hears of the end.
    myGrabMouse();
    emit dialogClosed(ok);
}

void QFramedBox::escapePressed() { closeWith(false); }

void QFramedBox::mouseMoveEvent(QMouseEvent* event) { followPointer(event->globalPosition().toPoint()); }

void QFramedBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        escapePressed();
    // Every key is accepted, so none that arrives here travels on to the parent widget.
    event->accept();
}

void QFramedBox::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

bool QFramedBox::focusNextPrevChild(bool next) { return FocusContainment::focusNextPrevWithin(this, next); }
