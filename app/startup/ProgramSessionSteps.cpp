/*
 * Builds the table of steps that make, start, show and delete the session objects, all of which
 * live in globals shared between the steps. A maker fills its global; the later steps test it
 * first, so a step run without its object does nothing or reports failure. The deleters clear the
 * global again, which makes a second delete harmless.
 */
#include "app/startup/ProgramSessionSteps.h"

#include "app/startup/DeleteIfSet.h"
#include "core/SessionGlobals.h"
#include "live/events/QEventSequenceNum.h"
#include "live/login/SessionSteps.h"
#include "live/panels/HPanel.h"
#include "live/window/MainWin.h"
#include "media/stream/AgentChannelNames.h"
#include "media/stream/MediaServices.h"
#include "playback/export/ExportDialogHandle.h"
#include "playback/window/PlaybackWin.h"

SessionSteps programSessionSteps()
{
    SessionSteps s;
    s.createEventSeq = [] {
        eventSeq = new QEventSequenceNum(nullptr);
        return true;
    };
    // Without the object this gives -1, so a missing object does not look like success.
    s.initEventSeq = [] { return eventSeq ? eventSeq->init() : -1; };
    s.startEventSeq = [] {
        if (eventSeq)
            eventSeq->startProcess();
    };

    s.createMainWin = [] {
        mainWin = new MainWin(rootWidget, Qt::WindowFlags());
        return true;
    };
    // The bar made next holds the playback side's export dialog.
    s.createPlaybackWin = [] {
        playbackWin = new PlaybackWin(rootWidget, Qt::WindowFlags());
        // Comes after the playback window is made and before createHPanel makes the bar.
        registerExportDialogWithBar();
        return true;
    };
    s.createHPanel = [] {
        hPanel = new HPanel(rootWidget, Qt::WindowFlags());
        return true;
    };
    s.adjustHPanel = [](int width, int height) { return hPanel ? hPanel->adjustSize(width, height) : -1; };

    s.showPlaybackWin = [] {
        if (playbackWin)
            playbackWin->show();
    };
    s.initPlaybackWin = [] { return playbackWin && playbackWin->init(); };
    s.playbackLogin = [] {
        if (playbackWin)
            playbackWin->doPlaybackLogin();
    };

    s.registerSessionAgent = [](KeloAgent* agent) {
        // Static, because its address goes to MediaServices and must stay valid after this call. A
        // null agent withdraws the names, as shutdown does before it deletes the main window.
        static AgentChannelNames sessionNames;
        sessionNames.setAgent(agent);
        MediaServices::setChannelNames(agent ? &sessionNames : nullptr);
    };
    // The tiles show the channel names of the agent the window made
    // (through the steps in force, which a test may have replaced).
    s.initMainWin = [] {
        // A missing window or a failed init ends the step here, before any agent is registered.
        if (!mainWin || !mainWin->init())
            return false;
        // The step in force may be empty; initialisation still succeeds then, without registering
        // the agent.
        if (sessionSteps().registerSessionAgent)
            sessionSteps().registerSessionAgent(mainWin->sessionAgent());
        return true;
    };
    s.showMainWin = [] {
        if (mainWin)
            mainWin->show();
    };
    s.monitorLogin = [] {
        if (mainWin)
            mainWin->doMonitorLogin();
    };

    s.stopMasterAgent = [] {
        if (mainWin)
            mainWin->stopMasterAgent();
    };

    s.deleteEventSeq = [] { deleteIfSet(eventSeq); };
    s.deleteHPanel = [] { deleteIfSet(hPanel); };
    s.deletePlaybackWin = [] { deleteIfSet(playbackWin); };
    s.deleteMainWin = [] { deleteIfSet(mainWin); };
    return s;
}
