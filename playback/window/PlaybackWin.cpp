#include "playback/window/PlaybackWin.h"

PlaybackWin::PlaybackWin(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    if (parent)
        setGeometry(parent->rect());
    hide();
}

PlaybackWin::~PlaybackWin() = default;

bool PlaybackWin::init() { return true; }

int PlaybackWin::doPlaybackLogin()
{
    hide();
    return 0;
}
