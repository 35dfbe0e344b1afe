#pragma once
// The body of one PTZ or playback command reply, gathered until the request
// ends. A reply longer than 1023 bytes is read out and discarded.

#include <QByteArray>

class CommandReplyBuffer {
public:
    static constexpr long long Limit = 1023;

    void clear();
    void append(const QByteArray& bytes);
    bool tooLong() const { return m_total > Limit; }
    const QByteArray& bytes() const { return m_bytes; }
    // Logs the discarded bytes of a reply that was too long, 1024 at a time,
    // as "Read <kind> ... unknown data1 (...)", then an empty line.
    void logDiscarded(const char* kind) const;

private:
    QByteArray m_bytes;
    long long m_total = 0;
};
