// Digital zoom of the selected tile, the option that keeps one zoomed
// stream at most, and the sound of the selected tile.
#include "live/window/MainWin.h"

#include "live/model/MonitorSettingFile.h"
#include "media/stream/QHttpMonitorStream.h"
#include "video/QVideoWindow.h"

#include <algorithm>

void MainWin::switchDigitalZoomOffEverywhere()
{
    const int tiles = std::min(currentLayoutTiles(), int(videoWin.size()));
    for (int i = 0; i < tiles; ++i) {
        QVideoWindow* tile = videoWin[size_t(i)];
        if (tile && tile->isDigitalZoomEnable()) {
            tile->enableDigitalZoom(false);
            tile->reSelectStream();
            tile->updateVideoStatus(false);
        }
    }
    for (const QPointer<QHttpMonitorStream>& stream : monitorStream) {
        if (stream && stream->isDigitalZoomEnabled())
            stream->enableDigitalZoom(false);
    }
}

void MainWin::enableDigitalZoom(bool on)
{
    if (on && monitorSetting.bOneDigitalZoom)
        switchDigitalZoomOffEverywhere();
    if (QVideoWindow* tile = selectedTileWindow()) {
        tile->enableDigitalZoom(on);
        // The stream chosen for the tile depends on the zoom.
        tile->reSelectStream();
        tile->updateVideoStatus(false);
    }
}

bool MainWin::setOneDigitalZoomEnabled(bool on)
{
    if (on == monitorSetting.bOneDigitalZoom)
        return true;
    monitorSetting.bOneDigitalZoom = on;
    if (on)
        switchDigitalZoomOffEverywhere();
    return MonitorSettingFile::writeBool("one_digital_zoom", on);
}

// Other tiles are silent anyway: only the selected one plays its sound.
void MainWin::setAudio(bool on)
{
    if (on == monitorSetting.bAudioOn)
        return;
    storeOption(monitorSetting.bAudioOn, on, "audio_on");
    if (QVideoWindow* tile = selectedTileWindow()) {
        if (QBaseStream* stream = tile->stream())
            stream->setAudioEnable(on);
    }
}
