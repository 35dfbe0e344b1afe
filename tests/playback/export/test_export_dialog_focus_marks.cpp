// Every control of the export dialog that the operator reaches by keys
// shows the program's focus mark when it has the focus and none without:
// the camera list, the two dates and times, Save As, OK and Cancel. Each is
// grabbed as the screen draws it, with the focus on another control of the
// dialog and on itself.
#include "tests/playback/export/ExportDialogTestFixture.h"
#include "tests/support/FocusMarkCheck.h"
#include "widgets/panel/QPanelComboBox.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

using namespace exportdialog;

class TestExportDialogFocusMarks : public QObject {
    Q_OBJECT
private slots:
    void everyControlShowsTheMark();
};

void TestExportDialogFocusMarks::everyControlShowsTheMark()
{
    ExportDialogFixture f;
    QVERIFY(f.root.activate());
    f.open();
    f.setOneHour();
    f.chooseFile(QStringLiteral("/tmp/marks.avi"));
    Ui_QConvertToAviFileDialog* ui = f.ui();
    QVERIFY(ui->okButton->isEnabled());
    const QList<QWidget*> controls{ui->Channel_Name, ui->StartDate,    ui->StartTime, ui->EndDate,
                                   ui->EndTime,      ui->saveAsButton, ui->okButton,  ui->cancelButton};
    for (QWidget* control : controls) {
        QVERIFY(control);
        QWidget* elsewhere = control == ui->cancelButton ? ui->okButton : ui->cancelButton;
        const QString fault = focusMarkFault(control, elsewhere);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

QTEST_MAIN(TestExportDialogFocusMarks)
#include "test_export_dialog_focus_marks.moc"
