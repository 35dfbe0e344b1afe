/*
 * Gives a tile a stream to bind to whose answers are plain fields that a test writes. A shared
 * base fills in the hooks of QBaseStream, several with empty bodies, and lets a test set the
 * connection status directly. The live and playback classes each add the interface through which a
 * tile asks for rights, recording state or session state. A test sets a field and then calls the
 * tile; the live stream also notes the sizes the tile asks for.
 */
#pragma once
// Streams for the tile tests: a live stream whose rights and channel state
// the test sets, and a playback stream with a session state and speed.

#include "media/stream/LiveTileStream.h"
#include "media/stream/PlaybackTileStream.h"
#include "media/stream/QBaseStream.h"

#include <QByteArray>
#include <QList>

#include <atomic>

class TileTestStreamBase : public QBaseStream {
public:
    TileTestStreamBase() : QBaseStream(nullptr, nullptr) {}
    // Runs while virtual calls still reach the overrides of this class; from QBaseStream's own
    // destructor they no longer would.
    ~TileTestStreamBase() override { stopProcess(); }
    void setChannelId(int channel) override { m_channelId = channel; }
    bool hasAudioCapability() override { return audio; }
    void postDecode() override {}
    void avSync() override {}
    void fpsControl() override {}
    void setStatus(int status) { setConnectionStatus(status); }
    void listAndConnect()
    {
        listed = true;
        setConnectionStatus(Connected);
    }
    // A name longer than the array is cut, and qstrncpy still ends it with a zero.
    void setName(const char* name)
    {
        m_channelId = 0;
        qstrncpy(m_channelName, name, sizeof m_channelName);
    }
    std::atomic<bool> audio{false};
};

class TestLiveStream : public TileTestStreamBase, public LiveTileStream {
public:
    int permissionBits() const override { return rights; }
    int getConnectionStatus() override { return connectionStatus(); }
    int getPTZCapability() override { return ptzCapability; }
    bool isManualRecordingOn() override { return manualRecording; }
    bool isRecordingOn() override { return recording; }
    bool isAlarmRecordingOn() override { return alarmRecording; }
    bool isMotionEnabled() override { return motion; }
    bool IsGPI1Enabled() override { return input1; }
    bool IsGPI2Enabled() override { return input2; }
    bool IsGPI3Enabled() override { return input3; }
    bool selectStream(int width, int height, bool single) override
    {
        // One entry a call, such as "472x407 single", so a test can check both the size asked for
        // and how often.
        selections.append(QByteArray::number(width) + "x" + QByteArray::number(height) + (single ? " single" : ""));
        return true;
    }
    int getAutoStreamID(int, int, bool) override { return 7; }
    std::vector<StreamInfo> getStreamInfo() override { return {}; }
    bool getNowStreamSelect(StreamInfo*) override { return true; }
    int setNowStreamSelect(int) override { return 1; }

    std::atomic<int> rights{LiveViewRight | PtzRight | AudioRight};
    int ptzCapability = 0;
    bool manualRecording = false;
    bool recording = false;
    bool alarmRecording = false;
    bool motion = false;
    bool input1 = false;
    bool input2 = false;
    bool input3 = false;
    QList<QByteArray> selections;
};

class TestPlaybackStream : public TileTestStreamBase, public PlaybackTileStream {
public:
    int sessionState() const override { return state; }
    int speedLevel() const override { return speed; }
    int playDirection() const override { return backward; }
    std::atomic<int> state{Playing};
    std::atomic<int> speed{0};
    std::atomic<int> backward{0};
};
