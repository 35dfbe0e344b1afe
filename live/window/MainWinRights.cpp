// The user's rights on the channels, given to the live streams: all of them
// at the login, and later those that changed since, as the status agent
// reads them (a recorder may answer the rights query only after the login).
#include "live/window/MainWin.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "media/stream/QHttpMonitorStream.h"

#include <QMutexLocker>

#include <algorithm>

namespace {

// A channel's rights as the stream's permission bits.
int permissionBits(const unsigned char* live, const unsigned char* ptz, const unsigned char* audio, int channel)
{
    return (live[channel] != 0 ? QBaseMonitorStream::PermissionLiveView : 0)
        | (ptz[channel] != 0 ? QBaseMonitorStream::PermissionPtz : 0)
        | (audio[channel] != 0 ? QBaseMonitorStream::PermissionAudio : 0);
}

}  // namespace

// The rights are copied out under their lock and applied after it is
// released: applying one may reconnect its stream. Without the arrays (the
// rights not read yet) nothing is applied.
bool MainWin::applyRights(const QPointer<MainWin>& self, unsigned serial, RightsUpdate update, bool* applied)
{
    std::vector<int> rights;
    {
        QMutexLocker guard(&rightsListLock());
        if (!monitor_auth_list || !ptz_auth_list || !audio_auth_list)
            return true;
        const int channels = std::min(nTotalChannel, kEventChannels);
        for (int channel = 0; channel < channels; ++channel)
            rights.push_back(permissionBits(monitor_auth_list, ptz_auth_list, audio_auth_list, channel));
    }
    for (size_t channel = 0; channel < rights.size(); ++channel) {
        QHttpMonitorStream* stream = streamOfChannel(int(channel));
        if (!stream)
            continue;
        const int bits = rights[channel];
        if (update == RightsUpdate::ChangedStreams) {
            if (stream->permissionBits() == bits)
                continue;
            DebugOutput("MainWin::applyRights--rights of channel %d changed to %d\n", int(channel), bits);
        }
        stream->setAllPermission((bits & QBaseMonitorStream::PermissionLiveView) != 0,
                                 (bits & QBaseMonitorStream::PermissionPtz) != 0,
                                 (bits & QBaseMonitorStream::PermissionAudio) != 0);
        if (applied)
            *applied = true;
        if (sessionEnded(self, serial))
            return false;
    }
    return true;
}
