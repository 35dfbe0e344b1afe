#pragma once

// Shared heart of the simulator: the state under its lock, the request log
// and the server thread.

#include "LiveSendLog.h"
#include "SimState.h"
#include "SimThread.h"

#include <QElapsedTimer>
#include <QMutex>

#include <condition_variable>
#include <utility>

namespace recsim {

class SimServer;

class SimCore {
public:
    SimCore();
    ~SimCore();

    bool start(quint16 port, const QString& address);
    void stop();
    bool isRunning() const { return m_server != nullptr; }
    quint16 port() const { return m_port; }
    QString address() const { return m_address; }

    // Runs f with the state locked and returns its result.
    template <typename F>
    auto locked(F&& f) const -> decltype(f(std::declval<const SimState&>()))
    {
        QMutexLocker lock(&m_mutex);
        return f(static_cast<const SimState&>(m_state));
    }
    template <typename F>
    auto change(F&& f) -> decltype(f(std::declval<SimState&>()))
    {
        QMutexLocker lock(&m_mutex);
        return f(m_state);
    }

    // The server object living on the server thread (null when stopped).
    SimServer* server() const { return m_server; }
    // Runs f on the server thread and waits for it (no-op when stopped).
    void onServerThread(const std::function<void(SimServer&)>& f) const;

    qint64 elapsedMs() const { return m_clock.elapsed(); }
    // The same clock to the nanosecond, in milliseconds.
    double preciseElapsedMs() const { return double(m_clock.nsecsElapsed()) / 1e6; }

    LiveSendLog& liveSendLog() { return m_liveSendLog; }
    const LiveSendLog& liveSendLog() const { return m_liveSendLog; }

    void logRequest(const LoggedRequest& request);
    QList<LoggedRequest> requestLog() const;
    void clearRequestLog();
    bool waitForRequests(const QByteArray& pathPrefix, int count, int timeoutMs) const;

    void addDefect(const QByteArray& text);

private:
    mutable QMutex m_mutex;
    // A standard wait on m_mutex: the thread checker sees it let go of and
    // take the mutex (inside QWaitCondition it cannot).
    mutable std::condition_variable_any m_logChanged;
    SimState m_state;
    QList<LoggedRequest> m_log;
    QElapsedTimer m_clock;
    LiveSendLog m_liveSendLog;
    mutable SimThread m_thread;
    SimServer* m_server = nullptr;
    quint16 m_port = 0;
    QString m_address;
};

}  // namespace recsim
