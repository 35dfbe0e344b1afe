/*
 * Drives the language setting from the settings file through LoadLangSetting to what a caller
 * sees: the name in force, the locale, a number per language and the translated texts. A typical
 * test builds a TestAppTree, puts a known language in force with switchTo, opens a LogCapture,
 * makes the change under test and compares. The name in force and the loaded translation belong to
 * the process and outlive each test's tree, so tests that expect a change first set a different
 * language. Checks on the log stand last, because they are skipped when the build writes no log
 * file.
 */
#include "core/LangSetting.h"
#include "core/SessionGlobals.h"
#include "core/XmlConfig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestAppTree.h"
#include "translations/TranslationResources.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {

// These literals are also the lookup keys. Qt returns the key itself when no translation is found,
// so a result equal to the constant means that no translation is active for it.
const char kLoginFails[] = "Invalid user name or password. Please try again.";
const char kConnectionFails[] = "Connection failed. Please try again.";

QString loginFailsText() { return QCoreApplication::translate("MsgTable", kLoginFails); }

QString languageInForce()
{
    // The caller owns the array that getLangText returns, and the array form of unique_ptr
    // releases it with delete[].
    std::unique_ptr<char[]> text(getLangText());
    return QString::fromLatin1(text.get());
}

void storeLanguage(const char* name)
{
    // QVERIFY leaves a function with a bare return, so helpers that use it must return void.
    QVERIFY(xmlcfg_set_str(xmlcfg_settings_file(), name, "monitor_setting", "language"));
}

// Puts a language in force through the settings file, as start-up does.
void switchTo(const char* name)
{
    storeLanguage(name);
    // Storing the name changes nothing by itself; the language changes when LoadLangSetting reads
    // it back.
    QVERIFY(LoadLangSetting());
}

// Counts the language-change events the application receives.
class LanguageChangeCounter : public QObject {
public:
    // The application object must exist before a counter is built. The QObject destructor takes
    // the filter off again, so a counter can live on a test's stack.
    LanguageChangeCounter() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application object also sees events bound for other objects. Without the
        // check on the receiver, one change could be counted once per object.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++count;
        // False lets the event travel on to its receiver, so counting does not disturb the change
        // itself.
        return false;
    }
};

}

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. Inserting a test above the first one would
// spoil the fresh state it depends on.
class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // Runs first: the process state is still that of a fresh start.
    void noSettingsFile()
    {
        TestAppTree tree;
        LogCapture log(tree);
        LanguageChangeCounter changes;
        QVERIFY(LoadLangSetting());
        QCOMPARE(languageInForce(), QString("english"));
        // English at a fresh start needs no translator change, so no event arrives, and the log
        // must not mention a change either.
        QCOMPARE(changes.count, 0);
        QCOMPARE(loginFailsText(), QString(kLoginFails));
        char stored[32];
        // Seven is the length of "english". After the load the settings hold the default name, so
        // a later read finds it.
        QCOMPARE(xmlcfg_get_str(xmlcfg_settings_file(), "", stored, sizeof stored, "monitor_setting", "language"), 7);
        QCOMPARE(QByteArray(stored), QByteArray("english"));
        QCOMPARE(getLocaleByLanguageName(), QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(getIntByLanguageName(), 0);
        // QSKIP ends the test at this point, so the checks that can do without the log have to
        // come before it.
        if (!log.available())
            QSKIP("the debug log writes no file in this build");
        const QByteArray text = log.text();
        QVERIFY(text.contains("Loading language configuration\n"));
        QVERIFY(text.contains("language-[]\n"));
        QVERIFY(!text.contains("Change Language"));
    }

    void unreadableSettingsFallBackToEnglish()
    {
        {
            // The inner scope removes this tree before the next one is built, while German stays
            // in force in the process. The fallback therefore has to replace a loaded translation,
            // not just keep an untouched start state.
            TestAppTree withConfig;
            switchTo("deutsch");
        }
        TestAppTree tree(TestAppTree::WithLogDir);  // no Config folder: nothing can be read or written
        QVERIFY(LoadLangSetting());
        QCOMPARE(languageInForce(), QString("english"));
        QCOMPARE(loginFailsText(), QString(kLoginFails));
        QVERIFY(!QFile::exists(tree.configFile()));
    }

    void translationsAreInTheResources()
    {
        QVERIFY(translationResourcesPresent());
        fillLanguageList();
        // Twenty matches the number of rows in eachLanguageName_data; a new language has to be
        // added in both places.
        QCOMPARE(g_qstrLangList.size(), 20);
        QCOMPARE(g_qstrLangList.first(), QString("Cestina"));
        QCOMPARE(g_qstrLangList.at(3), QString("English"));
        QCOMPARE(g_qstrLangList.last(), QString("Japan"));
        // The file name is built from the list entry in lower case: "English" needs
        // ":/translations/tr_english.qm". English is thus expected to have a file like the others.
        for (const QString& name : g_qstrLangList)
            QVERIFY2(QFile::exists(":/translations/tr_" + name.toLower() + ".qm"), qPrintable(name));

        // This translator is loaded but not installed, so looking up the display names leaves the
        // application's own texts alone.
        QTranslator names;
        QVERIFY(names.load(":/translations/langlist/tr_lang.qm"));
        QCOMPARE(names.translate("Language", "Cestina"), QString::fromUtf8("Čeština"));
        QCOMPARE(names.translate("Language", "Japan"), QString::fromUtf8("日本語"));
    }

    void eachLanguageName_data()
    {
        // QFETCH finds a column by this name and needs exactly this type, so a change here must be
        // repeated in the test function.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("codePage");
        auto row = [](const char* name, QLocale::Language language, QLocale::Territory territory, int codePage) {
            QTest::newRow(name) << QByteArray(name) << QLocale(language, territory) << codePage;
        };
        row("cestina", QLocale::Czech, QLocale::Czechia, 0);
        row("dansk", QLocale::Danish, QLocale::Denmark, 0);
        row("deutsch", QLocale::German, QLocale::Germany, 0);
        row("english", QLocale::English, QLocale::UnitedStates, 0);
        row("espanol", QLocale::Spanish, QLocale::Spain, 0);
        row("francais", QLocale::French, QLocale::France, 0);
        row("italiano", QLocale::Italian, QLocale::Italy, 0);
        row("magyar", QLocale::Hungarian, QLocale::Hungary, 0);
        row("nederlands", QLocale::Dutch, QLocale::Netherlands, 0);
        row("norsk", QLocale::NorwegianBokmal, QLocale::Norway, 0);
        row("polski", QLocale::Polish, QLocale::Poland, 0);
        row("portugues", QLocale::Portuguese, QLocale::Portugal, 0);
        row("suomi", QLocale::Finnish, QLocale::Finland, 0);
        row("svenska", QLocale::Swedish, QLocale::Sweden, 0);
        row("turkey", QLocale::Turkish, QLocale::Turkey, 0);
        row("pyccknn", QLocale::Russian, QLocale::Russia, 0);
        // The sixteen rows above expect 0. Only these four languages have a number of their own,
        // and the numbers do not follow the row order.
        row("korea", QLocale::Korean, QLocale::SouthKorea, 3);
        row("china", QLocale::Chinese, QLocale::China, 4);
        row("taiwan", QLocale::Chinese, QLocale::Taiwan, 1);
        row("japan", QLocale::Japanese, QLocale::Japan, 2);
    }
    void eachLanguageName()
    {
        QFETCH(QByteArray, name);
        QFETCH(QLocale, locale);
        QFETCH(int, codePage);
        TestAppTree tree;
        // The starting language must differ from the one under test, or the load would see an
        // unchanged name and skip the change. The row "deutsch" starts from English, all others
        // from German.
        const bool german = name == "deutsch";
        switchTo(german ? "english" : "deutsch");
        // Opened after the preparing switch, so that the log checks below concern the second
        // switch only.
        LogCapture log(tree);

        switchTo(name.constData());
        QCOMPARE(languageInForce(), QString::fromLatin1(name));
        QCOMPARE(getLocaleByLanguageName(), locale);
        QCOMPARE(getIntByLanguageName(), codePage);
        // Every language but English has its own text for the message.
        QCOMPARE(loginFailsText() != QString(kLoginFails), name != "english");
        if (!log.available())
            QSKIP("the debug log writes no file in this build");
        const QByteArray text = log.text();
        QVERIFY(text.contains("language-[" + name + "]\n"));
        QVERIFY(text.contains("Change Language to " + name + "\n"));
        QVERIFY(text.contains("Loading QM File: :/translations/tr_" + name + ".qm Success\n"));
        QVERIFY(!text.contains("Loading Fails"));
    }

    void germanTranslatesTheLoginMessages()
    {
        TestAppTree tree;
        // Going through English first makes the next call a real change, whatever language the
        // previous test left behind.
        switchTo("english");
        switchTo("deutsch");
        QCOMPARE(loginFailsText(),
                 QString::fromUtf8("Ungültiger Benutzername oder ungültiges Passwort. "
                                   "Bitte versuchen Sie es erneut."));
        QCOMPARE(QCoreApplication::translate("MsgTable", kConnectionFails),
                 QString("Verbindung fehlgeschlagen. Bitte versuchen Sie es erneut."));
        QCOMPARE(QCoreApplication::translate("FramePwdInputKb", "Password"), QString("Passwort"));
        // Another context does not pick up the message box texts.
        QCOMPARE(QCoreApplication::translate("Nowhere", kConnectionFails), QString(kConnectionFails));

        switchTo("english");
        QCOMPARE(loginFailsText(), QString(kLoginFails));  // the German translation was removed
    }

    void wronglyCasedName()
    {
        TestAppTree tree;
        switchTo("english");
        LogCapture log(tree);
        // The locale lookup ignores case, but the resource is looked for under the name as
        // spelled. "Deutsch" therefore gets the German locale while the message stays in English.
        switchTo("Deutsch");
        QCOMPARE(languageInForce(), QString("Deutsch"));
        QCOMPARE(getLocaleByLanguageName(), QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(loginFailsText(), QString(kLoginFails));  // there is no such resource

        switchTo("TAIWAN");
        QCOMPARE(getIntByLanguageName(), 1);
        QCOMPARE(getLocaleByLanguageName(), QLocale(QLocale::Chinese, QLocale::Taiwan));

        // Equal but for case: nothing is loaded again.
        LanguageChangeCounter changes;
        const int before = log.count("Change Language");
        switchTo("taiwan");
        // The old spelling stays in force. Although a resource for "taiwan" exists, the load
        // compares without case, sees no change and does not try it.
        QCOMPARE(languageInForce(), QString("TAIWAN"));
        QCOMPARE(changes.count, 0);
        if (!log.available())
            QSKIP("the debug log writes no file in this build");
        QCOMPARE(log.count("Change Language to Deutsch\n"), 1);
        // One failure comes from "Deutsch" and one from "TAIWAN"; the final "taiwan" adds none.
        QCOMPARE(log.count("Loading Fails\n"), 2);
        QCOMPARE(log.count("Change Language"), before);
    }

    void unknownName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("inForce");
        QTest::newRow("not a language") << QByteArray("klingon") << QByteArray("klingon");
        QTest::newRow("climbs folders") << QByteArray("../../etc/passwd") << QByteArray("../../etc/passwd");
        QTest::newRow("absolute path") << QByteArray("/tmp/x") << QByteArray("/tmp/x");
        QTest::newRow("names a file") << QByteArray("deutsch.qm") << QByteArray("deutsch.qm");
        QTest::newRow("inner blank") << QByteArray("deu tsch") << QByteArray("deu tsch");
        QTest::newRow("format text") << QByteArray("%s%n%x") << QByteArray("%s%n%x");
        QTest::newRow("non-ASCII letters") << QByteArray("d\xc3\xa9utsch") << QByteArray("d\xc3\xa9utsch");
        // A name of 40 characters is cut to 31 rather than refused, which is what fits in 32 bytes
        // with the terminating zero.
        QTest::newRow("longer than the buffer") << QByteArray(40, 'd') << QByteArray(31, 'd');
    }
    void unknownName()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, inForce);
        TestAppTree tree;
        // With German loaded first, the test can tell a removed translation from one that was
        // never there.
        switchTo("deutsch");
        LogCapture log(tree);
        switchTo(name.constData());
        // Compares raw bytes, since languageInForce would decode the non-ASCII row as Latin-1. The
        // temporary owner lives until QByteArray has copied the text.
        QCOMPARE(QByteArray(std::unique_ptr<char[]>(getLangText()).get()), inForce);
        // An unknown name stays in force as stored, yet the locale and the number fall back to the
        // English values.
        QCOMPARE(getLocaleByLanguageName(), QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(getIntByLanguageName(), 0);
        QCOMPARE(loginFailsText(), QString(kLoginFails));  // German is gone, nothing replaced it
        if (!log.available())
            QSKIP("the debug log writes no file in this build");
        QCOMPARE(log.count("Loading Fails\n"), 1);
        QVERIFY(!log.text().contains("Loading QM File"));
    }

    void loaderCalledTwiceLoadsOnce()
    {
        TestAppTree tree;
        switchTo("english");
        LogCapture log(tree);
        LanguageChangeCounter changes;
        storeLanguage("deutsch");
        QVERIFY(LoadLangSetting());
        // The count is remembered rather than fixed, because Qt may send one event for removing a
        // translator and another for installing the next.
        const int afterFirst = changes.count;
        QVERIFY(afterFirst > 0);
        QVERIFY(LoadLangSetting());
        QCOMPARE(changes.count, afterFirst);
        QVERIFY(loginFailsText() != QString(kLoginFails));
        if (!log.available())
            QSKIP("the debug log writes no file in this build");
        // Both loads read the configuration, but only the first finds a new name and logs a
        // change.
        QCOMPARE(log.count("Loading language configuration\n"), 2);
        QCOMPARE(log.count("Change Language to deutsch\n"), 1);
    }

    void changeLanguageReplacesTheTranslation()
    {
        TestAppTree tree;
        switchTo("english");
        // Repeated calls must not pile up translators. If each call added one without removing the
        // last, the single switch to "klingon" below would still leave German texts showing.
        for (int i = 0; i < 3; ++i)
            ChangeLanguage("deutsch");
        QVERIFY(loginFailsText() != QString(kLoginFails));
        QCOMPARE(languageInForce(), QString("english"));  // ChangeLanguage leaves the name in force
        ChangeLanguage("klingon");
        QCOMPARE(loginFailsText(), QString(kLoginFails));
        // A null name is accepted and leaves the texts untranslated.
        ChangeLanguage(nullptr);
        QCOMPARE(loginFailsText(), QString(kLoginFails));
    }

    void langTextIsAFreshCopy()
    {
        TestAppTree tree;
        switchTo("english");
        std::unique_ptr<char[]> first(getLangText());
        std::unique_ptr<char[]> second(getLangText());
        // Each call hands out its own array, so writing into one changes neither the other nor the
        // name in force.
        QVERIFY(first.get() != second.get());
        first[0] = 'X';
        QCOMPARE(QByteArray(second.get()), QByteArray("english"));
        QCOMPARE(languageInForce(), QString("english"));
    }
};

// Creates a QCoreApplication without any GUI, which is enough for the translators, the event
// filter and the resources used here.
QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
