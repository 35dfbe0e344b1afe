// The export dialog as the session builds it: opened from the playback
// screen's export button on the real control bar, over a session logged in
// to the recorder simulator, and closed again with Escape.

#include "live/panels/HPanelButtons.h"
#include "live/panels/Ui_QMonitorHPanelClass.h"
#include "playback/export/ExportDialogHandle.h"
#include "playback/export/QConvertToAviFileDialog.h"
#include "playback/export/Ui_QConvertToAviFileDialog.h"
#include "tests/playback/window/PlaybackWindowFixture.h"
#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/panel/QPanelButton_V2.h"
#include "widgets/panel/QPanelComboBox.h"

#include <QPushButton>
#include <QTimer>

using namespace playbackwindow;

// Takes the dialog through one opening and closing on a single session: the simulator gets its
// rights and channel names, playback is entered, then a click and an Escape do the rest. The bar's
// canBeClosed, the key filter's group and the USB timer are compared in both states, so a close
// that leaves one of them behind fails. The steps build on each other, so their order matters.
class TestExportDialogBar : public QObject {
    Q_OBJECT
private slots:
    void exportButtonOpensTheDialogWithThePlaybackChannels();
};

void TestExportDialogBar::exportButtonOpensTheDialogWithThePlaybackChannels()
{
    PlaybackWindowFixture f(5);
    recsim::Rights rights = f.sim.rights();
    // Positions 1 and 4, counted from 0, hold the 1s: the two channels named below.
    rights.playback = "01001";
    f.sim.setRights(rights);
    f.sim.setChannelName(1, "Gate");
    f.sim.setChannelName(4, "Yard");
    QVERIFY(f.enterPlayback());

    auto* handle = dynamic_cast<ExportDialogHandle*>(hPanel->aviDialog());
    // A failed cast gives null; QVERIFY then leaves the slot before the pointer is used.
    QVERIFY(handle && handle->dialog());
    QConvertToAviFileDialog* dialog = handle->dialog();
    QVERIFY(dialog->isHidden());
    QCOMPARE(dialog->parentWidget(), rootWidget);
    QCOMPARE(dialog->pos(), QPoint(530, 380));

    QPanelButton_V2* button = hPanel->form()->button(ExportAviFileButton);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(dialog->isVisible());
    QVERIFY(!hPanel->canBeClosed());
    QCOMPARE(CKbMsFilter::m_nCurrentGroupID, 2);
    QVERIFY(dialog->usbStateTimer()->isActive());
    Ui_QConvertToAviFileDialog* ui = dialog->form();
    QCOMPARE(ui->Channel_Name->count(), 2);
    QCOMPARE(ui->Channel_Name->itemText(0), QStringLiteral("Gate"));
    QCOMPARE(ui->Channel_Name->itemText(1), QStringLiteral("Yard"));
    // The id is the channel number, not the row: Gate is row 0 but channel 1.
    QCOMPARE(ui->getCameraIDNow(), 1);
    QVERIFY(ui->getFreeDataText().isEmpty());
    QVERIFY(!ui->okButton->isEnabled());

    // The recorder reports errors of the run through the bar.
    QVERIFY(hPanel->convertAviError(112));
    // The code passed through the bar must arrive unchanged in the dialog's mark.
    QCOMPARE(dialog->diskFullMark(), 112);

    sendKey(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isHidden());
    QVERIFY(hPanel->canBeClosed());
    QVERIFY(!dialog->usbStateTimer()->isActive());
    QCOMPARE(CKbMsFilter::m_nCurrentGroupID, -1);
}

QTEST_MAIN(TestExportDialogBar)
#include "test_export_dialog_bar.moc"
