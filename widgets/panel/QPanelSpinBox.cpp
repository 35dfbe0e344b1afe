/*
 * Loosens the stock validation: any text that QSpinBox does not call invalid becomes acceptable,
 * and its number is remembered for valueFromText to compare with.
 */
#include "widgets/panel/QPanelSpinBox.h"

QPanelSpinBox::QPanelSpinBox(QWidget* parent) : QSpinBox(parent) {}

QValidator::State QPanelSpinBox::validate(QString& text, int& pos) const
{
    const QValidator::State state = QSpinBox::validate(text, pos);
    if (state == QValidator::Invalid)
        return state;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // With a minimum of 10, a typed 5 is kept as 5; an empty field does not parse and is kept as
    // 0.
    m_remembered = ok ? value : 0;
    return QValidator::Acceptable;
}

int QPanelSpinBox::valueFromText(const QString& text) const
{
    QSpinBox::valueFromText(text);
    bool rememberedOk = false;
    bool textOk = false;
    const int remembered = m_remembered.toInt(&rememberedOk);
    const int typed = text.toInt(&textOk, 10);
    return rememberedOk && textOk && remembered == typed ? remembered : 0;
}
