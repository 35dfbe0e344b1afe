#include "widgets/focus/KeyPlacedPointer.h"

#include "core/ThreadHandOver.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QList>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// Watches every event of the application: the pointer's moves as its
// windows get them, and the widgets' enter, hover and leave events.
class PointerWatch : public QObject {
public:
    explicit PointerWatch(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

    void placedOn(const QWidget* target, const QPoint& global)
    {
        m_placements.removeIf([&global](const Placement& placement) {
            return placement.target.isNull() || placement.global == global;
        });
        if (m_placements.size() >= KeyPlacedPointer::kPlacementsKept)
            m_placements.removeFirst();
        m_placements.append({target, global});
        m_holding = true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Events posted by other threads are taken up here, before any of
        // their fields is read: this filter sees every event of the
        // application.
        ThreadHandOver::acquire(event);
        switch (event->type()) {
        case QEvent::MouseMove:
            // A window gets every move before its widgets do.
            if (m_holding && watched->isWindowType()) {
                const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
                if (!isPlacement(global))
                    release(global);
            }
            return false;
        case QEvent::KeyPress:
            if (!m_keyCheckPending) {
                m_keyCheckPending = true;
                m_focusBeforeKey = QApplication::focusWidget();
                QMetaObject::invokeMethod(this, &PointerWatch::keyHandled, Qt::QueuedConnection);
            }
            return false;
        case QEvent::Enter:
            if (!watched->isWidgetType())
                return false;
            if (auto* widget = static_cast<QWidget*>(watched); !m_holding) {
                if (!m_underPointer.contains(widget))
                    m_underPointer.append(widget);
                return false;
            } else if (!m_heldBack.contains(widget)) {
                m_heldBack.append(widget);
            }
            return true;
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            return m_holding && watched->isWidgetType();
        case QEvent::Leave:
            if (watched->isWidgetType()) {
                m_heldBack.removeAll(static_cast<QWidget*>(watched));
                m_underPointer.removeAll(static_cast<QWidget*>(watched));
            }
            return false;
        default:
            return false;
        }
    }

private:
    struct Placement {
        QPointer<const QWidget> target;
        QPoint global;
    };

    // A move to where the program put the pointer on a control that is
    // still there. The moves may come late and out of step with the
    // placements, so each of the last placements since the last move by
    // hand counts.
    bool isPlacement(const QPoint& global)
    {
        m_placements.removeIf([](const Placement& placement) { return placement.target.isNull(); });
        return std::any_of(m_placements.cbegin(), m_placements.cend(),
                           [&global](const Placement& placement) { return placement.global == global; });
    }

    // A key press has been handled: when it moved the focus, the controls
    // the pointer stands on, other than the focused one and those around
    // it, are left (their hover look goes) and held back from then on, as
    // if the program had put the pointer where it stands.
    void keyHandled()
    {
        m_keyCheckPending = false;
        QWidget* focused = QApplication::focusWidget();
        const bool moved = focused && focused != m_focusBeforeKey;
        m_focusBeforeKey = nullptr;
        if (!moved)
            return;
        const QList<QPointer<QWidget>> under = m_underPointer;
        for (qsizetype i = under.size() - 1; i >= 0; --i) {
            QWidget* widget = under[i];
            if (!widget || widget == focused || widget->isAncestorOf(focused))
                continue;
            leave(widget);
        }
        placedOn(focused, QCursor::pos());
    }

    // The toolkit's leave, sent while the pointer still stands on widget.
    void leave(QWidget* control)
    {
        const QPointer<QWidget> widget(control);
        widget->setAttribute(Qt::WA_UnderMouse, false);
        QEvent leaving(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leaving);
        if (widget && widget->testAttribute(Qt::WA_Hover)) {
            const QPointF global(QCursor::pos());
            const QPointF local = widget->mapFromGlobal(global);
            QHoverEvent hover(QEvent::HoverLeave, QPointF(-1, -1), global, local);
            QCoreApplication::sendEvent(widget, &hover);
        }
        // Held back after the leave, which this watch sees too.
        m_underPointer.removeAll(control);
        if (widget && !m_heldBack.contains(widget))
            m_heldBack.append(widget);
    }

    // The pointer was moved by hand: the widgets under it that were held
    // back get their enter (and hover) events now, outermost first, as the
    // toolkit would have sent them.
    void release(const QPoint& global)
    {
        m_holding = false;
        m_placements.clear();
        const QList<QPointer<QWidget>> heldBack = std::exchange(m_heldBack, {});
        for (const QPointer<QWidget>& widget : heldBack) {
            if (!widget || !widget->isVisible())
                continue;
            const QPoint local = widget->mapFromGlobal(global);
            if (!widget->rect().contains(local))
                continue;
            const QPointF windowPos = widget->window()->mapFromGlobal(QPointF(global));
            widget->setAttribute(Qt::WA_UnderMouse, true);
            if (!m_underPointer.contains(widget))
                m_underPointer.append(widget);
            QEnterEvent enter(QPointF(local), windowPos, QPointF(global));
            QCoreApplication::sendEvent(widget, &enter);
            if (widget && widget->testAttribute(Qt::WA_Hover)) {
                QHoverEvent hover(QEvent::HoverEnter, QPointF(local), QPointF(global), QPointF(-1, -1));
                QCoreApplication::sendEvent(widget, &hover);
            }
        }
    }

    bool m_holding = false;
    QList<Placement> m_placements;
    QList<QPointer<QWidget>> m_heldBack;
    // Entered and not left while nothing was held back, outermost first.
    QList<QPointer<QWidget>> m_underPointer;
    bool m_keyCheckPending = false;
    QPointer<QWidget> m_focusBeforeKey;
};

QPointer<PointerWatch>& madeWatch()
{
    static QPointer<PointerWatch> made;
    return made;
}

PointerWatch* theWatch()
{
    QPointer<PointerWatch>& pointer = madeWatch();
    if (!pointer && qApp)
        pointer = new PointerWatch(qApp);
    return pointer;
}

}  // namespace

namespace KeyPlacedPointer {

void placedOn(const QWidget* target, const QPoint& global)
{
    if (PointerWatch* pointer = theWatch())
        pointer->placedOn(target, global);
}

void watch() { theWatch(); }

}  // namespace KeyPlacedPointer
