#include "live/login/RootWin.h"

#include "widgets/focus/WindowActivation.h"

#include <QApplication>

RootWin::RootWin(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // A kiosk's display often has no window manager to activate the window.
    qApp->installEventFilter(new WindowActivation(this));
}

RootWin::~RootWin() = default;

void RootWin::paintEvent(QPaintEvent*) {}
