// The body of a playback control reply: success with and without a session
// id, refusals with their number, and the session ids that are refused.
#include "media/stream/PlaybackCommandReply.h"

#include <QTest>

// Runs each reply body through the parser with an id limit of 30 and compares all three result
// fields. Qt Test calls the test once for each row, and the columns are fetched by name, so names
// and types must agree on both sides. A refused id still leaves the reply a success, with an empty
// id.
class TestPlaybackCommandReply : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<QByteArray>("sessionId");
        QTest::newRow("open") << QByteArray("\n0\nabc_DEF-1") << true << 0 << QByteArray("abc_DEF-1");
        // Blanks and line ends around the id are trimmed; a blank inside it, as in "ab c" below,
        // empties the id.
        QTest::newRow("id with line end") << QByteArray("\n0\n  s1\r\n") << true << 0 << QByteArray("s1");
        QTest::newRow("no id") << QByteArray("\n0\n") << true << 0 << QByteArray();
        QTest::newRow("two bytes") << QByteArray("\n0") << true << 0 << QByteArray();
        QTest::newRow("id with a blank") << QByteArray("\n0\nab c") << true << 0 << QByteArray();
        QTest::newRow("id with a slash") << QByteArray("\n0\n../x") << true << 0 << QByteArray();
        QTest::newRow("id of 30") << "\n0\n" + QByteArray(30, 'a') << true << 0 << QByteArray(30, 'a');
        // The limit is inclusive: 30 characters pass, and one more drops the whole id instead of
        // cutting it.
        QTest::newRow("id of 31") << "\n0\n" + QByteArray(31, 'a') << true << 0 << QByteArray();
        QTest::newRow("refused") << QByteArray("\n-3\n") << false << 3 << QByteArray();
        // Of the eleven digits the first nine count, giving 123456789, which fits an int;
        // 12345678901 would not.
        QTest::newRow("nine digits at most") << QByteArray("\n-12345678901\n") << false << 123456789 << QByteArray();
        // Failure with number 0 means that no number could be read.
        QTest::newRow("no number") << QByteArray("\n-x\n") << false << 0 << QByteArray();
        QTest::newRow("empty") << QByteArray() << false << 0 << QByteArray();
        QTest::newRow("error page") << QByteArray("<html>") << false << 0 << QByteArray();
    }
    void parse()
    {
        QFETCH(QByteArray, body);
        const PlaybackCommandReply reply = PlaybackCommandReply::parse(body, 30);
        QTEST(reply.succeeded, "succeeded");
        QTEST(reply.errorNumber, "errorNumber");
        QTEST(reply.sessionId, "sessionId");
    }
};

QTEST_GUILESS_MAIN(TestPlaybackCommandReply)
#include "test_playback_command_reply.moc"
