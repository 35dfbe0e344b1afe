/*
 * Copies rectangles of an X screen into one System V shared memory segment and turns them into
 * grey. The constructor connects, creates the segment and has both this process and the server
 * attach it; m_shared is set only once all of that has worked, and grab and the detaching depend
 * on it. A grab packs its areas one behind the other in the segment and converts them after the
 * last reply, so a failed grab leaves the earlier grey pictures as they were.
 */
#include "ShmScreenReader.h"

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>

namespace {

// The whole virtual screen at 4 bytes a pixel.
constexpr size_t kSharedBytes = size_t(1920) * 1080 * 4;

// ITU-R BT.601 luma from the server's 32-bit pixels (blue, green, red,
// unused in memory), as the simulator's pictures carry their code in luma.
void toGrey(const quint8* pixels, size_t count, quint8* grey)
{
    // The weights add up to 256, so white gives 255 * 256 >> 8 = 255 and no sum leaves the range
    // of a byte.
    for (size_t i = 0; i < count; ++i, pixels += 4)
        grey[i] = quint8((29 * pixels[0] + 150 * pixels[1] + 77 * pixels[2]) >> 8);
}

}  // namespace

ShmScreenReader::ShmScreenReader(const QString& display)
{
    m_connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(m_connection))
        return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(m_connection, &xcb_shm_id);
    if (!shm || !shm->present)
        return;
    m_sharedId = shmget(IPC_PRIVATE, kSharedBytes, IPC_CREAT | 0600);
    if (m_sharedId < 0)
        return;
    void* shared = shmat(m_sharedId, nullptr, 0);
    m_segment = xcb_generate_id(m_connection);
    // The check waits for the server's answer, so its attach is settled before the segment is
    // marked for removal below.
    xcb_generic_error_t* error =
        xcb_request_check(m_connection, xcb_shm_attach_checked(m_connection, m_segment, quint32(m_sharedId), 0));
    // Gone with the last detach, also when this process ends without one.
    shmctl(m_sharedId, IPC_RMID, nullptr);
    if (error || shared == reinterpret_cast<void*>(-1)) {
        std::free(error);
        if (shared != reinterpret_cast<void*>(-1))
            shmdt(shared);
        return;
    }
    m_shared = static_cast<quint8*>(shared);
}

ShmScreenReader::~ShmScreenReader()
{
    if (m_shared) {
        xcb_shm_detach(m_connection, m_segment);
        // xcb only queues the detach; the flush sends it.
        xcb_flush(m_connection);
        shmdt(m_shared);
    }
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool ShmScreenReader::grab(const std::vector<QRect>& areas)
{
    if (!m_shared)
        return false;
    std::vector<xcb_shm_get_image_cookie_t> cookies;
    std::vector<size_t> offsets;
    size_t offset = 0;
    for (const QRect& area : areas) {
        const size_t bytes = size_t(area.width()) * size_t(area.height()) * 4;
        if (area.isEmpty() || offset + bytes > kSharedBytes)
            return false;
        cookies.push_back(xcb_shm_get_image(m_connection, m_root, qint16(area.x()), qint16(area.y()),
                                            quint16(area.width()), quint16(area.height()), ~0u,
                                            XCB_IMAGE_FORMAT_Z_PIXMAP, m_segment, quint32(offset)));
        offsets.push_back(offset);
        // Two bands of 474x8 take 15168 bytes each, so the second starts at 15168.
        offset += bytes;
    }
    bool ok = true;
    for (const xcb_shm_get_image_cookie_t& cookie : cookies) {
        xcb_shm_get_image_reply_t* reply = xcb_shm_get_image_reply(m_connection, cookie, nullptr);
        // The reply is fetched even after a failure, so each one is collected and freed. toGrey
        // relies on the pixel layout this depth check stands for.
        ok = ok && reply && reply->depth == 24;
        std::free(reply);
    }
    if (!ok)
        return false;
    m_grey.resize(areas.size());
    for (size_t i = 0; i < areas.size(); ++i) {
        const size_t pixels = size_t(areas[i].width()) * size_t(areas[i].height());
        m_grey[i].resize(pixels);
        toGrey(m_shared + offsets[i], pixels, m_grey[i].data());
    }
    return true;
}
