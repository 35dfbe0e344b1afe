// The sequential-interval and monitor options dialogs on their own: their
// forms at the design and other screen sizes, key routes (with an invalid
// interval too), the pointer grab, how they report their end, the F5 switch,
// the Reset button with its message box, the check boxes and a language
// change.
#include "MonitorDialogsFixture.h"

#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/boxes/QMyMessageBoxUi.h"
#include "tests/support/ScreenTimers.h"
#include "widgets/panel/QPanelSpinBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using monitordialogs::MonitorDialogsFixture;

namespace {

QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

QStringList focusWalk(int key, int presses, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QStringList names{MonitorDialogsFixture::focusName()};
    for (int k = 0; k < presses; ++k) {
        sendKey(QApplication::focusWidget(), key, modifiers);
        names << MonitorDialogsFixture::focusName();
    }
    return names;
}

void pressF5(QWidget* on, int times)
{
    for (int k = 0; k < times; ++k)
        sendKey(on, Qt::Key_F5);
}

}  // namespace

class TestMonitorDialogs : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { CKbMsFilter::m_nCurrentGroupID = -1; }

    void dialogCentred_data();
    void dialogCentred();
    void formRectangles_data();
    void formRectangles();
    void sequentialKeyRoutes();
    void invalidIntervalLeavesOkOut();
    void pointerGrabFollowsTheControls();
    void closingReportsAndLeavesNoGrab_data();
    void closingReportsAndLeavesNoGrab();
    void fiveF5PressesWithinTheWindow();
    void resetShowsItsMessageAndStaysDisabled();
    void checkBoxAccessors_data();
    void checkBoxAccessors();
    void keyboardReachesTheOptions();
    void languageChangeRetranslates();
    void rootWindowDeletedBeforeTheOptionsDialog();
};

// Both keep their design size and are centred, truncating.
void TestMonitorDialogs::dialogCentred_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("sequential");
    QTest::addColumn<QRect>("options");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(685, 440, 550, 200) << QRect(540, 345, 840, 390);
    QTest::newRow("1024x768") << QSize(1024, 768) << QRect(237, 284, 550, 200) << QRect(92, 189, 840, 390);
    QTest::newRow("1280x1024") << QSize(1280, 1024) << QRect(365, 412, 550, 200) << QRect(220, 317, 840, 390);
    QTest::newRow("2560x1440") << QSize(2560, 1440) << QRect(1005, 620, 550, 200) << QRect(860, 525, 840, 390);
    QTest::newRow("odd 1025x769") << QSize(1025, 769) << QRect(237, 284, 550, 200) << QRect(92, 189, 840, 390);
}

void TestMonitorDialogs::dialogCentred()
{
    QFETCH(QSize, screen);
    MonitorDialogsFixture f(screen);
    QCOMPARE(f.sequentialResult, 0);
    QCOMPARE(f.optionsResult, 0);
    QTEST(f.sequential->geometry(), "sequential");
    QTEST(f.options->geometry(), "options");
    QCOMPARE(f.options->messageBox()->width(), 380);
    QVERIFY(f.options->messageBox()->isHidden());
    // A second layout places the same widgets again.
    QPushButton* ok = f.seqUi()->okButton;
    QCOMPARE(f.sequential->adjustSize(1920, 1080), 0);
    QCOMPARE(f.seqUi()->okButton, ok);
    QCOMPARE(f.sequential->geometry(), QRect(685, 440, 550, 200));
}

// Rectangles relative to each widget's parent.
void TestMonitorDialogs::formRectangles_data()
{
    QTest::addColumn<bool>("options");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("parent");
    const struct {
        bool options;
        const char* name;
        QRect rect;
        const char* parent;
    } rows[] = {
        {false, "okButton", {145, 120, 120, 40}, "QSequentialSettingDialogClass"},
        {false, "cancelButton", {285, 120, 120, 40}, "QSequentialSettingDialogClass"},
        {false, "label", {30, 50, 202, 32}, "QSequentialSettingDialogClass"},
        {false, "label_2", {350, 50, 172, 32}, "QSequentialSettingDialogClass"},
        {false, "spinBox", {240, 50, 92, 32}, "QSequentialSettingDialogClass"},
        {true, "monitorSetTabWidget", {30, 30, 780, 270}, "QMonitorSettingsDialogClass"},
        {true, "eventNotiGroupBox", {20, 20, 740, 90}, "generalTab"},
        {true, "eventNotiCheckBox", {20, 30, 700, 20}, "eventNotiGroupBox"},
        {true, "popoutDialogCheckBox", {20, 60, 700, 20}, "eventNotiGroupBox"},
        {true, "displayOrderGroupBox", {20, 130, 740, 100}, "generalTab"},
        {true, "resetDisplayButton", {20, 30, 140, 30}, "displayOrderGroupBox"},
        {true, "displayOrderLabel", {180, 30, 540, 60}, "displayOrderGroupBox"},
        {true, "videoWinGroupBox", {20, 20, 740, 120}, "videoTab"},
        {true, "highlightCheckBox", {20, 30, 700, 20}, "videoWinGroupBox"},
        {true, "unauthorizedCheckBox", {20, 60, 700, 20}, "videoWinGroupBox"},
        {true, "unconfiguredCheckBox", {20, 90, 700, 20}, "videoWinGroupBox"},
        {true, "digitalZoomGroupBox", {20, 160, 740, 60}, "videoTab"},
        {true, "onlyOneCheckBox", {20, 30, 700, 20}, "digitalZoomGroupBox"},
        {true, "okButton", {520, 320, 140, 40}, "QMonitorSettingsDialogClass"},
        {true, "cancelButton", {670, 320, 140, 40}, "QMonitorSettingsDialogClass"},
    };
    for (const auto& row : rows)
        QTest::addRow("%s %s", row.options ? "options" : "sequential", row.name)
            << row.options << QString::fromLatin1(row.name) << row.rect << QString::fromLatin1(row.parent);
}

void TestMonitorDialogs::formRectangles()
{
    QFETCH(bool, options);
    QFETCH(QString, name);
    MonitorDialogsFixture f(QSize(1024, 768));
    QWidget* dialog = options ? static_cast<QWidget*>(f.options) : f.sequential;
    auto* widget = dialog->findChild<QWidget*>(name);
    QVERIFY(widget);
    QTEST(widget->geometry(), "rect");
    QTEST(widget->parentWidget()->objectName(), "parent");
    QCOMPARE(widget->font().family(), QStringLiteral("Arial"));
    QCOMPARE(widget->font().pointSize(), 14);
}

// Tab: spin box, OK, Cancel and round; Shift+Tab the other way and never
// out of the dialog. Right and Left between the buttons; Up and Down step
// the spin box but are swallowed on the buttons.
void TestMonitorDialogs::sequentialKeyRoutes()
{
    MonitorDialogsFixture f;
    QVERIFY(f.open(f.sequential));
    QCOMPARE(f.focusName(), QStringLiteral("spinBox"));
    QCOMPARE(focusWalk(Qt::Key_Tab, 3), (QStringList{"spinBox", "okButton", "cancelButton", "spinBox"}));
    QCOMPARE(focusWalk(Qt::Key_Backtab, 3), (QStringList{"spinBox", "cancelButton", "okButton", "spinBox"}));
    QVERIFY2(shiftTabEscapes(f.sequential).isEmpty(), qPrintable(shiftTabEscapes(f.sequential).join(", ")));
    f.seqUi()->okButton->setFocus();
    QCOMPARE(focusWalk(Qt::Key_Right, 2), (QStringList{"okButton", "cancelButton", "cancelButton"}));
    QCOMPARE(focusWalk(Qt::Key_Left, 2), (QStringList{"cancelButton", "okButton", "okButton"}));
    QCOMPARE(focusWalk(Qt::Key_Up, 1), (QStringList{"okButton", "okButton"}));
    QPanelSpinBox* spin = f.seqUi()->spinBox;
    QCOMPARE(spin->value(), 5);
    spin->setFocus();
    sendKey(spin, Qt::Key_Up);
    sendKey(spin, Qt::Key_Up);
    sendKey(spin, Qt::Key_Down);
    QCOMPARE(spin->value(), 6);
    QCOMPARE(f.focusName(), QStringLiteral("spinBox"));
    // The spin box never leaves its range.
    spin->setValue(1);
    QCOMPARE(spin->value(), 3);
    spin->setValue(99999);
    QCOMPARE(spin->value(), 3600);
}

// A value reported out of range (while the text is edited) disables OK and
// takes it out of the routes: Tab from the spin box goes to Cancel and Left
// on Cancel stays. A valid value brings everything back.
void TestMonitorDialogs::invalidIntervalLeavesOkOut()
{
    MonitorDialogsFixture f;
    QVERIFY(f.open(f.sequential));
    QPushButton* ok = f.seqUi()->okButton;
    for (int invalid : {2, 3601, 0}) {
        emit f.seqUi()->spinBox->valueChanged(invalid);
        QVERIFY2(!ok->isEnabled(), qPrintable(QString::number(invalid)));
        f.seqUi()->spinBox->setFocus();
        QCOMPARE(focusWalk(Qt::Key_Tab, 2), (QStringList{"spinBox", "cancelButton", "spinBox"}));
        f.seqUi()->cancelButton->setFocus();
        QCOMPARE(focusWalk(Qt::Key_Left, 1), (QStringList{"cancelButton", "cancelButton"}));
        QCOMPARE(focusWalk(Qt::Key_Backtab, 2), (QStringList{"cancelButton", "spinBox", "cancelButton"}));
    }
    for (int valid : {3, 3600}) {
        emit f.seqUi()->spinBox->valueChanged(valid);
        QVERIFY(ok->isEnabled());
        f.seqUi()->spinBox->setFocus();
        QCOMPARE(focusWalk(Qt::Key_Tab, 3), (QStringList{"spinBox", "okButton", "cancelButton", "spinBox"}));
        f.seqUi()->cancelButton->setFocus();
        QCOMPARE(focusWalk(Qt::Key_Left, 1), (QStringList{"cancelButton", "okButton"}));
    }
    // The owner's value on opening brings OK back even when the spin box
    // already showed it.
    emit f.seqUi()->spinBox->valueChanged(0);
    f.sequential->setValue(f.seqUi()->spinBox->value());
    QVERIFY(ok->isEnabled());
}

// Outside the controls the dialog holds the pointer; over the spin box, a
// button or the tab widget (in screen coordinates) it lets it go.
void TestMonitorDialogs::pointerGrabFollowsTheControls()
{
    MonitorDialogsFixture f(QSize(1024, 768));
    const struct {
        QFramedBox* dialog;
        QList<QWidget*> controls;
    } cases[] = {
        {f.sequential, {f.seqUi()->spinBox, f.seqUi()->okButton, f.seqUi()->cancelButton}},
        {f.options, {f.optUi()->monitorSetTabWidget, f.optUi()->okButton, f.optUi()->cancelButton}},
    };
    for (const auto& c : cases) {
        QVERIFY(f.open(c.dialog));
        const QRect frame = globalRect(c.dialog);
        f.root.moveTo(frame.topLeft() + QPoint(3, 3));
        QCOMPARE(QWidget::mouseGrabber(), c.dialog);
        for (QWidget* control : c.controls) {
            f.root.moveTo(globalRect(control).center());
            QVERIFY2(QWidget::mouseGrabber() == nullptr, qPrintable(control->objectName()));
            f.root.moveTo(frame.bottomRight() - QPoint(2, 2));
            QCOMPARE(QWidget::mouseGrabber(), c.dialog);
        }
        closeLikeOwner(c.dialog);
    }
}

void TestMonitorDialogs::closingReportsAndLeavesNoGrab_data()
{
    QTest::addColumn<bool>("options");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("ok");
    for (bool options : {false, true}) {
        const char* which = options ? "options" : "sequential";
        QTest::addRow("%s OK", which) << options << "okButton" << true;
        QTest::addRow("%s Cancel", which) << options << "cancelButton" << false;
        QTest::addRow("%s Escape", which) << options << "Escape" << false;
        QTest::addRow("%s Return on OK", which) << options << "Return" << true;
    }
}

// OK reports true; Cancel and Escape false. Once the owner's closing step
// ran, nobody holds the pointer.
void TestMonitorDialogs::closingReportsAndLeavesNoGrab()
{
    QFETCH(bool, options);
    QFETCH(QString, how);
    MonitorDialogsFixture f;
    QFramedBox* dialog = options ? static_cast<QFramedBox*>(f.options) : f.sequential;
    QVERIFY(f.open(dialog));
    QSignalSpy closed(dialog, &QFramedBox::dialogClosed);
    connect(dialog, &QFramedBox::dialogClosed, dialog, [dialog] { closeLikeOwner(dialog); });
    if (how == "Escape") {
        sendKey(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (how == "Return") {
        QWidget* ok = dialog->findChild<QPushButton*>(QStringLiteral("okButton"));
        ok->setFocus();
        sendKey(ok, Qt::Key_Return);
    } else {
        auto* button = dialog->findChild<QPushButton*>(how);
        f.root.clickAt(globalRect(button).center());
    }
    QCOMPARE(closed.count(), 1);
    QTEST(closed.first().first().toBool(), "ok");
    QVERIFY(dialog->isHidden());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
}

// Five F5 presses within the window of the first emit the signal once and
// start the count afresh; four and then the window's end emit nothing, and
// the next press counts as the first. F5 on a control reaches the dialog.
// The window ends only when the test expires its timer.
void TestMonitorDialogs::fiveF5PressesWithinTheWindow()
{
    MonitorDialogsFixture f;
    MonitorDialogTimers timers;
    timers.profileKeysMs = kNeverExpiresMs;
    setMonitorDialogTimersForTest(timers);
    QVERIFY(f.open(f.options));
    QSignalSpy profile(f.options, &QMonitorSettingsDialog::showProfileSignal);
    QWidget* ok = f.optUi()->okButton;
    pressF5(ok, 5);
    QCOMPARE(profile.count(), 1);
    pressF5(ok, 4);
    QCOMPARE(profile.count(), 1);
    QTimer* window = nullptr;
    for (QTimer* timer : f.options->findChildren<QTimer*>())
        if (timer->isActive() && timer->interval() == kNeverExpiresMs)
            window = timer;
    QVERIFY(expireNow(window));
    pressF5(ok, 1);
    QCOMPARE(profile.count(), 1);
    pressF5(f.options, 4);
    QCOMPARE(profile.count(), 2);
    pressF5(ok, 9);
    QCOMPARE(profile.count(), 3);
    // Other keys are ignored and do not count.
    QSignalSpy closed(f.options, &QFramedBox::dialogClosed);
    pressF5(ok, 4);
    sendKey(ok, Qt::Key_A);
    pressF5(ok, 1);
    QCOMPARE(profile.count(), 4);
    QCOMPARE(closed.count(), 0);
}

// Reset disables itself and asks for the reset; the owner's confirmation
// shows the message box, which takes the focus and the pointer. Closed with
// OK the dialog takes both back; with Escape only the focus. The Reset
// button stays disabled until the owner enables it.
void TestMonitorDialogs::resetShowsItsMessageAndStaysDisabled()
{
    MonitorDialogsFixture f;
    QVERIFY(f.open(f.options));
    QSignalSpy asked(f.options, &QMonitorSettingsDialog::resetDisplayChannels);
    connect(f.options, &QMonitorSettingsDialog::resetDisplayChannels, f.options,
            &QMonitorSettingsDialog::showResetDisplayOrderSuccessDialog);
    QPushButton* reset = f.optUi()->resetDisplayButton;
    QVERIFY(reset->isEnabled());
    f.root.clickAt(globalRect(reset).center());
    QCOMPARE(asked.count(), 1);
    QVERIFY(!reset->isEnabled());
    QMyMessageBox* box = f.options->messageBox();
    QVERIFY(box->isVisible());
    QCOMPARE(box->form()->textLabel_1->text(), QStringLiteral("The display order has been reset."));
    QVERIFY(box->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == box);
    QCOMPARE(QWidget::mouseGrabber(), box);
    sendKey(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(box->isHidden());
    QCOMPARE(f.focusName(), QStringLiteral("okButton"));
    QCOMPARE(QWidget::mouseGrabber(), f.options);
    QVERIFY(!reset->isEnabled());

    f.options->showResetDisplayOrderSuccessDialog();
    f.options->myReleaseMouse();
    sendKey(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(box->isHidden());
    QCOMPARE(f.focusName(), QStringLiteral("okButton"));
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    // A close signal from anything but its own box is not its concern.
    box->show();
    f.options->msgDialogClosed(true);
    QVERIFY(box->isVisible());
    f.options->setResetDisplayButtonEnable(true);
    QVERIFY(reset->isEnabled());
}

void TestMonitorDialogs::checkBoxAccessors_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("box");
    const char* boxes[] = {"eventNotiCheckBox",    "popoutDialogCheckBox", "highlightCheckBox",
                           "unauthorizedCheckBox", "unconfiguredCheckBox", "onlyOneCheckBox"};
    for (int i = 0; i < 6; ++i)
        QTest::newRow(boxes[i]) << i << QString::fromLatin1(boxes[i]);
}

// Each setter ticks its own box only, and each getter reads it.
void TestMonitorDialogs::checkBoxAccessors()
{
    QFETCH(int, option);
    QFETCH(QString, box);
    MonitorDialogsFixture f;
    QMonitorSettingsDialog* d = f.options;
    using Setter = void (QMonitorSettingsDialog::*)(bool);
    using Getter = bool (QMonitorSettingsDialog::*)() const;
    const Setter setters[] = {
        &QMonitorSettingsDialog::setEventNotificationEnabled, &QMonitorSettingsDialog::setPopoutDialogEnabled,
        &QMonitorSettingsDialog::setHighlightEnabled,         &QMonitorSettingsDialog::setUnauthorizedEnabled,
        &QMonitorSettingsDialog::setUnconfiguredEnabled,      &QMonitorSettingsDialog::setOneDigitalZoomEnabled};
    const Getter getters[] = {
        &QMonitorSettingsDialog::isEventNotificationEnabled, &QMonitorSettingsDialog::isPopoutDialogEnabled,
        &QMonitorSettingsDialog::isHighlightEnabled,         &QMonitorSettingsDialog::isUnauthorizedEnabled,
        &QMonitorSettingsDialog::isUnconfiguredEnabled,      &QMonitorSettingsDialog::isOneDigitalZoomEnabled};
    (d->*setters[option])(true);
    const QList<QCheckBox*> all = d->findChildren<QCheckBox*>();
    QCOMPARE(all.size(), 6);
    for (const QCheckBox* check : all)
        QCOMPARE(check->isChecked(), check->objectName() == box);
    for (int other = 0; other < 6; ++other)
        QCOMPARE((d->*getters[other])(), other == option);
    d->findChild<QCheckBox*>(box)->setChecked(false);
    QVERIFY(!(d->*getters[option])());
}

// The Tab table joins only OK and Cancel; Shift+Tab walks the dialog's
// focus chain, so the tabs, the check boxes and Reset are reachable by
// keyboard and Space ticks a box.
void TestMonitorDialogs::keyboardReachesTheOptions()
{
    MonitorDialogsFixture f;
    QVERIFY(f.open(f.options));
    QCOMPARE(f.focusName(), QStringLiteral("okButton"));
    QCOMPARE(focusWalk(Qt::Key_Tab, 2), (QStringList{"okButton", "cancelButton", "okButton"}));
    QCOMPARE(focusWalk(Qt::Key_Right, 2), (QStringList{"okButton", "cancelButton", "cancelButton"}));
    QCOMPARE(focusWalk(Qt::Key_Down, 1), (QStringList{"cancelButton", "cancelButton"}));
    f.optUi()->okButton->setFocus();
    QCOMPARE(focusWalk(Qt::Key_Backtab, 5),
             (QStringList{"okButton", "resetDisplayButton", "popoutDialogCheckBox", "eventNotiCheckBox",
                          "qt_tabwidget_tabbar", "cancelButton"}));
    QVERIFY2(shiftTabEscapes(f.options).isEmpty(), qPrintable(shiftTabEscapes(f.options).join(", ")));
    // The Video page from the tab bar, then its boxes.
    auto* bar = f.optUi()->monitorSetTabWidget->findChild<QTabBar*>();
    bar->setFocus();
    sendKey(bar, Qt::Key_Right);
    QCOMPARE(f.optUi()->monitorSetTabWidget->currentIndex(), 1);
    sendKey(bar, Qt::Key_Tab);
    QCOMPARE(f.focusName(), QStringLiteral("highlightCheckBox"));
    sendKey(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(f.options->isHighlightEnabled());
}

void TestMonitorDialogs::languageChangeRetranslates()
{
    MonitorDialogsFixture f;
    TableTranslator translator;
    translator.add("QSequentialSettingDialogClass", "Sequential Interval:", QStringLiteral("Intervall:"));
    translator.add("QMonitorSettingsDialogClass", "Video", QStringLiteral("Bild"));
    translator.add("QMonitorSettingsDialogClass", "Display unconfigured channels", QStringLiteral("Unkonfiguriert"));
    QCOMPARE(f.seqUi()->label->text(), QStringLiteral("Sequential Interval:"));
    QCOMPARE(f.seqUi()->label_2->text(), QStringLiteral("second(s)."));
    QCOMPARE(f.optUi()->monitorSetTabWidget->tabText(0), QStringLiteral("General"));
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(f.seqUi()->label->text(), QStringLiteral("Intervall:"));
    QCOMPARE(f.optUi()->monitorSetTabWidget->tabText(1), QStringLiteral("Bild"));
    QCOMPARE(f.optUi()->unconfiguredCheckBox->text(), QStringLiteral("Unkonfiguriert"));
    QCOMPARE(f.options->windowTitle(), QStringLiteral("MonitorSettings"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(f.optUi()->monitorSetTabWidget->tabText(1), QStringLiteral("Video"));
}

// The options dialog's message box is a child of the root window: the root
// deleted first takes the box with it, and the dialog deleted later does
// not delete it a second time.
void TestMonitorDialogs::rootWindowDeletedBeforeTheOptionsDialog()
{
    QWidget* const shownRoot = rootWidget;
    auto* root = new QWidget;
    rootWidget = root;
    QWidget owner;
    auto* dialog = new QMonitorSettingsDialog(&owner);
    rootWidget = shownRoot;
    QPointer<QMyMessageBox> box = dialog->messageBox();
    QVERIFY(box && box->parent() == root);
    delete root;
    QVERIFY(box.isNull());
    QCOMPARE(dialog->messageBox(), nullptr);
    delete dialog;
}

QTEST_MAIN(TestMonitorDialogs)
#include "test_monitor_dialogs.moc"
