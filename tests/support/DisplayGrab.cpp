/*
 * Connects to the X server, finds the screen the display name selects, and fetches its root
 * window's pixels in one request, giving a null image at whichever step fails.
 */
#include "tests/support/DisplayGrab.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

QImage grabDisplay(const QString& displayName)
{
    int screenNumber = 0;
    const QByteArray name = displayName.toLocal8Bit();
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(name.constData(), &screenNumber), &xcb_disconnect);
    // xcb_connect returns an object even on failure, so the error is asked for here and the
    // deleter still releases it.
    if (xcb_connection_has_error(connection.get()))
        return {};
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    // A name such as ":5.1" sets screenNumber to 1, so the loop steps once.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem <= 0)
        return {};
    const xcb_screen_t* screen = screens.data;
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;
    const xcb_get_image_cookie_t cookie = xcb_get_image(connection.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                                        quint16(width), quint16(height), ~0u);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection.get(), cookie, nullptr), &std::free);
    // A 24-bit screen comes as 32 bits a pixel, blue first: Qt's RGB32.
    if (!reply || reply->depth != 24 || xcb_get_image_data_length(reply.get()) < width * height * 4)
        return {};
    // The QImage only borrows the reply's bytes; copy() detaches it before the reply is freed.
    return QImage(xcb_get_image_data(reply.get()), width, height, width * 4, QImage::Format_RGB32).copy();
}
