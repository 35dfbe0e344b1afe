// The side panel's PTZ buttons, clicked with the pointer, against the PTZ
// command numbers the recorder simulator receives.
#include "SidePanelSession.h"

using sidepanel::SidePanelSession;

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
};

QTEST_MAIN(TestSidePanelPtz)
#include "test_side_panel_ptz.moc"
