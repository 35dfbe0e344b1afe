// screenshots: renders the program's screens into PNG files named
// <screen>_<language>_<W>x<H>.png, on Qt's offscreen platform unless another
// one is asked for. With --check-fit it saves nothing and lists instead the
// texts that are wider than their widgets.
#include "LabelFit.h"
#include "ScreenMakers.h"
#include "ScreenshotOptions.h"
#include "core/AppPaths.h"
#include "core/LangSetting.h"
#include "core/SessionGlobals.h"
#include "core/XmlConfig.h"
#include "live/panels/HPanelButtons.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>

namespace {

void setDefaultEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The screens scale themselves from their design size.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

QString shotName(const QString& name, QSize size, const ScreenshotOptions& options)
{
    return QStringLiteral("%1_%2_%3x%4").arg(name, options.language).arg(size.width()).arg(size.height());
}

// Renders one screen at one size; the file name on success, empty otherwise.
// With --check-fit the texts that do not fit are printed instead, and the
// result is empty when there are any.
QString render(const QString& name, const ScreenMaker& maker, QSize size, const ScreenshotOptions& options)
{
    QWidget root;
    root.setGeometry(QRect(QPoint(0, 0), size));
    QWidget* screen = maker(&root, size);
    if (!screen)
        return QString();
    root.show();
    QCoreApplication::processEvents();
    if (options.checkFit) {
        const QStringList tooWide = LabelFit::tooWide(screen);
        for (const QString& line : tooWide)
            std::printf("%s: %s\n", qPrintable(shotName(name, size, options)), qPrintable(line));
        return tooWide.isEmpty() ? shotName(name, size, options) : QString();
    }
    const QString file = QDir(options.outDir).filePath(shotName(name, size, options) + QStringLiteral(".png"));
    return screen->grab().save(file, "PNG") ? file : QString();
}

}  // namespace

int main(int argc, char** argv)
{
    setDefaultEnvironment();
    QApplication app(argc, argv);
    ScreenshotOptions options;
    QString error;
    if (!options.parse(app, &error)) {
        std::fprintf(stderr, "screenshots: %s\n", qPrintable(error));
        return 2;
    }
    if (options.list) {
        for (const auto& entry : ScreenMakers::all())
            std::printf("%s\n", qPrintable(entry.first));
        return 0;
    }
    if (!options.checkFit && !QDir().mkpath(options.outDir)) {
        std::fprintf(stderr, "screenshots: cannot make %s\n", qPrintable(options.outDir));
        return 1;
    }
    // The screens read their settings as the program does, from a settings
    // file of their own that holds the language being rendered.
    QTemporaryDir tree;
    if (!tree.isValid() || !QDir(tree.path()).mkpath("bin") || !QDir(tree.path()).mkpath("Config")) {
        std::fprintf(stderr, "screenshots: cannot make a settings folder\n");
        return 1;
    }
    AppPaths::setAppDirOverride(tree.filePath("bin"));
    const QByteArray settings = xmlcfg_settings_file();
    xmlcfg_set_str(settings.constData(), options.language.toLatin1().constData(), "monitor_setting", "language");
    fillLanguageList();
    LoadLangSetting();
    ScreenMakers::setLanguage(options.language);
    // Once a bar is laid out for a narrow screen, the program leaves the
    // 16-tile button out for the rest of the process: narrow sizes go last.
    QList<QSize> sizes = options.sizes;
    std::stable_partition(sizes.begin(), sizes.end(),
                          [](QSize size) { return size.width() > HPanelButtons::kNarrowScreenWidth; });
    int failures = 0;
    for (QSize size : sizes) {
        for (const QString& name : options.screens) {
            const ScreenMaker& maker = ScreenMakers::all().at(name);
            const QString file = render(name, maker, size, options);
            if (file.isEmpty()) {
                std::fprintf(stderr, "screenshots: %s at %dx%d failed\n", qPrintable(name), size.width(),
                             size.height());
                ++failures;
            } else {
                std::printf("%s\n", qPrintable(file));
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
