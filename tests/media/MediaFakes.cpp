/*
 * Stands in for the tile, the decoder plugin, the audio player and the export, recording what each
 * is handed so that tests can compare it later. Codecs made through the plugin record share one
 * process-wide script, which notes their calls and answers with the results, delays and blocks set
 * beforehand. The tile, the script and the export guard their records with a mutex and return
 * copies, so a test can look while other threads work. The helpers at the end build numbered
 * frames, queue them and restore the stream globals.
 */
#include "tests/media/MediaFakes.h"

#include "core/SessionGlobals.h"
#include "media/decode/CodecPluginInterface.h"
#include "media/frame/MediaFrame.h"
#include "media/stream/MediaServices.h"

#include <QThread>

#include <algorithm>
#include <cstring>

// ---- FakeTile ----

void FakeTile::display(int format, int width, int height, const unsigned char* picture, long long timeStamp,
                       const char* channelName)
{
    std::lock_guard<std::mutex> locker(m_lock);
    // A rowBytes of 0 means packed rows of three bytes per pixel, so a width of 4 gives 12.
    const int row = rowBytes ? rowBytes : width * 3;
    Stored shown{format, width, height, std::string(), timeStamp, std::string(channelName)};
    // Only the first two rows are kept, so picture must hold at least 2 * row bytes. A null
    // picture or one of a single row is still recorded, with rows left empty.
    if (picture && height >= 2)
        shown.rows.assign(reinterpret_cast<const char*>(picture), size_t(row) * 2);
    m_shown.push_back(shown);
}

QRect FakeTile::pictureRect() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_rect;
}

void FakeTile::setRect(const QRect& rect)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_rect = rect;
}

QList<FakeTile::Shown> FakeTile::shown() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    QList<Shown> out;
    for (const Stored& s : m_shown)
        out << Shown{s.format,    s.width,
                     s.height,    QByteArray(s.rows.data(), qsizetype(s.rows.size())),
                     s.timeStamp, QByteArray(s.channelName.c_str())};
    return out;
}

int FakeTile::shownCount() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return int(m_shown.size());
}

// ---- The scripted decoder ----

namespace {

// Keeps just its format and size; what init and decode answer comes from the shared script.
class FakeCodec : public QBaseVideoCodec {
public:
    explicit FakeCodec(int codecId) : m_codecId(codecId) {}
    void reset() override { FakeDecoderScript::instance().noteEvent("reset"); }
    int init(unsigned width, unsigned height, unsigned threads) override
    {
        FakeDecoderScript& script = FakeDecoderScript::instance();
        // A scripted failure returns before the size is stored, and created() gets no entry for
        // it.
        if (script.initResult != 0)
            return script.initResult;
        m_width = width;
        m_height = height;
        script.noteCreate({m_codecId, width, height, threads});
        return 0;
    }
    int decode(MediaFrameData* frame) override
    {
        return FakeDecoderScript::instance().decode(frame, m_width, m_height);
    }
    int encode(MediaFrameData*) override { return -1; }
    int getWidth() override { return int(m_width); }
    int getHeight() override { return int(m_height); }
    int getCurrentFormat() override { return m_codecId; }

private:
    int m_codecId;
    unsigned m_width = 0;
    unsigned m_height = 0;
};

int fakeGetType() { return CODEC_TYPE_VIDEO_DECODER; }
int fakeGetSupportFormat()
{
    return int(CodecId::ZIKL | CodecId::ZMP4 | CodecId::Z264 | CodecId::ZXPG | CodecId::AVM4 | CodecId::RuboJpeg);
}
void* fakeCreateCodec(int codecId)
{
    FakeDecoderScript::instance().noteEvent("create");
    // The cast to the base comes before the pointer turns into void*, because fakeDestroyCodec
    // casts it back to that same base. Going through FakeCodec* on one side only could give a
    // wrong address.
    return static_cast<QBaseVideoCodec*>(new FakeCodec(codecId));
}
void fakeDestroyCodec(void* codec)
{
    FakeDecoderScript::instance().noteEvent("destroy");
    delete static_cast<QBaseVideoCodec*>(codec);
}

}

// One script serves the whole process, so settings and records carry over from test to test until
// reset() is called.
FakeDecoderScript& FakeDecoderScript::instance()
{
    static FakeDecoderScript script;
    return script;
}

// The record holds plain functions that carry no state of their own, which is why they find the
// script through instance().
CodecPluginRecord FakeDecoderScript::entries()
{
    CodecPluginRecord record;
    record.getType = fakeGetType;
    record.getSupportFormat = fakeGetSupportFormat;
    record.createCodec = fakeCreateCodec;
    record.destroyCodec = fakeDestroyCodec;
    return record;
}

// Doesn't wake a decode that is already blocked: that one keeps waiting for a later release(), so
// let it finish before resetting.
void FakeDecoderScript::reset()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_results.clear();
    m_blockOn = -1;
    m_releases = 0;
    m_created.clear();
    m_decoded.clear();
    m_events.clear();
    initResult = 0;
    outputFormat = 1;
    interlacedRows = false;
    decodeDelayMs = 0;
    rowBytes = 0;
    blockAfterWriting = false;
    m_waitingAfterWriting = -1;
}

void FakeDecoderScript::setResult(int frameNumber, int result)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_results[frameNumber] = result;
}

void FakeDecoderScript::blockOn(int frameNumber)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_blockOn = frameNumber;
}

void FakeDecoderScript::release()
{
    std::lock_guard<std::mutex> locker(m_lock);
    // Releases are counted, so one given before the decoder starts waiting isn't lost. Each lets a
    // single wait pass, even though all waiters are woken.
    ++m_releases;
    m_released.notify_all();
}

QList<FakeDecoderScript::Created> FakeDecoderScript::created() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return QList<Created>(m_created.begin(), m_created.end());
}

QList<int> FakeDecoderScript::decoded() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return QList<int>(m_decoded.begin(), m_decoded.end());
}

QList<QByteArray> FakeDecoderScript::events() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    QList<QByteArray> events;
    for (const std::string& event : m_events)
        events << QByteArray::fromStdString(event);
    return events;
}

int FakeDecoderScript::destroyedCount() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return int(std::count(m_events.begin(), m_events.end(), std::string("destroy")));
}

void FakeDecoderScript::noteCreate(const Created& created)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_created.push_back(created);
}

void FakeDecoderScript::noteEvent(const QByteArray& event)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_events.push_back(event.toStdString());
}

// Notes the frame before blocking, sleeping or failing, so decoded() shows a frame as soon as its
// decoding has begun. The frame's number is its first payload byte, as MediaTestFrames::video
// writes it.
int FakeDecoderScript::decode(MediaFrameData* frame, unsigned width, unsigned height)
{
    const int number = frame->payload[0];
    bool block = false;
    int result = 0;
    {
        // The lock must end with this block: waitForRelease takes the same mutex, and release()
        // needs it to end the wait.
        std::lock_guard<std::mutex> locker(m_lock);
        m_decoded.push_back(number);
        m_events.push_back("decode " + std::to_string(number));
        block = number == m_blockOn;
        // Frames without a set result succeed with 0.
        result = m_results.value(number, 0);
    }
    if (block && !blockAfterWriting)
        waitForRelease();
    if (decodeDelayMs)
        QThread::msleep(decodeDelayMs);
    // A failing frame leaves output and outputFormat untouched and never reaches the block after
    // writing.
    if (result != 0)
        return result;
    const size_t row = rowBytes ? size_t(rowBytes) : size_t(width) * 3;
    // Fills height * row bytes, so output must have room for them. Each byte is the frame number,
    // or with interlacedRows 100 on even rows and 115 on odd ones.
    for (unsigned y = 0; y < height; ++y)
        std::memset(frame->output + y * row, interlacedRows ? ((y & 1) ? 115 : 100) : number, row);
    frame->outputFormat = outputFormat;
    if (block && blockAfterWriting) {
        // Tells the test that the picture is complete but decode hasn't returned; -1 means no such
        // wait is going on.
        m_waitingAfterWriting = number;
        waitForRelease();
        m_waitingAfterWriting = -1;
    }
    return 0;
}

void FakeDecoderScript::waitForRelease()
{
    std::unique_lock<std::mutex> locker(m_lock);
    // The wait gives up the mutex while sleeping, and the condition guards against spurious
    // wake-ups.
    m_released.wait(locker, [this] { return m_releases > 0; });
    --m_releases;
}

// ---- FakeAudioPlayer ----

int FakeAudioPlayer::appendFrame(const MediaFrameData& frame, int channel)
{
    // The payload bytes are copied separately because the frame itself carries only a pointer to
    // them.
    appended << Entry{frame, QByteArray(reinterpret_cast<const char*>(frame.payload), frame.header.payloadLength),
                      channel};
    return 0;
}

void FakeAudioPlayer::requestExportPause()
{
    ++pauseRequests;
    // With takesPause unset, the request stays pending.
    pausePending = !takesPause;
}

// ---- FakeExport ----

int FakeExport::addVideoFrame(MediaFrameData* frame, QBaseStream*, const char* channelName)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_added.push_back(frame->payload[0]);
    m_lastChannelName = channelName;
    // Scripted answers are used up in order; once none are left, each frame gets 0.
    return addResults.isEmpty() ? 0 : addResults.takeFirst();
}

bool FakeExport::convertAviError(int code)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_errors << code;
    return true;
}

QList<int> FakeExport::errors() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_errors;
}

QList<QSize> FakeExport::restarts() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_restarts;
}

QList<int> FakeExport::added() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return QList<int>(m_added.begin(), m_added.end());
}

QByteArray FakeExport::lastChannelName() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_lastChannelName;
}

bool FakeExport::restartAviFile(int width, int height, const std::atomic<bool>& stop)
{
    {
        // Held only for the note, so restarts() doesn't block during the wait below.
        std::lock_guard<std::mutex> locker(m_lock);
        m_restarts << QSize(width, height);
    }
    // Stays here until the caller raises stop, then reports failure. inRestart lets a test know
    // the wait has been reached, and it isn't cleared here.
    if (restartWaitsForStop) {
        inRestart = true;
        while (!stop)
            QThread::msleep(1);
        return false;
    }
    return restartAnswer;
}

// ---- Frames ----

namespace MediaTestFrames {

MediaFrameData* video(uint32_t codecId, int number, bool key, unsigned width, unsigned height)
{
    MediaFrameData* frame = MediaFrame::create();
    const uint32_t length = codecId == CodecId::ZIKL ? 6 : 4;
    frame->payload = MediaFrame::allocatePayload(length);
    // One byte holds the number, so 300 would come back as 44; keep numbers within 0 to 255 to
    // tell frames apart.
    frame->payload[0] = static_cast<unsigned char>(number);
    frame->codecId = codecId;
    frame->header.payloadLength = length;
    frame->header.keyFrame = key ? 1 : 0;
    frame->header.width = width;
    frame->header.height = height;
    // Follows the number, so frame 3 is stamped 3000.
    frame->header.timeStamp = 1000LL * number;
    std::memcpy(frame->header.tag, "test", 4);
    std::memcpy(frame->header.channelName, "Camera name that is 24ch", 24);  // no NUL
    return frame;
}

MediaFrameData* audio(uint32_t codecId, const QByteArray& payload, uint32_t rate, uint16_t bits, uint16_t channels)
{
    MediaFrameData* frame = MediaFrame::create();
    frame->payload = MediaFrame::allocatePayload(size_t(payload.size()));
    std::memcpy(frame->payload, payload.constData(), size_t(payload.size()));
    frame->codecId = codecId;
    frame->header.payloadLength = uint32_t(payload.size());
    frame->sampleRate = rate;
    frame->bitsPerSample = bits;
    frame->channels = channels;
    return frame;
}

int queue(QBaseStream& stream, MediaFrameData* record)
{
    const int result = stream.queueMediaData(record);
    // The record is destroyed whether or not queueing succeeded, so the caller must not touch it
    // afterwards.
    MediaFrame::destroy(record);
    return result;
}

// Also unregisters the player and the export sink, so a later test doesn't reach a fake that has
// gone out of scope.
void resetStreamGlobals()
{
    nCurrentMode = 0;
    nCurrentDecordThread = 1;
    convertAviVideoProcessStop = false;
    convertAviAudioProcessStop = false;
    MediaServices::setAudioPlayer(nullptr);
    MediaServices::setExportSink(nullptr);
}

}
