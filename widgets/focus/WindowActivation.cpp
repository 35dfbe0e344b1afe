#include "widgets/focus/WindowActivation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// A window that is activated when shown and gives the activation back when
// hidden: a normal window or dialog, not a pop-up, tool tip or splash.
bool takesActivation(const QWidget* widget)
{
    if (!widget->isWindow())
        return false;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
        return !widget->testAttribute(Qt::WA_ShowWithoutActivating)
            && !widget->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
    default:
        return false;
    }
}

}  // namespace

WindowActivation::WindowActivation(QWidget* mainWindow) : QObject(mainWindow), m_mainWindow(mainWindow) {}

bool WindowActivation::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()
        && takesActivation(static_cast<QWidget*>(watched))) {
        // After the toolkit has ended the show or hide: the window is
        // activated once it is mapped, and a modal loop may have ended.
        QPointer<QWidget> shown = type == QEvent::Show ? static_cast<QWidget*>(watched) : nullptr;
        QTimer::singleShot(0, this, [this, shown] { activate(shown); });
    }
    return QObject::eventFilter(watched, event);
}

void WindowActivation::activate(QWidget* shown)
{
    QWidget* front = shown;
    if (!front || !front->isVisible())
        front = QApplication::activeModalWidget();
    if (!front || !front->isVisible())
        front = m_mainWindow;
    if (!front->isVisible() || front->isActiveWindow())
        return;
    front->activateWindow();
}
