#pragma once
// One TCP connection for one hand-built HTTP/1.1 request and its reply, read
// line by line or in blocks. Every wait is cut into 250 ms poll slices; the
// operations of one request share one time budget in milliseconds that the
// caller owns (0xFFFFFFFF: no limit; null: no limit and no accounting); an
// abort flag owned by the caller ends any operation at its next slice.

#include "recorder/RequestWait.h"

#include <atomic>
#include <chrono>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/types.h>

class CHttpTran {
public:
    static constexpr unsigned long kNoLimit = kNoBudgetLimit;
    static constexpr int kSliceMs = kWaitSliceMs;

    explicit CHttpTran(int* abortFlag);
    ~CHttpTran();
    CHttpTran(const CHttpTran&) = delete;
    CHttpTran& operator=(const CHttpTran&) = delete;

    bool Create(int type, unsigned localPort, const char* localAddress, int protocol, int family, bool blocking);
    int SetRecvTimeout(int* keepAlive, timeval* timeout);
    // Non-blocking connect waited for with poll within the budget; a host
    // name is looked up with getaddrinfo, abortable and charged to the budget.
    bool Connect(const char* host, unsigned port, unsigned long* budget);
    bool Connect(sockaddr* address, int length, unsigned long* budget);
    bool Send(const char* data, int length, unsigned long* budget);
    unsigned long Receive(char* buffer, unsigned long size, unsigned long* budget);
    // Waits once for data and returns what one receive gives (0 on close,
    // error, abort or an exhausted budget).
    unsigned long ReceiveSome(char* buffer, unsigned long size, unsigned long* budget);
    bool ReadLine(char* buffer, int* length, unsigned long* budget, int* out);
    int ReadLine(char* buffer, int maximum, unsigned long* budget, int* out);
    int AdvReadLine(char* buffer, int* length, unsigned long* budget);
    int ReadFirstDataLine(char* buffer, int maximum, unsigned long* budget, int* out);
    bool WaitReadOrWriteEnabled(bool forWrite, unsigned long* budget, unsigned long* reason);
    void SpeedClose(int microseconds);
    void Close();
    void StopSocketBlocking();
    bool EnableNonBlocking(bool enable);
    bool ReceiveAndStopByContentLength(char** out, int* length, unsigned long* budget);

    // A wall-clock bound for everything this object still does: once ms
    // milliseconds have passed from now, every wait ends as if the budget
    // had run out, however much budget is left. The budgets charge a slice
    // per wait that succeeds, so a peer that sends one byte a slice would
    // otherwise keep a reader going forever. 0 removes the bound.
    void SetTimeLimit(unsigned long ms);
    // A descriptor that becomes readable when the abort flag is set (an
    // eventfd, say): every wait then ends at once instead of at the end of
    // its slice. -1: none. The caller keeps it open while this object waits.
    void SetWakeDescriptor(int fd) { m_wakeFd = fd; }
    // How many waits of this process saw their stop or abort only when a
    // poll slice had run out, rather than at once; for tests.
    static int stopsSeenAtSliceEnd();
    bool TimeLimitReached() const;

    // Takes over an already connected descriptor (closing any open one).
    void Attach(int socket);
    bool isOpen() const { return m_socket >= 0; }

    char* ParserHTTPData(char* text, int* status);
    int ParserHTTPData(char* text);
    static int ParseHttpData(char* text);
    static int GetHTTPResponseCode(const char* text, bool allowHttp10);

    static bool EncodeBase64AuthData(const char* user, const char* password, char* out, unsigned size);
    static bool DecodeBase64AuthData(const char* text, char* user, unsigned userSize, char* password,
                                     unsigned passwordSize);
    static int Base64_Encode(const unsigned char* input, unsigned length, unsigned char* output);
    static int Base64_Decode(const unsigned char* text, unsigned length, unsigned char* output);
    static char* EncodeUrlString(const char* text, char* out);
    static unsigned char socketChecksum(const unsigned char* data, int length);

    // AdvReadLine results.
    enum LineResult {
        LineOk = 0,
        LineNoSocket = 1,
        LineWaitError = 2,
        LineBudgetOut = 3,
        LineStopped = 4,
        LinePeerClosed = 5,
        LineWouldBlock = 6,
        LineTimedOut = 7,
        LineRecvError = 8,
        LineAbortOrTooLong = 9
    };

private:
    static constexpr ssize_t kReceiveError = -1;       // errno tells which
    static constexpr ssize_t kReceiveWaitFailed = -2;  // budget, stop request or poll error
    static constexpr ssize_t kReceiveAborted = -3;     // abort flag raised
    // Waits for data, then receives up to size bytes: the count, 0 when the
    // peer closed, or one of the codes above. Retries EINTR, and EAGAIN when
    // retryWouldBlock is set.
    ssize_t waitAndReceive(char* buffer, size_t size, unsigned long* budget, unsigned long* reason,
                           bool retryWouldBlock);
    bool aborted() const;
    // The poll slice, shortened to what is left of the time limit.
    int sliceWithinTimeLimit() const;
    bool setBlocking(bool blocking);
    void closeSocket(int pauseMicroseconds);

    int m_socket = -1;
    std::atomic<bool> m_stopRequest{false};
    std::atomic<int> m_busy{0};
    int* m_abortFlag = nullptr;
    int m_wakeFd = -1;
    bool m_hasTimeLimit = false;
    std::chrono::steady_clock::time_point m_timeLimit{};
};

// Swap byte order in place, for the stream parsers.
void endian_swap_short(unsigned short& value);
void endian_swap_int(unsigned& value);
