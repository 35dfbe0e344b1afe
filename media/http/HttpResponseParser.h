#pragma once
// Incremental reader of one HTTP/1.x response: status line, header fields and
// a body framed by Content-Length, by chunks or by the end of the connection.
// Bytes may arrive in any pieces. Everything from the peer is bounded: the
// status line and each field line, the number of fields, chunk-size lines and
// the Content-Length value. Interim 1xx responses are skipped.

#include "media/http/HttpResponseHeader.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

class HttpResponseParser {
public:
    static constexpr int MaxLineLength = 8192;
    static constexpr int MaxFieldCount = 100;

    enum class Framing { None, ContentLength, Chunked, UntilClose };

    struct Progress {
        bool headerComplete = false;   // the header became complete during this call
        bool messageComplete = false;  // the response ended during this call
        bool failed = false;           // malformed input; the response cannot go on
    };

    // Starts a new response; headOnly: the request had no body in its reply.
    void reset(bool headOnly = false);
    // Consumes bytes; body bytes are appended to body. Bytes after the end of
    // the response are left unconsumed (consumed tells how many were used).
    Progress feed(const char* data, size_t length, QByteArray& body, size_t* consumed = nullptr);
    // The peer closed the connection: true when that ends the response
    // properly (a close-delimited body), false when the response is cut short.
    bool finishOnClose();

    bool headerDone() const { return m_phase > Phase::Fields && m_phase != Phase::Failed; }
    bool isComplete() const { return m_phase == Phase::Done; }
    bool hasFailed() const { return m_phase == Phase::Failed; }
    const HttpResponseHeader& header() const { return m_header; }
    Framing framing() const { return m_framing; }
    // Content-Length when known, else -1.
    long long contentLength() const { return m_framing == Framing::ContentLength ? m_contentLength : -1; }
    long long bodyBytes() const { return m_bodyBytes; }
    // The peer asked to close the connection after this response.
    bool wantsClose() const { return m_close; }
    QByteArray errorText() const { return m_error; }

private:
    enum class Phase { StatusLine, Fields, Body, ChunkSize, ChunkData, ChunkDataEnd, Trailers, Done, Failed };

    bool takeLine(const char* data, size_t length, size_t& used, QByteArray& line, bool& complete);
    bool parseStatusLine(const QByteArray& line);
    bool parseField(const QByteArray& line);
    bool finishHeader(Progress& progress);
    bool parseChunkSize(const QByteArray& line);
    void fail(const char* reason);

    Phase m_phase = Phase::StatusLine;
    bool m_headOnly = false;
    HttpResponseHeader m_header;
    Framing m_framing = Framing::None;
    long long m_contentLength = 0;
    long long m_left = 0;
    long long m_bodyBytes = 0;
    bool m_close = false;
    int m_fieldCount = 0;
    QByteArray m_line;
    QByteArray m_error;
};
