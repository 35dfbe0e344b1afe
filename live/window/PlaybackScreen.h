#pragma once
// What the live screen needs of the playback screen. The playback window
// sits above the live view and implements this; it registers itself while it
// exists, so the live code reaches it without including it. GUI thread.

class QWidget;

class PlaybackScreen {
public:
    virtual ~PlaybackScreen() = default;
    // Shows the playback screen (the caller has set nCurrentMode to 1).
    virtual void restoreAndShow() = 0;
    // Re-targets the playback session to the recorder's new web port.
    virtual void doPortChanged(int port) = 0;
    // Refreshes the playback panels while the playback screen is shown.
    virtual void updatePlaybackPanel() = 0;
    // The recorder now has the session's channels 0 .. count - 1 only: a
    // session on a channel it dropped ends, and Play and Search refuse one.
    virtual void setPresentChannelCount(int count) = 0;
    // The user's rights were read again: a session on a channel the user
    // may no longer play back ends.
    virtual void recheckPlaybackRight() = 0;
    // Ends the playback session (logout).
    virtual void doPlaybackLogout() = 0;
    // The screen's widget (the bar sends it the wheel turned over the bar).
    virtual QWidget* screenWidget() = 0;
    // Whether the playback side panel is shown.
    virtual bool isSidePanelShown() const = 0;
    // Redraws the playback tiles; forExport after the export dialog closed.
    virtual void drawAllVideoWin(bool force, bool forExport) = 0;
};

namespace PlaybackScreens {
// The registered playback screen, or null.
PlaybackScreen* current();
void setCurrent(PlaybackScreen* screen);
// Clears the registration when it is `screen` (its destructor calls this).
void withdraw(PlaybackScreen* screen);
}
