#pragma once
// An export run on the real playback window of a session logged in to the
// recorder simulator (playback at the recorder's own pace unless a test asks
// for turbo, 352x288 pictures with frame codes, AAC sound), with the
// process's audio player writing the sound into the export file. The export
// dialog is the bar's own, which takes the error codes the run reports
// through the bar. Exported files are read back with ffprobe and ffmpeg.

#include "tests/playback/window/PlaybackWindowFixture.h"

#include "core/SessionGlobals.h"
#include "live/panels/HPanel.h"
#include "media/audio/AudioPlay.h"
#include "media/avi/AviFileLock.h"
#include "media/avi/CAviFile.h"
#include "media/avi/ExportFileAudioWriter.h"
#include "media/avi/ExportFileEnds.h"
#include "media/stream/MediaServices.h"
#include "playback/export/ExportDialogHandle.h"
#include "playback/export/PlaybackExportSink.h"
#include "playback/export/QConvertToAviFileDialog.h"
#include "recorder/ProtocolTimersTestHook.h"
#include "tests/audio/AlsaTestHome.h"
#include "tests/avi/AviTestSupport.h"
#include "tests/support/ExportedAviFrames.h"
#include "tests/support/FileSizeLimit.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

namespace exportrun {

const QDate kExportDay(2024, 5, 1);
// The size of the simulator's pictures the exports hold.
constexpr int kWidth = 352;
constexpr int kHeight = 288;

// The simulator's pictures (on their rate, see ExportRunFixture) a second.
constexpr int kSimFps = 30;

// The time, as the export's messages give it, of the last of `pictures`
// pictures from 10:00:00 of the export's day.
inline QString timeOfPicture(int pictures)
{
    const QDateTime first(kExportDay, QTime(10, 0), Qt::UTC);
    return first.addMSecs(qint64(pictures - 1) * 1000 / kSimFps).toString("yyyy-MM-dd HH:mm:ss");
}

// The window's sink, counting the pictures the export file's writer is done
// with, so a test knows when the decoding thread has finished. A test may
// make the writer slow (a slow disk): each picture then takes that long.
class CountingExportSink : public ExportSink {
public:
    bool exportRunning() const override { return real().exportRunning(); }
    int addVideoFrame(MediaFrameData* frame, QBaseStream* stream, const char* channelName) override
    {
        if (const int delayMs = pictureDelayMs.load())
            QThread::msleep(ulong(delayMs));
        const int result = real().addVideoFrame(frame, stream, channelName);
        // A picture of a new size is added again once the next file is open.
        if (result != SizeChanged)
            ++videoCalls;
        return result;
    }
    void requestPause() override { real().requestPause(); }
    void requestPlay() override { real().requestPlay(); }
    void stopConvertPlayback() override { real().stopConvertPlayback(); }
    bool convertAviError(int code) override { return real().convertAviError(code); }
    bool restartAviFile(int width, int height, const std::atomic<bool>& stop) override
    {
        return real().restartAviFile(width, height, stop);
    }
    long long goBackForRestart(int oldPictures) override { return real().goBackForRestart(oldPictures); }
    void wentBackForRestart() override { real().wentBackForRestart(); }
    void goingBackFailed() override { real().goingBackFailed(); }
    std::atomic<int> videoCalls{0};
    std::atomic<int> pictureDelayMs{0};

private:
    static ExportSink& real() { return PlaybackExportSink::instance(); }
};

// The process's audio player as the program makes it, on ALSA's file device.
struct ExportAudioPlayer {
    ExportAudioPlayer()
    {
        aplay = new AudioPlay(nullptr);
        aplay->setExportWriter(&writer);
        MediaServices::setAudioPlayer(aplay);
        ok = aplay->init() == 0;
        aplay->setCodecPool(codecPool);
    }
    ~ExportAudioPlayer()
    {
        MediaServices::setAudioPlayer(nullptr);
        delete aplay;
        aplay = nullptr;
    }
    ExportFileAudioWriter writer;
    bool ok = false;
};

inline double durationOf(const QJsonObject& stream)
{
    return stream.value(QStringLiteral("duration")).toString().toDouble();
}

// The length of the file's sound as ffmpeg decodes it (16-bit mono).
inline double decodedSoundSeconds(const QString& path, int sampleRate)
{
    const ToolRun run = Tools::run(QStringLiteral("ffmpeg"),
                                   {"-v", "error", "-i", path, "-map", "0:a", "-f", "s16le", "-ac", "1", "-"});
    return run.exitCode == 0 ? double(run.out.size()) / 2 / sampleRate : -1;
}

// The files of an export: the chosen one and its continuations ("_1", ...).
inline QStringList exportFiles(const QString& path)
{
    QStringList files;
    for (int n = 0; QFile::exists(n == 0 ? path : path + QStringLiteral("_%1").arg(n)); ++n)
        files << (n == 0 ? path : path + QStringLiteral("_%1").arg(n));
    return files;
}

inline QStringList decodeOptions() { return {"-v", "error", "-fps_mode", "passthrough"}; }

// The playback stream's timers for one test: a silent data connection is
// given up after keepAliveMs, and the data request after a lost or failed
// one follows after replayMs.
struct ExportStreamTimers {
    explicit ExportStreamTimers(int keepAliveMs, int replayMs)
    {
        StreamTimers timers;
        timers.playbackKeepAliveMs = keepAliveMs;
        timers.playbackErrorReplayMs = replayMs;
        timers.playbackReplayMs = replayMs;
        setStreamTimersForTest(timers);
    }
    ~ExportStreamTimers() { resetStreamTimersForTest(); }
};

// The data requests after a failed or lost one follow quickly, so that a
// session that asks again shows within a test.
struct QuickReplay : ExportStreamTimers {
    static constexpr int kReplayMs = 300;
    QuickReplay() : ExportStreamTimers(StreamTimers().playbackKeepAliveMs, kReplayMs) {}
};

class ExportRunFixture {
    static constexpr int kDoneLookMs = 20;
    static constexpr int kIdleLooksBeforePlay = 10;

public:
    explicit ExportRunFixture(int channels = 4) : f(channels)
    {
        player = std::make_unique<ExportAudioPlayer>();
        sim.setPlaybackTurbo(false);
        // A camera on its rate: the file holds every picture.
        sim.setPlaybackPicturesOnRate(true);
    }
    ~ExportRunFixture()
    {
        if (aplay)
            aplay->stopProcess();
        player.reset();
        CAviFile::setSizeCapForTesting(0);
        // A test that failed half-way leaves no export file for the next.
        QMutexLocker guard(&aviFileLock());
        delete m_pAviFile;
        m_pAviFile = nullptr;
        convertAviVideoProcessStop = false;
        convertAviAudioProcessStop = false;
    }

    // Logs in, switches to playback and counts the export's pictures.
    bool enter()
    {
        if (!player->ok || !f.enterPlayback())
            return false;
        MediaServices::setExportSink(&counting);
        return true;
    }
    PlaybackWin* window() const { return f.window; }
    QString target(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // The export's start to its end (its search runs beside the GUI
    // thread): its result, or -100 when it did not end in time.
    int startExport(const QString& path, int budgetMB = 10000, QTime from = QTime(10, 0), QTime to = QTime(10, 1))
    {
        auto result = std::make_shared<int>(-100);
        window()->doConvertSearch(0, 0, kExportDay, from, kExportDay, to, budgetMB, QFile::encodeName(path).constData(),
                                  [result](int r) { *result = r; });
        QElapsedTimer waited;
        waited.start();
        while (*result == -100 && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return *result;
    }

    // The recorder ended the session (or the run stopped it), every
    // picture that arrived went through the decoding thread to the writer,
    // and the sound player has handed on all the sound it was given (on a
    // loaded machine it may still hold a second of it when the pictures
    // are done). A session left paused with nothing queued is resumed, as
    // the dialog's progress tick does when nothing is written for a while.
    bool exportPlaybackDone(int timeoutMs = 60000)
    {
        QElapsedTimer clock;
        clock.start();
        int idleLooks = 0;
        while (clock.elapsed() < timeoutMs) {
            QHttpPlaybackStream* stream = window()->playbackStream();
            if (!stream)
                return false;
            const int mode = window()->getSelectedChannelPlayMode();
            if (mode == PlaybackWin::kPlayClosed && stream->queuedFrames() == 0
                && counting.videoCalls.load() == stream->framesDecoded.load()
                && stream->framesDecoded + stream->framesDropped >= stream->framesReceived
                && stream->waitingSoundRecords() == 0 && (!aplay || aplay->queuedEntries() == 0))
                return true;
            idleLooks = mode == PlaybackWin::kPlayPaused && stream->queuedFrames() == 0 ? idleLooks + 1 : 0;
            if (idleLooks >= kIdleLooksBeforePlay) {
                window()->convertAviPlay();
                idleLooks = 0;
            }
            QTest::qWait(kDoneLookMs);
        }
        reportExportPlayback();
        return false;
    }

    // Where the export's playback stood when it did not end in time.
    void reportExportPlayback()
    {
        QHttpPlaybackStream* stream = window()->playbackStream();
        if (!stream)
            return;
        qWarning("export playback: mode %d, queued %d, received %d, decoded %d, dropped %d, written %d, "
                 "sound records waiting %d, sound entries queued %d",
                 window()->getSelectedChannelPlayMode(), stream->queuedFrames(), int(stream->framesReceived.load()),
                 int(stream->framesDecoded.load()), int(stream->framesDropped.load()), int(counting.videoCalls.load()),
                 stream->waitingSoundRecords(), aplay ? aplay->queuedEntries() : -1);
    }

    // Closes the export file as the dialog's tick does.
    void finishExport()
    {
        window()->EnableTranscoding(nullptr, false, 0, 0, 0, false);
        ExportFileEnds::waitForAll();
    }

    // Before the sound library starts; the sink outlives the session.
    AlsaTestHome home{AlsaTestHome::FileDevice};
    CountingExportSink counting;
    playbackwindow::PlaybackWindowFixture f;
    recsim::RecorderSim& sim = f.sim;
    std::unique_ptr<ExportAudioPlayer> player;
    // The bar's export dialog, which the run's error codes reach.
    QConvertToAviFileDialog* dialog() const
    {
        auto* handle = hPanel ? dynamic_cast<ExportDialogHandle*>(hPanel->aviDialog()) : nullptr;
        return handle ? handle->dialog() : nullptr;
    }
    QTemporaryDir dir;
};

}  // namespace exportrun
