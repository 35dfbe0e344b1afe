#pragma once
// The title-bar icons, loaded once from the program's pictures as images
// (the playback title bar is drawn in the decoding thread). The "In" picture
// is drawn on the selected tile's bar, the "Out" picture on the others.

#include <QImage>

enum class TitleIcon {
    Ptz,
    PtzNoRight,
    Magnifier,
    Audio,
    AudioNoRight,
    ManualRecording,
    Recording,
    AlarmRecording,
    Motion,
    AlarmInput1,
    AlarmInput2,
    AlarmInput3,
    Count
};

// The resource name, for example ":/res/res/INPTZ.png".
const char* titleIconResource(TitleIcon icon, bool selected);
// An empty image when the picture cannot be loaded. Safe from any thread.
const QImage& titleIconImage(TitleIcon icon, bool selected);
// Whether the icon tells of an alarm (alarm recording, motion, alarm inputs).
bool isAlarmIcon(TitleIcon icon);
