#pragma once
// How start-up makes, and shutdown removes, the process and session objects.
// resetStartupFactories() installs the program's own makers; a test replaces
// single members to make a step fail or to watch the order of the steps.
//
// Makers of objects whose classes live in later modules (codec pool, audio
// player, the session windows) set their global themselves and return whether
// the object could be made; the matching remover deletes it (when set) and
// clears the global.

#include <QString>
#include <functional>

class QApplication;
class QWidget;
class RootWin;
class FramePwdInputKb;

struct StartupFactories {
    // Signal-processing primitives; false when they cannot be initialised.
    std::function<bool()> initSignalProcessing;

    std::function<QApplication*(int& argc, char** argv)> createApplication;
    // Reads the UI language from the settings file and installs it.
    std::function<void()> loadLanguage;

    // codecPool on the given plug-in folder; searchCodecs loads its plug-ins.
    std::function<bool(const QString& pluginFolder)> createCodecPool;
    std::function<void()> searchCodecs;
    std::function<void()> deleteCodecPool;

    // aplay: made, initialised (0 = success), handed the codec pool.
    std::function<bool()> createAudioPlayer;
    std::function<int()> initAudioPlayer;
    std::function<void()> giveAudioPlayerCodecPool;
    std::function<void()> deleteAudioPlayer;

    std::function<RootWin*()> createRootWin;
    std::function<FramePwdInputKb*(QWidget* parent)> createLoginPage;
};

StartupFactories& startupFactories();
// Installs the program's own makers, and its own session steps
// (sessionSteps(), live/login/SessionSteps.h).
void resetStartupFactories();
