// The search panel on its own (no recorder): where its parts lie for a
// window's height, how From, To and the calendar follow each other, and the
// clock texts.
#include "live/panels/QCameraPage.h"
#include "playback/panels/PVPanel.h"
#include "playback/panels/PlaybackPanelLayout.h"
#include "tests/live/panels/CameraPageFixture.h"
#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/panel/QPanelButton_V2.h"
#include "widgets/panel/QPanelTreeWidget.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>

class TestSearchPanel : public QObject {
    Q_OBJECT
private slots:
    void partsLieWhereTheWindowHeightPutsThem_data();
    void partsLieWhereTheWindowHeightPutsThem();
    void allSixWeeksOfAMonthAreShown();
    void fieldsFollowEachOther();
    void resetGivesTodayFromMidnightToNow();
    void searchButtonReportsPressAndRelease();
    void clockTextsAreDrawnCentredAtOnce();
    void keysGoRoundThePanelAndChooseADay();
};

void TestSearchPanel::partsLieWhereTheWindowHeightPutsThem_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    for (int h : {1080, 768}) {
        const QByteArray at = " at " + QByteArray::number(h);
        QTest::newRow("panel" + at) << h << "QPlaybackPanelClass" << QRect(0, 53, 351, h - 53);
        QTest::newRow("pages" + at) << h << "ControlPages" << QRect(6, 12, 338, h - 377);
        QTest::newRow("calendar" + at) << h << "StartCalendar" << QRect(7, h - 352, 336, 168);
        QTest::newRow("from date" + at) << h << "StartDate" << QRect(107, h - 175, 115, 24);
        QTest::newRow("from time" + at) << h << "StartTime" << QRect(226, h - 175, 75, 24);
        QTest::newRow("to date" + at) << h << "EndDate" << QRect(107, h - 143, 115, 24);
        QTest::newRow("to time" + at) << h << "EndTime" << QRect(226, h - 143, 75, 24);
        QTest::newRow("search" + at) << h << "Search" << QRect(305, h - 166, 41, 38);
    }
}

void TestSearchPanel::partsLieWhereTheWindowHeightPutsThem()
{
    QFETCH(int, height);
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    WidgetTestRoot root;
    PVPanel panel(root.widget());
    QCOMPARE(panel.adjustSize(1920, 1080), 0);
    QCOMPARE(panel.adjustSize(1024, height), 0);  // placed again, not made again
    QWidget* part = panel.objectName() == name ? &panel : panel.findChild<QWidget*>(name);
    QVERIFY(part);
    QCOMPARE(part->geometry(), rect);
    QCOMPARE(panel.findChildren<QCalendarWidget*>().size(), 1);
}

// A month that spans six weeks keeps its last week inside the calendar's
// design height.
void TestSearchPanel::allSixWeeksOfAMonthAreShown()
{
    WidgetTestRoot root;
    PVPanel panel(root.widget());
    QCOMPARE(panel.adjustSize(1920, 1080), 0);
    auto* calendar = panel.findChild<QCalendarWidget*>();
    QVERIFY(calendar);
    calendar->setCurrentPage(2024, 3);  // March 2024: Sunday 31 starts a sixth week
    panel.show();
    root.widget()->show();
    QVERIFY(QTest::qWaitForWindowExposed(root.widget()));
    QVERIFY(calendar->isVisible());
    auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(view);
    const int lastRow = view->model()->rowCount() - 1;
    QCOMPARE(lastRow, 6);  // the day names and six weeks
    const QRect lastWeek = view->visualRect(view->model()->index(lastRow, 0));
    QVERIFY2(lastWeek.bottom() < view->viewport()->height(),
             qPrintable(QStringLiteral("%1 of %2").arg(lastWeek.bottom()).arg(view->viewport()->height())));
    QVERIFY(view->mapTo(calendar, view->viewport()->rect().bottomLeft()).y() < calendar->height());
}

void TestSearchPanel::fieldsFollowEachOther()
{
    WidgetTestRoot root;
    PVPanel panel(root.widget());
    QCOMPARE(panel.adjustSize(1920, 1080), 0);
    Ui_QPlaybackPanelClass& ui = panel.form();

    ui.startTimeEdit()->setTime(QTime(8, 15));
    ui.startDateEdit()->setDate(QDate(2024, 5, 1));
    // To moves to the next day at the From time; the calendar shows From.
    QCOMPARE(ui.getEndDate(), QDate(2024, 5, 2));
    QCOMPARE(ui.getEndTime(), QTime(8, 15));
    QCOMPARE(ui.getCalendarDate(), QDate(2024, 5, 1));
    QCOMPARE(panel.activeDateField(), int(PVPanel::kFromField));

    ui.startTimeEdit()->setTime(QTime(9, 40));
    QCOMPARE(ui.getEndDate(), QDate(2024, 5, 2));
    QCOMPARE(ui.getEndTime(), QTime(9, 40));

    // Editing To makes it the field the calendar fills.
    ui.endDateEdit()->setDate(QDate(2024, 5, 3));
    QCOMPARE(panel.activeDateField(), int(PVPanel::kToField));
    QCOMPARE(ui.getCalendarDate(), QDate(2024, 5, 3));
    QCOMPARE(ui.getStartDate(), QDate(2024, 5, 1));
    ui.calendar()->setSelectedDate(QDate(2024, 5, 2));
    QCOMPARE(ui.getEndDate(), QDate(2024, 5, 2));
    QCOMPARE(ui.getStartDate(), QDate(2024, 5, 1));

    // A page turn keeps the day of the month; a day the month lacks stays put.
    ui.calendar()->setCurrentPage(2024, 6);
    QCOMPARE(ui.getCalendarDate(), QDate(2024, 6, 2));
    ui.calendar()->setSelectedDate(QDate(2024, 1, 31));
    ui.calendar()->setCurrentPage(2024, 2);
    QCOMPARE(ui.getCalendarDate(), QDate(2024, 1, 31));

    // Without a checked camera Search stays disabled whatever the range.
    QVERIFY(!ui.isButtonEnabled(Ui_QPlaybackPanelClass::kSearchButton));
}

void TestSearchPanel::resetGivesTodayFromMidnightToNow()
{
    WidgetTestRoot root;
    PVPanel panel(root.widget());
    QCOMPARE(panel.adjustSize(1920, 1080), 0);
    Ui_QPlaybackPanelClass& ui = panel.form();
    ui.startDateEdit()->setDate(QDate(2020, 1, 1));
    ui.endDateEdit()->setDate(QDate(2020, 1, 2));
    const QTime before = QTime::currentTime();
    panel.restoreAndShow();
    const QDate today = QDate::currentDate();
    QCOMPARE(ui.getStartDate(), today);
    QCOMPARE(ui.getEndDate(), today);
    QCOMPARE(ui.getCalendarDate(), today);
    QCOMPARE(ui.getStartTime(), QTime(0, 0));
    QVERIFY(qAbs(ui.getEndTime().secsTo(before)) <= 120);
    QCOMPARE(panel.activeDateField(), int(PVPanel::kFromField));
}

// A press reports once; the release reports after it; a release on the
// panel elsewhere re-arms the press.
void TestSearchPanel::searchButtonReportsPressAndRelease()
{
    WidgetTestRoot root;
    QVERIFY(root.activate());
    PVPanel panel(root.widget());
    QCOMPARE(panel.adjustSize(1920, 1080), 0);
    panel.show();
    QSignalSpy pressed(&panel, &PVPanel::controlPanelButtonClicked);
    QSignalSpy released(&panel, &PVPanel::controlPanelButtonReleased);
    QPanelButton_V2* search = panel.form().searchButton();
    search->setEnabled(true);
    emit search->pressed();
    emit search->pressed();
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed.first(), (QVariantList{0, true, false}));
    emit search->released();
    QCOMPARE(released.size(), 1);
    QCOMPARE(released.first(), (QVariantList{0, false, false}));
    emit search->pressed();
    QCOMPARE(pressed.size(), 2);
    QTest::mouseRelease(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    emit search->pressed();
    QCOMPARE(pressed.size(), 3);
}

void TestSearchPanel::clockTextsAreDrawnCentredAtOnce()
{
    WidgetTestRoot root;
    PVPanel panel(root.widget());
    QCOMPARE(panel.adjustSize(1920, 1080), 0);
    panel.show();
    const QImage empty = panel.grab().toImage();
    const QString date = QStringLiteral("May 01");
    const QString time = QStringLiteral("10 : 05");
    panel.setDateTimeText(date, time);
    QCOMPARE(panel.form().dateText(), date);
    QCOMPARE(panel.form().timeText(), time);
    const QImage drawn = panel.grab().toImage();
    // Only the two text boxes changed (a few pixels of slack for the glyphs).
    const QRect dateBox = playbackPanelRect(PlaybackPanelPart::DateText, 1080);
    const QRect timeBox = playbackPanelRect(PlaybackPanelPart::TimeText, 1080);
    QRect changed;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != empty.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    QVERIFY(!changed.isEmpty());
    QVERIFY((dateBox | timeBox).adjusted(-4, -2, 4, 2).contains(changed));
}

QTEST_MAIN(TestSearchPanel)
#include "test_search_panel.moc"

namespace {

// The object name of the focus widget, the calendar's month table named as
// the calendar; "outside" for a widget outside panel.
QString focusPlace(const QWidget* panel)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !panel->isAncestorOf(focus))
        return QStringLiteral("outside");
    if (qobject_cast<QCalendarWidget*>(focus->parentWidget()))
        return QStringLiteral("calendar");
    return focus->objectName();
}

// The places Tab (or Shift+Tab) visits from the focus widget until it comes
// back to where it started (walking the tree's rows counts as one place),
// at most 40 presses.
QStringList placesVisited(const QWidget* panel, bool forward)
{
    const QString start = focusPlace(panel);
    QStringList places;
    for (int press = 0; press < 40; ++press) {
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        const QString place = focusPlace(panel);
        if (places.isEmpty() || places.last() != place)
            places << place;
        if ((place == start && places.size() > 1) || place == QLatin1String("outside"))
            break;
    }
    return places;
}

}  // namespace

// Tab and Shift+Tab go round the panel's controls, the calendar among them,
// and never leave it (Escape does that); a day is chosen on the calendar by
// the arrows and goes into the From field.
void TestSearchPanel::keysGoRoundThePanelAndChooseADay()
{
    WidgetTestRoot root;
    QVERIFY(root.activate());
    QPushButton outside(root.widget());
    PVPanel panel(root.widget());
    QCOMPARE(panel.adjustSize(1920, 1080), 0);
    panel.restoreAndShow();
    panel.show();
    Ui_QPlaybackPanelClass& ui = panel.form();
    // A camera checked by Return: Search is enabled.
    ui.setCameraTreeNVRData({camerapage::recorderRecord("nvr", 2)});
    QTreeWidget* tree = ui.cameraPage()->tree();
    tree->setFocus();
    tree->setCurrentItem(tree->topLevelItem(0)->child(0)->child(0));
    QTest::keyClick(tree, Qt::Key_Return);
    QVERIFY(ui.isButtonEnabled(Ui_QPlaybackPanelClass::kSearchButton));
    outside.setFocus();
    panel.setFocus();
    QTRY_VERIFY(panel.isAncestorOf(QApplication::focusWidget()));
    const QString start = focusPlace(&panel);

    const QStringList round{"calendar", "StartDate", "StartTime", "EndDate", "EndTime", "Search"};
    const QStringList forward = placesVisited(&panel, true);
    QCOMPARE(forward.last(), start);
    for (const QString& place : round)
        QVERIFY2(forward.contains(place), qPrintable(forward.join(' ')));
    QVERIFY2(forward.indexOf(QStringLiteral("calendar")) < forward.indexOf(QStringLiteral("StartDate")),
             qPrintable(forward.join(' ')));
    const QStringList backward = placesVisited(&panel, false);
    QCOMPARE(backward.last(), start);
    for (const QString& place : round)
        QVERIFY2(backward.contains(place), qPrintable(backward.join(' ')));

    while (focusPlace(&panel) != QLatin1String("calendar"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const QDate from = ui.getStartDate();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(ui.getCalendarDate(), from.addDays(-1));
    QCOMPARE(ui.getStartDate(), from.addDays(-1));
}
