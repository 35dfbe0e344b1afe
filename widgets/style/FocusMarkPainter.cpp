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
        if (m_canvasPainting || watched != m_canvas || event->type() != QEvent::Paint || !m_control->hasFocus())
            return QObject::eventFilter(watched, event);
        // The canvas paints itself first (the same event handed on, which
        // this filter lets through), then the mark goes over it in the same
        // paint event.
        m_canvasPainting = true;
        QCoreApplication::sendEvent(m_canvas, event);
        m_canvasPainting = false;
        QPainter painter(m_canvas);
        FocusMark::draw(painter, m_canvas->rect());
        return true;
    }

private:
    QWidget* m_control;
    QWidget* m_canvas;
    bool m_canvasPainting = false;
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
