#include "app/startup/ProcessLifecycle.h"

#include "app/startup/DeleteIfSet.h"
#include "app/startup/FreeHeapRoom.h"
#include "app/startup/GuiGapLog.h"
#include "app/startup/SignalHandlers.h"
#include "app/startup/SignalProcessing.h"
#include "app/startup/StartupFactories.h"
#include "core/AppPaths.h"
#include "core/DebugLog.h"
#include "core/LangSetting.h"
#include "core/SessionGlobals.h"
#include "core/SettingsFileSaves.h"
#include "live/login/FramePwdInputKb.h"
#include "live/login/RootWin.h"
#include "live/login/SessionSteps.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstring>

const char* const kPomixSourceDate = "2026/12/14";
const char* const kPomixBuildDate = __DATE__ " " __TIME__;
const char* const kPomixAppVersion = "1.1.0 Build 5707";

namespace {

// The screens scale themselves from a 1920x1080 design; Qt's own scaling
// would scale them twice. Must run before the application object exists.
void switchOffHighDpiScaling() { qputenv("QT_ENABLE_HIGHDPI_SCALING", "0"); }

// Qt's own event loop rather than GLib's: nothing of the program uses GLib's
// sources, and with a socket a stream, sixteen tiles wake the GUI thread some
// three hundred times a second, each wake-up cheaper in Qt's loop (it polls
// only its own descriptors and timers, without GLib's prepare/check rounds
// and locks). Must run before the application object exists; the variable
// holds for every thread's event loop.
void useQtsOwnEventLoop() { qputenv("QT_NO_GLIB", "1"); }

void logStartupHeader(unsigned cpuType)
{
    DebugOutput_NoTime("pomix source date: %s\n", kPomixSourceDate);
    DebugOutput_NoTime("pomix build date: %s\n\n", kPomixBuildDate);
    DebugOutput("Cpu type: 0x%x\n", cpuType);
}

bool createServices(StartupFactories& f)
{
    if (!f.createCodecPool(AppPaths::pluginDir())) {
        DebugOutput("Fatal error while creating codec pool...\n");
        return false;
    }
    f.searchCodecs();

    if (!f.createAudioPlayer()) {
        DebugOutput("Fatal error while creating audio player...\n");
        return false;
    }
    if (f.initAudioPlayer() != 0) {
        DebugOutput("Fatal error while init audio player...\n");
        return false;
    }
    f.giveAudioPlayerCodecPool();
    return true;
}

bool showRootWindow(StartupFactories& f)
{
    RootWin* root = f.createRootWin();
    if (root == nullptr)
        return false;
    rootWidget = root;
    root->setAutoFillBackground(false);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect();
    DebugOutput("desktop win-%d %d %d %d \n", desktop.x(), desktop.y(), desktop.width(), desktop.height());
    root->setGeometry(desktop);
    root->setVisible(true);
    return true;
}

void resetSessionValues()
{
    memset(szLoginUser, 0, sizeof szLoginUser);
    memset(szLoginPass, 0, sizeof szLoginPass);
    bHasAdminUser = false;
    memset(szNvrIpAddr, 0, sizeof szNvrIpAddr);
    szNvrPort = 0;

    fillLanguageList();

    Set_App_Version(kPomixAppVersion);
}

void showLoginPage(StartupFactories& f)
{
    DebugOutput("rootWidget->x()=[%d], rootWidget->y()=[%d], rootWidget->width()=[%d], rootWidget->height()=[%d]\n",
                rootWidget->x(), rootWidget->y(), rootWidget->width(), rootWidget->height());
    loginWin = f.createLoginPage(rootWidget);
    if (loginWin == nullptr)
        return;
    loginWin->setEchoType(0);
    loginWin->adjustSize(rootWidget->width(), rootWidget->height());
    loginWin->setVisible(true);
}

}

int runStartup(int& argc, char** argv)
{
    StartupFactories& f = startupFactories();
    fprintf(stderr, "pomix source date: %s\n", kPomixSourceDate);
    fprintf(stderr, "pomix build date: %s\n", kPomixBuildDate);

    if (!f.initSignalProcessing()) {
        fprintf(stderr, "Error: Can't initialize ipp libs!\n");
        return -1;
    }

    switchOffHighDpiScaling();
    useQtsOwnEventLoop();
    gApp = f.createApplication(argc, argv);
    if (gApp == nullptr)
        return -1;

    DebugOutput_Start();
    logStartupHeader(cpuTypeFlags());
    installSignalHandlers();
    f.loadLanguage();

    if (!createServices(f))
        return -1;
    if (!showRootWindow(f))
        return -1;

    resetSessionValues();
    showLoginPage(f);
    startGuiGapLog();
    startFreeHeapRoomReturns();
    return 0;
}

int runShutdown(int result)
{
    StartupFactories& f = startupFactories();
    SessionSteps& session = sessionSteps();
    DebugOutput("Get killed start!\n");
    session.registerSessionAgent(nullptr);
    if (mainWin != nullptr)
        session.stopMasterAgent();
    freeRightsLists();

    session.deleteEventSeq();
    session.deleteHPanel();
    session.deletePlaybackWin();
    session.deleteMainWin();
    deleteIfSet(loginWin);
    deleteIfSet(rootWidget);
    f.deleteAudioPlayer();
    f.deleteCodecPool();
    removeInterruptWatch();
    stopGuiGapLog();
    stopFreeHeapRoomReturns();
    deleteIfSet(gApp);
    // The layout, page and tile last kept are in the file before the end.
    finishSettingsSaves();

    DebugOutput("Get killed end!\n");
    DebugOutput_End();
    return result;
}
