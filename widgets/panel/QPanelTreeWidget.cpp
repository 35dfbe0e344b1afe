#include "widgets/panel/QPanelTreeWidget.h"

#include "widgets/style/FocusMark.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

QPanelTreeWidget::QPanelTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    setStyleSheet(QStringLiteral(
        "QTreeView {border-width:1px;border-style:solid;border-color:rgb(65, 115, 174);border-radius:6px;"
        "padding:3px;background-color:rgb(255,255,255);show-decoration-selected:0;font-size:12pt;"
        "font-family:Arial;}"));
}

void QPanelTreeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    emit mouseRelease(event);
}

// With the keyboard focus the tree carries the program's focus mark along
// the inside of its list, which neither its style sheet nor its rows show.
void QPanelTreeWidget::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    FocusMark::draw(painter, viewport()->rect());
}

void QPanelTreeWidget::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    viewport()->update();
}

void QPanelTreeWidget::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
}

void QPanelTreeWidget::keyPressEvent(QKeyEvent* event)
{
    m_walkingByTab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    QTreeWidget::keyPressEvent(event);
    m_walkingByTab = false;
}
