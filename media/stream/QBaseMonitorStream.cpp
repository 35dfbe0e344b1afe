/*
 * Answers questions about one live channel from the status agent's record, found by channel number
 * under the agent's data mutex. Most questions first run settle, which brings the connection
 * status in line with the record, so even a query can change this stream's state. Without an
 * agent, the PTZ and recording answers come from values the stream holds itself. Stream selection
 * also works on the record, and selectStream alone turns a changed choice into a reconnect.
 */
#include "media/stream/QBaseMonitorStream.h"

#include "core/DebugLog.h"
#include "media/stream/MediaServices.h"
#include "recorder/KeloAgent.h"
#include "recorder/KeloChannelStatus.h"

#include <QMutexLocker>
#include <cstring>

QBaseMonitorStream::QBaseMonitorStream(QObject* parent, QCodecPool* pool) : QBaseStream(parent, pool) {}

QBaseMonitorStream::~QBaseMonitorStream() = default;

// Both values are ignored; the stream is chosen through selectStream.
void QBaseMonitorStream::setStreamResolution(uint, uint) {}

const ChannelNameSource* QBaseMonitorStream::channelNameSource() const
{
    // A source set on this stream goes before the shared one, which is used only while there is an
    // agent.
    if (const ChannelNameSource* own = QBaseStream::channelNameSource())
        return own;
    return m_pAgent ? MediaServices::channelNames() : nullptr;
}

// Frees the names, so pointers handed out by presetName are invalid afterwards.
void QBaseMonitorStream::clearPresets()
{
    for (auto& name : m_presetNames)
        name.reset();
    m_presetCount = 0;
}

// Replaces one name and leaves m_presetCount alone. A pointer got earlier from presetName for this
// index dies with the old text.
void QBaseMonitorStream::setPreset(int index, const QByteArray& name)
{
    if (index < 0 || index >= MAX_PTZ_PRESET_NUM)
        return;
    // The extra byte holds the terminator, as the name is copied by its length.
    auto text = std::make_unique<char[]>(size_t(name.size()) + 1);
    memcpy(text.get(), name.constData(), size_t(name.size()));
    text[size_t(name.size())] = '\0';
    m_presetNames[size_t(index)] = std::move(text);
}

// Null means an index out of range or a slot without a name. The text stays owned by this stream.
const char* QBaseMonitorStream::presetName(int index) const
{
    if (index < 0 || index >= MAX_PTZ_PRESET_NUM)
        return nullptr;
    return m_presetNames[size_t(index)].get();
}

// The record-based settling shared by the channel questions.
QBaseMonitorStream::Settle QBaseMonitorStream::settle()
{
    if (m_channelId < 0)
        return Settle::NoChannel;
    if (!m_pAgent)
        return Settle::NoRecords;
    // Records is returned even when the channel has no record, so callers must look it up again
    // under their own lock.
    QMutexLocker guard(&m_pAgent->m_dataMutex);
    const auto& records = m_pAgent->m_vChannels;
    if (size_t(m_channelId) >= records.size() || !records[size_t(m_channelId)])
        return Settle::Records;
    const KeloChannelStatus* record = records[size_t(m_channelId)];
    // An unconfigured channel is forced to NotConfigured whatever its connection was doing. Once
    // configured again it restarts from Connecting; any other status is left as it is. Both
    // changes zero the PTZ capabilities, so none outlive the configuration they came from.
    if (!record->m_bConfigured) {
        setConnectionStatus(NotConfigured);
        zeroPtzCapabilities();
    } else if (connectionStatus() == NotConfigured) {
        setConnectionStatus(Connecting);
        zeroPtzCapabilities();
    }
    return Settle::Records;
}

// Copies the whole record, so the caller can read its fields after the mutex is released. False
// leaves the copy untouched.
bool QBaseMonitorStream::settledRecord(KeloChannelStatus* copy)
{
    if (settle() != Settle::Records || connectionStatus() != Connected)
        return false;
    QMutexLocker guard(&m_pAgent->m_dataMutex);
    const auto& records = m_pAgent->m_vChannels;
    // settle has let go of the mutex since its own check, so the list may have changed and is
    // checked again.
    if (size_t(m_channelId) >= records.size() || !records[size_t(m_channelId)])
        return false;
    *copy = *records[size_t(m_channelId)];
    return true;
}

int QBaseMonitorStream::getConnectionStatus()
{
    // Without a channel the stored status is not consulted, and settle has not altered it.
    if (settle() == Settle::NoChannel)
        return NotConfigured;
    return connectionStatus();
}

int QBaseMonitorStream::getPTZCapability()
{
    const Settle how = settle();
    if (how == Settle::NoChannel || connectionStatus() != Connected)
        return 0;
    if (how == Settle::NoRecords)
        return m_ptzCapability;
    KeloChannelStatus record;
    if (!settledRecord(&record))
        return 0;
    // A negative value in the record means it has none to offer, and the stream's own is used; 0
    // is a real answer and stays 0.
    return record.m_nPtzCapability >= 0 ? record.m_nPtzCapability : m_ptzCapability.load();
}

// Tests one bit of the record's alarm byte: with the value 5, isMotionEnabled (1) and
// IsGPI2Enabled (4) are true and the other two false. There is no fallback, so without an agent
// the answer is false.
bool QBaseMonitorStream::IsGPIEnabled(int mask)
{
    KeloChannelStatus record;
    return settledRecord(&record) && (record.m_byAlarmInput & (mask & 0xff)) != 0;
}

bool QBaseMonitorStream::isMotionEnabled() { return IsGPIEnabled(1); }

bool QBaseMonitorStream::IsGPI1Enabled() { return IsGPIEnabled(2); }

bool QBaseMonitorStream::IsGPI2Enabled() { return IsGPIEnabled(4); }

bool QBaseMonitorStream::IsGPI3Enabled() { return IsGPIEnabled(8); }

// Bit 1 of the recording byte, while isRecordingOn reads bit 4 of the same byte, so a value of 5
// makes both true. The stream's own byte uses the same bits.
bool QBaseMonitorStream::isAlarmRecordingOn()
{
    const Settle how = settle();
    if (how == Settle::NoChannel || connectionStatus() != Connected)
        return false;
    if (how == Settle::NoRecords)
        return (m_ownRecording & 1) != 0;
    KeloChannelStatus record;
    return settledRecord(&record) && (record.m_byRecording & 1) != 0;
}

bool QBaseMonitorStream::isRecordingOn()
{
    const Settle how = settle();
    if (how == Settle::NoChannel || connectionStatus() != Connected)
        return false;
    if (how == Settle::NoRecords)
        return (m_ownRecording & 4) != 0;
    KeloChannelStatus record;
    return settledRecord(&record) && (record.m_byRecording & 4) != 0;
}

bool QBaseMonitorStream::isManualRecordingOn()
{
    const Settle how = settle();
    if (how == Settle::NoChannel || connectionStatus() != Connected)
        return false;
    if (how == Settle::NoRecords)
        return (m_ownManualRecording & 1) != 0;
    KeloChannelStatus record;
    return settledRecord(&record) && (record.m_byManualRecording & 1) != 0;
}

// Bit 2 of the byte whose bit 1 isManualRecordingOn reads: a value of 2 means enabled but not
// running.
bool QBaseMonitorStream::isManualRecordingEnable()
{
    const Settle how = settle();
    if (how == Settle::NoChannel || connectionStatus() != Connected)
        return false;
    if (how == Settle::NoRecords)
        return (m_ownManualRecording & 2) != 0;
    KeloChannelStatus record;
    return settledRecord(&record) && (record.m_byManualRecording & 2) != 0;
}

bool QBaseMonitorStream::hasAudioCapability()
{
    KeloChannelStatus record;
    return settledRecord(&record) && record.m_bAudio;
}

// Needs a record but no connection, as settle is not asked.
bool QBaseMonitorStream::getChannelUmsid(char* destination, size_t size)
{
    if (!destination || size == 0 || m_channelId < 0 || !m_pAgent)
        return false;
    QMutexLocker guard(&m_pAgent->m_dataMutex);
    const auto& records = m_pAgent->m_vChannels;
    if (size_t(m_channelId) >= records.size() || !records[size_t(m_channelId)])
        return false;
    const std::string& umsid = records[size_t(m_channelId)]->m_strUmsid;
    // One byte is kept for the terminator: a 12-character id in a buffer of 8 is cut to 7.
    const size_t n = std::min(umsid.size(), size - 1);
    memcpy(destination, umsid.data(), n);
    destination[n] = '\0';
    return true;
}

// Digital zoom wins over the flag, so kind 2 is possible only while zoom is off.
int QBaseMonitorStream::streamKind(bool flag) const
{
    if (isDigitalZoomEnabled())
        return 1;
    return flag ? 2 : 0;
}

bool QBaseMonitorStream::selectStream(int width, int height, bool flag)
{
    if (!m_pAgent)
        return false;
    const int kind = streamKind(flag);
    // Without a record the id stays 0, so a stream on another id is switched to 0.
    int id = 0;
    {
        QMutexLocker guard(&m_pAgent->m_dataMutex);
        auto& records = m_pAgent->m_vChannels;
        if (m_channelId >= 0 && size_t(m_channelId) < records.size() && records[size_t(m_channelId)]) {
            KeloChannelStatus* record = records[size_t(m_channelId)];
            // Read once, so the test and the call below use the same mode.
            const int mode = streamSelection;
            if (mode == 1) {
                id = record->EvaluateStream(width, height, 0, 1);
                // Mode 1 found no stream: the selection falls back to 0 for later calls too, and
                // the choice is made again with the real kind.
                if (id < 0) {
                    streamSelection = 0;
                    id = record->EvaluateStream(width, height, kind, 0);
                }
            } else {
                id = record->EvaluateStream(width, height, kind, mode);
            }
        }
    }
    // An unchanged id must not reconnect, or repeated calls with the same tile size would keep
    // interrupting the picture.
    if (id == m_streamId)
        return false;
    DebugOutput("selectStream for channel %d (%d x %d): old %d,  new %d\n", m_channelId, width, height, m_streamId, id);
    // Stored before changeStream, so that the reconnect finds the new id. The mutex has been
    // released by then, at the end of the inner block.
    m_streamId = id;
    changeStream();
    return true;
}

// Reports a choice without taking it: m_streamId stays and nothing reconnects. No agent gives -1,
// a missing record 0.
int QBaseMonitorStream::getAutoStreamID(int width, int height, bool flag)
{
    if (!m_pAgent)
        return -1;
    const int kind = streamKind(flag);
    QMutexLocker guard(&m_pAgent->m_dataMutex);
    auto& records = m_pAgent->m_vChannels;
    if (m_channelId < 0 || size_t(m_channelId) >= records.size() || !records[size_t(m_channelId)])
        return 0;
    return records[size_t(m_channelId)]->EvaluateAutoStream(width, height, kind);
}

std::vector<StreamInfo> QBaseMonitorStream::getStreamInfo()
{
    if (!m_pAgent)
        return {};
    QMutexLocker guard(&m_pAgent->m_dataMutex);
    auto& records = m_pAgent->m_vChannels;
    if (m_channelId < 0 || size_t(m_channelId) >= records.size() || !records[size_t(m_channelId)])
        return {};
    // The list is returned by value and built before the guard unlocks, so the caller needs no
    // lock to read it.
    return records[size_t(m_channelId)]->getStreamInfo();
}

// When there is no agent or no record, info is left as the caller passed it.
bool QBaseMonitorStream::getNowStreamSelect(StreamInfo* info)
{
    if (!m_pAgent || !info)
        return false;
    QMutexLocker guard(&m_pAgent->m_dataMutex);
    auto& records = m_pAgent->m_vChannels;
    if (m_channelId < 0 || size_t(m_channelId) >= records.size() || !records[size_t(m_channelId)])
        return false;
    return records[size_t(m_channelId)]->getNowStreamSelect(info);
}

// Changes the record only; the running stream keeps its id until selectStream next evaluates the
// choice.
int QBaseMonitorStream::setNowStreamSelect(int index)
{
    if (!m_pAgent)
        return 0;
    QMutexLocker guard(&m_pAgent->m_dataMutex);
    auto& records = m_pAgent->m_vChannels;
    if (m_channelId < 0 || size_t(m_channelId) >= records.size() || !records[size_t(m_channelId)])
        return 0;
    return records[size_t(m_channelId)]->setNowStreamSelect(index) ? 1 : 0;
}
