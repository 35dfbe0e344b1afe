/*
 * Turns the program's growing log into the screen, page, PTZ channels and gap figures that the
 * soak's steps rely on. Waiting, holding and starting a step all go through readLog, which takes
 * the log's new part once, adds it to the step's log and updates the shared state line by line.
 * That state is therefore only as fresh as the last read.
 */
#include "ShiftContext.h"

#include <QRegularExpression>

ShiftContext::ShiftContext(SixteenTileSession& s, quint64 seed)
    : session(s), display(s.display), m_random(seed), m_log(s.tree.logDir())
{
    // What the program logged up to its first session is not the shift's.
    m_log.poll();
}

// Both ends of the distribution are inclusive, hence n - 1; n must be at least 1.
int ShiftContext::pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

int ShiftContext::between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

void ShiftContext::beginStep()
{
    // Read before clearing, so that a 300 ms gap logged since the last read still counts for the
    // run while the new step starts at 0.
    readLog();
    m_stepLog.clear();
    m_stepLongestGapMs = 0;
}

const QByteArray& ShiftContext::stepLog()
{
    readLog();
    return m_stepLog;
}

void ShiftContext::readLog()
{
    static const QRegularExpression gapLine(QStringLiteral("GUI thread gap: (\\d+) ms$"));
    static const QRegularExpression ptzLine(QStringLiteral("PTZ capability for monitor channel (\\d+): (\\d+)"));
    static const QRegularExpression pageLine(QStringLiteral("for video window 0 on page (\\d+)$"));
    const QByteArray fresh = m_log.poll();
    if (fresh.isEmpty())
        return;
    m_stepLog += fresh;
    for (const QByteArray& bytes : fresh.split('\n')) {
        const QString line = QString::fromLatin1(bytes);
        // However the session ended (logout, the recorder), the program is
        // on the login page now.
        if (line.contains(QLatin1String(shiftlog::kLoginPageShown)))
            state.screen = ShiftScreen::Login;
        if (line.contains(QLatin1String(shiftlog::kLoginBuildsWindows))) {
            // Stays set across reads, as a login's lines may arrive in several polls.
            m_inLogin = true;
            m_ptzChannels.clear();
        }
        else if (line.contains(QLatin1String(shiftlog::kLoginEnd.trimmed())))
            m_inLogin = false;
        const QRegularExpressionMatch ptz = ptzLine.match(line);
        if (ptz.hasMatch() && ptz.captured(2).toInt() != 0)
            m_ptzChannels.insert(ptz.captured(1).toInt());
        const QRegularExpressionMatch page = pageLine.match(line);
        if (page.hasMatch())
            state.page = page.captured(1).toInt();
        const QRegularExpressionMatch gap = gapLine.match(line);
        if (!gap.hasMatch())
            continue;
        const qint64 ms = gap.captured(1).toLongLong();
        if (m_inLogin) {
            m_loginLongestGapMs = qMax(m_loginLongestGapMs, ms);
            continue;
        }
        m_stepLongestGapMs = qMax(m_stepLongestGapMs, ms);
        m_runLongestGapMs = qMax(m_runLongestGapMs, ms);
    }
}

bool ShiftContext::waitLog(const QByteArray& line, int count, int timeoutMs)
{
    // The wait also stops when the program ends, so the count is checked again to tell the two
    // apart.
    return waitUntil([&] { return !running() || stepLog().count(line) >= count; }, timeoutMs)
        && stepLog().count(line) >= count;
}

bool ShiftContext::hold(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms && running()) {
        readLog();
        QTest::qWait(100);
    }
    return running();
}
