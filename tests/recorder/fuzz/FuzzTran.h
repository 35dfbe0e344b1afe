#pragma once
// Hands fuzz input to a CHttpTran through a local socket pair whose other end
// is closed, so every read ends at the input's end without waiting.
#include "recorder/CHttpTran.h"

#include <cstddef>
#include <cstdint>
#include <sys/socket.h>
#include <unistd.h>

constexpr size_t kFuzzMaxInput = 65536;

inline bool attachFuzzInput(CHttpTran& tran, const uint8_t* data, size_t size)
{
    int fds[2];
    if (size > kFuzzMaxInput || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return false;
    int big = 1 << 20;
    setsockopt(fds[1], SOL_SOCKET, SO_SNDBUF, &big, sizeof big);
    setsockopt(fds[0], SOL_SOCKET, SO_RCVBUF, &big, sizeof big);
    size_t sent = 0;
    while (sent < size) {
        ssize_t n = send(fds[1], data + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += static_cast<size_t>(n);
    }
    close(fds[1]);
    tran.Attach(fds[0]);
    return sent == size;
}
