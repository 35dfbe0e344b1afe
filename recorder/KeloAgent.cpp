/*
 * Holds the agent's set-up, shutdown, channel records and the opening of its requests. Credentials
 * are encoded once into m_strAuthData, which openQuery puts into each request before
 * xConnectNotifyService sends it. Shutdown sets a stop flag and wakes both kinds of wait, the
 * condition variable and the socket poll, before joining the thread. Record changes and published
 * counts rely on the data mutex, which the changing methods expect their caller to hold.
 */
#include "recorder/KeloAgent.h"

#include "core/DebugLog.h"
#include "core/ThreadHandOver.h"
#include "recorder/AgentReplies.h"
#include "recorder/AgentRequests.h"
#include "recorder/CHttpTran.h"
#include "recorder/NotifyService.h"
#include "recorder/ProtocolTimers.h"

#include <QMutexLocker>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <sys/eventfd.h>
#include <unistd.h>

KeloAgent::KeloAgent(const char* address, unsigned port, const char* user, const char* password)
    : m_strIPAddress(address != nullptr ? address : ""), m_strUser(user != nullptr ? user : ""),
      m_strPassword(password != nullptr ? password : "")
{
    memset(m_szReply, 0, sizeof m_szReply);
    m_nPort.store(port);
    xEncodeAuthData();
    // Non-blocking, so that drainWake returns at once when no wake is pending. If creation fails
    // the descriptor is -1, and each use here tests for that.
    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

KeloAgent::~KeloAgent()
{
    // The thread must have ended before the descriptor is closed and the records are deleted, as
    // it uses both.
    stopProcess();
    if (m_wakeFd >= 0)
        close(m_wakeFd);
    QMutexLocker guard(&m_dataMutex);
    xEmptyCameraList();
}

// One read resets the eventfd counter to zero, however many wakes were written. Nothing to read is
// a normal case, not an error.
void KeloAgent::drainWake()
{
    std::uint64_t count = 0;
    if (m_wakeFd >= 0 && read(m_wakeFd, &count, sizeof count) < 0)
        count = 0;
}

void KeloAgent::SetAuthData(const char* user, const char* password)
{
    m_strUser = user != nullptr ? user : "";
    m_strPassword = password != nullptr ? password : "";
    // Requests carry the encoded text, so it must be rebuilt whenever the user or password
    // changes.
    xEncodeAuthData();
}

void KeloAgent::xEncodeAuthData()
{
    char text[256];
    CHttpTran::EncodeBase64AuthData(m_strUser.c_str(), m_strPassword.c_str(), text, sizeof text);
    m_strAuthData = text;
    memset(text, 0, sizeof text);
}

void KeloAgent::setEventReceiver(QObject* receiver) { m_pReceiver = receiver; }

void KeloAgent::startProcess()
{
    DebugOutput("KeloAgent::startProcess()\n");
    start(QThread::InheritPriority);
}

void KeloAgent::stopProcess()
{
    if (!isRunning())
        return;
    DebugOutput("stop thread loop for server %d...\n", m_nServerIndex);
    {
        // Setting the flag under the wait mutex keeps the thread from testing it, missing the
        // signal and then going to sleep. The block ends before wait(), because the thread needs
        // this mutex to wake up.
        QMutexLocker guard(&m_waitMutex);
        storeSharedFlag(&m_nStop, 1);
        m_waitCondition.notify_one();
    }
    // An eventfd takes writes of exactly 8 bytes. This ends a wait on a socket, which the
    // condition variable cannot reach.
    const std::uint64_t one = 1;
    if (m_wakeFd >= 0 && write(m_wakeFd, &one, sizeof one) < 0)
        DebugOutput("agent wake failed: %d\n", errno);
    wait();
    ThreadHandOver::acquire(this);
    DebugOutput("ok\n");
}

// ULONG_MAX waits without limit. Other values are capped at INT_MAX, since a larger one could turn
// negative in the cast, and tryLock takes a negative time as endless. Call Unlock only after true.
bool KeloAgent::Lock(unsigned long timeout)
{
    if (timeout == ULONG_MAX) {
        m_dataMutex.lock();
        return true;
    }
    return m_dataMutex.tryLock(static_cast<int>(timeout > INT_MAX ? INT_MAX : timeout));
}

void KeloAgent::Unlock() { m_dataMutex.unlock(); }

KeloAgent::ChannelCountReading KeloAgent::channelCountReading() const
{
    // QMutex has no const lock, hence the cast. The one lock spans all five reads, so they belong
    // to the same reply.
    QMutexLocker guard(const_cast<QMutex*>(&m_dataMutex));
    ChannelCountReading reading;
    reading.count = m_nChannelCount.load();
    reading.read = m_bChannelCountRead.load();
    reading.detailsRead = m_bDetailsRead;
    reading.detailsCount = m_nDetailsCount;
    reading.number = m_nCountNumber;
    return reading;
}

// The number goes up even when the count stays the same, so that a repeated reply can be told from
// an old one.
void KeloAgent::publishCount(int count, bool read)
{
    m_nChannelCount.store(count);
    m_bChannelCountRead.store(read);
    ++m_nCountNumber;
}

// Invalidates every record pointer, so callers hold the data mutex, as the destructor does.
void KeloAgent::xEmptyCameraList()
{
    for (KeloChannelStatus* record : m_vChannels)
        delete record;
    m_vChannels.clear();
}

// New records continue the numbering: with 4 present, a count of 6 adds 4 and 5. A smaller count
// changes nothing.
void KeloAgent::addChannels(int count)
{
    for (int i = int(m_vChannels.size()); i < count; ++i) {
        auto* record = new KeloChannelStatus;
        record->m_nChannelIndex = i;
        m_vChannels.push_back(record);
    }
}

// Must not be called with the data mutex held; it is not recursive and would block for good.
size_t KeloAgent::recordCount() const
{
    QMutexLocker guard(const_cast<QMutex*>(&m_dataMutex));
    return m_vChannels.size();
}

// Replaces all records, so the states kept in the old ones are lost. A count of 0 or less leaves
// no records.
void KeloAgent::remakeChannels(int count)
{
    xEmptyCameraList();
    for (int i = 0; i < count; ++i) {
        auto* record = new KeloChannelStatus;
        record->m_nChannelIndex = i;
        m_vChannels.push_back(record);
    }
    m_nChannelCount.store(count);
}

std::string KeloAgent::serverName() const
{
    QMutexLocker guard(const_cast<QMutex*>(&m_dataMutex));
    return m_strServerName;
}

std::string KeloAgent::modelName() const
{
    QMutexLocker guard(const_cast<QMutex*>(&m_dataMutex));
    return m_strModel;
}

bool KeloAgent::stopRequested() const { return loadSharedFlag(&m_nStop) == 1; }

// The reply lands in the agent's one m_szReply, so each request overwrites the one before. A stop
// asked for meanwhile turns a successful request into false.
bool KeloAgent::xConnectNotifyService(CHttpTran* tran, KeloAgent* agent, const char* request, int length)
{
    if (tran == nullptr || agent == nullptr || request == nullptr || length <= 0)
        return false;
    tran->SetWakeDescriptor(agent->m_wakeFd);
    // Passing one byte less than the buffer holds leaves room for a closing null.
    int result = connectAndRequest(tran, agent->m_strIPAddress.c_str(), agent->m_nPort.load(), request, length,
                                   protocolTimers().notifyRequestBudgetMs, agent->m_szReply, kReplyBufferSize - 1);
    return result == NotifyOk && !agent->stopRequested();
}

bool KeloAgent::openQuery(CHttpTran& tran, AgentRequest kind)
{
    char request[1024];
    int length = formatAgentRequest(kind, m_strUser.c_str(), m_strIPAddress.c_str(), m_nPort.load(),
                                    m_strAuthData.c_str(), request, sizeof request);
    // A length of 0 or less means no request was formatted, and then no connection is tried.
    bool ok = length > 0 && xConnectNotifyService(&tran, this, request, length);
    // The request holds the encoded credentials, so the buffer is cleared whether or not sending
    // worked.
    memset(request, 0, sizeof request);
    return ok;
}
