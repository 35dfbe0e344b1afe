#include "widgets/style/FocusMarkPainter.h"

#include "widgets/style/FocusMark.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

// Watches the control (focus changes) and the widget it paints on.
class MarkOverControl : public QObject {
public:
    MarkOverControl(QWidget* control, QWidget* canvas) : QObject(control), m_control(control), m_canvas(canvas) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_control && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            m_canvas->update();
        if (watched != m_canvas || event->type() != QEvent::Paint || !m_control->hasFocus())
            return QObject::eventFilter(watched, event);
        // The canvas paints itself first, then the mark goes over it in the
        // same paint event.
        m_canvas->removeEventFilter(this);
        QCoreApplication::sendEvent(m_canvas, event);
        m_canvas->installEventFilter(this);
        QPainter painter(m_canvas);
        FocusMark::draw(painter, m_canvas->rect());
        return true;
    }

private:
    QWidget* m_control;
    QWidget* m_canvas;
};

}  // namespace

void FocusMarkPainter::install(QWidget* control)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(control);
    QWidget* canvas = area ? area->viewport() : control;
    auto* mark = new MarkOverControl(control, canvas);
    control->installEventFilter(mark);
    if (canvas != control)
        canvas->installEventFilter(mark);
}
