#include "widgets/focus/KeyPlacedPointer.h"

#include "core/ThreadHandOver.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QList>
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
        case QEvent::Enter:
            if (!m_holding || !watched->isWidgetType())
                return false;
            if (auto* widget = static_cast<QWidget*>(watched); !m_heldBack.contains(widget))
                m_heldBack.append(widget);
            return true;
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            return m_holding && watched->isWidgetType();
        case QEvent::Leave:
            if (watched->isWidgetType())
                m_heldBack.removeAll(static_cast<QWidget*>(watched));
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
    // placements, so every placement since the last move by hand counts.
    bool isPlacement(const QPoint& global)
    {
        m_placements.removeIf([](const Placement& placement) { return placement.target.isNull(); });
        return std::any_of(m_placements.cbegin(), m_placements.cend(),
                           [&global](const Placement& placement) { return placement.global == global; });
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
};

QPointer<PointerWatch>& madeWatch()
{
    static QPointer<PointerWatch> made;
    return made;
}

}  // namespace

namespace KeyPlacedPointer {

void placedOn(const QWidget* target, const QPoint& global)
{
    QPointer<PointerWatch>& pointer = madeWatch();
    if (!pointer && qApp)
        pointer = new PointerWatch(qApp);
    if (pointer)
        pointer->placedOn(target, global);
}

}  // namespace KeyPlacedPointer
