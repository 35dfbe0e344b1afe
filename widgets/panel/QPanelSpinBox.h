#pragma once
#include <QSpinBox>
#include <QVariant>

// A spin box that accepts what is typed: an intermediate text (a number
// below the minimum, an empty field) counts as acceptable and reads back as
// the number it spells (0 for an empty field).
class QPanelSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit QPanelSpinBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;

private:
    mutable QVariant m_remembered = 0;
};
