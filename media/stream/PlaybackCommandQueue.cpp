/*
 * Queues commands and tracks their outcomes by ticket, apart from each other. A command goes from
 * add through takeNext to settleInFlight, and its giver polls isSettled, then calls takeFailed.
 */
#include "media/stream/PlaybackCommandQueue.h"

#include <algorithm>

std::uint64_t PlaybackCommandQueue::add(const QString& text, int number, bool wantsResult)
{
    // Tickets start at 1, which leaves 0 to mean that nothing is in flight.
    const std::uint64_t ticket = ++m_lastTicket;
    m_waiting.push_back(Command{text, number, ticket});
    if (wantsResult)
        m_outcomes[ticket] = std::nullopt;
    return ticket;
}

void PlaybackCommandQueue::addFirst(const QString& text, int number, std::uint64_t ticket)
{
    // No outcome entry is made: the follow-up of ticket 7 settles the entry that add made for 7.
    // handOverInFlight must have released 7, or settleInFlight would report it early.
    m_waiting.push_front(Command{text, number, ticket});
}

PlaybackCommandQueue::Command PlaybackCommandQueue::takeNext()
{
    // The queue must not be empty here; ask hasWaiting first.
    Command next = m_waiting.front();
    m_waiting.pop_front();
    m_inFlight = next.ticket;
    return next;
}

void PlaybackCommandQueue::settle(std::uint64_t ticket, bool failed)
{
    const auto found = m_outcomes.find(ticket);
    // Commands given without wantsResult, or forgotten since, have no entry and are passed over.
    if (found != m_outcomes.end())
        found->second = failed;
}

void PlaybackCommandQueue::settleInFlight(bool failed)
{
    settle(m_inFlight, failed);
    m_inFlight = 0;
}

bool PlaybackCommandQueue::isSettled(std::uint64_t ticket) const
{
    const auto found = m_outcomes.find(ticket);
    // An unknown ticket counts as settled, so nobody waits for it forever.
    return found == m_outcomes.end() || found->second.has_value();
}

bool PlaybackCommandQueue::takeFailed(std::uint64_t ticket)
{
    const auto found = m_outcomes.find(ticket);
    if (found == m_outcomes.end())
        return true;
    // Taken before it was settled, a command counts as failed.
    const bool failed = found->second.value_or(true);
    m_outcomes.erase(found);
    return failed;
}

void PlaybackCommandQueue::forget(std::uint64_t ticket)
{
    // A command already in flight is not called back; its later answer finds no entry.
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                                   [ticket](const Command& command) { return command.ticket == ticket; }),
                    m_waiting.end());
    m_outcomes.erase(ticket);
}

void PlaybackCommandQueue::failWaiting()
{
    for (const Command& command : m_waiting)
        settle(command.ticket, true);
    m_waiting.clear();
}
