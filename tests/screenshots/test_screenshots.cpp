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
