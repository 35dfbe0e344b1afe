#pragma once
// The playback screen of a session, a child of the root window covering it.
// It holds one tile bound to one playback session, the search panel on the
// left (PVPanel), the control bar along the bottom (PHPanel) and, while it
// is shown, the shared bar along the top. The user checks a camera, picks a
// range and presses Search; the window lists the recordings, fixes the play
// range and opens the session (doSearch). It registers itself as the
// session's playback screen while it exists. GUI thread only.
//
// Nested event loops: the session's setHost, setUser, open and close waits,
// the recording listings and the settling wait of a search serve events, so
// a logout or a switch back to live view may run inside them. The stream is
// held by QPointer and every step after such a wait re-checks it and the
// stop flag, which leaving the screen sets.
//
// Split by concern:
//   PlaybackWin.cpp           construction, init, settings, destruction
//   PlaybackWinSession.cpp    login, reset, show and hide, logout, bar buttons
//   PlaybackWinSearch.cpp     the search and the play range
//   PlaybackWinClock.cpp      clock and warning box
//   PlaybackWinView.cpp       tile placement, panels and painting
//   PlaybackWinControls.cpp   the bar's play buttons, sound, rights, session end
//   PlaybackWinSliders.cpp    the speed and time sliders and the seek
//   PlaybackWinInput.cpp      pointer, wheel, keys, context menu, held zoom
//   PlaybackWinExport.cpp     the AVI export run: its search, pacing and end
//   PlaybackWinExportFile.cpp the export files: creating, continuing, finishing

#include "core/BesideGuiJob.h"
#include "core/RepaintTicks.h"
#include "live/window/PlaybackScreen.h"
#include "media/stream/PlaybackInfo.h"
#include "media/stream/QHttpPlaybackStream.h"
#include "playback/export/ExportRun.h"
#include "playback/panels/PHPanel.h"
#include "playback/panels/PVPanel.h"
#include "playback/panels/PlaybackBarHost.h"
#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/focus/BoxFocusReturn.h"

#include <QDate>
#include <QMenu>
#include <QPointer>
#include <QTime>
#include <QWidget>

#include <ctime>
#include <functional>

class CKbMsFilter;
class CKLFileList;
class CKelomarkFindFileData;
class ExportRequestEvent;
class QTimer;
class QVideoWindow;

class PlaybackWin : public QWidget, public PlaybackScreen, public PlaybackBarHost {
    Q_OBJECT
public:
    // Play states of the tile.
    static constexpr int kPlayClosed = 0;
    static constexpr int kPlayPaused = 1;
    static constexpr int kPlayPlaying = 2;

    PlaybackWin(QWidget* parent, Qt::WindowFlags flags);
    ~PlaybackWin() override;

    // Builds the window's parts; false when one cannot be made.
    bool init();
    // Creates and connects the session, binds it to the tile and hides the
    // window; false when the session cannot be made.
    bool doPlaybackLogin();
    void reset();

    // PlaybackScreen.
    void restoreAndShow() override;
    void doPortChanged(int port) override;
    void updatePlaybackPanel() override;
    void doPlaybackLogout() override;
    void setPresentChannelCount(int count) override;
    void recheckPlaybackRight() override;
    QWidget* screenWidget() override { return this; }
    bool isSidePanelShown() const override { return bShowPVPanel; }
    void drawAllVideoWin(bool force, bool forExport) override;

    // The AVI export run (GUI thread). Paths are bytes in the file-name
    // encoding (QFile::encodeName), at most 255 of them; a longer one is
    // refused, never cut. doConvertSearch lists the range's recordings
    // beside the GUI thread, then opens the session and creates the export
    // file; done gets 0, or -1 failure, -2 no recordings, -3 something of
    // that name exists (left as it is), -4 the file cannot be created, or
    // ExportRunHost::kStartAbandoned when the search was abandoned
    // (abandonConvertSearch, leaving the screen, logout). It is called once,
    // on the GUI thread, never after the window is gone.
    void doConvertSearch(int channel, int recordingType, QDate startDate, QTime startTime, QDate endDate, QTime endTime,
                         int maxSizeMB, const char* path, std::function<void(int)> done);
    // The export's search under way is abandoned; nothing otherwise.
    void abandonConvertSearch();
    // With a path: finishes an open export file and creates the next one,
    // exclusively (0; -1 path empty or too long, -2 exists, -3 cannot be
    // created); with null: finishes and closes it.
    int EnableTranscoding(const char* path, bool resetCount, int width, int height, int maxSizeMB, bool flag);
    // The next continuation file, "<path>_<n>"; true when it is open. When
    // it cannot be made the export ends (stop flags, playback stopped, the
    // file counted lost).
    bool restartAviFile(int width, int height);
    void convertAviPause();
    void convertAviPlay();
    bool convertAviError(int code);
    void stopConvertPlayback();
    // True once a continuation file could not be made in the current export:
    // no export file is open while the export is still under way.
    bool isExportFileLost() const { return m_exportFileLost; }
    bool isExportEndedOnLeaving() const { return m_exportEndedOnLeaving; }
    // The session ended under the export (not by the user's logout or
    // leaving): the export failed; the time (ms) of the last picture its
    // file got, 0 when none.
    bool isExportLostWithSession() const { return m_exportEndedOnLeaving && m_exportLostWithSession; }
    long long exportLeftAtStamp() const { return m_exportLeftAtStamp; }
    // The recorder ended the running export's session at the end of its data.
    bool isExportRangeEnded() const { return m_exportRangeEnded; }
    // The running export's files, whose last picture is at lastPictureMs,
    // hold its recordings into their last second within its range.
    bool isExportWhole(long long lastPictureMs) const { return m_exportRun.isWhole(lastPictureMs); }
    const ExportRun& exportRun() const { return m_exportRun; }
    // The path of the current export as chosen, and the number of its last
    // continuation file.
    const char* exportBaseName() const { return m_exportBaseName; }
    int exportContinuation() const { return m_exportContinuation; }

    // Back to the live view: closes a running playback without waiting and
    // hides the screen.
    void saveAndHide();
    void doLogout();
    void doSearch();
    void warning(const QString& text);
    void showControlPanel();

    int getSelectedChannelPlayMode() const { return nPlayMode; }
    int getSelectedChannelPlaySpeed() const;
    int getSelectedChannelPlayDirection() const;
    bool isSelectedChannelPlayable() const;
    bool isSelectedChannelDigitalZoomEnabled() const;
    // PlaybackBarHost.
    PlaybackBarState playbackBarState() const override;

    // Sound of the tile; written to the settings file on a change.
    void setAudio(bool on);
    // Ends the session when the user has no playback right for its channel.
    void setAllPermission();
    // The part of the window between the panels, and the area repainted
    // around it (window coordinates).
    QRect videoPanelRect() const;
    QRect repaintArea() const;
    // The open context menu, or null.
    QMenu* contextMenu() const { return m_contextMenu.data(); }

    // Parts, for the panels, the export and tests.
    QHttpPlaybackStream* playbackStream() const { return m_stream.data(); }
    QVideoWindow* tile() const { return videoWin; }
    PVPanel* sidePanel() const { return pvPanel; }
    PHPanel* bar() const { return phPanel; }
    QMyMessageBox* warningBox() const { return msgBox; }
    const PlaybackInfo& storedPlayRange() const { return m_playRange; }
    const CKelomarkFindFileData* searchResults() const { return kmFindFileList; }
    bool isSliderFollowing() const { return bSliderFollows; }
    bool isAudioOn() const { return bAudioOn; }
    bool isSearching() const { return m_searching; }
    // The web port the session was last re-targeted to (0: never).
    int sessionPort() const { return m_port; }

    bool bFullScreen = false;
    bool bShowPVPanel = true;
    // An export playback ran since the last search (set by the export).
    bool bExportRan = false;

public slots:
    void doPlaybackButtonActionH(int index, bool clicked, bool checked);
    void doPlaybackButtonActionPH(int index, bool clicked, bool checked);
    void doPlaybackButtonActionPV(int index, bool clicked, bool checked);
    void playbackClosed();
    void displayPlaybackOneFrameDone(long long now);
    void dialogClosed(bool ok);
    void oneSecTimeout();
    void repaintTimeout();
    void catchUpTimeout();
    void speedSliderPressed();
    void speedSliderReleased();
    void speedSliderActionTriggered(int action);
    void speedSliderTimeout();
    void timeSliderPressed();
    void timeSliderReleased();
    void timeSliderMoved(int pos);
    void timeSliderActionTriggered(int action);
    void timeSliderTimeout();
    void zoomInTimeout();
    void zoomOutTimeout();
    void contextMenuTimeout();
    void keepFullScreen();
    void keepAspectRatio();
    void keepOriginalSize();
    void doDeinterlace();

protected:
    void customEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The screen shown names its groups of controls for the keys between them.
    void showEvent(QShowEvent* event) override;
    // Tab and Shift+Tab on the tiles lead to the bars and the side panel.
    bool focusNextPrevChild(bool next) override;

private:
    void loadPlaybackSettingFromFile();
    void makeControlTimers();
    void setVideoWinLayout();
    void drawVideoWin(bool clear);
    void updateDateTime();
    void disconnectBar();
    // Hides the panels and the window and lets the bar, pointer and focus go.
    void leaveScreen();
    // Ends a running or open session before a new search; false when the
    // window was left meanwhile.
    bool closeForSearch();
    // Serves events for up to ms, ending early on the stop flag; false
    // when the stop flag ended it or the stream went.
    bool settle(int ms);
    bool searchAbandoned() const;
    static tm searchTime(const QDate& date, const QTime& time);
    // Sorts the recordings found and fills the stored play range from them
    // and the search range; false when their names cannot be read or the
    // window was left. caller names the search in the log.
    bool fillPlayRange(const tm& start, const tm& end, const char* caller);
    // Opens the stored play range on the stream, once more when refused:
    // 0 when it plays (play state 2), else -1 (play state 0).
    int openPlayRange(int channel, const char* caller);
    // The end of the export's search, back on the GUI thread: the found
    // range opened and the export file created; the result done gets.
    int exportSearchEnded(CKelomarkFindFileData* found, int channel, const tm& start, const tm& end, int maxSizeMB,
                          const char* path);
    // Creates the export's first file for a session that plays: 0, or the
    // result doConvertSearch gives.
    int createExportFile(int maxSizeMB, const char* path);
    void carryOutExportRequest(const ExportRequestEvent& request);
    // A continuation file could not be made: the export ends.
    void loseExportFile();
    // The recorder ended the export's session, or dropped it. Unless its
    // files are whole, the export goes on from its last picture in a new
    // session (true), or ends as a failure there past its bounds (true);
    // false when it is whole.
    bool exportGoesOnAfterEnd();
    // The export's run over the recordings found: its start, once its
    // first file is open.
    void startExportRun();
    // Opens the export's session again from its last picture, without
    // waiting: exportSessionOpened follows the recorder's answer.
    void goOnWithExport();
    void exportSessionOpened(bool playing);
    // A new session being opened for the export is not wanted any more
    // (cancel, disk full, the screen left): it is closed unused.
    void callOffExportSession();
    // The export ends as a failure at its last picture: what follows it is
    // missing.
    void failExportAtLastPicture(const char* why);
    // Finishes an open export file (logout, destruction).
    void finishExportFile();
    // The screen is left (hidden or logged out): an export under way ends
    // with its file finished.
    // sessionLost: the session ended under the screen, no one asked it to.
    void endExportOnLeaving(bool sessionLost = false);
    // Every field of the stored play range 0.
    void clearPlayRange();
    void openFoundRange(int channel, const tm& start, const tm& end);
    // The end of the search's walk, back on the GUI thread with what it found.
    void searchWalkEnded(CKelomarkFindFileData* found, int channel, const tm& start, const tm& end);
    // Leaving the screen, the logout and the destructor: a search under way
    // is abandoned (its walk aborted, its late result dropped).
    void abandonSearch();
    // The user's playback right on the stream's channel, or on channel.
    bool hasPlaybackRight() const;
    bool hasPlaybackRight(int channel) const;
    // No channel (-1: no camera checked), or one the recorder dropped during
    // the session.
    bool isChannelGone(int channel) const;
    // Gone, or without the user's playback right: Play, Search and the
    // export refuse it with the message that it has no recordings and ask
    // the recorder nothing.
    bool isChannelUnplayable(int channel) const;
    bool refuseUnplayableChannel(int channel);
    // Ends the session at once from a status event: its close is sent
    // without a wait, and the session is dropped here meanwhile.
    void endSessionAtOnce(const char* reason);
    void playOrPause();
    // Opens the stored range again; false, with the session closed, when the
    // recorder refuses it.
    bool reopenPlayRange();
    void stopPlayback();
    // Resumes a paused session before a file or direction step.
    void resumeIfPaused(bool refresh);
    void reverseDirection();
    void toggleDigitalZoom();
    // Sends the speed the slider asks for unless the stream has it; a
    // refused speed is sent again by the speed-slider timer.
    void applySliderSpeed(const char* forwardResend, const char* backwardResend);
    void seekToSlider(bool fromRelease);
    void setSpeedSliderRange(int maximum);
    void startTimerIfIdle(QTimer* timer, int ms);
    void setHandPointer(bool hand);
    void openContextMenu();
    void placeTile();
    void callRepaint();
    void zoomInPress();
    void zoomInRelease();
    void zoomOutPress();

    // Children of the root window: held by QPointer, since the root may
    // delete them before this window when it goes first.
    QPointer<QMyMessageBox> msgBox;
    // The control the focus goes back to when msgBox closes.
    BoxFocusReturn m_boxFocus;
    QPointer<PVPanel> pvPanel;
    QPointer<PHPanel> phPanel;
    CKLFileList* klFileList = nullptr;
    QVideoWindow* videoWin = nullptr;
    QPointer<QHttpPlaybackStream> m_stream;
    CKelomarkFindFileData* kmFindFileList = nullptr;
    CKbMsFilter* kbFilter = nullptr;

    char szSnapshotPath[256] = {};
    int nSnapshotType = 0;
    bool bAskSnapshotPath = false;
    bool bAudioOn = true;

    int nPlayMode = kPlayClosed;
    PlaybackInfo m_playRange{};
    bool bSliderFollows = true;

    QTimer* oneSecTimer = nullptr;
    QTimer* repaintTimer = nullptr;
    // Keeps repaintTimer's ticks a period apart from due time to due time.
    RepaintTicks m_repaintTicks;
    // Single shot, half a tick after a repaint that left the tile behind
    // its pictures (catchUpTimeout).
    QTimer* catchUpTimer = nullptr;
    QTimer* speedSliderTimer = nullptr;
    QTimer* timeSliderTimer = nullptr;
    QTimer* zoomInTimer = nullptr;
    QTimer* zoomOutTimer = nullptr;
    QTimer* contextMenuTimer = nullptr;
    QPointer<QMenu> m_contextMenu;

    // Pointer state of the held zoom and the drag.
    unsigned m_pressTimeMs = 0;
    QPoint m_lastPointer;
    QPoint m_pressPicturePos;
    QPoint m_pressPointer;
    bool m_dragArmed = false;
    bool m_dragged = false;
    bool m_zoomInHeld = false;
    bool m_zoomInRan = false;
    bool m_handPointer = false;
    int nOneSecTick = 0;
    int nShownMonth = 0, nShownDay = 0, nShownHour = 0, nShownMinute = 0;
    bool bClockDirty = false;

    // Set by leaving the screen and the logout; read by the waits of a
    // search and handed to the recording listing as its abort flag.
    int m_stopFlag = 0;
    bool m_searching = false;
    // The search's walk of the recorder's folders, beside the GUI thread
    // (the playback search's or the export's).
    BesideGuiJob m_searchWalk;
    // Who is told how the export's search under way ended.
    std::function<void(int)> m_exportSearchDone;
    int m_port = 0;
    // The recorder's channels 0 .. this - 1 are left of the login's (-1: all).
    int m_presentChannels = -1;
    bool m_exportFileLost = false;
    bool m_exportEndedOnLeaving = false;
    bool m_exportLostWithSession = false;  // with m_exportEndedOnLeaving
    long long m_exportLeftAtStamp = 0;     // with m_exportEndedOnLeaving
    bool m_exportRangeEnded = false;
    ExportRun m_exportRun;
    // A new session is being opened for the export to go on.
    bool m_exportGoingOn = false;
    // The user's logout from this screen is under way.
    bool m_logoutAsked = false;

    // The export run. The base name is the path as chosen (at most 255
    // bytes); the budget in MiB goes to the next file; the guards keep a
    // pause or play that waits for the recorder from being asked again.
    static constexpr int kExportPathMaxBytes = 255;
    char m_exportBaseName[kExportPathMaxBytes + 1] = {};
    int m_exportContinuation = 0;
    int m_exportBudgetMB = 0;
    bool m_exportPauseGuard = false;
    bool m_exportPlayGuard = false;
    // A play asked for while a pause waited for its reply.
    bool m_exportPlayAfterPause = false;
};
