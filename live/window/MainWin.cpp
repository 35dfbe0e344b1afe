#include "live/window/MainWin.h"

MainWin::MainWin(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    if (parent)
        setGeometry(parent->rect());
    hide();
}

MainWin::~MainWin() = default;

bool MainWin::init() { return true; }

int MainWin::doMonitorLogin() { return 0; }
