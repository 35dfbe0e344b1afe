// Names from the recorder cut to a byte limit: never a part of a character
// at the end, never more than the limit, and no whole character lost that
// would have fitted; in UTF-8 and in the double-byte code pages.
#include "core/CharacterCut.h"
#include "core/RecorderText.h"
#include "media/stream/AgentChannelNames.h"
#include "recorder/KeloAgent.h"
#include "recorder/KeloAgentAccess.h"
#include "tests/support/CodePageNames.h"

#include <QMutexLocker>
#include <QTextCodec>
#include <QtTest>

#include <cstring>
#include <vector>

namespace {

// Byte offsets of the character boundaries of text in the codec, 0 first.
std::vector<int> boundaries(const QString& text, QTextCodec* codec)
{
    std::vector<int> offsets{0};
    for (int i = 1; i <= text.size(); ++i) {
        if (i < text.size() && text.at(i).isLowSurrogate())
            continue;
        offsets.push_back(int(codec->fromUnicode(text.left(i)).size()));
    }
    return offsets;
}

int lastBoundaryWithin(const std::vector<int>& offsets, int limit)
{
    int best = 0;
    for (int offset : offsets)
        if (offset <= limit)
            best = offset;
    return best;
}

const QString kUtf8Names[] = {
    QStringLiteral("Gate-North"),        // ASCII
    QStringLiteral("Türöffner Süd"),     // 2-byte characters among ASCII
    QStringLiteral("监控摄像机前门口"),  // 3-byte characters only
    QStringLiteral("😀🎥📹"),               // 4-byte characters only
    QStringLiteral("Tor 监 é😀Ω"),        // every width side by side
};

}  // namespace

class TestCharacterCut : public QObject {
    Q_OBJECT
private slots:
    // Every limit from 0 to past the end of each name, the copy into a fixed
    // buffer of that limit and its terminator, and a camera's name as its
    // tiles and the camera tree copy it out of the status agent's record.
    void utf8NamesAreCutBetweenCharacters_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("expected");
        QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
        for (const QString& text : kUtf8Names) {
            const QByteArray bytes = text.toUtf8();
            const std::vector<int> offsets = boundaries(text, utf8);
            for (int limit = 0; limit <= bytes.size() + 1; ++limit) {
                const QByteArray row = text.toUtf8() + " @" + QByteArray::number(limit);
                QTest::newRow(row.constData()) << bytes << limit << lastBoundaryWithin(offsets, limit);
            }
        }
    }
    void utf8NamesAreCutBetweenCharacters()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, limit);
        QFETCH(int, expected);
        QCOMPARE(int(characterCutLength(name.constData(), size_t(name.size()), size_t(limit), 0)), expected);

        char buffer[64];
        std::memset(buffer, 'x', sizeof buffer);
        copyBoundedName(buffer, limit + 1, name.constData());
        QCOMPARE(QByteArray(buffer), name.left(expected));
        for (int i = limit + 1; i < int(sizeof buffer); ++i)
            QCOMPARE(buffer[i], 'x');
        QVERIFY(!QString::fromUtf8(buffer).contains(QChar::ReplacementCharacter));

        KeloAgent agent("127.0.0.1", 80, "u", "p");
        {
            QMutexLocker guard(&agent.m_dataMutex);
            KeloAgentAccess::remakeChannels(&agent, 1);
            agent.m_vChannels[0]->m_strName = name.toStdString();
        }
        const AgentChannelNames names(&agent);
        std::memset(buffer, 'x', sizeof buffer);
        QVERIFY(names.copyChannelName(0, buffer, size_t(limit + 1)));
        QCOMPARE(QByteArray(buffer), name.left(expected));
        QCOMPARE(buffer[limit + 1], 'x');
    }

    // A name the recorder cut to its 24-byte frame header field, with no
    // NUL left: the partial last character is dropped, the rest kept.
    void aNameTheRecorderCutLosesItsPartialCharacter()
    {
        const QByteArray full = QStringLiteral("监控摄像机前门口").toUtf8();
        for (int field = 19; field <= 24; ++field) {
            const QByteArray cut = full.left(field);
            QCOMPARE(int(characterCutLength(cut.constData(), size_t(field), 24, 0)), field / 3 * 3);
        }
    }

    // Bytes that are not UTF-8 still count: a byte that begins no valid
    // sequence is a character of its own, and only a sequence the cut
    // really splits is dropped.
    void brokenUtf8IsCutByteByByte_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("expected");
        QTest::newRow("lead before ASCII") << QByteArray("\xe7"
                                                         "AB")
                                           << 3 << 3;
        QTest::newRow("lone continuation") << QByteArray("\x9b"
                                                         "AB")
                                           << 2 << 2;
        QTest::newRow("lead at the end") << QByteArray("AB\xe7") << 8 << 2;
        QTest::newRow("sequence cut by the limit") << QByteArray("AB\xe7\x9b\x91") << 4 << 2;
        QTest::newRow("Latin-1 byte") << QByteArray("Caf\xe9") << 4 << 3;
    }
    void brokenUtf8IsCutByteByByte()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, limit);
        QFETCH(int, expected);
        QCOMPARE(int(characterCutLength(name.constData(), size_t(name.size()), size_t(limit), 0)), expected);
    }

    // The double-byte code pages of Big5, Shift-JIS, EUC-KR and GBK: a cut
    // between the two bytes of a character drops the first one.
    void doubleByteNamesAreCutBetweenCharacters()
    {
        int namesCut = 0;
        for (const CodePageName& name : kCodePageNames) {
            for (int codePage = 1; codePage <= 4; ++codePage) {
                QTextCodec* codec = QTextCodec::codecForName(recorderCodecName(codePage));
                QVERIFY(codec);
                if (codec->fromUnicode(name.text) != name.bytes)
                    continue;  // the name belongs to another code page
                ++namesCut;
                const std::vector<int> offsets = boundaries(name.text, codec);
                for (int limit = 0; limit <= name.bytes.size(); ++limit) {
                    const size_t cut =
                        characterCutLength(name.bytes.constData(), size_t(name.bytes.size()), size_t(limit), codePage);
                    QCOMPARE(int(cut), lastBoundaryWithin(offsets, limit));
                    const QString shown = decodeRecorderText(name.bytes.left(qsizetype(cut)), codePage);
                    QVERIFY2(name.text.startsWith(shown), name.language);
                }
            }
        }
        QVERIFY(namesCut >= int(std::size(kCodePageNames)));
    }
};

QTEST_GUILESS_MAIN(TestCharacterCut)
#include "test_character_cut.moc"
