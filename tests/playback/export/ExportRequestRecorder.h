#pragma once
// A stand-in for the playback window as the export sink reaches it: it
// records the requests posted to it, the thread that took each, and answers
// continuation requests as told.

#include "playback/export/ExportRequestEvent.h"

#include "core/ThreadHandOver.h"
#include "media/avi/ExportSink.h"

#include <QObject>
#include <QSize>
#include <QThread>

#include <atomic>
#include <thread>

namespace exportsink {

class ExportRequestRecorder : public QObject {
public:
    QList<ExportRequestEvent::Kind> kinds;
    QList<int> codes;
    QList<QSize> sizes;
    bool answer = true;
    bool allInThisThread = true;

protected:
    void customEvent(QEvent* event) override
    {
        ThreadHandOver::acquire(event);  // as the playback window does
        if (event->type() != ExportRequestEvent::kType)
            return;
        const auto& request = *static_cast<ExportRequestEvent*>(event);
        allInThisThread = allInThisThread && QThread::currentThread() == thread();
        kinds << request.kind();
        codes << request.code();
        sizes << QSize(request.width(), request.height());
        if (request.kind() == ExportRequestEvent::Kind::NextFile)
            request.answer(answer);
    }
};

// restartAviFile asked from a thread of its own, as the decoding thread does.
class RestartFromWorker {
public:
    RestartFromWorker(ExportSink& sink, int width, int height)
        : m_thread([this, &sink, width, height] {
              result = sink.restartAviFile(width, height, stop);
              done = true;
          })
    {
    }
    ~RestartFromWorker()
    {
        stop = true;
        m_thread.join();
    }
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    std::atomic<bool> result{false};

private:
    std::thread m_thread;
};

}  // namespace exportsink
