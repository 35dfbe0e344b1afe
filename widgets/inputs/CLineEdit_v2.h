#pragma once
#include <QLineEdit>

// A line edit that reports gaining and losing the keyboard focus, before
// its own focus handling.
class CLineEdit_v2 : public QLineEdit {
    Q_OBJECT
public:
    explicit CLineEdit_v2(QWidget* parent = nullptr);
    ~CLineEdit_v2() override;

signals:
    void focusInSignal();
    void focusOutSignal();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
