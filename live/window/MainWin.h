#pragma once
#include <QWidget>

// The live-view window of a session, a child of the root window. This
// minimal window holds its place in the login (made, init, shown, live
// streams opened) until the live view itself is built.
class MainWin : public QWidget {
    Q_OBJECT
public:
    MainWin(QWidget* parent, Qt::WindowFlags flags);
    ~MainWin() override;

    // True once the session is ready to be shown.
    bool init();
    // Opens the live streams of the session; 0 on success.
    int doMonitorLogin();
};
