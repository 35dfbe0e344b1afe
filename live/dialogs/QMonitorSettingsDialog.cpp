#include "live/dialogs/QMonitorSettingsDialog.h"

QMonitorSettingsDialog::QMonitorSettingsDialog(QWidget* parent)
    : BarDialogStandIn(parent, QStringLiteral("QMonitorSettingsDialog"))
{
}
