#pragma once

// A blocking POSIX socket for talking to the simulator byte for byte,
// independent of any HTTP code of the program.

#include <QByteArray>
#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

class PlainSocket {
public:
    explicit PlainSocket(quint16 port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~PlainSocket() { close(); }
    PlainSocket(const PlainSocket&) = delete;
    PlainSocket& operator=(const PlainSocket&) = delete;

    bool isConnected() const { return m_connected; }
    int fd() const { return m_fd; }

    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    bool send(const QByteArray& bytes)
    {
        return ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }

    // Reads what arrives within `ms`; stops early at end of stream. Sets `closed`.
    QByteArray readFor(int ms, bool* closed = nullptr) { return readUntil(ms, -1, {}, closed); }

    // Reads until the peer closes (or `ms` pass).
    QByteArray readToClose(int ms = 5000, bool* closed = nullptr) { return readUntil(ms, -1, {}, closed); }

    // Reads until at least `count` bytes are in (or `ms` pass).
    QByteArray readAtLeast(int count, int ms = 5000) { return readUntil(ms, count, {}, nullptr); }

    // Reads until `marker` has arrived (or `ms` pass).
    QByteArray readUntilMarker(const QByteArray& marker, int ms = 5000) { return readUntil(ms, -1, marker, nullptr); }

    // Sends a request and reads the reply to the close.
    static QByteArray exchange(quint16 port, const QByteArray& request, int ms = 5000, bool* closed = nullptr)
    {
        PlainSocket s(port);
        if (!s.isConnected() || !s.send(request))
            return {};
        return s.readToClose(ms, closed);
    }

    QByteArray pending()
    {
        QByteArray b = m_buffer;
        m_buffer.clear();
        return b;
    }

private:
    QByteArray readUntil(int ms, qsizetype count, const QByteArray& marker, bool* closed)
    {
        QElapsedTimer timer;
        timer.start();
        QByteArray out = m_buffer;
        m_buffer.clear();
        if (closed)
            *closed = false;
        char chunk[65536];
        for (;;) {
            if (count >= 0 && out.size() >= count)
                break;
            if (!marker.isEmpty() && out.contains(marker))
                break;
            const qint64 left = ms - timer.elapsed();
            if (left <= 0)
                break;
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, int(left)) <= 0)
                break;
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (n <= 0) {
                if (closed)
                    *closed = true;
                break;
            }
            out.append(chunk, n);
        }
        if (count >= 0 && out.size() > count) {
            m_buffer = out.mid(count);
            out.truncate(count);
        }
        return out;
    }

    int m_fd = -1;
    bool m_connected = false;
    QByteArray m_buffer;
};
