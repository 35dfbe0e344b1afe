#pragma once
// A picture of an X display's whole first screen, read straight from the
// server (no helper program to start, so a test can look often).

#include <QImage>
#include <QString>

// The root window of displayName as it shows now; a null picture when the
// display cannot be reached or its pixels are not 32 bits of colour.
QImage grabDisplay(const QString& displayName);
