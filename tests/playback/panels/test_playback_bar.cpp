// The playback bar on its own (no recorder): where its parts lie for the
// screen width and beside or without the search panel, how its controls
// follow the play state its host reports, the press and release reports,
// and the keyboard ring.
#include "playback/panels/PHPanel.h"
#include "playback/panels/PlaybackBarHost.h"
#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/focus/LeftButtonStateTestHook.h"
#include "widgets/panel/QPanelButton_V2.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

namespace {

// Stands in for the window that owns the play state. A test writes `state` and then calls
// updatePlaybackPanel() on the bar. The host itself signals nothing, so a changed `state` has to
// be followed by that call before the controls are checked.
class FixedBarHost : public PlaybackBarHost {
public:
    PlaybackBarState state;
    PlaybackBarState playbackBarState() const override { return state; }
};

// A bar with its host on a root widget, laid out for the given screen size and shown. The member
// order matters: members are destroyed in reverse, so the bar goes first, while the host it was
// given and the root widget that is its parent still exist. With root declared last, the parent
// would delete a bar that is a member and not on the heap.
struct BarOnRoot {
    WidgetTestRoot root;
    FixedBarHost host;
    PHPanel bar{root.widget()};
    explicit BarOnRoot(int width = 1920, int height = 1080)
    {
        root.activate();
        bar.setHost(&host);
        bar.adjustSize(width, height);
        bar.show();
    }
    QPanelButton_V2* button(int index) const { return bar.form().button(index); }
    int xOf(int index) const { return button(index)->x(); }
};

// The widgets reached from `start` by pressing Tab until the focus returns.
QList<QWidget*> tabRing(QWidget* start)
{
    QList<QWidget*> ring;
    start->setFocus();
    // Ends at the first widget met a second time, which need not be `start`, so the list holds no
    // duplicates and its size is the length of the ring. It also ends when nothing has the focus,
    // and after 20 steps in any case, so a ring longer than that would be cut short.
    for (int i = 0; i < 20 && QApplication::focusWidget() && !ring.contains(QApplication::focusWidget()); ++i) {
        ring << QApplication::focusWidget();
        sendKey(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return ring;
}

}  // namespace

// Each test builds its own BarOnRoot, so no bar or play state passes from one to the next. Qt Test
// runs a slot ending in `_data` first and then calls the slot of the same name once per row.
class TestPlaybackBar : public QObject {
    Q_OBJECT
private slots:
    void partsLieWhereTheWidthPutsThem_data();
    void partsLieWhereTheWidthPutsThem();
    void rightGroupMovesWithTheSearchPanel();
    void controlsFollowThePlayState_data();
    void controlsFollowThePlayState();
    void zoomButtonsLeaveTheRingWithoutDigitalZoom();
    void heldPressMovedOffReportsOnePressAndNoRelease();
    void keyPressAndReleaseReportOnceEach();
    void snapshotNeverShowsAndLanguageChangeKeepsCheckedTips();
    void backgroundFillsTheWholeBar_data();
    void backgroundFillsTheWholeBar();
};

void TestPlaybackBar::partsLieWhereTheWidthPutsThem_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    // Rectangles are relative to the parent widget: the bar's to the root, the parts' to the bar.
    // The bar begins where the 351 wide search panel ends and reaches the screen's right and
    // bottom edges: 351 + 1569 = 1920 and 1002 + 78 = 1080.
    QTest::newRow("bar 1920") << 1920 << 1080 << "QPlaybackHPanelClass" << QRect(351, 1002, 1569, 78);
    QTest::newRow("play 1920") << 1920 << 1080 << "PlaybackPlay" << QRect(6, 32, 43, 33);
    QTest::newRow("next 1920") << 1920 << 1080 << "PlaybackNextFile" << QRect(201, 32, 43, 33);
    QTest::newRow("digital zoom 1920") << 1920 << 1080 << "PlaybackDigitalZoom" << QRect(1338, 30, 41, 38);
    QTest::newRow("zoom out 1920") << 1920 << 1080 << "PlaybackZoomOut" << QRect(1392, 30, 41, 38);
    QTest::newRow("zoom in 1920") << 1920 << 1080 << "PlaybackZoomIn" << QRect(1436, 30, 41, 38);
    QTest::newRow("audio 1920") << 1920 << 1080 << "PlaybackAudio" << QRect(1515, 30, 38, 38);
    // The snapshot button has a place but no size, so it takes up no room.
    QTest::newRow("snapshot 1920") << 1920 << 1080 << "PlaybackSnapshot" << QRect(1857, 30, 0, 0);
    QTest::newRow("time slider 1920") << 1920 << 1080 << "TimeSlider" << QRect(0, 0, 1569, 20);
    QTest::newRow("speed slider 1920") << 1920 << 1080 << "SpeedSlider" << QRect(545, 39, 150, 20);
    // At 1024 the gaps of the right-hand group vanish and the speed slider
    // shrinks to 60.
    QTest::newRow("bar 1024") << 1024 << 768 << "QPlaybackHPanelClass" << QRect(351, 690, 673, 78);
    // One pixel is left between neighbours here: zoom in ends at 592 + 41 = 633 and audio starts
    // at 634, whose own end at 672 is one short of the bar's 673.
    QTest::newRow("audio 1024") << 1024 << 768 << "PlaybackAudio" << QRect(634, 30, 38, 38);
    QTest::newRow("zoom in 1024") << 1024 << 768 << "PlaybackZoomIn" << QRect(592, 30, 41, 38);
    QTest::newRow("zoom out 1024") << 1024 << 768 << "PlaybackZoomOut" << QRect(550, 30, 41, 38);
    QTest::newRow("digital zoom 1024") << 1024 << 768 << "PlaybackDigitalZoom" << QRect(508, 30, 41, 38);
    QTest::newRow("speed slider 1024") << 1024 << 768 << "SpeedSlider" << QRect(445, 39, 60, 20);
}

void TestPlaybackBar::partsLieWhereTheWidthPutsThem()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    // Laid out for 1920 x 1080 first, so the 1024 rows test moving parts that already have a
    // place.
    BarOnRoot fixture;
    QCOMPARE(fixture.bar.adjustSize(width, height), 0);  // placed again, not made again
    // findChild() looks at descendants and not at the object itself, so the row for the bar needs
    // its own comparison.
    QWidget* part = fixture.bar.objectName() == name ? &fixture.bar : fixture.bar.findChild<QWidget*>(name);
    QVERIFY(part);
    QCOMPARE(part->geometry(), rect);
    // Had the second adjustSize() built the controls again, there would be four sliders here.
    QCOMPARE(fixture.bar.findChildren<QSlider*>().size(), 2);
}

void TestPlaybackBar::rightGroupMovesWithTheSearchPanel()
{
    BarOnRoot fixture;
    // The same x values as in the 1920 rows of partsLieWhereTheWidthPutsThem_data(), in the order
    // of `group`.
    const QList<int> beside = {1338, 1392, 1436, 1515};
    const int group[] = {PHPanelButton::DigitalZoom, PHPanelButton::ZoomOut, PHPanelButton::ZoomIn,
                         PHPanelButton::Audio};
    // The bar grows by 351 on its left, and the right group moves by as much inside it. Digital
    // zoom goes from 1338 to 1689, which is the same place on the screen as before (351 + 1338).
    // Play keeps x = 6 in the bar and so moves left on the screen.
    fixture.bar.adjustWithoutVPanel();
    QCOMPARE(fixture.bar.geometry(), QRect(0, 1002, 1920, 78));
    QCOMPARE(fixture.bar.timeSlider()->geometry(), QRect(0, 0, 1920, 20));
    for (int k = 0; k < 4; ++k)
        QCOMPARE(fixture.xOf(group[k]), beside[k] + 351);
    QCOMPARE(fixture.xOf(PHPanelButton::Play), 6);
    // Going back has to give the first positions exactly; a shift added to the current x on every
    // call would show up here.
    fixture.bar.adjustWithVPanel();
    QCOMPARE(fixture.bar.geometry(), QRect(351, 1002, 1569, 78));
    QCOMPARE(fixture.bar.timeSlider()->geometry(), QRect(0, 0, 1569, 20));
    for (int k = 0; k < 4; ++k)
        QCOMPARE(fixture.xOf(group[k]), beside[k]);
}

void TestPlaybackBar::controlsFollowThePlayState_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<bool>("zoom");
    QTest::addColumn<bool>("playable");
    QTest::addColumn<bool>("playEnabled");
    QTest::addColumn<bool>("playChecked");
    QTest::addColumn<bool>("stepsEnabled");
    QTest::addColumn<bool>("reverseChecked");
    QTest::addColumn<bool>("zoomShown");
    QTest::addColumn<int>("speedValue");
    // mode, speed, backward, zoom, playable | Play enabled, Play checked,
    // steps enabled, Reverse checked, zoom shown, speed value.
    QTest::newRow("closed with a range") << 0 << 2 << true << true << true << true << false << false << false << false
                                         << 0;
    QTest::newRow("closed without a range")
        << 0 << 0 << false << false << false << false << false << false << false << false << 0;
    QTest::newRow("paused forward") << 1 << 3 << false << false << true << true << false << true << false << false << 3;
    // Speed 3 backward is expected at slider value 2, while the paused forward row expects 3 for
    // the same speed.
    QTest::newRow("playing backward at 3")
        << 2 << 3 << true << false << true << true << true << true << true << false << 2;
    QTest::newRow("playing with digital zoom")
        << 2 << 0 << false << true << true << true << true << true << false << true << 0;
}

void TestPlaybackBar::controlsFollowThePlayState()
{
    QFETCH(int, mode);
    QFETCH(int, speed);
    QFETCH(bool, backward);
    QFETCH(bool, zoom);
    QFETCH(bool, playable);
    QFETCH(bool, playEnabled);
    QFETCH(bool, playChecked);
    QFETCH(bool, stepsEnabled);
    QFETCH(bool, reverseChecked);
    QFETCH(bool, zoomShown);
    QFETCH(int, speedValue);
    BarOnRoot fixture;
    // Start from a playing, zoomed, moved state so every control has to change.
    fixture.host.state = {2, 4, false, true, true, true};
    fixture.bar.speedSlider()->setValue(4);
    fixture.bar.timeSlider()->setValue(50);
    fixture.bar.updatePlaybackPanel();
    // The values are positional: mode, speed, backward, digital zoom, playable and last the sound,
    // which is off here and makes the Audio check below expect false.
    fixture.host.state = {mode, speed, backward, zoom, playable, false};
    fixture.bar.updatePlaybackPanel();
    QCOMPARE(fixture.button(PHPanelButton::Play)->isEnabled(), playEnabled);
    QCOMPARE(fixture.button(PHPanelButton::Play)->isChecked(), playChecked);
    // Relies on the step buttons having consecutive indices from Stop to NextFile; a button put
    // between them in the enum is checked too.
    for (int i = PHPanelButton::Stop; i <= PHPanelButton::NextFile; ++i)
        QCOMPARE(fixture.button(i)->isEnabled(), stepsEnabled);
    QCOMPARE(fixture.button(PHPanelButton::Reverse)->isChecked(), reverseChecked);
    QCOMPARE(fixture.button(PHPanelButton::DigitalZoom)->isEnabled(), stepsEnabled);
    // isHidden() tells whether the button itself was hidden, whatever its parents do, so the
    // result does not depend on the root being on the screen.
    QCOMPARE(!fixture.button(PHPanelButton::ZoomIn)->isHidden(), zoomShown);
    QCOMPARE(!fixture.button(PHPanelButton::ZoomOut)->isHidden(), zoomShown);
    QCOMPARE(fixture.button(PHPanelButton::Audio)->isChecked(), false);
    QCOMPARE(fixture.bar.speedSlider()->value(), speedValue);
    QCOMPARE(fixture.bar.speedSlider()->isEnabled(), stepsEnabled);
    QCOMPARE(fixture.bar.timeSlider()->isEnabled(), stepsEnabled);
    // The slider was set to 50 above, so 0 proves a reset. In the other modes its value is left
    // unchecked.
    if (mode == 0)
        QCOMPARE(fixture.bar.timeSlider()->value(), 0);
}

void TestPlaybackBar::zoomButtonsLeaveTheRingWithoutDigitalZoom()
{
    BarOnRoot fixture;
    fixture.host.state = {2, 0, false, true, true, true};
    fixture.bar.updatePlaybackPanel();
    Ui_QPlaybackHPanelClass& form = fixture.bar.form();
    const QList<QWidget*> zoomed = tabRing(form.timeSlider());
    QVERIFY(zoomed.contains(form.button(PHPanelButton::ZoomIn)));
    QCOMPARE(zoomed.size(), 11);  // all but the snapshot button
    fixture.host.state.digitalZoom = false;
    fixture.bar.updatePlaybackPanel();
    const QList<QWidget*> plain = tabRing(form.timeSlider());
    // Two fewer than the 11 before: zoom in and zoom out have dropped out and the other controls
    // have stayed.
    QCOMPARE(plain.size(), 9);
    QVERIFY(!plain.contains(form.button(PHPanelButton::ZoomIn)));
    QVERIFY(!plain.contains(form.button(PHPanelButton::ZoomOut)));
    // The ring closes: Tab from Audio, the last, comes back to the time slider.
    form.button(PHPanelButton::Audio)->setFocus();
    sendKey(form.button(PHPanelButton::Audio), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.timeSlider());
}

// The two spies count reports from the bar, not signals of the button. Each report carries the
// button's index and then true for a press or false for a release.
void TestPlaybackBar::heldPressMovedOffReportsOnePressAndNoRelease()
{
    BarOnRoot fixture;
    fixture.host.state = {1, 0, false, false, true, true};
    fixture.bar.updatePlaybackPanel();
    QSignalSpy presses(&fixture.bar, &PHPanel::controlPHPanelButtonClicked);
    QSignalSpy releases(&fixture.bar, &PHPanel::controlPHPanelButtonReleased);
    QPanelButton_V2* stop = fixture.button(PHPanelButton::Stop);
    // Pressed, dragged off with the left button held: the button's release
    // arrives while the button is still down.
    setLeftButtonHeldForTest(true);
    QTest::mousePress(stop, Qt::LeftButton);
    QTest::mouseMove(&fixture.bar, QPoint(400, 60));
    emit stop->pressed();  // dragged back on: no second press report
    // The hook still says the left button is held, so the bar must take this release for a drag
    // off the button and not report it.
    emit stop->released();
    setLeftButtonHeldForTest(false);
    QCOMPARE(presses.size(), 1);
    QCOMPARE(presses.at(0).at(0).toInt(), int(PHPanelButton::Stop));
    QCOMPARE(presses.at(0).at(1).toBool(), true);
    // Released over the bar outside the buttons: nothing reported, and the
    // next press is reported again.
    QTest::mouseRelease(&fixture.bar, Qt::LeftButton, {}, QPoint(400, 60));
    QCOMPARE(releases.size(), 0);
    // The hook now says the button is up, so this click gives a full pair: presses go from 1 to 2
    // and releases from 0 to 1.
    QTest::mouseClick(stop, Qt::LeftButton);
    resetLeftButtonHeldForTest();
    QCOMPARE(presses.size(), 2);
    QCOMPARE(releases.size(), 1);
    QCOMPARE(releases.at(0).at(1).toBool(), false);
}

void TestPlaybackBar::keyPressAndReleaseReportOnceEach()
{
    BarOnRoot fixture;
    fixture.host.state = {2, 0, false, false, true, true};
    fixture.bar.updatePlaybackPanel();
    QSignalSpy presses(&fixture.bar, &PHPanel::controlPHPanelButtonClicked);
    QSignalSpy releases(&fixture.bar, &PHPanel::controlPHPanelButtonReleased);
    QPanelButton_V2* play = fixture.button(PHPanelButton::Play);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        play->setFocus();
        QTest::keyPress(play, key);
        // The counts run on over both keys: 1 and 0 after Space goes down, 1 and 1 after it comes
        // up, then 2 and 1, and 2 and 2 for Return.
        QCOMPARE(presses.size(), releases.size() + 1);
        QTest::keyRelease(play, key);
        QCOMPARE(presses.size(), releases.size());
    }
    QCOMPARE(presses.size(), 2);
    QCOMPARE(releases.at(0).at(0).toInt(), int(PHPanelButton::Play));
}

void TestPlaybackBar::snapshotNeverShowsAndLanguageChangeKeepsCheckedTips()
{
    BarOnRoot fixture;
    fixture.host.state = {2, 0, false, true, true, true};
    fixture.bar.updatePlaybackPanel();
    Ui_QPlaybackHPanelClass& form = fixture.bar.form();
    // Asking for the button outright must still leave it hidden.
    form.setButtonVisible(PHPanelButton::Snapshot, true);
    QVERIFY(form.button(PHPanelButton::Snapshot)->isHidden());
    // Playing with sound on checks both buttons, and a checked button's tip names what a click
    // would do next.
    QCOMPARE(form.button(PHPanelButton::Play)->toolTip(), QStringLiteral("Pause"));
    QCOMPARE(form.button(PHPanelButton::Audio)->toolTip(), QStringLiteral("Mute"));
    // Emptied first, so that "Pause" below can come just from the language change and not be left
    // over from before.
    form.button(PHPanelButton::Play)->setToolTip(QString());
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers before it returns, which is why the event can live on the stack.
    QApplication::sendEvent(&fixture.bar, &change);
    QCOMPARE(form.button(PHPanelButton::Play)->toolTip(), QStringLiteral("Pause"));
    QCOMPARE(form.button(PHPanelButton::Stop)->toolTip(), QStringLiteral("Stop"));
}

void TestPlaybackBar::backgroundFillsTheWholeBar_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (QSize screen : {QSize(2560, 1440), QSize(3840, 2160)})
        QTest::addRow("%dx%d", screen.width(), screen.height()) << screen.width() << screen.height();
}

// The background picture is 1920 wide: on a wider bar the automatic
// background fills the rest, beside the search panel and without it.
void TestPlaybackBar::backgroundFillsTheWholeBar()
{
    QFETCH(int, width);
    QFETCH(int, height);
    BarOnRoot fixture(width, height);
    // A child is drawn only inside its parent, so the root has to cover the bar, which for a
    // height of 1440 starts at 1362.
    fixture.root.widget()->resize(width, height);
    const QColor fill(190, 209, 231);
    for (bool withPanel : {true, false}) {
        if (withPanel)
            fixture.bar.adjustWithVPanel();
        else
            fixture.bar.adjustWithoutVPanel();
        // Grabbed through the root, as the screen shows it: the bar's own
        // grab would fill its background as a top-level picture.
        const QImage shot = fixture.root.widget()->grab(fixture.bar.geometry()).toImage();
        // An image's width counts device pixels, so this holds at a scale factor of 1. At 2560 it
        // is 2209 beside the panel and 2560 without it.
        QCOMPARE(shot.width(), withPanel ? width - 351 : width);
        // Just past the picture and at the far right, above the buttons and
        // below them.
        for (int x : {1920, shot.width() - 1}) {
            // The time slider covers rows 0 to 19 and the right-hand buttons rows 30 to 67, so
            // these four rows show bare background; 77 is the bar's last row. Column 1920 is the
            // first one past the picture.
            for (int y : {21, 28, 70, 77})
                QCOMPARE(shot.pixelColor(x, y), fill);
        }
    }
}

// Makes a QApplication, which widgets need, and runs the slots. The moc output is included after
// it because the Q_OBJECT class is declared in a .cpp and not in a header.
QTEST_MAIN(TestPlaybackBar)
#include "test_playback_bar.moc"
