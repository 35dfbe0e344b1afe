// The live window against the recorder simulator when the login could not
// count the recorder's cameras (its details refused, or read without a
// count): the session has no channel to arrange, so the operator's stored
// arrangement is neither checked nor written until the recorder names its
// cameras; then the session grows to each larger count it names, and reads
// the stored arrangement as a login that counted them. A growth that cannot
// be made leaves the session as it was, and a later reading grows it.
#include "LiveWindowFixture.h"

#include "live/model/MonitorSettingFile.h"
#include "live/panels/HPanelButtons.h"
#include "live/window/MainWinLayoutTablesTestHook.h"
#include "tests/support/TimerBounds.h"

#include <QTest>

using livewindow::LiveWindowFixture;

namespace {

constexpr int kChannels = 16;
constexpr int kFourTileLayout = 1;
// From the recorder naming its channels to every tile moving.
constexpr int kChannelsTakenWithinMs = 10000;

// The login's reading misses the recorder's count until the faults are
// cleared: its details refused, or read without a count while its status
// line names no channel.
void holdTheCount(recsim::RecorderSim& sim, bool detailsRefused)
{
    recsim::Fault fault;
    if (detailsRefused)
        fault.status = 503;
    else
        fault.body = "server name=NVR-A\nversion=2.1.0\nbuild=20240501\n";
    sim.addFault(recsim::Endpoint::GetInitInfo, fault);
    if (!detailsRefused)
        sim.setStatusCountOverride(0);
}

// The recorder answers whole again, and says so.
void releaseTheCount(recsim::RecorderSim& sim)
{
    sim.clearAllFaults();
    sim.setStatusCountOverride(-1);
    sim.pushNotify("1\n");
}

// The operator's arrangement from an earlier session: the 4-tile layout
// shown on its last page with the third tile selected, its channels in a
// turned order, and the 16-tile layout in reverse with its sixth tile
// selected; sequential mode on, at an interval the test never reaches.
struct StoredArrangement {
    QList<int> fourTileOrder;
    QList<int> sixteenTileOrder;

    StoredArrangement()
    {
        for (int i = 0; i < kChannels; ++i) {
            fourTileOrder << (i + 4) % kChannels;
            sixteenTileOrder << kChannels - 1 - i;
        }
    }
    static QByteArray text(const QList<int>& order)
    {
        QByteArrayList numbers;
        for (int n : order)
            numbers << QByteArray::number(n);
        return numbers.join(',');
    }
    void store() const
    {
        MonitorSettingFile::writeLayoutList(kFourTileLayout, 0, "channelid", fourTileOrder.constData(), kChannels);
        MonitorSettingFile::writeLayoutInt(kFourTileLayout, 0, "selected_page", 3);
        MonitorSettingFile::writeLayoutInt(kFourTileLayout, 0, "selected_channel", 2);
        MonitorSettingFile::writeLayoutList(kSixteenTileLayout, 0, "channelid", sixteenTileOrder.constData(),
                                            kChannels);
        MonitorSettingFile::writeLayoutInt(kSixteenTileLayout, 0, "selected_channel", 5);
        LiveWindowFixture::setSetting("auto_switch", "true");
        LiveWindowFixture::setSetting("auto_switch_time", "3600");
    }
    // The file still holds it; the first difference otherwise.
    QString differenceInTheFile() const
    {
        const QList<QPair<QByteArray, QByteArray>> expected = {
            {LiveWindowFixture::setting("layout_4", "channelid"), text(fourTileOrder)},
            {LiveWindowFixture::setting("layout_4", "selected_page"), "3"},
            {LiveWindowFixture::setting("layout_4", "selected_channel"), "2"},
            {LiveWindowFixture::setting("layout_16", "channelid"), text(sixteenTileOrder)},
            {LiveWindowFixture::setting("layout_16", "selected_channel"), "5"},
            {LiveWindowFixture::setting(nullptr, "auto_switch"), "true"},
        };
        for (const auto& [found, wanted] : expected) {
            if (found != wanted)
                return QStringLiteral("%1 where %2 was stored")
                    .arg(QString::fromLatin1(found), QString::fromLatin1(wanted));
        }
        return QString();
    }
    // The window shows it; the first difference otherwise.
    QString differenceOnTheScreen(MainWin* w) const
    {
        const auto block = [w](int layout) {
            const int start = w->getSelectedLayoutChannelIndex(layout);
            return QList<int>(w->VideoWinChannelID.begin() + start,
                              w->VideoWinChannelID.begin() + start + w->nMaxChannel[layout]);
        };
        if (w->monitorSetting.nVideoWinLayout != kFourTileLayout)
            return QStringLiteral("layout %1").arg(w->monitorSetting.nVideoWinLayout);
        if (block(kFourTileLayout) != fourTileOrder || block(kSixteenTileLayout) != sixteenTileOrder)
            return QStringLiteral("another order");
        if (w->monitorSetting.nSelectedPage[kFourTileLayout] != 3 || w->selectedTile() != 2
            || w->monitorSetting.nSelectedChannel[kSixteenTileLayout] != 5)
            return QStringLiteral("page %1, tile %2")
                .arg(w->monitorSetting.nSelectedPage[kFourTileLayout])
                .arg(w->selectedTile());
        // Page 3 of the turned order: its slots 12 to 15 hold channels 0 to 3.
        if (livewindow::tileChannels(w) != QList<int>({0, 1, 2, 3}))
            return QStringLiteral("tiles on other channels");
        if (!w->monitorSetting.bAutoSwitch)
            return QStringLiteral("sequential mode off");
        return QString();
    }
};

}  // namespace

class TestLiveSessionGrowth : public QObject {
    Q_OBJECT
private slots:
    void storedArrangementOutlivesALoginWithoutACount();
    void sessionGrowsToEachLargerCount_data();
    void sessionGrowsToEachLargerCount();
    void growthThatFailsIsTriedAgain();
};

void TestLiveSessionGrowth::storedArrangementOutlivesALoginWithoutACount()
{
    LiveWindowFixture f(kChannels, true, kFourTileLayout);
    const StoredArrangement stored;
    stored.store();
    holdTheCount(f.sim, true);
    QVERIFY(f.login());
    QCOMPARE(f.window->nTotalChannel, 0);
    QVERIFY2(stored.differenceInTheFile().isEmpty(), qPrintable(stored.differenceInTheFile()));

    // The details come: the session grows and shows what was stored.
    releaseTheCount(f.sim);
    QVERIFY(f.everyTileShowsPictures(4, kReadinessWaitMs));
    QTRY_VERIFY2_WITH_TIMEOUT(stored.differenceOnTheScreen(f.window).isEmpty(),
                              qPrintable(stored.differenceOnTheScreen(f.window)), kReadinessWaitMs);
    QVERIFY2(stored.differenceInTheFile().isEmpty(), qPrintable(stored.differenceInTheFile()));
    QVERIFY(!f.page.log->text().contains("Channel setting is wrong"));

    // After a logout, and at the next login, which counts the cameras.
    emit hPanel->controlHPanelButtonReleased(LogoutButton, false, false);
    QTRY_VERIFY_WITH_TIMEOUT(f.page.page->isVisible(), kReadinessWaitMs);
    QVERIFY2(stored.differenceInTheFile().isEmpty(), qPrintable(stored.differenceInTheFile()));
    QVERIFY(f.login());
    QCOMPARE(f.window->nTotalChannel, kChannels);
    QVERIFY2(stored.differenceOnTheScreen(f.window).isEmpty(), qPrintable(stored.differenceOnTheScreen(f.window)));
    QVERIFY2(stored.differenceInTheFile().isEmpty(), qPrintable(stored.differenceInTheFile()));
}

void TestLiveSessionGrowth::sessionGrowsToEachLargerCount_data()
{
    // How the login's reading missed the count: the details refused, or
    // read without a count while the status line named none.
    QTest::addColumn<bool>("detailsRefused");
    QTest::newRow("details refused") << true;
    QTest::newRow("details without a count") << false;
}

// The recorder brings its cameras up in stages: none counted, then 4, then
// all 16.
void TestLiveSessionGrowth::sessionGrowsToEachLargerCount()
{
    QFETCH(bool, detailsRefused);
    constexpr int kFirstStage = 4;
    LiveWindowFixture f(kFirstStage);
    holdTheCount(f.sim, detailsRefused);
    QVERIFY(f.login());
    QCOMPARE(f.window->nTotalChannel, 0);
    releaseTheCount(f.sim);
    QTRY_COMPARE_WITH_TIMEOUT(f.window->nTotalChannel, kFirstStage, kReadinessWaitMs);
    QVERIFY(f.everyTileShowsPictures(kFirstStage, kReadinessWaitMs));

    f.sim.setChannelCount(kChannels);
    livewindow::useSmallStreams(f.sim, kChannels);
    f.sim.pushNotify("2\n");
    QVERIFY(f.everyTileShowsPictures(kChannels, kChannelsTakenWithinMs));
    QCOMPARE(f.window->nTotalChannel, kChannels);
    QCOMPARE(f.window->presentChannels(), kChannels);
    QVERIFY(f.tilesKeepDrawing(kChannels, 3, kReadinessWaitMs));
}

void TestLiveSessionGrowth::growthThatFailsIsTriedAgain()
{
    LiveWindowFixture f(kChannels);
    holdTheCount(f.sim, true);
    QVERIFY(f.login());
    refuseLayoutTablesForTest(1);
    releaseTheCount(f.sim);
    QTRY_VERIFY_WITH_TIMEOUT(f.page.log->text().contains("could not grow to 16 channels"), kReadinessWaitMs);
    // As it was: no stream beyond the login's none, the count followed.
    QCOMPARE(f.window->nTotalChannel, 0);
    QCOMPARE(int(f.window->monitorStream.size()), 0);
    QCOMPARE(f.window->presentChannels(), 0);

    f.sim.pushNotify("1\n");
    QVERIFY(f.everyTileShowsPictures(kChannels, kReadinessWaitMs));
    QCOMPARE(f.window->nTotalChannel, kChannels);
    QCOMPARE(f.window->presentChannels(), kChannels);
}

QTEST_MAIN(TestLiveSessionGrowth)
#include "test_live_session_growth.moc"
