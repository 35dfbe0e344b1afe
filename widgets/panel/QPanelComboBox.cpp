#include "widgets/panel/QPanelComboBox.h"

QPanelComboBox::QPanelComboBox(QWidget* parent) : QComboBox(parent) {}

void QPanelComboBox::showPopup()
{
    QComboBox::showPopup();
    emit popupChanged(true);
}

void QPanelComboBox::hidePopup()
{
    QComboBox::hidePopup();
    emit popupChanged(false);
}
