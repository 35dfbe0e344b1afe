// The event dialog's form: its controls where the design puts them, the
// frame centred on each screen size, the table's columns and settings, and
// the texts a language change applies again.
#include "live/events/EventDialogForm.h"
#include "live/events/EventLogParser.h"
#include "live/events/EventTableRows.h"
#include "live/events/QEventNotificationDialog.h"
#include "tests/widgets/WidgetTestRoot.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

// Builds the dialog afresh on a test root in each form test and reads the resulting widgets back,
// without showing the dialog or asking a recorder for anything. The form comes into being with the
// first adjustSize call, so that call precedes every look at a control. Expected positions sit in
// data tables that Qt Test feeds row by row to the function of the same name. The last test leaves
// the dialog out and drives the row helpers on two bare tables, one serving as the reference for
// the other.
class TestEventDialogForm : public QObject {
    Q_OBJECT
private slots:
    void controlsWhereTheDesignPutsThem_data();
    void controlsWhereTheDesignPutsThem();
    void frameCentred_data();
    void frameCentred();
    void tableAndTexts();
    void manyRowsAtOnceAsOneByOne();
};

void TestEventDialogForm::controlsWhereTheDesignPutsThem_data()
{
    // The column "name" holds the object name used for the lookup, while the row's tag is only a
    // readable label in the test output.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("Alert sound") << "buzzerCheckbox" << QRect(20, 464, 250, 32);
    QTest::newRow("Clear") << "pushButton" << QRect(330, 460, 190, 40);
    QTest::newRow("Clear All") << "pushButton_2" << QRect(540, 460, 190, 40);
    QTest::newRow("Close") << "pushButton_3" << QRect(750, 460, 190, 40);
    QTest::newRow("info text") << "label" << QRect(22, 10, 920, 50);
    QTest::newRow("event table") << "tableWidget" << QRect(20, 70, 920, 370);
}

void TestEventDialogForm::controlsWhereTheDesignPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    WidgetTestRoot root;
    QEventNotificationDialog dialog(root.widget());
    QCOMPARE(dialog.adjustSize(1024, 768), 0);
    // The lookup goes by object name, so renaming a control in the form fails here even if its
    // place is unchanged.
    auto* control = dialog.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), rect);
    // The form's own lookup by name must agree with the same rectangle, so moving a control means
    // changing the form and this table together.
    QCOMPARE(Ui_QEventNotificationDialog::designRect(name.toLatin1().constData()), rect);
}

void TestEventDialogForm::frameCentred_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("at");
    // The frame stays 960 by 520 on every screen and half of what is left goes on each side: (1920
    // - 960) / 2 = 480 and (1080 - 520) / 2 = 280.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(480, 280);
    QTest::newRow("1024x768") << QSize(1024, 768) << QPoint(32, 124);
    QTest::newRow("1280x1024") << QSize(1280, 1024) << QPoint(160, 252);
    QTest::newRow("2560x1440") << QSize(2560, 1440) << QPoint(800, 460);
}

void TestEventDialogForm::frameCentred()
{
    QFETCH(QSize, screen);
    QFETCH(QPoint, at);
    WidgetTestRoot root;
    QEventNotificationDialog dialog(root.widget());
    dialog.adjustSize(1920, 1080);
    // A second call only places the frame again.
    QTableWidget* table = dialog.form()->tableWidget;
    dialog.adjustSize(screen.width(), screen.height());
    // The same pointer as before shows that the form was kept and not built a second time.
    QCOMPARE(dialog.form()->tableWidget, table);
    QCOMPARE(dialog.geometry(), QRect(at, QSize(960, 520)));
    QCOMPARE(dialog.focusProxy(), table);
}

void TestEventDialogForm::tableAndTexts()
{
    WidgetTestRoot root;
    QEventNotificationDialog dialog(root.widget());
    // The buzzer option set before the form exists is kept for it.
    dialog.setEventBuzzserEnabled(false);
    dialog.adjustSize(1920, 1080);
    const Ui_QEventNotificationDialog* ui = dialog.form();
    // Both the dialog's answer and the tick itself are checked, since the option was set while
    // there was no checkbox to hold it.
    QVERIFY(!dialog.isEventBuzzserEnabled() && !ui->buzzerCheckbox->isChecked());
    QCOMPARE(dialog.objectName(), QStringLiteral("QEventNotificationDialogClass"));
    QCOMPARE(dialog.font().family(), QStringLiteral("Arial"));
    QCOMPARE(dialog.font().pointSize(), 14);
    QTableWidget* table = ui->tableWidget;
    QCOMPARE(table->columnCount(), 4);
    // The widths add up to 916, which fits the table's 920.
    const int widths[] = {150, 100, 250, 416};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(table->columnWidth(c), widths[c]);
    QVERIFY(!table->verticalHeader()->isVisible());
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
    // A child of a dialog not yet shown is invisible anyway, but isHidden is true only if the
    // button itself was hidden. It still has its rectangle in the design.
    QVERIFY(ui->pushButton->isHidden());
    QVERIFY(ui->pushButton_3->isDefault());
    QCOMPARE(ui->label->text(),
             QStringLiteral("The system event logs are shown in this dialog. Click \"Clear All\" to "
                            "delete all logs."));
    QVERIFY(ui->label->wordWrap());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Event Notification"));

    // A language change applies the texts again.
    TableTranslator german;
    german.add("QEventNotificationDialogClass", "Clear All", QStringLiteral("Alle löschen"));
    german.add("QEventNotificationDialogClass", "Date & Time", QStringLiteral("Datum & Zeit"));
    QCoreApplication::installTranslator(&german);
    // Qt posts the language change to the windows, so the new text arrives only once events are
    // processed, hence the retrying compare. The header is then compared once, which relies on
    // both texts being applied in the same pass.
    QTRY_COMPARE(ui->pushButton_2->text(), QStringLiteral("Alle löschen"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Datum & Zeit"));
    QCoreApplication::removeTranslator(&german);
    QTRY_COMPARE(ui->pushButton_2->text(), QStringLiteral("Clear All"));
}

// A batch of events added in one pass leaves the rows adding them one by
// one leaves (the oldest row giving way at the limit), ties of equal dates
// in the same order, and counts the same rows added.
void TestEventDialogForm::manyRowsAtOnceAsOneByOne()
{
    const int maximum = QEventNotificationDialog::kMaximumRows;
    // The number k makes each type and message distinct, so a row that is swapped or lost shows up
    // as a different text.
    auto event = [](int k) {
        EventLogEntry e;
        e.type = QStringLiteral("t%1").arg(k).toStdString();
        e.camera = k % 16;
        e.level = k % 3;
        // For the batch's positive k the seconds run from 10 to 22 and repeat every 13 events: k =
        // 1 and k = 14 both give 17.
        e.dateTime = QStringLiteral("2026/12/14 10:00:%1").arg(10 + (k * 7) % 13).toStdString();  // many ties
        e.msg = QStringLiteral("event %1").arg(k).toStdString();
        return e;
    };
    // Empty, partly filled and full tables, so that the limit is met late, midway or with the
    // first event of a batch.
    for (const int already : {0, 100, maximum}) {
        for (const int batch : {1, 50, 300, 2000}) {
            QTableWidget oneByOne(0, 4);
            QTableWidget atOnce(0, 4);
            for (int k = 0; k < already; ++k) {
                // Existing rows take the numbers 0, -1, -2 and so on, which never meet the batch's
                // numbers from 1 up.
                EventTableRows::append(&oneByOne, event(-k));
                EventTableRows::append(&atOnce, event(-k));
            }
            std::vector<EventLogEntry> events;
            int added = 0;
            for (int k = 1; k <= batch; ++k) {
                events.push_back(event(k));
                // The last row goes before the new one is placed. In the other order, an event
                // older than all the rest would itself be the one removed.
                if (oneByOne.rowCount() >= maximum) {
                    oneByOne.removeRow(oneByOne.rowCount() - 1);
                    // The count is the table's net growth, not the batch's size: with a limit of
                    // 256, 100 rows and a batch of 300 give 156, and a full table gives 0.
                    --added;
                }
                EventTableRows::append(&oneByOne, events.back());
                ++added;
            }
            QCOMPARE(EventTableRows::appendAll(&atOnce, events, maximum), added);
            QCOMPARE(atOnce.rowCount(), oneByOne.rowCount());
            for (int row = 0; row < atOnce.rowCount(); ++row) {
                for (int column = 0; column < 4; ++column)
                    QCOMPARE(atOnce.item(row, column)->text(), oneByOne.item(row, column)->text());
                // The text colour is no part of the item's text, so it needs its own comparison.
                QCOMPARE(atOnce.item(row, 3)->foreground(), oneByOne.item(row, 3)->foreground());
            }
        }
    }
}

QTEST_MAIN(TestEventDialogForm)
#include "test_event_dialog_form.moc"
