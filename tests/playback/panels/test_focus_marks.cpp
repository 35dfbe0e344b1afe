// Every kind of control the operator reaches by keys shows the program's
// focus mark when it has the focus and none without: the bars' and side
// panel's combo boxes, the playback bar's two sliders, the event list's
// "Alert sound" box and table (the mark along its rows' area), and the
// options dialog's OK and Cancel. Each control is grabbed as the screen
// draws it, with the focus elsewhere and on itself.
#include "live/dialogs/QMonitorSettingsDialog.h"
#include "live/dialogs/Ui_QMonitorSettingsDialog.h"
#include "live/events/EventDialogForm.h"
#include "live/events/QEventNotificationDialog.h"
#include "playback/panels/PHPanel.h"
#include "tests/support/FocusMarkCheck.h"
#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/panel/QPanelComboBox.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>

class TestFocusMarks : public QObject {
    Q_OBJECT
private slots:
    void everyControlKindShowsTheMark();
};

void TestFocusMarks::everyControlKindShowsTheMark()
{
    WidgetTestRoot root;
    QVERIFY(root.activate());
    QPushButton elsewhere(root.widget());
    elsewhere.setGeometry(0, 0, 40, 20);
    elsewhere.show();

    QPanelComboBox list(root.widget());
    list.addItems({"1", "2"});
    list.setGeometry(100, 0, 150, 30);
    list.show();
    PHPanel bar(root.widget());
    QCOMPARE(bar.adjustSize(1920, 1080), 0);
    bar.show();
    QEventNotificationDialog events(root.widget());
    events.adjustSize(1920, 1080);
    events.show();
    QMonitorSettingsDialog options(root.widget());
    QVERIFY(options.adjustSize(1920, 1080) >= 0);
    options.show();

    const QList<QWidget*> controls{&list,
                                   bar.timeSlider(),
                                   bar.speedSlider(),
                                   events.form()->buzzerCheckbox,
                                   events.form()->tableWidget,
                                   options.form()->okButton,
                                   options.form()->cancelButton};
    for (QWidget* control : controls) {
        QVERIFY(control);
        control->raise();
        auto* table = qobject_cast<QTableWidget*>(control);
        const QString fault = focusMarkFault(control, &elsewhere, table ? table->viewport() : nullptr);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

QTEST_MAIN(TestFocusMarks)
#include "test_focus_marks.moc"
