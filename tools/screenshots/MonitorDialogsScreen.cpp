// "monitor-options": the monitor options dialog with its General tab shown
// and two alerts ticked; "monitor-options-video": the same dialog on its
// Video tab; "sequential-interval": the sequential-interval dialog showing
// 10 seconds. Each centred on the screen; the dialog alone is grabbed.
#include "ScreenMakers.h"

#include "core/SessionGlobals.h"
#include "live/dialogs/QMonitorSequentialSettingDialog.h"
#include "live/dialogs/QMonitorSettingsDialog.h"
#include "live/dialogs/Ui_QMonitorSettingsDialog.h"

#include <QTabWidget>

namespace {

constexpr int kShownSequentialSeconds = 10;

// The dialogs' message box lives on the root window, which the session's
// root is until the rendering's root window goes.
void useAsRoot(QWidget* parent, QSize screen)
{
    parent->setGeometry(QRect(QPoint(0, 0), screen));
    rootWidget = parent;
    QObject::connect(parent, &QObject::destroyed, [] { rootWidget = nullptr; });
}

QWidget* makeMonitorOptions(QWidget* parent, QSize screen, int tab)
{
    useAsRoot(parent, screen);
    auto* dialog = new QMonitorSettingsDialog(parent);
    if (dialog->adjustSize(screen.width(), screen.height()) < 0)
        return nullptr;
    dialog->setEventNotificationEnabled(true);
    dialog->setPopoutDialogEnabled(true);
    dialog->setHighlightEnabled(true);
    dialog->setResetDisplayButtonEnable(true);
    dialog->form()->monitorSetTabWidget->setCurrentIndex(tab);
    dialog->show();
    return dialog;
}

QWidget* makeSequentialInterval(QWidget* parent, QSize screen)
{
    useAsRoot(parent, screen);
    auto* dialog = new QMonitorSequentialSettingDialog(parent);
    if (dialog->adjustSize(screen.width(), screen.height()) < 0)
        return nullptr;
    dialog->setValue(kShownSequentialSeconds);
    dialog->show();
    return dialog;
}

bool registerMonitorDialogs()
{
    return ScreenMakers::add("monitor-options",
                             [](QWidget* parent, QSize screen) { return makeMonitorOptions(parent, screen, 0); })
        && ScreenMakers::add("monitor-options-video",
                             [](QWidget* parent, QSize screen) { return makeMonitorOptions(parent, screen, 1); })
        && ScreenMakers::add("sequential-interval", makeSequentialInterval);
}

[[maybe_unused]] const bool registered = registerMonitorDialogs();

}  // namespace
