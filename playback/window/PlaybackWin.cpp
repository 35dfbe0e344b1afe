#include "playback/window/PlaybackWin.h"

#include "core/SessionGlobals.h"
#include "live/panels/HPanel.h"
#include "live/window/MainWin.h"

namespace {
constexpr int kMonitorButton = 0;
}

PlaybackWin::PlaybackWin(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    if (parent)
        setGeometry(parent->rect());
    hide();
    PlaybackScreens::setCurrent(this);
}

PlaybackWin::~PlaybackWin() { PlaybackScreens::withdraw(this); }

bool PlaybackWin::init() { return true; }

int PlaybackWin::doPlaybackLogin()
{
    hide();
    return 0;
}

void PlaybackWin::restoreAndShow()
{
    if (!isHidden())
        return;
    show();
    if (hPanel) {
        connect(hPanel, &HPanel::controlHPanelButtonReleased, this, &PlaybackWin::doPlaybackButtonActionH);
        connect(hPanel, &HPanel::controlHPanelButtonClicked, this, &PlaybackWin::doPlaybackButtonActionH);
    }
    setFocus(Qt::OtherFocusReason);
}

void PlaybackWin::saveAndHide()
{
    if (isHidden())
        return;
    if (hPanel)
        hPanel->disconnect(this);
    clearFocus();
    hide();
}

void PlaybackWin::doPortChanged(int port) { m_port = port; }

void PlaybackWin::updatePlaybackPanel()
{
    if (nCurrentMode == 1 && hPanel)
        hPanel->updatePanel();
}

void PlaybackWin::doPlaybackLogout() { saveAndHide(); }

void PlaybackWin::doPlaybackButtonActionH(int index, bool clicked, bool)
{
    if (clicked || index != kMonitorButton)
        return;
    nCurrentMode = 0;
    saveAndHide();
    if (mainWin)
        mainWin->restoreAndShow();
}
