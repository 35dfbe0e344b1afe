// The screenshots program: PNG files of the requested screens at the
// requested sizes, in the requested language, and refusals of bad options.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

Run runScreenshots(const QStringList& arguments)
{
    QProcess process;
    // The program chooses the offscreen platform itself when none is set.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SCREENSHOTS_PROGRAM), arguments);
    Run run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

// A PNG's size as ImageMagick reads it; empty when it cannot.
QSize identifiedSize(const QString& file)
{
    QProcess identify;
    identify.start(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%w %h"), file});
    if (!identify.waitForFinished(30000) || identify.exitCode() != 0)
        return QSize();
    const QList<QByteArray> parts = identify.readAllStandardOutput().trimmed().split(' ');
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

QString sizeText(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

// One screen rendered in English at each size, in the order of the sizes;
// none when the program fails.
QList<QImage> renderedPictures(const QString& screen, const QList<QSize>& sizes)
{
    QTemporaryDir dir;
    QStringList arguments{"--out", dir.path(), "--screen", screen};
    for (QSize size : sizes)
        arguments << "--size" << sizeText(size);
    const Run run = dir.isValid() ? runScreenshots(arguments) : Run();
    QList<QImage> pictures;
    if (run.exitCode != 0) {
        qWarning("screenshots failed: %s", run.errors.constData());
        return pictures;
    }
    for (QSize size : sizes)
        pictures << QImage(dir.filePath(QStringLiteral("%1_english_%2.png").arg(screen, sizeText(size))));
    return pictures;
}

// A run of picture rows, first to last.
struct Band {
    int first = 0;
    int last = 0;
    int height() const { return last - first + 1; }
};

// The weekend's yellow day text, antialiased edges included.
bool isWeekendText(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) > 180 && qBlue(pixel) < 150; }

// The runs of rows of the area that hold weekend text, top to bottom.
QList<Band> weekendTextBands(const QImage& shot, const QRect& area)
{
    QList<Band> bands;
    bool inBand = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool found = false;
        for (int x = area.left(); x <= area.right() && !found; ++x)
            found = isWeekendText(shot.pixel(x, y));
        if (found && !inBand)
            bands.append(Band{y, y});
        if (found)
            bands.last().last = y;
        inBand = found;
    }
    return bands;
}

}  // namespace

class TestScreenshots : public QObject {
    Q_OBJECT
private slots:
    void rendersEveryDefaultSize()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString out = dir.filePath("shots");
        const Run run = runScreenshots({"--out", out, "--language", "deutsch", "--screen", "login"});
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        const QSize sizes[] = {{1920, 1080}, {1024, 768}, {1280, 1024}, {2560, 1440}};
        for (QSize size : sizes) {
            const QString file =
                QDir(out).filePath(QStringLiteral("login_deutsch_%1x%2.png").arg(size.width()).arg(size.height()));
            QVERIFY2(QFile::exists(file), qPrintable(file));
            QVERIFY2(run.output.contains(file.toUtf8()), run.output.constData());
            QCOMPARE(identifiedSize(file), size);
        }
        QCOMPARE(QDir(out).entryList(QDir::Files).size(), 4);
    }

    // The bar in both looks, wide and narrow. The narrow size is asked for
    // first but rendered last: after it the 16-tile button stays out for the
    // rest of the run.
    void rendersTheControlBarWideBeforeNarrow()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const Run run = runScreenshots({"--out", dir.path(), "--screen", "control-bar-live", "--screen",
                                        "control-bar-playback", "--size", "1024x768", "--size", "1920x1080"});
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        qsizetype lastWide = -1;
        qsizetype firstNarrow = run.output.size();
        for (const char* screen : {"control-bar-live", "control-bar-playback"}) {
            for (const char* size : {"1920x1080", "1024x768"}) {
                const QString file = dir.filePath(QStringLiteral("%1_english_%2.png").arg(screen, size));
                QVERIFY2(QFile::exists(file), qPrintable(file));
                const qsizetype at = run.output.indexOf(file.toUtf8());
                QVERIFY(at >= 0);
                if (QByteArray(size) == "1920x1080")
                    lastWide = std::max(lastWide, at);
                else
                    firstNarrow = std::min(firstNarrow, at);
            }
        }
        QVERIFY2(lastWide < firstNarrow, run.output.constData());
    }

    void languageChangesThePicture()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const char* language : {"english", "deutsch"}) {
            const Run run = runScreenshots({"--out", dir.path(), "--language", language, "--size", "1024x768"});
            QVERIFY2(run.exitCode == 0, run.errors.constData());
        }
        const QImage english(dir.filePath("login_english_1024x768.png"));
        const QImage german(dir.filePath("login_deutsch_1024x768.png"));
        QCOMPARE(english.size(), QSize(1024, 768));
        QCOMPARE(german.size(), QSize(1024, 768));
        QVERIFY(english != german);
    }

    // The live window logged in to the simulator: 16 tiles with pictures
    // beside the side panel, at the design size and at 1024x768.
    void rendersTheLiveWindow()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const Run run = runScreenshots(
            {"--out", dir.path(), "--screen", "live-window", "--size", "1920x1080", "--size", "1024x768"});
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        for (QSize size : {QSize(1920, 1080), QSize(1024, 768)}) {
            const QString file =
                dir.filePath(QStringLiteral("live-window_english_%1x%2.png").arg(size.width()).arg(size.height()));
            QCOMPARE(identifiedSize(file), size);
            const QImage shot(file);
            // The first and the last tile (4 x 4 right of the 307-pixel panel)
            // show pictures: more than a few colours in their middle.
            const int tileWidth = (size.width() - 4 - 307) / 4;
            const int tileHeight = (size.height() - 2 - 53) / 4;
            for (QPoint corner : {QPoint(309, 54), QPoint(309 + 3 * tileWidth, 54 + 3 * tileHeight)}) {
                QSet<QRgb> colours;
                for (int y = tileHeight / 3; y < tileHeight - 8; y += 3)
                    for (int x = 8; x < tileWidth - 8; x += 3)
                        colours.insert(shot.pixel(corner + QPoint(x, y)));
                QVERIFY2(colours.size() > 8, qPrintable(file));
            }
        }
    }

    // The login page, the live view, the playback window, the export dialog
    // and its progress box in the
    // languages the screens are looked at in, at the design size and the
    // smallest screen.
    void rendersTheMainScreensInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"deutsch", "japan", "pyccknn"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void rendersTheMainScreensInEachLanguage()
    {
        QFETCH(QString, language);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const Run run = runScreenshots({"--out", dir.path(), "--language", language, "--screen", "login", "--screen",
                                        "live-window", "--screen", "playback-window", "--screen", "export-dialog",
                                        "--screen", "export-progress", "--size", "1920x1080", "--size", "1024x768"});
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        for (const char* screen : {"login", "live-window", "playback-window"}) {
            for (QSize size : {QSize(1920, 1080), QSize(1024, 768)}) {
                const QString file = dir.filePath(
                    QStringLiteral("%1_%2_%3x%4.png").arg(screen, language).arg(size.width()).arg(size.height()));
                QCOMPARE(QImage(file).size(), size);
            }
        }
        // The dialog and the box are grabbed alone, at their fixed sizes:
        // no text stretches them.
        const struct {
            const char* screen;
            QSize size;
        } alone[] = {{"export-dialog", {860, 320}}, {"export-progress", {380, 160}}};
        for (const auto& shot : alone) {
            for (QSize size : {QSize(1920, 1080), QSize(1024, 768)}) {
                const QString file = dir.filePath(
                    QStringLiteral("%1_%2_%3x%4.png").arg(shot.screen, language).arg(size.width()).arg(size.height()));
                QCOMPARE(QImage(file).size(), shot.size);
            }
        }
    }

    // Another layout: the 10-tile layout's two large tiles and its last
    // small tile show pictures.
    void rendersAnotherLayout()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const Run run =
            runScreenshots({"--out", dir.path(), "--screen", "live-window-10-tiles", "--size", "1920x1080"});
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        const QString file = dir.filePath(QStringLiteral("live-window-10-tiles_english_1920x1080.png"));
        QCOMPARE(identifiedSize(file), QSize(1920, 1080));
        const QImage shot(file);
        for (QRect tile : {QRect(309, 54, 804, 512), QRect(1113, 54, 804, 512), QRect(1515, 822, 402, 256)}) {
            QSet<QRgb> colours;
            for (int y = tile.height() / 3; y < tile.height() - 8; y += 3)
                for (int x = 8; x < tile.width() - 8; x += 3)
                    colours.insert(shot.pixel(tile.topLeft() + QPoint(x, y)));
            QVERIFY2(colours.size() > 8, qPrintable(QString::number(tile.x())));
        }
    }

    // The camera tree alone, both forms, in German.
    void rendersTheCameraTree()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const Run run = runScreenshots(
            {"--out", dir.path(), "--screen", "camera-tree", "--language", "deutsch", "--size", "1920x1080"});
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        const QString file = dir.filePath(QStringLiteral("camera-tree_deutsch_1920x1080.png"));
        QCOMPARE(identifiedSize(file), QSize(2 * 282 + 3 * 12, 420 + 2 * 12));
        // The trees' white fields stand out of the dark sheet.
        const QImage shot(file);
        QCOMPARE(QColor(shot.pixel(150, 400)), QColor(Qt::white));
        QCOMPARE(QColor(shot.pixel(450, 400)), QColor(Qt::white));
    }

    // The monitor dialogs keep their design size on every screen, on their
    // grey background.
    void rendersTheMonitorDialogs()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const Run run =
            runScreenshots({"--out", dir.path(), "--screen", "monitor-options", "--screen", "monitor-options-video",
                            "--screen", "sequential-interval", "--size", "1920x1080", "--size", "1024x768"});
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        const struct {
            const char* screen;
            QSize size;
        } shots[] = {{"monitor-options", {840, 390}},
                     {"monitor-options-video", {840, 390}},
                     {"sequential-interval", {550, 200}}};
        for (const auto& shot : shots) {
            for (const char* size : {"1920x1080", "1024x768"}) {
                const QString file = dir.filePath(QStringLiteral("%1_english_%2.png").arg(shot.screen, size));
                QCOMPARE(identifiedSize(file), shot.size);
                QCOMPARE(QColor(QImage(file).pixel(12, 12)), QColor(214, 214, 214));
            }
        }
    }

    // The export dialog and its progress box keep their design size.
    void rendersTheExportDialogAndItsProgressBox()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const Run run = runScreenshots({"--out", dir.path(), "--screen", "export-dialog", "--screen", "export-progress",
                                        "--size", "1920x1080", "--size", "1024x768"});
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        const struct {
            const char* screen;
            QSize size;
        } shots[] = {{"export-dialog", {860, 320}}, {"export-progress", {380, 160}}};
        for (const auto& shot : shots) {
            for (const char* size : {"1920x1080", "1024x768"}) {
                const QString file = dir.filePath(QStringLiteral("%1_english_%2.png").arg(shot.screen, size));
                QCOMPARE(identifiedSize(file), shot.size);
                QCOMPARE(QColor(QImage(file).pixel(12, 12)), QColor(214, 214, 214));
            }
        }
    }

    // On screens wider than the bar's 1920-pixel background picture the
    // bar's own colour fills the rest of it, above and below the buttons.
    void rendersThePlaybackBarFilledOnWideScreens()
    {
        const QList<QSize> sizes = {QSize(2560, 1440), QSize(3840, 2160)};
        const QList<QImage> shots = renderedPictures(QStringLiteral("playback-window"), sizes);
        QCOMPARE(shots.size(), sizes.size());
        const QColor barColour(190, 209, 231);
        for (int i = 0; i < sizes.size(); ++i) {
            const QSize size = sizes.at(i);
            const QImage& shot = shots.at(i);
            QCOMPARE(shot.size(), size);
            // The picture ends at x = 351 + 1920; the bar's rows under the
            // time slider, clear of the buttons (30 to 68).
            const int barTop = size.height() - 78;
            for (int x : {351 + 1920, (351 + 1920 + size.width()) / 2, size.width() - 1}) {
                for (int y : {21, 29, 69, 77})
                    QCOMPARE(QColor(shot.pixel(x, barTop + y)), barColour);
            }
        }
    }

    // On every screen the search panel's calendar keeps all six weeks of a
    // month whole: March 2024, whose 31st, a Sunday, opens a sixth week,
    // drawn in the weekend's yellow like the Sundays above it.
    void rendersTheCalendarsSixWeeksWhole_data()
    {
        QTest::addColumn<QSize>("size");
        for (QSize size : {QSize(1366, 768), QSize(1280, 720), QSize(1024, 768), QSize(1920, 1080), QSize(2560, 1440),
                           QSize(3840, 2160)})
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }

    void rendersTheCalendarsSixWeeksWhole()
    {
        QFETCH(QSize, size);
        const QList<QImage> shots = renderedPictures(QStringLiteral("playback-window"), {size});
        QCOMPARE(shots.size(), 1);
        const QImage& shot = shots.first();
        QCOMPARE(shot.size(), size);
        // The calendar: 7, H - 352 inside the panel, which starts at y 53.
        const QRect calendar(7, size.height() - 352 + 53, 336, 168);
        const QList<Band> bands = weekendTextBands(shot, QRect(calendar.x(), calendar.y(), 48, calendar.height()));
        // The day name and the Sundays 3, 10, 17, 24 and 31.
        QCOMPARE(bands.size(), 6);
        const Band& sixth = bands.last();
        QVERIFY2(sixth.height() == bands.at(2).height(),
                 qPrintable(QStringLiteral("%1 against %2").arg(sixth.height()).arg(bands.at(2).height())));
        // Whole inside the calendar, clear of its bottom frame line.
        QVERIFY2(sixth.last < calendar.bottom() - 1, qPrintable(QString::number(sixth.last)));
    }

    void listsItsScreens()
    {
        const Run run = runScreenshots({"--list"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.output.split('\n').contains("login"));
        QVERIFY(run.output.split('\n').contains("live-window"));
        for (int tiles : {1, 4, 6, 8, 9, 10, 12})
            QVERIFY(run.output.split('\n').contains(QStringLiteral("live-window-%1-tiles").arg(tiles)));
        QVERIFY(run.output.split('\n').contains("camera-tree"));
    }

    void refusesBadOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withFolder");
        QTest::newRow("no folder") << QStringList{"--size", "1024x768"} << false;
        QTest::newRow("unknown language") << QStringList{"--language", "klingon"} << true;
        QTest::newRow("language outside the letters") << QStringList{"--language", "../tr_x"} << true;
        QTest::newRow("unknown screen") << QStringList{"--screen", "no-such-screen"} << true;
        QTest::newRow("size without height") << QStringList{"--size", "1024"} << true;
        QTest::newRow("zero size") << QStringList{"--size", "0x768"} << true;
        QTest::newRow("oversized") << QStringList{"--size", "9000x768"} << true;
    }
    void refusesBadOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withFolder);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString out = dir.filePath("shots");
        if (withFolder)
            arguments << "--out" << out;
        const Run run = runScreenshots(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!run.errors.isEmpty());
        QVERIFY(!QDir(out).exists());
    }
};

QTEST_MAIN(TestScreenshots)
#include "test_screenshots.moc"
