// artgen: draws the program's pictures from the picture manifest.
//   artgen --manifest FILE --out FOLDER      write every picture below FOLDER
//   artgen --manifest FILE --sheet FILE.png  write one review sheet of them all
#include "Artwork.h"
#include "ContactSheet.h"
#include "Manifest.h"
#include "PictureFiles.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>

namespace {

// Returns the exit code, so main can report a problem and stop in one statement.
int fail(const QString& message)
{
    std::fprintf(stderr, "artgen: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // This must come before the QGuiApplication is constructed, since that is when the platform
    // plugin is chosen. The offscreen plugin needs no display; a platform already set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the program's pictures."));
    parser.addHelpOption();
    const QCommandLineOption manifestOption(QStringLiteral("manifest"), QStringLiteral("Picture manifest."),
                                            QStringLiteral("file"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Folder for the pictures."),
                                       QStringLiteral("folder"));
    const QCommandLineOption sheetOption(QStringLiteral("sheet"), QStringLiteral("Write a review sheet."),
                                         QStringLiteral("file"));
    parser.addOptions({manifestOption, outOption, sheetOption});
    // process() deals with --help and unknown options itself and ends the program there.
    parser.process(app);
    // The manifest is required along with at least one output; --out and --sheet may also be given
    // together.
    if (!parser.isSet(manifestOption) || (!parser.isSet(outOption) && !parser.isSet(sheetOption)))
        return fail(QStringLiteral("give --manifest and --out or --sheet"));

    QList<PictureEntry> entries;
    QString error;
    if (!readPictureManifest(parser.value(manifestOption), &entries, &error))
        return fail(error);

    QList<QImage> firstFrames;
    // The first failure ends the run with code 1. Pictures written for earlier entries stay in the
    // folder.
    for (const PictureEntry& entry : entries) {
        const QList<QImage> frames = artwork::draw(entry, &error);
        if (frames.isEmpty())
            return fail(error);
        // Added before the continue below, so that firstFrames has one image for each entry in the
        // same order when both lists go to the sheet.
        firstFrames.append(frames.first());
        if (!parser.isSet(outOption))
            continue;
        const QByteArray bytes = picturefiles::encode(entry, frames);
        // encode() reports failure only through empty bytes, so the message is made here.
        if (bytes.isEmpty())
            return fail(QStringLiteral("%1: cannot encode").arg(entry.path));
        if (!picturefiles::write(parser.value(outOption), entry, bytes, &error))
            return fail(error);
    }
    if (parser.isSet(sheetOption)) {
        const QImage sheet = drawContactSheet(entries, firstFrames);
        // The format is fixed to PNG whatever extension the given file name has.
        if (!sheet.save(parser.value(sheetOption), "png"))
            return fail(QStringLiteral("cannot write %1").arg(parser.value(sheetOption)));
    }
    return 0;
}
