#pragma once
// The live stream of one recorder channel as the tiles and the live window
// see it: rights, PTZ capability and presets, and the channel questions
// answered from the status agent's channel records.

#include "media/stream/QBaseStream.h"
#include "recorder/StreamInfo.h"

#include <array>
#include <memory>
#include <vector>

class KeloAgent;
class KeloChannelStatus;

class QBaseMonitorStream : public QBaseStream {
    Q_OBJECT
public:
    static constexpr int MAX_PTZ_PRESET_NUM = 10;
    // Permission bits.
    static constexpr int PermissionLiveView = 1;
    static constexpr int PermissionPtz = 2;
    static constexpr int PermissionAudio = 4;

    QBaseMonitorStream(QObject* parent, QCodecPool* pool);
    ~QBaseMonitorStream() override;

    bool hasAudioCapability() override;
    void avSync() override {}
    void fpsControl() override {}
    virtual int setManualRecording(bool on) = 0;
    virtual int sendPTZCommand(int command, char* arg, bool wait) = 0;
    virtual void setAllPermission(bool liveView, bool ptz, bool audio) = 0;
    virtual void changeStream() = 0;

    // Channel questions.
    int getConnectionStatus();
    int getPTZCapability();
    bool isMotionEnabled();
    bool IsGPI1Enabled();
    bool IsGPI2Enabled();
    bool IsGPI3Enabled();
    bool IsGPIEnabled(int mask);
    bool isAlarmRecordingOn();
    bool isRecordingOn();
    bool isManualRecordingOn();
    bool isManualRecordingEnable();
    int getChannelStatus() { return 0; }
    // Copies the channel's camera identifier, cut to size - 1 characters and
    // terminated.
    bool getChannelUmsid(char* destination, size_t size);

    // Stream choice.
    bool selectStream(int width, int height, bool flag);
    int getAutoStreamID(int width, int height, bool flag);
    std::vector<StreamInfo> getStreamInfo();
    bool getNowStreamSelect(StreamInfo* info);
    int setNowStreamSelect(int index);
    int streamId() const { return m_streamId; }

    // Presets: null for an empty entry; the 01 02 03 marker for an invalid one.
    int presetCount() const { return m_presetCount; }
    const char* presetName(int index) const;
    int ptzCapabilityInEffect() const { return m_ptzCapability; }
    int ptzCapabilityReported() const { return m_ptzReported; }

    // The status agent whose channel records this stream reads (set by the
    // live window after init; may stay null).
    KeloAgent* m_pAgent = nullptr;
    // Permission bits set by setAllPermission.
    int m_nPermission = 0;

public slots:
    void setStreamResolution(uint width, uint height);

protected:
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

    int m_ptzCapability = 0;
    int m_ptzReported = 0;
    int m_presetCount = 0;
    std::array<std::unique_ptr<char[]>, MAX_PTZ_PRESET_NUM> m_presetNames;
    int m_ownRecording = 0;
    int m_ownManualRecording = 0;
    int m_streamId = 0;

private:
    enum class Settle { NoChannel, NoRecords, Records };
    Settle settle();
};
