// The live window's start: init (status agent, tables, tiles, side panel,
// timers, key filter) and doMonitorLogin (the live streams and the first
// layout).
#include "live/window/MainWin.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "live/model/LayoutPages.h"
#include "live/panels/HPanel.h"
#include "live/panels/VPanel.h"
#include "live/window/MainWinTimers.h"
#include "media/stream/QHttpMonitorStream.h"
#include "recorder/KeloAgent.h"
#include "recorder/KeloMultiAgent.h"
#include "video/QVideoWindow.h"
#include "widgets/focus/CKbMsFilter.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <new>

namespace {
constexpr const char* kSourceName = "mainwin.cpp";
constexpr int kKeyTableSize = 104;
}  // namespace

// ---- init ----

bool MainWin::init()
{
    // The order of the steps matters: the agent supplies the channel count, the count sizes the
    // tables, the settings are read into the sized tables, and the timers take an interval from
    // the settings.
    if (!startAgent()) {
        failInit();
        return false;
    }
    // waitForAgent serves events, and one of them may delete this window. The QPointer then turns
    // null, which is the one thing that can still be tested.
    const QPointer<MainWin> self(this);
    KeloAgent* agent = sessionAgent();
    if (!agent || !waitForAgent(agent)) {
        // A status event that logged out, or the exit, may have come in the
        // wait: the window may be gone.
        if (!self.isNull())
            failInit();
        return false;
    }
    // The session is sized by the recorder's details: a status line read
    // during the login may name fewer channels for a while, and a count the
    // details did not name is no count (the session then grows when the
    // recorder names one). Details read whole that name none leave the
    // status line's count.
    const KeloAgent::ChannelCountReading reading = agent->channelCountReading();
    // A negative count means that none was named. It has to be tested before the clamp below,
    // which turns -1 into 0 and so hides the difference between no channels and an unknown number.
    const int named = reading.namedCount();
    // Also decides later whether setVideoWinLayout may store a sequential mode or a page that it
    // changed by itself.
    m_loginCounted = reading.detailsCount >= 0;
    m_countKnown = named >= 0;
    nTotalChannel = std::clamp(named, 0, kEventChannels);
    DebugOutput("MainWin::init--Total %d channel\n", nTotalChannel);
    nLayoutCount = kLiveLayoutCount;

    if (!sizeLayoutTables(nTotalChannel)) {
        failInit();
        return false;
    }
    loadMonitorSettingFromFile();
    if (!createTiles()) {
        failInit();
        return false;
    }
    createSidePanel();
    // The timers come first; when one cannot be made, the tiles are not initialized at all.
    if (!createTimers() || !initTiles()) {
        failInit();
        return false;
    }
    bHandCursor = false;
    installKeyFilter();
    return true;
}

bool MainWin::startAgent()
{
    // An agent left from an earlier call is used again; failInit sets the pointer to null, so a
    // new try after a failure makes a new one.
    if (!masterAgent)
        masterAgent = new (std::nothrow) KeloMultiAgent;
    if (!masterAgent)
        return false;
    DebugOutput("mainwin masterAgent LoadServerIndex--start\n");
    // The receiver is set before StartService, so that the window is already in place for the
    // first status events.
    masterAgent->setEventReceiver(this);
    masterAgent->SetServerIndex(0, szNvrIpAddr);
    masterAgent->LoadXMLConfig(szNvrIpAddr, unsigned(szNvrPort.load()), szLoginUser, szLoginPass);
    if (KeloAgent* agent = sessionAgent())
        agent->SetAuthData(szLoginUser, szLoginPass);
    masterAgent->StartService();
    return true;
}

// The session works with the first agent in the container. The result is null before startAgent
// and after failInit, so callers have to test it.
KeloAgent* MainWin::sessionAgent() const
{
    if (!masterAgent || masterAgent->m_KeloAgents.empty())
        return nullptr;
    return masterAgent->m_KeloAgents.begin()->second;
}

// The agent opens its notification connection after its first status
// queries, which take as long as the recorder takes. The GUI thread serves
// events between its looks, as the session's other waits do (the login
// page holds the user's input meanwhile); the window's own status and
// save-and-restore events are held until the wait is over, as they came
// after it when the wait served none.
bool MainWin::waitForAgent(KeloAgent* agent)
{
    const QPointer<MainWin> self(this);
    // The serial tells this session from a later one: if it has changed after events were served,
    // the wait belongs to a session that is over.
    const unsigned serial = m_sessionSerial;
    const MainWinTimers& timers = mainWinTimers();
    m_holdingEvents = true;
    int tests = 0;
    // The longest wait is agentWaitTests times agentWaitSliceMs, plus the time spent in the events
    // served between the slices.
    for (; tests < timers.agentWaitTests; ++tests) {
        if (agent->isConnected() || bDestroying)
            break;
        QThread::msleep(unsigned(timers.agentWaitSliceMs));
        QCoreApplication::processEvents();
        // Has to follow processEvents directly, before any member is used. The held events are
        // posted on each way out that leaves the window alive.
        if (sessionEnded(self, serial)) {
            if (!self.isNull())
                postHeldEvents();
            return false;
        }
    }
    postHeldEvents();
    // The loop ends on a connection, on the window's closing or when the tests run out, so the
    // reason is looked up again here.
    if (agent->isConnected() && !bDestroying) {
        DebugOutput("KeloAgent::run() ok\n");
        return true;
    }
    for (int i = 0; i < 2; ++i)
        DebugOutput("Something wrong for while loop (%s, %d, %s)\n", kSourceName, __LINE__, "init");
    for (int i = 0; i < 2; ++i)
        DebugOutput("quit while loop %d (%s, %d, %s)\n", tests, kSourceName, __LINE__, "init");
    return false;
}

// Stops the service before deleting the agent, and clears the pointer so that sessionAgent returns
// null instead of a deleted object's entry. Calling it without an agent does no harm beyond a log
// line.
void MainWin::failInit()
{
    if (masterAgent) {
        masterAgent->StopService();
        delete masterAgent;
        masterAgent = nullptr;
    }
    DebugOutput("delete masterAgent ok\n");
}

namespace {
// How many of the coming calls of sizeLayoutTables are to fail as if memory had run out; each such
// call lowers it by one.
int layoutTablesRefusals = 0;
}

void refuseLayoutTablesForTest(int times) { layoutTablesRefusals = times; }

// Builds the new tables in local variables and swaps them in at the end. When memory runs out it
// returns false and the members keep their old sizes and contents.
bool MainWin::sizeLayoutTables(int channels)
{
    int maxChannel[kLiveLayoutCount] = {};
    int maxChannelAll = 0;
    std::vector<int> channelIds, displayModes, nowChannelIds;
    try {
        if (layoutTablesRefusals > 0) {
            --layoutTablesRefusals;
            throw std::bad_alloc();
        }
        int slotCount = 0;
        for (int layout = 0; layout < kLiveLayoutCount; ++layout) {
            maxChannel[layout] = layoutSlotCount(winLayoutParm[layout].nWinCount, channels);
            maxChannelAll = std::max(maxChannelAll, maxChannel[layout]);
            slotCount += maxChannel[layout];
        }
        // VideoWinChannelID and DisplayMode hold one block for each layout, so they need the sum
        // of the slots. TotalNowChannelID is one list shared by the layouts, so the largest block
        // is enough. Blocks of 4, 8 and 12 slots would need 24 and 12 entries.
        channelIds.assign(size_t(slotCount), 0);
        displayModes.assign(size_t(slotCount), 0);
        nowChannelIds.assign(size_t(maxChannelAll), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Nothing from here on allocates, so the sizes and the tables change together. nMaxChannel has
    // to be filled before the loop below, because getSelectedLayoutChannelIndex works out the
    // block starts from it.
    std::copy(std::begin(maxChannel), std::end(maxChannel), nMaxChannel);
    nMaxChannelAll = maxChannelAll;
    VideoWinChannelID.swap(channelIds);
    DisplayMode.swap(displayModes);
    TotalNowChannelID.swap(nowChannelIds);
    // Identity order in every layout's block until the settings say otherwise.
    for (int layout = 0; layout < kLiveLayoutCount; ++layout) {
        const int start = getSelectedLayoutChannelIndex(layout);
        for (int slot = 0; slot < nMaxChannel[layout]; ++slot)
            VideoWinChannelID[size_t(start + slot)] = slot;
    }
    for (size_t i = 0; i < TotalNowChannelID.size(); ++i)
        TotalNowChannelID[i] = int(i);
    return true;
}

bool MainWin::createTiles()
{
    try {
        // The entries start as null, so a failure part of the way leaves null pointers behind and
        // not stray ones.
        videoWin.assign(kTileCount, nullptr);
    } catch (const std::bad_alloc&) {
        DebugOutput("Fatal error while creating video window...\n");
        return false;
    }
    for (QVideoWindow*& tile : videoWin) {
        tile = new (std::nothrow) QVideoWindow(this, QVideoWindow::LiveMode);
        if (!tile) {
            DebugOutput("Fatal error while creating video window...\n");
            return false;
        }
        tile->setEventHighlightHost(this);
        connect(tile, &QVideoWindow::updateMonitorPanel, this, &MainWin::updateMonitorPanel);
    }
    return true;
}

// A side panel that cannot be laid out is dropped: the live view then runs
// without one.
void MainWin::createSidePanel()
{
    // Without a rootWidget the panel becomes a sibling of this window, not its child.
    QWidget* parent = rootWidget ? rootWidget : parentWidget();
    vPanel = new (std::nothrow) VPanel(parent, Qt::WindowFlags());
    if (!vPanel) {
        DebugOutput("Fatal error while creating v panel...\n");
        return;
    }
    // A negative result means that the panel does not fit. The pointer is cleared because the rest
    // of the window takes a null vPanel to mean that there is no side panel.
    if (vPanel->adjustSize(width(), height()) < 0) {
        delete vPanel;
        vPanel = nullptr;
        return;
    }
    vPanel->setHost(this);
    connectSidePanel();
    connect(vPanel, &VPanel::controlPanelCameraTreePressed, this, &MainWin::doMonitorCameraTreePressed);
}

// Makes the timers with their intervals and connects them. The make helper starts none;
// doMonitorLogin starts the check and repaint timers, and others start when their function is
// used.
bool MainWin::createTimers()
{
    const MainWinTimers& timers = mainWinTimers();
    const auto make = [this](int intervalMs) {
        auto* timer = new (std::nothrow) QTimer(this);
        if (timer)
            timer->setInterval(intervalMs);
        return timer;
    };
    // The setting is in seconds: 10 seconds at 1000 ms each would give an interval of 10000 ms.
    // The settings therefore have to be loaded before this call.
    autoSwitchTimer = make(monitorSetting.nAutoSwitchTime * timers.autoSwitchMsPerSecond);
    touchAndGoTimer = make(timers.touchAndGoMs);
    zoomOutTimer = make(timers.zoomFirstMs);
    zoomInTimer = make(timers.zoomFirstMs);
    profileTimer = make(timers.profileMs);
    ptzTimer = make(timers.ptzMs);
    cpuTimer = make(timers.cpuMs);
    contextMenuTimer = make(timers.contextMenuMs);
    cpuSliderTimer = make(timers.cpuSliderMs);
    checkGuestTimer = make(timers.checkGuestMs);
    highlightTimer = make(timers.highlightMs);
    repaintTimer = make(timers.repaintFirstMs);
    catchUpTimer = make(timers.repaintCatchUpMs);
    // One check covers them all before the first is connected. The timers that were made are
    // children of the window, so a failure here leaks none of them.
    for (QTimer* timer :
         {autoSwitchTimer, touchAndGoTimer, zoomOutTimer, zoomInTimer, profileTimer, ptzTimer, cpuTimer,
          contextMenuTimer, cpuSliderTimer, checkGuestTimer, highlightTimer, repaintTimer, catchUpTimer}) {
        if (!timer)
            return false;
    }
    m_repaintTicks = RepaintTicks(repaintTimer);
    connect(autoSwitchTimer, &QTimer::timeout, this, &MainWin::autoSwitchTimeout);
    connect(profileTimer, &QTimer::timeout, this, &MainWin::profileTimeout);
    connect(checkGuestTimer, &QTimer::timeout, this, &MainWin::checkGuestTimeout);
    connect(highlightTimer, &QTimer::timeout, this, &MainWin::highlightTimeout);
    connect(repaintTimer, &QTimer::timeout, this, &MainWin::repaintTimeout);
    // Fires once for each start. The precise type is asked for because Qt's default coarse timers
    // may be off by about five percent.
    catchUpTimer->setSingleShot(true);
    catchUpTimer->setTimerType(Qt::PreciseTimer);
    connect(catchUpTimer, &QTimer::timeout, this, &MainWin::catchUpTimeout);
    connect(contextMenuTimer, &QTimer::timeout, this, &MainWin::contextMenuTimeout);
    connectPtzTimers();
    connectCpuGovernor();
    return true;
}

// Relies on createTiles having succeeded, which leaves no null tile. Any result but 0 from a
// tile's init is a failure. The tiles stay hidden until setLayoutTilesShown shows those of the
// current layout.
bool MainWin::initTiles()
{
    for (QVideoWindow* tile : videoWin) {
        if (tile->init() != 0) {
            DebugOutput("mainwin- Fatal error while initializing video window...\n");
            return false;
        }
        tile->hide();
    }
    return true;
}

void MainWin::installKeyFilter()
{
    // Return and Enter stay themselves: the window's keys switch the layout
    // with them, and it has no buttons that Space would press.
    kbFilter = new CKbMsFilter(kKeyTableSize, false, 0, this, false);
    for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Tab})
        kbFilter->RegisterKbAction(key, nullptr);
    installEventFilter(kbFilter);
}

// ---- doMonitorLogin ----

bool MainWin::sessionEnded(const QPointer<MainWin>& self, unsigned serial)
{
    // The null test has to come first, as the other two read members of the window. A caller that
    // gets true must leave without touching the window, which may be deleted.
    return self.isNull() || serial != self->m_sessionSerial || self->bDestroying;
}

// Returns 1 when the live view is running, and 0 when a step failed or the session ended on the
// way. Steps that may serve events are followed by a sessionEnded test, either here or inside the
// helper, and a new step of that kind needs one too.
int MainWin::doMonitorLogin()
{
    const QPointer<MainWin> self(this);
    const unsigned serial = m_sessionSerial;
    if (vPanel)
        vPanel->reset();
    if (hPanel)
        hPanel->reset();
    bFullScreen = false;
    bShowVPanel = true;
    nPTZCommand = -1;
    bDZLeftPressed = bDZDragged = bDZZoomInPending = bDZZoomedByHold = false;
    nDZPressTime = 0;
    // The count stays unknown while the streams are being set up, and is stored only when all of
    // them have their address, user, rights and channel.
    m_reportedChannels = m_presentChannels = kChannelsNotKnown;

    if (!createStreams())
        return 0;
    if (!configureStreams(self, serial))
        return 0;
    if (!applyRights(self, serial, RightsUpdate::EveryStream))
        return 0;
    DebugOutput("doMonitorLogin----1-1---nTotalChannel=[%d]\n", nTotalChannel);
    for (int channel = 0; channel < nTotalChannel; ++channel) {
        if (QHttpMonitorStream* stream = streamOfChannel(channel))
            stream->setChannelId(channel);
        // Tested in every turn, so that the loop does not go on to the next channel in a window
        // that is gone.
        if (sessionEnded(self, serial))
            return 0;
    }
    // From here on the status events apply the recorder's count: a change
    // since init comes with the next one.
    m_reportedChannels = m_presentChannels = nTotalChannel;

    show();
    setMouseTracking(true);
    // The flag was cleared at the start, but events have been served since then.
    if (!bFullScreen) {
        if (hPanel) {
            hPanel->setCpuUsage(0);
            hPanel->show();
        }
        if (vPanel && bShowVPanel)
            vPanel->show();
        QCoreApplication::processEvents();
        if (sessionEnded(self, serial))
            return 0;
    }
    setFocus(Qt::OtherFocusReason);
    DebugOutput("whole video screen size: %d %d %d %d\n", videoPanelX(), videoPanelY(), videoPanelWidth(),
                videoPanelHeight());

    // Puts the channels back in their natural order before the filter sorts them. The refresh
    // argument then makes setVideoWinLayout count the shown channels and choose a page even when
    // the stored layout is already the current one.
    resetTotalNowChannelID();
    setVideoWinLayout(monitorSetting.nVideoWinLayout, true);
    if (vPanel && selectedTile() >= 0 && videoWin[size_t(selectedTile())])
        vPanel->setCameraTreeSelectedItem(videoWin[size_t(selectedTile())]->stream());

    // Gives the streams and the first layout time to work through their events before the periodic
    // timers start.
    if (!settle(self, serial))
        return 0;

    const MainWinTimers& timers = mainWinTimers();
    if (!checkGuestTimer->isActive())
        checkGuestTimer->start(timers.checkGuestMs);
    if (!repaintTimer->isActive())
        repaintTimer->start(timers.repaintFirstMs);
    // Until this flag is set updateDateTime returns at once. The direct call puts the clock on the
    // panel without waiting for the first tick.
    bShowDateTime = true;
    updateDateTime();
    connectBar();
    startCpuGovernor();
    followChannelCountAfterLogin();
    DebugOutput("doMonitorLogin----end\n");
    return 1;
}

// Works on the channels from first up to but not including end; a negative end stands for
// nTotalChannel. With first 4 and end 8, streams 0 to 3 are kept and 4 to 7 are made.
bool MainWin::createStreams(int first, int end)
{
    if (end < 0)
        end = nTotalChannel;
    try {
        // Cutting the list back to first drops entries from an earlier try, and growing it again
        // fills the new places with null. The entries are QPointers, so dropping one does not
        // delete its stream.
        monitorStream.resize(size_t(first));
        monitorStream.resize(size_t(end), nullptr);
    } catch (const std::bad_alloc&) {
        DebugOutput("Fatal error while creating monitor...\n");
        return false;
    }
    for (int channel = first; channel < end; ++channel) {
        auto* stream = new (std::nothrow) QHttpMonitorStream(this, codecPool, channel);
        if (!stream) {
            DebugOutput("Fatal error while creating monitor...\n");
            return false;
        }
        monitorStream[size_t(channel)] = stream;
    }
    return true;
}

// setHost and setUser wait for the connections and serve events meanwhile.
bool MainWin::configureStreams(const QPointer<MainWin>& self, unsigned serial, int first, int end)
{
    if (end < 0)
        end = nTotalChannel;
    // The streams of a session that grows lie beyond nTotalChannel until
    // they are set up.
    const auto streamAt = [this](int channel) -> QHttpMonitorStream* {
        // streamOfChannel cannot be used here, since it refuses channels from nTotalChannel on.
        return channel < int(monitorStream.size()) ? monitorStream[size_t(channel)].data() : nullptr;
    };
    KeloAgent* agent = sessionAgent();
    // All the streams are initialized and given the agent before the first one gets its host, so a
    // failing init is found before any setHost call.
    for (int channel = first; channel < end; ++channel) {
        QHttpMonitorStream* stream = streamAt(channel);
        if (!stream || stream->init() != 0) {
            DebugOutput("Fatal error while initializing monitor...\n");
            return false;
        }
        stream->m_pAgent = agent;
    }
    const QString address = QString::fromLocal8Bit(szNvrIpAddr);
    for (int channel = first; channel < end; ++channel) {
        // The stream is looked up anew before each call, because the events served by the call
        // before may have deleted it.
        if (QHttpMonitorStream* stream = streamAt(channel))
            stream->setHost(address, uint(szNvrPort.load()));
        if (sessionEnded(self, serial))
            return false;
        if (QHttpMonitorStream* stream = streamAt(channel))
            stream->setUser(QString::fromLocal8Bit(szLoginUser), QString::fromLocal8Bit(szLoginPass));
        if (sessionEnded(self, serial))
            return false;
    }
    return true;
}

// Pauses for loginSettleTurns slices while events are still served between them. False means that
// the session ended and the caller must stop at once.
bool MainWin::settle(const QPointer<MainWin>& self, unsigned serial)
{
    const MainWinTimers& timers = mainWinTimers();
    for (int turn = 0; turn < timers.loginSettleTurns; ++turn) {
        QThread::msleep(unsigned(timers.loginSettleSliceMs));
        QCoreApplication::processEvents();
        if (sessionEnded(self, serial))
            return false;
    }
    return true;
}
