/*
 * Runs start-up, enters the event loop only if that gave 0, and runs shutdown either way.
 */
#include "app/startup/PomixMain.h"

#include "app/startup/ProcessLifecycle.h"
#include "core/FreedMemory.h"
#include "core/SessionGlobals.h"

#include <QApplication>

int pomixMain(int argc, char** argv)
{
    mapLargeBlocksOnTheirOwn();
    int result = runStartup(argc, argv);
    if (result == 0)
        result = gApp->exec();
    return runShutdown(result);
}
