// The side panel on its own (a live window without a session behind it):
// its geometry from the window's height, the preset list's texts, the press
// and release reports of its buttons, and the keyboard ring.
#include "core/SessionGlobals.h"
#include "live/panels/PresetListText.h"
#include "live/panels/QCameraPage.h"
#include "live/panels/Ui_QMonitorPanelClass.h"
#include "live/panels/VPanel.h"
#include "live/panels/VPanelGeometry.h"
#include "live/window/MainWin.h"
#include "tests/support/FocusMarkCheck.h"
#include "tests/support/TestAppTree.h"
#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/focus/LeftButtonStateTestHook.h"
#include "widgets/panel/QPanelButton.h"
#include "widgets/panel/QPanelComboBox.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// A live window and a side panel under one root widget, with the process-wide pointers the panel's
// code reads set to them. Tests that need widgets build one each as a local, so the globals are
// set and cleared around a single test; two fixtures alive at once would overwrite each other's
// globals.
struct SidePanelFixture {
    explicit SidePanelFixture(int height = 1080)
    {
        rootWidget = root.widget();
        // The mode is a process-wide value, so it is set here rather than taken as an earlier test
        // left it; 0 is live view, 1 playback.
        nCurrentMode = 0;
        mainWin = new MainWin(root.widget(), Qt::WindowFlags());
        panel = std::make_unique<VPanel>(root.widget());
        panel->setHost(mainWin);
        // The return value is kept instead of checked, because QCOMPARE in a constructor could not
        // end the calling test. Tests that depend on the layout compare it with 0 themselves.
        result = panel->adjustSize(1920, height);
        panel->show();
        // Activation follows show() because Qt gives keyboard focus only within the active window,
        // and the tests of keys, Tab and the focus mark depend on focus.
        root.activate();
    }
    // The panel goes before the window it has as host, and both before the root member, whose
    // widget is their parent and would otherwise delete them itself. The globals are nulled last
    // so that nothing later reads a pointer to a deleted widget, and the held-button override does
    // not reach the next test.
    ~SidePanelFixture()
    {
        resetLeftButtonHeldForTest();
        panel.reset();
        delete mainWin;
        mainWin = nullptr;
        rootWidget = nullptr;
    }
    Ui_QMonitorPanelClass* ui() const { return panel->form(); }
    QPanelButton* button(int index) const { return ui()->button(index); }

    // Members are built in this order and destroyed in reverse, so the tree exists before the
    // first widget and outlasts the root.
    TestAppTree tree;
    WidgetTestRoot root;
    std::unique_ptr<VPanel> panel;
    // Starts at a value other than the 0 of a successful layout, so it cannot pass for success
    // before adjustSize has run.
    int result = -1;
};

// Decodes its argument as UTF-8, the encoding of the literals here. It builds expected texts; the
// Shift-JIS input of a row is given as raw bytes.
QString shiftJis(const char* bytes) { return QString::fromUtf8(bytes); }

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending.
class TestSidePanel : public QObject {
    Q_OBJECT
private slots:
    void layout_data()
    {
        // Column names must match the QFETCH names in layout() and the types must agree, as Qt
        // looks them up by text at run time.
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<QRect>("page");
        QTest::addColumn<QRect>("pad");
        QTest::addColumn<QRect>("combo");
        QTest::addColumn<QRect>("label");
        QTest::addColumn<QRect>("logo");
        QTest::addColumn<QRect>("date");
        QTest::addColumn<QRect>("time");
        // Only the page stretches with the height; what lies below it moves down unchanged. For
        // 1080 the panel is 1080 - 53 = 1027 high and the page 1027 - 341 = 686, the pad starts at
        // 24 + 686 + 22 = 732 and the date strip at 732 + 233 = 965, which leaves 16 pixels under
        // the strip.
        QTest::newRow("1080") << 1080 << QRect(0, 53, 307, 1027) << QRect(12, 24, 282, 686) << QRect(12, 732, 282, 233)
                              << QRect(18, 821, 150, 30) << QRect(18, 796, 160, 20) << QRect(12, 965, 282, 46)
                              << QRect(158, 980, 60, 20) << QRect(230, 980, 54, 20);
        QTest::newRow("768") << 768 << QRect(0, 53, 307, 715) << QRect(12, 24, 282, 374) << QRect(12, 420, 282, 233)
                             << QRect(18, 509, 150, 30) << QRect(18, 484, 160, 20) << QRect(12, 653, 282, 46)
                             << QRect(158, 668, 60, 20) << QRect(230, 668, 54, 20);
        QTest::newRow("1024") << 1024 << QRect(0, 53, 307, 971) << QRect(12, 24, 282, 630) << QRect(12, 676, 282, 233)
                              << QRect(18, 765, 150, 30) << QRect(18, 740, 160, 20) << QRect(12, 909, 282, 46)
                              << QRect(158, 924, 60, 20) << QRect(230, 924, 54, 20);
    }
    // The layout's rectangles, and the widgets the panel places from them:
    // the camera page, the preset list, and each pad button at the pad's
    // origin plus its design rectangle (the two unused ones zero-sized).
    void layout()
    {
        QFETCH(int, height);
        QFETCH(QRect, panel);
        QFETCH(QRect, page);
        QFETCH(QRect, pad);
        QFETCH(QRect, combo);
        QFETCH(QRect, label);
        QFETCH(QRect, logo);
        QFETCH(QRect, date);
        QFETCH(QRect, time);
        // The calculation is checked alone first, so a wrong rectangle shows up here before the
        // widgets placed from it are compared.
        const VPanelGeometry g = VPanelLayout::compute(height);
        QCOMPARE(g.panel, panel);
        QCOMPARE(g.page, page);
        QCOMPARE(g.pad, pad);
        QCOMPARE(g.combo, combo);
        QCOMPARE(g.presetLabel, label);
        QCOMPARE(g.dateTime, logo);
        QCOMPARE(g.date, date);
        QCOMPARE(g.time, time);

        SidePanelFixture f(height);
        QCOMPARE(f.result, 0);
        QCOMPARE(f.panel->geometry(), panel);
        QCOMPARE(f.ui()->controlPages()->geometry(), page);
        QCOMPARE(f.ui()->presetComboBox()->geometry(), combo);
        // The offsets are fixed within the pad, so they hold for every row: at height 768 the pad
        // starts at (12, 420) and this button lands at (212, 477).
        QCOMPARE(f.button(PtzUpButton)->geometry(), QRect(pad.x() + 200, pad.y() + 57, 34, 44));
        QCOMPARE(f.button(ZoomInButton)->geometry(), QRect(pad.x() + 231, pad.y() + 186, 43, 40));
        QCOMPARE(f.button(ManualRecordingButton)->geometry(), QRect(pad.x() + 10, pad.y() + 7, 40, 40));
        for (int unused : {MicrophoneButton, SnapshotButton}) {
            QVERIFY(f.button(unused)->isHidden());
            QVERIFY(f.button(unused)->size().isEmpty());
        }
        // A second layout for another height moves what the first made.
        QCOMPARE(f.panel->adjustSize(1920, 1080), 0);
        // The pad for 1080 starts at (12, 732), giving 12 + 200 = 212 and 732 + 57 = 789. An
        // offset added to the previous position instead of the pad's origin would fail in the rows
        // of other heights.
        QCOMPARE(f.button(PtzUpButton)->geometry(), QRect(212, 789, 34, 44));
    }

    void presetItems_data()
    {
        QTest::addColumn<QList<QByteArray>>("names");  // "<null>" for an absent name
        QTest::addColumn<QByteArray>("umsid");
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QStringList>("items");
        // A name with these bytes counts as invalid and is dropped, unlike an absent or empty
        // name, which keeps its place under a default text.
        const QByteArray marker("\x01\x02\x03");
        const QByteArray other("UID0000000000001");
        QTest::newRow("invalid between two valid leaves no gap")
            << QList<QByteArray>{"Entrance", marker, "Yard"} << other << 0 << QStringList{"Entrance", "Yard"};
        // The default's number is the slot's position counted from 1, not a running count of
        // defaults: the third slot becomes "Preset 3" though it is only the second one without a
        // name.
        QTest::newRow("absent and empty names take their slot's default")
            << QList<QByteArray>{"<null>", "Gate", ""} << other << 0 << QStringList{"Preset 1", "Gate", "Preset 3"};
        QTest::newRow("Japanese interface reads Shift-JIS")
            << QList<QByteArray>{"\x93\x8c\x8b\x9e"} << other << 2 << QStringList{shiftJis("東京")};
        QTest::newRow("other languages read UTF-8")
            << QList<QByteArray>{"\xe6\x9d\xb1"} << other << 0 << QStringList{shiftJis("東")};
        // Same code page as the Japanese row, but with this umsid the bytes are read as UTF-8. The
        // default text for an absent name still applies.
        QTest::newRow("UTF-8 camera ignores the code page")
            << QList<QByteArray>{"\xe6\x9d\xb1", "<null>"} << QByteArray("0000000b0000000a") << 2
            << QStringList{shiftJis("東"), "Preset 2"};
        QTest::newRow("more than ten names are cut")
            << QList<QByteArray>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"} << other << 0
            << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    }
    void presetItems()
    {
        QFETCH(QList<QByteArray>, names);
        QFETCH(QByteArray, umsid);
        QFETCH(int, codePage);
        QFETCH(QStringList, items);
        // These pointers borrow the buffers of the fetched names, so names must stay alive and
        // unchanged until the last call that uses them.
        std::vector<const char*> pointers;
        for (const QByteArray& name : names)
            pointers.push_back(name == "<null>" ? nullptr : name.constData());
        QCOMPARE(PresetListText::items(pointers.data(), int(pointers.size()), umsid.constData(), codePage), items);
        // A null array gives an empty list even with a count of 3, so the count alone must not
        // lead to a read.
        QVERIFY(PresetListText::items(nullptr, 3, umsid.constData(), 0).isEmpty());
    }

    void numericReferenceNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        // A name is decoded only if it consists wholly of eight-character groups: "&#", five
        // digits and ";". Here 26481 and 20140 are the code points of the two characters expected.
        QTest::newRow("two groups, two characters") << QByteArray("&#26481;&#20140;") << shiftJis("東京");
        // The second semicolon keeps the name at eight characters, so it is the four digits that
        // rule it out and not the length.
        QTest::newRow("four digits: read as text") << QByteArray("&#6481;;") << QString("&#6481;;");
        QTest::newRow("a surrogate: read as text") << QByteArray("&#55357;") << QString("&#55357;");
        QTest::newRow("beyond 16 bits: read as text") << QByteArray("&#70000;") << QString("&#70000;");
        QTest::newRow("zero: read as text") << QByteArray("&#00000;") << QString("&#00000;");
        // One group that does not fit makes the whole name plain text; the valid first group is
        // not decoded on its own.
        QTest::newRow("a later group of another form") << QByteArray("&#26481;abcdefgh") << QString("&#26481;abcdefgh");
        QTest::newRow("sign in the digits") << QByteArray("&#-2648;") << QString("&#-2648;");
    }
    void numericReferenceNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        const char* names[] = {name.constData()};
        QCOMPARE(PresetListText::items(names, 1, "", 0), QStringList{shown});
    }

    // A press is reported once until its release; a release while the left
    // button is still held (dragged off the button) is not a click, and a
    // release on the panel itself re-arms the press report.
    void pressAndReleaseReports()
    {
        SidePanelFixture f;
        QSignalSpy pressed(f.panel.get(), &VPanel::controlPanelButtonClicked);
        QSignalSpy released(f.panel.get(), &VPanel::controlPanelButtonReleased);
        QPanelButton* audio = f.button(AudioButton);

        QTest::mousePress(audio, Qt::LeftButton);
        // The panel's code asks for the state of the left button, which synthetic mouse events
        // need not change. The override states it, and must be set before the release that is to
        // count as a click.
        setLeftButtonHeldForTest(false);
        QTest::mouseRelease(audio, Qt::LeftButton);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.at(0), (QList<QVariant>{AudioButton, true, false}));
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.at(0).at(0).toInt(), int(AudioButton));
        QCOMPARE(released.at(0).at(1).toBool(), false);

        QPanelButton* digitalZoom = f.button(DigitalZoomButton);
        QTest::mousePress(digitalZoom, Qt::LeftButton);
        setLeftButtonHeldForTest(true);
        QTest::mouseRelease(digitalZoom, Qt::LeftButton);
        // The release is swallowed, so the count stays at 1 and the press report stays disarmed
        // for the audio press that follows.
        QCOMPARE(released.count(), 1);
        QTest::mousePress(audio, Qt::LeftButton);
        QCOMPARE(pressed.count(), 2);  // not armed: the press stays unreported
        setLeftButtonHeldForTest(false);
        // The point lies above the camera page, which starts at y 24, so the panel itself gets the
        // release. That re-arms the report, and the next press brings the count from 2 to 3.
        QTest::mouseRelease(f.panel.get(), Qt::LeftButton, {}, QPoint(150, 5));
        QTest::mouseRelease(audio, Qt::LeftButton);
        QTest::mousePress(digitalZoom, Qt::LeftButton);
        QCOMPARE(pressed.count(), 3);
        QCOMPARE(pressed.last().at(0).toInt(), int(DigitalZoomButton));
    }

    // Space and Return on a focused button press and release it once each.
    void keyPressOnAFocusedButton()
    {
        SidePanelFixture f;
        // With the button taken as held, a release would not be reported, so the state is fixed
        // before the keys are sent.
        setLeftButtonHeldForTest(false);
        QSignalSpy pressed(f.panel.get(), &VPanel::controlPanelButtonClicked);
        QSignalSpy released(f.panel.get(), &VPanel::controlPanelButtonReleased);
        QPanelButton* audio = f.button(AudioButton);
        audio->setFocus();
        QVERIFY(audio->hasFocus());
        sendKey(audio, Qt::Key_Space);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(released.count(), 1);
        sendKey(audio, Qt::Key_Return);
        QCOMPARE(pressed.count(), 2);
        QCOMPARE(released.count(), 2);
        QCOMPARE(released.last().at(0).toInt(), int(AudioButton));
    }

    // The focused button carries the focus mark over its skin picture,
    // checked or not.
    void focusedButtonIsMarked()
    {
        SidePanelFixture f;
        for (int index : {int(AudioButton), int(DigitalZoomButton)}) {
            QPanelButton* button = f.button(index);
            QPanelButton* other = f.button(index == AudioButton ? DigitalZoomButton : AudioButton);
            // Qt ignores setChecked on a button that is not checkable. The loop then covers both
            // looks: audio unchecked, digital zoom checked.
            button->setCheckable(true);
            button->setChecked(index == DigitalZoomButton);
            const QString fault = focusMarkFault(button, other);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }

    // Tab cycles over what is shown and enabled only; Shift+Tab goes back
    // and a disabled preset list is left out.
    void tabRingOverShownAndEnabledControls()
    {
        SidePanelFixture f;
        Ui_QMonitorPanelClass* ui = f.ui();
        // One entry is enough to enable the preset list and so give it a place in the ring, which
        // is set up after the list is filled.
        ui->setComboboxItems(QStringList{"Gate"}, 0);
        ui->setKeyboardControlOrder();
        QWidget* const ring[] = {f.button(ManualRecordingButton), f.button(AudioButton), ui->presetComboBox(),
                                 f.button(DigitalZoomButton)};
        ring[0]->setFocus();
        // Four steps go once round: steps 1 to 3 reach ring[1] to ring[3], and step 4 gives 4 % 4
        // = 0, back at the start. Shift+Tab from there must therefore wrap to ring[3].
        for (int step = 1; step <= 4; ++step) {
            sendKey(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), ring[step % 4]);
        }
        sendKey(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), ring[3]);

        ui->setComboboxItems(QStringList(), 0);
        QVERIFY(!ui->presetComboBox()->isEnabled());
        QCOMPARE(ui->presetComboBox()->itemText(0), QString("None"));
        // The order is set again now that the list is disabled, so Tab goes from audio straight to
        // digital zoom.
        ui->setKeyboardControlOrder();
        f.button(AudioButton)->setFocus();
        sendKey(f.button(AudioButton), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.button(DigitalZoomButton));
        // The Right key moves on through the same ring as Tab, including the wrap from the last
        // button to the first.
        sendKey(f.button(DigitalZoomButton), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), f.button(ManualRecordingButton));
    }

    // Without a stream on the selected tile only Audio stays, checked as the
    // sound option says, and the preset list shows a disabled "None".
    void refreshWithoutAStreamLeavesOnlyAudio()
    {
        SidePanelFixture f;
        mainWin->monitorSetting.bAudioOn = true;
        f.panel->updateMonitorPanel();
        // isHidden() reads the button's own flag, so the loop compares what the refresh chose for
        // each button, whatever the state of its parents.
        for (int i = 0; i < VPanelButtons::kButtonCount; ++i)
            QCOMPARE(!f.button(i)->isHidden(), i == AudioButton);
        QVERIFY(f.button(AudioButton)->isChecked());
        QCOMPARE(f.ui()->presetComboBox()->count(), 1);
        QCOMPARE(f.ui()->presetComboBox()->itemText(0), QString("None"));
        QVERIFY(!f.ui()->presetComboBox()->isEnabled());
        QCOMPARE(f.ui()->presetComboBox()->maxVisibleItems(), 1);

        // Hidden, the panel does not refresh.
        mainWin->monitorSetting.bAudioOn = false;
        f.panel->hide();
        f.panel->updateMonitorPanel();
        // The option is now off, so a refresh would have cleared the check; the button still shows
        // the state from before the panel was hidden.
        QVERIFY(f.button(AudioButton)->isChecked());
    }

    // A language change retranslates the tool tips by check state, the
    // preset list's "None" and the default preset names.
    void languageChangeRetranslates()
    {
        SidePanelFixture f;
        mainWin->monitorSetting.bAudioOn = true;
        f.panel->updateMonitorPanel();
        TableTranslator translator;
        // Context and source text must both match the lookup. Audio is checked and so shows
        // "Mute", digital zoom is unchecked and shows its enabling text, and "None" is looked up
        // under QObject, not the panel's class.
        translator.add("QMonitorPanelClass", "Mute", QStringLiteral("Stumm"));
        translator.add("QMonitorPanelClass", "Enable digital zoom", QStringLiteral("Digitalzoom"));
        translator.add("QMonitorPanelClass", "Preset 2", QStringLiteral("Position 2"));
        translator.add("QObject", "None", QStringLiteral("Keine"));
        QCoreApplication::installTranslator(&translator);
        // Qt passes the language change on to the widgets through posted events, so the texts are
        // compared only after the event loop has handled them, here and again after the removal.
        QCoreApplication::processEvents();
        QCOMPARE(f.button(AudioButton)->toolTip(), QStringLiteral("Stumm"));
        QCOMPARE(f.button(DigitalZoomButton)->toolTip(), QStringLiteral("Digitalzoom"));
        QCOMPARE(f.ui()->presetComboBox()->itemText(0), QStringLiteral("Keine"));
        // The given name stays as it is, while the null second slot takes its default through the
        // translator: "Preset 2" becomes "Position 2".
        const char* names[] = {"Gate", nullptr};
        QCOMPARE(PresetListText::items(names, 2, "", 0), (QStringList{"Gate", "Position 2"}));
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
        QCOMPARE(f.button(AudioButton)->toolTip(), QStringLiteral("Mute"));
    }
};

// Supplies main() with the application object that must exist before any widget is made.
QTEST_MAIN(TestSidePanel)
#include "test_side_panel.moc"
