/*
 * Gathers reply bytes up to Limit while counting every byte received, so an overlong reply keeps
 * its length but not its content until clear starts the next one.
 */
#include "media/stream/CommandReplyBuffer.h"

#include "core/DebugLog.h"

void CommandReplyBuffer::clear()
{
    m_bytes.clear();
    m_total = 0;
}

void CommandReplyBuffer::append(const QByteArray& bytes)
{
    m_total += bytes.size();
    if (m_total <= Limit)
        m_bytes += bytes;
    else
        m_bytes.clear();
}

void CommandReplyBuffer::logDiscarded(const char* kind) const
{
    // A total of 2500 logs 1024 (1476 left), 1024 (452 left) and 452 (0 left).
    for (long long left = m_total; left > 0; left -= 1024)
        DebugOutput("Read %s %lld unknown data1 (%lld)\n", kind, left > 1024 ? 1024LL : left,
                    left > 1024 ? left - 1024 : 0LL);
    DebugOutput_NoTime("\n");
}
