// The export dialog's default host: the session's playback window.
#include "core/SessionGlobals.h"
#include "live/login/FramePwdInputKb.h"
#include "playback/export/ExportRunHost.h"
#include "playback/window/PlaybackWin.h"
#include "widgets/boxes/CDialog.h"

#include <QTimer>

namespace {

// Holds no state of its own: playbackWin is looked up at every call, so one host serves whichever
// window the session has at that moment. Without a window the actions do nothing and the questions
// answer false or 0.
class PlaybackWindowExportHost final : public ExportRunHost {
public:
    void doConvertSearch(int channel, int recordingType, QDate startDate, QTime startTime, QDate endDate,
                         QTime endTime, int maxSizeMB, const char* path, StartDone done) override
    {
        if (!playbackWin) {
            // The promise that done is called holds without a window too; the caller gets the
            // failure before this call returns, so it must be ready for the result by then.
            done(-1);
            return;
        }
        playbackWin->doConvertSearch(channel, recordingType, startDate, startTime, endDate, endTime, maxSizeMB, path,
                                     std::move(done));
    }
    void abandonConvertSearch() override
    {
        if (playbackWin)
            playbackWin->abandonConvertSearch();
    }
    void closeExportFile() override
    {
        if (playbackWin)
            playbackWin->EnableTranscoding(nullptr, false, 0, 0, 0, false);
    }
    void stopConvertPlayback() override
    {
        if (playbackWin)
            playbackWin->stopConvertPlayback();
    }
    void convertAviPlay() override
    {
        if (playbackWin)
            playbackWin->convertAviPlay();
    }
    bool isExportFileLost() const override { return playbackWin && playbackWin->isExportFileLost(); }
    bool isExportEndedOnLeaving() const override { return playbackWin && playbackWin->isExportEndedOnLeaving(); }
    bool isExportWhole(long long lastPictureMs) const override
    {
        return playbackWin && playbackWin->isExportWhole(lastPictureMs);
    }
    bool isExportLostWithSession() const override { return playbackWin && playbackWin->isExportLostWithSession(); }
    long long exportLeftAtStamp() const override { return playbackWin ? playbackWin->exportLeftAtStamp() : 0; }
    // The login page's message box, once the caller has returned: it waits
    // for its OK.
    void tellAfterSession(const QString& text) override
    {
        if (!loginWin)
            return;
        // The zero timer fires from the event loop, and with loginWin as its context it is dropped
        // if that window is destroyed first. The text is captured by value because the caller's
        // reference may be gone by then.
        QTimer::singleShot(0, loginWin, [text] {
            // Looked up again, as the login page may have changed between the call and the timer.
            if (loginWin && loginWin->messageDialog())
                loginWin->messageDialog()->InfoMessage(text);
        });
    }
};

}  // namespace

ExportRunHost& playbackWindowExportHost()
{
    // Made at the first call and kept until the program ends, so the returned reference stays
    // valid for its users.
    static PlaybackWindowExportHost host;
    return host;
}
