#pragma once
// Shared set-up of the stream tests: the recorder simulator on loopback, an
// agent whose channel records the streams read (no agent thread runs), the
// codec pool on the stand-in plug-ins, rights, and a tile that reads the
// frame code of every picture it is given.

#include "media/decode/QCodecPool.h"
#include "media/stream/VideoTileSink.h"
#include "recorder/KeloAgent.h"

#include "RecorderSim.h"

#include <QList>
#include <memory>
#include <mutex>
#include <vector>

struct SeenPicture {
    int width = 0;
    int height = 0;
    int channel = -1;  // -1: no readable code
    int frame = -1;
    long long timeStamp = 0;
};

class CodeReadingTile : public VideoTileSink {
public:
    void display(int format, int width, int height, const unsigned char* picture, long long timeStamp,
                 const char* channelName) override;
    QRect pictureRect() const override { return QRect(0, 0, 352, 240); }
    void updateVideoStatus(bool) override { ++statusUpdates; }
    std::vector<SeenPicture> seen() const;
    int count() const;
    int statusUpdates = 0;

private:
    mutable std::mutex m_lock;
    std::vector<SeenPicture> m_seen;
};

class StreamTestRig {
public:
    static constexpr const char* User = "admin";
    static constexpr const char* Password = "secret";

    explicit StreamTestRig(int channels = 1);
    ~StreamTestRig();

    recsim::RecorderSim sim;
    std::unique_ptr<QCodecPool> pool;
    std::unique_ptr<KeloAgent> agent;
    quint16 port() const { return sim.port(); }
    // Rights arrays of the session globals, every channel allowed.
    static void grantAllRights();
    // Serves events while waiting until count requests with the prefix were
    // logged in total.
    bool waitForRequests(const QByteArray& prefix, int count, int timeoutMs);
    // Milliseconds between the simulator's requests n-1 and n with the prefix.
    qint64 gapBetween(const QByteArray& prefix, int n) const;
};
