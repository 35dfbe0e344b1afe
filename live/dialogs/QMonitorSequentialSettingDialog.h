#pragma once
#include "live/dialogs/BarDialogStandIn.h"

// The sequential-mode interval dialog: until it is built, it holds the
// interval its spin box would show, kept within the spin box's range.
class QMonitorSequentialSettingDialog : public BarDialogStandIn {
    Q_OBJECT
public:
    explicit QMonitorSequentialSettingDialog(QWidget* parent);

    void setRange(int minimum, int maximum);
    void setValue(int seconds);
    int value() const { return m_value; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

private:
    int m_minimum = 0;
    int m_maximum = 99;
    int m_value = 0;
};
