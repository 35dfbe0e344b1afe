// The camera-tree page on its own: the camera records of each kind, the
// items a fill makes and how later fills change them, the playback form's
// check rules by pointer and keys, the live form's press reports and
// selection, reset, and operation by keyboard alone.
#include "CameraPageFixture.h"

#include "live/panels/CameraTreeRecords.h"

#include <QAbstractItemModel>
#include <QSignalSpy>
#include <QtTest>

using camerapage::CameraPageFixture;
using camerapage::recorderRecord;
using camerapage::streamOf;

// QTest::addColumn and QFETCH carry the kind through a QVariant, so the enum has to be a known
// metatype before the data function below uses it. The macro specializes a Qt template and
// therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(CameraTreeKind)

namespace {

// The numbers in the names are the sums of Qt's flag values: selectable 1, drag enabled 4, user
// checkable 16, enabled 32. So 1 + 32 = 33 for the root and recorder items, 1 + 4 + 32 = 37 for
// live cameras and 1 + 16 + 32 = 49 for playback cameras.
constexpr Qt::ItemFlags kFlags33 = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
constexpr Qt::ItemFlags kFlags37 = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
constexpr Qt::ItemFlags kFlags49 = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

// The two reports one Return or Enter on a live camera has to make: the same stream first as a
// plain press, then as a double click. pressPair(0) is {0x1000, false}, {0x1000, true}.
QList<std::pair<void*, bool>> pressPair(int channel) { return {{streamOf(channel), false}, {streamOf(channel), true}}; }

}  // namespace

// Runs the page through whole sequences of fills, clicks and keys and compares the items, the
// checked index and the owner's counters after each step. Each test that needs a page builds its
// own fixture, with true for the checkable playback form and false for the live form, so nothing
// carries over between tests. Within a test the steps build on one another: the current item and
// the check left by one step are the starting point of the next, so inserting or reordering steps
// changes what later lines expect.
class TestCameraPage : public QObject {
    Q_OBJECT
private slots:
    // The rows pin three rules. Live cameras are shown when listed, export cameras when there is a
    // right, playback cameras in either case. Playback records carry no stream. The text is the
    // plain name only with a configured channel and a right; otherwise it is built from the
    // channel number plus one, so channel 2 gives "3. No Settings" or, for export, "Camera 3".
    void recordOfOneChannel_data()
    {
        QTest::addColumn<CameraTreeKind>("kind");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("unconfigured");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withStream");
        QTest::addColumn<bool>("shown");
        const auto live = CameraTreeKind::Live;
        const auto playback = CameraTreeKind::Playback;
        const auto exporting = CameraTreeKind::Export;
        QTest::newRow("live unconfigured with right")
            << live << 2 << true << true << true << "3. No Settings" << true << true;
        QTest::newRow("live named, not listed") << live << 0 << false << true << false << "Gate" << true << false;
        QTest::newRow("live without right")
            << live << 4 << false << false << true << "5. No Permission" << true << true;
        // Neither configured nor permitted: the missing settings win over the missing right in the
        // text.
        QTest::newRow("playback unconfigured")
            << playback << 2 << true << false << false << "3. No Settings" << false << true;
        QTest::newRow("playback named") << playback << 0 << false << true << false << "Gate" << false << true;
        QTest::newRow("playback without right")
            << playback << 4 << false << false << true << "5. No Permission" << false << true;
        // This row and the next have right and listed set opposite to each other, so shown can
        // only match if it comes from right.
        QTest::newRow("export unconfigured with right")
            << exporting << 2 << true << true << false << "Camera 3" << true << true;
        QTest::newRow("export unconfigured") << exporting << 2 << true << false << true << "Camera 3" << true << false;
        QTest::newRow("export without right")
            << exporting << 4 << false << false << true << "5. No Permission" << true << false;
        QTest::newRow("export named") << exporting << 0 << false << true << false << "Gate" << true << true;
    }
    void recordOfOneChannel()
    {
        QFETCH(CameraTreeKind, kind);
        QFETCH(int, channel);
        QFETCH(bool, unconfigured);
        QFETCH(bool, right);
        QFETCH(bool, listed);
        CameraTreeChannelFacts facts;
        // The name is the same in every row, so a row that expects another text proves the name
        // was passed over.
        facts.name = QStringLiteral("Gate");
        facts.unconfigured = unconfigured;
        facts.right = right;
        facts.listed = listed;
        facts.stream = streamOf(channel);
        const CameraTreeCameraData camera = makeCameraTreeCamera(kind, channel, facts);
        QCOMPARE(camera.channel, channel);
        QTEST(camera.text, "text");
        // Enabled has no column of its own because it equals the right for every kind.
        QCOMPARE(camera.enabled, right);
        QFETCH(bool, withStream);
        // The facts always hold a stream, so a null here means the record left it out on purpose,
        // as playback does.
        QCOMPARE(camera.stream, withStream ? streamOf(channel) : nullptr);
        QTEST(camera.shown, "shown");
    }

    void fillMakesTheItems_data()
    {
        QTest::addColumn<bool>("checkable");
        QTest::newRow("live form") << false;
        QTest::newRow("playback form") << true;
    }
    void fillMakesTheItems()
    {
        QFETCH(bool, checkable);
        CameraPageFixture f(checkable);
        // The fixture presets initResult to -2, so 0 can only come from init().
        QCOMPARE(f.initResult, 0);
        QCOMPARE(f.tree()->objectName(), QStringLiteral("cameraTree"));
        QCOMPARE(f.tree()->columnCount(), 1);
        QVERIFY(f.tree()->isHeaderHidden());
        QCOMPARE(f.tree()->headerItem()->text(0), QStringLiteral("Camera Name"));
        // The root item and its text are there before any fill; fills only add recorders below it.
        QCOMPARE(f.tree()->topLevelItemCount(), 1);
        QCOMPARE(f.root()->text(0), QStringLiteral("All cameras"));
        QCOMPARE(f.root()->flags(), kFlags33);
        QCOMPARE(f.tree()->geometry(), QRect(0, 0, 282, 600));

        // Three cameras each differ in one respect: 1 is hidden, 2 has no stream, 3 has no right.
        // The loop below can then tie each difference to its own index.
        CameraTreeNVRData record = recorderRecord("10.0.0.5", 5, "Front NVR");
        record.cameras[1].shown = false;
        record.cameras[3].enabled = false;
        record.cameras[2].stream = nullptr;
        f.page->setCameraTreeNVRData({record});

        QCOMPARE(f.root()->childCount(), 1);
        QTreeWidgetItem* recorder = f.recorder();
        QCOMPARE(recorder->text(0), QStringLiteral("Front NVR"));
        // The recorder item keeps its record's key in UserRole.
        QCOMPARE(recorder->data(0, Qt::UserRole).toString(), QStringLiteral("10.0.0.5"));
        QCOMPARE(recorder->flags(), kFlags33);
        QVERIFY(recorder->isExpanded());
        QVERIFY(!recorder->icon(0).isNull() && !f.root()->icon(0).isNull());
        QCOMPARE(recorder->childCount(), 5);
        for (int k = 0; k < 5; ++k) {
            QTreeWidgetItem* camera = f.camera(k);
            QCOMPARE(camera->text(0), QStringLiteral("Cam %1").arg(k + 1));
            QCOMPARE(f.page->getCameraTreeItemParam(camera), k == 2 ? nullptr : streamOf(k));
            // A camera not shown still gets an item, only hidden, so child k stays camera k.
            QCOMPARE(camera->isHidden(), k == 1);
            QVERIFY(!camera->icon(0).isNull());
            if (checkable) {
                // Losing the right takes only the enabled bit: 49 - 32 = 17. The item remains
                // checkable by its flags.
                QCOMPARE(camera->flags(), k == 3 ? kFlags49 & ~Qt::ItemIsEnabled : kFlags49);
                QCOMPARE(camera->checkState(0), Qt::Unchecked);
            } else {
                QCOMPARE(camera->flags(), kFlags37);  // the live form never disables
                // No check state at all, rather than an unchecked one: a valid value would make
                // the view draw a box.
                QVERIFY(!camera->data(0, Qt::CheckStateRole).isValid());
            }
        }
        // Only camera items carry a stream; the root, a recorder and a null item all give null
        // instead of failing.
        QCOMPARE(f.page->getCameraTreeItemParam(f.root()), nullptr);
        QCOMPARE(f.page->getCameraTreeItemParam(recorder), nullptr);
        QCOMPARE(f.page->getCameraTreeItemParam(nullptr), nullptr);
        // The first fill: the playback form's first camera is current and unchecked.
        QCOMPARE(f.tree()->currentItem(), checkable ? f.camera(0) : nullptr);
        QCOMPARE(f.checkedCount(), 0);
        // -1 stands for no checked camera.
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), -1);
    }

    void refillWithEqualRecordsChangesNothing_data() { fillMakesTheItems_data(); }
    void refillWithEqualRecordsChangesNothing()
    {
        QFETCH(bool, checkable);
        CameraPageFixture f(checkable);
        CameraTreeNVRData record = recorderRecord("10.0.0.5", 4);
        record.cameras[1].enabled = false;
        record.cameras[3].shown = false;
        f.page->setCameraTreeNVRData({record});
        // Moves the current item off the first camera, so a refill that started over would be
        // noticed. In the playback form the click checks camera 2 as well.
        f.click(f.textPoint(f.camera(2)));
        QCOMPARE(f.tree()->currentItem(), f.camera(2));
        // The item pointers themselves are kept and compared after the refills, which shows that
        // items are reused and not replaced by equal ones.
        QList<QTreeWidgetItem*> items{f.root(), f.recorder()};
        for (int k = 0; k < 4; ++k)
            items << f.camera(k);
        const int reports = f.owner->checkedReports;
        // The spies start after the first fill and the click, so they count only what the refills
        // do.
        QSignalSpy changed(f.tree(), &QTreeWidget::itemChanged);
        QSignalSpy inserted(f.tree()->model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(f.tree()->model(), &QAbstractItemModel::rowsRemoved);

        f.page->setCameraTreeNVRData({record});
        f.page->setCameraTreeNVRData({record});

        QCOMPARE(changed.count(), 0);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(removed.count(), 0);
        QList<QTreeWidgetItem*> after{f.root(), f.recorder()};
        for (int k = 0; k < 4; ++k)
            after << f.camera(k);
        QCOMPARE(after, items);
        QCOMPARE(f.tree()->currentItem(), f.camera(2));
        QCOMPARE(f.owner->checkedReports, reports);
        // The live form has no check boxes, so its index stays -1 even with a current camera.
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), checkable ? 2 : -1);

        // A changed record changes only the item concerned.
        record.cameras[2].text = QStringLiteral("Renamed");
        f.page->setCameraTreeNVRData({record});
        // The spy still runs from before the equal refills, so 1 is the total: none from them and
        // one for the new text. Writing a text or flag that had not changed would raise it.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.camera(2)->text(0), QStringLiteral("Renamed"));
        QCOMPARE(f.tree()->currentItem(), f.camera(2));
    }

    // A fill with another key replaces the recorder; a recorder whose channel
    // count changed gets its missing cameras made and surplus ones removed.
    void fillFollowsKeysAndChannelCounts()
    {
        CameraPageFixture f(true);
        f.page->setCameraTreeNVRData({recorderRecord("old", 3)});
        f.click(f.textPoint(f.camera(1)));
        // The text click both selects camera 1 and checks it, so the recorder about to be replaced
        // holds the check.
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), 1);
        f.click(f.textPoint(f.recorder()));  // the checked camera is remembered

        f.page->setCameraTreeNVRData({recorderRecord("new", 4, "Other")});
        QCOMPARE(f.root()->childCount(), 1);
        QCOMPARE(f.recorder()->data(0, Qt::UserRole).toString(), QStringLiteral("new"));
        QCOMPARE(f.recorder()->text(0), QStringLiteral("Other"));
        QCOMPARE(f.recorder()->childCount(), 4);
        QCOMPARE(f.checkedCount(), 0);
        f.click(f.textPoint(f.camera(3)));  // nothing of the old recorder is touched
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), 3);

        // Growing from 4 to 6 cameras under the same key makes items 4 and 5 new. They must come
        // out as in a first fill: with flags, stream and an unchecked box, and camera 5 disabled
        // by its record.
        CameraTreeNVRData grown = recorderRecord("new", 6, "Other");
        grown.cameras[5].enabled = false;
        f.page->setCameraTreeNVRData({grown});
        QCOMPARE(f.recorder()->childCount(), 6);
        QCOMPARE(f.camera(4)->flags(), kFlags49);
        QCOMPARE(f.camera(5)->flags(), kFlags49 & ~Qt::ItemIsEnabled);
        QCOMPARE(f.camera(5)->checkState(0), Qt::Unchecked);
        QCOMPARE(f.page->getCameraTreeItemParam(f.camera(5)), streamOf(5));

        // The current, checked camera goes: the check follows the item that
        // becomes current.
        f.page->setCameraTreeNVRData({recorderRecord("new", 2, "Other")});
        QCOMPARE(f.recorder()->childCount(), 2);
        // Shrinking to two cameras removes camera 3, which was current and checked. Which item Qt
        // makes current next is left open, so both no check and one check pass; a remaining check
        // must be on the current item.
        QVERIFY(f.checkedCount() <= 1);
        if (f.checkedCount() == 1)
            QCOMPARE(f.tree()->currentItem()->checkState(0), Qt::Checked);
        f.page->setCameraTreeNVRData({});  // no records: the tree keeps its content
        QCOMPARE(f.recorder()->childCount(), 2);
    }

    // The check moves with the current camera, by key or pointer, but not through the first fill:
    // camera 0 starts current and unchecked, and the first Down checks camera 1. A recorder takes
    // the current place without taking the check.
    void checkFollowsTheCurrentCamera()
    {
        CameraPageFixture f(true);
        f.page->setCameraTreeNVRData({recorderRecord("nvr", 4)});
        f.tree()->setFocus();
        QCOMPARE(f.tree()->currentItem(), f.camera(0));

        f.key(Qt::Key_Down);  // first camera to the second
        QCOMPARE(f.tree()->currentItem(), f.camera(1));
        QCOMPARE(f.camera(0)->checkState(0), Qt::Unchecked);
        QCOMPARE(f.camera(1)->checkState(0), Qt::Checked);
        f.click(f.textPoint(f.recorder()));  // the recorder keeps the second checked
        QCOMPARE(f.tree()->currentItem(), f.recorder());
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), 1);
        f.click(f.textPoint(f.camera(0)));  // the first camera takes the check
        QCOMPARE(f.camera(0)->checkState(0), Qt::Checked);
        QCOMPARE(f.camera(1)->checkState(0), Qt::Unchecked);
        QCOMPARE(f.checkedCount(), 1);
        // A lower bound, since the exact number of reports per move is not fixed here.
        QVERIFY(f.owner->checkedReports >= 3);
    }

    void clicksCheckOneCamera()
    {
        CameraPageFixture f(true);
        CameraTreeNVRData record = recorderRecord("nvr", 5);
        record.cameras[4].enabled = false;
        f.page->setCameraTreeNVRData({record});

        // This click both makes camera 3 current, which checks it, and lands on its box, which
        // toggles. The two must not cancel out: the camera has to end up checked.
        f.click(f.boxPoint(f.camera(3)));  // the box of another camera
        QCOMPARE(f.tree()->currentItem(), f.camera(3));
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), 3);
        // With the camera already current there is no move to check it, so the box simply toggles:
        // off here, on again with the next click.
        f.click(f.boxPoint(f.camera(3)));  // the box of the current, checked camera
        QCOMPARE(f.checkedCount(), 0);
        f.click(f.boxPoint(f.camera(3)));
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), 3);
        f.click(f.textPoint(f.camera(2)));
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), 2);
        QCOMPARE(f.checkedCount(), 1);

        f.click(f.boxPoint(f.camera(4)));  // no right: cannot be checked
        f.click(f.textPoint(f.camera(4)));
        QCOMPARE(f.camera(4)->checkState(0), Qt::Unchecked);
        // A disabled item does not become current either, so camera 2 keeps both the place and the
        // check.
        QCOMPARE(f.tree()->currentItem(), f.camera(2));
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), 2);

        // A fill that takes the right away takes the check too.
        record.cameras[2].enabled = false;
        f.page->setCameraTreeNVRData({record});
        QCOMPARE(f.checkedCount(), 0);
    }

    // After reset() the next fill counts as a first one: camera 0 becomes current and nothing is
    // checked. Without the reset, an equal refill would have kept camera 2, as the refill test
    // shows.
    void resetThenRefillStartsAgain()
    {
        CameraPageFixture f(true);
        const CameraTreeNVRData record = recorderRecord("nvr", 4);
        f.page->setCameraTreeNVRData({record});
        f.click(f.textPoint(f.camera(2)));
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), 2);
        f.page->reset();
        QCOMPARE(f.checkedCount(), 0);
        f.page->setCameraTreeNVRData({record});
        QCOMPARE(f.tree()->currentItem(), f.camera(0));
        QCOMPARE(f.checkedCount(), 0);
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), -1);
    }

    // Only a camera with a stream is reported to the owner. Selecting by stream goes the other
    // way, from a pointer to the item that carries it, and makes no use of the pointer beyond
    // comparing it.
    void livePressesReportStreams()
    {
        CameraPageFixture f(false);
        CameraTreeNVRData record = recorderRecord("nvr", 5);
        record.cameras[1].stream = nullptr;
        f.page->setCameraTreeNVRData({record});
        QCOMPARE(f.tree()->currentItem(), nullptr);

        // Three presses in a row with a single release after them; the reports are expected to
        // come from presses, so none may have arrived by then.
        f.press(f.textPoint(f.root()));
        f.press(f.textPoint(f.recorder()));
        f.press(f.textPoint(f.camera(1)));  // no stream
        QTest::mouseRelease(f.tree()->viewport(), Qt::LeftButton);
        QVERIFY(f.owner->presses.isEmpty());

        f.doubleClick(f.textPoint(f.camera(3)));
        QVERIFY(!f.owner->presses.isEmpty());
        // Only the first and last reports are pinned: the plain press opens the sequence and the
        // double click closes it. Reports in between are left open.
        QCOMPARE(f.owner->presses.first(), std::make_pair(streamOf(3), false));
        QCOMPARE(f.owner->presses.last(), std::make_pair(streamOf(3), true));
        QCOMPARE(f.page->getCameraTreeCurrentParam(), streamOf(3));

        // Folded first, so that selecting a camera inside has to unfold the recorder.
        f.recorder()->setExpanded(false);
        f.page->setCameraTreeSelectedItem(streamOf(4));
        QVERIFY(f.recorder()->isExpanded());
        QCOMPARE(f.tree()->currentItem(), f.camera(4));
        QVERIFY(f.camera(4)->isSelected());
        f.page->setCameraTreeSelectedItem(streamOf(9));  // carried by no camera
        QCOMPARE(f.tree()->currentItem(), f.camera(4));
        // Camera 1 has a null stream too, yet null must select the root and not that camera.
        f.page->setCameraTreeSelectedItem(nullptr);
        QCOMPARE(f.tree()->currentItem(), f.root());
    }

    // Tab reaches the tree and leaves it after its last item; Shift+Tab
    // leaves it before its first; arrows move; Return reports a camera.
    void liveTreeByKeyboard()
    {
        CameraPageFixture f(false);
        f.page->setCameraTreeNVRData({recorderRecord("nvr", 3)});
        f.before->setFocus();
        f.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.tree());
        // A live fill leaves no current item, so the tree picks the root when the focus arrives.
        // Two Downs then lead over the recorder to camera 0.
        QCOMPARE(f.tree()->currentItem(), f.root());
        f.key(Qt::Key_Down);
        f.key(Qt::Key_Down);
        QCOMPARE(f.tree()->currentItem(), f.camera(0));
        f.key(Qt::Key_Return);
        QCOMPARE(f.owner->presses, pressPair(0));
        f.key(Qt::Key_Down);
        f.key(Qt::Key_Enter, Qt::KeypadModifier);
        // Skips the two reports of the Return on camera 0. The keypad's Enter has to act just like
        // Return.
        QCOMPARE(f.owner->presses.mid(2), pressPair(1));

        // The bound allows nine Tabs, more than the five items need. If the focus never left, the
        // loop would still end and the comparison after it would fail instead of the test hanging.
        int presses = 0;
        while (QApplication::focusWidget() == f.tree() && ++presses < 10)
            f.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.after);
        // Backward is sent in both forms, here as Tab with Shift and in the loop below as Backtab;
        // either has to work.
        f.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f.tree());
        presses = 0;
        while (QApplication::focusWidget() == f.tree() && ++presses < 10)
            f.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f.before);
    }

    void playbackTreeByKeyboard()
    {
        CameraPageFixture f(true);
        CameraTreeNVRData record = recorderRecord("nvr", 4);
        record.cameras[2].enabled = false;
        f.page->setCameraTreeNVRData({record});
        f.before->setFocus();
        f.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.tree());
        // Unlike the live form, Tab lands on a camera, because the first fill already made camera
        // 0 current.
        QCOMPARE(f.tree()->currentItem(), f.camera(0));

        f.key(Qt::Key_Return);  // the current camera's check turned over
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), 0);
        f.key(Qt::Key_Space);
        QCOMPARE(f.checkedCount(), 0);
        // The move checks camera 1 although the camera it left was unchecked: the check depends on
        // the new current camera, not on an earlier check.
        f.key(Qt::Key_Down);
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), 1);
        f.key(Qt::Key_Down);  // over the camera without the right
        QCOMPARE(f.tree()->currentItem(), f.camera(3));
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), 3);
        QCOMPARE(f.checkedCount(), 1);
        // Taken just before the key, so that one toggle is seen to make exactly one report.
        const int reports = f.owner->checkedReports;
        f.key(Qt::Key_Return);
        QCOMPARE(f.checkedCount(), 0);
        QCOMPARE(f.owner->checkedReports, reports + 1);
        // From camera 3 the first Up passes over the disabled camera 2 to camera 1, the second
        // reaches camera 0, and the check comes along even though camera 3 was unchecked.
        f.key(Qt::Key_Up);
        f.key(Qt::Key_Up);
        QCOMPARE(f.tree()->currentItem(), f.camera(0));
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), 0);
        f.key(Qt::Key_Left);  // from a camera to its recorder, which it folds next
        QCOMPARE(f.tree()->currentItem(), f.recorder());
        f.key(Qt::Key_Left);
        QVERIFY(!f.recorder()->isExpanded());
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), 0);

        // Tab and Shift+Tab walk out over every camera and leave the check.
        f.key(Qt::Key_Right);
        // Right has unfolded the recorder again; the two Downs go to camera 0 and then camera 1,
        // which gets the check.
        f.key(Qt::Key_Down);
        f.key(Qt::Key_Down);
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), 1);
        // Tab moves the current item as the arrows do but must leave the check on camera 1, in
        // both directions.
        for (const bool forward : {true, false}) {
            f.tree()->setFocus();
            int presses = 0;
            while (QApplication::focusWidget() == f.tree() && ++presses < 10)
                f.key(forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), forward ? f.after : f.before);
            QCOMPARE(f.page->getCameraTreeCheckedIndex(), 1);
            QCOMPARE(f.checkedCount(), 1);
        }
    }

    // Tab leaves the current item on the camera it went out over; the tree
    // taking the focus again, by either key, starts from the ticked
    // camera: Down ticks the camera after it, Up the one before.
    void focusComesBackToTheTickedCamera()
    {
        CameraPageFixture f(true);
        f.page->setCameraTreeNVRData({recorderRecord("nvr", 4)});
        f.before->setFocus();
        f.key(Qt::Key_Tab);
        f.key(Qt::Key_Down);
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), 1);
        for (const bool forward : {true, false}) {
            f.tree()->setFocus();
            QCOMPARE(f.tree()->currentItem(), f.camera(1));
            int presses = 0;
            while (QApplication::focusWidget() == f.tree() && ++presses < 10)
                f.key(forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            // Makes sure the walk really left the current item elsewhere; otherwise finding camera
            // 1 current after coming back would prove nothing.
            QVERIFY(f.tree()->currentItem() != f.camera(1));
            // Back into the tree by the key that leads there.
            f.key(forward ? Qt::Key_Backtab : Qt::Key_Tab, forward ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(QApplication::focusWidget(), f.tree());
            QCOMPARE(f.tree()->currentItem(), f.camera(1));
            QCOMPARE(f.page->getCameraTreeCheckedIndex(), 1);
        }
        f.key(Qt::Key_Down);
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), 2);
        QCOMPARE(f.checkedCount(), 1);
        // The same return, but with the focus set by the program instead of a key. Camera 2 is
        // checked at this point, so Up has to check camera 1.
        f.after->setFocus();
        f.tree()->setFocus();
        f.key(Qt::Key_Up);
        QCOMPARE(f.page->getCameraTreeCheckedIndex(), 1);
        QCOMPARE(f.checkedCount(), 1);
    }

    void textsFollowTheLanguage()
    {
        CameraPageFixture f(false);
        TableTranslator translator;
        translator.add("cameraTree", "All cameras", QStringLiteral("Alle Kameras"));
        translator.add("cameraTree", "Camera Name", QStringLiteral("Kameraname"));
        // The translator has to be installed while retranslateUi() runs, as that is when the texts
        // are looked up. The items then hold the translated texts, so it can be removed before the
        // comparisons, which return from the test on failure and would otherwise skip the removal.
        QCoreApplication::installTranslator(&translator);
        f.page->retranslateUi();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(f.root()->text(0), QStringLiteral("Alle Kameras"));
        QCOMPARE(f.tree()->headerItem()->text(0), QStringLiteral("Kameraname"));
    }
};

// The page is made of widgets, so the test needs the QApplication this macro creates.
QTEST_MAIN(TestCameraPage)
#include "test_camera_page.moc"
