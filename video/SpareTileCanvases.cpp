/*
 * Lends canvas images out and takes them back, with one mutex guarding the list. take moves an
 * image out of the list, so the borrower owns it alone until give hands it back. give sorts out
 * what is not worth keeping, and dropSize clears out one size.
 */
#include "video/SpareTileCanvases.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <utility>

SpareTileCanvases& SpareTileCanvases::shared()
{
    // Never destroyed: a tile deleted late in the program's exit still
    // finds it.
    static SpareTileCanvases* spares = new SpareTileCanvases;
    return *spares;
}

quint64 SpareTileCanvases::newStamp()
{
    // Counted up before it is returned, so the first stamp is 1 and 0 stays free to mean unknown.
    static std::atomic<quint64> last{0};
    return ++last;
}

SpareTileCanvases::Spare SpareTileCanvases::take(QSize size, quint64 stamp)
{
    QMutexLocker locker(&m_mutex);
    auto found = std::find_if(m_spares.begin(), m_spares.end(),
                              [&](const Spare& spare) { return spare.stamp == stamp && spare.image.size() == size; });
    // Without a matching stamp any image of the size will do; the stamp returned with it tells the
    // caller that its surroundings differ.
    if (found == m_spares.end())
        found = std::find_if(m_spares.begin(), m_spares.end(),
                             [&](const Spare& spare) { return spare.image.size() == size; });
    if (found == m_spares.end())
        return Spare();
    Spare spare = std::move(*found);
    m_spares.erase(found);
    return spare;
}

void SpareTileCanvases::give(Spare spare)
{
    // Pixels still shared with another QImage would be deep-copied at the next write, which would
    // undo the gain of reuse.
    if (spare.image.isNull() || !spare.image.isDetached())
        return;
    QMutexLocker locker(&m_mutex);
    const QSize size = spare.image.size();
    const auto ofTheSize =
        std::count_if(m_spares.begin(), m_spares.end(), [&](const Spare& kept) { return kept.image.size() == size; });
    if (ofTheSize < kMostOfASize)
        m_spares.push_back(std::move(spare));
}

void SpareTileCanvases::dropSize(QSize size)
{
    // Declared outside the locked block, so the pixel memory is freed after the mutex is released
    // and other threads do not wait for it.
    std::vector<Spare> dropped;
    {
        QMutexLocker locker(&m_mutex);
        const auto firstDropped = std::stable_partition(m_spares.begin(), m_spares.end(),
                                                        [&](const Spare& spare) { return spare.image.size() != size; });
        std::move(firstDropped, m_spares.end(), std::back_inserter(dropped));
        m_spares.erase(firstDropped, m_spares.end());
    }
}
