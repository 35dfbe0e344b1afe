#pragma once
#include <QObject>

class QWidget;

// Keeps one of the program's windows active on a display with no window
// manager, where nobody else gives a window the input focus: without an
// active window the toolkit draws no caret, focus frame or focus look,
// while keys still reach the window under the pointer.
//
// Installed on the application, it makes every window of the program that
// is shown (the main window, a box, a file dialog) active, and when such a
// window hides it makes the one left in front active: the open modal
// window, else the main window. Pop-ups and tool tips are left alone.
class WindowActivation : public QObject {
    Q_OBJECT
public:
    explicit WindowActivation(QWidget* mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Activates shown when it is still visible, else the front window.
    void activate(QWidget* shown);

    QWidget* m_mainWindow;
};
