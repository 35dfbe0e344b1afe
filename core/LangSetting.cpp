/*
 * Holds the language in force as a name in strLang and its code page in an atomic beside it.
 * LoadLangSetting compares the configured name with strLang and, on a difference, has
 * ChangeLanguage swap the translator, then stores the name and looks up its code page in
 * kLanguages. The locale is not stored but looked up from strLang at each call. Other threads may
 * read only the atomic, since strLang is plain memory that the GUI thread rewrites.
 */
#include "core/LangSetting.h"

#include "core/BoundedText.h"
#include "core/DebugLog.h"
#include "core/OwnSettingsNames.h"
#include "core/SessionGlobals.h"
#include "core/XmlConfig.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

const OwnSettingsNames kLanguageKey("monitor_setting", {"language"});

struct LanguageEntry {
    const char* listName;  // as the login page lists it; the setting is its lower-case form
    QLocale::Language language;
    QLocale::Territory territory;
    int codePage;
};

// The row order is the order of the list fillLanguageList builds. Chinese stands here twice, told
// apart by territory and code page: China 4, Taiwan 1.
const LanguageEntry kLanguages[] = {
    {"Cestina", QLocale::Czech, QLocale::Czechia, 0},        {"Dansk", QLocale::Danish, QLocale::Denmark, 0},
    {"Deutsch", QLocale::German, QLocale::Germany, 0},       {"English", QLocale::English, QLocale::UnitedStates, 0},
    {"Espanol", QLocale::Spanish, QLocale::Spain, 0},        {"Francais", QLocale::French, QLocale::France, 0},
    {"Italiano", QLocale::Italian, QLocale::Italy, 0},       {"Magyar", QLocale::Hungarian, QLocale::Hungary, 0},
    {"Nederlands", QLocale::Dutch, QLocale::Netherlands, 0}, {"Norsk", QLocale::NorwegianBokmal, QLocale::Norway, 0},
    {"Polski", QLocale::Polish, QLocale::Poland, 0},         {"Portugues", QLocale::Portuguese, QLocale::Portugal, 0},
    {"Suomi", QLocale::Finnish, QLocale::Finland, 0},        {"Svenska", QLocale::Swedish, QLocale::Sweden, 0},
    {"Turkey", QLocale::Turkish, QLocale::Turkey, 0},        {"Pyccknn", QLocale::Russian, QLocale::Russia, 0},
    {"Korea", QLocale::Korean, QLocale::SouthKorea, 3},      {"China", QLocale::Chinese, QLocale::China, 4},
    {"Taiwan", QLocale::Chinese, QLocale::Taiwan, 1},        {"Japan", QLocale::Japanese, QLocale::Japan, 2},
};

// Includes the terminator, so a name has at most 31 characters. getLangText allocates this size,
// and its header promises char[32].
constexpr int kLangTextSize = 32;
// Prefix and suffix take 21 characters, so a 31-letter name needs 53 bytes with the terminator;
// names up to 42 letters fit.
constexpr int kResourcePathSize = 64;

// The language in force; changes only through LoadLangSetting.
char strLang[kLangTextSize] = "english";

// The code page of the language in force, kept beside it so that the
// decoding and drawing threads may read it while the GUI thread changes
// the language.
std::atomic<int> g_recorderCodePage{0};

// Made on first use (after the application object) and owned by it.
QPointer<QTranslator> g_Translator;

// Ignores case, so the setting "deutsch" finds the row "Deutsch". Null for a name outside the
// table, which each caller must handle.
const LanguageEntry* findLanguage(const char* name)
{
    for (const LanguageEntry& entry : kLanguages) {
        if (strcasecmp(entry.listName, name) == 0)
            return &entry;
    }
    return nullptr;
}

// Only a name made of letters may become part of a resource path.
bool isLetterName(const char* name)
{
    if (name == nullptr || *name == '\0')
        return false;
    for (const char* c = name; *c != '\0'; ++c) {
        // Dots, slashes and digits fail here, so a name such as "../x" is refused at its first
        // character.
        if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z')))
            return false;
    }
    return true;
}

bool loadTranslation(QTranslator* translator, const char* name)
{
    if (!isLetterName(name))
        return false;
    char path[kResourcePathSize];
    int length = snprintf(path, sizeof path, ":/translations/tr_%s.qm", name);
    // snprintf returns the length the whole path would have had, so a value of the buffer size or
    // more means the path was cut.
    if (length < 0 || length >= kResourcePathSize)
        return false;
    // Empty (not null) directory, delimiters and suffix: exactly this file.
    const QString none(QLatin1String(""));
    if (!translator->load(QString::fromLatin1(path), none, none, none))
        return false;
    DebugOutput("Loading QM File: %s Success\n", path);
    return true;
}

}

void ChangeLanguage(const char* name)
{
    // The "%s" of the log line below needs a string, so null is replaced before the first use.
    if (name == nullptr)
        name = "";
    DebugOutput("Change Language to %s\n", name);
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        DebugOutput("Loading Fails\n");
        return;
    }
    if (g_Translator) {
        // Taken out of the application before it is deleted. The QPointer turns null when its
        // object dies, also when the application deletes it as a child, so the test above never
        // sees a dangling pointer.
        QCoreApplication::removeTranslator(g_Translator);
        delete g_Translator;
    }
    g_Translator = new QTranslator(app);
    if (!loadTranslation(g_Translator, name))
        DebugOutput("Loading Fails\n");
    QCoreApplication::installTranslator(g_Translator);
}

bool LoadLangSetting()
{
    DebugOutput("Loading language configuration\n");
    const QByteArray path = xmlcfg_settings_file();
    char language[kLangTextSize];
    xmlcfg_get_str(path.constData(), "", language, sizeof language, "monitor_setting", "language");
    DebugOutput("language-[%s]\n", language);
    if (language[0] == '\0') {
        copyBounded(language, sizeof language, "english");
        xmlcfg_set_str(path.constData(), language, "monitor_setting", "language");
    }
    // strLang starts as "english", so a first run set to "English" or "english" loads no
    // translation at all.
    if (strcasecmp(language, strLang) != 0) {
        ChangeLanguage(language);
        // A name outside the table still becomes the language in force: it gets code page 0 here
        // and the English locale in getLocaleByLanguageName.
        copyBounded(strLang, sizeof strLang, language);
        const LanguageEntry* entry = findLanguage(strLang);
        // Relaxed order is enough because the number stands alone; readers draw no conclusion from
        // it about other memory.
        g_recorderCodePage.store(entry != nullptr ? entry->codePage : 0, std::memory_order_relaxed);
    }
    return true;
}

char* getLangText()
{
    char* text = new char[kLangTextSize];
    copyBounded(text, kLangTextSize, strLang);
    return text;
}

int getIntByLanguageName() { return g_recorderCodePage.load(std::memory_order_relaxed); }

QLocale getLocaleByLanguageName()
{
    const LanguageEntry* entry = findLanguage(strLang);
    if (entry == nullptr)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(entry->language, entry->territory);
}

void fillLanguageList()
{
    // Cleared first, so that a repeated call leaves 20 names and not 40.
    g_qstrLangList.clear();
    for (const LanguageEntry& entry : kLanguages)
        g_qstrLangList.append(QString::fromLatin1(entry.listName));
}
