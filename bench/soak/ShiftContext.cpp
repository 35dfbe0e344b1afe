#include "ShiftContext.h"

#include <QRegularExpression>

ShiftContext::ShiftContext(SixteenTileSession& s, quint64 seed)
    : session(s), display(s.display), m_random(seed), m_log(s.tree.logDir())
{
}

int ShiftContext::pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

int ShiftContext::between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

void ShiftContext::beginStep()
{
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
    static const QRegularExpression gapLine(QStringLiteral("GUI thread gap: (\\d+) ms\n"));
    const QByteArray fresh = m_log.poll();
    if (fresh.isEmpty())
        return;
    m_stepLog += fresh;
    for (auto it = gapLine.globalMatch(QString::fromLatin1(fresh)); it.hasNext();) {
        const qint64 gap = it.next().captured(1).toLongLong();
        m_stepLongestGapMs = qMax(m_stepLongestGapMs, gap);
        m_runLongestGapMs = qMax(m_runLongestGapMs, gap);
    }
}

bool ShiftContext::waitLog(const QByteArray& line, int count, int timeoutMs)
{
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
