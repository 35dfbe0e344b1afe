/*
 * Keeps send times for the newest stream of each channel, under one mutex. Each stream gets a new
 * number even while logging is off, and pictures with an older number are ignored.
 */
#include "LiveSendLog.h"

namespace recsim {

void LiveSendLog::setEnabled(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_enabled = on;
    if (!on)
        m_newest.clear();
}

int LiveSendLog::streamStarted(int channel)
{
    QMutexLocker lock(&m_mutex);
    const int number = ++m_streams;
    if (m_enabled)
        m_newest[channel] = Stream{number, {}};
    return number;
}

void LiveSendLog::pictureSent(int channel, int stream, double ms)
{
    QMutexLocker lock(&m_mutex);
    if (!m_enabled)
        return;
    // A stream begun before logging was switched on has no entry, so its pictures go unrecorded.
    const auto it = m_newest.find(channel);
    if (it != m_newest.end() && it->second.number == stream)
        it->second.sentMs.push_back(ms);
}

std::vector<double> LiveSendLog::sentMs(int channel) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_newest.find(channel);
    return it == m_newest.end() ? std::vector<double>{} : it->second.sentMs;
}

}  // namespace recsim
