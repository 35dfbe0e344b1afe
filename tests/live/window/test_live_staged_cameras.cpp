// The live window against the recorder simulator when the recorder names its
// cameras in stages (a recorder still bringing them up): the operator's
// stored arrangement and sequential mode stay as the operator left them
// through every stage, the one change the operator makes on the way
// included; and details that name no count still give every camera the
// status line names its name, its state and its pictures.
#include "LiveWindowFixture.h"

#include "live/model/LayoutPages.h"
#include "live/model/MonitorSettingFile.h"
#include "live/model/TileLayouts.h"
#include "live/panels/HPanelButtons.h"
#include "tests/support/TimerBounds.h"

#include <QElapsedTimer>
#include <QMap>
#include <QTest>

using livewindow::LiveWindowFixture;

namespace {

constexpr int kChannels = 16;
constexpr int kFourTileLayout = 1;
// From the recorder naming its channels to every tile moving.
constexpr int kChannelsTakenWithinMs = 10000;

const char* const kLayoutKeys[] = {"channelid", "display_mode", "selected_page", "selected_channel"};
const char* const kOptionKeys[] = {"auto_switch", "auto_switch_time", "video_window_layout"};

QByteArray listText(const QList<int>& values)
{
    QByteArrayList numbers;
    for (int n : values)
        numbers << QByteArray::number(n);
    return numbers.join(',');
}

// The live view's stored arrangement and sequential mode, key by key
// ("layout_4/channelid", "auto_switch").
using StoredKeys = QMap<QByteArray, QByteArray>;

StoredKeys storedKeys()
{
    StoredKeys keys;
    for (int layout = 0; layout < kLiveLayoutCount; ++layout) {
        const char* section = MonitorSettingFile::sectionName(layout, 0);
        for (const char* key : kLayoutKeys)
            keys[QByteArray(section) + '/' + key] = LiveWindowFixture::setting(section, key);
    }
    for (const char* key : kOptionKeys)
        keys[key] = LiveWindowFixture::setting(nullptr, key);
    return keys;
}

// The first key whose value differs, with both values; empty when none.
QString firstDifference(const StoredKeys& found, const StoredKeys& wanted)
{
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        if (found.value(it.key()) != it.value())
            return QStringLiteral("%1 is \"%2\" where \"%3\" was stored")
                .arg(QString::fromLatin1(it.key()), QString::fromLatin1(found.value(it.key())),
                     QString::fromLatin1(it.value()));
    }
    return QString();
}

// What a 16-camera session of the operator left: every layout in an order
// turned by a page, display modes of every kind, its last page and a tile
// other than the first selected where the layout has them; the 4-tile
// layout shown, sequential mode on at an interval the test never reaches.
StoredKeys storeSixteenCameraArrangement()
{
    for (int layout = 0; layout < kLiveLayoutCount; ++layout) {
        const int tiles = winLayoutParm[layout].nWinCount;
        const int slotCount = layoutSlotCount(tiles, kChannels);
        QList<int> order, modes;
        for (int slot = 0; slot < slotCount; ++slot) {
            order << (slot + tiles) % slotCount;
            modes << (slot + layout) % 3;
        }
        MonitorSettingFile::writeLayoutList(layout, 0, "channelid", order.constData(), slotCount);
        MonitorSettingFile::writeLayoutList(layout, 0, "display_mode", modes.constData(), slotCount);
        MonitorSettingFile::writeLayoutInt(layout, 0, "selected_page", layoutPageCount(kChannels, tiles) - 1);
        MonitorSettingFile::writeLayoutInt(layout, 0, "selected_channel", std::min(2, tiles - 1));
    }
    LiveWindowFixture::setSetting("video_window_layout", QByteArray::number(kFourTileLayout));
    LiveWindowFixture::setSetting("auto_switch", "1");
    LiveWindowFixture::setSetting("auto_switch_time", "3600");
    return storedKeys();
}

// The recorder's cameras as its simulator offers them now.
void recorderHas(recsim::RecorderSim& sim, int channels)
{
    sim.setChannelCount(channels);
    livewindow::useSmallStreams(sim, channels);
}

// The first of the session's first `channels` cameras without its name on
// its stream (the tile's title) and in the tree, or shown as not configured;
// empty when every one has them.
QString cameraWithoutItsName(MainWin* w, int channels)
{
    const QStringList rows = livewindow::cameraTreeRows(w);
    for (int ch = 0; ch < channels; ++ch) {
        const QString name = QStringLiteral("Camera %1").arg(ch + 1);
        QHttpMonitorStream* stream = w->streamOfChannel(ch);
        if (!stream)
            return QStringLiteral("channel %1 has no stream").arg(ch);
        const char* title = stream->getChannelName();
        if (!title || QString::fromUtf8(title) != name)
            return QStringLiteral("channel %1 is titled \"%2\"").arg(ch).arg(QString::fromUtf8(title ? title : ""));
        if (stream->getConnectionStatus() == QBaseStream::NotConfigured)
            return QStringLiteral("channel %1 shows as not configured").arg(ch);
        if (rows.value(ch) != name)
            return QStringLiteral("tree row %1 reads \"%2\"").arg(ch).arg(rows.value(ch));
    }
    return QString();
}

}  // namespace

class TestLiveStagedCameras : public QObject {
    Q_OBJECT
private slots:
    void operatorArrangementOutlivesStagedCounts();
    void countlessDetailsShowEveryNamedCamera();
    void recorderRestartedMidway();
};

// Details refused at the login, then 4 cameras, one swap of two tiles by
// the operator, then all 16, a logout and a login that counts them.
void TestLiveStagedCameras::operatorArrangementOutlivesStagedCounts()
{
    LiveWindowFixture f(kChannels, true, -1);
    const StoredKeys stored = storeSixteenCameraArrangement();
    recorderHas(f.sim, 4);
    recsim::Fault refused;
    refused.status = 503;
    f.sim.addFault(recsim::Endpoint::GetInitInfo, refused);
    QVERIFY(f.login());
    QCOMPARE(f.window->nTotalChannel, 0);
    QVERIFY2(firstDifference(storedKeys(), stored).isEmpty(), qPrintable(firstDifference(storedKeys(), stored)));

    // 4 cameras: the 4-tile layout has one page, which the session shows
    // without writing anything.
    f.sim.clearAllFaults();
    f.sim.pushNotify("1\n");
    QTRY_COMPARE_WITH_TIMEOUT(f.window->nTotalChannel, 4, kReadinessWaitMs);
    QVERIFY(f.everyTileShowsPictures(4, kReadinessWaitMs));
    QVERIFY2(firstDifference(storedKeys(), stored).isEmpty(), qPrintable(firstDifference(storedKeys(), stored)));
    // The stored order seen through 4 cameras: channels 0 to 3 in the order
    // of their stored slots.
    QCOMPARE(livewindow::tileChannels(f.window), QList<int>({0, 1, 2, 3}));

    // The operator brings the fourth tile's camera onto the selected third
    // tile: the swap goes into the stored order where those two cameras
    // stand (its last page), every other entry stays.
    QCOMPARE(f.window->selectedTile(), 2);
    f.window->exchangeCameraForVideoWin(3, 2);
    QCOMPARE(livewindow::tileChannels(f.window), QList<int>({0, 1, 3, 2}));
    StoredKeys swapped = stored;
    QList<int> order;
    for (int slot = 0; slot < kChannels; ++slot)
        order << (slot + 4) % kChannels;
    std::swap(order[14], order[15]);
    swapped["layout_4/channelid"] = listText(order);
    QTRY_VERIFY2_WITH_TIMEOUT(firstDifference(storedKeys(), swapped).isEmpty(),
                              qPrintable(firstDifference(storedKeys(), swapped)), kReadinessWaitMs);

    // All 16: the session shows the stored page and tile with the swap, and
    // sequential mode is on again; nothing is written.
    recorderHas(f.sim, kChannels);
    f.sim.pushNotify("2\n");
    QTRY_COMPARE_WITH_TIMEOUT(f.window->nTotalChannel, kChannels, kReadinessWaitMs);
    QVERIFY(f.everyTileShowsPictures(4, kReadinessWaitMs));
    QCOMPARE(f.window->monitorSetting.nSelectedPage[kFourTileLayout], 3);
    QCOMPARE(f.window->selectedTile(), 2);
    QCOMPARE(livewindow::tileChannels(f.window), QList<int>({0, 1, 3, 2}));
    QVERIFY(f.window->monitorSetting.bAutoSwitch);
    QVERIFY2(firstDifference(storedKeys(), swapped).isEmpty(), qPrintable(firstDifference(storedKeys(), swapped)));

    emit hPanel->controlHPanelButtonReleased(LogoutButton, false, false);
    QTRY_VERIFY_WITH_TIMEOUT(f.page.page->isVisible(), kReadinessWaitMs);
    QVERIFY2(firstDifference(storedKeys(), swapped).isEmpty(), qPrintable(firstDifference(storedKeys(), swapped)));

    // A login that counts the 16 cameras finds the file as the operator
    // left it.
    QVERIFY(f.login());
    QCOMPARE(f.window->nTotalChannel, kChannels);
    QVERIFY2(firstDifference(storedKeys(), swapped).isEmpty(), qPrintable(firstDifference(storedKeys(), swapped)));
    QCOMPARE(livewindow::tileChannels(f.window), QList<int>({0, 1, 3, 2}));
    QVERIFY(f.window->monitorSetting.bAutoSwitch);
    QVERIFY(!f.page.log->text().contains("Channel setting is wrong"));
}

// Details read whole whose count line is empty; the status line names 4
// cameras, later 16 with a change notice. The 16-tile layout is shown; the
// stored arrangement is left as it was.
void TestLiveStagedCameras::countlessDetailsShowEveryNamedCamera()
{
    LiveWindowFixture f(kChannels, true, -1);
    storeSixteenCameraArrangement();
    LiveWindowFixture::setSetting("video_window_layout", QByteArray::number(kSixteenTileLayout));
    const StoredKeys stored = storedKeys();
    recsim::Fault countless;
    countless.body = "server name=NVR-A\nversion=2.1.0\nbuild=20240501\nchannel number=\n//----------\n";
    f.sim.addFault(recsim::Endpoint::GetInitInfo, countless);
    f.sim.setStatusCountOverride(4);
    QElapsedTimer sinceNamed;
    sinceNamed.start();
    QVERIFY(f.login());
    QCOMPARE(f.window->nTotalChannel, 4);
    QVERIFY(f.everyTileShowsPictures(4, kChannelsTakenWithinMs));
    QVERIFY2(sinceNamed.elapsed() <= kChannelsTakenWithinMs, qPrintable(QString::number(sinceNamed.elapsed())));
    QTRY_VERIFY2_WITH_TIMEOUT(cameraWithoutItsName(f.window, 4).isEmpty(),
                              qPrintable(cameraWithoutItsName(f.window, 4)), kReadinessWaitMs);

    f.sim.setStatusCountOverride(-1);
    sinceNamed.restart();
    f.sim.pushNotify("2\n");
    QVERIFY(f.everyTileShowsPictures(kChannels, kChannelsTakenWithinMs));
    QVERIFY2(sinceNamed.elapsed() <= kChannelsTakenWithinMs, qPrintable(QString::number(sinceNamed.elapsed())));
    QCOMPARE(f.window->nTotalChannel, kChannels);
    QTRY_VERIFY2_WITH_TIMEOUT(cameraWithoutItsName(f.window, kChannels).isEmpty(),
                              qPrintable(cameraWithoutItsName(f.window, kChannels)), kReadinessWaitMs);
    QVERIFY(f.tilesKeepDrawing(kChannels, 3, kReadinessWaitMs));
    QVERIFY2(firstDifference(storedKeys(), stored).isEmpty(), qPrintable(firstDifference(storedKeys(), stored)));
}

// The recorder restarts while the session has 4 of its cameras, and names
// all 16 when it is back: the status agent finds it again and the session
// grows on.
void TestLiveStagedCameras::recorderRestartedMidway()
{
    LiveWindowFixture f(kChannels);
    recorderHas(f.sim, 4);
    recsim::Fault refused;
    refused.status = 503;
    f.sim.addFault(recsim::Endpoint::GetInitInfo, refused);
    QVERIFY(f.login());
    f.sim.clearAllFaults();
    f.sim.pushNotify("1\n");
    QTRY_COMPARE_WITH_TIMEOUT(f.window->nTotalChannel, 4, kReadinessWaitMs);
    QVERIFY(f.everyTileShowsPictures(4, kReadinessWaitMs));

    recorderHas(f.sim, kChannels);
    QVERIFY(f.sim.restart());
    QTRY_COMPARE_WITH_TIMEOUT(f.window->nTotalChannel, kChannels, kReadinessWaitMs);
    QVERIFY(f.everyTileShowsPictures(kChannels, kReadinessWaitMs));
    QTRY_VERIFY2_WITH_TIMEOUT(cameraWithoutItsName(f.window, kChannels).isEmpty(),
                              qPrintable(cameraWithoutItsName(f.window, kChannels)), kReadinessWaitMs);
}

QTEST_MAIN(TestLiveStagedCameras)
#include "test_live_staged_cameras.moc"
