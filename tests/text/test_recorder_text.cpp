// Recorder texts in the code page of the interface language: each language
// with a code page of its own reads a name in that code page and its codec
// gives the same bytes back; every other language reads UTF-8.
#include "core/LangSetting.h"
#include "core/RecorderText.h"
#include "tests/support/CodePageNames.h"
#include "tests/support/TestAppTree.h"

#include <QTextCodec>
#include <QtTest>

class TestRecorderText : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { putLanguageInForce("english"); }

    void namesRoundTripInTheLanguagesCodePage_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        for (const CodePageName& name : kCodePageNames)
            QTest::newRow(name.language) << QByteArray(name.language) << name.bytes << name.text;
        // A character of GBK that the older GB2312 lacks.
        QTest::newRow("china, beyond GB2312")
            << QByteArray("china") << QByteArray("\x88\xd2\xd4\xb7\xb3\xb5\xbf\xe2") << QStringLiteral("堃苑车库");
        QTest::newRow("english reads UTF-8") << QByteArray("english")
                                             << QByteArray("Tor S\xc3\xbc"
                                                           "d")
                                             << QStringLiteral("Tor Süd");
        QTest::newRow("deutsch reads UTF-8")
            << QByteArray("deutsch") << kCodePageNames[0].text.toUtf8() << kCodePageNames[0].text;
    }
    void namesRoundTripInTheLanguagesCodePage()
    {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        putLanguageInForce(language.constData());

        QCOMPARE(decodeRecorderText(bytes), text);
        const char* codecName = recorderCodecName(getIntByLanguageName());
        QTextCodec* codec = QTextCodec::codecForName(codecName ? codecName : "UTF-8");
        QVERIFY(codec);
        QCOMPARE(codec->fromUnicode(text), bytes);
    }

    // The same bytes read in another language's code page are another text:
    // the language in force, not the bytes, picks the codec.
    void theLanguageInForcePicksTheCodec()
    {
        const CodePageName& japanese = kCodePageNames[0];
        putLanguageInForce("korea");
        QVERIFY(decodeRecorderText(japanese.bytes) != japanese.text);
        QCOMPARE(decodeRecorderText(japanese.bytes, 2), japanese.text);
        putLanguageInForce("japan");
        QCOMPARE(decodeRecorderText(japanese.bytes), japanese.text);
    }

    // A name field is read up to its first NUL; what follows is padding.
    void readsUpToTheFirstNul()
    {
        const CodePageName& korean = kCodePageNames[2];
        putLanguageInForce(korean.language);
        QCOMPARE(decodeRecorderText(korean.bytes + QByteArray("\0\xc1\xa4", 3)), korean.text);
        QCOMPARE(decodeRecorderText(QByteArray("\0\xc1\xa4", 3)), QString());
    }

private:
    TestAppTree m_tree;
};

QTEST_MAIN(TestRecorderText)
#include "test_recorder_text.moc"
