#pragma once
// Parts of the virtual display's screen read straight from the X server
// through shared memory (MIT-SHM over xcb), as 8-bit grey: a read of the
// tiles' frame-code bands takes well under a millisecond, so the screen can
// be looked at every few milliseconds without keeping the server from
// drawing the program's pictures.

#include <QRect>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <vector>

struct xcb_connection_t;

class ShmScreenReader {
public:
    // display: the X display's name, e.g. ":5".
    explicit ShmScreenReader(const QString& display);
    ~ShmScreenReader();
    ShmScreenReader(const ShmScreenReader&) = delete;
    ShmScreenReader& operator=(const ShmScreenReader&) = delete;

    // False when the display or its shared-memory extension could not be used.
    bool isOpen() const { return m_shared != nullptr; }

    // Reads every area of the screen, all asked for before the first answer
    // is awaited; false when the server refused one (an area off the screen,
    // more pixels than the shared segment holds).
    bool grab(const std::vector<QRect>& areas);
    // Area i of the last grab in grey, rows of the area's width.
    const quint8* grey(size_t i) const { return m_grey[i].data(); }

private:
    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
    quint32 m_segment = 0;
    int m_sharedId = -1;
    quint8* m_shared = nullptr;
    std::vector<std::vector<quint8>> m_grey;
};
