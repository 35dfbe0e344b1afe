/*
 * Emits popupChanged after the base class has handled the opening or closing, so receivers run
 * once that is done.
 */
#include "widgets/panel/QPanelComboBox.h"
#include "widgets/style/FocusMarkPainter.h"

QPanelComboBox::QPanelComboBox(QWidget* parent) : QComboBox(parent) { FocusMarkPainter::install(this); }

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
