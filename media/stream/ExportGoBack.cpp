/*
 * Remembers the ticket of the latest seek back, and lets its positive answer release one data
 * request.
 */
#include "media/stream/ExportGoBack.h"

void ExportGoBack::seekSent(std::uint64_t ticket)
{
    m_state = State::SeekSent;
    m_ticket = ticket;
}

bool ExportGoBack::takeAnswered()
{
    const bool answered = m_state == State::Answered;
    // Consumed on reading; a seek still unanswered stays under way.
    if (answered)
        m_state = State::Idle;
    return answered;
}
