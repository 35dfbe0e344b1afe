/*
 * Runs a TCP connection through one central wait: connecting, sending and receiving go through
 * WaitReadOrWriteEnabled, which polls in slices and tests the stop request, the abort flag, the
 * time limit and the budget between them. The readers are built on waitAndReceive, which joins
 * that wait to one recv and reports failures as negative codes. The caller's budget is reduced as
 * waits succeed, so it carries over from one call to the next. Closing raises the stop request and
 * lets running waits leave before the descriptor goes. Create or Attach must come before the other
 * operations.
 */
#include "recorder/CHttpTran.h"

#include "core/DebugLog.h"
#include "recorder/HostLookup.h"
#include "recorder/RequestSafety.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

namespace {
std::atomic<int> stopsAtSliceEnd{0};
}  // namespace

CHttpTran::CHttpTran(int* abortFlag) : m_abortFlag(abortFlag) {}

int CHttpTran::stopsSeenAtSliceEnd() { return stopsAtSliceEnd.load(); }

// If the socket is still open, this pauses for the second that Close takes; callers avoid that
// with SpeedClose beforehand.
CHttpTran::~CHttpTran() { Close(); }

// Without a flag nothing is aborted; with one, any nonzero value counts.
bool CHttpTran::aborted() const { return m_abortFlag != nullptr && loadSharedFlag(m_abortFlag) != 0; }

void CHttpTran::SetTimeLimit(unsigned long ms)
{
    m_hasTimeLimit = ms != 0;
    m_timeLimit = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
}

bool CHttpTran::TimeLimitReached() const { return m_hasTimeLimit && std::chrono::steady_clock::now() >= m_timeLimit; }

int CHttpTran::sliceWithinTimeLimit() const
{
    if (!m_hasTimeLimit)
        return kSliceMs;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(m_timeLimit - std::chrono::steady_clock::now());
    // Once the limit has passed the result is 0, so poll returns at once and the caller's next
    // test of the limit ends the wait. With 100 ms left the slice is 100 ms, with 900 ms it is
    // kSliceMs.
    return left.count() <= 0 ? 0 : left.count() < kSliceMs ? static_cast<int>(left.count()) : kSliceMs;
}

bool CHttpTran::setBlocking(bool blocking)
{
    if (m_socket < 0)
        return false;
    int flags = fcntl(m_socket, F_GETFL, 0);
    if (flags < 0)
        return false;
    flags = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
    return fcntl(m_socket, F_SETFL, flags) == 0;
}

bool CHttpTran::EnableNonBlocking(bool enable) { return setBlocking(!enable); }

// The object owns the descriptor from here on and closes it in its destructor. The old one is
// closed without a pause.
void CHttpTran::Attach(int socket)
{
    SpeedClose(0);
    m_socket = socket;
}

// Refuses to replace a socket that is still open.
bool CHttpTran::Create(int type, unsigned localPort, const char* localAddress, int protocol, int family, bool blocking)
{
    if (m_socket >= 0)
        return false;
    // SOCK_CLOEXEC keeps the descriptor from being inherited by programs started with exec.
    m_socket = socket(family, type | SOCK_CLOEXEC, protocol);
    if (m_socket < 0)
        return false;

    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(static_cast<uint16_t>(localPort & 0xFFFF));
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    bool ok = true;
    // A numeric address is taken as it is; only other text is checked as a host name and looked
    // up.
    if (localAddress != nullptr && inet_pton(AF_INET, localAddress, &local.sin_addr) != 1)
        ok =
            isValidRecorderHost(localAddress) && lookupIPv4Address(localAddress, &local.sin_addr, m_abortFlag, nullptr);
    // Without a local address or port the system chooses both when the socket connects, so no bind
    // is needed.
    if (ok && family == AF_INET && (localAddress != nullptr || localPort != 0))
        ok = bind(m_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
    if (ok)
        ok = setBlocking(blocking);
    if (!ok) {
        Close();
        return false;
    }
    return true;
}

// The result speaks for the receive timeout alone: without one it is -1, even when the keep-alive
// option was set.
int CHttpTran::SetRecvTimeout(int* keepAlive, timeval* timeout)
{
    if (m_socket < 0)
        return -1;
    if (keepAlive != nullptr)
        setsockopt(m_socket, SOL_SOCKET, SO_KEEPALIVE, keepAlive, sizeof *keepAlive);
    if (timeout == nullptr)
        return -1;
    return setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, timeout, sizeof *timeout);
}

// Waits until the socket can be read or written. The reason becomes 3 when ready, 2 when the
// budget or time limit ran out, 1 on a poll error, and stays 0 when a stop or abort ended the
// wait.
bool CHttpTran::WaitReadOrWriteEnabled(bool forWrite, unsigned long* budget, unsigned long* reason)
{
    if (m_socket < 0)
        return false;
    if (reason != nullptr)
        *reason = 0;
    // closeSocket and StopSocketBlocking wait until this count is back to 0, so each way out of
    // the loop must reach the decrement at the end.
    m_busy.fetch_add(1);
    // Both start at one slice, so a wait that succeeds at once still costs 250 ms of budget. Ready
    // in the third slice, it costs 750: a budget of 1000 drops to 250.
    unsigned long elapsed = kSliceMs;
    unsigned long charge = kSliceMs;
    bool result = false;
    bool wakeable = m_wakeFd >= 0;
    bool sliceRanOut = false;
    while (!m_stopRequest.load() && !aborted()) {
        if (TimeLimitReached()) {
            if (reason != nullptr)
                *reason = 2;
            break;
        }
        pollfd entries[2] = {};
        entries[0].fd = m_socket;
        entries[0].events = forWrite ? POLLOUT : POLLIN;
        entries[1].fd = m_wakeFd;
        entries[1].events = POLLIN;
        int rc = poll(entries, wakeable ? 2 : 1, sliceWithinTimeLimit());
        sliceRanOut = rc == 0;
        // Only the wake descriptor fired, since the socket's entry shows no event.
        if (rc > 0 && entries[0].revents == 0) {
            // Woken: the loop's test of the abort flag ends the wait. A wake
            // left over without an abort is ignored for the rest of this
            // wait, so it cannot turn the wait into a spin.
            wakeable = false;
            continue;
        }
        // An error or hang-up on the socket also counts as ready; the caller's next socket call
        // then reports it.
        if (rc > 0) {
            if (budget != nullptr && *budget != kNoLimit)
                *budget = *budget > charge ? *budget - charge : 0;
            if (reason != nullptr)
                *reason = 3;
            result = true;
            break;
        }
        if (rc < 0) {
            DebugOutput("WaitReadOrWriteEnabled - errno for select: %d\n", errno);
            // An interrupted poll is not a failure, but it is counted as a full slice below.
            if (errno != EINTR) {
                if (reason != nullptr)
                    *reason = 1;
                break;
            }
        }
        // Tested after the poll, so even a budget of 0 gets one slice. With 1000 the wait gives up
        // after the fourth empty slice. The caller's budget is not reduced on this path.
        if (budget != nullptr && *budget != kNoLimit && *budget <= elapsed) {
            if (reason != nullptr)
                *reason = 2;
            break;
        }
        elapsed += kSliceMs;
        charge += kSliceMs;
    }
    if (sliceRanOut && (m_stopRequest.load() || aborted()))
        stopsAtSliceEnd.fetch_add(1);
    m_busy.fetch_sub(1);
    return result;
}

bool CHttpTran::Connect(const char* host, unsigned port, unsigned long* budget)
{
    if (m_socket < 0 || host == nullptr)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port & 0xFFFF));
    // A numeric address needs no lookup. A name is looked up on the same budget, so a slow lookup
    // leaves less for the connect itself.
    if (inet_pton(AF_INET, host, &address.sin_addr) != 1) {
        if (!isValidRecorderHost(host))
            return false;
        if (!lookupIPv4Address(host, &address.sin_addr, m_abortFlag, budget))
            return false;
    }
    return Connect(reinterpret_cast<sockaddr*>(&address), sizeof address, budget);
}

bool CHttpTran::Connect(sockaddr* address, int length, unsigned long* budget)
{
    if (m_socket < 0 || address == nullptr)
        return false;
    // The blocking mode is remembered and restored afterwards, because the wait works only if
    // connect returns before the handshake is done.
    int flags = fcntl(m_socket, F_GETFL, 0);
    bool wasBlocking = flags >= 0 && (flags & O_NONBLOCK) == 0;
    if (wasBlocking && !setBlocking(false))
        return false;

    bool connected = false;
    if (connect(m_socket, address, static_cast<socklen_t>(length)) == 0) {
        connected = true;
    } else if (errno == EINPROGRESS) {
        if (WaitReadOrWriteEnabled(true, budget, nullptr)) {
            int error = 0;
            socklen_t size = sizeof error;
            // A socket becomes writable when the connect fails as well; only SO_ERROR tells the
            // two apart.
            connected = getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        }
    }
    if (wasBlocking)
        setBlocking(true);
    return connected && !aborted();
}

// Sends all of the data or returns false, in which case part of it may already have gone out.
bool CHttpTran::Send(const char* data, int length, unsigned long* budget)
{
    if (m_socket < 0 || data == nullptr || length <= 0)
        return false;
    int sent = 0;
    while (sent < length) {
        if (aborted())
            return false;
        if (!WaitReadOrWriteEnabled(true, budget, nullptr))
            return false;
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE,
        // which would by default end the process.
        ssize_t rc = send(m_socket, data + sent, static_cast<size_t>(length - sent), MSG_NOSIGNAL);
        if (rc < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                continue;
            return false;
        }
        sent += static_cast<int>(rc);
    }
    return !aborted();
}

ssize_t CHttpTran::waitAndReceive(char* buffer, size_t size, unsigned long* budget, unsigned long* reason,
                                  bool retryWouldBlock)
{
    for (;;) {
        if (aborted())
            return kReceiveAborted;
        if (!WaitReadOrWriteEnabled(false, budget, reason))
            return aborted() ? kReceiveAborted : kReceiveWaitFailed;
        ssize_t rc = recv(m_socket, buffer, size, 0);
        if (rc >= 0)
            return rc;
        // Data that poll announced may be gone by the time of the recv, so EAGAIN normally means
        // waiting again. AdvReadLine turns this off to report it as LineWouldBlock.
        if (errno == EINTR || (retryWouldBlock && (errno == EAGAIN || errno == EWOULDBLOCK)))
            continue;
        return kReceiveError;
    }
}

// Tries to fill the whole buffer. A close or an exhausted budget returns what has come so far,
// while a receive error or an abort gives 0.
unsigned long CHttpTran::Receive(char* buffer, unsigned long size, unsigned long* budget)
{
    if (m_socket < 0 || buffer == nullptr)
        return 0;
    unsigned long count = 0;
    while (count < size) {
        ssize_t rc = waitAndReceive(buffer + count, size - count, budget, nullptr, true);
        if (rc == kReceiveError)
            count = 0;
        if (rc <= 0)
            break;
        count += static_cast<unsigned long>(rc);
    }
    return aborted() ? 0 : count;
}

unsigned long CHttpTran::ReceiveSome(char* buffer, unsigned long size, unsigned long* budget)
{
    if (m_socket < 0 || buffer == nullptr || size == 0)
        return 0;
    ssize_t rc = waitAndReceive(buffer, size, budget, nullptr, true);
    return rc > 0 && !aborted() ? static_cast<unsigned long>(rc) : 0;
}

// The buffer needs room for maximum + 1 bytes. The newline is kept and counted: OK with CR LF
// gives 4. A longer line comes back in pieces over several calls, and a close or exhausted budget
// returns the part read so far.
bool CHttpTran::ReadLine(char* buffer, int* length, unsigned long* budget, int* out)
{
    if (out != nullptr)
        *out = 0;
    if (m_socket < 0 || buffer == nullptr || length == nullptr)
        return false;
    const int maximum = *length;
    *length = 0;
    int count = 0;
    while (count < maximum) {
        char byte = 0;
        // Reading single bytes leaves everything behind the newline in the socket for the next
        // reader. Each byte costs at least one slice of budget: 1000 is used up after four bytes,
        // and later bytes still come through if each is ready within its one slice.
        ssize_t rc = waitAndReceive(&byte, 1, budget, nullptr, true);
        if (rc == kReceiveError)
            count = 0;
        if (rc <= 0)
            break;
        buffer[count++] = byte;
        if (byte == '\n')
            break;
    }
    buffer[count] = '\0';
    *length = count;
    return !aborted() && count != 0;
}

int CHttpTran::ReadLine(char* buffer, int maximum, unsigned long* budget, int* out)
{
    int length = maximum;
    return ReadLine(buffer, &length, budget, out) ? length : 0;
}

// Unlike ReadLine it tells the reasons for failure apart and leaves the newline out of the length,
// though not a CR: OK with CR LF gives 3. On failure the length stays 0 while the buffer holds the
// part read. The buffer needs maximum + 1 bytes.
int CHttpTran::AdvReadLine(char* buffer, int* length, unsigned long* budget)
{
    if (m_socket < 0 || buffer == nullptr || length == nullptr)
        return LineNoSocket;
    const int maximum = *length;
    *length = 0;
    int count = 0;
    for (;;) {
        buffer[count] = '\0';
        if (count >= maximum)
            return LineAbortOrTooLong;
        char byte = 0;
        unsigned long reason = 0;
        ssize_t rc = waitAndReceive(&byte, 1, budget, &reason, false);
        if (rc == kReceiveAborted)
            return LineAbortOrTooLong;
        // A reason of 0 is left when the stop request, not the abort flag, ended the wait.
        if (rc == kReceiveWaitFailed)
            return reason == 1 ? LineWaitError : reason == 2 ? LineBudgetOut : LineStopped;
        if (rc == 0)
            return LinePeerClosed;
        if (rc < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return LineWouldBlock;
            return errno == ETIMEDOUT ? LineTimedOut : LineRecvError;
        }
        buffer[count++] = byte;
        if (byte == '\n') {
            buffer[count] = '\0';
            *length = count - 1;
            return LineOk;
        }
    }
}

// Skips lines until two empty ones follow each other and returns the line after them; a single
// empty line is passed over like the others.
int CHttpTran::ReadFirstDataLine(char* buffer, int maximum, unsigned long* budget, int* out)
{
    if (out != nullptr)
        *out = 0;
    bool previousEmpty = false;
    for (;;) {
        int count = ReadLine(buffer, maximum, budget, nullptr);
        if (count == 0)
            return 0;
        bool empty = buffer[0] == '\r' || buffer[0] == '\n';
        if (empty && previousEmpty)
            return ReadLine(buffer, maximum, budget, nullptr);
        previousEmpty = empty;
    }
}

// On success the caller owns the buffer and releases it with free. True means only that bytes came
// without an abort: a reply with another status or without a length is returned as far as it was
// read.
bool CHttpTran::ReceiveAndStopByContentLength(char** out, int* length, unsigned long* budget)
{
    if (out == nullptr || length == nullptr)
        return false;
    *out = nullptr;
    *length = 0;
    constexpr int kChunk = 65534;
    char* data = nullptr;
    int total = 0;
    long wanted = -1;
    for (;;) {
        // The extra byte holds the NUL that the string searches below rely on. If growing fails,
        // the old block stays valid and is what gets returned.
        char* grown = static_cast<char*>(realloc(data, static_cast<size_t>(total) + kChunk + 1));
        if (grown == nullptr)
            break;
        data = grown;
        unsigned long got = ReceiveSome(data + total, kChunk, budget);
        if (got == 0)
            break;
        total += static_cast<int>(got);
        data[total] = '\0';
        if (wanted < 0) {
            const char* lineEnd = strchr(data, '\n');
            size_t firstLine = lineEnd != nullptr ? static_cast<size_t>(lineEnd - data) : static_cast<size_t>(total);
            // The status is looked for in a copy of the first line, at most 255 bytes, so that an
            // "ok" further down does not count.
            char head[256];
            memcpy(head, data, firstLine < 255 ? firstLine : 255);
            head[firstLine < 255 ? firstLine : 255] = '\0';
            if (strstr(head, "OK") == nullptr && strstr(head, "Ok") == nullptr && strstr(head, "ok") == nullptr)
                break;
            const char* field = strstr(data, "Content-Length");
            if (field == nullptr)
                field = strstr(data, "CONTENT-LENGTH");
            if (field == nullptr)
                field = strstr(data, "content-length");
            if (field == nullptr || lineEnd == nullptr)
                break;
            long number = strtol(field + 15, nullptr, 10);
            wanted = static_cast<long>(lineEnd - data) + 4 + (number > 0 ? number : 0);
        }
        if (total >= wanted)
            break;
        // Bounds the memory at 8388608 bytes plus at most one more chunk, as the test follows the
        // receive.
        if (total > (8 << 20))
            break;
    }
    if (aborted() || total == 0) {
        free(data);
        return false;
    }
    *out = data;
    *length = total;
    return true;
}

// Ends the waits in progress but keeps the connection open. The request is lowered only after they
// have left; lowered earlier, a wait still inside its poll would miss it.
void CHttpTran::StopSocketBlocking()
{
    m_stopRequest.store(true);
    while (m_busy.load() > 0)
        usleep(kSliceMs * 1000);
    m_stopRequest.store(false);
}

void CHttpTran::closeSocket(int pauseMicroseconds)
{
    // Makes a second close do nothing, so SpeedClose followed by the destructor is fine.
    if (m_socket < 0)
        return;
    m_stopRequest.store(true);
    while (m_busy.load() > 0)
        usleep(kSliceMs * 1000);
    m_stopRequest.store(false);
    setBlocking(true);
    // Shutdown ends both directions first; the pause then lies between it and the release of the
    // descriptor.
    shutdown(m_socket, SHUT_RDWR);
    if (pauseMicroseconds > 0)
        usleep(static_cast<useconds_t>(pauseMicroseconds));
    ::close(m_socket);
    m_socket = -1;
}

void CHttpTran::SpeedClose(int microseconds) { closeSocket(microseconds); }

void CHttpTran::Close() { closeSocket(1000000); }

// The cast drops the bits shifted beyond 16: 0x1234 becomes 0x3412.
void endian_swap_short(unsigned short& value) { value = static_cast<unsigned short>((value >> 8) | (value << 8)); }

void endian_swap_int(unsigned& value)
{
    // The masks keep each middle byte alone after its shift: 0x11223344 becomes 0x44332211.
    value = (value >> 24) | ((value >> 8) & 0x0000FF00u) | ((value << 8) & 0x00FF0000u) | (value << 24);
}
