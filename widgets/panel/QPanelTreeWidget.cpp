#include "widgets/panel/QPanelTreeWidget.h"

#include "widgets/style/FocusMarkPainter.h"

#include <QKeyEvent>

QPanelTreeWidget::QPanelTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    setStyleSheet(QStringLiteral(
        "QTreeView {border-width:1px;border-style:solid;border-color:rgb(65, 115, 174);border-radius:6px;"
        "padding:3px;background-color:rgb(255,255,255);show-decoration-selected:0;font-size:12pt;"
        "font-family:Arial;}"));
    // With the keyboard focus the list carries the program's focus mark,
    // which neither its style sheet nor its rows show.
    FocusMarkPainter::install(this);
}

void QPanelTreeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    emit mouseRelease(event);
}

void QPanelTreeWidget::paintEvent(QPaintEvent* event) { QTreeWidget::paintEvent(event); }

void QPanelTreeWidget::keyPressEvent(QKeyEvent* event)
{
    m_walkingByTab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    QTreeWidget::keyPressEvent(event);
    m_walkingByTab = false;
}
