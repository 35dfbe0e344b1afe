#pragma once
#include "live/window/PlaybackScreen.h"

#include <QWidget>

// The playback window of a session, a child of the root window. This
// minimal window holds its place in the login (shown, init, logged in, which
// leaves it hidden) and in the switch between live view and playback until
// the playback screen itself is built: it is shown in place of the live
// view, and its bar button 0 (Monitor) returns to the live view. It
// registers itself as the session's playback screen while it exists.
class PlaybackWin : public QWidget, public PlaybackScreen {
    Q_OBJECT
public:
    PlaybackWin(QWidget* parent, Qt::WindowFlags flags);
    ~PlaybackWin() override;

    // True when ready.
    bool init();
    // Prepares the playback session and hides the window; 0 on success.
    int doPlaybackLogin();

    // PlaybackScreen.
    void restoreAndShow() override;
    void doPortChanged(int port) override;
    void updatePlaybackPanel() override;
    void doPlaybackLogout() override;
    QWidget* screenWidget() override { return this; }
    bool isSidePanelShown() const override { return false; }
    void drawAllVideoWin(bool, bool) override { update(); }

    // Back to the live view: hides the window and disconnects the bar.
    void saveAndHide();
    // The web port the session was last re-targeted to (0: never).
    int sessionPort() const { return m_port; }

public slots:
    // The bar's button signals while playback is shown: the release of
    // button 0 (Monitor) returns to the live view; presses are ignored.
    void doPlaybackButtonActionH(int index, bool clicked, bool checked);

private:
    int m_port = 0;
};
