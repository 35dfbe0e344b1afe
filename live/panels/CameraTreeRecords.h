#pragma once
// The camera record of one channel for one kind of camera tree, from what
// the live window knows of the channel. The label follows this order: an
// unconfigured channel shows "%1. No Settings" ("Camera %1" in the export
// list) whatever the rights; a channel with the kind's right shows its name;
// any other shows "%1. No Permission"; %1 is the channel number from 1.
// Enabled follows the right. The live tree carries the live stream and shows
// the channels of the live view's current channel list; the playback tree
// carries no stream and shows every channel; the export list carries the
// live stream and shows only the channels with the right. The texts use the
// translation context "QObject".

#include "live/panels/CameraTreeData.h"

struct CameraTreeChannelFacts {
    QString name;               // the channel's name, decoded
    bool unconfigured = false;  // the channel's live stream reports no configuration
    bool right = false;         // live-view right (live kind) or playback right (the others)
    bool listed = false;        // in the live view's current channel list
    void* stream = nullptr;     // the channel's live stream
};

CameraTreeCameraData makeCameraTreeCamera(CameraTreeKind kind, int channel, const CameraTreeChannelFacts& facts);
