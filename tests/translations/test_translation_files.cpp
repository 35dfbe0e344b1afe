// The translation files against the code: every text that the code marks
// for translation has a finished translation in every language, no
// translation is left for a text the code no longer has, and each
// translation keeps its source's placeholders and "&&" escapes.
#include "tests/translations/TsFileCheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The lists arrive as comma-separated compile definitions.
QStringList listFromDefinition(const char* joined) { return QString::fromUtf8(joined).split(QLatin1Char(',')); }

// Wraps the messages in one context named Ctx, the prefix that reported faults then carry. The
// messages go in as raw XML, so an ampersand has to be written as &amp; by the caller.
QByteArray tsText(const QByteArray& messages)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de_DE\">\n"
           "<context>\n<name>Ctx</name>\n"
        + messages + "</context>\n</TS>\n";
}

QByteArray message(const QByteArray& source, const QByteArray& translation, const QByteArray& type = {})
{
    // A finished entry has no type attribute at all, so an empty type leaves it out.
    const QByteArray typeAttribute = type.isEmpty() ? QByteArray() : " type=\"" + type + "\"";
    return "<message>\n<source>" + source + "</source>\n<translation" + typeAttribute + ">" + translation
        + "</translation>\n</message>\n";
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // Comparing the sizes catches a short write as well as a failed one, which returns -1.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// lupdate over the given folders of root into the given .ts files, with the
// options the project's translation files are kept with, except that texts
// gone from the code stay in the files (marked vanished) so that the check
// sees them.
QString runLupdate(const QString& root, const QStringList& folders, const QStringList& tsFiles)
{
    // Returns an empty string on success, otherwise a message with the tool's own output.
    QProcess lupdate;
    // The folder names are relative, so they resolve against root.
    lupdate.setWorkingDirectory(root);
    // Joins error output to standard output, so that readAll below picks up both for the message.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                          QStringLiteral("-I"), root};
    arguments << folders << QStringLiteral("-ts") << tsFiles;
    lupdate.start(QStringLiteral(POMIX_LUPDATE), arguments);
    // The order matters: the wait fails if the program could not start or ran longer than 60
    // seconds, and exit status and code mean something only once it has finished.
    if (!lupdate.waitForFinished(60000) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0)
        return QStringLiteral("lupdate failed: %1").arg(QString::fromLocal8Bit(lupdate.readAll()));
    return QString();
}

}  // namespace

// Works in three stages. The first tests try the checker on small texts with known faults, the
// next proves on a tiny source tree that an lupdate run exposes added and removed texts, and the
// later ones apply both to the real sources and translation files. A failure in an early test
// therefore casts doubt on the later results.
class TestTranslationFiles : public QObject {
    Q_OBJECT
private slots:
    void entryFaults_data()
    {
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QString>("fault");  // empty: the file is clean
        // The fault is a fragment of the expected line, not the whole of it.
        const auto row = [](const char* name, const QByteArray& messages, const char* fault) {
            QTest::newRow(name) << messages << QString::fromLatin1(fault);
        };
        row("finished entries", message("Close", "Schließen") + message("Camera %1", "Kamera %1"), "");
        row("placeholders in another order", message("%1 of %2", "%2 von %1"), "");
        // The L only asks for localised digits, so both sides count as "%1".
        row("localised placeholder", message("%1 hours", "%L1 Stunden"), "");
        // After XML decoding each side holds one "&&", the escape for a visible ampersand.
        row("escaped ampersand kept", message("Date &amp;&amp; Time", "Datum &amp;&amp; Uhrzeit"), "");
        row("unfinished", message("Close", "", "unfinished"), "unfinished");
        // The unfinished mark counts even though there is a text.
        row("unfinished with a guess", message("Close", "Schließen", "unfinished"), "unfinished");
        row("empty translation", message("Close", ""), "empty translation");
        row("vanished", message("Close", "Schließen", "vanished"), "no longer in the code");
        row("obsolete", message("Close", "Schließen", "obsolete"), "no longer in the code");
        row("placeholder dropped", message("Camera %1", "Kamera"), "placeholders differ");
        row("placeholder renumbered", message("%1. No Settings", "%2. Nicht konfiguriert"), "placeholders differ");
        row("placeholder added", message("Camera", "Kamera %1"), "placeholders differ");
        // The source gives {"%1", "%2"}, the translation only {"%1"}.
        row("one of two placeholders lost", message("HDD %1 reached %2 hours", "Festplatte %1 hat die Grenze erreicht"),
            "placeholders differ");
        // The source holds one "&&", the translation a single ampersand and so none.
        row("escape lost", message("Date &amp;&amp; Time", "Datum &amp; Uhrzeit"), "\"&&\" escapes differ");
        row("escape added", message("Date &amp; Time", "Datum &amp;&amp; Uhrzeit"), "\"&&\" escapes differ");
    }

    void entryFaults()
    {
        QFETCH(QByteArray, messages);
        QFETCH(QString, fault);
        const QStringList found = TsFileCheck::problemsInText(tsText(messages));
        if (fault.isEmpty()) {
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
            return;
        }
        // Each row has one fault, so a second line would mean that one mistake is reported twice.
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.first().contains(fault), qPrintable(found.first()));
        QVERIFY2(found.first().startsWith(QLatin1String("Ctx | ")), qPrintable(found.first()));
    }

    void unreadableFiles()
    {
        // The elements are left open, so the XML reader reports an error.
        QVERIFY(!TsFileCheck::problemsInText("<TS><context><name>Ctx</name><message>").isEmpty());
        // Well-formed but without entries: this must not pass as a file without faults.
        QVERIFY(!TsFileCheck::problemsInText(tsText({})).isEmpty());
        QVERIFY(!TsFileCheck::problems(QStringLiteral("/nonexistent/tr_none.ts")).isEmpty());
    }

    // The lupdate run sees a text new in the code and a text gone from it.
    void lupdateRunFindsChangedTexts()
    {
        // A throwaway tree, removed with everything in it when the test ends.
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("screen")));
        // This file is only scanned by lupdate and not compiled; the macro marks its texts for the
        // context Ctx.
        QVERIFY(writeFile(root.filePath(QStringLiteral("screen/Form.cpp")),
                          "#include <QtGlobal>\n"
                          "const char* kTexts[] = {QT_TRANSLATE_NOOP(\"Ctx\", \"Close\"),\n"
                          "                        QT_TRANSLATE_NOOP(\"Ctx\", \"Clear All\")};\n"));
        const QString ts = root.filePath(QStringLiteral("tr_test.ts"));
        // "Close" is in both the code and the file, "Clear All" only in the code and "Alert sound"
        // only in the file, so exactly two faults are due.
        QVERIFY(writeFile(ts, tsText(message("Close", "Schließen") + message("Alert sound", "Alarmton"))));

        const QString failure = runLupdate(root.path(), {QStringLiteral("screen")}, {ts});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        const QStringList found = TsFileCheck::problems(ts);
        QCOMPARE(found.size(), 2);
        // lupdate adds the new text without a translation and marks it unfinished, which is how a
        // forgotten text shows up in the check.
        QVERIFY2(found.filter(QStringLiteral("Ctx | Clear All: unfinished")).size() == 1, qPrintable(found.join('\n')));
        QVERIFY2(found.filter(QStringLiteral("Ctx | Alert sound: no longer in the code")).size() == 1,
                 qPrintable(found.join('\n')));
    }

    // Every language's file holds exactly the texts of the code, all
    // translated; the files in the source tree are left as they are.
    void everyLanguageMatchesTheCode()
    {
        const QString root = QStringLiteral(POMIX_SOURCE_DIR);
        const QStringList languages = listFromDefinition(POMIX_TRANSLATION_LANGUAGES);
        // Pins the number of languages, so a name lost from the list cannot go unnoticed; adding a
        // language means changing it here.
        QCOMPARE(languages.size(), 20);
        QTemporaryDir copies;
        QVERIFY(copies.isValid());
        QStringList tsFiles;
        for (const QString& language : languages) {
            const QString name = QStringLiteral("tr_%1.ts").arg(language);
            const QString copy = copies.filePath(name);
            // lupdate rewrites the files it is given, so it gets copies.
            QVERIFY2(QFile::copy(root + QStringLiteral("/translations/") + name, copy), qPrintable(name));
            tsFiles << copy;
        }

        // One run updates all the copies, so the sources are scanned once.
        const QString failure = runLupdate(root, listFromDefinition(POMIX_TRANSLATED_DIRS), tsFiles);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        // The faults of all languages are collected before the verdict, so one failing run shows
        // the full list.
        QStringList report;
        for (const QString& ts : tsFiles) {
            for (const QString& problem : TsFileCheck::problems(ts))
                report << QFileInfo(ts).fileName() + QStringLiteral(": ") + problem;
        }
        QVERIFY2(report.isEmpty(), qPrintable(report.join(QLatin1Char('\n'))));
    }

    // lupdate does not expand macros: a text marked inside a #define never
    // reaches the files and stays English in every language.
    void noTextIsMarkedInsideAMacro()
    {
        // Finds a line such as #define LABEL QT_TR_NOOP("Close"). Each line is matched by itself,
        // so the mark is looked for on the line of the #define; the word boundaries keep names
        // that merely end in tr from matching.
        const QRegularExpression markInDefine(
            QStringLiteral(R"(^\s*#\s*define\b.*\b(QT_TRANSLATE_NOOP3?|QT_TR_NOOP|translate|tr)\s*\()"));
        QStringList found;
        const QDir root(QStringLiteral(POMIX_SOURCE_DIR));
        for (const QString& folder : listFromDefinition(POMIX_TRANSLATED_DIRS)) {
            // Walks the same folders that lupdate is given, subfolders included.
            QDirIterator files(root.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
                int lineNumber = 0;
                while (!file.atEnd()) {
                    const QString line = QString::fromUtf8(file.readLine());
                    // Raised before the match, so reported lines count from 1 as editors do.
                    ++lineNumber;
                    if (markInDefine.match(line).hasMatch())
                        found << root.relativeFilePath(file.fileName()) + QLatin1Char(':')
                                + QString::number(lineNumber);
                }
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void languageListIsTranslated()
    {
        // This file lies outside the per-language set and is checked as it stands, without an
        // lupdate run.
        const QStringList found = TsFileCheck::problems(QStringLiteral(POMIX_SOURCE_DIR)
                                                        + QStringLiteral("/translations/langlist/tr_lang.ts"));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

// No window is opened, so the tests run without a display.
QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "test_translation_files.moc"
