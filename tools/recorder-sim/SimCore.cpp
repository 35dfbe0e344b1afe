#include "SimCore.h"

#include "SimServer.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QMetaObject>

#include <csignal>

namespace recsim {

SimCore::SimCore()
{
    m_clock.start();
    m_state.resetChannels(4);
}

SimCore::~SimCore() { stop(); }

bool SimCore::start(quint16 port, const QString& address)
{
    if (m_server)
        return true;
    const QHostAddress host(address);
    if (!host.isLoopback())
        return false;
    // A client closing early must not kill the process on the next write.
    std::signal(SIGPIPE, SIG_IGN);
    m_thread.setObjectName(QStringLiteral("recorder-sim"));
    m_thread.start();
    auto* server = new SimServer(*this);
    server->moveToThread(&m_thread);
    bool ok = false;
    quint16 bound = 0;
    QMetaObject::invokeMethod(
        server,
        [&] {
            ok = server->listenOn(host, port);
            bound = server->listeningPort();
        },
        Qt::BlockingQueuedConnection);
    if (!ok) {
        QMetaObject::invokeMethod(
            server, [server] { delete server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
        return false;
    }
    m_server = server;
    m_port = bound;
    m_address = address;
    return true;
}

void SimCore::stop()
{
    if (!m_server)
        return;
    SimServer* server = m_server;
    m_server = nullptr;
    QMetaObject::invokeMethod(
        server,
        [server] {
            server->shutDown();
            delete server;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void SimCore::onServerThread(const std::function<void(SimServer&)>& f) const
{
    SimServer* server = m_server;
    if (!server)
        return;
    if (QThread::currentThread() == &m_thread)
        f(*server);
    else
        QMetaObject::invokeMethod(
            server, [&] { f(*server); }, Qt::BlockingQueuedConnection);
}

void SimCore::logRequest(const LoggedRequest& request)
{
    QMutexLocker lock(&m_mutex);
    m_log.append(request);
    m_logChanged.wakeAll();
}

QList<LoggedRequest> SimCore::requestLog() const
{
    QMutexLocker lock(&m_mutex);
    return m_log;
}

void SimCore::clearRequestLog()
{
    QMutexLocker lock(&m_mutex);
    m_log.clear();
}

bool SimCore::waitForRequests(const QByteArray& pathPrefix, int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_mutex);
    for (;;) {
        int seen = 0;
        for (const LoggedRequest& r : m_log)
            if (r.path.startsWith(pathPrefix))
                ++seen;
        if (seen >= count)
            return true;
        if (deadline.hasExpired() || !m_logChanged.wait(&m_mutex, deadline))
            return false;
    }
}

void SimCore::addDefect(const QByteArray& text)
{
    QMutexLocker lock(&m_mutex);
    m_state.defects.append(text);
}

}  // namespace recsim
