/*
 * Runs the xmlcfg_* getters and setters against real settings files on disk and checks both the
 * values returned and the bytes left behind. Cases build their own TestAppTree, put a file at
 * Config/pomix.xml or leave it out, then pass its path to the calls. Results are read back two
 * ways: through the getters, often by way of readStr, and through leafValues, which parses the
 * saved file with Qt's reader so that a mistake shared by setter and getter still shows.
 * LogCapture is added where the number of log messages is part of the expected behaviour.
 */
#include "core/OwnSettingsNames.h"
#include "core/XmlConfig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestAppTree.h"
#include "tests/support/TimerBounds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QXmlStreamReader>
#include <QtTest>
#include <atomic>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The keys these tests take for the program's own, as its screens declare theirs.
const OwnSettingsNames kMonitorNames("monitor_setting", {"port", "layout_4", "channelid", "language"});
// Neither of these two objects is used by name further down. The over-cap cases rely on the names
// listed here: port, channelid, language and audio_on are expected to survive there, while stray,
// filler and the junk keys are dropped.
const OwnSettingsNames kPlaybackNames("playback_setting", {"audio_on"});

// Every leaf element of a settings file as "group/section/key=text", read
// with Qt's own XML reader; an unreadable file gives "error: ...".
QStringList leafValues(const QByteArray& xml)
{
    // The open elements are kept as a stack in path, and a leaf is recognised only when it closes.
    // For <a><b>1</b></a> the end of b adds "a/b=1" and sets hasChildren, so the end of a adds
    // nothing.
    QStringList leaves;
    QStringList path;
    QString text;
    bool hasChildren = false;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            path << reader.name().toString();
            text.clear();
            hasChildren = false;
        } else if (reader.isCharacters()) {
            // Appended, not assigned, because the reader may deliver one value in several pieces,
            // for instance plain text followed by a CDATA section.
            text += reader.text();
        } else if (reader.isEndElement()) {
            // hasChildren is still false here only if no child has closed since this element
            // opened. An empty element therefore counts as a leaf and gives "path=" with nothing
            // after it.
            if (!hasChildren)
                leaves << path.join('/') + "=" + text;
            path.removeLast();
            // Seen from the parent, which is now the innermost open element, a child has just
            // closed. The text is dropped too, so that indentation between elements does not leak
            // into a later leaf.
            hasChildren = true;
            text.clear();
        }
    }
    // On an error the leaves gathered so far are thrown away and one "error: " entry is returned,
    // so a comparison with expected leaves fails and shows the parser's message.
    if (reader.hasError())
        return {"error: " + reader.errorString()};
    return leaves;
}

// Pass nullptr as section for a key that lies directly beneath its group. The result is
// "<default>" when the getter falls back, which no settings value in these cases uses, and "bad
// length" when the returned length disagrees with the text.
QString readStr(const QByteArray& path, const char* group, const char* section, const char* key, int size = 256)
{
    // Filled with 'x' so that the terminator has to come from the getter. If it wrote none, strlen
    // would run on to the NUL that QByteArray keeps behind its data, and the length check would
    // fail without reading out of bounds.
    QByteArray buffer(size, 'x');
    int length = xmlcfg_get_str(path, "<default>", buffer.data(), size, group, section, key);
    QString value = QString::fromUtf8(buffer.constData());
    if (length != static_cast<int>(strlen(buffer.constData())))
        return "bad length";
    return value;
}

// A literal with the NUL bytes inside it.
template <size_t N>
QByteArray bytes(const char (&text)[N])
{
    // N counts the literal's closing NUL, so N - 1 leaves just the written bytes. The explicit
    // length is needed because QByteArray's constructor from a bare pointer stops at the first
    // NUL.
    return QByteArray(text, N - 1);
}

// An XML document has a single root element, so the second group has to sit inside the first one.
// The getters and setters are still given the group name alone, not its place in the tree.
const char kBothGroups[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<monitor_setting>\n"
                           "  <language>deutsch</language>\n"
                           "  <layout_4><channel>3</channel></layout_4>\n"
                           "  <playback_setting><audio_on>0</audio_on></playback_setting>\n"
                           "</monitor_setting>\n";

// When the helper of a case that reads a FIFO opens its other end: well past
// the bound the case allows the read, so that a blocking read fails it.
constexpr int kUnblockAfterMs = 10000;
}

// Qt Test runs the private slots as cases. A slot whose name ends in _data fills a table first,
// and the slot of the same name without the suffix then runs once per row, fetching the columns by
// name with QFETCH.
class TestSettingsFile : public QObject {
    Q_OBJECT

private slots:
    void missingFileGivesDefaults()
    {
        TestAppTree tree;
        const QByteArray path = tree.configFile().toLocal8Bit();
        // With one name after the group, the key is looked up directly beneath the group. With
        // two, as in the next check, the first is the section and the second the key.
        QCOMPARE(xmlcfg_get_int(path, 7, "monitor_setting", "port"), 7);
        QCOMPARE(xmlcfg_get_int(path, -3, "monitor_setting", "layout_4", "channel"), -3);
        // Both defaults are tried, because a getter that returned a fixed value would pass with
        // just one of them.
        QCOMPARE(xmlcfg_get_bool(path, true, "monitor_setting", "audio_on"), true);
        QCOMPARE(xmlcfg_get_bool(path, false, "monitor_setting", "audio_on"), false);

        char out[8];
        memset(out, 'x', sizeof out);
        // The returned length leaves out the terminating NUL: "abc" gives 3 and takes up four
        // bytes of the buffer.
        QCOMPARE(xmlcfg_get_str(path, "abc", out, sizeof out, "monitor_setting", "username"), 3);
        QCOMPARE(QByteArray(out), QByteArray("abc"));
        // The default is cut to the buffer like any value.
        QCOMPARE(xmlcfg_get_str(path, "abcdefghijkl", out, 5, "monitor_setting", "username"), 4);
        // A size of 5 holds four characters and the NUL, so the twelve-character default becomes
        // "abcd" and 4 is returned.
        QCOMPARE(QByteArray(out), QByteArray("abcd"));
        // xmlcfg_get_data takes no default. For a missing value it returns 0 and leaves an empty
        // string; out still began with 'a' from the call before, so the NUL found there was
        // written by this one.
        QCOMPARE(xmlcfg_get_data(path, out, sizeof out, "monitor_setting", nullptr, "username"), 0);
        QCOMPARE(out[0], '\0');
        QVERIFY(!QFile::exists(tree.configFile()));  // getters never create the file
    }

    void emptyOrMissingValueGivesDefault_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty element") << QByteArray("<monitor_setting><password></password></monitor_setting>");
        QTest::newRow("self-closed element") << QByteArray("<monitor_setting><password/></monitor_setting>");
        QTest::newRow("key missing") << QByteArray("<monitor_setting><username>u</username></monitor_setting>");
        // The file is well formed and even holds the key, but under another group, where it must
        // not be found.
        QTest::newRow("group missing") << QByteArray("<playback_setting><password>p</password></playback_setting>");
        // A lookup without a section must not descend: password inside layout_4 is not the
        // password of the group.
        QTest::newRow("key only in a section")
            << QByteArray("<monitor_setting><layout_4><password>p</password></layout_4></monitor_setting>");
        // An empty document, one of blanks and one with just the declaration have no root element,
        // and the getters have to treat that as a missing value too.
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("blanks only") << QByteArray(" \n\t\n");
        QTest::newRow("declaration only") << QByteArray("<?xml version=\"1.0\"?>\n");
    }
    void emptyOrMissingValueGivesDefault()
    {
        QFETCH(QByteArray, content);
        TestAppTree tree;
        QVERIFY(tree.writeFile("Config/pomix.xml", content));
        const QByteArray path = tree.configFile().toLocal8Bit();
        QCOMPARE(readStr(path, "monitor_setting", nullptr, "password"), QString("<default>"));
        // An element that is present but empty counts as missing for the numeric getter as well,
        // so the result is 5 and not the 0 that converting an empty text would give.
        QCOMPARE(xmlcfg_get_int(path, 5, "monitor_setting", "password"), 5);
        QCOMPARE(xmlcfg_get_bool(path, true, "monitor_setting", "password"), true);
    }

    void firstWriteCreatesTheGroupAsRoot()
    {
        TestAppTree tree;
        const QByteArray path = tree.configFile().toLocal8Bit();
        // Neither the file nor the group nor the section exists yet, so this single call has to
        // create all three; only the Config folder is there beforehand.
        QVERIFY(xmlcfg_set_int(path, 3, "monitor_setting", "layout_4", "channel"));
        const QByteArray saved = tree.readFile("Config/pomix.xml");
        QVERIFY(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QCOMPARE(leafValues(saved), QStringList{"monitor_setting/layout_4/channel=3"});
        QVERIFY2(saved.contains("\n  <layout_4>"), saved.constData());  // indented

        QVERIFY(xmlcfg_set_str(path, "english", "monitor_setting", "language"));
        // The second save has to keep what the first one wrote. The new key is added after the
        // existing section, so the order of the leaves is the order of the writes.
        QCOMPARE(leafValues(tree.readFile("Config/pomix.xml")),
                 (QStringList{"monitor_setting/layout_4/channel=3", "monitor_setting/language=english"}));
        QCOMPARE(xmlcfg_get_int(path, 0, "monitor_setting", "layout_4", "channel"), 3);
    }

    void missingSectionIsCreatedAndLogged()
    {
        TestAppTree tree;
        QVERIFY(tree.writeFile("Config/pomix.xml", kBothGroups));
        const QByteArray path = tree.configFile().toLocal8Bit();
        LogCapture log(tree);

        // layout_4 is already in kBothGroups, so this write replaces the 3 there and must not log
        // the message that goes with a new section.
        QVERIFY(xmlcfg_set_int(path, 4, "monitor_setting", "layout_4", "channel"));  // section exists
        QVERIFY(xmlcfg_set_int(path, 9, "monitor_setting", "layout_9", "channel"));  // section is new
        QCOMPARE(xmlcfg_get_int(path, 0, "monitor_setting", "layout_4", "channel"), 4);
        QCOMPARE(xmlcfg_get_int(path, 0, "monitor_setting", "layout_9", "channel"), 9);
        // Replacing a value leaves layout_4 where it was, while the new layout_9 is added as the
        // last child of the group, behind the nested playback_setting.
        QCOMPARE(leafValues(tree.readFile("Config/pomix.xml")),
                 (QStringList{"monitor_setting/language=deutsch", "monitor_setting/layout_4/channel=4",
                              "monitor_setting/playback_setting/audio_on=0", "monitor_setting/layout_9/channel=9"}));
        // The skip comes after the checks on the file, so those still run in a build that writes
        // no log.
        if (!log.available())
            QSKIP("the debug log writes no file in this build");
        // Exactly one message for two writes: the one that created layout_9. A count of 2 would
        // mean that the existing section was reported as well.
        QCOMPARE(log.count("testtest1-\n"), 1);
    }

    // Repeated names are treated differently by the two directions: a read stops at the first
    // match, while a write goes to every section and key of the name.
    void everySectionAndKeyOfTheNameIsWritten()
    {
        TestAppTree tree;
        QVERIFY(tree.writeFile("Config/pomix.xml",
                               "<monitor_setting><layout_4><other>x</other></layout_4>"
                               "<layout_4><channel>1</channel><channel>2</channel></layout_4>"
                               "<channel>top</channel></monitor_setting>"));
        const QByteArray path = tree.configFile().toLocal8Bit();
        // The getter takes the first section that holds the key.
        QCOMPARE(xmlcfg_get_int(path, 0, "monitor_setting", "layout_4", "channel"), 1);
        QVERIFY(xmlcfg_set_int(path, 7, "monitor_setting", "layout_4", "channel"));
        // The first layout_4 had no channel and gains one, and the second had two, which are both
        // overwritten, hence three times 7. The channel directly beneath the group belongs to no
        // section and keeps "top".
        QCOMPARE(leafValues(tree.readFile("Config/pomix.xml")),
                 (QStringList{"monitor_setting/layout_4/other=x", "monitor_setting/layout_4/channel=7",
                              "monitor_setting/layout_4/channel=7", "monitor_setting/layout_4/channel=7",
                              "monitor_setting/channel=top"}));
        QVERIFY(xmlcfg_set_str(path, "direct", "monitor_setting", "channel"));
        // The reverse of the write above: without a section, only the channel directly beneath the
        // group changes, and those inside layout_4 stay at 7.
        QCOMPARE(readStr(path, "monitor_setting", nullptr, "channel"), QString("direct"));
        QCOMPARE(xmlcfg_get_int(path, 0, "monitor_setting", "layout_4", "channel"), 7);
    }

    void otherGroupIsLeftUntouched()
    {
        TestAppTree tree;
        QVERIFY(tree.writeFile("Config/pomix.xml",
                               "<monitor_setting><language>deutsch</language>"
                               "<layout_4><channel>3</channel></layout_4></monitor_setting>"));
        const QByteArray path = tree.configFile().toLocal8Bit();
        // The file holds no playback_setting yet, so this write has to add a second group without
        // disturbing the existing one.
        QVERIFY(xmlcfg_set_bool(path, true, "playback_setting", "audio_on"));
        QCOMPARE(readStr(path, "monitor_setting", nullptr, "language"), QString("deutsch"));
        QCOMPARE(xmlcfg_get_int(path, 0, "monitor_setting", "layout_4", "channel"), 3);
        QCOMPARE(xmlcfg_get_bool(path, false, "playback_setting", "audio_on"), true);

        QVERIFY(xmlcfg_set_str(path, "francais", "monitor_setting", "language"));
        // This creates a section in the added group. Its channel and the one in monitor_setting's
        // layout_4 are checked side by side below, so that a write to the wrong group would show.
        QVERIFY(xmlcfg_set_int(path, 2, "playback_setting", "layout_1", "channel"));
        QCOMPARE(readStr(path, "monitor_setting", nullptr, "language"), QString("francais"));
        QCOMPARE(xmlcfg_get_bool(path, false, "playback_setting", "audio_on"), true);
        QCOMPARE(xmlcfg_get_int(path, 0, "playback_setting", "layout_1", "channel"), 2);
        QCOMPARE(xmlcfg_get_int(path, 0, "monitor_setting", "layout_4", "channel"), 3);
        // A key of one group is not visible through the other.
        QCOMPARE(xmlcfg_get_bool(path, false, "monitor_setting", "audio_on"), false);
        QCOMPARE(readStr(path, "playback_setting", nullptr, "language"), QString("<default>"));
    }

    // The order of the first writes is reversed here compared with the case above, so the playback
    // group becomes the root and the monitor group the nested one.
    void playbackGroupFirstThenMonitorGroup()
    {
        TestAppTree tree;
        const QByteArray path = tree.configFile().toLocal8Bit();
        QVERIFY(xmlcfg_set_bool(path, false, "playback_setting", "audio_on"));
        QVERIFY(xmlcfg_set_str(path, "japan", "monitor_setting", "language"));
        QVERIFY(xmlcfg_set_bool(path, true, "playback_setting", "audio_on"));
        QCOMPARE(readStr(path, "monitor_setting", nullptr, "language"), QString("japan"));
        QCOMPARE(xmlcfg_get_bool(path, false, "playback_setting", "audio_on"), true);
        // The group written first stays the root and the later one is placed inside it. The shape
        // of the file thus depends on the order of writes, yet the getters find both groups either
        // way.
        QCOMPARE(leafValues(tree.readFile("Config/pomix.xml")),
                 (QStringList{"playback_setting/audio_on=1", "playback_setting/monitor_setting/language=japan"}));
    }

    void booleans_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("expected");
        // The rule behind the rows: "true" in any mix of cases or exactly "1" is true, and other
        // text is false. The whole text has to match, so "11" and "truex" are false although they
        // begin with a true value.
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("TRUE") << QByteArray("TRUE") << true;
        QTest::newRow("TrUe") << QByteArray("TrUe") << true;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("yes") << QByteArray("yes") << false;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("11") << QByteArray("11") << false;
        QTest::newRow("truex") << QByteArray("truex") << false;
    }
    void booleans()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, expected);
        TestAppTree tree;
        QVERIFY(tree.writeFile("Config/pomix.xml", "<monitor_setting><flag>" + text + "</flag></monitor_setting>"));
        const QByteArray path = tree.configFile().toLocal8Bit();
        // The default is the opposite, so a fallback to it shows.
        QCOMPARE(xmlcfg_get_bool(path, !expected, "monitor_setting", "flag"), expected);
        // The conversion is also checked on its own with the same text, so a failure of the getter
        // alone points at the lookup and not at the rule.
        QCOMPARE(STR2BOOL(text.constData()), expected);
    }

    void booleansAreWrittenAsDigits()
    {
        TestAppTree tree;
        const QByteArray path = tree.configFile().toLocal8Bit();
        QVERIFY(xmlcfg_set_bool(path, true, "monitor_setting", "on"));
        QVERIFY(xmlcfg_set_bool(path, false, "monitor_setting", "layout_4", "off"));
        // Booleans are stored as 1 and 0, not as words, although the getter also understands
        // "true".
        QCOMPARE(leafValues(tree.readFile("Config/pomix.xml")),
                 (QStringList{"monitor_setting/on=1", "monitor_setting/layout_4/off=0"}));
        QCOMPARE(QByteArray(BOOL2STR(true)), QByteArray("1"));
        QCOMPARE(QByteArray(BOOL2STR(false)), QByteArray("0"));
        // A null pointer is accepted and counts as false.
        QVERIFY(!STR2BOOL(nullptr));
    }

    void numbers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain") << QByteArray("8080") << 8080;
        // Conversion stops at the first character that is not a digit, so "12abc" gives 12. Text
        // without leading digits gives 0, not the default, as the next row shows.
        QTest::newRow("leading digits") << QByteArray("12abc") << 12;
        QTest::newRow("no digits") << QByteArray("abc") << 0;
        QTest::newRow("negative") << QByteArray("-42") << -42;
        QTest::newRow("plus sign") << QByteArray("+5") << 5;
        // One more than INT_MAX for a 32-bit int. Values out of range are held at the nearest
        // limit instead of wrapping round to a number of the other sign.
        QTest::newRow("above int") << QByteArray("2147483648") << INT_MAX;
        QTest::newRow("far below int") << QByteArray("-99999999999999999999") << INT_MIN;
    }
    void numbers()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, expected);
        TestAppTree tree;
        QVERIFY(tree.writeFile("Config/pomix.xml",
                               "<monitor_setting><layout_4><n>" + text + "</n></layout_4></monitor_setting>"));
        // The default 77 is not expected in any row: once an element has text, the result comes
        // from that text, even for "abc", which gives 0.
        QCOMPARE(xmlcfg_get_int(tree.configFile().toLocal8Bit(), 77, "monitor_setting", "layout_4", "n"), expected);
    }

    void numbersRoundTrip()
    {
        TestAppTree tree;
        const QByteArray path = tree.configFile().toLocal8Bit();
        // The limits of int and zero are written in turn to the same key, so after the first round
        // each write replaces an earlier value. The default 12345 is not among them, which makes a
        // fallback visible.
        for (int value : {0, -1, 65535, INT_MAX, INT_MIN}) {
            QVERIFY(xmlcfg_set_int(path, value, "monitor_setting", "port"));
            QCOMPARE(xmlcfg_get_int(path, 12345, "monitor_setting", "port"), value);
        }
    }

    void valuesAreCutToSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("expected");
        // The size counts the terminating NUL, so at most size - 1 characters are returned. The
        // stored value has ten: a size of 11 holds it whole, 10 loses the last digit, and 1 leaves
        // room for the NUL alone.
        QTest::newRow("5 bytes") << 5 << QByteArray("0123");
        QTest::newRow("1 byte") << 1 << QByteArray("");
        QTest::newRow("exact fit") << 11 << QByteArray("0123456789");
        QTest::newRow("one short") << 10 << QByteArray("012345678");
    }
    void valuesAreCutToSize()
    {
        QFETCH(int, size);
        QFETCH(QByteArray, expected);
        TestAppTree tree;
        const QByteArray path = tree.configFile().toLocal8Bit();
        QVERIFY(xmlcfg_set_str(path, "0123456789", "monitor_setting", "username"));
        char out[32];
        memset(out, 'x', sizeof out);
        QCOMPARE(xmlcfg_get_str(path, "", out, size, "monitor_setting", "username"), expected.size());
        QCOMPARE(QByteArray(out), expected);
        // The byte just behind the given size must still be the filler, which shows that nothing
        // was written past the end. The largest size in the table is 11, so the index stays within
        // out.
        QCOMPARE(out[size], 'x');
        memset(out, 'x', sizeof out);
        // The getter without a default has to follow the same rules for cutting, terminating and
        // the returned length.
        QCOMPARE(xmlcfg_get_data(path, out, size, "monitor_setting", nullptr, "username"), expected.size());
        QCOMPARE(QByteArray(out), expected);
        QCOMPARE(out[size], 'x');
    }

    // A size of zero or below leaves no room even for the NUL, so both getters return 0 and must
    // not touch the buffer at all.
    void sizeZeroWritesNothing()
    {
        TestAppTree tree;
        const QByteArray path = tree.configFile().toLocal8Bit();
        QVERIFY(xmlcfg_set_str(path, "value", "monitor_setting", "username"));
        char out[4] = {'a', 'b', 'c', 'd'};
        QCOMPARE(xmlcfg_get_str(path, "def", out, 0, "monitor_setting", "username"), 0);
        QCOMPARE(xmlcfg_get_data(path, out, -1, "monitor_setting", nullptr, "username"), 0);
        // The length is given explicitly because out holds four letters and no terminator.
        QCOMPARE(QByteArray(out, 4), QByteArray("abcd"));
    }

    void specialCharactersRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("ampersand") << QString("a&b");
        QTest::newRow("less than") << QString("<password>");
        QTest::newRow("quotes") << QString("\"double\" and 'single'");
        // Text that looks like an entity has to come back literally. The writer must escape its
        // ampersands, or the reader would turn "&amp;" into "&".
        QTest::newRow("entity text") << QString("&amp; &lt; &#38; &e;");
        QTest::newRow("cdata end") << QString("]]>");
        QTest::newRow("comment-like") << QString("<!-- x -->");
        QTest::newRow("non-ASCII") << QString::fromUtf8("Grüße 中文 日本語");
        QTest::newRow("blanks around") << QString("  spaced  ");
        // Three blanks are a value, not an empty element, so they must come back as they are
        // instead of giving the default.
        QTest::newRow("blanks only") << QString("   ");
        QTest::newRow("two lines") << QString("line1\nline2");
        QTest::newRow("tab") << QString("a\tb");
    }
    void specialCharactersRoundTrip()
    {
        QFETCH(QString, value);
        TestAppTree tree;
        const QByteArray path = tree.configFile().toLocal8Bit();
        const QByteArray utf8 = value.toUtf8();
        // The section's key gets a plain value first, so that the test value later replaces
        // existing text here, whereas for password it is written into a new element.
        QVERIFY(xmlcfg_set_str(path, "first", "monitor_setting", "layout_4", "name"));
        QVERIFY(xmlcfg_set_str(path, utf8.constData(), "monitor_setting", "password"));
        QVERIFY(xmlcfg_set_str(path, utf8.constData(), "monitor_setting", "layout_4", "name"));
        // One more save after the special values: the file is read and written again, so a value
        // escaped twice or not at all would show in the checks below.
        QVERIFY(xmlcfg_set_str(path, "after", "monitor_setting", "username"));
        QCOMPARE(readStr(path, "monitor_setting", nullptr, "password"), value);
        QCOMPARE(readStr(path, "monitor_setting", "layout_4", "name"), value);
        QCOMPARE(readStr(path, "monitor_setting", nullptr, "username"), QString("after"));
        // An independent reader sees the same text in a well-formed file.
        QCOMPARE(leafValues(tree.readFile("Config/pomix.xml")),
                 (QStringList{"monitor_setting/layout_4/name=" + value, "monitor_setting/password=" + value,
                              "monitor_setting/username=after"}));
    }

    void damagedFileYieldsWhatCanBeRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("language");
        // The language stands before the damage in the rows that use this head, so it has to be
        // recovered however the rest of the file looks.
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<monitor_setting>\n"
                                "  <language>deutsch</language>\n";
        QTest::newRow("cut inside an element") << head + "  <port>80"
                                               << "deutsch";
        QTest::newRow("cut inside a tag") << head + "  <layout_4><chan"
                                          << "deutsch";
        QTest::newRow("root never closed") << head << "deutsch";
        QTest::newRow("mismatched end tag") << head + "  <port>80</username>\n</monitor_setting>"
                                            << "deutsch";
        QTest::newRow("stray ampersand") << head + "  <port>8 & 0</port>\n</monitor_setting>"
                                         << "deutsch";
        // This content contains a NUL byte, which is why it goes through bytes(); as a plain
        // literal it would end at that NUL and the row would lose its damage.
        QTest::newRow("binary tail") << head + bytes("\0\x01\xff\xfe<<>>&&") << "deutsch";
        // The byte C3 opens a two-byte UTF-8 sequence, but 28 is not a continuation byte, and FF
        // does not occur in UTF-8 at all.
        QTest::newRow("bad UTF-8") << head + "  <username>\xc3\x28\xff</username>\n</monitor_setting>"
                                   << "deutsch";
        // C1 cannot start a valid sequence: the two-byte form would encode a value below 128,
        // which UTF-8 requires to be written as one byte.
        QTest::newRow("overlong UTF-8") << head + "  <username>\xc1\x9b</username>\n</monitor_setting>"
                                        << "deutsch";
        QTest::newRow("declaration inside") << head + "  <?xml version=\"1.0\"?>\n  <port>80</port>\n</monitor_setting>"
                                            << "deutsch";
        // The last two rows hold no element at all, so nothing can be recovered and the default is
        // expected, both before and after the write.
        QTest::newRow("garbage only") << bytes("\x89PNG\r\n\x1a\n\0\0garbage") << "<default>";
        QTest::newRow("text without markup") << QByteArray("language=deutsch\n") << "<default>";
    }
    void damagedFileYieldsWhatCanBeRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, language);
        TestAppTree tree;
        QVERIFY(tree.writeFile("Config/pomix.xml", content));
        const QByteArray path = tree.configFile().toLocal8Bit();
        QCOMPARE(readStr(path, "monitor_setting", nullptr, "language"), language);
        // The results of these two reads are ignored, since they depend on how much of the damaged
        // part is recovered. The calls only have to return.
        xmlcfg_get_int(path, 0, "monitor_setting", "port");
        xmlcfg_get_bool(path, false, "monitor_setting", "layout_4", "chan");

        // A write keeps what could be read and leaves a well-formed file, so
        // that a value with '&' and '<' reads back whole (a read in recovery
        // would drop them).
        QVERIFY(xmlcfg_set_str(path, "a&<b>", "playback_setting", "name"));
        QCOMPARE(readStr(path, "playback_setting", nullptr, "name"), QString("a&<b>"));
        // The first write after the damage must not lose what was still readable, although it
        // concerned another group and key.
        QCOMPARE(readStr(path, "monitor_setting", nullptr, "language"), language);
        const QStringList leaves = leafValues(tree.readFile("Config/pomix.xml"));
        // isEmpty is tested first because first() must not be called on an empty list. leafValues
        // reports a file that is not well formed through an entry beginning with "error".
        QVERIFY2(leaves.isEmpty() || !leaves.first().startsWith("error"), qPrintable(leaves.join('\n')));
    }

    void latin1TextOfADamagedFileIsSavedAsCharacters()
    {
        TestAppTree tree;
        // The byte E7 is a c with cedilla in Latin-1 but is not valid UTF-8 in this place. The
        // literal is split after it because a hex escape takes in as many hex digits as follow,
        // and the 'a' of "ais" is one.
        QVERIFY(tree.writeFile("Config/pomix.xml",
                               "<monitor_setting><language>fran\xe7"
                               "ais</language>"
                               "<layout_4><channel>3</channel></layout_4></monitor_setting>"));
        const QByteArray path = tree.configFile().toLocal8Bit();
        // The write concerns a different section; it is needed because a read does not change the
        // file, and the repaired text is to be seen in what is saved.
        QVERIFY(xmlcfg_set_int(path, 4, "monitor_setting", "layout_9", "channel"));
        QCOMPARE(readStr(path, "monitor_setting", nullptr, "language"),
                 QString::fromUtf8("fran\xc3\xa7"
                                   "ais"));
        // The saved file must hold the character as the UTF-8 pair C3 A7. Had the raw byte been
        // copied, leafValues would return an error here.
        QCOMPARE(leafValues(tree.readFile("Config/pomix.xml")),
                 (QStringList{QString::fromUtf8("monitor_setting/language=fran\xc3\xa7"
                                                "ais"),
                              "monitor_setting/layout_4/channel=3", "monitor_setting/layout_9/channel=4"}));
    }

    void aWellFormedFileKeepsCommentsAndAttributes()
    {
        TestAppTree tree;
        QVERIFY(tree.writeFile("Config/pomix.xml",
                               "<monitor_setting><!-- note --><layout_4 a=\"1\"><channel>3</channel>"
                               "</layout_4></monitor_setting>"));
        const QByteArray path = tree.configFile().toLocal8Bit();
        QVERIFY(xmlcfg_set_str(path, "english", "monitor_setting", "language"));
        // The raw bytes are searched because leafValues reports neither comments nor attributes
        // and would not notice their loss.
        const QByteArray saved = tree.readFile("Config/pomix.xml");
        QVERIFY2(saved.contains("<!-- note -->") && saved.contains("<layout_4 a=\"1\">"), saved.constData());
    }

    void entitiesAreNeitherFetchedNorExpanded()
    {
        TestAppTree tree;
        // A marker that occurs nowhere in the settings file itself. If it turns up there after a
        // save, the external entity was loaded.
        QVERIFY(tree.writeFile("secret.txt", "TOPSECRET"));
        const QByteArray secretUrl = QUrl::fromLocalFile(tree.root() + "/secret.txt").toEncoded();
        // The two entities cover both kinds: ext refers to another file through a URL, word
        // carries its replacement text inside the document.
        QVERIFY(tree.writeFile("Config/pomix.xml",
                               "<?xml version=\"1.0\"?>\n"
                               "<!DOCTYPE monitor_setting [\n"
                               "  <!ENTITY ext SYSTEM \""
                                   + secretUrl
                                   + "\">\n"
                                     "  <!ENTITY word \"INTERNAL\">\n"
                                     "]>\n"
                                     "<monitor_setting><username>a&ext;b</username>"
                                     "<password>c&word;d</password></monitor_setting>\n"));
        const QByteArray path = tree.configFile().toLocal8Bit();
        // References are dropped and the text around them is kept: "a&ext;b" reads as "ab", and
        // "c&word;d" as "cd" although the text of word is at hand.
        QCOMPARE(readStr(path, "monitor_setting", nullptr, "username"), QString("ab"));
        QCOMPARE(readStr(path, "monitor_setting", nullptr, "password"), QString("cd"));
        QVERIFY(xmlcfg_set_str(path, "x", "monitor_setting", "port"));
        QVERIFY(!tree.readFile("Config/pomix.xml").contains("TOPSECRET"));
    }

    void entityBombStaysSmallAndQuick()
    {
        // Each level refers ten times to the level below it, starting from ten characters. Fully
        // expanded, a10 would be 10 to the power of 11 characters, about 100 GB, from a document
        // of less than one kilobyte.
        QByteArray doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE monitor_setting [\n  <!ENTITY a0 \"xxxxxxxxxx\">\n";
        for (int i = 1; i <= 10; ++i)
            doc += QString("  <!ENTITY a%1 \"&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;\">\n")
                       .arg(i)
                       .arg(i - 1)
                       .toLatin1();
        doc += "]>\n<monitor_setting><language>&a10;</language><port>80</port></monitor_setting>\n";
        TestAppTree tree;
        QVERIFY(tree.writeFile("Config/pomix.xml", doc));
        const QByteArray path = tree.configFile().toLocal8Bit();
        QElapsedTimer timer;
        timer.start();
        // The value consists of nothing but a reference. With that dropped the element is empty,
        // and an empty element gives the default.
        QCOMPARE(readStr(path, "monitor_setting", nullptr, "language"), QString("<default>"));
        QVERIFY(xmlcfg_set_str(path, "english", "monitor_setting", "username"));
        // The save must not write expanded text either. The time limit below covers both the read
        // and the save.
        QVERIFY(tree.readFile("Config/pomix.xml").size() < 4096);
        QVERIFY(timer.elapsed() < 5000);
    }

    void failedSavesReturnFalse()
    {
        {
            TestAppTree tree;
            const QByteArray path = tree.configFile().toLocal8Bit();
            QVERIFY(xmlcfg_set_str(path, "deutsch", "monitor_setting", "language"));
            const QByteArray before = tree.readFile("Config/pomix.xml");
            // Saving puts a new file under the old name, which the folder's permissions govern,
            // not the file's. The setter therefore has to respect the read-only mode itself for
            // this save to fail.
            QVERIFY(QFile::setPermissions(tree.configFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            QVERIFY(!xmlcfg_set_str(path, "english", "monitor_setting", "language"));
            QCOMPARE(tree.readFile("Config/pomix.xml"), before);
            QCOMPARE(readStr(path, "monitor_setting", nullptr, "language"), QString("deutsch"));
            // A failed save must not leave a second file lying beside the settings file.
            QCOMPARE(QDir(tree.configDir()).entryList(QDir::Files), QStringList{"pomix.xml"});
        }
        {
            TestAppTree tree(TestAppTree::WithLogDir);  // no Config folder: it is not created
            const QByteArray path = tree.configFile().toLocal8Bit();
            QVERIFY(!xmlcfg_set_str(path, "english", "monitor_setting", "language"));
            QVERIFY(!QDir(tree.configDir()).exists());
        }
        {
            TestAppTree tree;
            const QByteArray path = tree.configFile().toLocal8Bit();
            // Calls that must fail before a file is created: a null path, then names that cannot
            // be element names because of a blank or a '<', then a section given as an empty
            // string, which is not the same as leaving the section out.
            QVERIFY(!xmlcfg_set_str(nullptr, "english", "monitor_setting", "language"));
            QVERIFY(!xmlcfg_set_str(path, "english", "monitor setting", "language"));
            QVERIFY(!xmlcfg_set_str(path, "english", "monitor_setting", "lang<uage"));
            QVERIFY(!xmlcfg_set_int(path, 1, "monitor_setting", "", "channel"));
            QVERIFY(!QFile::exists(tree.configFile()));
        }
    }

    // A file larger than the read cap is parsed once for all the reads of
    // it, not once per key: the program's own keys are read wherever they
    // are, other keys and a value too long are left out and counted, and
    // the next save writes the file afresh, within the cap, with the own
    // keys. A large file put in its place is read anew.
    void oversizedFileIsReadOnceAndWrittenAfresh()
    {
        TestAppTree tree;
        LogCapture log(tree);
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<monitor_setting>\n"
                                "  <port>8080</port>\n  <stray>1</stray>\n"
                                "  <layout_4><channelid>3,2,1,0</channelid><stray>2</stray></layout_4>\n"
                                "  <playback_setting><audio_on>0</audio_on></playback_setting>\n  <filler>";
        // The filler alone takes 20 MiB against a cap of 16777216 bytes, which is 16 MiB. The
        // language follows it, so it is found only if reading goes on beyond the cap.
        QByteArray content = head + QByteArray(20 * 1024 * 1024, 'f');
        content += "</filler>\n  <language>deutsch</language>\n</monitor_setting>\n";
        QVERIFY(tree.writeFile("Config/pomix.xml", content));
        const QByteArray path = tree.configFile().toLocal8Bit();
        // The three elements left out are the stray beneath the group, the stray inside layout_4
        // and the filler. The text has to match the logged line exactly, including the path as it
        // was passed.
        const QByteArray notice = "settings file " + path
            + " is larger than 16777216 bytes: only the program's own keys are read, 3 other elements are left "
              "out, and the next save writes it afresh\n";
        // Twenty rounds of five reads give a hundred lookups, both of keys that are kept and of
        // keys that are left out. Only one notice may come of them, the sign that the file was not
        // parsed again for each key.
        for (int read = 0; read < 20; ++read) {
            QCOMPARE(xmlcfg_get_int(path, 0, "monitor_setting", "port"), 8080);
            QCOMPARE(readStr(path, "monitor_setting", "layout_4", "channelid"), QString("3,2,1,0"));
            QCOMPARE(readStr(path, "monitor_setting", nullptr, "stray"), QString("<default>"));
            QCOMPARE(readStr(path, "monitor_setting", nullptr, "filler"), QString("<default>"));
            QCOMPARE(readStr(path, "monitor_setting", nullptr, "language"), QString("deutsch"));
        }
        QCOMPARE(log.count(notice), 1);

        QVERIFY(xmlcfg_set_int(path, 81, "monitor_setting", "port"));
        const QByteArray saved = tree.readFile("Config/pomix.xml");
        QVERIFY(saved.size() < 4096);
        // The own keys keep their sections and their order, and both strays and the filler are
        // gone. That accounts for the small size checked above.
        QCOMPARE(leafValues(saved),
                 (QStringList{"monitor_setting/port=81", "monitor_setting/layout_4/channelid=3,2,1,0",
                              "monitor_setting/playback_setting/audio_on=0", "monitor_setting/language=deutsch"}));
        QCOMPARE(xmlcfg_get_int(path, 0, "monitor_setting", "port"), 81);
        QCOMPARE(log.count("not saved"), 0);

        // Another large file in its place: read anew.
        QVERIFY(tree.writeFile("Config/pomix.xml",
                               QByteArray(head).replace("8080", "8082") + QByteArray(2 * 1024 * 1024, 'g')
                                   + "</filler>\n</monitor_setting>\n"));
        QCOMPARE(xmlcfg_get_int(path, 0, "monitor_setting", "port"), 8082);
        QCOMPARE(readStr(path, "monitor_setting", nullptr, "filler", 4).size(), 3);
    }

    // Over the cap, the own keys are found whatever the file's shape: groups
    // beneath a root of another name, small keys of no use between and
    // inside them, an own key empty or with a value too long. The next save
    // writes what was found and nothing else.
    void overCapFileKeepsTheOwnKeysOfEveryShape_data()
    {
        QTest::addColumn<QByteArray>("content");  // "%junk%": 200 000 small keys, past the cap
        QTest::addColumn<QStringList>("saved");   // after the port is set to 81
        // The root is not one of the groups. It has to be kept as the outermost element, with both
        // groups still beneath it, as the expected paths beginning with "settings" show.
        QTest::newRow("groups beneath another root")
            << QByteArray("<settings><stray/>%junk%<monitor_setting><port>1</port></monitor_setting>"
                          "<playback_setting><audio_on>0</audio_on></playback_setting></settings>")
            << QStringList{"settings/monitor_setting/port=81", "settings/playback_setting/audio_on=0"};
        // The wanted key comes after the junk within the same section, so the reader must still
        // know that it is inside layout_4 when it gets there.
        QTest::newRow("small keys inside a section")
            << QByteArray("<monitor_setting><layout_4>%junk%<channelid>3,2,1,0</channelid></layout_4>"
                          "<port>1</port></monitor_setting>")
            << QStringList{"monitor_setting/layout_4/channelid=3,2,1,0", "monitor_setting/port=81"};
        // The name is one of the program's own, but a value of 2 MiB is over what is kept from
        // such a file, so the language is left out entirely, not cut.
        QTest::newRow("own key too long")
            << QByteArray("<monitor_setting>%junk%<language>%long%</language><port>1</port></monitor_setting>")
            << QStringList{"monitor_setting/port=81"};
        // An own key without text is still written back as an empty element, so "language=" is
        // expected.
        QTest::newRow("own key empty") << QByteArray(
            "<monitor_setting><language/>%junk%<port>1</port></monitor_setting>")
                                       << QStringList{"monitor_setting/language=", "monitor_setting/port=81"};
    }
    void overCapFileKeepsTheOwnKeysOfEveryShape()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, saved);
        QByteArray junk;
        // An entry has 78 bytes plus twice the digits of its number, which makes 17,777,780 bytes
        // in total, just over the cap of 16,777,216. Shortening the value or lowering the count
        // can drop the file below it, which the size check after this would catch.
        for (int i = 0; i < 200000; ++i)
            junk += "<k" + QByteArray::number(i) + ">" + QByteArray(70, 'v') + "</k" + QByteArray::number(i) + ">\n";
        content.replace("%junk%", junk).replace("%long%", QByteArray(2 * 1024 * 1024, 'l'));
        QVERIFY(content.size() > 16 * 1024 * 1024);
        TestAppTree tree;
        QVERIFY(tree.writeFile("Config/pomix.xml", content));
        const QByteArray path = tree.configFile().toLocal8Bit();
        // The setter is the first call to touch the file, so it has to find the own keys itself
        // and cannot build on an earlier read.
        QVERIFY(xmlcfg_set_int(path, 81, "monitor_setting", "port"));
        QCOMPARE(leafValues(tree.readFile("Config/pomix.xml")), saved);
    }

    // A settings path naming a FIFO, a device or a folder gives the defaults
    // at once and is never replaced. A FIFO without a writer would block a
    // plain open for ever: the helper thread opens its other end after a
    // while, so that a blocking read shows as a slow one instead of a hang.
    // The calls wait for nothing, so a loaded machine holds them up by its
    // lateness at most; the helper waits far longer than that.
    void nonRegularPathsAreRefusedWithoutBlocking_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("device") << "device";
    }
    void nonRegularPathsAreRefusedWithoutBlocking()
    {
        QFETCH(QString, kind);
        TestAppTree tree;
        LogCapture log(tree);
        const QByteArray path = QFile::encodeName(tree.configFile());
        // The device row uses a symbolic link to /dev/null, which needs no special rights. lstat
        // is used below so that the link itself is compared and not the device it points to.
        if (kind == "fifo")
            QCOMPARE(mkfifo(path.constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir(tree.configDir()).mkdir("pomix.xml"));
        else
            QCOMPARE(symlink("/dev/null", path.constData()), 0);
        struct stat before;
        QCOMPARE(lstat(path.constData(), &before), 0);

        // Shared by the two threads: the helper polls it, and the test sets it once both calls
        // have returned.
        std::atomic<bool> done{false};
        std::thread unblocker([&] {
            // Waits in steps of 10 ms so that the helper ends soon after the calls do, instead of
            // holding up each row for the full ten seconds.
            for (int waited = 0; waited < kUnblockAfterMs && !done.load(); waited += 10)
                QThread::msleep(10);
            // Repeated until the test is done, since the read and the write after it could each
            // block on their own open. Every successful open and close gives a waiting reader its
            // other end and then an end of file.
            while (!done.load() && kind == "fifo") {
                // Without O_NONBLOCK this open would itself wait for a reader. With it, the call
                // fails at once when nobody reads, and the loop tries again.
                const int fd = open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    close(fd);
                QThread::msleep(100);
            }
        });
        QElapsedTimer clock;
        clock.start();
        // The results are only stored here. QVERIFY and QCOMPARE return from the function when
        // they fail, and leaving it with the thread not yet joined would end the whole program
        // through std::terminate.
        const QString value = readStr(path, "monitor_setting", nullptr, "language");
        const bool saved = xmlcfg_set_str(path, "english", "monitor_setting", "language");
        const qint64 elapsed = clock.elapsed();
        done.store(true);
        unblocker.join();
        QVERIFY2(elapsed < kLoadedLatenessMs, qPrintable(QString::number(elapsed)));
        QCOMPARE(value, QString("<default>"));
        QVERIFY(!saved);
        // One message in total: the save reports the refusal, and the read before it must not log
        // the same line.
        QCOMPARE(log.count("xmlcfg_set_data--settings path is not a regular file, not saved\n"), 1);
        struct stat after;
        QCOMPARE(lstat(path.constData(), &after), 0);
        // st_mode includes the file type, so together with the inode number this shows that the
        // FIFO, link or folder is still the same object.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
    }

    void savedFileIsPrivateAndReplacedWhole()
    {
        TestAppTree tree;
        QVERIFY(tree.writeFile("Config/pomix.xml", kBothGroups));
        // The file starts out readable for group and others, so that the mode checked after the
        // save has to come from the save and not from the old file.
        QVERIFY(QFile::setPermissions(tree.configFile(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        struct stat before;
        QCOMPARE(stat(QFile::encodeName(tree.configFile()).constData(), &before), 0);
        const QByteArray path = tree.configFile().toLocal8Bit();
        QVERIFY(xmlcfg_set_str(path, "secret", "monitor_setting", "password"));

        struct stat after;
        QCOMPARE(stat(QFile::encodeName(tree.configFile()).constData(), &after), 0);
        // Only the owner may read and write the saved file: the wider mode of the replaced file is
        // not carried over.
        QCOMPARE(after.st_mode & 0777, 0600u);
        QVERIFY(after.st_ino != before.st_ino);  // a new file took the old one's name
        // Hidden files are listed as well, so a leftover temporary file would show even if its
        // name began with a dot.
        QCOMPARE(QDir(tree.configDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"pomix.xml"});
    }

    void settingsFileFollowsTheApplicationFolder()
    {
        TestAppTree tree;
        // The path is expected as it was put together, with the "/../" still in it. A cleaned-up
        // path would name the same file but fail this comparison.
        QCOMPARE(QString::fromLocal8Bit(xmlcfg_settings_file()), tree.appDir() + "/../Config/pomix.xml");
        // Saving through the returned path and reading through the tree shows that both lead to
        // the same file.
        QVERIFY(xmlcfg_set_str(xmlcfg_settings_file(), "english", "monitor_setting", "language"));
        QVERIFY(tree.readFile("Config/pomix.xml").contains("<language>english</language>"));
    }
};

// Starts the cases with a QCoreApplication, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
