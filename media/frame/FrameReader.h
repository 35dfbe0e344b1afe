#pragma once
// Turns the bytes of a recorder stream, arriving in arbitrary pieces, into
// one frame record per frame: a 56-byte header, an optional extension and the
// payload. Used by the live and the playback streams; they differ only in
// their log texts, the playback reply prefix and what they do with a
// finished record. Every length from the wire is checked before it sizes or
// indexes anything; a header that fails is treated as unknown data. The
// picture size sizes nothing here: a frame with a size out of bounds is read
// whole and handed on, and the stream's queue drops it.

#include "media/frame/MediaFrameData.h"

#include <cstddef>
#include <cstdint>

class FrameReaderClient {
public:
    virtual ~FrameReaderClient() = default;
    // Codec id of the four-byte tag at the start of a header; -1 when unknown.
    virtual int queryKnownFCC(const char* tag) = 0;
    // A finished record. Set record to null to take it; a record left here is
    // reused by the reader for the next frame.
    virtual void frameReady(MediaFrameData*& record) = 0;
};

class FrameReader {
public:
    enum class Source { Live, Playback };

    static constexpr uint32_t MaxPayload = 8u << 20;
    static constexpr uint32_t HeaderSize = sizeof(MediaFrameHeader);
    static constexpr uint32_t AudioExtensionSize = 8;
    static constexpr size_t CheckedExtensionBytes = 1024;
    static constexpr size_t DrainPiece = 1024;

    FrameReader(Source source, FrameReaderClient& client);
    ~FrameReader();
    FrameReader(const FrameReader&) = delete;
    FrameReader& operator=(const FrameReader&) = delete;

    void setChannel(int channel) { m_channel = channel; }

    // A new data request: back to the header phase, the record kept for reuse.
    void restart();
    // The next bytes open a playback `get` reply ("?0?" before the frames).
    void expectPlaybackPrefix();

    // Runs the reader over one notification's bytes. totalBytes only serves
    // the log lines.
    void feed(const unsigned char* data, size_t length, long long totalBytes = 0);

    bool isRefused() const { return m_phase == Phase::Refused; }
    // The number of a get reply that the recorder refused by its status
    // ("\n-1\n" gives 1); -1 when the reply was not refused by its status
    // or no number came.
    int refusalNumber() const { return m_refusalNumber; }
    bool frameCompleted() const { return m_frameCompleted; }
    void clearFrameCompleted() { m_frameCompleted = false; }
    MediaFrameData* pendingRecord() const { return m_record; }

private:
    enum class Phase {
        PrefixFirst,
        PrefixSecond,
        PrefixThird,
        Header,
        AudioExtension,
        VideoExtension,
        Payload,
        Refused
    };

    size_t readHeader(const unsigned char* data, size_t length, size_t left, long long totalBytes);
    bool startHeader();
    bool headerComplete(uint32_t codecId);
    bool headerWithinBounds(uint32_t codecId) const;
    size_t readAudioExtension(const unsigned char* data, size_t length);
    size_t readVideoExtension(const unsigned char* data, size_t length);
    void checkVideoExtension();
    bool setupPayload();
    size_t readPayload(const unsigned char* data, size_t length);
    void finishFrame();
    size_t readPrefix(const unsigned char* data, size_t length);
    void unknownData(bool headerDone, size_t left, long long totalBytes, long long thisRead);
    size_t drain(size_t left, int lineKind);
    void refuse();
    // The digits after a refusing status, as they come.
    void readRefusalNumber(const unsigned char* data, size_t length);

    bool isLive() const { return m_source == Source::Live; }

    Source m_source;
    FrameReaderClient& m_client;
    int m_channel = -1;
    Phase m_phase = Phase::Header;
    MediaFrameData* m_record = nullptr;
    uint32_t m_wanted = HeaderSize;
    uint32_t m_position = 0;
    uint32_t m_codecId = 0;
    uint32_t m_extensionLength = 0;
    unsigned char m_extension[CheckedExtensionBytes];
    unsigned char m_prefix[2] = {};
    // Whether the digits of a refusing status are still to come, and the
    // number so far.
    bool m_readingRefusal = false;
    int m_refusalNumber = -1;
    bool m_frameCompleted = false;
};
