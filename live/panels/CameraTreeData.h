#pragma once
// What a camera tree shows: one record per recorder with one camera record
// per channel, in channel order. Plain values: whoever asks for them gets
// their own copy and keeps no pointer into the window that built them. The
// stream pointers they carry belong to the live window.

#include <QString>

#include <vector>

// Who the records are for; the rules of texts, rights and visibility differ.
enum class CameraTreeKind {
    Live = 0,      // the live side panel's tree
    Playback = 1,  // the playback search panel's tree
    Export = 2,    // the export dialog's camera list
};

struct CameraTreeCameraData {
    int channel = -1;        // channel index, from 0
    QString text;            // the label shown for the camera
    bool enabled = false;    // the session holds the kind's right on the channel
    void* stream = nullptr;  // the channel's live stream, or null (playback kind)
    bool shown = true;       // the camera item is visible

    bool operator==(const CameraTreeCameraData&) const = default;
};

struct CameraTreeNVRData {
    QString text;  // the recorder's name
    QString key;   // the recorder's address as given at login; names its item from one fill to the next
    std::vector<CameraTreeCameraData> cameras;

    bool operator==(const CameraTreeNVRData&) const = default;
};
