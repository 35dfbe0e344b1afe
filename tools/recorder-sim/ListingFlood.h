#pragma once

// The rec_file.cgi faults that never let a listing end in time: a listing
// that announces a huge number of entries and makes them up as the socket
// takes them, and a listing whose body trickles in one byte at a time.

#include "SimTypes.h"
#include "StreamProducer.h"

namespace recsim {

// Whether the fault replaces a listing reply with a ListingFlood.
bool floodsListing(const Fault& fault);

class ListingFlood : public StreamProducer {
public:
    // days: a func=2 reply (days) instead of a func=0 one (folder entries).
    ListingFlood(const Fault& fault, bool days);
    Step next() override;

private:
    QByteArray entryLine(qint64 index) const;
    void refill();

    bool m_days;
    qint64 m_announced;
    qint64 m_made = 0;
    int m_trickleMs;
    QByteArray m_head;     // status line and headers, until sent
    QByteArray m_pending;  // body made, not yet handed out
};

}  // namespace recsim
