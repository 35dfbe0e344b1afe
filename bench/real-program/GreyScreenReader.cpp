/*
 * Pairs two outputs of the grabber process: raw pixels from its standard output and a log line for
 * each picture from its standard error. readMore gathers both, and next and skipAll take one
 * picture and one time together, since only their order ties them to each other.
 */
#include "GreyScreenReader.h"

#include <QRegularExpression>

bool GreyScreenReader::readMore(int waitMs)
{
    if (m_grabber.state() != QProcess::Running)
        return false;
    m_grabber.waitForReadyRead(waitMs);
    m_pixels += m_grabber.readAllStandardOutput();
    readTimes();
    return true;
}

void GreyScreenReader::readTimes()
{
    m_messages += m_grabber.readAllStandardError();
    static const QRegularExpression timeBase(QStringLiteral("time_base: (\\d+)/(\\d+)"));
    static const QRegularExpression grabTime(QStringLiteral("Parsed_showinfo.* n: *\\d+ pts: *(-?\\d+)"));
    // Only whole lines are parsed; a line cut off by the read stays in m_messages until its end
    // arrives.
    for (qsizetype end = m_messages.indexOf('\n'); end >= 0; end = m_messages.indexOf('\n')) {
        const QString line = QString::fromLatin1(m_messages.left(end));
        m_messages.remove(0, end + 1);
        const QRegularExpressionMatch base = timeBase.match(line);
        // A zero denominator would spoil every later time, so such a base is ignored and the
        // previous one kept.
        if (base.hasMatch() && base.captured(1).toLongLong() > 0 && base.captured(2).toLongLong() > 0) {
            m_timeBaseNum = base.captured(1).toLongLong();
            m_timeBaseDen = base.captured(2).toLongLong();
        }
        const QRegularExpressionMatch time = grabTime.match(line);
        // With a time base of 1/1000000, a pts of 1500000 becomes 1.5 seconds.
        if (time.hasMatch())
            m_grabTimes.push_back(double(time.captured(1).toLongLong()) * double(m_timeBaseNum)
                                  / double(m_timeBaseDen));
    }
}

const quint8* GreyScreenReader::next(double* grabSeconds)
{
    // Compacted only between pictures, so that a backlog is not moved once
    // a picture.
    if (m_consumed > 0 && m_consumed == m_pixels.size()) {
        m_pixels.clear();
        m_consumed = 0;
    } else if (m_consumed > 64 * m_pictureBytes) {
        m_pixels.remove(0, m_consumed);
        m_consumed = 0;
    }
    // Pixels and log lines arrive separately, so either may be ahead; nothing is consumed until
    // both are there.
    if (m_pixels.size() - m_consumed < m_pictureBytes || m_grabTimes.empty())
        return nullptr;
    const auto* picture = reinterpret_cast<const quint8*>(m_pixels.constData() + m_consumed);
    m_consumed += m_pictureBytes;
    *grabSeconds = m_grabTimes.front();
    m_grabTimes.pop_front();
    return picture;
}

void GreyScreenReader::skipAll()
{
    while (m_pixels.size() - m_consumed >= m_pictureBytes && !m_grabTimes.empty()) {
        m_consumed += m_pictureBytes;
        m_grabTimes.pop_front();
    }
}
