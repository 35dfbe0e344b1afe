#pragma once
#include <QObject>

class QSocketNotifier;

// Carries SIGINT/SIGTERM from the signal handler to the GUI thread: the
// handler writes one byte into a pipe, the event loop notices it and exits
// with 0.
class InterruptWatch : public QObject {
    Q_OBJECT
public:
    // Makes the pipe on first use; it lives as long as the process.
    static bool openPipe();
    // Async-signal-safe: wakes the watcher.
    static void notifyFromSignalHandler();
    // Drops bytes left from an earlier run.
    static void drainPipe();

    explicit InterruptWatch(QObject* parent = nullptr);
    ~InterruptWatch() override;

private:
    void pipeReadable();

    QSocketNotifier* m_pNotifier = nullptr;
};
