/*
 * Chooses which of a channel's offered streams to show, and builds the camera's web address. The
 * automatic choice compares the tile's area with the pixel count of each stream's resolution,
 * while the user's choice is stored as stream id, format and resolution and looked up again later.
 * Both work on m_vStreams and depend on its order, since the first match wins and the last stream
 * is the fallback. EvaluateStream in automatic mode writes the same selection fields as
 * setNowStreamSelect, so an automatic evaluation replaces the user's choice; EvaluateAutoStream
 * only computes.
 */
#include "recorder/KeloChannelStatus.h"

#include "core/DebugLog.h"

#include <algorithm>

KeloChannelStatus::KeloChannelStatus() = default;
KeloChannelStatus::~KeloChannelStatus() = default;

std::vector<StreamInfo> KeloChannelStatus::getStreamInfo() const { return m_vStreams; }

bool KeloChannelStatus::getNowStreamSelect(StreamInfo* out) const
{
    if (out != nullptr) {
        out->nStreamId = m_nNowStreamId;
        out->strFcc = m_strNowFcc;
        out->nResolution = m_nNowResolution;
    }
    return true;
}

// index is a position in m_vStreams, not a stream id. The three values are copied instead of the
// position, so the choice can still be found after the list was sorted or read anew. A bad index
// leaves the earlier choice in place.
bool KeloChannelStatus::setNowStreamSelect(int index)
{
    if (index < 0 || index >= static_cast<int>(m_vStreams.size()))
        return false;
    const StreamInfo& stream = m_vStreams[static_cast<size_t>(index)];
    m_nNowStreamId = stream.nStreamId;
    m_strNowFcc = stream.strFcc;
    m_nNowResolution = stream.nResolution;
    DebugOutput("setNowStreamSelect-%d %d %s\n", stream.nStreamId, stream.nResolution, stream.strFcc.c_str());
    return true;
}

int KeloChannelStatus::pixelCountOf(const StreamInfo& stream) const
{
    // An unknown resolution counts as 0 pixels, so it never meets a positive minimum and the table
    // is not read out of bounds.
    if (stream.nResolution < 0 || stream.nResolution >= kResolutionCount)
        return 0;
    return m_nPixelCount[stream.nResolution];
}

const StreamInfo* KeloChannelStatus::firstWithPixelsAtLeast(int pixels) const
{
    for (const StreamInfo& stream : m_vStreams) {
        if (pixelCountOf(stream) >= pixels)
            return &stream;
    }
    return nullptr;
}

// The list must not be empty, which both callers check first. The pointer returned points into
// m_vStreams and is valid only until that list changes.
const StreamInfo* KeloChannelStatus::autoCandidate(int width, int height, int kind) const
{
    const StreamInfo* last = &m_vStreams.back();
    if (kind == 1 || m_vStreams.size() == 1)
        return last;
    // Widened before multiplying so that large sizes do not overflow; the area is cut to the int
    // maximum further down, where an int is needed.
    const long long area = static_cast<long long>(width) * height;
    const StreamInfo* candidate = nullptr;
    if (area < kLargeTileArea) {
        // With the default table a 320x240 tile has 76800 pixels, below 202752, and gets the first
        // stream of at least 101376. A 352x576 tile is exactly at the limit and goes on to the
        // branches below.
        candidate = firstWithPixelsAtLeast(m_nPixelCount[1]);
    } else if (kind == 2) {
        candidate = firstWithPixelsAtLeast(area > 0x7fffffff ? 0x7fffffff : static_cast<int>(area));
        if (candidate != nullptr && (candidate->strFcc == "ZIKL" || candidate->strFcc == "zIKL")) {
            // The first stream of the candidate's size is the one shown.
            const StreamInfo* first = firstWithPixelsAtLeast(pixelCountOf(*candidate));
            if (first != nullptr && pixelCountOf(*first) == pixelCountOf(*candidate) && first->nStreamId != -1)
                candidate = first;
        }
    } else {
        auto isIkl = [](const StreamInfo& s) { return s.strFcc == "ZIKL" || s.strFcc == "zIKL"; };
        auto firstIkl = [&](int pixels) -> const StreamInfo* {
            for (const StreamInfo& stream : m_vStreams) {
                if (pixelCountOf(stream) == pixels && isIkl(stream))
                    return &stream;
            }
            return nullptr;
        };
        // With the default table a 640x480 tile reaches 307200 and tries the 1228800 size first,
        // then 307200. A 500x500 tile has 250000 and starts at 307200. Only if neither size has a
        // stream of this format is any format taken that covers the area.
        if (area >= m_nPixelCount[2])
            candidate = firstIkl(m_nPixelCount[3]);
        if (candidate == nullptr || candidate->nStreamId == -1)
            candidate = firstIkl(m_nPixelCount[2]);
        if (candidate == nullptr || candidate->nStreamId == -1)
            candidate = firstWithPixelsAtLeast(area > 0x7fffffff ? 0x7fffffff : static_cast<int>(area));
    }
    if (candidate == nullptr || candidate->nStreamId == -1)
        candidate = last;
    DebugOutput("EvaluateStream-auto: %d %d\n", candidate->nStreamId, pixelCountOf(*candidate));
    return candidate;
}

int KeloChannelStatus::EvaluateStream(int width, int height, int kind, int mode)
{
    if (m_vStreams.empty())
        return 0;
    if (mode == 1) {
        for (const StreamInfo& stream : m_vStreams) {
            if (stream.nResolution == m_nNowResolution && stream.strFcc == m_strNowFcc
                && stream.nStreamId == m_nNowStreamId) {
                DebugOutput("User-EvaluateStream-ok: %d %d %s\n", stream.nStreamId, stream.nResolution,
                            stream.strFcc.c_str());
                return stream.nStreamId;
            }
        }
        // The chosen stream is no longer offered. The stored choice is kept, so it is found again
        // if the stream comes back.
        return -1;
    }
    const int result = autoCandidate(width, height, kind)->nStreamId;
    for (const StreamInfo& stream : m_vStreams) {
        if (stream.nStreamId == result) {
            m_nNowStreamId = stream.nStreamId;
            m_strNowFcc = stream.strFcc;
            m_nNowResolution = stream.nResolution;
        }
    }
    return result;
}

int KeloChannelStatus::EvaluateAutoStream(int width, int height, int kind)
{
    if (m_vStreams.empty())
        return 0;
    return autoCandidate(width, height, kind)->nStreamId;
}

// The sort must be stable: streams that compare equal keep their order, and that order decides
// which of them is picked.
void KeloChannelStatus::xSort() { std::stable_sort(m_vStreams.begin(), m_vStreams.end(), StreamResLesserThan()); }

std::string KeloChannelStatus::GetCameraUrl()
{
    const std::string* host = nullptr;
    int port = 0;
    if (!m_strHost2.empty()) {
        host = &m_strHost2;
        port = m_nPort2;
    } else if (!m_strHost1.empty()) {
        host = &m_strHost1;
        port = m_nPort1;
    }
    if (host == nullptr) {
        m_strCameraUrl.clear();
    } else if (port != 0 && port != 80) {
        m_strCameraUrl = "http://" + *host + ":" + std::to_string(port) + "/";
    } else {
        m_strCameraUrl = "http://" + *host + "/";
    }
    return m_strCameraUrl;
}
