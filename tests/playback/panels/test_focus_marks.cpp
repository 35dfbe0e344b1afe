// Every kind of control the operator reaches by keys shows the program's
// focus mark when it has the focus and none without: the bars' and side
// panel's combo boxes, the playback bar's two sliders, the event list's
// "Alert sound" box and table (the mark along its rows' area), the search
// panel's calendar (along its days), its camera tree, its dates and times,
// and the options dialog's check boxes, tab bar, OK and Cancel. Each control is grabbed as the screen draws it, with the focus
// elsewhere and on itself.
// A control that comes up under the pointer that key navigation left there
// shows no hover look (which would be taken for the focus), while the
// pointer moved onto it by hand lights it up as before.
#include "live/dialogs/QMonitorSettingsDialog.h"
#include "live/dialogs/Ui_QMonitorSettingsDialog.h"
#include "live/events/EventDialogForm.h"
#include "live/events/QEventNotificationDialog.h"
#include "live/login/LoginStyleSheets.h"
#include "playback/panels/PHPanel.h"
#include "playback/panels/PVPanel.h"
#include "tests/support/FocusMarkCheck.h"
#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/focus/KeyPlacedPointer.h"
#include "widgets/focus/PointerLanding.h"
#include "widgets/panel/QBaseControlPanel.h"
#include "widgets/panel/QPanelButton_V2.h"
#include "widgets/panel/QPanelComboBox.h"
#include "widgets/style/SharedStyles.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCursor>
#include <QHash>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTest>

#include <memory>

class TestFocusMarks : public QObject {
    Q_OBJECT
private slots:
    void everyControlKindShowsTheMark();
    void aPointerLeftByKeysLightsNothingUp_data();
    void aPointerLeftByKeysLightsNothingUp();
    void keysThatMoveTheFocusEndTheHoverLook();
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
    PVPanel search(root.widget());
    QCOMPARE(search.adjustSize(1920, 1080), 0);
    search.show();
    auto* calendar = search.findChild<QCalendarWidget*>();
    QVERIFY(calendar);
    auto* days = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(days);

    const QList<QWidget*> controls{&list,
                                   bar.timeSlider(),
                                   bar.speedSlider(),
                                   events.form()->buzzerCheckbox,
                                   events.form()->tableWidget,
                                   calendar,
                                   search.findChild<QWidget*>(QStringLiteral("StartDate")),
                                   search.findChild<QWidget*>(QStringLiteral("EndTime")),
                                   search.findChild<QTreeWidget*>(QStringLiteral("cameraTree")),
                                   options.form()->eventNotiCheckBox,
                                   options.form()->popoutDialogCheckBox,
                                   options.form()->monitorSetTabWidget->tabBar(),
                                   options.form()->okButton,
                                   options.form()->cancelButton};
    for (QWidget* control : controls) {
        QVERIFY(control);
        control->raise();
        QWidget* drawnOn = nullptr;
        if (auto* view = qobject_cast<QAbstractItemView*>(control))
            drawnOn = view->viewport();
        else if (control == calendar)
            drawnOn = days->viewport();
        const QString fault = focusMarkFault(control, &elsewhere, drawnOn);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

namespace {

enum class Control { LoginCheckBox, BarButton };

// The login page's remember box and the control bar's full-screen button,
// each with the hover look its page gives it.
std::unique_ptr<QWidget> makeControl(Control kind, QWidget* parent, QBaseControlPanel* skin)
{
    if (kind == Control::LoginCheckBox) {
        auto box = std::make_unique<QCheckBox>(QStringLiteral("Remember IP address/port"), parent);
        box->setStyle(SharedStyles::noFocusRect());
        box->setStyleSheet(LoginStyleSheets::checkBox(LoginStyleSheets::kDesignIndicator));
        box->setFont(QFont(QStringLiteral("Arial"), 20));
        box->setGeometry(300, 300, 610, 40);
        return box;
    }
    auto button = std::make_unique<QPanelButton_V2>(parent, skin);
    button->setImagePath(":/res/res/monitor/FullScreen.png", 41, 38);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setGeometry(300, 300, 41, 38);
    return button;
}

// Lets posted events reach the widgets.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Counts the enter events the application sends each widget, seen before
// any other filter of the application takes them (the watch of the pointer
// left by keys holds them back from the widgets).
class EnterCount : public QObject {
public:
    // Ahead of every filter installed so far: the last one installed is
    // asked first.
    void watchFirst()
    {
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
    }
    ~EnterCount() override { qApp->removeEventFilter(this); }
    int of(const QWidget* widget) const { return m_counts.value(widget); }

    // Waits until widget has been sent more enter events than before.
    bool waitFor(const QWidget* widget, int before) const
    {
        return QTest::qWaitFor([&] { return of(widget) > before; }, 10000);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Enter)
            ++m_counts[watched];
        return false;
    }

private:
    QHash<const QObject*, int> m_counts;
};

}  // namespace

void TestFocusMarks::aPointerLeftByKeysLightsNothingUp_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<bool>("drawsTheMark");
    QTest::newRow("login remember box") << int(Control::LoginCheckBox) << false;
    QTest::newRow("control bar button") << int(Control::BarButton) << true;
}

// A key moves the focus onto a key over the control (as onto Done of a
// keyboard over the login page), and the pointer with it; the key's
// keyboard goes and the control lies under the pointer without the focus.
// Then a key moves the focus onto the control itself, which hides and
// comes back while the focus goes elsewhere (the bar in full screen). Both
// times it looks as without the pointer; hovering by hand still lights it.
void TestFocusMarks::aPointerLeftByKeysLightsNothingUp()
{
    QFETCH(int, control);
    QFETCH(bool, drawsTheMark);
    WidgetTestRoot root;
    QVERIFY(root.activate());
    QBaseControlPanel skin;
    QPushButton from(root.widget());
    from.setGeometry(0, 0, 40, 20);
    from.show();
    const std::unique_ptr<QWidget> shown = makeControl(Control(control), root.widget(), &skin);
    shown->show();
    QPushButton over(root.widget());
    over.setGeometry(shown->geometry());
    CKbMsFilter keys(104, false, 0, &from, true);
    keys.RegisterKbAction(Qt::Key_Tab, &over);
    keys.RegisterKbAction(Qt::Key_Right, shown.get());
    from.installEventFilter(&keys);

    root.moveTo(QPoint(1800, 1000));
    from.setFocus();
    settle();
    const QImage plain = shown->grab().toImage();

    // Each look below is read once the pointer's enter event for it has
    // come: the pointer reaches the widgets through the window system, and
    // may come late.
    EnterCount enters;
    over.show();
    over.raise();
    sendKey(&from, Qt::Key_Tab);
    enters.watchFirst();
    QVERIFY(over.hasFocus());
    QCOMPARE(QCursor::pos(), PointerLanding::landingPoint(shown.get()));
    QVERIFY2(enters.waitFor(&over, 0), "no enter event for the key over the control");
    int entered = enters.of(shown.get());
    over.hide();
    from.setFocus();
    QVERIFY2(enters.waitFor(shown.get(), entered), "no enter event once the key over it went");
    settle();
    QVERIFY2(shown->grab().toImage() == plain, "lit under the pointer left by a key over it");

    sendKey(&from, Qt::Key_Right);
    settle();
    QVERIFY(shown->hasFocus());
    const QImage focused = shown->grab().toImage();
    QVERIFY(focused != plain);
    QCOMPARE(focused.pixelColor(0, 0) == FocusMark::colour(), drawsTheMark);
    shown->hide();
    from.setFocus();
    settle();
    entered = enters.of(shown.get());
    shown->show();
    QVERIFY2(enters.waitFor(shown.get(), entered), "no enter event when it came back");
    settle();
    QVERIFY2(shown->grab().toImage() == plain, "lit when it came back under the pointer left by a key on it");

    // Moved by hand inside the control: the hover look as its page gives it.
    root.moveTo(QCursor::pos() + QPoint(1, 0));
    QTRY_VERIFY_WITH_TIMEOUT(shown->underMouse(), 10000);
    QVERIFY2(shown->grab().toImage() != plain, "not lit by the pointer moved by hand");
}

// The pointer moved by hand onto a bar button lights it; a key that moves
// the focus to another control without moving the pointer (Escape and Tab
// between the screen's groups) takes the light away, so that only the
// focused control is marked. A key that leaves the focus where it is, and
// a key on the lit control itself, change nothing; the pointer moved by
// hand again lights the button again.
void TestFocusMarks::keysThatMoveTheFocusEndTheHoverLook()
{
    WidgetTestRoot root;
    QVERIFY(root.activate());
    KeyPlacedPointer::watch();
    QBaseControlPanel skin;
    QPanelButton_V2 about(root.widget(), &skin);
    about.setImagePath(":/res/res/monitor/about.png", 41, 38);
    about.setFocusPolicy(Qt::StrongFocus);
    about.setGeometry(300, 300, 41, 38);
    QPushButton first(root.widget());
    QPushButton second(root.widget());
    first.setGeometry(0, 0, 40, 20);
    second.setGeometry(50, 0, 40, 20);
    for (QWidget* w : std::initializer_list<QWidget*>{&about, &first, &second})
        w->show();
    root.moveTo(QPoint(1800, 1000));
    first.setFocus();
    settle();
    const QImage plain = about.grab().toImage();

    root.moveTo(about.mapToGlobal(QPoint(20, 20)));
    settle();
    QVERIFY(about.isHovered());
    QTest::keyClick(root.window(), Qt::Key_Shift);
    settle();
    QVERIFY2(about.isHovered(), "a key that moved no focus took the light away");
    QTest::keyClick(root.window(), Qt::Key_Tab);
    settle();
    QVERIFY(second.hasFocus());
    QVERIFY2(!about.isHovered(), "lit beside the focus that a key moved");
    QVERIFY2(about.grab().toImage() == plain, "looks lit beside the focus that a key moved");
    // The pointer has not moved: the toolkit's moves on the spot keep it dark.
    root.moveTo(QCursor::pos());
    settle();
    QVERIFY(!about.isHovered());
    root.moveTo(QCursor::pos() + QPoint(1, 0));
    settle();
    QVERIFY2(about.isHovered(), "not lit by the pointer moved by hand again");
    // Tab onto the lit control itself: it keeps its light with the focus.
    second.setFocus();
    QTest::keyClick(root.window(), Qt::Key_Tab);
    settle();
    QVERIFY(about.hasFocus());
    QVERIFY(about.isHovered());
}

QTEST_MAIN(TestFocusMarks)
#include "test_focus_marks.moc"
