#pragma once
// The running export as the decoding and audio threads see it, for the
// playback window. The window attaches itself while it exists; the sink is
// then registered with MediaServices. Requests are posted to the window as
// ExportRequestEvent and carried out in the GUI thread; a continuation
// request waits for its answer, bounded by the window's export-file wait,
// and gives up once the asking stream stops.
//
// There is one sink for the process and it is never deleted: a worker that
// took it from MediaServices just before the window let go still reaches a
// live object, which then posts nothing. Any thread.

#include "media/avi/ExportSink.h"

#include <memory>
#include <mutex>

class QObject;
class ExportRequestEvent;
class ExportRun;

class PlaybackExportSink : public ExportSink {
public:
    static PlaybackExportSink& instance();

    // Requests go to window from now on, and the going back of the
    // export's session is run's decision; the sink is registered.
    void attach(QObject* window, ExportRun* run = nullptr);
    // No request reaches window any more and the sink is withdrawn, unless
    // another window attached since.
    void detach(QObject* window);

    bool exportRunning() const override;
    int addVideoFrame(MediaFrameData* frame, QBaseStream* stream, const char* channelName) override;
    void requestPause() override;
    void requestPlay() override;
    void stopConvertPlayback() override;
    bool convertAviError(int code) override;
    bool restartAviFile(int width, int height, const std::atomic<bool>& stop) override;
    long long goBackForRestart(int oldPictures) override;
    void wentBackForRestart() override;
    void goingBackFailed() override;
    // The export ends short at the last picture of its files: nothing more
    // is written, and its playback is stopped. GUI thread.
    void endShort(const char* why);

private:
    PlaybackExportSink() = default;
    // False when no window is attached.
    bool post(std::unique_ptr<ExportRequestEvent> request);

    std::mutex m_windowLock;
    QObject* m_window = nullptr;
    // GUI thread only.
    ExportRun* m_run = nullptr;
};
