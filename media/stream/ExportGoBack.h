#pragma once
// The seek back of an export's playback session, apart from any seek the
// user asks for. When the export's data request is restarted, the recorder
// has gone on from wherever it stood (it may have sent frames into a lost
// connection meanwhile), so the session is first sent back to the last
// picture in the export's files, and the data request follows the answer:
//
//   Idle --seekSent--> SeekSent --answered(true)--> Answered --takeAnswered--> Idle
//                               --answered(false)--> Idle (the export ends)
//
// Whether the session goes back, and how often, is the export run's
// decision. GUI thread.

#include <cstdint>

class ExportGoBack {
public:
    enum class State { Idle, SeekSent, Answered };

    // A new session: nothing sent back yet.
    void reset() { *this = ExportGoBack(); }
    // The seek back went out with this command ticket.
    void seekSent(std::uint64_t ticket);
    // Whether the command of this ticket is the seek back under way.
    bool isSeekBack(std::uint64_t ticket) const { return m_state == State::SeekSent && ticket == m_ticket; }
    // The recorder answered the seek back (done) or refused it.
    void answered(bool done) { m_state = done ? State::Answered : State::Idle; }
    // The data request is being made: true when it is the one an answered
    // seek back waited for (it goes without a further seek back).
    bool takeAnswered();
    State state() const { return m_state; }

private:
    State m_state = State::Idle;
    std::uint64_t m_ticket = 0;
};
