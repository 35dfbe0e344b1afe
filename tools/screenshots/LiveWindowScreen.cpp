// "live-window": the live view logged in to the recorder simulator with 16
// channels in the 16-tile layout, every tile showing its channel's pictures,
// with the control bar and the side panel, in the language being rendered.
// "live-window-<n>-tiles": the same in the layout of n tiles (1, 4, 6, 8, 9,
// 10, 12), its first page shown.
// "live-side-panel": the side panel of "live-window" alone. The selected
// tile's camera (channel 1) can pan, tilt, zoom, focus and go home and has
// presets, so the whole pad is shown.
#include "ScreenMakers.h"

#include "RecorderSim.h"
#include "core/BoundedText.h"
#include "core/SessionGlobals.h"
#include "core/XmlConfig.h"
#include "live/panels/HPanel.h"
#include "live/panels/VPanel.h"
#include "live/window/MainWin.h"
#include "media/decode/QCodecPool.h"
#include "media/stream/AgentChannelNames.h"
#include "media/stream/MediaServices.h"
#include "media/stream/QBaseStream.h"
#include "video/QVideoWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>

#include <memory>

namespace {

constexpr int kChannels = 16;
constexpr int kPictureWaitMs = 30000;
const char kUser[] = "admin";
const char kPassword[] = "screens";

// The simulator and the codec pool, made at the first rendering and kept
// until the application goes; each rendering builds a new session on its
// own root window, which takes the session's windows with it.
class LiveShot {
public:
    ~LiveShot()
    {
        endSession();
        delete codecPool;
        codecPool = nullptr;
        m_sim.stop();
    }

    bool start()
    {
        if (m_sim.isRunning())
            return true;
        m_sim.setCredentials(kUser, kPassword);
        m_sim.setChannelCount(kChannels);
        m_sim.setServerName("SIM-NVR");
        for (int ch = 0; ch < kChannels; ++ch) {
            recsim::StreamInfo info;
            info.id = 0;
            info.resolution = 2;
            m_sim.setStreams(ch, {info});
        }
        m_sim.updateChannel(0, [](recsim::ChannelState& channel) {
            channel.ptzCapability = 0x3F;
            channel.ptzPresets = "003"
                                 "08"
                + QByteArray("Entrance").toHex()
                + "xx"
                  "04"
                + QByteArray("Yard").toHex();
        });
        if (!m_sim.start(0) || !m_sim.prepareMedia())
            return false;
        codecPool = new QCodecPool(QStringLiteral(POMIX_PLUGIN_DIR));
        codecPool->searchCodec();
        return true;
    }

    // Forgets the previous rendering's session: its windows went with their
    // root window.
    void endSession()
    {
        MediaServices::setChannelNames(nullptr);
        m_names.setAgent(nullptr);
        mainWin = nullptr;
        hPanel = nullptr;
        rootWidget = nullptr;
    }

    void showNamesOf(KeloAgent* agent)
    {
        m_names.setAgent(agent);
        MediaServices::setChannelNames(&m_names);
    }

    quint16 port() const { return m_sim.port(); }

private:
    recsim::RecorderSim m_sim;
    AgentChannelNames m_names;
};

// Made at the first rendering, removed when the application goes.
LiveShot& liveShot()
{
    static LiveShot* shot = nullptr;
    if (!shot) {
        shot = new LiveShot;
        qAddPostRoutine([] {
            delete shot;
            shot = nullptr;
        });
    }
    return *shot;
}

bool everyTileDrawn(const MainWin* window)
{
    for (int i = 0; i < window->currentLayoutTiles(); ++i) {
        const QBaseStream* stream = window->videoWin[size_t(i)]->stream();
        if (!stream || stream->framesDrawn.load() == 0)
            return false;
    }
    return true;
}

QWidget* makeLiveWindow(QWidget* parent, QSize screen, int layout)
{
    LiveShot& shot = liveShot();
    // The window opens in the layout its settings name.
    xmlcfg_set_int(xmlcfg_settings_file().constData(), layout, "monitor_setting", "video_window_layout");
    shot.endSession();
    if (!shot.start())
        return nullptr;
    parent->setGeometry(QRect(QPoint(0, 0), screen));
    rootWidget = parent;
    copyBounded(szNvrIpAddr, sizeof szNvrIpAddr, "127.0.0.1");
    szNvrPort = shot.port();
    copyBounded(szLoginUser, sizeof szLoginUser, kUser);
    copyBounded(szLoginPass, sizeof szLoginPass, kPassword);

    auto* window = new MainWin(parent, Qt::WindowFlags());
    mainWin = window;
    hPanel = new HPanel(parent, Qt::WindowFlags());
    hPanel->adjustSize(screen.width(), screen.height());
    if (!window->init())
        return nullptr;
    shot.showNamesOf(window->sessionAgent());
    window->show();
    if (window->doMonitorLogin() != 1)
        return nullptr;
    QElapsedTimer clock;
    clock.start();
    while (!everyTileDrawn(window) && clock.elapsed() < kPictureWaitMs) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    if (!everyTileDrawn(window))
        return nullptr;
    // The pad of the selected tile once its camera's capability is known.
    while (!window->isSelectedChannelPTZEnabled() && clock.elapsed() < kPictureWaitMs) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    window->updateMonitorPanel();
    return parent;
}

bool registerLayouts()
{
    bool registered = ScreenMakers::add("live-window", [](QWidget* parent, QSize screen) {
        return makeLiveWindow(parent, screen, kSixteenTileLayout);
    });
    registered &= ScreenMakers::add("live-side-panel", [](QWidget* parent, QSize screen) -> QWidget* {
        if (!makeLiveWindow(parent, screen, kSixteenTileLayout))
            return nullptr;
        return mainWin ? static_cast<QWidget*>(mainWin->vPanel) : nullptr;
    });
    for (int layout = 0; layout < kSixteenTileLayout; ++layout) {
        const QByteArray name = "live-window-" + QByteArray::number(winLayoutParm[layout].nWinCount) + "-tiles";
        registered &= ScreenMakers::add(name.constData(), [layout](QWidget* parent, QSize screen) {
            return makeLiveWindow(parent, screen, layout);
        });
    }
    return registered;
}

[[maybe_unused]] const bool registered = registerLayouts();

}  // namespace
