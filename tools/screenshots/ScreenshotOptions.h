#pragma once
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QCoreApplication;

// What one run of the screenshots program renders and where to.
struct ScreenshotOptions {
    QString outDir;
    QString language = QStringLiteral("english");
    QList<QSize> sizes;     // default: the four screen sizes the screens are made for
    QStringList screens;    // default: every registered screen
    bool list = false;      // only list the screens
    bool checkFit = false;  // report texts wider than their widgets instead of saving pictures

    // Reads the command line; on a mistake returns false with error set.
    bool parse(const QCoreApplication& app, QString* error);
};
