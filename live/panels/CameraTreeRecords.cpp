/*
 * Builds one self-contained record from a channel's facts; the kind of tree decides the label of
 * an unconfigured channel, the stream and the visibility, while the right alone decides whether it
 * is enabled.
 */
#include "live/panels/CameraTreeRecords.h"

#include <QCoreApplication>

namespace {

QString unconfiguredText(CameraTreeKind kind, int number)
{
    if (kind == CameraTreeKind::Export)
        return QCoreApplication::translate("QObject", "Camera %1").arg(number);
    return QCoreApplication::translate("QObject", "%1. No Settings").arg(number);
}

bool shownFor(CameraTreeKind kind, const CameraTreeChannelFacts& facts)
{
    switch (kind) {
    case CameraTreeKind::Live:
        return facts.listed;
    case CameraTreeKind::Playback:
        return true;
    case CameraTreeKind::Export:
        return facts.right;
    }
    // Reached only with a value outside the enumerators; such a camera is shown.
    return true;
}

}  // namespace

CameraTreeCameraData makeCameraTreeCamera(CameraTreeKind kind, int channel, const CameraTreeChannelFacts& facts)
{
    // Only the label counts from 1: channel 0 reads "1. No Permission", while the record keeps 0.
    const int number = channel + 1;
    CameraTreeCameraData camera;
    camera.channel = channel;
    if (facts.unconfigured)
        camera.text = unconfiguredText(kind, number);
    else if (facts.right)
        camera.text = facts.name;
    else
        camera.text = QCoreApplication::translate("QObject", "%1. No Permission").arg(number);
    camera.enabled = facts.right;
    camera.stream = kind == CameraTreeKind::Playback ? nullptr : facts.stream;
    camera.shown = shownFor(kind, facts);
    return camera;
}
