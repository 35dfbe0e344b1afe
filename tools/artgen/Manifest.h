#pragma once
#include <QList>
#include <QString>

// One picture of the program's resources, as the picture manifest lists it.
struct PictureEntry {
    QString path;        // resource name below ":/", e.g. "res/res/Arrow_48.png"
    int frameWidth = 0;  // width of one frame
    int height = 0;
    int frames = 1;    // strip frames side by side (PNG) or animation frames (GIF)
    QString drawer;    // which artwork draws it
    QString argument;  // what the drawer is asked to draw; may be empty
    int lineNumber = 0;

    int width() const { return isAnimation() ? frameWidth : frameWidth * frames; }
    bool isAnimation() const { return path.endsWith(QLatin1String(".gif")); }
    QString resourcePath() const { return QLatin1String(":/") + path; }
};

// Reads the manifest: one picture a line, '#' starts a comment.
// On a malformed line it returns false and says why in *error.
bool readPictureManifest(const QString& fileName, QList<PictureEntry>* pictures, QString* error);
