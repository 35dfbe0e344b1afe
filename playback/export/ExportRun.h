#pragma once
// One AVI export's run and the one rule that decides how it goes on and how
// it ends. The recordings of the export's camera inside its range are known
// from the recording listing; the export is whole once its files hold
// pictures into the last second that those recordings have inside the
// range (the time between recordings is not missing). Wherever the data
// stops short of that, whatever the connection did (a reply that ended,
// hung or broke, a session the recorder ended or dropped, a new session
// that brought nothing newer), the session goes back to the files' last
// picture, or a new session goes on from it; a bounded number of times at
// one place and in all. Past the bounds, or where the recorder refuses, the
// export ends: whole, or failed at the files' last picture.
//
//   Running --dataRestarted--> GoingBack --wentBack--> Running
//   Running --sessionEnded--> GoingOn --wentOn--> Running
//   Running, GoingBack, GoingOn --(whole, nothing more to get)--> Ended
//   Running, GoingBack, GoingOn --(short, bounds passed or refused)--> Failed
//
// Times are the pictures' time stamps (ms, the recorder's clock read as
// UTC). GUI thread.

#include <vector>

class ExportRun {
public:
    enum class State { Idle, Running, GoingBack, GoingOn, Ended, Failed };
    // What the run wants done.
    enum class Step {
        AsItIs,  // the data request goes out as it is
        GoBack,  // the session goes back to the files' last picture first
        GoOn,    // a new session goes on from the files' last picture
        End,     // the export is whole: nothing more to get
        Fail,    // the export ends short, at the files' last picture
    };
    // A recording's first and last millisecond.
    struct Extent {
        long long startMs = 0;
        long long endMs = 0;
    };
    // Goings back, and goings on, to one place; restarts of either kind in
    // all.
    static constexpr int kMaxToOnePlace = 3;
    static constexpr int kMaxRestarts = 64;

    // A new export over [rangeStartMs, rangeEndMs) with these recordings.
    void start(const std::vector<Extent>& recordings, long long rangeStartMs, long long rangeEndMs);
    void stop() { m_state = State::Idle; }
    State state() const { return m_state; }
    bool underWay() const
    {
        return m_state == State::Running || m_state == State::GoingBack || m_state == State::GoingOn;
    }

    // The start (ms) of the last second the recordings have inside the
    // range; -1 when none lies inside it.
    long long lastSecondMs() const { return m_lastSecondMs; }
    // Whether files whose last picture is at lastPictureMs (0: none) hold
    // the recordings into their last second inside the range.
    bool isWhole(long long lastPictureMs) const;

    // The data request is made again (its reply ended, hung or broke).
    // GoBack, AsItIs (whole, and gone back there as often as allowed), or
    // Fail.
    Step dataRestarted(long long lastPictureMs);
    // The session went back (done) or could not: End or Fail then.
    Step wentBack(bool done, long long lastPictureMs) { return resumed(done, lastPictureMs); }
    // The recorder ended the session, or dropped it: End, GoOn or Fail.
    Step sessionEnded(long long lastPictureMs);
    // The new session opened (done) or could not: End or Fail then.
    Step wentOn(bool done, long long lastPictureMs) { return resumed(done, lastPictureMs); }

private:
    struct PlaceCount {
        long long place = -1;
        int times = 0;
    };
    // Counts a restart to place; false past the bounds.
    bool mayRestart(PlaceCount& count, long long place);
    Step endOrFail(long long lastPictureMs);
    // Back to Running once the session went back or on; End or Fail when
    // it could not.
    Step resumed(bool done, long long lastPictureMs);

    State m_state = State::Idle;
    long long m_lastSecondMs = -1;
    PlaceCount m_goneBack;
    PlaceCount m_wentOn;
    int m_restarts = 0;
};
