#pragma once
#include <QString>

// The application folder and the folders laid out beside it:
//   <app>/../Config/pomix.xml, <app>/../Log, <app>/../Decoder-Linux
// Tests point the application folder at a temporary tree.
namespace AppPaths {
QString appDir();                            // QCoreApplication::applicationDirPath() unless overridden
void setAppDirOverride(const QString& dir);  // empty string removes the override
QString configFile();                        // appDir() + "/../Config/pomix.xml"
QString logDir();                            // appDir() + "/../Log"
QString pluginDir();                         // appDir() + "/../Decoder-Linux"
}
