/*
 * One process-wide pipe links the signal handler to the event loop: the handler's byte makes the
 * read end readable, and the notifier's slot then empties the pipe and ends the loop. openPipe
 * must succeed before a watcher is built; a watcher built earlier gets no notifier.
 */
#include "app/startup/InterruptWatch.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
int pipeFds[2] = {-1, -1};
}

bool InterruptWatch::openPipe()
{
    if (pipeFds[0] >= 0)
        return true;
    return pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) == 0;
}

void InterruptWatch::notifyFromSignalHandler()
{
    // write may change errno, which the interrupted code may be about to read.
    const int savedErrno = errno;
    if (pipeFds[1] >= 0) {
        const char byte = 1;
        // A full pipe already holds a wake-up; nothing more is needed.
        [[maybe_unused]] ssize_t written = write(pipeFds[1], &byte, 1);
    }
    errno = savedErrno;
}

void InterruptWatch::drainPipe()
{
    if (pipeFds[0] < 0)
        return;
    char bytes[64];
    // The read end is non-blocking, so an empty pipe ends this loop instead of hanging it.
    while (read(pipeFds[0], bytes, sizeof bytes) > 0) {}
}

InterruptWatch::InterruptWatch(QObject* parent) : QObject(parent)
{
    if (pipeFds[0] < 0)
        return;
    m_pNotifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &InterruptWatch::pipeReadable);
}

InterruptWatch::~InterruptWatch() = default;

void InterruptWatch::pipeReadable()
{
    drainPipe();
    QCoreApplication::exit(0);
}
