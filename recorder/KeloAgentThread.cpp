// The thread body of the status agent: initial reading, the notification
// line channel, the status cycles and the events they post.
#include "recorder/KeloAgent.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "core/ThreadHandOver.h"
#include "recorder/AgentRequests.h"
#include "recorder/CHttpTran.h"
#include "recorder/MyServerStatusUpdateEvent.h"
#include "recorder/NotifyService.h"
#include "recorder/ProtocolTimers.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <chrono>
#include <cstring>
#include <unistd.h>

namespace {
constexpr int kNotifyLineMaximum = 255;
constexpr int kNotifyLinesPerCycle = 10;

enum class LineKind { Other, Changed, Reread };

// Only a line that is exactly "1" or "2" counts for most recorders. In the lenient case the last
// character alone decides, so "ab2" gives Reread there and Other elsewhere. An empty line is Other
// in both cases, because every index into line is guarded by a length test.
LineKind classifyNotifyLine(const char* line, int length, bool lenientModel)
{
    if (length == 1 && (line[0] == '1' || line[0] == '2'))
        return line[0] == '2' ? LineKind::Reread : LineKind::Changed;
    if (lenientModel && length >= 1 && (line[length - 1] == '1' || line[length - 1] == '2'))
        return line[length - 1] == '2' ? LineKind::Reread : LineKind::Changed;
    return LineKind::Other;
}
}

// Sleeps up to ms milliseconds and returns true when the wait should be cut short. The stop flag
// is tested under m_waitMutex before the wait, so a stop already requested returns at once instead
// of sleeping the full time. Any wake-up also gives true, so callers test stopRequested() again
// before they treat it as a stop.
bool KeloAgent::waitOrStop(unsigned long ms)
{
    QMutexLocker guard(&m_waitMutex);
    if (stopRequested())
        return true;
    const bool woken =
        m_waitCondition.wait_for(m_waitMutex, std::chrono::milliseconds(ms)) == std::cv_status::no_timeout;
    return woken || stopRequested();
}

// Takes ownership of event, which must come from new: it is deleted here when there is no receiver
// or the agent is stopping, and otherwise belongs to the Qt event queue. The caller must not touch
// it after the call in either case.
void KeloAgent::postEvent(MyServerStatusUpdateEvent* event, int priority)
{
    event->sender = this;
    if (m_pReceiver == nullptr || stopRequested()) {
        delete event;
        return;
    }
    // The receiver acquires the event before it reads it.
    ThreadHandOver::release(event);
    QCoreApplication::postEvent(m_pReceiver, event, priority);
}

void KeloAgent::postSimpleEvent(int newPort, int logout)
{
    // Priority 3 is above the 2, 1 and -1 that processCycle uses, so Qt delivers a port change or
    // logout ahead of status events still queued for the same receiver.
    auto* event = new MyServerStatusUpdateEvent;
    event->newWebPort = newPort;
    event->logout = logout;
    postEvent(event, 3);
}

bool KeloAgent::openNotifyConnection(CHttpTran* tran)
{
    char request[1024];
    int length = formatAgentRequest(AgentRequest::Notify, m_strUser.c_str(), m_strIPAddress.c_str(), m_nPort.load(),
                                    m_strAuthData.c_str(), request, sizeof request);
    // A request that could not be formatted has a length of 0 or less and counts as a failed
    // connection without the network being tried.
    bool ok = length > 0 && xConnectNotifyService(tran, this, request, length);
    memset(request, 0, sizeof request);
    return ok;
}

// Reads at most ten lines, so a recorder that sends without pause cannot hold up the status cycle.
// It returns the code that ended the reading, or LineOk when all ten were read. The flags are only
// ever set here, never cleared, so the caller must start them as false.
int KeloAgent::readNotifyLines(CHttpTran* tran, bool* changed, bool* reread)
{
    char model[32];
    Get_Model_Name(model, sizeof model);
    const bool lenientModel = strstr(model, "DE-80") != nullptr;
    char line[kNotifyLineMaximum + 1];
    int code = CHttpTran::LineOk;
    for (int lines = 0; lines < kNotifyLinesPerCycle && code == CHttpTran::LineOk && !stopRequested(); ++lines) {
        // Budget and length are handed over by pointer, so both are set anew for each line;
        // otherwise one line could use up what the next one needs.
        unsigned long budget = protocolTimers().notifyLineBudgetMs;
        int length = kNotifyLineMaximum;
        code = tran->AdvReadLine(line, &length, &budget);
        if (code != CHttpTran::LineOk)
            break;
        LineKind kind = classifyNotifyLine(line, length, lenientModel);
        // A line of kind Reread sets both flags: rereading the details also means that the
        // statuses are to be read again.
        if (kind != LineKind::Other)
            *changed = true;
        if (kind == LineKind::Reread)
            *reread = true;
    }
    return code;
}

// Details never read whole (a recorder still starting refuses them) are
// asked for again each cycle: until then the count is not the recorder's,
// and its cameras have no records. Details read whole that named no count
// are asked for again now and then. After the notification connection was
// re-opened they are asked for once more: a recorder that restarted may
// name other cameras (and says nothing of it on the new connection).
bool KeloAgent::detailsWanted(const ChannelCountReading& reading)
{
    if (!reading.detailsRead || m_bDetailsAfterReconnect)
        return true;
    if (reading.detailsCount >= 0)
        return false;
    return ++m_nCyclesSinceDetails >= ProtocolCounts::kCountlessDetailsCycles;
}

// Gives a number to compare before and after GetInitInfo. Only equality is tested, so it does not
// matter if the counter wraps round.
unsigned KeloAgent::detailsChanges() const
{
    QMutexLocker guard(const_cast<QMutex*>(&m_dataMutex));
    return m_nDetailsChanges;
}

// GetServerStatus can add camera records that the camera check before it did not cover. When the
// count grew from recordsBefore, the cameras are checked again so that the new records get their
// states. Call it right after GetServerStatus and before the capabilities are read, because it
// clears m_bCapabilitiesOk to have them read for the new records too.
void KeloAgent::readAddedRecords(size_t recordsBefore, bool* cameraChanges, bool* cameraChanged)
{
    if (recordCount() <= recordsBefore || stopRequested())
        return;
    m_bCameraStatusOk = CheckCameraStatus(this, cameraChanges, cameraChanged);
    // Asked for next, as after a failure.
    m_bCapabilitiesOk = false;
}

// One status cycle: rereads the details if wanted, then reads what is marked as not ok, and posts
// one event with the differences. The four ok flags carry over between cycles, so a failed reading
// is repeated in the next cycle even when the recorder reports no change.
void KeloAgent::processCycle(bool changed, bool reread)
{
    bool serverChanges[MyServerStatusUpdateEvent::kServerChangeCount] = {};
    bool cameraChanges[MyServerStatusUpdateEvent::kCameraChangeCount] = {};
    bool statusChanged = false;
    bool cameraChanged = false;

    // Taken before GetInitInfo and GetServerStatus can alter the count, because the test near the
    // end compares the old count with the new one.
    const ChannelCountReading before = channelCountReading();
    const bool recorderAsked = reread;
    if (!reread && detailsWanted(before)) {
        DebugOutput("Retry GetInitInfo\n");
        reread = true;
    }
    if (reread) {
        m_nCyclesSinceDetails = 0;
        DebugOutput("bGetInitInfo for server %d\n", m_nServerIndex);
        const unsigned detailsBefore = detailsChanges();
        // Details asked for again on the agent's own account that answer
        // as before change nothing and post nothing.
        const bool detailsRead = GetInitInfo(this);
        if (detailsRead)
            m_bDetailsAfterReconnect = false;
        if (detailsRead && (recorderAsked || detailsChanges() != detailsBefore)) {
            changed = true;
            // Only readings that were ok are repeated here. Those already marked as failed are
            // read further down anyway, and one that fails here is tried once more there in the
            // same cycle.
            if (m_bCapabilitiesOk)
                m_bCapabilitiesOk = GetCapabilities(this);
            if (m_bCameraStatusOk)
                m_bCameraStatusOk = CheckCameraStatus(this, cameraChanges, &cameraChanged);
            if (m_bControlAuthOk)
                m_bControlAuthOk = GetControlAuth(this);
        }
    }
    // Right after a connection is opened run() has cleared all four flags, so the first cycle gets
    // past this test and reads everything even if no line came.
    if (!changed && m_bCameraStatusOk && m_bServerStatusOk && m_bCapabilitiesOk && m_bControlAuthOk)
        return;

    const bool logout = isUserInfoChanged(&m_nStop);
    if (!m_bCameraStatusOk) {
        DebugOutput("Retry CheckCameraStatus\n");
        m_bCameraStatusOk = CheckCameraStatus(this, cameraChanges, &cameraChanged);
    }
    const size_t recordsBefore = recordCount();
    m_bServerStatusOk = GetServerStatus(this, serverChanges, &statusChanged);
    readAddedRecords(recordsBefore, cameraChanges, &cameraChanged);
    if (!m_bCapabilitiesOk) {
        DebugOutput("Retry GetCapabilities\n");
        m_bCapabilitiesOk = GetCapabilities(this);
    }
    if (!m_bControlAuthOk) {
        DebugOutput("Retry GetControlAuth\n");
        m_bControlAuthOk = GetControlAuth(this);
    }
    GetStreamInfo(this);
    if (stopRequested())
        return;
    // A recorder that had cameras and names none now is asked again next
    // cycle: one such reply is no proof, and the live view waits for a
    // second reading that agrees before it stops every camera.
    if (before.count > 0 && channelCount() == 0)
        m_bServerStatusOk = false;

    auto* event = new MyServerStatusUpdateEvent;
    // After a reconnection the differences found say little about what the receiver missed, so
    // every entry is marked as changed. m_bReconnected stays set until a cycle in which cameras,
    // server status and capabilities were all read; until then the events carry only the
    // differences found.
    if (m_bReconnected && m_bCameraStatusOk && m_bServerStatusOk && m_bCapabilitiesOk) {
        m_bReconnected = false;
        memset(event->serverChanges, 1, sizeof event->serverChanges);
        memset(event->cameraChanges, 1, sizeof event->cameraChanges);
    } else {
        for (int i = 0; i < MyServerStatusUpdateEvent::kServerChangeCount; ++i)
            event->serverChanges[i] = serverChanges[i] ? 1 : 0;
        for (int i = 0; i < MyServerStatusUpdateEvent::kCameraChangeCount; ++i)
            event->cameraChanges[i] = cameraChanges[i] ? 1 : 0;
    }
    event->logout = logout ? 1 : 0;
    // Camera changes go ahead of server changes, and an event with neither gets -1, behind events
    // of normal priority.
    postEvent(event, cameraChanged ? 2 : statusChanged ? 1 : -1);
}

void KeloAgent::run()
{
    ThreadHandOver::ThreadEnd end(this);
    DebugOutput("notify thread start: %d\n", static_cast<int>(getpid()));
    // Cleared so that the first connection of a run reports only real differences; only a dropped
    // connection or a port change sets it again.
    m_bReconnected = false;
    m_bRunning.store(true);
    drainWake();
    CHttpTran notify(&m_nStop);
    DebugOutput("KeloAgent::run()--recorder=[%s]\n", m_strIPAddress.c_str());

    // A failed initial reading is tried again a few times; then the agent
    // goes on without it (a recorder that names no model, say, stays
    // usable), and the information is read again when the recorder sends
    // the line 2.
    bool initInfoRead = false;
    for (int attempt = 1; attempt <= ProtocolCounts::kInitInfoAttempts && !stopRequested(); ++attempt) {
        initInfoRead = GetInitInfo(this);
        if (initInfoRead) {
            DebugOutput("GetInitInfo\n");
            break;
        }
        if (attempt < ProtocolCounts::kInitInfoAttempts)
            waitOrStop(protocolTimers().agentRetryWaitMs);
    }
    if (!initInfoRead && !stopRequested())
        DebugOutput("GetInitInfo failed\n");
    if (initInfoRead && !stopRequested()) {
        // Null change arrays are passed because nothing is posted for this first reading. The ok
        // flags set here do not last: they are cleared once the notification connection is open,
        // and the first cycle reads it all again.
        m_bCameraStatusOk = CheckCameraStatus(this, nullptr, nullptr);
        DebugOutput("CheckCameraStatus: %d\n", m_bCameraStatusOk ? 1 : 0);
        const size_t recordsBefore = recordCount();
        m_bServerStatusOk = GetServerStatus(this, nullptr, nullptr);
        DebugOutput("GetServerStatus: %d\n", m_bServerStatusOk ? 1 : 0);
        readAddedRecords(recordsBefore, nullptr, nullptr);
        m_bCapabilitiesOk = GetCapabilities(this);
        DebugOutput("GetCapabilities: %d\n", m_bCapabilitiesOk ? 1 : 0);
        GetStreamInfo(this);
        DebugOutput("GetStreamInfo -- ok\n");
        m_bControlAuthOk = GetControlAuth(this);
        DebugOutput("%s", m_bControlAuthOk ? "GetControlAuth--ok\n" : "GetControlAuth--fail\n");
    }

    int failures = 0;
    while (!stopRequested()) {
        DebugOutput("notify thread while loop\n");
        if (!openNotifyConnection(&notify)) {
            DebugOutput("myServerStatusUpdateEvent 3\n");
            m_bConnected.store(false);
            waitOrStop(protocolTimers().agentRetryWaitMs);
            DebugOutput("xConnectNotifyService failed--CGI_MONITOR_NVR_STATUS-%d\n", failures);
            ++failures;
            // The test is >=, so once the limit is reached each further failed attempt posts the
            // logout event again, until a connection succeeds and sets failures back to 0.
            if (failures >= ProtocolCounts::kUnreachableFailures && !stopRequested())
                postSimpleEvent(0, 1);
            continue;
        }
        m_bConnected.store(true);
        m_bCameraStatusOk = m_bServerStatusOk = m_bCapabilitiesOk = m_bControlAuthOk = false;
        failures = 0;
        int idle = 0;
        int quiet = 0;
        for (;;) {
            if (waitOrStop(protocolTimers().agentCycleWaitMs)) {
                DebugOutput("myServerStatusUpdateEvent 5\n");
                break;
            }
            bool changed = false;
            bool reread = false;
            const int code = readNotifyLines(&notify, &changed, &reread);
            if (stopRequested())
                break;
            bool drop = false;
            if (code == CHttpTran::LinePeerClosed || code == CHttpTran::LineTimedOut
                || code == CHttpTran::LineAbortOrTooLong) {
                // These codes do not drop the connection at once. They are counted, and when the
                // limit is reached a single newline is sent: if that works the connection is kept
                // and the count starts again, if not it is closed. The continue also skips
                // processCycle, so no status is read in such a cycle.
                if (++idle < ProtocolCounts::kIdleCyclesBeforeKeepAlive)
                    continue;
                if (notify.Send("\n", 1, nullptr) && !stopRequested()) {
                    idle = 0;
                    continue;
                }
                DebugOutput("KeloAgent::run()7 %d\n", code);
                drop = true;
            } else if (code == CHttpTran::LineBudgetOut) {
                // No line came within the budget, which is normal for a recorder with nothing to
                // report. With a limit of N the port is looked up in quiet cycle N+1, then the
                // count starts again. Unless the port changed, control goes on to processCycle,
                // which handles lines read before the budget ran out and retries failed readings.
                if (++quiet > ProtocolCounts::kQuietCyclesBeforePortCheck) {
                    const int port = Get_Web_Access_Port();
                    // A port outside 1 to 65535 or equal to the one in use leaves the connection
                    // as it is.
                    if (port > 0 && port <= 65535 && static_cast<unsigned>(port) != m_nPort.load()) {
                        DebugOutput("KeloAgent::run() - pAgent->m_nPort=[%d], port=[%d]\n",
                                    static_cast<int>(m_nPort.load()), port);
                        notify.SpeedClose(10000);
                        m_bConnected.store(false);
                        m_bReconnected = m_bDetailsAfterReconnect = true;
                        postSimpleEvent(port, 0);
                        // The outer loop builds its next request from m_nPort, so the new port
                        // must be stored before the break.
                        m_nPort.store(static_cast<unsigned>(port));
                        failures = 0;
                        break;
                    }
                    quiet = 0;
                }
            } else if (code != CHttpTran::LineOk) {
                DebugOutput("KeloAgent::run()8 %d\n", code);
                drop = true;
            }
            if (drop) {
                notify.SpeedClose(10000);
                m_bConnected.store(false);
                // Both flags are needed: one makes the next complete cycle report everything as
                // changed, the other has the details asked for again, as the recorder may have
                // restarted.
                m_bReconnected = m_bDetailsAfterReconnect = true;
                failures = 0;
                break;
            }
            processCycle(changed, reread);
        }
    }

    DebugOutput("leave notify thread for server %d\n", m_nServerIndex);
    notify.SpeedClose(10000);
    m_bRunning.store(false);
    m_bConnected.store(false);
    drainWake();
    // Cleared last, after the loops that depend on it have ended, so that a later run of this
    // agent does not stop at once.
    storeSharedFlag(&m_nStop, 0);
}
