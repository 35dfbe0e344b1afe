#pragma once
// The live stream of one recorder channel as the tiles and the live window
// see it: rights, PTZ capability and presets, and the channel questions
// answered from the status agent's channel records.

#include "media/stream/LiveTileStream.h"
#include "media/stream/QBaseStream.h"
#include "recorder/StreamInfo.h"

#include <array>
#include <atomic>
#include <memory>
#include <vector>

class KeloAgent;
class KeloChannelStatus;

class QBaseMonitorStream : public QBaseStream, public LiveTileStream {
    Q_OBJECT
public:
    static constexpr int MAX_PTZ_PRESET_NUM = 10;
    // Permission bits (the tile's LiveTileStream::Right).
    static constexpr int PermissionLiveView = LiveViewRight;
    static constexpr int PermissionPtz = PtzRight;
    static constexpr int PermissionAudio = AudioRight;

    QBaseMonitorStream(QObject* parent, QCodecPool* pool);
    ~QBaseMonitorStream() override;

    bool hasAudioCapability() override;
    void avSync() override {}
    void fpsControl() override {}
    virtual int setManualRecording(bool on) = 0;
    virtual int sendPTZCommand(int command, char* arg, bool wait) = 0;
    virtual void setAllPermission(bool liveView, bool ptz, bool audio) = 0;
    virtual void changeStream() = 0;

    // Channel questions (the tile's among them). The connection status is
    // also asked from the decoding thread.
    int permissionBits() const override { return m_nPermission; }
    int getConnectionStatus() override;
    int getPTZCapability() override;
    bool isMotionEnabled() override;
    bool IsGPI1Enabled() override;
    bool IsGPI2Enabled() override;
    bool IsGPI3Enabled() override;
    bool IsGPIEnabled(int mask);
    bool isAlarmRecordingOn() override;
    bool isRecordingOn() override;
    bool isManualRecordingOn() override;
    bool isManualRecordingEnable();
    int getChannelStatus() { return 0; }
    // Copies the channel's camera identifier, cut to size - 1 characters and
    // terminated.
    bool getChannelUmsid(char* destination, size_t size);

    // Stream choice, asked by the tile with its video area's size.
    bool selectStream(int width, int height, bool flag) override;
    int getAutoStreamID(int width, int height, bool flag) override;
    std::vector<StreamInfo> getStreamInfo() override;
    bool getNowStreamSelect(StreamInfo* info) override;
    int setNowStreamSelect(int index) override;
    int streamId() const { return m_streamId; }

    // Presets: null for an empty entry; the 01 02 03 marker for an invalid one.
    int presetCount() const { return m_presetCount; }
    const char* presetName(int index) const;
    int ptzCapabilityInEffect() const { return m_ptzCapability; }
    int ptzCapabilityReported() const { return m_ptzReported; }

    // The status agent whose channel records this stream reads (set by the
    // live window after init; may stay null).
    KeloAgent* m_pAgent = nullptr;
    // Permission bits set by setAllPermission; the decoding thread reads them.
    std::atomic<int> m_nPermission{0};

public slots:
    void setStreamResolution(uint width, uint height);

protected:
    // With channel records, the names come from the source set on the
    // stream, else from the session's registered channel names.
    const ChannelNameSource* channelNameSource() const override;
    // Settles the connection status from the channel record; true when a
    // record exists and the status is connected, with the record copied out.
    bool settledRecord(KeloChannelStatus* copy);
    int streamKind(bool flag) const;
    void zeroPtzCapabilities()
    {
        m_ptzCapability = 0;
        m_ptzReported = 0;
    }
    void clearPresets();
    void setPreset(int index, const QByteArray& name);

    // Zeroed by the connection-status settling, which the decoding thread
    // also runs.
    std::atomic<int> m_ptzCapability{0};
    std::atomic<int> m_ptzReported{0};
    int m_presetCount = 0;
    std::array<std::unique_ptr<char[]>, MAX_PTZ_PRESET_NUM> m_presetNames;
    int m_ownRecording = 0;
    int m_ownManualRecording = 0;
    int m_streamId = 0;

private:
    enum class Settle { NoChannel, NoRecords, Records };
    Settle settle();
};
