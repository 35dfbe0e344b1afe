// "control-bar-live" and "control-bar-playback": the control bar alone, as
// the live view and as the playback screen show it, over a live window
// without a session (the 16-tile layout, one page, no events).
#include "ScreenMakers.h"

#include "core/SessionGlobals.h"
#include "live/panels/HPanel.h"
#include "live/window/MainWin.h"

namespace {

QWidget* makeControlBar(QWidget* parent, QSize screen, int mode)
{
    parent->setGeometry(QRect(QPoint(0, 0), screen));
    rootWidget = parent;
    mainWin = new MainWin(parent, Qt::WindowFlags());
    hPanel = new HPanel(parent, Qt::WindowFlags());
    // The session's windows go with the root window.
    QObject::connect(parent, &QObject::destroyed, [] {
        hPanel = nullptr;
        mainWin = nullptr;
        rootWidget = nullptr;
    });
    if (hPanel->adjustSize(screen.width(), screen.height()) < 0)
        return nullptr;
    nCurrentMode = mode;
    hPanel->show();
    hPanel->updatePanel();
    nCurrentMode = 0;
    return hPanel;
}

bool registerControlBar()
{
    return ScreenMakers::add("control-bar-live",
                             [](QWidget* parent, QSize screen) { return makeControlBar(parent, screen, 0); })
        && ScreenMakers::add("control-bar-playback",
                             [](QWidget* parent, QSize screen) { return makeControlBar(parent, screen, 1); });
}

[[maybe_unused]] const bool registered = registerControlBar();

}  // namespace
