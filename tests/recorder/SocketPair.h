#pragma once
// A connected pair of local stream sockets: one end for a CHttpTran, the
// other for the test, which writes recorded reply bytes into it.
#include <QByteArray>
#include <sys/socket.h>
#include <unistd.h>

class SocketPair {
public:
    SocketPair()
    {
        int fds[2] = {-1, -1};
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) == 0) {
            m_client = fds[0];
            m_peer = fds[1];
        }
    }
    ~SocketPair()
    {
        closePeer();
        if (m_client >= 0 && !m_clientTaken)
            ::close(m_client);
    }
    // The descriptor a CHttpTran takes over (and closes).
    int takeClient()
    {
        m_clientTaken = true;
        return m_client;
    }
    bool write(const QByteArray& bytes) const
    {
        return ::send(m_peer, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }
    QByteArray readAvailable() const
    {
        QByteArray data;
        char buffer[4096];
        ssize_t n;
        while ((n = ::recv(m_peer, buffer, sizeof buffer, MSG_DONTWAIT)) > 0)
            data.append(buffer, static_cast<int>(n));
        return data;
    }
    void closePeer()
    {
        if (m_peer >= 0)
            ::close(m_peer);
        m_peer = -1;
    }

private:
    int m_client = -1;
    int m_peer = -1;
    bool m_clientTaken = false;
};
