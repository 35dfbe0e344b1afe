#include "live/login/RootWin.h"

#include "widgets/focus/KeyPlacedPointer.h"
#include "widgets/focus/WindowActivation.h"

#include <QApplication>

RootWin::RootWin(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // A kiosk's display often has no window manager to activate the window.
    qApp->installEventFilter(new WindowActivation(this));
    // Keys that move the focus away from a control under the pointer end
    // its hover look from the first key on.
    KeyPlacedPointer::watch();
}

RootWin::~RootWin() = default;

void RootWin::paintEvent(QPaintEvent*) {}
