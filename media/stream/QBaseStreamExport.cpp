// The stream base's hand-over to an export: pictures go to the export's
// file instead of the tile, the channel's sound to the player's export path,
// and the playback data reading is held while the file's queues are full
// and let go when they have room again.

#include "media/stream/QBaseStream.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "media/audio/AudioPlayerSink.h"
#include "media/avi/ExportSink.h"
#include "media/frame/MediaFrame.h"
#include "media/stream/MediaServices.h"
#include "media/stream/StreamBaseFacts.h"

using streambase::exportRunning;
using streambase::PlaybackMode;
using streambase::postHandOver;

namespace {

// Together with the 10 ms sleep this bounds the wait for the player's pause to about two seconds
// (200 x 10 ms).
constexpr int ExportPauseLooks = 200;
constexpr unsigned long ExportPauseLookMs = 10;

}

bool QBaseStream::exportQueuesHaveRoom()
{
    // Sound still waiting here means no room, whatever the player's queue says. Exactly
    // kExportPlayQueuedFrames pictures still count as room, while the player's entries must stay
    // below their limit.
    if (!m_soundWaiting.isEmpty() || queuedFrames() > kExportPlayQueuedFrames)
        return false;
    const AudioPlayerSink* player = MediaServices::audioPlayer();
    return !player || player->queuedEntries() < kExportPauseSoundEntries;
}

bool QBaseStream::keepSoundForExport(const MediaFrameData& record, AudioPlayerSink& player)
{
    // Once one record waits, all later ones must wait too, even if the player has room again, or
    // the sound would reach it out of order. False means no copy was kept and the record is still
    // the caller's to deal with.
    if (!canHoldDataReading() || (m_soundWaiting.isEmpty() && player.queuedEntries() < kExportHoldSoundEntries))
        return false;
    MediaFrameData* copy = MediaFrame::duplicate(record);
    if (!copy)
        return false;
    m_soundWaiting.append(copy);
    // The hold is set before the room is watched for, because letReadingGo does nothing while
    // m_readingHeld is false.
    holdReading();
    if (!waitForSoundRoom())
        askReadingRelease();  // the player has drained meanwhile
    return true;
}

void QBaseStream::feedWaitingSound()
{
    AudioPlayerSink* player = MediaServices::audioPlayer();
    // Waiting sound has a use only while the export runs and the player is still on this channel;
    // otherwise it is thrown away rather than played late.
    if (!player || !exportRunning(MediaServices::exportSink()) || convertAviAudioProcessStop
        || player->currentChannel() != m_channelId) {
        dropWaitingSound();
        return;
    }
    while (!m_soundWaiting.isEmpty() && player->queuedEntries() < kExportHoldSoundEntries) {
        MediaFrameData* record = m_soundWaiting.takeFirst();
        player->appendFrame(*record, m_channelId);
        // The list owns the copies made by keepSoundForExport, so each is freed here once it has
        // been handed on.
        MediaFrame::destroy(record);
    }
}

void QBaseStream::dropWaitingSound()
{
    for (MediaFrameData* record : m_soundWaiting)
        MediaFrame::destroy(record);
    m_soundWaiting.clear();
    // The watch goes with the sound, since nothing is left to feed when room comes.
    if (AudioPlayerSink* player = MediaServices::audioPlayer())
        player->stopWatchingForRoom(&m_soundRoom);
}

// True means the player will report when it is down to kExportReleaseSoundEntries. False means
// there is nothing to wait for, so the caller must go on by itself.
bool QBaseStream::waitForSoundRoom()
{
    AudioPlayerSink* player = MediaServices::audioPlayer();
    if (!player)
        return false;
    if (!exportRunning(MediaServices::exportSink()) || convertAviAudioProcessStop || !canHoldDataReading()) {
        player->stopWatchingForRoom(&m_soundRoom);
        return false;
    }
    return player->watchForRoom(kExportReleaseSoundEntries, &m_soundRoom);
}

bool QBaseStream::releaseDue(qsizetype queued)
{
    // The exchange comes last so that the flag is set only when a release is really due. On true
    // the caller has claimed the flag and must post the release, or later ones would be blocked.
    return m_readingHeld && queued <= ReleaseReadingLevel && !m_releasePosted.exchange(true);
}

void QBaseStream::takeReadingRelease()
{
    ThreadHandOver::acquire(&m_releasePosted);
    releaseReadingIfRoom();
}

void QBaseStream::postReadingRelease() { postHandOver(this, &m_releasePosted, "takeReadingRelease"); }

void QBaseStream::askReadingRelease()
{
    if (!m_releasePosted.exchange(true))
        postReadingRelease();
}

void QBaseStream::holdReading()
{
    {
        // The flag changes under the lock, but holdDataReading is called after it is let go. A
        // second hold before the release returns here, so the calls for hold and release stay
        // paired.
        std::lock_guard<std::mutex> locker(m_queueMutex);
        if (m_readingHeld || !canHoldDataReading())
            return;
        m_readingHeld = true;
    }
    holdDataReading(true);
}

// GUI thread.
void QBaseStream::releaseReadingIfRoom()
{
    // Sound kept here goes on to the player until it is full again; then
    // the player says when it has room once more.
    bool soundWaits = false;
    // Feeding and watching repeat because the player may drain between the two: the watch then
    // reports no wait though sound is left. If the export has ended, the next feeding drops the
    // rest and the loop ends.
    do {
        feedWaitingSound();
        soundWaits = waitForSoundRoom();
    } while (!soundWaits && !m_soundWaiting.isEmpty());
    // With the input at its end there is no reading to let go; what remains is to see whether the
    // stream can be disabled.
    if (m_inputEnded) {
        m_releasePosted = false;
        disableIfInputDrained();
        return;
    }
    {
        std::lock_guard<std::mutex> locker(m_queueMutex);
        // Cleared in the same locked section that looks at the queue, so a picture taken from it
        // afterwards can post a new release.
        m_releasePosted = false;
        // The decoding thread asks again once the picture queue is short.
        if (!m_readingHeld || soundWaits || m_queue.size() > ReleaseReadingLevel)
            return;
    }
    letReadingGo();
}

// GUI thread.
void QBaseStream::letReadingGo()
{
    {
        std::lock_guard<std::mutex> locker(m_queueMutex);
        m_releasePosted = false;
        if (!m_readingHeld)
            return;
        m_readingHeld = false;
    }
    holdDataReading(false);
}

// True when the picture was shown (and is the last shown one now).
bool QBaseStream::showOrExport(MediaFrameData* f)
{
    ExportSink* sink = MediaServices::exportSink();
    if (nCurrentMode != PlaybackMode || !exportRunning(sink)) {
        // The filter works in place on the output, so both the tile and a snapshot get the
        // deinterlaced picture.
        doDeinterlace(f, this);
        displayVideo(f, this, false);
        doSnapshot(f);
        return true;
    }
    // While the export is being stopped, the picture is neither written nor shown.
    if (!convertAviVideoProcessStop)
        exportFrame(*sink, f);
    return false;
}

void QBaseStream::exportFrame(ExportSink& exportSink, MediaFrameData* f)
{
    ExportSink* sink = &exportSink;
    char name[25];
    MediaFrame::channelName(*f, name);
    const int result = sink->addVideoFrame(f, this, name);
    if (result == ExportSink::Written)
        return;
    if (result == ExportSink::DiskFull) {
        DebugOutput("ERROR_DISK_FULL is happen \n");
        // The refusal is told before the writers stop: the dialog, which
        // closes its progress once they have stopped, then knows why.
        if (!sink->convertAviError(ExportSink::DiskFull))
            DebugOutput("ERROR_DISK_FULL--convertAviError error \n");
        // Set before the playback is stopped: from here on showOrExport writes no more pictures
        // and feedWaitingSound drops its sound.
        convertAviVideoProcessStop = true;
        convertAviAudioProcessStop = true;
        sink->stopConvertPlayback();
        return;
    }
    // After any other result only this picture is lost and the export goes on with the next.
    if (result != ExportSink::FileSizeLimit && result != ExportSink::SizeChanged)
        return;
    bool taken = false;
    // The player's export path is paused while the file is replaced. taken carries the outcome to
    // the closing call, which must get the same variable.
    pauseAudioForExport(true, taken);
    const int width = int(f->header.width);
    const int height = int(f->header.height);
    if (result == ExportSink::FileSizeLimit) {
        DebugOutput("TORV_ERROR_FILE_SIZE_TOO_LARGE is happen \n");
        if (!sink->restartAviFile(width, height, m_stop))
            DebugOutput("TORV_ERROR_FILE_SIZE_TOO_LARGE--restartAviFile error \n");
    } else {
        DebugOutput("TORV_ERROR_RESOLUTION_CHANGED is happen \n");
        // A new file is begun in this picture's size, and the picture that was turned down for its
        // size is then added to it.
        if (sink->restartAviFile(width, height, m_stop))
            sink->addVideoFrame(f, this, name);
        else
            DebugOutput("TORV_ERROR_RESOLUTION_CHANGED--restartAviFile error \n");
    }
    pauseAudioForExport(false, taken);
}

void QBaseStream::pauseAudioForExport(bool pause, bool& taken)
{
    AudioPlayerSink* player = MediaServices::audioPlayer();
    if (!player)
        return;
    if (pause) {
        player->requestExportPause();
        for (int look = 0; look < ExportPauseLooks && !m_stop; ++look) {
            if (!player->exportPausePending()) {
                taken = true;
                return;
            }
            QThread::msleep(ExportPauseLookMs);
        }
        // One last look, as the player may have answered during the final sleep or just as m_stop
        // ended the loop.
        taken = !player->exportPausePending();
        return;
    }
    // A request the player never took up is withdrawn first, so that it cannot pause after the
    // resume.
    if (!taken)
        player->cancelExportPause();
    player->resumeAfterExportPause();
}
