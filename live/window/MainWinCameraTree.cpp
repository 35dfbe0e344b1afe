// The camera-tree records the live window builds for the side panel, the
// playback search panel and the export dialog.
#include "live/window/MainWin.h"

#include "core/RecorderText.h"
#include "core/SessionGlobals.h"
#include "live/panels/CameraTreeRecords.h"
#include "media/stream/QHttpMonitorStream.h"
#include "recorder/KeloAgent.h"

#include <QMutexLocker>

#include <algorithm>
#include <new>

namespace {

// The kind's right per channel, copied under the rights lock: the live-view
// right for the live tree, the playback right for the others. A missing
// array grants nothing.
std::vector<bool> rightsFor(CameraTreeKind kind, int channels)
{
    std::vector<bool> rights(size_t(channels), false);
    QMutexLocker guard(&rightsListLock());
    const unsigned char* list = kind == CameraTreeKind::Live ? monitor_auth_list : playback_auth_list;
    if (!list)
        return rights;
    for (int channel = 0; channel < channels; ++channel)
        rights[size_t(channel)] = list[channel] != 0;
    return rights;
}

}  // namespace

// The recorder's and the channels' names arrive as bytes in the code page
// of the interface language and are decoded with that code page's codec. A
// channel without a stream counts as unconfigured. Nothing without a session.
std::vector<CameraTreeNVRData> MainWin::getCameraTreeNVRData(CameraTreeKind kind)
{
    KeloAgent* agent = sessionAgent();
    if (!agent)
        return {};
    try {
        const int channels = std::clamp(nTotalChannel, 0, kEventChannels);
        const std::vector<bool> rights = rightsFor(kind, channels);
        CameraTreeNVRData record;
        record.cameras.reserve(size_t(channels));
        for (int channel = 0; channel < channels; ++channel) {
            QHttpMonitorStream* stream = streamOfChannel(channel);
            CameraTreeChannelFacts facts;
            facts.right = rights[size_t(channel)];
            facts.stream = stream;
            facts.unconfigured = !stream || stream->getConnectionStatus() == QBaseStream::NotConfigured;
            facts.listed = stream && stream->listed;
            if (const char* name = stream ? stream->getChannelName() : nullptr)
                facts.name = decodeRecorderText(QByteArray(name));
            record.cameras.push_back(makeCameraTreeCamera(kind, channel, facts));
        }
        record.text = decodeRecorderText(QByteArray::fromStdString(agent->serverName()));
        record.key = QString::fromUtf8(agent->address());
        return {std::move(record)};
    } catch (const std::bad_alloc&) {
        return {};
    }
}
