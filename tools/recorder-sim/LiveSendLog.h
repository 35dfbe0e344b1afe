#pragma once

// When each live picture left the simulator, channel by channel, on the
// simulator's clock: kept only while a measurement asks for it (the pacing
// bench times a picture's way to the screen from its sending).

#include <QMutex>

#include <map>
#include <vector>

namespace recsim {

class LiveSendLog {
public:
    // Off by default: a long demo would keep every picture's time.
    void setEnabled(bool on);

    // A live stream of the channel starts: the times of its earlier
    // streams go. Returns the stream's number, for pictureSent.
    int streamStarted(int channel);
    // Picture k of the stream (k counted from its start) left at ms on the
    // simulator's clock; kept only for the channel's newest stream.
    void pictureSent(int channel, int stream, double ms);

    // The times of the channel's newest stream, picture 0 first; empty when
    // none was logged.
    std::vector<double> sentMs(int channel) const;

private:
    struct Stream {
        int number = 0;
        std::vector<double> sentMs;
    };
    mutable QMutex m_mutex;
    bool m_enabled = false;
    int m_streams = 0;
    std::map<int, Stream> m_newest;
};

}  // namespace recsim
