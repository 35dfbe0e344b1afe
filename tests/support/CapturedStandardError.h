#pragma once
// Runs a piece of code with standard error sent to a temporary file and
// returns what it wrote there.
#include <QByteArray>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

template <typename Body>
QByteArray captureStandardError(Body body)
{
    QTemporaryFile capture;
    if (!capture.open())
        return "capture failed";
    fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    body();
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    capture.seek(0);
    return capture.readAll();
}
