#pragma once
// The status agent of one recorder: a worker thread that reads the recorder's
// status once, keeps the notification line channel (notify.cgi) open and,
// whenever the recorder reports a change or a query must be repeated, reads
// the status again and posts MyServerStatusUpdateEvent to its receiver.
// Owns the channel records; readers hold the data mutex while they read one
// and keep no record pointer across its release.
#include "recorder/KeloChannelStatus.h"

#include <QMutex>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <string>
#include <vector>

class CHttpTran;
enum class AgentRequest;
class QObject;
struct InitInfoReply;

class KeloAgent : public QThread {
public:
    static constexpr int kReplyBufferSize = 30720;

    KeloAgent(const char* address, unsigned port, const char* user, const char* password);
    ~KeloAgent() override;

    void SetAuthData(const char* user, const char* password);
    // Events go to this object (posted); null: no events.
    void setEventReceiver(QObject* receiver);
    void startProcess();
    void stopProcess();
    bool Lock(unsigned long timeout);
    void Unlock();
    void xEncodeAuthData();
    void xEmptyCameraList();

    bool isRunningFlag() const { return m_bRunning.load(); }
    bool isConnected() const { return m_bConnected.load(); }
    int channelCount() const { return m_nChannelCount.load(); }
    // The count above is one the recorder named: false before the first
    // reading that names it. Details that name no count (cut short before
    // their count line, or without a number there) leave the count as it
    // was.
    bool channelCountRead() const { return m_bChannelCountRead.load(); }
    // The count, its read state and what the recorder's details named,
    // taken together under the data mutex (they change together there);
    // reading them one by one may mix two readings.
    struct ChannelCountReading {
        int count = 0;
        bool read = false;
        // Whether details were read whole (their separator line came), and
        // the count the last of them that named one named (-1: none did).
        bool detailsRead = false;
        int detailsCount = -1;
        // Goes up with every reply that sets the count (the details and
        // each status line), in the same lock as the count: two readings
        // with different numbers are two replies of the recorder.
        unsigned number = 0;
        // The count the recorder named for its cameras: the details' count,
        // else, when details read whole named none, the status line's; -1
        // while it named none.
        int namedCount() const { return detailsCount >= 0 ? detailsCount : detailsRead && read ? count : -1; }
    };
    ChannelCountReading channelCountReading() const;
    int serverIndex() const { return m_nServerIndex; }
    void setServerIndex(int index) { m_nServerIndex = index; }
    const std::string& address() const { return m_strIPAddress; }
    unsigned port() const { return m_nPort.load(); }
    std::string userName() const { return m_strUser; }
    std::string password() const { return m_strPassword; }
    // Copies taken under the data mutex, which they lock themselves: never
    // call them while holding it.
    std::string serverName() const;
    std::string modelName() const;

    // Status queries; each opens its own connection, reads the reply before
    // taking the data mutex and applies it under the mutex.
    static bool xConnectNotifyService(CHttpTran* tran, KeloAgent* agent, const char* request, int length);
    static bool GetInitInfo(KeloAgent* agent);
    static bool GetServerStatus(KeloAgent* agent, bool* serverChanges, bool* anyChange);
    static bool CheckCameraStatus(KeloAgent* agent, bool* cameraChanges, bool* anyChange);
    static bool GetCapabilities(KeloAgent* agent);
    static bool GetStreamInfo(KeloAgent* agent);
    bool GetControlAuth(KeloAgent* agent);
    static int LoginDecodeStr(const char* text, char* out, int size);
    static int xDecodeKelomarkHashedString(const char* text, char* out, int size);
    static bool getParseStringData(const char* line, int length, char* key, char* value);

    // The data mutex guards the records, the list and the identity texts.
    QMutex m_dataMutex;
    std::vector<KeloChannelStatus*> m_vChannels;

protected:
    void run() override;

private:
    friend struct KeloAgentAccess;
    bool stopRequested() const;
    bool waitOrStop(unsigned long ms);
    void postEvent(class MyServerStatusUpdateEvent* event, int priority);
    void postSimpleEvent(int newPort, int logout);
    bool openQuery(CHttpTran& tran, AgentRequest kind);
    bool openNotifyConnection(CHttpTran* tran);
    int readNotifyLines(CHttpTran* tran, bool* changed, bool* reread);
    void processCycle(bool changed, bool reread);
    void remakeChannels(int count);
    // Under the data mutex: records added up to count (none taken away).
    void addChannels(int count);
    // The number of records, under the data mutex (which it takes).
    size_t recordCount() const;
    // A status line that added records (details that name no count leave
    // the records to it): their camera state is read at once and their
    // capabilities next (agent thread).
    void readAddedRecords(size_t recordsBefore, bool* cameraChanges, bool* cameraChanged);

    char m_szReply[kReplyBufferSize];
    int m_nServerIndex = 0;
    std::string m_strServerName;
    std::string m_strVersion;
    std::string m_strBuild;
    std::string m_strModel;
    std::string m_strIPAddress;
    std::string m_strUser;
    std::string m_strPassword;
    std::string m_strAuthData;
    std::atomic<unsigned> m_nPort{0};
    std::atomic<int> m_nChannelCount{0};
    std::atomic<bool> m_bChannelCountRead{false};
    // Under the data mutex (see ChannelCountReading).
    bool m_bDetailsRead = false;
    int m_nDetailsCount = -1;
    unsigned m_nCountNumber = 0;
    // Goes up when details read whole differ from the ones before; the
    // last ones read whole are kept to tell.
    unsigned m_nDetailsChanges = 0;
    std::unique_ptr<InitInfoReply> m_pLastDetails;
    // Under the data mutex: a reply set the count.
    void publishCount(int count, bool read);
    // Status cycles since the details were last asked for (agent thread).
    int m_nCyclesSinceDetails = 0;
    bool detailsWanted(const ChannelCountReading& reading);
    // The count of details changes, under the data mutex.
    unsigned detailsChanges() const;
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bConnected{false};
    int m_nStop = 0;  // shared with every CHttpTran of the agent as abort flag
    // Readable once a stop is asked for; every request of the agent polls it
    // beside its socket, so the stop ends a wait at once (an eventfd).
    int m_wakeFd = -1;
    void drainWake();
    QMutex m_waitMutex;
    // A standard wait on m_waitMutex, so the thread checker sees the mutex
    // let go of and taken again (inside QWaitCondition it cannot).
    std::condition_variable_any m_waitCondition;
    bool m_bCameraStatusOk = false;
    bool m_bServerStatusOk = false;
    bool m_bCapabilitiesOk = false;
    bool m_bControlAuthOk = false;
    bool m_bReconnected = false;
    // The notification connection was re-opened and the details have not
    // been read since: a recorder that restarted may name other cameras.
    bool m_bDetailsAfterReconnect = false;
    QObject* m_pReceiver = nullptr;
};
