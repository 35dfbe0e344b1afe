#pragma once
#include <QWidget>

// The playback window of a session, a child of the root window. This
// minimal window holds its place in the login (shown, init, logged in, which
// leaves it hidden) until the playback screen itself is built.
class PlaybackWin : public QWidget {
    Q_OBJECT
public:
    PlaybackWin(QWidget* parent, Qt::WindowFlags flags);
    ~PlaybackWin() override;

    // True when ready.
    bool init();
    // Prepares the playback session and hides the window; 0 on success.
    int doPlaybackLogin();
};
