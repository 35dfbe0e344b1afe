// The side panel's buttons and preset list in the live window: PTZ commands
// to the selected tile's camera, repeated once a second while a button is
// held; with digital zoom on, moves and zoom steps of the tile's zoom window
// instead, repeated every 30 ms; manual recording, sound and snapshots.
#include "live/window/MainWin.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "live/panels/PresetListText.h"
#include "live/panels/VPanel.h"
#include "live/panels/VPanelButtons.h"
#include "live/window/MainWinTimers.h"
#include "media/stream/ManualRecordingRequest.h"
#include "media/stream/QHttpMonitorStream.h"
#include "video/QVideoWindow.h"
#include "widgets/focus/LeftButtonState.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// The recorder's PTZ command numbers.
enum PtzCommandNumber {
    PtzZoomIn = 8,
    PtzZoomOut = 9,
    PtzFocusFar = 10,
    PtzFocusNear = 11,
    PtzGoToPreset = 12,
    PtzHome = 13,
};

// Digital-zoom functions of a tile that are not pad moves.
enum DigitalZoomFunction {
    ZoomCentre = 9,
    ZoomInStep = 10,
    ZoomOutStep = 11,
};

struct DirectionAction {
    int button;
    int move;      // digital-zoom move
    int stopCode;  // the move's result at its edge or corner
    int command;   // PTZ command
};

const DirectionAction kDirectionActions[] = {
    {PtzLeftUpButton, 5, 11, 4}, {PtzUpButton, 1, 3, 0},         {PtzRightUpButton, 6, 12, 5},
    {PtzLeftButton, 3, 2, 2},    {PtzRightButton, 4, 1, 3},      {PtzLeftDownButton, 7, 13, 6},
    {PtzDownButton, 2, 4, 1},    {PtzRightDownButton, 8, 14, 7},
};

const DirectionAction* directionOf(int button)
{
    for (const DirectionAction& action : kDirectionActions) {
        if (action.button == button)
            return &action;
    }
    return nullptr;
}

}  // namespace

void MainWin::connectSidePanel()
{
    connect(vPanel, &VPanel::controlPanelButtonClicked, this, &MainWin::doMonitorButtonActionV);
    connect(vPanel, &VPanel::controlPanelButtonReleased, this, &MainWin::doMonitorButtonActionV);
    connect(vPanel, &VPanel::controlPanelPresetComboboxChanged, this, &MainWin::doMonitorPresetComboboxAction);
}

void MainWin::connectPtzTimers()
{
    connect(ptzTimer, &QTimer::timeout, this, &MainWin::ptzTimeout);
    connect(touchAndGoTimer, &QTimer::timeout, this, &MainWin::touchAndGoTimeout);
    connect(zoomInTimer, &QTimer::timeout, this, &MainWin::zoomInTimeout);
    connect(zoomOutTimer, &QTimer::timeout, this, &MainWin::zoomOutTimeout);
}

void MainWin::doMonitorButtonActionV(int index, bool clicked, bool)
{
    if (index < 0 || index >= VPanelButtons::kButtonCount)
        return;
    QVideoWindow* tile = selectedTileWindow();
    const bool zoomOn = tile && tile->isDigitalZoomEnable();
    const DirectionAction* direction = directionOf(index);
    if (clicked) {
        if (direction) {
            if (zoomOn)
                movePress(direction->move, direction->stopCode);
            else
                ptzPress(direction->command);
        } else if (index == FocusNearButton) {
            ptzPress(PtzFocusNear);
        } else if (index == FocusFarButton) {
            ptzPress(PtzFocusFar);
        } else if (index == ZoomOutButton) {
            if (!zoomOn)
                ptzPress(PtzZoomOut);
            else if (LeftButtonState::isHeld())
                zoomOutByPanelStep();
            else if (tile->dZPTZFunction(ZoomOutStep) == 0)
                updateMonitorPanel();  // a key press: one step
        } else if (index == ZoomInButton) {
            if (!zoomOn) {
                ptzPress(PtzZoomIn);
            } else {
                bDZZoomInPending = true;
                if (LeftButtonState::isHeld()) {
                    zoomInTimeout();
                } else if (tile->dZPTZFunction(ZoomInStep) == 0) {
                    // A key press: one step, the timer needs a held pointer.
                    updateMonitorPanel();
                }
            }
        }
        return;
    }

    if (direction) {
        endRepetition();
        return;
    }
    switch (index) {
    case ManualRecordingButton:
        toggleManualRecording();
        break;
    case AudioButton:
        setAudio(!monitorSetting.bAudioOn);
        break;
    case SnapshotButton:
        if (tile)
            tile->takeSnapshot();
        break;
    case PtzHomeButton:
        if (zoomOn) {
            tile->dZPTZFunction(ZoomCentre);
        } else if (QHttpMonitorStream* stream = selectedMonitorStream()) {
            stream->sendPTZCommand(PtzHome, nullptr, false);
        }
        break;
    case FocusNearButton:
    case FocusFarButton:
        stopPtzRepetition();
        break;
    case DigitalZoomButton:
        if (tile)
            enableDigitalZoom(!tile->isDigitalZoomEnable());
        break;
    case ZoomOutButton:
        if (zoomOn)
            zoomOutTimer->stop();
        else
            stopPtzRepetition();
        break;
    case ZoomInButton:
        if (zoomOn) {
            if (bDZZoomInPending) {
                bDZZoomInPending = false;
                zoomInTimer->stop();
            }
        } else {
            stopPtzRepetition();
        }
        break;
    default:
        break;
    }
}

void MainWin::ptzPress(int command)
{
    nPTZCommand = command;
    if (QHttpMonitorStream* stream = selectedMonitorStream())
        stream->sendPTZCommand(command, nullptr, false);
    ptzTimer->stop();
    ptzTimer->start(mainWinTimers().ptzMs);
}

void MainWin::movePress(int move, int stopCode)
{
    nPTZCommand = move;
    nDZStopCode = stopCode;
    if (LeftButtonState::isHeld()) {
        touchAndGoTimeout();
        return;
    }
    // A key press: one step, the timer needs a held pointer.
    if (QVideoWindow* tile = selectedTileWindow())
        tile->dZPTZFunction(move);
}

void MainWin::endRepetition()
{
    QVideoWindow* tile = selectedTileWindow();
    if (tile && tile->isDigitalZoomEnable())
        touchAndGoTimer->stop();
    else
        ptzTimer->stop();
    nPTZCommand = -1;
}

void MainWin::stopPtzRepetition()
{
    ptzTimer->stop();
    nPTZCommand = -1;
}

// A press from a key sends once: the first tick finds no button held.
void MainWin::ptzTimeout()
{
    if (!LeftButtonState::isHeld()) {
        ptzTimer->stop();
        return;
    }
    QHttpMonitorStream* stream = selectedMonitorStream();
    if (stream && nPTZCommand >= 0)
        stream->sendPTZCommand(nPTZCommand, nullptr, false);
}

void MainWin::touchAndGoTimeout()
{
    touchAndGoTimer->stop();
    QVideoWindow* tile = selectedTileWindow();
    if (!tile || !LeftButtonState::isHeld() || nPTZCommand < 0)
        return;
    const int result = tile->dZPTZFunction(nPTZCommand);
    DebugOutput("touchAndGo timer: %d, %d\n", result, nPTZCommand);
    if (result != nDZStopCode)
        touchAndGoTimer->start(mainWinTimers().touchAndGoMs);
}

void MainWin::zoomInTimeout()
{
    zoomInTimer->stop();
    QVideoWindow* tile = selectedTileWindow();
    if (!tile || !LeftButtonState::isHeld() || !bDZZoomInPending)
        return;
    if (bDZLeftPressed)
        bDZZoomedByHold = true;
    const int result = tile->dZPTZFunction(ZoomInStep);
    if (bDZLeftPressed)
        tile->dZMoveToPicPos(dzPressPicPos);
    if (result == 0) {
        zoomInTimer->start(mainWinTimers().zoomRepeatMs);
        updateMonitorPanel();
    }
}

void MainWin::zoomOutByPanelStep()
{
    bDZZoomOutByPanel = true;
    zoomOutTimeout();
}

// Zooming out goes on while the button is held, until the picture is whole
// again. A release off the side panel's button reaches no button handler:
// the held pointer is asked, as the moves and zoom in do. The right button
// held on the picture is released on the window, which stops the timer.
void MainWin::zoomOutTimeout()
{
    zoomOutTimer->stop();
    QVideoWindow* tile = selectedTileWindow();
    if (!tile || (bDZZoomOutByPanel && !LeftButtonState::isHeld()))
        return;
    if (tile->dZPTZFunction(ZoomOutStep) == 0) {
        zoomOutTimer->start(mainWinTimers().zoomRepeatMs);
        updateMonitorPanel();
    }
}

// The list counts only valid presets; the recorder's numbers count the
// invalid ones too.
void MainWin::doMonitorPresetComboboxAction(int item)
{
    QHttpMonitorStream* stream = selectedMonitorStream();
    if (!stream || item < 0)
        return;
    const int count = std::min(stream->presetCount(), int(QBaseMonitorStream::MAX_PTZ_PRESET_NUM));
    if (item + 1 > count)
        return;
    int listed = -1;
    for (int j = 0; j < count; ++j) {
        if (PresetListText::isInvalidMarker(stream->presetName(j)))
            continue;
        if (++listed == item) {
            char number[16];
            snprintf(number, sizeof number, "%d", j);
            stream->sendPTZCommand(PtzGoToPreset, number, false);
            return;
        }
    }
}

// The request is given the login values read here: logout wipes them while
// it may still run. The recorder's status shows the change when it is made.
void MainWin::toggleManualRecording()
{
    QHttpMonitorStream* stream = selectedMonitorStream();
    if (!stream || m_manualRecordingRequest.underWay())
        return;
    auto login = std::make_shared<const RecorderLogin>();
    const int channel = stream->channelId();
    const bool on = !stream->isManualRecordingOn();
    const bool started = m_manualRecordingRequest.start([this, login, channel, on](int* abortFlag) {
        requestManualRecording(*login, channel, on, abortFlag);
        return BesideGuiJob::Finish([this] { m_manualRecordingPointer.set(false); });
    });
    if (started)
        m_manualRecordingPointer.set(true);
}

void MainWin::abandonManualRecording()
{
    if (!m_manualRecordingRequest.underWay())
        return;
    m_manualRecordingRequest.abandon();
    m_manualRecordingPointer.set(false);
}
