// The side panel's PTZ buttons, clicked with the pointer, against the PTZ
// command numbers the recorder simulator receives; and the side panel's
// Zoom out of a digitally zoomed tile released off the button.
#include "SidePanelSession.h"

#include "media/stream/QHttpMonitorStream.h"
#include "video/QVideoWindow.h"

using sidepanel::SidePanelSession;

namespace {

// Holds the left button for the test's pointer the way the toolkit would
// report it between a press and a release.
struct HeldLeftButton {
    HeldLeftButton() { setLeftButtonHeldForTest(true); }
    ~HeldLeftButton() { setLeftButtonHeldForTest(false); }
};

}  // namespace

class TestSidePanelPtz : public QObject {
    Q_OBJECT
private slots:
    // One click on each button: exactly its command, once, for the selected
    // tile's channel; then the preset list's command 12 with the recorder's
    // number of the chosen preset.
    void buttonsSendTheirPtzCommands()
    {
        SidePanelSession s;
        QVERIFY(s.start());
        s.select(sidepanel::kPresetChannel);
        const struct {
            int button;
            const char* command;
        } rows[] = {
            {PtzUpButton, "ch=8&command=0"},       {PtzDownButton, "ch=8&command=1"},
            {PtzLeftButton, "ch=8&command=2"},     {PtzRightButton, "ch=8&command=3"},
            {PtzLeftUpButton, "ch=8&command=4"},   {PtzRightUpButton, "ch=8&command=5"},
            {PtzLeftDownButton, "ch=8&command=6"}, {PtzRightDownButton, "ch=8&command=7"},
            {ZoomInButton, "ch=8&command=8"},      {ZoomOutButton, "ch=8&command=9"},
            {FocusFarButton, "ch=8&command=10"},   {FocusNearButton, "ch=8&command=11"},
            {PtzHomeButton, "ch=8&command=13"},
        };
        for (const auto& row : rows) {
            s.sim.clearRequestLog();
            QPanelButton* pad = s.button(row.button);
            QVERIFY2(pad->isVisible() && pad->isEnabled(), row.command);
            QTest::mouseClick(pad, Qt::LeftButton);
            QVERIFY2(s.waitForPtzCommands(1), row.command);
            QTest::qWait(50);
            QCOMPARE(s.ptzCommands(), QList<QByteArray>{row.command});
            QVERIFY2(!s.window->ptzTimer->isActive(), row.command);
        }
        s.sim.clearRequestLog();
        QPanelComboBox* list = s.ui()->presetComboBox();
        QVERIFY(list->isVisible());
        emit list->activated(0);
        QVERIFY(s.waitForPtzCommands(1));
        QCOMPARE(s.ptzCommands(), QList<QByteArray>{"ch=8&command=12&arg=0"});
    }

    // Zoom out held on the side panel steps while the button is held; a
    // release off the button reaches no button handler, and the zoom must
    // stop all the same.
    void zoomOutStopsWhenReleasedOffTheButton()
    {
        SidePanelSession s;
        QVERIFY(s.start());
        QVERIFY(s.everyTileShowsPictures(sidepanel::kChannels - 1));
        s.select(0);
        QHttpMonitorStream* stream = s.stream(0);
        s.release(DigitalZoomButton);
        QVERIFY(stream->isDigitalZoomEnabled());
        {
            const HeldLeftButton held;
            s.press(ZoomInButton);
            QVERIFY(QTest::qWaitFor([&] { return !s.window->zoomInTimer->isActive(); }, 5000));
            s.release(ZoomInButton);
        }
        const int largest = stream->digitalZoomLevel();
        QVERIFY(largest > 2);
        {
            const HeldLeftButton held;
            s.press(ZoomOutButton);
        }  // released off the button: no release reaches the panel
        QCOMPARE(stream->digitalZoomLevel(), largest - 1);
        QTest::qWait(10 * mainWinTimers().zoomRepeatMs);
        QCOMPARE(stream->digitalZoomLevel(), largest - 1);
        QVERIFY(!s.window->zoomOutTimer->isActive());
    }
};

QTEST_MAIN(TestSidePanelPtz)
#include "test_side_panel_ptz.moc"
