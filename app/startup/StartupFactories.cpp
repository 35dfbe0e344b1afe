/*
 * Builds the table of makers and removers through which start-up and shutdown handle the process
 * objects. The table is one static object handed out by reference, so a member replaced by a
 * caller is the one used from then on. The codec pool and the audio player pass from step to step
 * through their globals.
 */
#include "app/startup/StartupFactories.h"

#include "app/startup/SignalProcessing.h"
#include "core/LangSetting.h"
#include "core/SessionGlobals.h"
#include "live/login/FramePwdInputKb.h"
#include "live/login/RootWin.h"
#include "media/audio/AudioPlay.h"
#include "media/avi/ExportFileAudioWriter.h"
#include "media/decode/QCodecPool.h"
#include "media/snapshot/SnapshotWriter.h"
#include "media/stream/AgentChannelNames.h"
#include "media/stream/MediaServices.h"

#include <QApplication>

namespace {

// Stand-ins for the session objects, whose modules are not built yet: each
// step succeeds and leaves its global null, so shutdown has nothing to delete.
bool standInMade() { return true; }
void nothingToDo() {}

StartupFactories defaultFactories()
{
    StartupFactories f;
    f.initSignalProcessing = initSignalProcessing;
    // argc stays a reference all the way: QApplication keeps it and may change it, so it must
    // refer to a variable that outlives the application object.
    f.createApplication = [](int& argc, char** argv) { return new QApplication(argc, argv); };
    f.loadLanguage = [] { LoadLangSetting(); };

    f.createCodecPool = [](const QString& folder) {
        codecPool = new QCodecPool(folder);
        return codecPool != nullptr;
    };
    f.searchCodecs = [] {
        if (codecPool != nullptr)
            codecPool->searchCodec();
    };
    f.deleteCodecPool = [] {
        delete codecPool;
        codecPool = nullptr;
    };

    f.createAudioPlayer = [] {
        // Both writers are static, so the addresses given to the player and to MediaServices stay
        // valid after this step returns and after the player is deleted.
        static ExportFileAudioWriter exportWriter;
        static SnapshotWriter snapshotWriter;
        aplay = new AudioPlay(nullptr);
        aplay->setExportWriter(&exportWriter);
        MediaServices::setAudioPlayer(aplay);
        MediaServices::setSnapshotSink(&snapshotWriter);
        return true;
    };
    // Uses aplay unchecked, so createAudioPlayer must have run first; the same holds for the next
    // step.
    f.initAudioPlayer = [] { return aplay->init(); };
    // The pool must already exist here. Shutdown goes the other way and deletes the player before
    // the pool.
    f.giveAudioPlayerCodecPool = [] { aplay->setCodecPool(codecPool); };
    f.deleteAudioPlayer = [] {
        // Both services are withdrawn first, so MediaServices does not go on handing out a player
        // that is being deleted.
        MediaServices::setAudioPlayer(nullptr);
        MediaServices::setSnapshotSink(nullptr);
        delete aplay;
        aplay = nullptr;
    };

    f.createRootWin = [] { return new RootWin(nullptr, Qt::WindowFlags()); };
    f.createLoginPage = [](QWidget* parent) { return new FramePwdInputKb(parent); };

    f.registerSessionAgent = [](KeloAgent* agent) {
        static AgentChannelNames sessionNames;
        sessionNames.setAgent(agent);
        MediaServices::setChannelNames(agent ? &sessionNames : nullptr);
    };
    f.createEventSeq = standInMade;
    f.createMainWin = standInMade;
    f.createPlaybackWin = standInMade;
    f.createHPanel = standInMade;
    f.stopMasterAgent = nothingToDo;
    f.deleteEventSeq = nothingToDo;
    f.deleteHPanel = nothingToDo;
    f.deletePlaybackWin = nothingToDo;
    f.deleteMainWin = nothingToDo;
    return f;
}

}

StartupFactories& startupFactories()
{
    static StartupFactories factories = defaultFactories();
    return factories;
}

// Assigns into the existing table, so references obtained earlier see the restored makers too.
void resetStartupFactories() { startupFactories() = defaultFactories(); }
