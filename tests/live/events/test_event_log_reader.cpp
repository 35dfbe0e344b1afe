// The event log's reply reader and the poll state both polls share: a table
// of reply bodies with the events each gives, the cuts at UTF-8 boundaries,
// and what a reply carries over to the next poll.
#include "live/events/EventLogParser.h"
#include "live/events/EventLogPollState.h"

#include <QtTest>

#include <limits>

namespace {

std::string eventText(int seq, int id = 1, const std::string& msg = "Motion detected",
                      const std::string& date = "2026/12/14 10:00:00")
{
    return "<info>\n<event_ID>" + std::to_string(id)
        + "</event_ID><type>Motion</type>\n<camera>3</camera><level>2</level>\n<date_time>" + date
        + "</date_time>\n<msg>" + msg + "</msg>\n<seq_num>" + std::to_string(seq) + "</seq_num>\n</info>\n";
}

QList<int> seqsOf(const EventLogReply& reply)
{
    QList<int> seqs;
    for (const EventLogEntry& e : reply.events)
        seqs << e.seqNum;
    return seqs;
}

EventLogReply replyOf(int max, QList<std::pair<int, int>> seqAndId)
{
    EventLogReply reply;
    reply.hasMaxSeqNum = max >= 0;
    reply.maxSeqNum = max;
    for (auto [seq, id] : seqAndId) {
        EventLogEntry e;
        e.seqNum = seq;
        e.eventId = id;
        e.msg = "event " + std::to_string(seq);
        reply.events.push_back(e);
    }
    return reply;
}

// A body of piece repeated, cut to bytes.
std::string repeatedTo(const std::string& piece, size_t bytes)
{
    std::string body;
    body.reserve(bytes + piece.size());
    while (body.size() < bytes)
        body += piece;
    body.resize(bytes);
    return body;
}

// Where the readings' results go, so that none is left out as unused.
volatile size_t eventsSeen = 0;

// Nanoseconds of reading body times times in a row.
qint64 readingNs(const std::string& body, int times)
{
    QElapsedTimer clock;
    clock.start();
    size_t events = 0;
    for (int i = 0; i < times; ++i)
        events += parseEventLog(body).events.size();
    const qint64 took = clock.nsecsElapsed();
    eventsSeen = events;
    return took;
}

// The best times of reading many small bodies and one large one of the
// same total length, measured in turns so that both meet the same machine;
// a try the machine held up does not count.
struct ReadingTimes {
    qint64 smallNs = std::numeric_limits<qint64>::max();
    qint64 largeNs = std::numeric_limits<qint64>::max();
};

ReadingTimes bestReadingTimes(const std::string& small, int times, const std::string& large, qint64 slack)
{
    constexpr int kLeastTries = 3;
    constexpr int kMostTries = 10;
    ReadingTimes best;
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        best.smallNs = qMin(best.smallNs, readingNs(small, times));
        best.largeNs = qMin(best.largeNs, readingNs(large, 1));
        // More tries only while the large body is near its bound: a reading
        // twice past it is no held-up try.
        const bool near = best.largeNs > slack * best.smallNs && best.largeNs <= 2 * slack * best.smallNs;
        if (attempt + 1 >= kLeastTries && !near)
            break;
    }
    return best;
}

}  // namespace

class TestEventLogReader : public QObject {
    Q_OBJECT
private slots:
    void bodies_data();
    void bodies();
    void readingTimeGrowsWithTheBodyAlone_data();
    void readingTimeGrowsWithTheBodyAlone();
    void fieldsFromTheirOwnTags();
    void abortStopsTheReading();
    void valuesAsRead();
    void textsCutAtCharacterBoundaries();
    void secondsBack();
    void replyTakenIn();
    void diskErrorKeptEvenWhenNotAdded();
};

void TestEventLogReader::bodies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<int>>("seqs");
    QTest::addColumn<int>("maxSeqNum");  // -1: none given
    const std::string two = eventText(5) + eventText(6);
    QTest::newRow("as the recorder sends it")
        << QByteArray::fromStdString("<max_seq_num>6</max_seq_num>\n" + two) << QList<int>{5, 6} << 6;
    QTest::newRow("CR LF lines") << QByteArray::fromStdString("<max_seq_num>6</max_seq_num>\r\n" + eventText(6))
                                 << QList<int>{6} << 6;
    QTest::newRow("out of order, one line")
        << QByteArray("<max_seq_num>9</max_seq_num><info><seq_num>9</seq_num><msg>m</msg><date_time>d</date_time>"
                      "<level>1</level><camera>2</camera><type>t</type><event_ID>7</event_ID></info>")
        << QList<int>{9} << 9;
    QTest::newRow("blank line between events")
        << QByteArray::fromStdString("<max_seq_num>6</max_seq_num>\n" + eventText(5) + "\n\n" + eventText(6))
        << QList<int>{5, 6} << 6;
    QTest::newRow("stray line between events")
        << QByteArray::fromStdString("<max_seq_num>6</max_seq_num>\n" + eventText(5) + "garbage\n" + eventText(6))
        << QList<int>{5, 6} << 6;
    std::string missing = eventText(5);
    missing.erase(missing.find("<level>"), std::string("<level>2</level>").size());
    QTest::newRow("a missing field drops the event")
        << QByteArray::fromStdString("<max_seq_num>6</max_seq_num>\n" + missing + eventText(6)) << QList<int>{6} << 6;
    std::string unclosed = eventText(5);
    unclosed.replace(unclosed.find("</msg>"), 6, "");
    QTest::newRow("an unclosed text drops the event")
        << QByteArray::fromStdString(unclosed + eventText(6)) << QList<int>{6} << -1;
    std::string noEnd = eventText(5);
    noEnd.erase(noEnd.find("</info>"));
    QTest::newRow("next block begins before the end")
        << QByteArray::fromStdString(noEnd + eventText(6)) << QList<int>{5, 6} << -1;
    QTest::newRow("reply cut inside the last event")
        << QByteArray::fromStdString(eventText(5) + eventText(6).substr(0, 40)) << QList<int>{5} << -1;
    QTest::newRow("number out of range") << QByteArray::fromStdString(
        eventText(5) + eventText(6).replace(eventText(6).find("<seq_num>6"), 10, "<seq_num>99999999999"))
                                         << QList<int>{5} << -1;
    QTest::newRow("number with text") << QByteArray::fromStdString(
        eventText(5).replace(eventText(5).find("<camera>3"), 9, "<camera>3x"))
                                      << QList<int>{} << -1;
    QTest::newRow("max inside a block is not the reply's")
        << QByteArray("<info><max_seq_num>50</max_seq_num></info><max_seq_num>7</max_seq_num>") << QList<int>{} << 7;
    QTest::newRow("empty") << QByteArray() << QList<int>{} << -1;
    // Read in one pass: looking for each block's end through the rest of
    // the reply would take minutes here.
    QTest::newRow("a whole reply of unclosed blocks")
        << QByteArray("<info>").repeated(int(EventLogLimits::kBodyMaximum / 6))
            + QByteArray::fromStdString(eventText(6))
        << QList<int>{} << -1;
    QTest::newRow("a whole reply of unclosed max_seq_num")
        << QByteArray("<max_seq_num>").repeated(int(EventLogLimits::kBodyMaximum / 13)) << QList<int>{} << -1;
    QTest::newRow("unclosed max_seq_num before a closed one")
        << QByteArray("<max_seq_num>").repeated(int(EventLogLimits::kBodyMaximum / 26)) + "<max_seq_num>8</max_seq_num>"
            + QByteArray::fromStdString(eventText(8))
        << QList<int>{8} << 8;
    QTest::newRow("a whole block of unclosed fields")
        << QByteArray("<info>") + QByteArray("<msg><seq_num><type>").repeated(int(EventLogLimits::kBodyMaximum / 21))
        << QList<int>{} << -1;
    QTest::newRow("a field quoted in msg is not the event's")
        << QByteArray::fromStdString(eventText(5, 1, "see <seq_num>99</seq_num> and <camera>7</camera>"))
        << QList<int>{5} << -1;
    QTest::newRow("a field quoted in msg before its own")
        << QByteArray("<info><msg>was <seq_num>99</seq_num></msg><seq_num>4</seq_num><event_ID>1</event_ID>"
                      "<type>t</type><camera>2</camera><level>1</level><date_time>d</date_time></info>")
        << QList<int>{4} << -1;
    QTest::newRow("only a quoted field: the event has none")
        << QByteArray("<info><msg>was <seq_num>99</seq_num></msg><event_ID>1</event_ID>"
                      "<type>t</type><camera>2</camera><level>1</level><date_time>d</date_time></info>")
        << QList<int>{} << -1;
}

void TestEventLogReader::bodies()
{
    QFETCH(QByteArray, body);
    const EventLogReply reply = parseEventLog(std::string_view(body.constData(), size_t(body.size())));
    QTEST(seqsOf(reply), "seqs");
    QFETCH(int, maxSeqNum);
    QCOMPARE(reply.hasMaxSeqNum, maxSeqNum >= 0);
    if (maxSeqNum >= 0)
        QCOMPARE(reply.maxSeqNum, maxSeqNum);
}

// The time taken grows with the body's length alone: a 1 MiB body is read
// in at most kSlack times the time of sixty-four 16 KiB bodies of the same
// kind. A reader that searched the rest of the body from every tag would
// take up to sixty-four times as long (and a 1 MiB body tens of seconds).
// Both are measured in the same run, so a loaded machine or a sanitizer
// build slows both alike.
void TestEventLogReader::readingTimeGrowsWithTheBodyAlone_data()
{
    QTest::addColumn<QByteArray>("piece");
    QTest::newRow("events as the recorder sends them") << QByteArray::fromStdString(eventText(5) + eventText(6));
    QTest::newRow("unclosed blocks") << QByteArray("<info>");
    QTest::newRow("unclosed max_seq_num") << QByteArray("<max_seq_num>");
    QTest::newRow("unclosed fields in blocks") << QByteArray("<info><msg><seq_num><type><camera>");
    QTest::newRow("unclosed texts in one block") << QByteArray("<msg><date_time><type>");
    QTest::newRow("closing tags without opening ones") << QByteArray("</info></msg></seq_num>");
}

void TestEventLogReader::readingTimeGrowsWithTheBodyAlone()
{
    QFETCH(QByteArray, piece);
    constexpr size_t kSmall = 16 * 1024;
    constexpr int kTimes = int(EventLogLimits::kBodyMaximum / kSmall);
    constexpr qint64 kSlack = 8;
    const std::string small = repeatedTo(piece.toStdString(), kSmall);
    const std::string large = repeatedTo(piece.toStdString(), EventLogLimits::kBodyMaximum);
    const ReadingTimes best = bestReadingTimes(small, kTimes, large, kSlack);
    QVERIFY2(best.largeNs <= kSlack * best.smallNs,
             qPrintable(
                 QStringLiteral("1 MiB: %1 us, 64 x 16 KiB: %2 us").arg(best.largeNs / 1000).arg(best.smallNs / 1000)));
}

void TestEventLogReader::fieldsFromTheirOwnTags()
{
    const EventLogReply reply =
        parseEventLog(eventText(5, 1, "<camera>9</camera><level>9</level><seq_num>99</seq_num><type>x</type>"));
    QCOMPARE(reply.events.size(), size_t(1));
    const EventLogEntry& e = reply.events.front();
    QCOMPARE(e.seqNum, 5);
    QCOMPARE(e.camera, 3);
    QCOMPARE(e.level, 2);
    QCOMPARE(e.type, std::string("Motion"));
    QCOMPARE(e.msg, std::string("<camera>9</camera><level>9</level><seq_num>99</seq_num><type>x</type>"));
}

void TestEventLogReader::abortStopsTheReading()
{
    std::string body;
    for (int seq = 1; seq <= 1000; ++seq)
        body += eventText(seq);
    int abortFlag = 0;
    QCOMPARE(parseEventLog(body, &abortFlag).events.size(), size_t(1000));
    abortFlag = 1;
    const EventLogReply stopped = parseEventLog(body, &abortFlag);
    QVERIFY(stopped.aborted);
    QVERIFY(stopped.events.empty());
}

void TestEventLogReader::valuesAsRead()
{
    const EventLogReply reply = parseEventLog(
        "<info><event_ID> 8193 </event_ID><type>Disk</type><camera>-1</camera><level>+1</level>"
        "<date_time>2026/12/14 10:00:00</date_time><msg><b>HDD</b> full &amp; more</msg><seq_num>12</seq_num></info>");
    QCOMPARE(reply.events.size(), size_t(1));
    const EventLogEntry& e = reply.events.front();
    QCOMPARE(e.eventId, 8193);
    QCOMPARE(e.camera, -1);
    QCOMPARE(e.level, 1);
    QCOMPARE(e.type, std::string("Disk"));
    QCOMPARE(e.dateTime, std::string("2026/12/14 10:00:00"));
    // Markup stays as sent: the table shows it as text.
    QCOMPARE(e.msg, std::string("<b>HDD</b> full &amp; more"));
    QVERIFY(isDiskErrorEvent(8192) && isDiskErrorEvent(8193) && isDiskErrorEvent(8195) && !isDiskErrorEvent(8194));
}

void TestEventLogReader::textsCutAtCharacterBoundaries()
{
    // 510 ASCII bytes and a three-byte character: the character does not fit
    // whole in 511 bytes and goes.
    const std::string longMsg = std::string(510, 'a') + "\xE2\x82\xAC" + "tail";
    const std::string longType = std::string(62, 't') + "\xC3\xA9";
    const EventLogReply reply =
        parseEventLog(eventText(1, 1, longMsg).replace(eventText(1).find("Motion"), 6, longType));
    QCOMPARE(reply.events.size(), size_t(1));
    QCOMPARE(reply.events.front().msg, std::string(510, 'a'));
    QCOMPARE(reply.events.front().type, std::string(62, 't'));
    QCOMPARE(cutAtUtf8Boundary("ab\xC3\xA9", 4), std::string("ab\xC3\xA9"));
    QCOMPARE(cutAtUtf8Boundary("ab\xC3\xA9", 3), std::string("ab"));
    QCOMPARE(cutAtUtf8Boundary(std::string(600, 'x'), EventLogLimits::kMsgMaximum).size(), size_t(511));
}

// First poll 30 s; then the span since the last success; a cap for the GUI
// poll only; a clock set back asks for the first span again.
void TestEventLogReader::secondsBack()
{
    EventLogPollState state;
    QCOMPARE(state.secondsBack(1000, 0), 30);
    QCOMPARE(state.secondsBack(1100, 1800), 30);
    state.noteSuccess(1000);
    QCOMPARE(state.secondsBack(1045, 0), 45);
    QCOMPARE(state.secondsBack(1000 + 7200, 0), 7200);
    QCOMPARE(state.secondsBack(1000 + 7200, 1800), 1800);
    QCOMPARE(state.secondsBack(900, 0), 30);
    QCOMPARE(state.secondsBack(1000 + (1LL << 40), 0), INT_MAX);
    state.reset();
    QCOMPARE(state.secondsBack(5000, 0), 30);
}

void TestEventLogReader::replyTakenIn()
{
    EventLogPollState state;
    // After reset every event counts, whatever its number.
    QCOMPARE(state.takeReply(replyOf(56, {{3, 1}, {56, 1}}), nullptr).size(), size_t(2));
    QCOMPARE(state.lastMaxSeqNum(), 56);
    const std::vector<EventLogEntry> fresh = state.takeReply(replyOf(57, {{55, 1}, {56, 1}, {57, 1}}), nullptr);
    QCOMPARE(fresh.size(), size_t(1));
    QCOMPARE(fresh.front().seqNum, 57);
    // No maximum given: the last one stays, raised to what came.
    QCOMPARE(state.takeReply(replyOf(-1, {{58, 1}}), nullptr).size(), size_t(1));
    QCOMPARE(state.lastMaxSeqNum(), 58);
    QCOMPARE(state.takeReply(replyOf(-1, {{58, 1}}), nullptr).size(), size_t(0));
    // A recorder whose log started again: its lower maximum is taken.
    state.takeReply(replyOf(2, {}), nullptr);
    QCOMPARE(state.takeReply(replyOf(3, {{3, 1}}), nullptr).size(), size_t(1));
    state.reset();
    QCOMPARE(state.takeReply(replyOf(3, {{1, 1}}), nullptr).size(), size_t(1));
}

void TestEventLogReader::diskErrorKeptEvenWhenNotAdded()
{
    EventLogPollState state;
    state.takeReply(replyOf(20, {{10, 8192}}), nullptr);
    QCOMPARE(state.realPopoutSeq(), 10);
    QList<std::pair<int, int>> seen;
    const auto fresh =
        state.takeReply(replyOf(20, {{12, 8193}, {11, 8195}, {13, 1}}), [&](const EventLogEntry& e, int before) {
            seen << std::pair{e.seqNum, before};
        });
    QVERIFY(fresh.empty());
    QCOMPARE(state.realPopoutSeq(), 12);
    QCOMPARE(state.diskErrorEventId(), 8193);
    QCOMPARE(state.diskErrorMsg(), std::string("event 12"));
    QCOMPARE(seen, (QList<std::pair<int, int>>{{12, 10}, {11, 12}}));
    state.setLastPopoutSeq(12);
    QCOMPARE(state.lastPopoutSeq(), 12);
}

QTEST_APPLESS_MAIN(TestEventLogReader)
#include "test_event_log_reader.moc"
