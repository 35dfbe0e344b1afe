#pragma once
// A session logged in through the login page to the recorder simulator, with
// the program's own session steps: the live window with its status agent,
// the stand-in playback window and bar, and the codec pool on the built
// plug-ins. The simulator offers one small stream (352x288) per channel,
// and the agent runs with short protocol timers unless told otherwise.

#include "RecorderSim.h"
#include "core/XmlConfig.h"
#include "live/login/FramePwdInputKb.h"
#include "live/login/SessionSteps.h"
#include "live/panels/HPanel.h"
#include "live/panels/QCameraPage.h"
#include "live/panels/Ui_QMonitorPanelClass.h"
#include "live/panels/VPanel.h"
#include "live/window/MainWin.h"
#include "live/window/MainWinTimersTestHook.h"
#include "media/decode/QCodecPool.h"
#include "media/stream/QHttpMonitorStream.h"
#include "recorder/ProtocolTimersTestHook.h"
#include "tests/live/login/LoginPageFixture.h"
#include "tests/recorder/SimFixture.h"
#include "tests/support/HeldAnswer.h"
#include "video/QVideoWindow.h"
#include "widgets/inputs/CLineEdit_v2.h"
#include "widgets/inputs/CQSTextEdit.h"
#include "widgets/panel/QPanelTreeWidget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QTreeWidgetItem>

#include <memory>

namespace livewindow {

// The simulator's channels: one stream of 352x288 each.
inline void useSmallStreams(recsim::RecorderSim& sim, int channels)
{
    for (int ch = 0; ch < channels; ++ch) {
        recsim::StreamInfo info;
        info.id = 0;
        info.resolution = 2;
        sim.setStreams(ch, {info});
    }
}

// Channel numbers of the live requests the simulator received, in order.
inline QList<int> streamChannels(const recsim::RecorderSim& sim)
{
    QList<int> channels;
    for (const recsim::LoggedRequest& request : sim.requests("/cgi-bin/getstream.cgi")) {
        const QByteArray target = request.target;
        const int at = target.indexOf("ch=");
        channels << (at < 0 ? -1 : target.mid(at + 3).split('&').first().toInt());
    }
    return channels;
}

// Gives channel i the PTZ capability capabilities[i] and every channel the
// PTZ right but one (-1: none).
inline void setPtzChannels(recsim::RecorderSim& sim, const int* capabilities, int channels, int withoutRight)
{
    for (int ch = 0; ch < channels; ++ch) {
        const int capability = capabilities[ch];
        sim.updateChannel(ch, [capability](recsim::ChannelState& s) { s.ptzCapability = capability; });
    }
    recsim::Rights rights = sim.rights();
    rights.ptz = QByteArray(channels, '1');
    if (withoutRight >= 0)
        rights.ptz[withoutRight] = '0';
    sim.setRights(rights);
}

// The ptz.cgi commands the simulator received (not the capability and
// preset queries), as their query strings.
inline QList<QByteArray> ptzCommands(const recsim::RecorderSim& sim)
{
    QList<QByteArray> commands;
    for (const recsim::LoggedRequest& request : sim.requests("/cgi-bin/ptz.cgi")) {
        const QByteArray query = request.target.mid(request.target.indexOf('?') + 1);
        if (!query.contains("command=15") && !query.contains("command=16"))
            commands << query;
    }
    return commands;
}

// The channel each tile of the current layout shows (-1: none).
inline QList<int> tileChannels(const MainWin* w)
{
    QList<int> channels;
    for (int i = 0; i < w->currentLayoutTiles(); ++i) {
        const QBaseStream* stream = w->videoWin[size_t(i)]->stream();
        channels << (stream ? stream->channelId() : -1);
    }
    return channels;
}

// The camera rows of the side panel's tree.
inline QStringList cameraTreeRows(const MainWin* window)
{
    QStringList rows;
    const QTreeWidgetItem* root = window->vPanel->form()->cameraPage()->tree()->topLevelItem(0);
    const QTreeWidgetItem* recorder = root ? root->child(0) : nullptr;
    for (int k = 0; recorder && k < recorder->childCount(); ++k)
        rows << recorder->child(k)->text(0);
    return rows;
}

// The settings file replaced by a folder while this lives: no write reaches
// it and nothing is read from it (root cannot get round that, unlike the
// file's permission bits). The file is put back at the latest at the end.
class UnwritableSettingsFile {
public:
    UnwritableSettingsFile()
        : m_file(QString::fromLocal8Bit(xmlcfg_settings_file())), m_kept(m_file + QStringLiteral(".kept"))
    {
        m_replaced = QFile::rename(m_file, m_kept) && QDir().mkdir(m_file);
    }
    ~UnwritableSettingsFile() { restore(); }
    UnwritableSettingsFile(const UnwritableSettingsFile&) = delete;
    UnwritableSettingsFile& operator=(const UnwritableSettingsFile&) = delete;

    bool replaced() const { return m_replaced; }
    // True when the file is back in its place.
    bool restore()
    {
        if (QFileInfo(m_file).isDir())
            QDir().rmdir(m_file);
        if (QFile::exists(m_kept))
            QFile::rename(m_kept, m_file);
        return QFileInfo(m_file).isFile();
    }

private:
    QString m_file;
    QString m_kept;
    bool m_replaced = false;
};

struct TimerOverrides {
    explicit TimerOverrides(bool shortAgentTimers)
    {
        if (shortAgentTimers)
            setProtocolTimersForTest(simfixture::shortTimers());
    }
    ~TimerOverrides()
    {
        resetProtocolTimersForTest();
        resetStreamTimersForTest();
        resetMainWinTimersForTest();
        setMainWinDateTimeSourceForTest(nullptr);
    }
};

struct CodecPoolHolder {
    CodecPoolHolder()
    {
        codecPool = new QCodecPool(QStringLiteral(POMIX_BUILD_PLUGIN_DIR));
        codecPool->searchCodec();
    }
    ~CodecPoolHolder()
    {
        delete codecPool;
        codecPool = nullptr;
    }
};

class LiveWindowFixture {
public:
    // The window opens in `layout` (stored in the settings file; -1 leaves
    // the file as it is).
    explicit LiveWindowFixture(int channels, bool shortAgentTimers = true, int layout = kSixteenTileLayout)
        : timers(shortAgentTimers)
    {
        simStarted = simfixture::startSim(sim, channels);
        useSmallStreams(sim, channels);
        if (layout >= 0)
            setSetting("video_window_layout", QByteArray::number(layout));
    }

    // A key of the live view's settings (no section), written to the file.
    static void setSetting(const char* key, const QByteArray& value)
    {
        xmlcfg_set_str(xmlcfg_settings_file().constData(), value.constData(), "monitor_setting", key);
    }
    static QByteArray setting(const char* section, const char* key)
    {
        char value[4096];
        xmlcfg_get_data(xmlcfg_settings_file().constData(), value, int(sizeof value), "monitor_setting", section, key);
        return QByteArray(value);
    }

    // Fills the page's fields for the simulator and presses Login; true when
    // the live window came up.
    bool login(const char* password = simfixture::kPassword)
    {
        if (!simStarted)
            return false;
        const Ui_FramePwdInputKb& ui = page.page->form();
        ui.lineEdit_Ip->setText(QStringLiteral("127.0.0.1"));
        ui.lineEdit_Port->setText(QString::number(sim.port()));
        ui.textEdit->clear();
        ui.textEdit->insertPlainText(QString::fromLatin1(simfixture::kUser));
        ui.lineEdit_Pwd->setText(QString::fromLatin1(password));
        if (!page.login())
            return false;
        window = mainWin;
        return window && window->isVisible() && page.answerer->messages.isEmpty();
    }

    QVideoWindow* tile(int i) const { return window ? window->videoWin[size_t(i)] : nullptr; }
    QBaseStream* tileStream(int i) const { return tile(i) ? tile(i)->stream() : nullptr; }

    // Every tile of the current layout has drawn at least one picture.
    bool everyTileShowsPictures(int tiles, int timeoutMs = 15000) const
    {
        return QTest::qWaitFor(
            [&] {
                for (int i = 0; i < tiles; ++i) {
                    const QBaseStream* stream = tileStream(i);
                    if (!stream || stream->framesDrawn.load() == 0)
                        return false;
                }
                return true;
            },
            timeoutMs);
    }

    // Each of the first `tiles` tiles draws `more` pictures more within the
    // wait (the video keeps moving meanwhile). A stalled tile draws none; a
    // slow one, in a process with under half a core, still a few within the
    // wait of a check made while an answer is held.
    bool tilesKeepDrawing(int tiles, int more = 3, int withinMs = kDuringHoldWaitMs) const
    {
        QList<int> before;
        for (int i = 0; i < tiles; ++i)
            before << (tileStream(i) ? tileStream(i)->framesDrawn.load() : 0);
        return QTest::qWaitFor(
            [&] {
                for (int i = 0; i < tiles; ++i) {
                    if (!tileStream(i) || tileStream(i)->framesDrawn.load() < before[i] + more)
                        return false;
                }
                return true;
            },
            withinMs);
    }

    recsim::RecorderSim sim;
    bool simStarted = false;
    TimerOverrides timers;
    CodecPoolHolder pool;
    LoginPageFixture page;
    QPointer<MainWin> window;
};

}  // namespace livewindow
