#pragma once

// Source of an open-ended reply body (frames of a live or playback stream).

#include <QByteArray>

namespace recsim {

class StreamProducer {
public:
    virtual ~StreamProducer() = default;

    struct Step {
        QByteArray bytes;    // written in one write (may be empty)
        int waitMs = 0;      // before the next call
        bool end = false;    // close the reply after `bytes`
        bool reset = false;  // end with RST instead of FIN
    };
    // Called on the server thread whenever the connection may write more.
    virtual Step next() = 0;
};

}  // namespace recsim
