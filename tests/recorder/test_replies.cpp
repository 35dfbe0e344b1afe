// The status replies from recorded bytes: parsing and applying to an agent.
#include "SocketPair.h"
#include "recorder/AgentReplies.h"
#include "recorder/CHttpTran.h"
#include "recorder/KeloAgent.h"
#include "recorder/KeloAgentAccess.h"
#include "recorder/XmlData.h"

#include "core/SessionGlobals.h"
#include "tests/support/TimerBounds.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QTest>

namespace {

// A reply read to its end, not to the body's budget of ten seconds, is done
// well before that budget, on a loaded machine too.
constexpr qint64 kWellBeforeTheBodyBudgetMs = 1000 + kLoadedLatenessMs;

// The recorder's line scrambling: a hexadecimal mask, then one group of
// eight hexadecimal digits per character.
QByteArray scramble(const QByteArray& text, unsigned mask = 0x5A3C00A7u)
{
    // For "ab" and the default mask the line is 5a3c00a7 5a3c00c6 5a3c00c5 without the blanks: the
    // mask, then the mask XOR 0x61 and XOR 0x62. Padding with zeros keeps each group at eight
    // digits when the mask begins with zeros. The cast to unsigned char keeps a byte of 0x80 or
    // more from being sign-extended, which would flip the upper digits as well.
    QByteArray line = QByteArray::number(mask, 16).rightJustified(8, '0');
    for (char c : text)
        line += QByteArray::number(mask ^ static_cast<unsigned char>(c), 16).rightJustified(8, '0');
    return line;
}

// Builds the first plain line of a camera: three digits of index, the identifier right-aligned in
// 16 columns, then two hosts, each after a blank. rightJustified() does not shorten, so a longer
// identifier pushes the hosts to the right; cameraLines() uses this for its over-long fields.
QByteArray cameraLineA(int index, const QByteArray& umsid, const QByteArray& host1, const QByteArray& host2)
{
    return QByteArray::number(index).rightJustified(3, '0') + umsid.rightJustified(16, ' ') + ' ' + host1 + ' ' + host2;
}

// Builds the second plain line from fixed columns, 32 + 32 + 6 + 6 = 76 characters. Port 80
// becomes four blanks and "80", and an empty password becomes 32 blanks.
QByteArray cameraLineB(const QByteArray& user, const QByteArray& password, int port1, int port2)
{
    return user.rightJustified(32, ' ') + password.rightJustified(32, ' ')
        + QByteArray::number(port1).rightJustified(6, ' ') + QByteArray::number(port2).rightJustified(6, ' ');
}

QByteArray initInfo(const QByteArray& firstKey, int channels, const QByteArray& separator = "//----------")
{
    QByteArray reply = firstKey + "=NVR-A\nversion=2.1.0\nbuild=5707\nchannel number=" + QByteArray::number(channels)
        + "\n" + separator + "\n";
    for (int i = 0; i < channels; ++i) {
        reply +=
            scramble(cameraLineA(i, "UID" + QByteArray::number(i), "10.0.0." + QByteArray::number(i + 1), "0.0.0.0"))
            + "\n";
        reply += scramble(cameraLineB("cam" + QByteArray::number(i), "secret", 80, 554)) + "\n";
    }
    return reply + "----------//\n";
}

// A transport that reads prepared bytes from a socket pair instead of a recorder. With close set,
// the peer is closed after the bytes, so a reader meets the end of the stream. Without it the
// connection stays open and the reader has to find the end of the reply from its content.
struct TranOnBytes {
    SocketPair pair;
    CHttpTran tran{nullptr};
    explicit TranOnBytes(const QByteArray& bytes, bool close = true)
    {
        tran.Attach(pair.takeClient());
        pair.write(bytes);
        if (close)
            pair.closePeer();
    }
    ~TranOnBytes() { tran.SpeedClose(0); }
};

// Takes the data mutex itself; the tests call it before they take their own guard on the same
// mutex.
int recordCount(KeloAgent& agent)
{
    QMutexLocker guard(&agent.m_dataMutex);
    return static_cast<int>(agent.m_vChannels.size());
}

// Gives the agent records without a details reply, for tests that apply only a later reply. The
// records are remade with the data mutex held.
void makeRecords(KeloAgent& agent, int count)
{
    QMutexLocker guard(&agent.m_dataMutex);
    KeloAgentAccess::remakeChannels(&agent, count);
}

}

class TestReplies : public QObject {
    Q_OBJECT

private slots:
    void descramble()
    {
        char out[64];
        // The mask and two characters, three groups of eight digits.
        const QByteArray line = scramble("ab");  // 24 characters
        QCOMPARE(KeloAgent::LoginDecodeStr(line.constData(), out, 8), 0);
        QCOMPARE(QByteArray(out), QByteArray("ab"));
        // The line end makes no full group of eight, so it adds no character to the text.
        QCOMPARE(KeloAgent::LoginDecodeStr((line + "\n").constData(), out, 8), 0);
        QCOMPARE(QByteArray(out), QByteArray("ab"));
        // Eight digits of mask and only four more: the incomplete group is dropped, and the result
        // is an empty text rather than an error.
        QCOMPARE(KeloAgent::LoginDecodeStr("0000abcd0000", out, 8), 0);
        QCOMPARE(QByteArray(out), QByteArray());
        // An output size of 2 is too small for this line, and a null output is refused as well;
        // both return -1.
        QCOMPARE(KeloAgent::LoginDecodeStr(line.constData(), out, 2), -1);
        QCOMPARE(KeloAgent::LoginDecodeStr(line.constData(), nullptr, 8), -1);
        // Beyond the text the output holds blanks.
        QCOMPARE(KeloAgent::LoginDecodeStr(line.constData(), out, 8), 0);
        QCOMPARE(out[5], ' ');
    }

    void cameraLines()
    {
        InitInfoCamera camera;
        // The identifier has 16 characters and fills its column exactly, so there is no padding to
        // strip here. The user, the password and the ports are padded, and their blanks must be
        // gone from the result.
        QVERIFY(decodeCameraLines(scramble(cameraLineA(0, "UID0000000000001", "10.0.0.9", "cam.local")).constData(),
                                  scramble(cameraLineB("admin", "1234", 80, 554)).constData(), &camera));
        QCOMPARE(camera.umsid, std::string("UID0000000000001"));
        QCOMPARE(camera.host1, std::string("10.0.0.9"));
        QCOMPARE(camera.host2, std::string("cam.local"));
        QCOMPARE(camera.user, std::string("admin"));
        QCOMPARE(camera.password, std::string("1234"));
        QCOMPARE(camera.port1, 80);
        QCOMPARE(camera.port2, 554);

        // Over-long fields are cut to the record's limits.
        QVERIFY(decodeCameraLines(scramble(cameraLineA(0, QByteArray(40, 'U'), QByteArray(100, 'h'), "x")).constData(),
                                  scramble(cameraLineB(QByteArray(32, 'u'), "", 1, 2)).constData(), &camera));
        // The 40 characters run past the 16 columns and shift what follows, so the hosts no longer
        // start at their place. For host1 only the limit is checked, not the text.
        QCOMPARE(camera.umsid.size(), size_t(16));
        QVERIFY(camera.host1.size() <= 64);
        // 32 characters fill the user column to the last place, with no blank before the password
        // column. That column is all blanks and must give an empty password.
        QCOMPARE(camera.user.size(), size_t(32));
        QCOMPARE(camera.password, std::string());
    }

    void initInfoReply()
    {
        KeloAgent agent("127.0.0.1", 80, "u", "p");
        // The key has capitals here while other tests send it in lower case; both must be taken as
        // the name.
        TranOnBytes source(initInfo("Server Name", 2));
        InitInfoReply reply;
        readInitInfoReply(source.tran, nullptr, &reply);
        QVERIFY(reply.hasName && reply.hasVersion && reply.hasBuild);
        QCOMPARE(reply.channelCount, 2);
        QVERIFY(reply.separatorOk);
        QCOMPARE(reply.cameras.size(), size_t(2));
        // Reading only fills the reply structure. Applying it sets the agent's name and records,
        // and also the global name and build number that the Get functions return.
        QVERIFY(applyInitInfoReply(&agent, reply));
        QCOMPARE(agent.serverName(), std::string("NVR-A"));
        char text[64];
        Get_Server_Name(text, sizeof text);
        QCOMPARE(QByteArray(text), QByteArray("NVR-A"));
        Get_Build_Number(text, sizeof text);
        QCOMPARE(QByteArray(text), QByteArray("5707"));
        QCOMPARE(recordCount(agent), 2);
        // Held until the end of the test because the records are read directly. It is declared
        // after the agent, so the mutex is released before the agent is destroyed.
        QMutexLocker guard(&agent.m_dataMutex);
        QCOMPARE(agent.m_vChannels[1]->m_strUmsid, std::string("UID1"));
        QCOMPARE(agent.m_vChannels[1]->m_strHost1, std::string("10.0.0.2"));
        QCOMPARE(agent.m_vChannels[1]->m_strCameraUser, std::string("cam1"));
        QCOMPARE(agent.m_vChannels[1]->m_nPort2, 554);
        QCOMPARE(agent.m_vChannels[1]->m_nChannelIndex, 1);
    }

    void initInfoOtherKeyAndCount()
    {
        // A known global name, so the check below can tell that the reply left it alone.
        Set_Server_Name("before");
        KeloAgent agent("127.0.0.1", 80, "u", "p");
        // Starts with more records than the reply names, to show that the list also shrinks, from
        // 16 to 4.
        makeRecords(agent, 16);
        // The key "name" is not accepted as the server name, but the rest of the reply is still
        // applied.
        TranOnBytes source(initInfo("name", 4));
        InitInfoReply reply;
        readInitInfoReply(source.tran, nullptr, &reply);
        QVERIFY(!reply.hasName);
        QVERIFY(applyInitInfoReply(&agent, reply));
        QCOMPARE(agent.serverName(), std::string());
        char text[64];
        Get_Server_Name(text, sizeof text);
        QCOMPARE(QByteArray(text), QByteArray("before"));
        QCOMPARE(recordCount(agent), 4);
        QCOMPARE(agent.channelCount(), 4);
    }

    void initInfoBadSeparator()
    {
        KeloAgent agent("127.0.0.1", 80, "u", "p");
        // The camera lines for three channels do follow, but after a wrong separator none of them
        // is read.
        TranOnBytes source(initInfo("server name", 3, "garbage"));
        InitInfoReply reply;
        readInitInfoReply(source.tran, nullptr, &reply);
        QVERIFY(!reply.separatorOk);
        QVERIFY(reply.cameras.empty());
        // The refusal comes after the count has been applied, so a caller that sees false still
        // finds the agent changed.
        QVERIFY(!applyInitInfoReply(&agent, reply));
        QCOMPARE(recordCount(agent), 3);  // the records of the new count stay
    }

    void initInfoCountClampedAndCut()
    {
        KeloAgent agent("127.0.0.1", 80, "u", "p");
        TranOnBytes source("server name=" + QByteArray(100, 'N')
                           + "\nversion=1\nbuild=1\nchannel number=500\n//----------\n");
        InitInfoReply reply;
        readInitInfoReply(source.tran, nullptr, &reply);
        // The count 500 is lowered to 128 and the name of 100 characters to 63.
        QCOMPARE(reply.channelCount, 128);
        QCOMPARE(reply.name.size(), size_t(63));
        QVERIFY(reply.cameras.empty());  // the reply ends before the camera lines
        // Missing camera lines do not make the reply fail: all 128 records are made, just without
        // camera data.
        QVERIFY(applyInitInfoReply(&agent, reply));
        QCOMPARE(recordCount(agent), 128);
    }

    // Whether the reply named the channel count: a reply cut short before
    // its count line, or one without a number there, leaves the agent's
    // count as it was (0, not named, here); the status line names it. Each
    // reply that sets the count is a reading of its own, numbered with it.
    void initInfoNamesTheCount_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("named");
        QTest::addColumn<int>("count");
        // Whether the details count as read whole.
        QTest::addColumn<bool>("whole");
        const QByteArray head = "server name=A\nversion=1\nbuild=1\n";
        QTest::newRow("16") << head + "channel number=16\n//----------\n" << true << 16 << true;
        // A count of 0 that was named must be told apart from a count that was not named; only the
        // flag differs, since both show 0.
        QTest::newRow("0") << head + "channel number=0\n//----------\n" << true << 0 << true;
        // A reply that just stops still counts as read whole. In this table only a wrong separator
        // line makes the details count as not read.
        QTest::newRow("cut before the count") << QByteArray("server name=A\nversion=1\n") << false << 0 << true;
        QTest::newRow("no number") << head + "channel number=\n//----------\n" << false << 0 << true;
        QTest::newRow("not a number") << head + "channel number=many\n//----------\n" << false << 0 << true;
        QTest::newRow("wrong separator") << head + "channel number=8\n////\n" << true << 8 << false;
    }
    void initInfoNamesTheCount()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, named);
        QFETCH(int, count);
        QFETCH(bool, whole);
        KeloAgent agent("127.0.0.1", 80, "u", "p");
        QVERIFY(!agent.channelCountRead());
        // The numbers are compared with this starting value, so the test does not depend on where
        // the numbering begins.
        const unsigned before = agent.channelCountReading().number;
        TranOnBytes source(bytes);
        InitInfoReply reply;
        readInitInfoReply(source.tran, nullptr, &reply);
        QCOMPARE(reply.hasChannelCount, named);
        // The result is not checked because the rows differ in it: the wrong separator makes it
        // false.
        applyInitInfoReply(&agent, reply);
        KeloAgent::ChannelCountReading reading = agent.channelCountReading();
        QCOMPARE(reading.read, named);
        QCOMPARE(reading.count, count);
        // A reply that names no count sets none.
        QCOMPARE(reading.number, before + (named ? 1 : 0));
        QCOMPARE(reading.detailsRead, whole);
        // The wrong separator shows the difference between the fields: count is 8 and read is
        // true, yet detailsCount is -1 because the details as a whole were not accepted.
        QCOMPARE(reading.detailsCount, whole && named ? count : -1);
        QCOMPARE(reading.namedCount(), whole && named ? count : -1);
        StatusDigits digits;
        // Three digits and no runs are enough to set the count.
        parseStatusDigitLine("004", &digits);
        applyStatusDigits(&agent, digits);
        reading = agent.channelCountReading();
        QVERIFY(reading.read);
        QCOMPARE(reading.count, 4);
        // With "channel number=16" the named count stays 16 although the status line said 4;
        // without a number it becomes 4; after a wrong separator it stays -1.
        QCOMPARE(reading.number, before + (named ? 2 : 1));
        // Details read whole that named none leave the status line's count.
        QCOMPARE(reading.namedCount(), !whole ? -1 : named ? count : 4);
    }

    // The recorder's name is cut to 63 bytes between two characters.
    void initInfoNameIsCutBetweenCharacters_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("kept");
        const QByteArray camera = QStringLiteral("监").toUtf8();
        const QByteArray smile = QStringLiteral("😀").toUtf8();
        QTest::newRow("63 ASCII") << QByteArray(70, 'N') << 63;
        // 22 characters of three bytes are 66 bytes; the first 21 end exactly at byte 63 and all
        // of them are kept.
        QTest::newRow("3-byte, ends at 63") << camera.repeated(22) << 63;
        // One byte and 20 characters make 61 bytes. The next character would end at byte 64, so it
        // is dropped whole and two bytes of the limit stay unused.
        QTest::newRow("3-byte across 63") << QByteArray(1, 'N') + camera.repeated(22) << 61;
        QTest::newRow("2-byte across 63") << QByteArray(62, 'N') + QStringLiteral("é").toUtf8() << 62;
        // The last character would take bytes 61 to 64, one too many, so only the 60 letters
        // before it remain.
        QTest::newRow("4-byte across 63") << QByteArray(60, 'N') + smile << 60;
        // Here the character ends at byte 63 and stays; only the text after it goes.
        QTest::newRow("4-byte ends at 63") << QByteArray(59, 'N') + smile + "tail" << 63;
    }
    void initInfoNameIsCutBetweenCharacters()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, kept);
        const QByteArray line = "server name=" + name + "\n";
        std::string key, value;
        splitInitInfoLine(line.constData(), int(line.size()), &key, &value);
        QCOMPARE(key, std::string("server name"));
        // Compared with the front part of the original name: the cut shortens the text and changes
        // nothing else in it.
        QCOMPARE(QByteArray::fromStdString(value), name.left(kept));
    }

    void statusDigits_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("countOk");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("failedRun");
        // Three digits of channel count, then five runs with one digit per channel: 1234, 0000,
        // 0000, fff0 and 1111. failedRun is the index of the first run that is too short, or -1
        // when none is.
        QTest::newRow("complete") << QByteArray("004123400000000fff01111\n") << true << 4 << -1;
        // The first run has three of its four digits, so run 0 fails while the count stays valid.
        QTest::newRow("recording cut") << QByteArray("004123\n") << true << 4 << 0;
        // Two channels: 11, 22, 33 and 44 are complete and the fifth run has one digit of two, so
        // run 4 fails.
        QTest::newRow("access cut") << QByteArray("00211223344"
                                                  "5\n")
                                    << true << 2 << 4;
        // Without a valid count the length of a run is unknown. No run is tried, and failedRun
        // stays -1; callers have to look at countOk as well.
        QTest::newRow("letter in count") << QByteArray("0a4\n") << false << 0 << -1;
        QTest::newRow("LF in count") << QByteArray("04\n") << false << 0 << -1;
        QTest::newRow("zero channels") << QByteArray("000\n") << true << 0 << -1;
        // The count is lowered to 128. The 1000 digits are enough for five runs even at 200
        // channels, so no run is short.
        QTest::newRow("200 channels") << QByteArray("200") + QByteArray(1000, '1') << true << 128 << -1;
    }
    void statusDigits()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, countOk);
        QFETCH(int, count);
        QFETCH(int, failedRun);
        StatusDigits digits;
        parseStatusDigitLine(line.constData(), &digits);
        QCOMPARE(digits.countOk, countOk);
        QCOMPARE(digits.count, count);
        QCOMPARE(digits.failedRun, failedRun);
    }

    void applyDigits()
    {
        KeloAgent agent("127.0.0.1", 80, "u", "p");
        makeRecords(agent, 4);
        StatusDigits digits;
        // The run 1234 gives the recording values of channels 0 to 3. The fourth run, fff0, gives
        // the alarm inputs: hexadecimal f is 15 for channels 0 to 2, and 0 for channel 3.
        parseStatusDigitLine("004123400000000fff01111\n", &digits);
        QVERIFY(applyStatusDigits(&agent, digits));
        {
            QMutexLocker guard(&agent.m_dataMutex);
            for (int n = 0; n < 4; ++n) {
                QCOMPARE(agent.m_vChannels[n]->m_byRecording, static_cast<unsigned char>(n + 1));
                QVERIFY(agent.m_vChannels[n]->m_bChanged);
                // Cleared by the test, so that a mark seen after the second line must come from
                // that line.
                agent.m_vChannels[n]->m_bChanged = false;
            }
            QCOMPARE(agent.m_vChannels[2]->m_byAlarmInput, static_cast<unsigned char>(15));
            QCOMPARE(agent.m_vChannels[3]->m_byAlarmInput, static_cast<unsigned char>(0));
        }
        // The recording run has only three digits. They are applied to channels 0 to 2, channel 3
        // keeps its 4 and is not marked as changed, and the call returns false.
        parseStatusDigitLine("004555\n", &digits);
        QVERIFY(!applyStatusDigits(&agent, digits));
        QMutexLocker guard(&agent.m_dataMutex);
        QCOMPARE(agent.m_vChannels[2]->m_byRecording, static_cast<unsigned char>(5));
        QCOMPARE(agent.m_vChannels[3]->m_byRecording, static_cast<unsigned char>(4));
        QVERIFY(!agent.m_vChannels[3]->m_bChanged);
    }

    // A status line naming more channels than there are records: the
    // records of details that named a count stay as they are; without such
    // details the status line gives each channel it names a record.
    void moreChannelsThanRecords_data()
    {
        QTest::addColumn<QByteArray>("details");
        QTest::addColumn<int>("records");
        const QByteArray head = "server name=A\nversion=1\nbuild=1\n";
        // These details fix the list at two records, although the status line in the test speaks
        // of four channels.
        QTest::newRow("details named 2") << head + "channel number=2\n//----------\n" << 2;
        QTest::newRow("details without a count") << head + "channel number=\n//----------\n" << 4;
        // An empty text stands for an agent that never had a details reply; the test then skips
        // reading and applying one.
        QTest::newRow("details refused") << QByteArray() << 4;
    }
    void moreChannelsThanRecords()
    {
        QFETCH(QByteArray, details);
        QFETCH(int, records);
        KeloAgent agent("127.0.0.1", 80, "u", "p");
        if (!details.isEmpty()) {
            TranOnBytes source(details);
            InitInfoReply reply;
            readInitInfoReply(source.tran, nullptr, &reply);
            QVERIFY(applyInitInfoReply(&agent, reply));
        }
        StatusDigits digits;
        parseStatusDigitLine("00411111111111111111111\n", &digits);
        QVERIFY(applyStatusDigits(&agent, digits));
        // The channel count follows the status line in every row, so it can be higher than the
        // number of records. Code that walks the records must use the size of the list.
        QCOMPARE(agent.channelCount(), 4);
        QCOMPARE(recordCount(agent), records);
        // Four names are offered even when there are two records; those without a record are
        // passed over. The empty second name must leave an empty text.
        applyChannelNames(&agent, {"one", "", "three", "four"});
        QMutexLocker guard(&agent.m_dataMutex);
        QCOMPARE(agent.m_vChannels[0]->m_strName, std::string("one"));
        QCOMPARE(agent.m_vChannels[1]->m_strName, std::string());
        for (int n = 0; n < records; ++n) {
            QCOMPARE(agent.m_vChannels[size_t(n)]->m_nChannelIndex, n);
            QCOMPARE(agent.m_vChannels[size_t(n)]->m_byRecording, static_cast<unsigned char>(1));
        }
        if (records == 4)
            QCOMPARE(agent.m_vChannels[3]->m_strName, std::string("four"));
    }

    // Details re-read without a count keep the records and the count the
    // status line gave, with their names.
    void countlessDetailsKeepTheRecords()
    {
        KeloAgent agent("127.0.0.1", 80, "u", "p");
        StatusDigits digits;
        parseStatusDigitLine("00411111111111111111111\n", &digits);
        QVERIFY(applyStatusDigits(&agent, digits));
        applyChannelNames(&agent, {"one", "two", "three", "four"});
        // Read after the status line was applied, so an equal number later proves that the details
        // set no new count.
        const unsigned before = agent.channelCountReading().number;
        TranOnBytes source(QByteArray("server name=A\nversion=1\nbuild=1\nchannel number=\n//----------\n"));
        InitInfoReply reply;
        readInitInfoReply(source.tran, nullptr, &reply);
        QVERIFY(applyInitInfoReply(&agent, reply));
        const KeloAgent::ChannelCountReading reading = agent.channelCountReading();
        QCOMPARE(reading.count, 4);
        QVERIFY(reading.read);
        QCOMPARE(reading.number, before);
        // The details were read whole but named no count, so the 4 of the status line is what
        // counts.
        QCOMPARE(reading.namedCount(), 4);
        QCOMPARE(recordCount(agent), 4);
        QMutexLocker guard(&agent.m_dataMutex);
        QCOMPARE(agent.m_vChannels[3]->m_strName, std::string("four"));
    }

    void xmlLookup()
    {
        const char* body = "<response><return>0</return><nvr><model_name>DE-8016</model_name><empty></empty>"
                           "<long>"
                           "0123456789012345678901234567890123456789012345678901234567890123456789"
                           "</long></nvr></response>";
        char out[128];
        // The arguments after the default are the outer section, an optional inner one and the
        // element; the result is the length of the text copied.
        QCOMPARE(xmldata_get_string(body, "x", "nvr", nullptr, "model_name", out, sizeof out), 7);
        QCOMPARE(QByteArray(out), QByteArray("DE-8016"));
        // An element that is present but empty gives the default, just like a missing one.
        xmldata_get_string(body, "def", "nvr", nullptr, "empty", out, sizeof out);
        QCOMPARE(QByteArray(out), QByteArray("def"));
        // The element exists in the body but not inside the section asked for, so the default is
        // returned.
        xmldata_get_string(body, "def", "missing", nullptr, "model_name", out, sizeof out);
        QCOMPARE(QByteArray(out), QByteArray("def"));
        xmldata_get_string(body, "def", "nvr", nullptr, "absent", out, sizeof out);
        QCOMPARE(QByteArray(out), QByteArray("def"));
        // The value has 70 digits and the buffer holds 128 bytes, yet 63 characters are returned:
        // the value has a limit of its own besides the buffer's.
        QCOMPARE(xmldata_get_string(body, "", "nvr", nullptr, "long", out, sizeof out), 63);
        // A buffer of 4 takes three characters and the terminator.
        QCOMPARE(xmldata_get_string(body, "", "nvr", nullptr, "model_name", out, 4), 3);
        QCOMPARE(QByteArray(out), QByteArray("DE-"));
        // Reading stops at the first character that is no digit. The default is used only when the
        // element is missing, as the next line shows.
        QCOMPARE(xmldata_get_int("<a><n>42x</n></a>", 7, "a", nullptr, "n"), 42);
        QCOMPARE(xmldata_get_int("<a></a>", 7, "a", nullptr, "n"), 7);
        QVERIFY(xmldata_get_bool("<b>TrUe</b>", false, nullptr, nullptr, "b"));
        // A value that is present but not a yes gives false, even with a default of true.
        QVERIFY(!xmldata_get_bool("<b>2</b>", true, nullptr, nullptr, "b"));

        // The third character begins the tag, so the position is 2. The length counts: with 6 of
        // the 7 bytes the closing bracket is out of reach and there is no match.
        QCOMPARE(xmldata_get_session_position("xx<ch0>", 7, "ch0"), 2);
        QCOMPARE(xmldata_get_session_position("xx<ch0>", 6, "ch0"), -1);
        // The matcher restarts without testing the byte that broke a match.
        QCOMPARE(xmldata_get_session_position("<<ch0>", 6, "ch0"), -1);

        char section[1024];
        // The section is returned with its own tags. It is found only when at least one byte
        // stands before it and its closing tag is there; the two calls below lack one of these
        // each.
        QVERIFY(xmldata_get_channel_section(" <ch1><a>1</a></ch1>", 1, section, sizeof section));
        QCOMPARE(QByteArray(section), QByteArray("<ch1><a>1</a></ch1>"));
        QVERIFY(!xmldata_get_channel_section("<ch1><a>1</a></ch1>", 1, section, sizeof section));
        QVERIFY(!xmldata_get_channel_section(" <ch1><a>1</a>", 1, section, sizeof section));
    }

    void cameraStatus()
    {
        KeloAgent agent("127.0.0.1", 80, "u", "p");
        makeRecords(agent, 2);
        bool changes[128] = {};
        bool any = false;
        // Recording status 1 leaves channel 0 not configured, as it was, so it has not changed.
        // Status 0 makes channel 1 configured, which is a change, and its connection state 2 is
        // stored.
        applyCameraStatus(
            &agent,
            parseCameraStatusBody(
                " <r><return>0</return><ch0><recording_status>1</recording_status></ch0>"
                "<ch1><recording_status>0</recording_status><connection_status>2</connection_status></ch1></r>",
                2),
            changes, &any);
        QVERIFY(any);
        QVERIFY(!changes[0]);
        QVERIFY(changes[1]);
        {
            QMutexLocker guard(&agent.m_dataMutex);
            QVERIFY(!agent.m_vChannels[0]->m_bConfigured);
            QVERIFY(agent.m_vChannels[1]->m_bConfigured);
            QCOMPARE(agent.m_vChannels[1]->m_byCameraState, static_cast<unsigned char>(2));
        }
        // A new connection state of a configured channel is not a change;
        // losing the camera is.
        bool second[128] = {};
        // Set back by the test, so the flag tells about the next reply alone.
        any = false;
        applyCameraStatus(
            &agent,
            parseCameraStatusBody(
                " <r><ch0><recording_status>1</recording_status></ch0>"
                "<ch1><recording_status>0</recording_status><connection_status>0</connection_status></ch1></r>",
                2),
            second, &any);
        QVERIFY(!any);
        // Recording status 1 now takes the camera away from channel 1. That is reported as a
        // change, and with no connection status in the reply the stored state becomes 4.
        applyCameraStatus(&agent, parseCameraStatusBody(" <r><ch1><recording_status>1</recording_status></ch1></r>", 2),
                          second, &any);
        QVERIFY(any && second[1]);
        QMutexLocker guard(&agent.m_dataMutex);
        QCOMPARE(agent.m_vChannels[1]->m_byCameraState, static_cast<unsigned char>(4));
    }

    void capabilitiesAndStreams()
    {
        KeloAgent agent("127.0.0.1", 80, "u", "p");
        makeRecords(agent, 2);
        // Inputs 1 and 3 are set and input 2 is not, so the count is 2. The section of channel 0
        // has no PTZ entry, which gives -1; channel 1 has no section at all and keeps its 0.
        applyCapabilities(
            &agent,
            parseCapabilitiesBody(
                " <r><ch0><audio>1</audio><alarm_1>1</alarm_1><alarm_2>0</alarm_2><alarm_3>1</alarm_3></ch0></r>", 2));
        const char* streams = " <r><ch0><stream_no>5</stream_no>"
                              "<stream0><id>1</id><resolution>3</resolution><fcc>Z264</fcc></stream0>"
                              "<stream1><id>2</id><resolution>3</resolution><fcc>ZIKL</fcc></stream1>"
                              "<stream2><id>3</id><resolution>2</resolution><fcc>QQQQ</fcc></stream2>"
                              "<stream3><id>4</id><resolution>6</resolution><fcc>ZIKL</fcc></stream3>"
                              "<stream4><id>5</id><resolution>1</resolution><fcc>H264</fcc></stream4>"
                              "</ch0></r>";
        // Of the five streams three are kept, ordered by resolution value and not by their place
        // in the reply: the one with resolution 1 came last and is now first. Two streams have
        // resolution 3, and the kept one is Z264. The entry with resolution 2 was sent as QQQQ and
        // is expected as ZIKL. The stream with resolution 6 has no entry left.
        applyStreams(&agent, parseStreamBody(streams, 2));
        QMutexLocker guard(&agent.m_dataMutex);
        KeloChannelStatus* first = agent.m_vChannels[0];
        QVERIFY(first->m_bAudio);
        QCOMPARE(first->m_nAlarmInputCount, 2);
        QCOMPARE(first->m_nPtzCapability, -1);
        QCOMPARE(agent.m_vChannels[1]->m_nPtzCapability, 0);  // no section: unchanged
        QCOMPARE(first->m_vStreams.size(), size_t(3));
        QCOMPARE(first->m_vStreams[0].nStreamId, 5);
        QCOMPARE(first->m_vStreams[1].strFcc, std::string("ZIKL"));
        QCOMPARE(first->m_vStreams[1].nResolution, 2);
        QCOMPARE(first->m_vStreams[2].strFcc, std::string("Z264"));
    }

    void rights()
    {
        // The rights lists are global, so what an earlier test left is dropped first.
        freeRightsLists();
        RightsReply reply = parseRightsBody(
            "<r><return>0</return><nvr><monitor_auth>1101</monitor_auth><playback_auth>0310</playback_auth>"
            "<ptz_auth>1111</ptz_auth><audio_auth>0001</audio_auth></nvr></r>");
        QVERIFY(applyRights(4, reply));
        QCOMPARE(rightsListLength(), 4);
        {
            QMutexLocker guard(&rightsListLock());
            // Each character becomes one byte, 1101 giving 1, 1, 0, 1. The length is passed
            // because the text holds a zero byte. In the playback text 0310 the 3 gives no right;
            // only the character 1 does.
            QCOMPARE(QByteArray(reinterpret_cast<char*>(monitor_auth_list), 4), QByteArray("\1\1\0\1", 4));
            QCOMPARE(QByteArray(reinterpret_cast<char*>(playback_auth_list), 4), QByteArray("\0\0\1\0", 4));
            QCOMPARE(audio_auth_list[3], static_cast<unsigned char>(1));
            // Every index below the channel limit can be read and means no right.
            QCOMPARE(monitor_auth_list[127], static_cast<unsigned char>(0));
        }
        // Three of the four entries are missing here, and in the next check all of them; either
        // way the reply is refused.
        RightsReply missing = parseRightsBody("<r><return>0</return><nvr><monitor_auth>11</monitor_auth></nvr></r>");
        QVERIFY(!applyRights(2, missing));
        QVERIFY(!applyRights(2, parseRightsBody("<r><return>0</return><nvr></nvr></r>")));

        // 128 channels are not cut at the 63 characters of other values.
        const QByteArray all(128, '1');
        RightsReply wide = parseRightsBody(
            "<r><nvr><monitor_auth>" + all.toStdString() + "</monitor_auth><playback_auth>" + all.toStdString()
            + "</playback_auth><ptz_auth>1</ptz_auth><audio_auth>1</audio_auth></nvr></r>");
        QVERIFY(applyRights(128, wide));
        QMutexLocker guard(&rightsListLock());
        QCOMPARE(monitor_auth_list[127], static_cast<unsigned char>(1));
        // The PTZ text has one digit for 128 channels. The reply is still accepted, and the
        // channels without a digit get no right.
        QCOMPARE(ptz_auth_list[1], static_cast<unsigned char>(0));
    }

    void xmlBodyKeepAlive()
    {
        // A recorder that keeps the connection open: the body ends at its
        // Content-Length, not at the budget.
        const QByteArray body = "\r\n<r><return>0</return></r>";
        // The length covers the line end in front of the root too, 27 bytes in all. The peer stays
        // open, so a reader that waited for the end of the stream would use up its budget.
        TranOnBytes source(
            "Content-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body, false);
        std::string text;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(readXmlReply(source.tran, nullptr, 1023, 30720, "Test", "Test", &text));
        QVERIFY2(clock.elapsed() < kWellBeforeTheBodyBudgetMs, qPrintable(QString::number(clock.elapsed())));
        // The line end before the root is not part of the text handed back.
        QCOMPARE(QByteArray::fromStdString(text), QByteArray("<r><return>0</return></r>"));
    }

    void xmlBodyRootClosed()
    {
        // Neither a length nor a closed connection marks the end here; the closing tag of the root
        // element has to. The XML declaration in front must not be taken for the root.
        TranOnBytes source(
            "Content-Type: text/xml\r\n\r\n<?xml version=\"1.0\"?>\n<response><return>0</return></response>\n", false);
        std::string text;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(readXmlReply(source.tran, nullptr, 1023, 30720, "Test", "Test", &text));
        QVERIFY2(clock.elapsed() < kWellBeforeTheBodyBudgetMs, qPrintable(QString::number(clock.elapsed())));
    }

    void xmlBodyWithoutReturn()
    {
        TranOnBytes source("\r\n<response><ch0></ch0></response>");
        std::string text;
        // A body without a return element is reported as a failure, but its text is still handed
        // over, so a caller must go by the result and not by whether there is text.
        QVERIFY(!readXmlReply(source.tran, nullptr, 1023, 30720, "Test", "Test", &text));
        QVERIFY(!text.empty());
    }
};

QTEST_GUILESS_MAIN(TestReplies)
#include "test_replies.moc"
