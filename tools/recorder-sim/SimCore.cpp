/*
 * Owns the simulator's state, its request log and the thread the server lives on. start creates
 * the SimServer inside that thread and publishes the pointer only once listening has worked; stop
 * withdraws the pointer first and then has the server shut down and deleted. State and log share
 * one mutex, so callers on other threads and the server thread can both use them.
 */
#include "SimCore.h"

#include "SimServer.h"

#include <QHostAddress>

#include <chrono>
#include <csignal>
#include <memory>

namespace recsim {

SimCore::SimCore()
{
    m_clock.start();
    m_state.resetChannels(4);
}

SimCore::~SimCore() { stop(); }

bool SimCore::start(quint16 port, const QString& address)
{
    // A second start succeeds without applying the new port or address.
    if (m_server)
        return true;
    const QHostAddress host(address);
    // Only literal loopback addresses pass: QHostAddress does not resolve names, so "localhost" is
    // refused.
    if (!host.isLoopback())
        return false;
    // A client closing early must not kill the process on the next write.
    std::signal(SIGPIPE, SIG_IGN);
    SimServer* server = nullptr;
    quint16 bound = 0;
    const bool ok = m_thread.start(QStringLiteral("recorder-sim"), [&] {
        // On failure the unique_ptr destroys the server inside this call; release hands it over
        // only after listening works.
        auto made = std::make_unique<SimServer>(*this);
        if (!made->listenOn(host, port))
            return false;
        bound = made->listeningPort();
        server = made.release();
        return true;
    });
    if (!ok)
        return false;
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
    m_thread.stop([server] {
        server->shutDown();
        delete server;
    });
}

void SimCore::onServerThread(const std::function<void(SimServer&)>& f) const
{
    SimServer* server = m_server;
    if (!server)
        return;
    m_thread.call([&] { f(*server); });
}

void SimCore::logRequest(const LoggedRequest& request)
{
    QMutexLocker lock(&m_mutex);
    m_log.append(request);
    m_logChanged.notify_all();
}

QList<LoggedRequest> SimCore::requestLog() const
{
    QMutexLocker lock(&m_mutex);
    // A list of its own: one that shared m_log's buffer would be detached
    // outside the lock, while the server thread appends to m_log in place.
    QList<LoggedRequest> copy = m_log;
    copy.detach();
    return copy;
}

void SimCore::clearRequestLog()
{
    QMutexLocker lock(&m_mutex);
    m_log.clear();
}

// Counts everything logged since the last clear, so earlier requests can satisfy it at once. The
// deadline is fixed up front, so wake-ups from unrelated requests do not extend the wait.
bool SimCore::waitForRequests(const QByteArray& pathPrefix, int count, int timeoutMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    QMutexLocker lock(&m_mutex);
    for (;;) {
        int seen = 0;
        for (const LoggedRequest& r : m_log)
            if (r.path.startsWith(pathPrefix))
                ++seen;
        if (seen >= count)
            return true;
        if (m_logChanged.wait_until(m_mutex, deadline) == std::cv_status::timeout)
            return false;
    }
}

void SimCore::addDefect(const QByteArray& text)
{
    QMutexLocker lock(&m_mutex);
    m_state.defects.append(text);
}

}  // namespace recsim
