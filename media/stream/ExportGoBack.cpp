#include "media/stream/ExportGoBack.h"

bool ExportGoBack::mayGoBackTo(long long stampMs)
{
    const int times = stampMs == m_lastStamp ? m_toLastPlace + 1 : 1;
    if (times > MaxToOnePlace)
        return false;
    m_lastStamp = stampMs;
    m_toLastPlace = times;
    return true;
}

void ExportGoBack::seekSent(std::uint64_t ticket)
{
    m_state = State::SeekSent;
    m_ticket = ticket;
}

bool ExportGoBack::takeAnswered()
{
    const bool answered = m_state == State::Answered;
    if (answered)
        m_state = State::Idle;
    return answered;
}
