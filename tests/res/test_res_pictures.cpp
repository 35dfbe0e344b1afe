// The program's pictures: every manifest entry is in the compiled resources at
// its size, the manifest covers every picture the screens name and every
// picture name the sources use, the pad skins line up with the pad's buttons,
// and drawing the pictures twice gives the same bytes.
#include "Manifest.h"
#include "res/PictureResources.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMovie>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One line of the named picture list. Only the path is required; a size or frame count that is not
// fixed turns off the matching check in manifestCoversNamedPictures.
struct NamedPicture {
    QString path;
    QSize size;      // invalid when the screens do not fix it
    int frames = 0;  // 0 when not fixed
};

// Reads lines of the form "path WxH frames", skipping blank lines and those that start with #. A
// file that does not open gives an empty list, which the caller's minimum count then catches.
QList<NamedPicture> readNamedPictures()
{
    QList<NamedPicture> named;
    QFile file(QStringLiteral(POMIX_NAMED_PICTURES));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return named;
    const QRegularExpression sizePattern(QStringLiteral("^(\\d+)x(\\d+)$"));
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        NamedPicture picture;
        picture.path = fields.value(0);
        // value() returns an empty string for a missing field. A second field such as 32x32
        // becomes QSize(32, 32), and anything else leaves the size invalid; a missing or
        // non-numeric third field becomes 0 frames.
        const QRegularExpressionMatch m = sizePattern.match(fields.value(1));
        if (m.hasMatch())
            picture.size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
        picture.frames = fields.value(2).toInt();
        named.append(picture);
    }
    return named;
}

// Maps each file's path relative to root to its bytes, so trees in different folders can be
// compared key by key. A missing folder gives an empty map, and a file that cannot be opened is
// left out.
QMap<QString, QByteArray> readTree(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(root).relativeFilePath(path), file.readAll());
    }
    return files;
}

// Draws every picture of the real manifest into outFolder. The output is filled on failure too, so
// that callers can show it as the reason.
bool runGenerator(const QString& outFolder, QString* output)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the generator start on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(
        QStringLiteral(POMIX_ARTGEN),
        {QStringLiteral("--manifest"), QStringLiteral(POMIX_PICTURE_MANIFEST), QStringLiteral("--out"), outFolder});
    // This is false both when the generator never started and when it ran past 60 s. The exit
    // status is tested before the exit code, because the code means nothing after a crash.
    const bool finished = process.waitForFinished(60000);
    *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The live side panel's pad buttons (x, y, width, height inside the pad) that
// the panel can show; the two others are never laid out.
const QList<QRect>& padButtonRects()
{
    // QRect holds x to x + width - 1: the first button covers columns 10 to 49 and the second
    // starts at 51. Column 50 between them therefore counts as outside and must match the
    // background.
    static const QList<QRect> rects = {
        {10, 7, 40, 40},    {51, 7, 40, 40},    {158, 57, 42, 44},  {200, 57, 34, 44},
        {234, 57, 42, 44},  {158, 101, 42, 30}, {200, 101, 34, 30}, {234, 101, 42, 30},
        {158, 131, 42, 44}, {200, 131, 34, 44}, {234, 131, 42, 44}, {10, 186, 56, 40},
        {66, 186, 56, 40},  {140, 186, 43, 40}, {187, 186, 44, 40}, {231, 186, 43, 40},
    };
    return rects;
}

bool insideAnyButton(const QPoint& p)
{
    for (const QRect& r : padButtonRects())
        if (r.contains(p))
            return true;
    return false;
}

// One common format is needed because QImage comparison also compares formats, and two files may
// load in different ones. A picture that fails to load stays null through the conversion.
QImage loadArgb(const QString& resource) { return QImage(resource).convertToFormat(QImage::Format_ARGB32); }

}  // namespace

// The manifest is read once in initTestCase and is only looked at afterwards, so the test
// functions do not depend on each other's order. Each of them compares the manifest with another
// source: the compiled resources, the named list, the source tree or a fresh generator run.
class TestResPictures : public QObject {
    Q_OBJECT

private:
    // Kept in manifest order, which picturesReadByImageMagick relies on to pair output lines with
    // entries.
    QList<PictureEntry> m_entries;
    // The same entries by path; the keys are case-sensitive and have no ":/" in front.
    QHash<QString, PictureEntry> m_byPath;

private slots:
    void initTestCase()
    {
        pomixRegisterPictures();
        QString error;
        // A failure here makes Qt Test skip all the other functions, so they can take a filled
        // m_entries for granted.
        QVERIFY2(readPictureManifest(QStringLiteral(POMIX_PICTURE_MANIFEST), &m_entries, &error), qPrintable(error));
        for (const PictureEntry& entry : m_entries)
            m_byPath.insert(entry.path, entry);
    }

    // One row for each picture, so a failure names its picture and the rest are still checked.
    void everyPictureLoadsAtItsSize_data()
    {
        QTest::addColumn<QString>("path");
        for (const PictureEntry& entry : m_entries)
            QTest::newRow(qPrintable(entry.path)) << entry.path;
    }

    void everyPictureLoadsAtItsSize()
    {
        QFETCH(QString, path);
        const PictureEntry entry = m_byPath.value(path);
        QVERIFY2(QFile::exists(entry.resourcePath()), "not in the compiled resources");
        const QImage image(entry.resourcePath());
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(entry.width(), entry.height));
        // An animation's frames follow each other in time and are not side by side, so the strip
        // arithmetic does not apply to it.
        if (!entry.isAnimation()) {
            // A strip button knows 2 to 7 frames; any other width shows frame 0 in every state.
            QVERIFY(entry.frames == 1 || (entry.frames >= 2 && entry.frames <= 7));
            // The width must be a whole number of frames: four frames of 20 pixels need an image
            // exactly 80 wide. A remainder would shift the cut of every later frame.
            QCOMPARE(image.width() % entry.frameWidth, 0);
            QCOMPARE(image.width() / entry.frameWidth, entry.frames);
        }
    }

    void animationRunsInQMovie()
    {
        const PictureEntry entry = m_byPath.value(QStringLiteral("res/res/playback/running_32x32.gif"));
        QVERIFY(entry.frames >= 2);
        QMovie movie(entry.resourcePath());
        QVERIFY(movie.isValid());
        QCOMPARE(movie.frameCount(), entry.frames);
        // A frame has to be decoded before currentImage() has anything to return.
        QVERIFY(movie.jumpToFrame(0));
        QCOMPARE(movie.currentImage().size(), QSize(32, 32));
        const QImage first = movie.currentImage();
        // The spy is attached after the jump to frame 0, so that jump's signal is not counted.
        QSignalSpy frames(&movie, &QMovie::frameChanged);
        movie.start();
        // With N frames, N + 1 changes mean that at least one frame was shown twice, so the movie
        // went round. One that plays just once would also have left the Running state checked
        // below.
        QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= entry.frames + 1, 5000);  // it runs and loops
        QCOMPARE(movie.state(), QMovie::Running);
        movie.stop();
        QVERIFY(movie.jumpToFrame(1));
        QVERIFY(movie.currentImage() != first);
        // Transparent corners, lit dots.
        QCOMPARE(qAlpha(first.pixel(0, 0)), 0);
    }

    void picturesReadByImageMagick()
    {
        // An independent reader sees every compiled picture at its size and
        // every frame of the animation with its delay.
        const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
        if (identify.isEmpty())
            QSKIP("ImageMagick identify is not installed");
        QTemporaryDir dir;
        QStringList files;
        for (const PictureEntry& entry : m_entries) {
            // Slashes become underscores so that all copies fit in one folder: res/res/x.png is
            // written as res_res_x.png. Two paths that differ only in those characters would end
            // up in the same file.
            const QString fileName = dir.filePath(QString(entry.path).replace(QLatin1Char('/'), QLatin1Char('_')));
            QFile in(entry.resourcePath());
            // The bytes are copied out because another process cannot open a ":/" path. Each copy
            // is flushed and closed when out goes out of scope, before identify starts.
            QFile out(fileName);
            QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
            out.write(in.readAll());
            files << fileName;
        }
        QProcess process;
        // The doubled backslash hands \n to identify as two characters, and identify turns them
        // into a line break. It prints one line per frame, with the files in the order of the
        // arguments.
        process.start(identify, QStringList{QStringLiteral("-format"), QStringLiteral("%m %w %h %T\\n")} + files);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QStringList lines =
            QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Runs on across all entries: a still picture uses up one line, an animation one for each
        // frame.
        int line = 0;
        for (const PictureEntry& entry : m_entries) {
            const int frames = entry.isAnimation() ? entry.frames : 1;
            for (int frame = 0; frame < frames; ++frame, ++line) {
                // The last number is the frame delay in hundredths of a second, so 10 means 100
                // ms; a still picture reports 0.
                const QString expected = entry.isAnimation()
                    ? QStringLiteral("GIF %1 %2 10").arg(entry.width()).arg(entry.height)
                    : QStringLiteral("PNG %1 %2 0").arg(entry.width()).arg(entry.height);
                // The path is added to both sides only so that a failure names the picture.
                // value() gives an empty string past the end, so too few lines fail the comparison
                // instead of reading out of range.
                QCOMPARE(lines.value(line) + QLatin1Char(' ') + entry.path, expected + QLatin1Char(' ') + entry.path);
            }
        }
        // Catches surplus lines, such as an extra frame in the last file, which the loop would
        // never look at.
        QCOMPARE(lines.size(), line);
    }

    void manifestCoversNamedPictures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("frames");
        const QList<NamedPicture> named = readNamedPictures();
        // An unreadable list comes back empty and has to fail here, not leave the test without
        // rows.
        QVERIFY(named.size() > 100);
        for (const NamedPicture& picture : named)
            QTest::newRow(qPrintable(picture.path)) << picture.path << picture.size << picture.frames;
    }

    // Checks the manifest against the list of names, and the compiled picture against the listed
    // size. For a strip, that size is the whole image with all its frames.
    void manifestCoversNamedPictures()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(int, frames);
        QVERIFY2(m_byPath.contains(path), "missing from the manifest (names are case-sensitive)");
        const PictureEntry entry = m_byPath.value(path);
        const QImage image(entry.resourcePath());
        QVERIFY(!image.isNull());
        if (size.isValid())
            QCOMPARE(image.size(), size);
        if (frames > 0)
            QCOMPARE(entry.frames, frames);
    }

    // On a file system that ignores case, two paths such as a/Hand.png and a/hand.png would be one
    // file, and the second picture would overwrite the first.
    void namesDifferInMoreThanCase()
    {
        QHash<QString, QString> lower;
        for (const PictureEntry& entry : m_entries) {
            const QString key = entry.path.toLower();
            QVERIFY2(!lower.contains(key), qPrintable(entry.path + QLatin1String(" and ") + lower.value(key)));
            lower.insert(key, entry.path);
        }
    }

    // Searches the source tree as plain text, so a name inside a comment counts like one in code.
    void sourcesUseOnlyListedPictures()
    {
        // The capture leaves out ":/" so that it matches the keys of m_byPath. A name completed at
        // run time, such as PTZ_%1.png, contains a character outside the class and is not matched;
        // padSkinsLineUpWithTheButtons loads those skins itself.
        const QRegularExpression literal(
            QStringLiteral(":/((?:res/res|common_buttons/images/common_button)/[A-Za-z0-9_./-]+\\.(?:png|gif))"));
        const QStringList suffixes = {QStringLiteral("cpp"), QStringLiteral("h"), QStringLiteral("ui"),
                                      QStringLiteral("qss"), QStringLiteral("qrc")};
        const QDir root(QStringLiteral(POMIX_SOURCE_DIR));
        QStringList unknown;
        int uses = 0;
        QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString relative = root.relativeFilePath(file);
            // The path is relative to the root, so only top-level names are tested. The prefix
            // also covers folders such as build-debug, whose generated copies would otherwise be
            // searched.
            if (relative.startsWith(QLatin1String("build")) || relative.startsWith(QLatin1String(".git"))
                || !suffixes.contains(it.fileInfo().suffix()))
                continue;
            QFile source(file);
            if (!source.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(source.readAll());
            auto matches = literal.globalMatch(text);
            while (matches.hasNext()) {
                const QString name = matches.next().captured(1);
                ++uses;
                // Unknown names are collected, so one run reports all of them with their files.
                if (!m_byPath.contains(name))
                    unknown << relative + QLatin1String(": ") + name;
            }
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char('\n'))));
        // Counts occurrences, not different names: a picture used in two places adds two.
        qInfo("%d picture names in the sources, all listed", uses);
    }

    void cursorsPointAtTheirHotSpots_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QPoint>("hotSpot");
        QTest::newRow("arrow 48") << QStringLiteral(":/res/res/Arrow_48.png") << QPoint(3, 3);
        QTest::newRow("hand 32") << QStringLiteral(":/res/res/Hand_32.png") << QPoint(8, 3);
        QTest::newRow("hand 48") << QStringLiteral(":/res/res/Hand_48.png") << QPoint(3, 3);
    }

    void cursorsPointAtTheirHotSpots()
    {
        QFETCH(QString, resource);
        QFETCH(QPoint, hotSpot);
        const QImage image = loadArgb(resource);
        QVERIFY(!image.isNull());
        // The drawing's topmost solid pixels are at the hot spot: nothing
        // solid above it, and the hot spot itself is on the drawing.
        int top = -1;
        // The break below leaves only the inner loop; the condition top < 0 then ends the outer
        // one, so top stays the first row with a solid pixel. Alpha below 128 is taken for a soft
        // edge and ignored.
        for (int y = 0; y < image.height() && top < 0; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) >= 128) {
                    top = y;
                    break;
                }
        // A fully transparent image leaves top at -1.
        QVERIFY(top >= 0);
        QVERIFY2(qAbs(top - hotSpot.y()) <= 1, qPrintable(QStringLiteral("top row %1").arg(top)));
        QVERIFY(qAlpha(image.pixel(hotSpot)) >= 128);
        // Every solid pixel in the top row must lie near the hot spot, not just one. For a hot
        // spot at x = 8, columns 5 to 11 pass.
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, top)) >= 128)
                QVERIFY2(qAbs(x - hotSpot.x()) <= 3, qPrintable(QStringLiteral("solid at %1,%2").arg(x).arg(top)));
    }

    // The first pass compares whole skins outside the buttons, the second compares the cut-out
    // buttons with each other. Together they let a button be drawn by copying its rectangle from
    // any state picture.
    void padSkinsLineUpWithTheButtons()
    {
        const QImage background = loadArgb(QStringLiteral(":/res/res/monitor/PTZ_H.png"));
        QCOMPARE(background.size(), QSize(282, 233));
        const QStringList states = {QStringLiteral("N"),  QStringLiteral("S"),  QStringLiteral("MI"),
                                    QStringLiteral("CN"), QStringLiteral("CS"), QStringLiteral("CMI")};
        QList<QImage> skins;
        for (const QString& state : states) {
            const QImage skin = loadArgb(QStringLiteral(":/res/res/monitor/PTZ_%1.png").arg(state));
            // Must come before the pixel loops, which use the same coordinates in both images.
            QCOMPARE(skin.size(), background.size());
            // Outside the buttons every state picture is the background, so
            // a button never shows a piece of a neighbour.
            for (int y = 0; y < skin.height(); ++y)
                for (int x = 0; x < skin.width(); ++x)
                    if (!insideAnyButton(QPoint(x, y)) && skin.pixel(x, y) != background.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("PTZ_%1 differs from PTZ_H at %2,%3 outside the buttons")
                                             .arg(state)
                                             .arg(x)
                                             .arg(y)));
            skins.append(skin);
        }
        // Inside each button every state looks different from the background
        // and from the other states.
        for (const QRect& rect : padButtonRects()) {
            // Piece 0 is the background and pieces 1 to 6 follow the order of states, so "pictures
            // 0 and 2 alike" in a failure means PTZ_H and PTZ_S.
            QList<QImage> pieces = {background.copy(rect)};
            for (const QImage& skin : skins)
                pieces.append(skin.copy(rect));
            // Seven pieces make 21 pairs for each button. Starting j at i + 1 avoids comparing a
            // piece with itself.
            for (int i = 0; i < pieces.size(); ++i)
                for (int j = i + 1; j < pieces.size(); ++j)
                    QVERIFY2(pieces[i] != pieces[j],
                             qPrintable(QStringLiteral("button at %1,%2: pictures %3 and %4 alike")
                                            .arg(rect.x())
                                            .arg(rect.y())
                                            .arg(i)
                                            .arg(j)));
        }
    }

    void stripFramesDifferByState()
    {
        // Each frame of a strip shows its own state, so no state falls back
        // to a look that is indistinguishable from another.
        for (const PictureEntry& entry : m_entries) {
            if (entry.isAnimation() || entry.frames < 2)
                continue;
            const QImage strip = loadArgb(entry.resourcePath());
            // Frame i starts at x = i * frameWidth: with frames 20 pixels wide, frame 2 covers
            // columns 40 to 59.
            for (int i = 0; i < entry.frames; ++i)
                for (int j = i + 1; j < entry.frames; ++j)
                    QVERIFY2(strip.copy(i * entry.frameWidth, 0, entry.frameWidth, entry.height)
                                 != strip.copy(j * entry.frameWidth, 0, entry.frameWidth, entry.height),
                             qPrintable(QStringLiteral("%1: frames %2 and %3 alike").arg(entry.path).arg(i).arg(j)));
        }
    }

    // Runs the generator twice into separate empty folders, then compares both results with each
    // other and with the compiled resources. A picture changed in the generator without rebuilding
    // the resources fails here as well.
    void generationIsByteStable()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        QString output;
        QVERIFY2(runGenerator(first.path(), &output), qPrintable(output));
        QVERIFY2(runGenerator(second.path(), &output), qPrintable(output));
        const QMap<QString, QByteArray> a = readTree(first.path());
        const QMap<QString, QByteArray> b = readTree(second.path());
        // One file for each manifest entry, with nothing missing and nothing extra.
        QCOMPARE(a.size(), m_entries.size());
        // QMap keeps its keys sorted, so the order in which the folders were walked has no effect.
        // Equal keys also mean that b.value() below never falls back to an empty default.
        QCOMPARE(a.keys(), b.keys());
        for (auto it = a.constBegin(); it != a.constEnd(); ++it) {
            QVERIFY2(it.value() == b.value(it.key()),
                     qPrintable(it.key() + QLatin1String(" differs between two runs")));
            // The compiled resources hold exactly what the generator draws.
            QFile compiled(QLatin1String(":/") + it.key());
            QVERIFY(compiled.open(QIODevice::ReadOnly));
            QVERIFY2(compiled.readAll() == it.value(),
                     qPrintable(it.key() + QLatin1String(" differs from the compiled picture")));
        }
    }

    // Each row breaks one rule in an otherwise well-formed manifest. In the third, res/.. cancels
    // out and the second .. climbs above the output folder.
    void generatorRefusesABadManifest_data()
    {
        QTest::addColumn<QByteArray>("manifest");
        QTest::newRow("unknown drawer") << QByteArray("res/res/x.png 10 10 1 nosuchdrawer\n");
        QTest::newRow("unknown variant") << QByteArray("res/res/x.png 10 10 1 button nosuchglyph\n");
        QTest::newRow("path leaving the folder") << QByteArray("res/../../x.png 10 10 1 transparent\n");
        QTest::newRow("absolute path") << QByteArray("/tmp/x.png 10 10 1 transparent\n");
        // Each of the two lines would be fine alone; the repeated path is what must be refused.
        QTest::newRow("listed twice") << QByteArray("res/x.png 10 10 1 transparent\nres/x.png 10 10 1 transparent\n");
        QTest::newRow("zero frames") << QByteArray("res/x.png 10 10 0 transparent\n");
    }

    void generatorRefusesABadManifest()
    {
        QFETCH(QByteArray, manifest);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("bad.manifest")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(manifest);
        // Closing flushes the text to disk, so the generator reads the complete manifest.
        file.close();
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(POMIX_ARTGEN),
                      {QStringLiteral("--manifest"), file.fileName(), QStringLiteral("--out"),
                       dir.filePath(QStringLiteral("out"))});
        // The exit code is meaningful only after the process has ended; this also fails when the
        // generator could not be started.
        QVERIFY(process.waitForFinished(20000));
        QVERIFY(process.exitCode() != 0);
        // The manifest lies beside the out folder and is not counted. Both a missing and an empty
        // folder give 0, so the generator may create the folder but must not leave a picture in
        // it.
        QCOMPARE(readTree(dir.filePath(QStringLiteral("out"))).size(), 0);
    }
};

QTEST_MAIN(TestResPictures)
#include "test_res_pictures.moc"
