#include "app/startup/PomixMain.h"

#include <QApplication>

int pomixMain(int argc, char** argv)
{
    QApplication app(argc, argv);
    return 0;
}
