/*
 * Keeps a plain, unowned pointer to the registered playback screen.
 */
#include "live/window/PlaybackScreen.h"

namespace {
PlaybackScreen* g_current = nullptr;
}

PlaybackScreen* PlaybackScreens::current() { return g_current; }

void PlaybackScreens::setCurrent(PlaybackScreen* screen) { g_current = screen; }

void PlaybackScreens::withdraw(PlaybackScreen* screen)
{
    // A screen destroyed after another has registered leaves that registration alone.
    if (g_current == screen)
        g_current = nullptr;
}
