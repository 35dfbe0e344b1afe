#include "widgets/panel/QPanelTreeWidget.h"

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

void QPanelTreeWidget::paintEvent(QPaintEvent* event) { QTreeWidget::paintEvent(event); }
