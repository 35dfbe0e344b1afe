#pragma once
// The live-view window of a session and its controller, a child of the root
// window. The login page makes it, calls init (the recorder's status agent,
// the tiles, the side panel, the timers) and doMonitorLogin (one live stream
// per channel, the layout shown). From then on it follows the recorder's
// status events, repaints the tiles at a bounded rate, keeps the clock and
// the event-log indicator, switches to playback and back, goes full screen
// and logs out. Everything runs in the GUI thread.
//
// Split by concern:
//   MainWin.cpp              construction, destruction, profile summary
//   MainWinInit.cpp          init and doMonitorLogin
//   MainWinStatusEvents.cpp  status events, port change, bar buttons
//   MainWinRights.cpp        the channels' rights given to the streams
//   MainWinChannelCount.cpp  channels the recorder drops or gets back
//   MainWinSession.cpp       playback switch and logout
//   MainWinDrawing.cpp       video area, repaint pacing, painting, panels
//   MainWinHousekeeping.cpp  clock, event-log indicator, highlight, profiling
//   MainWinLayout.cpp        tile layouts, pages, filter and selected tile
//   MainWinSequential.cpp    sequential mode
//   MainWinSettings.cpp      live-view settings, display order, exchange
//   MainWinCameraTree.cpp    camera-tree records
//   MainWinPtz.cpp           side-panel buttons, presets, PTZ and zoom timers
//   MainWinPtzQueries.cpp    what the side panel asks about the selected tile
//   MainWinDigitalZoom.cpp   digital zoom on and off, one zoomed tile, sound
//   MainWinCpuGovernor.cpp   processor-load governor and its limit slider
//   MainWinPointer.cpp       pointer presses, moves, releases, double clicks
//   MainWinZoomGesture.cpp   the held pointer's digital zoom on a zoomed tile
//   MainWinWheelKeys.cpp     wheel and keys
//   MainWinContextMenu.cpp   the right button's menu and its actions
//   MainWinDragDrop.cpp      tile drags, drops and camera-tree presses
//
// Nested event loops: init's wait for the agent, the streams' setHost,
// setUser and reconnect waits and the settling loop of doMonitorLogin serve
// events, and a status event that
// logs out may arrive inside one. Streams are therefore held by QPointer and
// retired with deleteLater, and every loop over them re-checks the session
// (sessionEnded) after each call that may serve events.

#include "core/BesideGuiJob.h"
#include "core/RepaintTicks.h"
#include "live/model/CpuLoadGovernor.h"
#include "live/model/MonitorSetting.h"
#include "live/model/MonitorSettingFile.h"
#include "live/model/TileLayouts.h"
#include "live/panels/CameraTreeData.h"
#include "live/panels/SidePanelHost.h"
#include "live/window/RectCover.h"
#include "live/window/VideoArea.h"
#include "video/EventHighlightHost.h"
#include "widgets/focus/BusyPointer.h"

#include <QPoint>
#include <QPointer>
#include <QRegion>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>

class CKbMsFilter;
class KeloAgent;
class KeloMultiAgent;
class MyServerStatusUpdateEvent;
class QAction;
class QMenu;
class QHttpMonitorStream;
class QTimer;
class QVideoWindow;
class VPanel;

class MainWin : public QWidget, public EventHighlightHost, public SidePanelHost {
    Q_OBJECT
public:
    static constexpr int kTileCount = kMaxLayoutTiles;
    // The status event's change arrays are indexed by channel id below this.
    static constexpr int kEventChannels = 128;
    static constexpr int kStreamActions = 6;

    MainWin(QWidget* parent, Qt::WindowFlags flags);
    ~MainWin() override;

    // Starts the recorder's status agent and waits until it is connected,
    // then builds the tables, tiles, side panel and timers. True on success;
    // on failure the agent is stopped and deleted.
    bool init();
    // Creates, configures and starts one live stream per channel and shows
    // the window with the current layout. 1 on success, 0 on failure.
    int doMonitorLogin();

    // Leave the live view for playback / come back to it.
    void saveAndHide();
    void restoreAndShow();
    // Full logout back to the login page; the live view's part of it.
    void doLogout();
    void doMonitorLogout();
    void stopMasterAgent();
    void doPortChanged(int port);
    void doBasicSetting();

    // The session's status agent; null before init and after logout.
    KeloAgent* sessionAgent() const;
    // A logout has ended the session since the serial was taken.
    unsigned sessionSerial() const { return m_sessionSerial; }

    // ---- Video area, drawing, panels ----
    VideoArea videoArea() const;
    int videoPanelX() const { return videoArea().x; }
    int videoPanelY() const { return videoArea().y; }
    int videoPanelWidth() const { return videoArea().width; }
    int videoPanelHeight() const { return videoArea().height; }
    void callRepaint();
    // Whether paintEvent paints every pixel of the area's repaint rectangle.
    bool paintCoversVideoArea(const VideoArea& area) const;
    // Lays panels and tiles out for bFullScreen and bShowVPanel; false when
    // it changed nothing (a panel that cannot be closed, no panels, hidden).
    bool showControlPanel();
    void drawVideoWin(int tile, bool force);
    void drawAllVideoWin(bool force);
    void changeShowProfile();
    void resetProfiling();
    void updateDateTime();

    // EventHighlightHost (the tiles' alarm icons).
    bool isEventHighlightOptionOn() const override { return monitorSetting.bEventHighlight; }
    void displayHighlightChannel() override;

    // ---- Layouts and pages ----
    void updateNowChannelList();
    void restartMonitor();
    void setVideoWinLayout(int layout, bool refresh);
    void setVideoWinLayoutPage(int page, int tile);
    void setAutoSwitch(bool on);
    // Sequential-mode interval in seconds (kept within 3..3600).
    void setSequentialValue(int seconds);
    // Page labels "1", "2", ... of the current layout for the bar's page
    // list, at least one.
    QStringList getSelectedLayoutTotalPageString() const;
    // Identity channel order in every layout, stored; the layout re-applied.
    void resetDisplayOrder();
    // New filter options (show channels without the live-view right /
    // without configuration); with reload the settings of the new filter
    // are read and the layout re-applied. The options set below and these
    // stay in force for the session whether or not the settings file takes
    // them: each returns false when a change could not be saved.
    bool setDisplayEnabled(bool noPermission, bool noConfiguration, bool reload);
    // Puts a channel into a tile of the current page, swapping it with the
    // channel there, and stores the order.
    void exchangeCameraForVideoWin(int channel, int tile);
    // Stores the selected tile's display mode for the position it shows.
    void checkAndSaveDisplayMode();
    // Settings section of a layout under the current filter.
    const char* getConfigString(int layout) const;
    // Position in TotalNowChannelID shown by the selected tile, or -1.
    int getSelectedLayoutChannel() const;
    void resetTotalNowChannelID();

    // ---- Live-view settings ----
    void loadMonitorSettingFromFile();
    bool setPopOutDialogEnabled(bool on);
    bool setEventNotificationEnabled(bool on);
    void setEventBuzzserEnabled(bool on);
    bool setEventHighlightEnabled(bool on);
    // Keeps at most one zoomed stream while on (the option one_digital_zoom).
    bool setOneDigitalZoomEnabled(bool on);
    // Selects or deselects a tile of the current layout; the selected tile
    // alone plays its sound.
    void setSelected(int tile, bool selected, bool redrawTitle);
    int getSelectedLayoutChannelIndex(int layout) const;
    // Tiles of a layout (1 for a layout out of range), of the current one.
    int layoutTiles(int layout) const;
    int currentLayoutTiles() const { return layoutTiles(monitorSetting.nVideoWinLayout); }
    // Pages of the current layout: ceil(nNowChannelCount / tiles).
    int pageCount() const;
    // Channel shown in a tile of a page of the current layout; nTotalChannel
    // or more for an empty tile.
    int channelOfTile(int page, int tile) const;
    // Position in TotalNowChannelID of that tile's channel, or -1.
    int positionOfTile(int page, int tile) const;
    // The stream of a channel, or null.
    QHttpMonitorStream* streamOfChannel(int channel) const;
    // The channel has a stream that passed the filter.
    bool isChannelShown(int channel) const;
    // Channels of the login the recorder still has (0 .. this - 1), as its
    // status agent last reported them; -1 until the login has given the
    // streams their channels.
    int presentChannels() const { return m_presentChannels; }
    int selectedTile() const;

    // ---- Side panel: PTZ, presets, digital zoom, sound ----
    // Digital zoom of the selected tile; with one_digital_zoom on, switching
    // it on first switches it off everywhere else.
    void enableDigitalZoom(bool on);
    // The option audio_on; the selected tile's stream follows it.
    void setAudio(bool on);
    // Questions about the selected tile, all false without a stream.
    bool isSelectedChannelControlEnabled() const override;
    bool isSelectedChannelManualRecordingEnabled() const override;
    bool isSelectedChannelManualRecordingOn() const override;
    // A manual-recording request is under way (beside the GUI thread).
    bool manualRecordingUnderWay() const { return m_manualRecordingRequest.underWay(); }
    bool isSelectedChannelPTZEnabled() const override;
    bool isSelectedChannelPTZPermission() const override;
    bool isSelectedChannelPTZPanEnabled() const override;
    bool isSelectedChannelPTZTiltEnabled() const override;
    bool isSelectedChannelPTZZoomEnabled() const override;
    bool isSelectedChannelPTZFocusEnabled() const override;
    bool isSelectedChannelPTZHomeEnabled() const override;
    bool isSelectedChannelPTZSetPosEnabled() const;
    bool isSelectedChannelDigitalZoomEnabled() const override;
    bool isSelectedChannelDigitalZoomIn() const override;
    // The selected channel's preset count (at most 10) with its names in
    // names[0 .. n-1] (owned by the stream); 0 without a stream.
    int getSelectedChannelPTZPresetString(const char** names) const override;
    // The selected channel's camera identifier into id, a zero-filled
    // buffer of 32 bytes (at most 31 characters); false without one.
    bool getSelectedChannelUmsid(char* id) const override;
    bool isAudioOn() const override { return monitorSetting.bAudioOn; }
    QWidget* wheelTarget() override { return this; }

    // ---- Camera trees ----
    // The records of one kind of camera tree: the session's recorder with
    // one camera per channel, in channel order. Empty without a session or
    // when they cannot be built; the trees then keep their last content.
    std::vector<CameraTreeNVRData> getCameraTreeNVRData(CameraTreeKind kind) override;

    // ---- State (read by the panels and the other concerns) ----
    KeloMultiAgent* masterAgent = nullptr;
    int nTotalChannel = 0;
    std::vector<QVideoWindow*> videoWin;
    std::vector<QPointer<QHttpMonitorStream>> monitorStream;
    VPanel* vPanel = nullptr;
    CKbMsFilter* kbFilter = nullptr;
    MonitorSetting monitorSetting;

    int nMaxChannel[kLiveLayoutCount] = {};
    int nMaxChannelAll = 0;
    int nLayoutCount = kLiveLayoutCount;
    int nDisplayFilter = 0;
    int nNowChannelCount = 0;
    std::vector<int> VideoWinChannelID;
    std::vector<int> DisplayMode;
    std::vector<int> TotalNowChannelID;

    bool bFullScreen = false;
    bool bShowVPanel = false;
    std::atomic<bool> bDestroying{false};
    unsigned profileStartTime = 0;
    bool bShowDateTime = false;
    bool bLanguageChanged = false;
    int nShownMonth = 0;
    int nShownDay = 0;
    int nShownHour = 0;
    int nShownMinute = 0;
    int nCheckGuestTick = 0;
    bool bEventLogBurst = false;
    int nEventLogRounds = 0;
    int nEventLogTick = 1;
    int nRepaintTick = 0;

    QAction* fullScreenAction = nullptr;
    QAction* deinterlaceAction = nullptr;
    QAction* keepAspectRatioAction = nullptr;
    QAction* keepOriginalSizeAction = nullptr;
    QAction* streamAutoAction = nullptr;
    QAction* streamAction[kStreamActions] = {};

    QTimer* autoSwitchTimer = nullptr;
    QTimer* touchAndGoTimer = nullptr;
    QTimer* zoomOutTimer = nullptr;
    QTimer* zoomInTimer = nullptr;
    QTimer* profileTimer = nullptr;
    QTimer* ptzTimer = nullptr;
    QTimer* cpuTimer = nullptr;
    QTimer* contextMenuTimer = nullptr;
    QTimer* cpuSliderTimer = nullptr;
    QTimer* checkGuestTimer = nullptr;
    QTimer* highlightTimer = nullptr;
    QTimer* repaintTimer = nullptr;
    // Single shot, half a tick after a repaint that left a tile behind its
    // camera (catchUpTimeout).
    QTimer* catchUpTimer = nullptr;

    // The PTZ command or digital-zoom move a held button repeats (-1 none),
    // and the zoom result that ends the move's repetition.
    int nPTZCommand = -1;
    int nDZStopCode = 0;
    // Zoom by holding the pointer on the picture (pointer input): the hold,
    // a zoom-in step awaited, a zoom made by the hold, the pressed point.
    bool bDZLeftPressed = false;
    bool bDZZoomInPending = false;
    bool bDZZoomedByHold = false;
    // The side panel's Zoom out drives zoomOutTimer (not the right button
    // held on the picture): it repeats only while the left button is held.
    bool bDZZoomOutByPanel = false;
    QPoint dzPressPicPos;
    // Since that press the pointer has panned the picture; when and where
    // the press was.
    bool bDZDragged = false;
    unsigned nDZPressTime = 0;
    QPoint dzPressPos;

    // ---- Pointer and key input ----
    // Last pointer position seen by a move, in the window's coordinates.
    QPoint lastMousePos;
    // The window shows the hand cursor.
    bool bHandCursor = false;
    // Tile whose title bar is being dragged, -1 when none.
    int nDragSourceWin = -1;
    // The tile of the current layout under a point, or -1.
    int tileAt(const QPoint& point) const;

    // ---- Processor-load governor ----
    CpuLoadGovernor cpuGovernor = CpuLoadGovernor::forThisProcess();
    // Arms the governor's first tick, measuring from now.
    void startCpuGovernor();
    // The limit for the recorder's model and the connected channels.
    void checkMaxCpuUsage();

public slots:
    void doMonitorButtonActionH(int index, bool clicked, bool checked);
    void doMonitorComboboxAction(int item);
    void autoSwitchTimeout();
    void profileTimeout();
    void checkGuestTimeout();
    void updateMonitorPanel();
    void keepFullScreen();
    void highlightTimeout();
    void repaintTimeout();
    void catchUpTimeout();
    // Side panel: a button pressed (clicked) or released, a preset chosen.
    void doMonitorButtonActionV(int index, bool clicked, bool checked);
    void doMonitorPresetComboboxAction(int item);
    void ptzTimeout();
    void touchAndGoTimeout();
    void zoomInTimeout();
    void zoomOutTimeout();
    // The side panel's Zoom out pressed with the pointer: steps while it is held.
    void zoomOutByPanelStep();
    void cpuTimeout();
    void cpuSliderPressed();
    void cpuSliderMoved(int position);
    void cpuSliderActionTriggered(int action);
    void cpuSliderReleased();
    void cpuSliderTimeout();
    // Pointer input: the right button's menu and its actions, the side
    // panel's camera tree.
    void contextMenuTimeout();
    void keepOriginalSize();
    void keepAspectRatio();
    void doDeinterlace();
    void selectStreamAuto();
    void selectStream0() { selectStreamNumber(0); }
    void selectStream1() { selectStreamNumber(1); }
    void selectStream2() { selectStreamNumber(2); }
    void selectStream3() { selectStreamNumber(3); }
    void selectStream4() { selectStreamNumber(4); }
    void selectStream5() { selectStreamNumber(5); }
    void doMonitorCameraTreePressed(void* stream, bool doubleClicked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The screen shown names its groups of controls for the keys between them.
    void showEvent(QShowEvent* event) override;
    // Tab and Shift+Tab on the tiles lead to the bars and the side panel.
    bool focusNextPrevChild(bool next) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void customEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    // init's parts.
    bool startAgent();
    bool waitForAgent(KeloAgent* agent);
    // The layout tables for that many channels, in identity order; on a
    // failure the tables stay as they were.
    bool sizeLayoutTables(int channels);
    bool createTiles();
    void createSidePanel();
    bool createTimers();
    bool initTiles();
    void installKeyFilter();
    void connectCpuGovernor();
    void failInit();
    // doMonitorLogin's parts; false when the session ended meanwhile.
    // The streams of channels first .. end - 1 (those before first kept;
    // end -1: nTotalChannel).
    bool createStreams(int first = 0, int end = -1);
    bool configureStreams(const QPointer<MainWin>& self, unsigned serial, int first = 0, int end = -1);
    // The channels' rights given to the streams: to every stream (login),
    // or to those whose rights changed (status events); *applied is set when
    // a stream was given rights.
    enum class RightsUpdate { EveryStream, ChangedStreams };
    bool applyRights(const QPointer<MainWin>& self, unsigned serial, RightsUpdate update, bool* applied = nullptr);
    bool settle(const QPointer<MainWin>& self, unsigned serial);
    // The recorder's channel count as the agent last read it, applied to the
    // streams, the layout and the playback screen; *applied is set when a
    // channel went or came back. False when the session ended meanwhile.
    bool applyChannelCount(const QPointer<MainWin>& self, unsigned serial, bool* applied);
    // A session the login could not size (the recorder's details not read
    // whole) takes the channels its details name once they are read: the
    // layout tables, the settings' channel orders, the streams and their
    // connections. False when the session ended meanwhile.
    enum class Growth { Grown, Failed, SessionEnded };
    Growth growSession(const QPointer<MainWin>& self, unsigned serial, int channels);
    // Whether a reading that names no channel is the second that agrees.
    bool dropOfEveryChannelConfirmed(unsigned readingNumber);
    // The window is gone, or a logout ended the session of that serial.
    static bool sessionEnded(const QPointer<MainWin>& self, unsigned serial);

    // Status events.
    void handleStatusEvent(const MyServerStatusUpdateEvent& event);
    bool checkChangedCameras(const MyServerStatusUpdateEvent& event);
    // The bar, the side panel and the playback panels after a change.
    void refreshPanelsAfterStatus();
    // Applies, once the login is over, the count the agent read meanwhile.
    void followChannelCountAfterLogin();
    bool refreshChangedTiles(const MyServerStatusUpdateEvent& event);
    void connectBar();
    void disconnectBar();

    // Side panel: its signals, the PTZ and zoom timers' slots.
    void connectSidePanel();
    void connectPtzTimers();
    QVideoWindow* selectedTileWindow() const;
    QHttpMonitorStream* selectedMonitorStream() const;
    int selectedCapability() const;
    void ptzPress(int command);
    void movePress(int move, int stopCode);
    void endRepetition();
    void stopPtzRepetition();
    void refreshPanelsAfterZoom();
    // Switches digital zoom off on every tile and stream.
    void switchDigitalZoomOffEverywhere();

    // Pointer and key input.
    void connectInputActions();
    void moveSelection(int tile);
    void pressSelectedTile(int tile, const QPoint& point, Qt::MouseButton button);
    // The selected tile has digital zoom on or can be positioned by PTZ.
    bool canZoomOrPositionSelected() const;
    // Channel of a live stream named by an untyped pointer, or -1.
    int channelOfStreamParam(const void* stream) const;
    void setHandCursor(bool hand);
    void followPointerWithCursor(const QPoint& point);
    void startTitleBarDrag(int tile, const QPoint& point);
    void sendPositionCommand(const QRect& picture, const QPoint& point);
    void wheelStep(int step);
    void startZoomGesture();
    void moveZoomGesture();
    void endZoomGesture();
    void showContextMenu(const QPoint& globalPos);
    void addStreamChoice(QMenu& menu, QMenu& streamMenu, QVideoWindow* tile);
    void selectStreamNumber(int index);
    void changePage(int step);
    void toggleDisplayMode(bool originalSize);
    // A waiting PTZ zoom command from the wheel is in flight.
    bool m_wheelCommandBusy = false;

    // Streams: retire (deleteLater) the streams from first on and take them
    // off the list.
    void retireStreams(int first = 0);
    void stopSessionTimers();
    void logProfileSummary() const;

    // Tile geometry of the current layout for the current video area.
    void placeTiles();
    void bindTilesForPage(int page);
    // The current layout's tiles: streams enabled and tiles shown and
    // redrawn, or streams disabled and tiles hidden.
    void setLayoutTilesShown(bool shown);
    bool choosePageOnEntry(int layout, int selectedPosition, int selectedChannel, int pages);
    void applyDisplayModes(int layout);
    void startAutoSwitchTimer();
    LayoutArrangement layoutArrangement();
    // The stored arrangement of the channels (orders, display modes, pages,
    // tiles, sequential mode) follows the session's count: it is read and
    // written only while that count is known and not 0.
    bool arrangementFollowsCount() const { return m_countKnown && nTotalChannel > 0; }
    // Reads the stored arrangement into the tables. Only a session whose
    // login counted the cameras rewrites one that does not fit; a session
    // sized in stages takes its part of sections written for more cameras
    // and writes back only what the operator changes, there.
    void readStoredArrangement();
    void keepLayoutInt(int layout, const char* key, int value);
    void keepLayoutList(int layout, const char* key, const int* values, int count);
    void keepAutoSwitch();
    // Stores an option and writes its key when it changes; false when the
    // settings file could not be saved (the option is in force anyway).
    bool storeOption(bool& field, bool on, const char* key);

    unsigned m_sessionSerial = 0;
    // The channel count the recorder reported last, and the channels of the
    // login it still has; kChannelsNotKnown while a login sets up its
    // streams (a status event served meanwhile must not give them channels
    // before their connections are made).
    static constexpr int kChannelsNotKnown = -1;
    int m_reportedChannels = kChannelsNotKnown;
    int m_presentChannels = kChannelsNotKnown;
    // The login took its count from the recorder's details; without it the
    // session grows to each larger count the recorder names.
    bool m_loginCounted = false;
    // The session's count is one the recorder named (by the login or by a
    // growth); until then, and while it has no channel, the stored
    // arrangement of the channels is neither checked nor written.
    bool m_countKnown = false;
    // The agent's reading that named no channel while channels were
    // present, waiting for a second one that agrees.
    bool m_zeroReadingSeen = false;
    unsigned m_zeroReading = 0;

    // While init waits for the agent (serving events), the agent's status
    // events and the save-and-restore event are held, not handled: the
    // window is not built yet. The wait's end posts them again, in order.
    void holdEvent(const QEvent* event);
    void postHeldEvents();
    bool m_holdingEvents = false;
    std::vector<std::unique_ptr<QEvent>> m_heldEvents;

    // Manual recording of the selected tile's channel: the request runs
    // beside the GUI thread with the busy pointer shown; a press while it
    // runs is ignored; leaving the view, the logout and the destructor
    // abandon it.
    void toggleManualRecording();
    void abandonManualRecording();
    BesideGuiJob m_manualRecordingRequest;
    BusyPointer m_manualRecordingPointer;

    // paintCoversVideoArea's last answer, asked on every repaint tick.
    mutable RectCover m_videoAreaCover;
    // Keeps repaintTimer's ticks a period apart from due time to due time.
    RepaintTicks m_repaintTicks;
    // catchUpTimeout's repaint is under way: paintEvent paints the tiles it
    // names, not the whole area.
    bool m_catchingUp = false;
    // The tiles of the current layout that run a tick behind their camera.
    QRegion tilesBehindTheirCamera() const;
};
