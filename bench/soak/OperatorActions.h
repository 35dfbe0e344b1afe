#pragma once
// The operator's side of the shift soak: actions through the real input
// path (xdotool) on the screen the program is on, each waiting for the
// program's own sign that it took the input, and the check that the screen
// works (live tiles move, playback plays, the login page takes a login).
// Each returns what went wrong, empty when it worked.

#include "ShiftContext.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class OperatorActions {
public:
    // Where the exports are written.
    OperatorActions(ShiftContext& context, QString exportFolder);

    // One action at random among those the current screen offers; its name.
    QString randomAction(QString* failure);

    // Within boundMs the screen the program is on works again.
    QString screenWorks(int boundMs);

    // Steps the run uses outside the random choice.
    QString login();
    QString enterPlayback();
    QString backToLive();
    // From any screen to the live view on 16 tiles, moving.
    QString returnToSixteenTiles();
    // Each screen and dialog once, from the live view back to it on 16 tiles.
    QString visitEveryScreen();

    int exportsChecked() const { return m_exports; }

private:
    struct Action {
        const char* name;
        std::function<QString()> run;
    };
    QList<Action> actionsOfScreen();

    QString randomLayout();
    QString nextPage();
    QString tileDrag();
    QString barDialog();
    QString barDialog(int which);
    QString eventList();
    QString ptzPress();
    QString logout();
    QString layout(int columns);
    QString searchAndPlay();
    QString seek();
    QString seekTo(double fraction);
    QString reverse();
    QString exportMinute();

    qint64 liveTilesMove(int boundMs);
    bool playbackPlays(int boundMs);
    QString barAnswers();

    ShiftContext& m_context;
    QString m_exportFolder;
    int m_exports = 0;
    std::optional<QPoint> m_searchedDay;
};
