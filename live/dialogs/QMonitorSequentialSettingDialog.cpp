#include "live/dialogs/QMonitorSequentialSettingDialog.h"

#include <algorithm>

QMonitorSequentialSettingDialog::QMonitorSequentialSettingDialog(QWidget* parent)
    : BarDialogStandIn(parent, QStringLiteral("QMonitorSequentialSettingDialog"))
{
}

void QMonitorSequentialSettingDialog::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    setValue(m_value);
}

void QMonitorSequentialSettingDialog::setValue(int seconds) { m_value = std::clamp(seconds, m_minimum, m_maximum); }
