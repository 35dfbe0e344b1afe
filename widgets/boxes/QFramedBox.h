#pragma once
#include <QFrame>
#include <QList>

// Common ground of the framed boxes (message, warning, progress and about
// boxes): hidden child frames of the root window, in Arial 14 pt on a grey
// background, that keep the rest of the interface away by holding the
// pointer grab whenever the pointer is outside their controls' zones, and
// report their end with dialogClosed(bool) while still holding the grab.
// Hiding, releasing and giving the focus back are left to the owner.
class QFramedBox : public QFrame {
    Q_OBJECT
public:
    // Grabs the pointer unless this box already is the grabber.
    void myGrabMouse();
    // Releases the pointer if this box is the grabber.
    void myReleaseMouse();
    bool holdsMouseGrab() const;

    // The pointer zone of a control: its rectangle in global coordinates,
    // grown by 5 pixels on every side.
    static QRect pointerZone(const QWidget* control);

signals:
    void dialogClosed(bool ok);

protected:
    QFramedBox(QWidget* parent, Qt::WindowFlags flags, const QString& objectName, int lineWidth);

    // The controls that the pointer may reach through the grab.
    virtual QList<QWidget*> pointerZoneControls() const = 0;
    virtual void retranslate() = 0;
    // Escape; closes the box with false unless a box does more.
    virtual void escapePressed();

    // Takes the grab if not held and emits dialogClosed(ok).
    void closeWith(bool ok);
    // Releases the grab while globalPos lies in a zone, takes it otherwise.
    void followPointer(const QPoint& globalPos);
    bool insidePointerZone(const QPoint& globalPos) const;

    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Tab and Shift+Tab from a control without a navigation filter (the
    // warning box's check box) stay among the box's own controls.
    bool focusNextPrevChild(bool next) override;
};
