#include "ListingFlood.h"

#include "Reply.h"

namespace recsim {

namespace {

// A trickled listing announces this many entries unless told otherwise: at
// one byte a slice it does not end within any test.
constexpr qint64 kTrickleEntries = 1000000;
constexpr int kChunkBytes = 64 * 1024;

}  // namespace

bool floodsListing(const Fault& fault) { return fault.listingEntries > 0 || fault.trickleMs > 0; }

ListingFlood::ListingFlood(const Fault& fault, bool days)
    : m_days(days), m_announced(fault.listingEntries > 0 ? fault.listingEntries : kTrickleEntries),
      m_trickleMs(fault.trickleMs)
{
    m_head = Reply::text(QByteArray()).bytes();
    // Folder listings carry a result code before the count; day listings a
    // second empty line.
    m_pending = m_days ? "\n\n" : "\n0\n";
    m_pending += QByteArray::number(m_announced) + '\n';
}

QByteArray ListingFlood::entryLine(qint64 index) const
{
    if (m_days)
        return QByteArray::number(20000101 + index % 1000000) + '\n';
    return "F 1 f" + QByteArray::number(index) + " 2024-05-01\n";
}

void ListingFlood::refill()
{
    while (m_pending.size() < kChunkBytes && m_made < m_announced)
        m_pending += entryLine(m_made++);
}

StreamProducer::Step ListingFlood::next()
{
    Step step;
    if (!m_head.isEmpty()) {
        // The header block goes out at once; a trickle starts with the body.
        step.bytes.swap(m_head);
        step.waitMs = m_trickleMs;
        return step;
    }
    refill();
    if (m_trickleMs > 0) {
        step.bytes = m_pending.left(1);
        m_pending.remove(0, 1);
        step.waitMs = m_trickleMs;
    } else {
        step.bytes.swap(m_pending);
    }
    step.end = m_pending.isEmpty() && m_made >= m_announced;
    return step;
}

}  // namespace recsim
