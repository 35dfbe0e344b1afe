#pragma once
// The commands of a playback session on its one command connection, kept
// in the order they were given. A command given while another is under way
// waits here and goes out once that one has been answered; a follow-up that
// an answer itself calls for (the play that an open's answer starts) goes
// first and carries the ticket of the command it completes.

#include <QString>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>

class PlaybackCommandQueue {
public:
    struct Command {
        QString text;
        int number = -1;
        std::uint64_t ticket = 0;
    };

    // A new command at the back; with wantsResult its outcome is kept until
    // taken with takeFailed.
    std::uint64_t add(const QString& text, int number, bool wantsResult);
    // A follow-up at the front that completes the command of ticket.
    void addFirst(const QString& text, int number, std::uint64_t ticket);
    bool hasWaiting() const { return !m_waiting.empty(); }
    // The next command to send; it is in flight from now on.
    Command takeNext();
    std::uint64_t inFlight() const { return m_inFlight; }

    // The command in flight was answered (or ended without an answer).
    void settleInFlight(bool failed);
    // The command in flight goes on under a follow-up: not answered yet.
    void handOverInFlight() { m_inFlight = 0; }
    bool isSettled(std::uint64_t ticket) const;
    // The outcome of a settled command given with wantsResult; forgets it.
    bool takeFailed(std::uint64_t ticket);
    // Its giver waits no more: dropped if still waiting, its outcome forgotten.
    void forget(std::uint64_t ticket);
    // Every waiting command ends as failed without being sent.
    void failWaiting();

private:
    void settle(std::uint64_t ticket, bool failed);

    std::deque<Command> m_waiting;
    // Per ticket whose giver waits: failed or not once settled.
    std::map<std::uint64_t, std::optional<bool>> m_outcomes;
    std::uint64_t m_lastTicket = 0;
    std::uint64_t m_inFlight = 0;
};
