#pragma once
// The recorder's answers that a request beside the GUI thread must live
// through, as rows of a data-driven test: a stall, a trickle, a megabyte of
// junk and a listing of 100 000 entries. Each row also holds the end the
// test expects after that answer.

#include "RecorderSim.h"

#include <QByteArray>
#include <QList>
#include <QTest>

Q_DECLARE_METATYPE(recsim::Fault)

namespace simfaults {

// A whole reply of a megabyte of lines that mean nothing.
inline QByteArray megabyteOfJunk()
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n"
        + QByteArray("F 1 <junk> not a listing line\n").repeated((1 << 20) / 30);
}

// The next answer held `delayMs`, then given as usual.
inline recsim::Fault heldOnce(int delayMs)
{
    recsim::Fault held;
    held.delayMs = delayMs;
    held.times = 1;
    return held;
}

// The columns "fault" and `column` (the end expected), one row per fault:
// the junk for every request, the others for the first. A stalled request
// ends on its budget; the trickle sends a byte every 5 ms (listings) or
// pieces of a byte every `trickleDelayMs` (other replies); the flood is a
// listing of 100 000 entries, or for a request without listings
// `hugeReply`, a whole reply of the recorder's own kind too large to be one.
inline void addFaultRows(const QList<bool>& expected, const char* column, const QByteArray& hugeReply = {},
                         int trickleDelayMs = 0)
{
    QTest::addColumn<recsim::Fault>("fault");
    QTest::addColumn<bool>(column);
    recsim::Fault stalled;
    stalled.stall = true;
    stalled.times = 1;
    QTest::newRow("stalled") << stalled << expected[0];
    recsim::Fault trickle;
    if (trickleDelayMs > 0) {
        trickle.pieceSize = 1;
        trickle.pieceDelayMs = trickleDelayMs;
    } else {
        trickle.trickleMs = 5;
    }
    trickle.times = 1;
    QTest::newRow("trickle") << trickle << expected[1];
    recsim::Fault junk;
    junk.rawReply = megabyteOfJunk();
    QTest::newRow("a megabyte of junk") << junk << expected[2];
    recsim::Fault flood;
    if (hugeReply.isEmpty())
        flood.listingEntries = 100000;
    else
        flood.rawReply = hugeReply;
    flood.times = 1;
    QTest::newRow(hugeReply.isEmpty() ? "100 000 entries" : "a huge reply") << flood << expected[3];
}

}  // namespace simfaults
