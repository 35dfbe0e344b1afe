/*
 * Counts listing requests down: with 2 granted, two takes succeed, the third logs and fails, and
 * later ones fail silently.
 */
#include "playback/search/ListingRequestBudget.h"

#include "core/DebugLog.h"

ListingRequestBudget::ListingRequestBudget(int requests) : m_granted(requests), m_left(requests) {}

bool ListingRequestBudget::take()
{
    if (m_left > 0) {
        --m_left;
        return true;
    }
    if (!m_reported) {
        m_reported = true;
        DebugOutput("QueryPlaybackFileListByHttp--search stopped after %d listing requests\n", m_granted);
    }
    return false;
}
