/*
 * Turns the command line into the fields of ScreenshotOptions and checks them before main()
 * renders anything. parse() looks at --list first, then at the output folder, the language, the
 * sizes and the screens, and the first mistake stops it with a message in error. Sizes or screens
 * left out are replaced by defaults at the end of their own step.
 */
#include "ScreenshotOptions.h"

#include "ScreenMakers.h"
#include "core/LangSetting.h"
#include "core/SessionGlobals.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

const QList<QSize> kDefaultSizes{QSize(1920, 1080), QSize(1024, 768), QSize(1280, 1024), QSize(2560, 1440)};
// Screens up to 8K; anything larger is a typing mistake.
constexpr int kMaxSide = 7680;

// The pattern also lets through zero and four-digit numbers above kMaxSide, so the range is
// checked afterwards: 1920x1080 passes, while 0x600 and 8000x600 match but are refused. size is
// written even when that range check fails.
bool parseSize(const QString& text, QSize* size)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,4})x([0-9]{1,4})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    *size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    return size->width() > 0 && size->height() > 0 && size->width() <= kMaxSide && size->height() <= kMaxSide;
}

// The settings form (lower case) of one of the 20 interface languages.
bool knownLanguage(const QString& name)
{
    // Filled here because main() runs parse() before its own fillLanguageList().
    fillLanguageList();
    for (const QString& listName : g_qstrLangList) {
        if (listName.toLower() == name)
            return true;
    }
    return false;
}

}  // namespace

bool ScreenshotOptions::parse(const QCoreApplication& app, QString* error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the program's screens into PNG files."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder for the PNG files."),
                                 QStringLiteral("dir"));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Interface language, as the settings name it (english)."),
                                      QStringLiteral("name"), QStringLiteral("english"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Screen size WxH; repeatable."),
                                  QStringLiteral("WxH"));
    const QCommandLineOption screen(QStringLiteral("screen"), QStringLiteral("Screen to render; repeatable."),
                                    QStringLiteral("name"));
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("List the screens and stop."));
    const QCommandLineOption checkFitOption(
        QStringLiteral("check-fit"),
        QStringLiteral("Save no pictures; list the texts wider than their widgets and fail when there are any."));
    parser.addOptions({out, language, size, screen, listOption, checkFitOption});
    // process() ends the program itself on --help or an unknown option, so neither comes back as
    // an error.
    parser.process(app);

    // Returning before the checks lets --list work without --out; the remaining fields keep their
    // initial values.
    list = parser.isSet(listOption);
    if (list)
        return true;
    checkFit = parser.isSet(checkFitOption);
    outDir = parser.value(out);
    if (outDir.isEmpty() && !checkFit) {
        *error = QStringLiteral("--out DIR is required");
        return false;
    }
    // The local option named language hides the member, hence this->. Lower case is the form
    // knownLanguage() compares with.
    this->language = parser.value(language).toLower();
    if (!knownLanguage(this->language)) {
        *error = QStringLiteral("unknown language: %1").arg(parser.value(language));
        return false;
    }
    for (const QString& text : parser.values(size)) {
        QSize parsed;
        if (!parseSize(text, &parsed)) {
            *error = QStringLiteral("not a screen size: %1").arg(text);
            return false;
        }
        sizes << parsed;
    }
    if (sizes.isEmpty())
        sizes = kDefaultSizes;
    screens = parser.values(screen);
    // main() looks the makers up with at(), which throws on an unknown key, so a wrong name has to
    // stop here.
    for (const QString& name : screens) {
        if (!ScreenMakers::all().count(name)) {
            *error = QStringLiteral("unknown screen: %1").arg(name);
            return false;
        }
    }
    if (screens.isEmpty()) {
        for (const auto& entry : ScreenMakers::all())
            screens << entry.first;
    }
    return true;
}
