#pragma once
// What the export dialog asks of the export run, which the playback window
// carries out: start an export, resume or end its playback, finish its
// file, and whether it lost its file. By default the session's playback
// window; tests may hand the dialog another host. GUI thread.

#include <QDate>
#include <QString>
#include <QTime>

#include <functional>

class ExportRunHost {
public:
    virtual ~ExportRunHost() = default;
    // The export's start: its search runs beside the GUI thread, and done
    // is called once on the GUI thread, at once or later, with 0 started;
    // -1 failure, -2 no recordings, -3 the file exists, -4 it cannot be
    // created; or kStartAbandoned when the search was abandoned (leaving the
    // screen, logout, abandonConvertSearch).
    static constexpr int kStartAbandoned = -5;
    using StartDone = std::function<void(int result)>;
    virtual void doConvertSearch(int channel, int recordingType, QDate startDate, QTime startTime, QDate endDate,
                                 QTime endTime, int maxSizeMB, const char* path, StartDone done) = 0;
    // Abandons the export's search while it runs (done follows at once with
    // kStartAbandoned); nothing once the search has ended.
    virtual void abandonConvertSearch() = 0;
    // Finishes and closes the export file, if one is open.
    virtual void closeExportFile() = 0;
    virtual void stopConvertPlayback() = 0;
    virtual void convertAviPlay() = 0;
    // A continuation file could not be made: no file while the export runs.
    virtual bool isExportFileLost() const = 0;
    // The session left the playback screen (or logged out) during the
    // export, which finished its file: no file while the export runs.
    virtual bool isExportEndedOnLeaving() const = 0;
    // The export's files, whose last picture is at lastPictureMs (0: none),
    // hold its recordings into their last second within its range: the
    // export is whole.
    virtual bool isExportWhole(long long lastPictureMs) const = 0;
    // The export ended on leaving because the session ended under it (the
    // recorder was lost), not by the user's doing; and the time (ms) of the
    // last picture its file got then, 0 when none.
    virtual bool isExportLostWithSession() const { return false; }
    virtual long long exportLeftAtStamp() const { return 0; }
    // Shows a message on the screen the ended session left the user on.
    virtual void tellAfterSession(const QString& text) { (void)text; }
};

// The session's playback window (playbackWin); -1 and nothing while there
// is none.
ExportRunHost& playbackWindowExportHost();
