#pragma once
// One recorder channel as the status agent knows it: identity, states,
// capabilities, the camera's addresses, the offered streams and the stream
// chosen for display. Owned by its agent; read and chosen under the agent's
// data mutex.
#include "recorder/StreamInfo.h"

#include <string>
#include <vector>

class KeloChannelStatus {
public:
    static constexpr int kResolutionCount = 5;
    static constexpr int kLargeTileArea = 202752;  // 352x576

    KeloChannelStatus();
    virtual ~KeloChannelStatus();

    std::vector<StreamInfo> getStreamInfo() const;
    bool getNowStreamSelect(StreamInfo* out) const;
    bool setNowStreamSelect(int index);
    int EvaluateStream(int width, int height, int kind, int mode);
    int EvaluateAutoStream(int width, int height, int kind);
    void xSort();
    std::string GetCameraUrl();

    bool m_bAudio = false;
    int m_nPtzCapability = 0;
    int m_nAlarmInputCount = 0;
    int m_nPixelCount[kResolutionCount] = {25344, 101376, 307200, 1228800, 1228801};
    std::vector<StreamInfo> m_vStreams;
    int m_nChannelIndex = 0;
    std::string m_strName;
    unsigned char m_byRecording = 0;
    unsigned char m_byManualRecording = 0;
    unsigned char m_byAlarmInput = 0;
    bool m_bConfigured = false;
    unsigned char m_byCameraState = 0;
    std::string m_strUmsid;
    std::string m_strCameraUser;
    std::string m_strCameraPassword;
    std::string m_strHost1;
    int m_nPort1 = 0;
    std::string m_strHost2;
    int m_nPort2 = 0;
    std::string m_strCameraUrl;
    int m_nNowStreamId = 0;
    std::string m_strNowFcc;
    int m_nNowResolution = 0;
    bool m_bChanged = false;

private:
    int pixelCountOf(const StreamInfo& stream) const;
    const StreamInfo* firstWithPixelsAtLeast(int pixels) const;
    const StreamInfo* autoCandidate(int width, int height, int kind) const;
};
