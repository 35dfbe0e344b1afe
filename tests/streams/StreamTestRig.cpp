/*
 * Brings up the simulator, codec pool and agent that the stream tests share, and turns displayed
 * pictures into records a test can check. The constructor starts the simulator before it creates
 * the agent, because the agent is given the simulator's port. During a test, display() reduces
 * each picture to luma, looks for a frame code and appends the result under a lock; seen() and
 * count() take the same lock, so they can be called while pictures still arrive.
 */
#include "StreamTestRig.h"

#include "FrameCode.h"
#include "core/SessionGlobals.h"
#include "media/frame/MediaFrameData.h"
#include "recorder/KeloAgentAccess.h"
#include "recorder/ProtocolTimers.h"

#include <QMutexLocker>
#include <QTest>
#include <cstdlib>

// Each call adds one record, even for a null picture, another format or an unreadable code;
// channel and frame then stay -1.
void CodeReadingTile::display(int format, int width, int height, const unsigned char* picture, long long timeStamp,
                              const char*)
{
    SeenPicture seen;
    seen.width = width;
    seen.height = height;
    seen.timeStamp = timeStamp;
    QByteArray luma;
    if (format == MediaOutputFormat::BGR24 && picture && width > 0 && height > 0) {
        // BGR24 rows: a luma plane good enough for the black and white band.
        luma = QByteArray(qsizetype(width) * height, '\0');
        for (int i = 0; i < width * height; ++i) {
            const unsigned char* p = picture + size_t(i) * 3;
            // Green counts twice, so the result stays within a byte: white gives (255 + 510 + 255)
            // / 4 = 255, black gives 0.
            luma[i] = char((p[0] + 2 * p[1] + p[2]) / 4);
        }
    } else if (format == MediaOutputFormat::I420 && picture && width > 0 && height > 0) {
        luma = QByteArray(reinterpret_cast<const char*>(picture), qsizetype(width) * height);  // the first plane
    }
    recsim::FrameCode code;
    if (!luma.isEmpty()
        && recsim::readFrameCode(reinterpret_cast<const quint8*>(luma.constData()), width, width, height, &code)) {
        seen.channel = code.channel;
        seen.frame = code.frame;
    }
    // Locked only for the append; the conversion and code reading above work on local data.
    std::lock_guard<std::mutex> guard(m_lock);
    m_seen.push_back(seen);
}

std::vector<SeenPicture> CodeReadingTile::seen() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_seen;
}

int CodeReadingTile::count() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return int(m_seen.size());
}

StreamTestRig::StreamTestRig(int channels)
{
    sim.setCredentials(User, Password);
    sim.setStrictAuth(true);
    sim.setChannelCount(channels);
    sim.start();
    pool = std::make_unique<QCodecPool>(QStringLiteral(POMIX_STREAMS_PLUGIN_DIR));
    pool->searchCodec();
    agent = std::make_unique<KeloAgent>("127.0.0.1", sim.port(), User, Password);
    {
        // The records are replaced and filled in under one lock. The block ends before
        // grantAllRights() takes the rights lock, so the two are not nested.
        QMutexLocker guard(&agent->m_dataMutex);
        KeloAgentAccess::remakeChannels(agent.get(), channels);
        for (KeloChannelStatus* record : agent->m_vChannels) {
            record->m_bConfigured = true;
            record->m_bAudio = true;
            record->m_nPtzCapability = -1;
        }
    }
    grantAllRights();
}

StreamTestRig::~StreamTestRig() { sim.stop(); }

void StreamTestRig::grantAllRights()
{
    QMutexLocker guard(&rightsListLock());
    for (unsigned char** list : {&monitor_auth_list, &playback_auth_list, &ptz_auth_list, &audio_auth_list}) {
        // An array that already exists is kept and overwritten in place, so it must hold at least
        // kMaxChannels bytes.
        if (!*list)
            *list = static_cast<unsigned char*>(calloc(ProtocolCounts::kMaxChannels, 1));
        memset(*list, 1, ProtocolCounts::kMaxChannels);
    }
}

qint64 StreamTestRig::gapBetween(const QByteArray& prefix, int n) const
{
    const auto list = sim.requests(prefix);
    // Request 0 has no predecessor: with three logged, n may be 1 or 2, and anything else gives
    // -1.
    if (n <= 0 || n >= list.size())
        return -1;
    return list[n].msecs - list[n - 1].msecs;
}

bool StreamTestRig::waitForRequests(const QByteArray& prefix, int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return sim.requests(prefix).size() >= count; }, timeoutMs);
}
