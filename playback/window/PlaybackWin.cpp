/*
 * Builds and tears down the playback window, loads its settings and passes posted events on to the
 * export or to hiding and showing. The constructor only sets up the bare widget and registers it;
 * init makes the panels, the tile, the timers and the key filter. The destructor runs the other
 * way: it withdraws the registrations, ends the search and the timers, closes the stream and frees
 * the parts last. It also has to cope with an init that stopped halfway, so members may still be
 * null there.
 */
#include "playback/window/PlaybackWin.h"
#include "playback/window/PlaybackWinFileListTestHook.h"
#include "playback/window/PlaybackWinTimers.h"

#include "core/DebugLog.h"
#include "core/OwnSettingsNames.h"
#include "core/SessionGlobals.h"
#include "core/ThreadHandOver.h"
#include "core/XmlConfig.h"
#include "media/stream/QHttpPlaybackStream.h"
#include "playback/export/ExportRequestEvent.h"
#include "playback/export/PlaybackExportSink.h"
#include "playback/panels/PHPanel.h"
#include "playback/panels/PVPanel.h"
#include "playback/search/CKLFileList.h"
#include "recorder/CKelomarkCgi.h"
#include "video/QVideoWindow.h"
#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/focus/MyServerSaveAndRestoreEvent.h"

#include <QTimer>

#include <cstdio>
#include <cstring>
#include <new>

namespace {

constexpr const char* kPlaybackSettingGroup = "playback_setting";
const OwnSettingsNames kPlaybackSettingKeys(kPlaybackSettingGroup,
                                            {"snapshot_type", "snapshot_path", "ask_snapshot_path", "audio_on"});
constexpr int kWarningBoxWidth = 540;
constexpr int kPlaybackKeyTableSize = 104;

const char* const kPlaybackWinStyleSheet =
    "QWidget {background-color: rgb(58, 63, 72);} QMenu {background-color: rgb(180,220,246);border-color: "
    "darkslategray;border-width: 1px;border-style: solid;padding: 1px;font-size: 12pt;font-family: Arial;}";

bool& fileListRefusedForTest()
{
    static bool refused = false;
    return refused;
}

// A refusal by the test hook and a failed allocation both come back as null, so init handles them
// in one branch.
CKLFileList* newFileList() { return fileListRefusedForTest() ? nullptr : new (std::nothrow) CKLFileList; }

}

// Works only on a window whose init runs afterwards; a list already made stays.
void setPlaybackWinFileListRefusedForTest(bool refused) { fileListRefusedForTest() = refused; }

PlaybackWin::PlaybackWin(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    if (parent)
        setGeometry(0, 0, parent->width(), parent->height());
    setCursor(QCursor(QPixmap(QStringLiteral(":/res/res/Arrow_48.png")), 3, 3));
    setStyleSheet(QLatin1String(kPlaybackWinStyleSheet));
    hide();
    PlaybackScreens::setCurrent(this);
    // The sink is given the address of a member of this window, so the destructor must detach
    // before that member goes.
    PlaybackExportSink::instance().attach(this, &m_exportRun);
}

PlaybackWin::~PlaybackWin()
{
    DebugOutput("~PlaybackWin--start\n");
    // The registrations go first, so that the window can no longer be found through them while the
    // steps below take it apart.
    PlaybackScreens::withdraw(this);
    PlaybackExportSink::instance().detach(this);
    m_stopFlag = 1;
    m_searchWalk.abandon();
    // Qt drops an event filter from its objects when the filter is destroyed, so this window needs
    // no removeEventFilter call.
    delete kbFilter;
    // The timers are children of this window and are freed by the QWidget destructor, after the
    // parts their slots work on. They are stopped here so that none fires in between; a pointer is
    // null when init ended early.
    for (QTimer* timer : {oneSecTimer, repaintTimer, catchUpTimer, speedSliderTimer, timeSliderTimer, zoomInTimer,
                          zoomOutTimer, contextMenuTimer}) {
        if (timer)
            timer->stop();
    }
    if (m_stream) {
        // Cut before the close, so that a signal sent while closing no longer reaches a slot of
        // this window.
        disconnect(m_stream, nullptr, this, nullptr);
        m_stream->setEnable(false);
        if (m_stream->nStatus != QHttpPlaybackStream::Closed)
            m_stream->doClose(true);
    }
    nPlayMode = kPlayClosed;
    if (klFileList)
        klFileList->Reset();
    if (kmFindFileList)
        kmFindFileList->RemoveAll();
    // The tile is unbound before the stream it shows is deleted.
    if (videoWin)
        videoWin->setStream(nullptr);
    // The QPointer reads null when the stream is already gone, and deleting null does nothing.
    delete m_stream.data();
    // The decoding thread has ended: an export still open is finished.
    finishExportFile();
    delete phPanel;
    delete pvPanel;
    delete videoWin;
    delete klFileList;
    delete kmFindFileList;
    delete msgBox;
    DebugOutput("~PlaybackWin--end\n");
}

// Stops at the first part that cannot be made. Parts made before it stay in their members until
// the destructor frees them, so a false result leaves a window that can only be destroyed.
bool PlaybackWin::init()
{
    // The message box and the two panels belong to the root, or to the parent when no root is set.
    // Hiding this window therefore does not hide them, and each is hidden on its own below.
    QWidget* root = rootWidget ? rootWidget : parentWidget();
    msgBox = new QMyMessageBox(root, Qt::WindowFlags(), 0);
    if (msgBox->adjustSize(width(), height(), kWarningBoxWidth) != 0)
        return false;
    msgBox->hide();
    connect(msgBox, &QMyMessageBox::dialogClosed, this, &PlaybackWin::dialogClosed);

    loadPlaybackSettingFromFile();
    // The window keeps one list for its one tile: there is no array of
    // lists whose allocation could fail apart from the list's own.
    klFileList = newFileList();
    if (!klFileList) {
        DebugOutput("Fatal error while creating klFileList-1...\n");
        return false;
    }
    kmFindFileList = new CKelomarkFindFileData;

    videoWin = new QVideoWindow(this, QVideoWindow::PlaybackMode);
    connect(videoWin, &QVideoWindow::updatePlaybackPanel, this, &PlaybackWin::updatePlaybackPanel);
    connect(videoWin, &QVideoWindow::displayPlaybackOneFrameDone, this, &PlaybackWin::displayPlaybackOneFrameDone);

    phPanel = new PHPanel(root);
    if (phPanel->adjustSize(width(), height()) != 0) {
        DebugOutput("Fatal error while creating ph panel...\n");
        // Deleted and cleared at once, so that code testing phPanel finds no panel instead of one
        // without a layout.
        delete phPanel;
        phPanel = nullptr;
        return false;
    }
    phPanel->hide();
    connect(phPanel, &PHPanel::controlPHPanelButtonReleased, this, &PlaybackWin::doPlaybackButtonActionPH);
    connect(phPanel, &PHPanel::controlPHPanelButtonClicked, this, &PlaybackWin::doPlaybackButtonActionPH);
    connect(phPanel, &PHPanel::controlPHPanelTimeSliderPressed, this, &PlaybackWin::timeSliderPressed);
    connect(phPanel, &PHPanel::controlPHPanelTimeSliderReleased, this, &PlaybackWin::timeSliderReleased);
    connect(phPanel, &PHPanel::controlPHPanelTimeSliderMoved, this, &PlaybackWin::timeSliderMoved);
    connect(phPanel, &PHPanel::controlPHPanelTimeSliderActionTriggered, this, &PlaybackWin::timeSliderActionTriggered);
    connect(phPanel, &PHPanel::controlPHPanelSpeedSliderPressed, this, &PlaybackWin::speedSliderPressed);
    connect(phPanel, &PHPanel::controlPHPanelSpeedSliderReleased, this, &PlaybackWin::speedSliderReleased);
    connect(phPanel, &PHPanel::controlPHPanelSpeedSliderActionTriggered, this,
            &PlaybackWin::speedSliderActionTriggered);
    phPanel->setHost(this);

    pvPanel = new PVPanel(root);
    if (pvPanel->adjustSize(width(), height()) != 0) {
        DebugOutput("Fatal error while creating pv panel...\n");
        delete pvPanel;
        pvPanel = nullptr;
        return false;
    }
    pvPanel->hide();
    connect(pvPanel, &PVPanel::controlPanelButtonReleased, this, &PlaybackWin::doPlaybackButtonActionPV);
    connect(pvPanel, &PVPanel::controlPanelButtonClicked, this, &PlaybackWin::doPlaybackButtonActionPV);

    repaintTimer = new QTimer(this);
    repaintTimer->setObjectName(QStringLiteral("repaintTimer"));
    // The member was built without a timer; it gets the real one here, before the timeout is
    // connected.
    m_repaintTicks = RepaintTicks(repaintTimer);
    connect(repaintTimer, &QTimer::timeout, this, &PlaybackWin::repaintTimeout);
    catchUpTimer = new QTimer(this);
    catchUpTimer->setObjectName(QStringLiteral("catchUpTimer"));
    catchUpTimer->setSingleShot(true);
    // The shot has to fall between two repaint ticks, and Qt's default coarse timers may be off by
    // about 5 percent of their interval.
    catchUpTimer->setTimerType(Qt::PreciseTimer);
    catchUpTimer->setInterval(playbackWinTimers().repaintCatchUpMs);
    connect(catchUpTimer, &QTimer::timeout, this, &PlaybackWin::catchUpTimeout);
    if (videoWin->init() != 0) {
        DebugOutput("playback-Fatal error while initializing video window...\n");
        return false;
    }
    videoWin->hide();
    oneSecTimer = new QTimer(this);
    connect(oneSecTimer, &QTimer::timeout, this, &PlaybackWin::oneSecTimeout);
    makeControlTimers();

    kbFilter = new CKbMsFilter(kPlaybackKeyTableSize, false, 0, this, true);
    for (int key : {int(Qt::Key_Up), int(Qt::Key_Down), int(Qt::Key_Left), int(Qt::Key_Right), int(Qt::Key_Tab)})
        kbFilter->RegisterKbAction(key, nullptr);
    // Installed as the last step, so that the filter sees no event of this window before all its
    // parts exist.
    installEventFilter(kbFilter);
    return true;
}

void PlaybackWin::makeControlTimers()
{
    // Named, so that tests find a timer and let it expire through
    // tests/support/ScreenTimers.h instead of waiting for it.
    const struct {
        // Holds the address of the member, not its value, so that the loop can store the new timer
        // in the member itself.
        QTimer** timer;
        void (PlaybackWin::*slot)();
        const char* name;
    } timers[] = {
        {&speedSliderTimer, &PlaybackWin::speedSliderTimeout, "speedSliderTimer"},
        {&timeSliderTimer, &PlaybackWin::timeSliderTimeout, "timeSliderTimer"},
        {&zoomInTimer, &PlaybackWin::zoomInTimeout, "zoomInTimer"},
        {&zoomOutTimer, &PlaybackWin::zoomOutTimeout, "zoomOutTimer"},
        {&contextMenuTimer, &PlaybackWin::contextMenuTimeout, "contextMenuTimer"},
    };
    // The timers are only made and connected here: none is started and no interval is set.
    for (const auto& [timer, slot, name] : timers) {
        *timer = new QTimer(this);
        (*timer)->setObjectName(QLatin1String(name));
        connect(*timer, &QTimer::timeout, this, slot);
    }
}

void PlaybackWin::loadPlaybackSettingFromFile()
{
    const QByteArray file = xmlcfg_settings_file();
    char* folder = get_nvr_rec_folder();
    // As large as szSnapshotPath, so the fallback fits there whole; snprintf cuts a longer path to
    // 255 bytes and its terminator.
    char fallback[sizeof szSnapshotPath];
    std::snprintf(fallback, sizeof fallback, "%s/record_nvr", folder);
    // The folder string belongs to this method and is released with delete[]; fallback already
    // holds its own copy.
    delete[] folder;
    // The second argument of each read is its default: type 0, the fallback folder, no question
    // for the path, sound on.
    nSnapshotType = xmlcfg_get_int(file.constData(), 0, kPlaybackSettingGroup, "snapshot_type");
    xmlcfg_get_str(file.constData(), fallback, szSnapshotPath, int(sizeof szSnapshotPath), kPlaybackSettingGroup,
                   "snapshot_path");
    bAskSnapshotPath = xmlcfg_get_bool(file.constData(), false, kPlaybackSettingGroup, "ask_snapshot_path");
    bAudioOn = xmlcfg_get_bool(file.constData(), true, kPlaybackSettingGroup, "audio_on");
}

// 0 also stands for no stream, so a caller cannot tell that case from a stream whose speed is 0.
int PlaybackWin::getSelectedChannelPlaySpeed() const { return m_stream ? m_stream->speed.load() : 0; }

int PlaybackWin::getSelectedChannelPlayDirection() const { return m_stream ? m_stream->direction.load() : 0; }

bool PlaybackWin::isSelectedChannelPlayable() const
{
    // Equal ends mean that there is nothing to play, which includes the cleared range with every
    // field 0. The comparison is bytewise, so ends that differ in any field of date_st count as
    // playable, even if they show the same minute.
    return std::memcmp(&m_playRange.firstTime, &m_playRange.secondTime, sizeof(date_st)) != 0;
}

bool PlaybackWin::isSelectedChannelDigitalZoomEnabled() const { return videoWin && videoWin->isDigitalZoomEnable(); }

void PlaybackWin::customEvent(QEvent* event)
{
    // Must run before a field of the event is read, since another thread may have filled it.
    ThreadHandOver::acquire(event);  // an export request, posted by a worker thread
    // The type is tested before the cast, because static_cast does not check it.
    if (event->type() == ExportRequestEvent::kType) {
        carryOutExportRequest(*static_cast<ExportRequestEvent*>(event));
        return;
    }
    if (event->type() != MyServerSaveAndRestoreEvent::kType)
        return;
    if (static_cast<MyServerSaveAndRestoreEvent*>(event)->hide())
        saveAndHide();
    else
        restoreAndShow();
}

void PlaybackWin::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The clock is only marked as stale here; nothing is painted inside the event.
    if (event->type() == QEvent::LanguageChange)
        bClockDirty = true;
}
