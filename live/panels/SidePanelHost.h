#pragma once
// What the side panel asks of the live window: the state of the selected
// tile's channel, the sound option, the camera-tree records, and where the
// wheel over the panel goes. The live window implements it and hands itself
// to the panel.

#include "live/panels/CameraTreeData.h"

#include <vector>

class QWidget;

class SidePanelHost {
public:
    virtual bool isSelectedChannelControlEnabled() const = 0;
    virtual bool isSelectedChannelManualRecordingEnabled() const = 0;
    virtual bool isSelectedChannelManualRecordingOn() const = 0;
    virtual bool isSelectedChannelPTZEnabled() const = 0;
    virtual bool isSelectedChannelPTZPermission() const = 0;
    virtual bool isSelectedChannelPTZPanEnabled() const = 0;
    virtual bool isSelectedChannelPTZTiltEnabled() const = 0;
    virtual bool isSelectedChannelPTZZoomEnabled() const = 0;
    virtual bool isSelectedChannelPTZFocusEnabled() const = 0;
    virtual bool isSelectedChannelPTZHomeEnabled() const = 0;
    virtual bool isSelectedChannelDigitalZoomEnabled() const = 0;
    virtual bool isSelectedChannelDigitalZoomIn() const = 0;
    // The preset count (at most 10) and names[0 .. n-1], owned by the host.
    virtual int getSelectedChannelPTZPresetString(const char** names) const = 0;
    // The camera identifier into a zero-filled 32-byte buffer.
    virtual bool getSelectedChannelUmsid(char* id) const = 0;
    virtual bool isAudioOn() const = 0;
    virtual std::vector<CameraTreeNVRData> getCameraTreeNVRData(CameraTreeKind kind) = 0;
    // The widget that zooms the selected tile on a wheel turn.
    virtual QWidget* wheelTarget() = 0;

protected:
    ~SidePanelHost() = default;
};
