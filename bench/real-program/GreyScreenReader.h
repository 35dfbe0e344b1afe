#pragma once
// Reads the pictures of VirtualDisplay::startGreyCapture in order, each with
// the time it was grabbed (seconds since the epoch), so that a slow reader
// still times what the screen showed when.

#include <QByteArray>
#include <QProcess>

#include <deque>

class GreyScreenReader {
public:
    GreyScreenReader(QProcess& grabber, qsizetype pictureBytes) : m_grabber(grabber), m_pictureBytes(pictureBytes) {}

    // Takes what the grabber wrote; false when it has stopped.
    bool readMore(int waitMs);
    // The next picture grabbed and its grab time; nullptr until both are in.
    // The picture stays valid until the next call.
    const quint8* next(double* grabSeconds);
    // Drops every whole picture read so far.
    void skipAll();

private:
    void readTimes();

    QProcess& m_grabber;
    qsizetype m_pictureBytes;
    QByteArray m_pixels;
    qsizetype m_consumed = 0;
    QByteArray m_messages;
    std::deque<double> m_grabTimes;
    qint64 m_timeBaseNum = 1;
    qint64 m_timeBaseDen = 1000000;
};
