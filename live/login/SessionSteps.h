#pragma once
// The steps with which a login makes, starts and removes the session
// objects (eventSeq, mainWin, playbackWin, hPanel and the status agent).
// The login page calls them in the order its login and clean-up need;
// app/startup installs the program's own (installSessionSteps) and tests
// replace single members to make a step fail or to watch the order.
//
// Makers set their global and return whether the object could be made;
// removers delete the object when its global is set and clear the global.
// Steps that act on an object do nothing while its global is null.

#include <functional>

class KeloAgent;

struct SessionSteps {
    // eventSeq: made, then init() (0 = ready), started after the login.
    std::function<bool()> createEventSeq;
    std::function<int()> initEventSeq;
    std::function<void()> startEventSeq;

    // Made on rootWidget in this order by a login.
    std::function<bool()> createMainWin;
    std::function<bool()> createPlaybackWin;
    std::function<bool()> createHPanel;

    // HPanel::adjustSize(width, height); negative = failure.
    std::function<int(int width, int height)> adjustHPanel;

    // The playback window: shown, init() (true = ready), doPlaybackLogin().
    std::function<void()> showPlaybackWin;
    std::function<bool()> initPlaybackWin;
    std::function<void()> playbackLogin;

    // The live window: init() (true once the recorder's agent connected),
    // shown, doMonitorLogin() opens the live streams.
    std::function<bool()> initMainWin;
    std::function<void()> showMainWin;
    std::function<void()> monitorLogin;

    // Makes the channel names of the session's status agent the names the
    // tiles and the camera tree show; null withdraws them.
    std::function<void(KeloAgent* agent)> registerSessionAgent;
    // Stops and joins the status agents of mainWin (when set).
    std::function<void()> stopMasterAgent;

    // Removers, called in this order by the login page and at exit.
    std::function<void()> deleteEventSeq;
    std::function<void()> deleteHPanel;
    std::function<void()> deletePlaybackWin;
    std::function<void()> deleteMainWin;
};

// The steps in force. Empty members until the program (or a test) installs
// them.
SessionSteps& sessionSteps();
