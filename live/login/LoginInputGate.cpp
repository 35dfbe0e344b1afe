/*
 * Works as an application-wide event filter that close() installs and open() removes, swallowing
 * input events meant for the page or its children.
 */
#include "live/login/LoginInputGate.h"

#include "core/ThreadHandOver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool isInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

}  // namespace

LoginInputGate::LoginInputGate(QWidget* page) : QObject(page), m_page(page) {}

LoginInputGate::~LoginInputGate() { open(); }

void LoginInputGate::close()
{
    if (m_closed)
        return;
    m_closed = true;
    QCoreApplication::instance()->installEventFilter(this);
}

void LoginInputGate::open()
{
    if (!m_closed)
        return;
    m_closed = false;
    // The application object may already be gone when the destructor calls this.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool LoginInputGate::eventFilter(QObject* watched, QEvent* event)
{
    // Events posted by other threads are taken up here, before any of their
    // fields is read: this filter sees every event of the application.
    ThreadHandOver::acquire(event);
    // m_page turns null once the page is destroyed, and everything then passes.
    if (!m_page || !watched->isWidgetType() || !isInputEvent(event->type()))
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // True stops the event. isAncestorOf() holds only within one window, so a dialog with its own
    // window still gets input.
    return widget == m_page || m_page->isAncestorOf(widget);
}
