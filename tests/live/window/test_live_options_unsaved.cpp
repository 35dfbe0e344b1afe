// The live view's options when the settings file cannot be written or read
// back: the values chosen in one OK of the options dialog stay in force for
// the session, whatever the file holds.
#include "LiveWindowFixture.h"
#include "core/SessionGlobals.h"
#include "live/dialogs/QMonitorSettingsDialog.h"
#include "live/dialogs/Ui_QMonitorSettingsDialog.h"
#include "live/panels/HPanelButtons.h"
#include "live/panels/Ui_QMonitorHPanelClass.h"
#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/boxes/QMyMessageBoxUi.h"
#include "widgets/panel/QPanelButton_V2.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QtTest>

using livewindow::LiveWindowFixture;

// A check box of a shown dialog toggled from the keyboard.
static void tick(QCheckBox* box)
{
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
}

class TestLiveOptionsUnsaved : public QObject {
    Q_OBJECT
private slots:
    // The options dialog's OK sets the highlight, then the channel filter;
    // the filter's change must not read the options back from a file that
    // did not take the highlight.
    void filterChangeKeepsOptionsSetBeforeIt()
    {
        LiveWindowFixture f(4, true, 1);
        QVERIFY(f.login());
        MainWin* w = f.window;
        const bool highlight = !w->monitorSetting.bEventHighlight;
        const bool noPermission = !w->monitorSetting.bDisplayNoPermission;
        const livewindow::UnwritableSettingsFile unwritable;
        QVERIFY(unwritable.replaced());
        w->setEventHighlightEnabled(highlight);
        w->setDisplayEnabled(noPermission, w->monitorSetting.bDisplayNoCofiguration, true);
        QCOMPARE(w->monitorSetting.bEventHighlight, highlight);
        QCOMPARE(w->monitorSetting.bDisplayNoPermission, noPermission);
    }

    // Through the bar's options dialog: with the file a folder, OK puts the
    // ticked options in force for the session and says in the dialog's box
    // that they could not be saved; the dialog opened again shows them
    // ticked. Once the file can be written again, OK says nothing.
    void okTellsWhenTheOptionsCouldNotBeSaved()
    {
        LiveWindowFixture f(4, true, 1);
        LiveWindowFixture::setSetting("event_highlight", "0");
        LiveWindowFixture::setSetting("display_no_permission", "0");
        QVERIFY(f.login());
        MainWin* w = f.window;
        QVERIFY(hPanel);
        QVERIFY(!w->monitorSetting.bEventHighlight && !w->monitorSetting.bDisplayNoPermission);
        livewindow::UnwritableSettingsFile unwritable;
        QVERIFY(unwritable.replaced());

        QTest::mouseClick(hPanel->form()->button(SysSettingButton), Qt::LeftButton);
        QMonitorSettingsDialog* options = hPanel->settingsDialog();
        QVERIFY(options->isVisible());
        Ui_QMonitorSettingsDialog* ui = options->form();
        QVERIFY(!ui->highlightCheckBox->isChecked() && !ui->unauthorizedCheckBox->isChecked());
        ui->monitorSetTabWidget->setCurrentIndex(1);
        QVERIFY(ui->highlightCheckBox->isVisible() && ui->unauthorizedCheckBox->isVisible());
        tick(ui->highlightCheckBox);
        tick(ui->unauthorizedCheckBox);
        QVERIFY(ui->highlightCheckBox->isChecked() && ui->unauthorizedCheckBox->isChecked());
        QTest::mouseClick(ui->okButton, Qt::LeftButton);
        QVERIFY(options->isHidden());
        QMyMessageBox* box = options->messageBox();
        QVERIFY(box->isVisible());
        QCOMPARE(box->form()->textLabel_1->text(), QStringLiteral("The options could not be saved."));
        QVERIFY(w->monitorSetting.bEventHighlight);
        QVERIFY(w->monitorSetting.bDisplayNoPermission);

        QVERIFY(unwritable.restore());
        QTest::mouseClick(box->form()->okButton, Qt::LeftButton);
        QVERIFY(box->isHidden());
        QVERIFY(hPanel->canBeClosed());
        QVERIFY(!options->isVisible());

        QTest::mouseClick(hPanel->form()->button(SysSettingButton), Qt::LeftButton);
        QVERIFY(options->isVisible());
        QVERIFY(ui->highlightCheckBox->isChecked() && ui->unauthorizedCheckBox->isChecked());
        tick(ui->highlightCheckBox);
        QTest::mouseClick(ui->okButton, Qt::LeftButton);
        QVERIFY(options->isHidden() && box->isHidden());
        QVERIFY(!w->monitorSetting.bEventHighlight && w->monitorSetting.bDisplayNoPermission);
    }
};

QTEST_MAIN(TestLiveOptionsUnsaved)
#include "test_live_options_unsaved.moc"
