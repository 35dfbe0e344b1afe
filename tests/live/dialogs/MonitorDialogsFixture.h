#pragma once
// The two monitor dialogs of the control bar on a shown, active root window
// (the root window is the session's rootWidget), laid out for a screen of
// the given size, hidden until a test opens one as the bar does.

#include "core/SessionGlobals.h"
#include "live/dialogs/MonitorDialogTimersTestHook.h"
#include "live/dialogs/QMonitorSequentialSettingDialog.h"
#include "live/dialogs/QMonitorSettingsDialog.h"
#include "live/dialogs/Ui_QMonitorSettingsDialog.h"
#include "live/dialogs/Ui_QSequentialSettingDialog.h"
#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/focus/CKbMsFilter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QSize>

namespace monitordialogs {

struct MonitorDialogsFixture {
    explicit MonitorDialogsFixture(QSize screen = QSize(1920, 1080))
    {
        rootWidget = root.widget();
        sequential = new QMonitorSequentialSettingDialog(root.widget());
        options = new QMonitorSettingsDialog(root.widget());
        sequentialResult = sequential->adjustSize(screen.width(), screen.height());
        optionsResult = options->adjustSize(screen.width(), screen.height());
        sequential->hide();
        options->hide();
    }
    ~MonitorDialogsFixture()
    {
        CKbMsFilter::m_nCurrentGroupID = -1;
        resetMonitorDialogTimersForTest();
        delete sequential;
        delete options;
        rootWidget = nullptr;
    }

    // Shown, focused and holding the pointer, as the bar opens it.
    bool open(QFramedBox* dialog)
    {
        showLikeOwner(dialog);
        return root.activate();
    }

    Ui_QSequentialSettingDialog* seqUi() const { return sequential->form(); }
    Ui_QMonitorSettingsDialog* optUi() const { return options->form(); }
    static QString focusName()
    {
        const QWidget* focus = QApplication::focusWidget();
        // The spin box's own line edit stands for the spin box.
        if (focus && qobject_cast<const QAbstractSpinBox*>(focus->parentWidget()))
            focus = focus->parentWidget();
        return focus ? focus->objectName() : QString();
    }

    WidgetTestRoot root;
    QMonitorSequentialSettingDialog* sequential = nullptr;
    QMonitorSettingsDialog* options = nullptr;
    int sequentialResult = -1;
    int optionsResult = -1;
};

}  // namespace monitordialogs
