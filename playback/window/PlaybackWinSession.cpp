// Login, reset, showing and hiding, logout and the bar's buttons.
#include "playback/window/PlaybackWin.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "live/events/QEventSequenceNum.h"
#include "live/login/FramePwdInputKb.h"
#include "live/panels/HPanel.h"
#include "live/window/MainWin.h"
#include "media/stream/QHttpPlaybackStream.h"
#include "playback/panels/PHPanel.h"
#include "playback/panels/PVPanel.h"
#include "playback/search/CKLFileList.h"
#include "playback/window/PlaybackWinTimers.h"
#include "recorder/CKelomarkCgi.h"
#include "video/QVideoWindow.h"
#include "widgets/focus/ScreenGroups.h"

#include <QApplication>
#include <QSlider>
#include <QTimer>

#include <cstring>

namespace {

namespace PlaybackBarButton {
// An index without a name here, such as 1 or 5, reaches the default case of
// doPlaybackButtonActionH and does nothing.
enum : int { Monitor = 0, Configuration = 2, Panel = 3, FullScreen = 4, Logout = 26 };
}

}

// Builds a stream, wires it to this window and only then gives it the recorder's address and user.
// m_stream is tested again after setHost and setUser: if it has become null in the meantime, the
// login is given up and the local pointer is not used further.
bool PlaybackWin::doPlaybackLogin()
{
    reset();
    auto* stream = new QHttpPlaybackStream(this, codecPool, 0);
    m_stream = stream;
    connect(stream, &QHttpPlaybackStream::playbackClosed, this, &PlaybackWin::playbackClosed);
    connect(stream, &QHttpPlaybackStream::openAnswered, this, &PlaybackWin::exportSessionOpened);
    if (stream->init() != 0) {
        DebugOutput("Fatal error while initializing playback...\n");
        // A stream without its connections must not be used.
        m_stream = nullptr;
        delete stream;
        return false;
    }
    const RecorderLogin login;
    stream->setHost(QString::fromLatin1(login.address), login.port);
    if (!m_stream)
        return false;
    stream->setUser(QString::fromLatin1(login.user), QString::fromLatin1(login.password));
    if (!m_stream)
        return false;
    // Hands m_stream to the tile, so it has to come after the stream is set up.
    setVideoWinLayout();
    setAllPermission();
    // Login ends with the screen hidden; restoreAndShow brings it up. On a window already hidden
    // this returns at once.
    saveAndHide();
    DebugOutput("doPlaybackLogin--end\n");
    return true;
}

// Clears what the last session left in the window but does not touch m_stream. bFullScreen is
// changed as a flag only; no bar is shown or hidden here.
void PlaybackWin::reset()
{
    if (pvPanel)
        pvPanel->reset();
    if (phPanel)
        phPanel->reset();
    bFullScreen = false;
    bShowPVPanel = true;
    if (klFileList)
        klFileList->Reset();
    if (kmFindFileList)
        kmFindFileList->RemoveAll();
    nPlayMode = kPlayClosed;
    // A new session starts with every camera of its login.
    m_presentChannels = -1;
    m_pressTimeMs = 0;
    m_dragArmed = m_dragged = m_zoomInHeld = m_zoomInRan = false;
    clearPlayRange();
    bSliderFollows = true;
}

void PlaybackWin::clearPlayRange()
{
    m_playRange = PlaybackInfo{};
    m_playRange.nDataType = 0;
}

void PlaybackWin::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ScreenGroups::setShown(this, hPanel, pvPanel, phPanel);
}

// Counterpart of saveAndHide. A window already shown is left alone, so a repeated call restarts
// nothing.
void PlaybackWin::restoreAndShow()
{
    if (!isHidden())
        return;
    m_stopFlag = 0;
    show();
    setMouseTracking(true);
    nCurrentDecordThread = 0;
    if (!bFullScreen) {
        if (phPanel)
            phPanel->restoreAndShow();
        if (bShowPVPanel && pvPanel)
            pvPanel->restoreAndShow();
    }
    if (hPanel) {
        // Both signals lead to one slot, which drops the calls with clicked set. Without the
        // unique connection a second connect would run the slot twice per release, and the Panel
        // button would flip bShowPVPanel twice and change nothing.
        connect(hPanel, &HPanel::controlHPanelButtonReleased, this, &PlaybackWin::doPlaybackButtonActionH,
                Qt::UniqueConnection);
        connect(hPanel, &HPanel::controlHPanelButtonClicked, this, &PlaybackWin::doPlaybackButtonActionH,
                Qt::UniqueConnection);
    }
    setFocus(Qt::OtherFocusReason);
    if (m_stream)
        m_stream->setEnable(true);
    if (videoWin) {
        // The tile's place is worked out from the sizes of the panels, so they are shown before
        // this.
        placeTile();
        videoWin->show();
        drawVideoWin(false);
    }
    // Starting a running QTimer would begin its interval anew, hence the check. The clock is
    // filled in at once instead of after the first tick.
    if (oneSecTimer && !oneSecTimer->isActive()) {
        oneSecTimer->start(playbackWinTimers().oneSecondMs);
        updateDateTime();
    }
    if (repaintTimer && !repaintTimer->isActive())
        repaintTimer->start(playbackWinTimers().repaintMs);
    updatePlaybackPanel();
}

// Leaves the screen but keeps the stream object, only closed and disabled, so restoreAndShow can
// enable it again. doPlaybackLogout is the one that retires it.
void PlaybackWin::saveAndHide()
{
    if (isHidden())
        return;
    if (hPanel)
        hPanel->closeOpenDialogs();
    abandonSearch();
    if (m_stream) {
        if (videoWin && videoWin->isDigitalZoomEnable()) {
            videoWin->enableDigitalZoom(false);
            videoWin->updateVideoStatus(true);
        }
        if (nPlayMode != kPlayClosed) {
            // Set before doClose, so whatever the close calls back already finds the play mode
            // closed.
            nPlayMode = kPlayClosed;
            if (m_stream->nStatus != QHttpPlaybackStream::Closed)
                m_stream->doClose(false);
            bSliderFollows = false;
        }
        if (klFileList)
            klFileList->Reset();
        if (kmFindFileList)
            kmFindFileList->RemoveAll();
    }
    if (oneSecTimer)
        oneSecTimer->stop();
    // Tested anew because doClose above may have led to a logout that cleared m_stream.
    if (m_stream)
        m_stream->setEnable(false);
    // A hidden screen exports nothing more.
    endExportOnLeaving();
    if (videoWin) {
        videoWin->hide();
        videoWin->releaseCanvas();
    }
    leaveScreen();
}

// Ends the session and gives up the stream. It also works on a hidden window, where disabling and
// closing the stream are skipped.
void PlaybackWin::doPlaybackLogout()
{
    abandonSearch();
    if (oneSecTimer) {
        oneSecTimer->stop();
        if (pvPanel)
            pvPanel->setDateTimeText(QString(), QString());
        // Zeroed together with the blanked text; month 0 and day 0 match no real date.
        nShownMonth = nShownDay = nShownHour = nShownMinute = 0;
    }
    if (m_stream) {
        // Cut before doClose below, so that closing the stream does not run this window's own
        // slots in the middle of the logout.
        disconnect(m_stream, &QHttpPlaybackStream::playbackClosed, this, &PlaybackWin::playbackClosed);
        disconnect(m_stream, &QHttpPlaybackStream::openAnswered, this, &PlaybackWin::exportSessionOpened);
        if (!isHidden()) {
            m_stream->setEnable(false);
            if (nPlayMode != kPlayClosed && m_stream->nStatus != QHttpPlaybackStream::Closed)
                m_stream->doClose(true);
            if (videoWin)
                videoWin->hide();
        }
    }
    nPlayMode = kPlayClosed;
    // A logout the user did not ask for here is the session's end under
    // the export (the recorder lost): the export failed.
    endExportOnLeaving(!m_logoutAsked);
    // The tile lets go of the stream before it is deleted, so it keeps no pointer to a dead
    // object.
    if (videoWin)
        videoWin->setStream(nullptr);
    // The close above may have served a logout that already retired it.
    if (m_stream)
        m_stream->deleteLater();
    m_stream = nullptr;
    leaveScreen();
}

// Last step of both saveAndHide and doPlaybackLogout. After hide() a further saveAndHide returns
// at its first check.
void PlaybackWin::leaveScreen()
{
    // Full screen ends with the screen: the next one (the live view, or
    // this one shown again) starts with its bars.
    if (bFullScreen) {
        bFullScreen = false;
        if (hPanel)
            hPanel->show();
    }
    // The flag was cleared just above, so the panels are put away when leaving from full screen
    // too.
    if (!bFullScreen) {
        if (phPanel) {
            phPanel->saveAndHide();
            phPanel->clearFocus();
        }
        if (bShowPVPanel && pvPanel) {
            pvPanel->saveAndHide();
            pvPanel->clearFocus();
        }
    }
    if (repaintTimer)
        repaintTimer->stop();
    if (catchUpTimer)
        catchUpTimer->stop();
    clearFocus();
    setMouseTracking(false);
    disconnectBar();
    hide();
}

// Ends the whole session: search and events first, then the live view, then playback, then the
// login window comes up. Without a stored user or password there is no session to end.
void PlaybackWin::doLogout()
{
    if (szLoginUser[0] == '\0' || szLoginPass[0] == '\0')
        return;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    bNoLogin = false;
    // A search under way reads the login values: it is told to stop first.
    abandonSearch();
    if (eventSeq)
        eventSeq->endSession();
    // Cleared before the logouts below, so a doLogout called from within them returns at its first
    // check.
    std::memset(szLoginUser, 0, sizeof szLoginUser);
    std::memset(szLoginPass, 0, sizeof szLoginPass);
    nCurrentMode = 0;
    // doMonitorLogout runs code outside this window that may delete it. The QPointer then turns
    // null and no member is touched any more.
    const QPointer<PlaybackWin> self(this);
    DebugOutput("playback doLogout: monitor logout\n");
    if (mainWin)
        mainWin->doMonitorLogout();
    if (self.isNull())
        return;
    DebugOutput("playback doLogout: playback logout\n");
    // Raised for this one call: doPlaybackLogout passes its negation to endExportOnLeaving, so a
    // logout asked for gives false and a logout from elsewhere gives true.
    m_logoutAsked = true;
    doPlaybackLogout();
    m_logoutAsked = false;
    disconnectBar();
    if (hPanel) {
        hPanel->saveAndHide();
        hPanel->clearFocus();
    }
    if (loginWin) {
        DebugOutput("playback doLogout: loginWin show\n");
        loginWin->show();
    }
    QApplication::restoreOverrideCursor();
    DebugOutput("playback doLogout end\n");
}

// The port is kept even without a stream; an existing stream is told at once.
void PlaybackWin::doPortChanged(int port)
{
    m_port = port;
    if (m_stream)
        m_stream->setHost(QString::fromLatin1(szNvrIpAddr), unsigned(port));
}

// Does nothing unless nCurrentMode is 1, and nothing in full screen, where the bars are hidden.
void PlaybackWin::updatePlaybackPanel()
{
    if (nCurrentMode != 1 || bFullScreen)
        return;
    if (hPanel)
        hPanel->updatePanel();
    if (phPanel)
        phPanel->updatePlaybackPanel();
    if (bShowPVPanel && pvPanel)
        pvPanel->updatePlaybackPanel();
}

// Drops every connection from the bar to this window, whatever the signal, so a hidden screen does
// not act on its buttons. restoreAndShow connects them again.
void PlaybackWin::disconnectBar()
{
    if (hPanel)
        hPanel->disconnect(this);
}

// Acts on the release of a button, not on the click; the checked state is only logged.
void PlaybackWin::doPlaybackButtonActionH(int index, bool clicked, bool checked)
{
    if (clicked)
        return;
    DebugOutput("PlaybackWin--button %d is released and %s!\n", index, checked ? "checked" : "unchecked");
    switch (index) {
    case PlaybackBarButton::Monitor:
        // Set before the switch, so a repaint of this window in between draws its background and
        // no picture.
        nCurrentMode = 0;
        saveAndHide();
        if (mainWin)
            mainWin->restoreAndShow();
        break;
    case PlaybackBarButton::Configuration:
        QApplication::setOverrideCursor(Qt::BusyCursor);
        DebugOutput("send hup signal to basicsetting from playback\n");
        QApplication::restoreOverrideCursor();
        break;
    case PlaybackBarButton::Panel:
        // showControlPanel reads the new value, and sets it back to true if the panel to be hidden
        // cannot be closed now.
        bShowPVPanel = !bShowPVPanel;
        showControlPanel();
        break;
    case PlaybackBarButton::FullScreen:
        // Only a request: showControlPanel clears the flag again when one of the panels cannot be
        // closed.
        bFullScreen = true;
        showControlPanel();
        break;
    case PlaybackBarButton::Logout:
        doLogout();
        break;
    default:
        break;
    }
}

void PlaybackWin::doPlaybackButtonActionPV(int index, bool clicked, bool)
{
    if (clicked || index != Ui_QPlaybackPanelClass::kSearchButton)
        return;
    doSearch();
}
