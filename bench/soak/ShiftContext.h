#pragma once
// What the steps of the shift soak share: the program and the simulator,
// the program's log as it grows (with the GUI thread's gaps it reports),
// the screen the program is on and the seeded random source every choice
// comes from, so that a seed plays the same shift again.

#include "tests/support/LogFolderFollower.h"
#include "tests/support/SixteenTileSession.h"

#include <QByteArray>
#include <QRect>
#include <QSet>

#include <random>

// The simulator's pictures in the shift: small and few a second, so that
// the run's CPU stays modest beside other tests.
namespace ShiftMedia {
constexpr int kFramesPerSecond = 15;
}

// The program's log lines the steps wait for.
namespace shiftlog {
inline const QByteArray kLoginPageShown = "void FramePwdInputKb::showEvent";
inline const QByteArray kLoginEnd = "doMonitorLogin----end\n";
// Login builds the session's windows and waits for the recorder's first
// answers from here to kLoginEnd, without serving events, as it is built to.
inline const char* const kLoginBuildsWindows = "on_pushBtn_Ok_clicked --playbackWin show";
}

enum class ShiftScreen { Live, Playback, Login };

struct ShiftState {
    ShiftScreen screen = ShiftScreen::Live;
    // The live layout: columns x columns tiles.
    int columns = 4;
    // The page the live layout shows, from the program's log.
    int page = 0;
    // The live window's video area, from its log.
    QRect videoArea;

    // How many tiles of the layout show a channel: a last page shows fewer.
    int occupiedTiles(int channels) const
    {
        const int tiles = columns * columns;
        return qBound(0, channels - page * tiles, tiles);
    }
};

class ShiftContext {
public:
    // Gaps of the GUI thread at least this long are logged by the program.
    static constexpr int kGapLogFromMs = 100;

    ShiftContext(SixteenTileSession& session, quint64 seed);

    SixteenTileSession& session;
    const VirtualDisplay& display;
    ShiftState state;

    // A whole number from 0 to n - 1; from low to high.
    int pick(int n);
    int between(int low, int high);

    // Starts a step: its log and its longest gap start empty.
    void beginStep();
    // The program's log since the step began (read up to now).
    const QByteArray& stepLog();
    // Waits until the step's log holds line at least count times, serving
    // events; false after timeoutMs or when the program ended.
    bool waitLog(const QByteArray& line, int count, int timeoutMs);
    bool waitLog(const QByteArray& line, int timeoutMs) { return waitLog(line, 1, timeoutMs); }
    // Waits ms, reading the log meanwhile; false when the program ended.
    bool hold(int ms);

    // The longest GUI-thread gap the program logged in this step, and in
    // the whole run (0 when none reached kGapLogFromMs); the gaps of a login
    // (its wait for the recorder's first answers) are counted apart.
    qint64 stepLongestGapMs() const { return m_stepLongestGapMs; }
    qint64 runLongestGapMs() const { return m_runLongestGapMs; }
    qint64 loginLongestGapMs() const { return m_loginLongestGapMs; }
    // Starts the run's figures anew (after the warm-up).
    void resetRunGaps() { m_runLongestGapMs = m_loginLongestGapMs = 0; }
    bool running() const { return session.running(); }
    // The session's live view read the channel's PTZ capability (non-zero).
    bool ptzKnown(int channel) const { return m_ptzChannels.contains(channel); }

private:
    void readLog();

    std::mt19937_64 m_random;
    LogFolderFollower m_log;
    QByteArray m_stepLog;
    qint64 m_stepLongestGapMs = 0;
    qint64 m_runLongestGapMs = 0;
    qint64 m_loginLongestGapMs = 0;
    bool m_inLogin = false;
    QSet<int> m_ptzChannels;
};
