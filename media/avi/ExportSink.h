#pragma once
// What the decoding thread and the frame queue need of a running AVI export:
// the export file (reached under its lock) and the playback window's export
// controls, which are carried out in the GUI thread. The playback side
// implements it; tests use a fake.

#include "media/frame/MediaFrameData.h"

#include <atomic>

class QBaseStream;

class ExportSink {
public:
    // Results of addVideoFrame.
    static constexpr int Written = 0;
    static constexpr int SizeChanged = 1110;
    static constexpr int DiskFull = 112;
    static constexpr int FileSizeLimit = int(0x800288C5u);
    static constexpr int NoFile = int(0x80004005u);

    virtual ~ExportSink() = default;
    // An export file is open (the export-file pointer is set).
    virtual bool exportRunning() const = 0;
    // Adds a decoded picture to the export file under the file's lock.
    virtual int addVideoFrame(MediaFrameData* frame, QBaseStream* stream, const char* channelName) = 0;
    // Posted to the playback window; they return at once.
    virtual void requestPause() = 0;
    virtual void requestPlay() = 0;
    virtual void stopConvertPlayback() = 0;
    // False when the report could not be made.
    virtual bool convertAviError(int code) = 0;
    // Opens a continuation file in the GUI thread and waits for the answer;
    // the wait ends (false) once stop is set.
    virtual bool restartAviFile(int width, int height, const std::atomic<bool>& stop) = 0;
    // The export's data request is made again (its reply ended, hung or
    // broke): where its session goes back to first, the stamp (ms) of the
    // last picture in the export's files, 0 before the first. The files
    // leave out what comes again up to there; at most oldPictures pictures
    // of the data before the restart are still on their way to them.
    // RequestAsItIs: no going back (no export, or one that is whole);
    // ExportFails: the export has failed there and no request is made. GUI
    // thread.
    static constexpr long long RequestAsItIs = -1;
    static constexpr long long ExportFails = -2;
    virtual long long goBackForRestart(int oldPictures)
    {
        (void)oldPictures;
        return RequestAsItIs;
    }
    // The session went back; the data request follows. GUI thread.
    virtual void wentBackForRestart() {}
    // The session could not go back: the export ends, whole, or as a
    // failure at its last picture. GUI thread.
    virtual void goingBackFailed() {}
};
