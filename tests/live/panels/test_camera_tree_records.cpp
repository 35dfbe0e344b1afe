// The camera-tree records the live window builds, logged in through the
// login page to the recorder simulator: an unconfigured channel and a
// channel without rights in each kind of tree, the trees filled with them,
// and channel names in the code page of the interface language.
#include "CameraPageFixture.h"
#include "tests/live/window/LiveWindowFixture.h"

#include "tests/support/CodePageNames.h"

#include <QtTest>

#include <iterator>
#include <memory>

using camerapage::CameraPageFixture;
using livewindow::LiveWindowFixture;

// Lets a CameraTreeKind be stored in a QVariant, which the "kind" column of recordsOfEachKind_data
// needs.
Q_DECLARE_METATYPE(CameraTreeKind)

namespace {

// Channels count from 0 but the tree texts count from 1: channel 2 reads "3. No Settings" and
// channel 4 "5. No Permission".
constexpr int kChannels = 6;
constexpr int kUnconfigured = 2;
// Must match the position of the 0 in the rights strings of initTestCase.
constexpr int kWithoutRights = 4;

// The channel that carries each name of kCodePageNames, in its order.
constexpr int kCodePageChannels[] = {0, 1, 3, 5};

}  // namespace

// One window, simulator and login serve every test here. The tests only build records from that
// session; the one thing they change is the language in force, so each must leave it at "english".
class TestCameraTreeRecords : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        f = std::make_unique<LiveWindowFixture>(kChannels);
        QVERIFY(f->simStarted);
        // Pairs name i with kCodePageChannels[i], so that array needs an entry for each name. It
        // leaves out channels 2 and 4, which get plain names below and whose expected texts never
        // show them.
        for (size_t i = 0; i < std::size(kCodePageNames); ++i)
            f->sim.setChannelName(kCodePageChannels[i], kCodePageNames[i].bytes);
        f->sim.setChannelName(kUnconfigured, "Lobby");
        f->sim.setChannelName(kWithoutRights, "Garage");
        f->sim.updateChannel(kUnconfigured, [](recsim::ChannelState& channel) { channel.recordingStatus = 1; });
        recsim::Rights rights;
        // One digit per channel, channel 0 first: the 0 at index 4 takes live view and playback
        // from kWithoutRights, while ptz and audio stay granted everywhere.
        rights.monitor = "111101";
        rights.playback = "111101";
        rights.ptz = "111111";
        rights.audio = "111111";
        f->sim.setRights(rights);
        putLanguageInForce("english");
        // Comes after all the simulator settings, because no test logs in again to pick up a later
        // change.
        QVERIFY(f->login());
        // Names, configuration and rights came from the recorder's answers.
        QVERIFY(!f->sim.requests("/cgi-bin/z_status.cgi").isEmpty());
        QVERIFY(!f->sim.requests("/cgi-bin/zstatusex.cgi").isEmpty());
        QVERIFY(!f->sim.requests("/cgi-bin/param.cgi").isEmpty());
    }
    void cleanupTestCase()
    {
        // A failed check returns from its test at once and can skip the reset at the end of
        // namesInTheLanguagesCodePage, so the language is put back here too.
        putLanguageInForce("english");
        f.reset();
    }

    void recordsOfEachKind_data()
    {
        QTest::addColumn<CameraTreeKind>("kind");
        QTest::addColumn<QString>("unconfiguredText");
        QTest::addColumn<bool>("withStreams");
        QTest::addColumn<bool>("withoutRightsShown");
        QTest::newRow("live") << CameraTreeKind::Live << "3. No Settings" << true << true;
        QTest::newRow("playback") << CameraTreeKind::Playback << "3. No Settings" << false << true;
        // The export tree differs twice: the unconfigured channel gets a camera name instead of a
        // status text, and the channel without rights is hidden.
        QTest::newRow("export") << CameraTreeKind::Export << "Camera 3" << true << false;
    }
    void recordsOfEachKind()
    {
        QFETCH(CameraTreeKind, kind);
        QFETCH(bool, withStreams);
        const std::vector<CameraTreeNVRData> records = f->window->getCameraTreeNVRData(kind);
        // Checked before front(), which is undefined on an empty vector.
        QCOMPARE(records.size(), size_t(1));
        const CameraTreeNVRData& record = records.front();
        QCOMPARE(record.text, QStringLiteral("SIM-NVR"));
        QCOMPARE(record.key, QStringLiteral("127.0.0.1"));
        QCOMPARE(int(record.cameras.size()), kChannels);
        for (int k = 0; k < kChannels; ++k) {
            const CameraTreeCameraData& camera = record.cameras[size_t(k)];
            QCOMPARE(camera.channel, k);
            // Playback records carry no stream, so there the pointer must be null.
            QCOMPARE(camera.stream, withStreams ? static_cast<void*>(f->window->streamOfChannel(k)) : nullptr);
            // Missing settings alone do not disable a camera: channel 2 stays enabled, only
            // channel 4 is not.
            QCOMPARE(camera.enabled, k != kWithoutRights);
        }
        const CameraTreeCameraData& unconfigured = record.cameras[kUnconfigured];
        QTEST(unconfigured.text, "unconfiguredText");
        QVERIFY(unconfigured.shown);
        const CameraTreeCameraData& withoutRights = record.cameras[kWithoutRights];
        QCOMPARE(withoutRights.text, QStringLiteral("5. No Permission"));
        QTEST(withoutRights.shown, "withoutRightsShown");
        // The channel after the one without rights stays shown, even in the export tree where
        // channel 4 is hidden.
        QCOMPARE(record.cameras[5].shown, true);
    }

    // The live tree lists every channel; the playback tree keeps one camera
    // checked and never the one without rights, by arrows or by pointer.
    void treesFilledWithTheRecords()
    {
        CameraPageFixture live(false);
        live.page->setCameraTreeNVRData(f->window->getCameraTreeNVRData(CameraTreeKind::Live));
        QCOMPARE(live.recorder()->text(0), QStringLiteral("SIM-NVR"));
        QCOMPARE(live.camera(kUnconfigured)->text(0), QStringLiteral("3. No Settings"));
        QCOMPARE(live.camera(kWithoutRights)->text(0), QStringLiteral("5. No Permission"));
        // Selection goes by stream pointer, so it relies on the streams that the live records
        // carry.
        live.page->setCameraTreeSelectedItem(f->window->streamOfChannel(3));
        QCOMPARE(live.tree()->currentItem(), live.camera(3));

        CameraPageFixture playback(true);
        playback.page->setCameraTreeNVRData(f->window->getCameraTreeNVRData(CameraTreeKind::Playback));
        QVERIFY(!playback.camera(kWithoutRights)->flags().testFlag(Qt::ItemIsEnabled));
        QVERIFY(playback.camera(kUnconfigured)->flags().testFlag(Qt::ItemIsEnabled));
        playback.tree()->setFocus();
        QList<int> checked;
        for (int step = 0; step < kChannels; ++step) {
            playback.key(Qt::Key_Down);
            QVERIFY(playback.checkedCount() <= 1);
            checked << playback.page->getCameraTreeCheckedIndex();
        }
        // The first Down lands on channel 1, the step from 3 skips disabled channel 4 and lands on
        // 5, and further presses stay on 5 without wrapping round.
        QCOMPARE(checked, QList<int>({1, 2, 3, 5, 5, 5}));
        // A click on the disabled camera's box must leave the check on channel 5; the next click,
        // on an enabled one, moves it to 0.
        playback.click(playback.boxPoint(playback.camera(kWithoutRights)));
        QCOMPARE(playback.page->getCameraTreeCheckedIndex(), 5);
        playback.click(playback.boxPoint(playback.camera(0)));
        QCOMPARE(playback.page->getCameraTreeCheckedIndex(), 0);
        QCOMPARE(playback.checkedCount(), 1);
    }

    void namesInTheLanguagesCodePage_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("text");
        for (size_t i = 0; i < std::size(kCodePageNames); ++i) {
            const CodePageName& name = kCodePageNames[i];
            // Each row looks only at the channel whose name was written in that row's code page.
            QTest::newRow(name.language) << QByteArray(name.language) << kCodePageChannels[i] << name.text;
        }
        // Any other language reads the names as UTF-8.
        QTest::newRow("english") << QByteArray("english") << kCodePageChannels[0]
                                 << QString::fromUtf8(kCodePageNames[0].bytes);
    }
    void namesInTheLanguagesCodePage()
    {
        QFETCH(QByteArray, language);
        QFETCH(int, channel);
        // Switched after the login and before the records are built: the same session must give
        // the name in the new language's code page without asking for a new login.
        putLanguageInForce(language.constData());
        const std::vector<CameraTreeNVRData> records = f->window->getCameraTreeNVRData(CameraTreeKind::Playback);
        QCOMPARE(records.size(), size_t(1));
        QTEST(records.front().cameras[size_t(channel)].text, "text");
        putLanguageInForce("english");
    }

private:
    std::unique_ptr<LiveWindowFixture> f;
};

QTEST_MAIN(TestCameraTreeRecords)
#include "test_camera_tree_records.moc"
