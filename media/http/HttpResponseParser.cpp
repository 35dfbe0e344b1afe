/*
 * Turns the bytes of one response into a header object and a plain body. feed() runs a state
 * machine: the line phases gather text through takeLine() until a LF comes, the body phases copy
 * bytes straight into the caller's array. finishHeader() is the turning point, where the header
 * decides how the end of the body is found. m_left counts what remains of the body or of the
 * current chunk. Done and Failed are left only through reset(), which must come before each
 * further response.
 */
#include "media/http/HttpResponseParser.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr long long MaxContentLength = (1LL << 53);

bool parseDecimal(const QByteArray& text, long long& value)
{
    // At most 16 digits are taken, so the largest value, 9999999999999999, fits a long long and
    // the loop cannot overflow; finishHeader() then applies the tighter MaxContentLength. A sign
    // is refused, and value is untouched on failure.
    const QByteArray t = text.trimmed();
    if (t.isEmpty() || t.size() > 16)
        return false;
    long long v = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    value = v;
    return true;
}

// Compares whole entries of a comma-separated list: "Upgrade, close" contains close, "closed" does
// not. An absent field arrives as an empty value and matches nothing.
bool hasToken(const QByteArray& value, const char* token)
{
    const QList<QByteArray> parts = value.split(',');
    for (const QByteArray& part : parts)
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
}

void HttpResponseParser::reset(bool headOnly)
{
    m_phase = Phase::StatusLine;
    m_headOnly = headOnly;
    m_header.clear();
    m_framing = Framing::None;
    m_contentLength = 0;
    m_left = 0;
    m_bodyBytes = 0;
    m_close = false;
    m_fieldCount = 0;
    // Part of a line left by a response that was cut short would otherwise be joined to the next
    // status line.
    m_line.clear();
    m_error.clear();
}

// Entering Failed ends the loop in feed(); further bytes are not consumed until reset().
void HttpResponseParser::fail(const char* reason)
{
    m_phase = Phase::Failed;
    m_error = reason;
}

// Collects one line ending in LF (a CR before it is dropped). complete is set
// when the line ended; false is returned when the line grew too long.
bool HttpResponseParser::takeLine(const char* data, size_t length, size_t& used, QByteArray& line, bool& complete)
{
    complete = false;
    const char* end = static_cast<const char*>(memchr(data + used, '\n', length - used));
    const size_t stop = end ? size_t(end - data) : length;
    const size_t piece = stop - used;
    // The limit covers what earlier calls left in m_line and counts the CR: 8000 bytes kept and
    // 200 new ones make 8200, above 8192, so the line is refused.
    if (m_line.size() + qsizetype(piece) > MaxLineLength)
        return false;
    m_line.append(data + used, qsizetype(piece));
    used = stop;
    if (end) {
        ++used;
        complete = true;
        // The CR is looked for in the joined line, so it is found even when it ended one call's
        // data and the LF began the next.
        if (m_line.endsWith('\r'))
            m_line.chop(1);
        line = m_line;
        m_line.clear();
    }
    return true;
}

bool HttpResponseParser::parseStatusLine(const QByteArray& line)
{
    // "HTTP/1.1 200 OK"
    if (!line.startsWith("HTTP/") || line.size() < 12)
        return false;
    // The minimum of 12 characters covers the indexes up to s[11] read below. The reason may be
    // missing: "HTTP/1.1 200" passes.
    const char* s = line.constData();
    if (s[5] < '0' || s[5] > '9' || s[6] != '.' || s[7] < '0' || s[7] > '9' || s[8] != ' ')
        return false;
    if (s[9] < '1' || s[9] > '9' || s[10] < '0' || s[10] > '9' || s[11] < '0' || s[11] > '9')
        return false;
    if (line.size() > 12 && s[12] != ' ')
        return false;
    const int code = (s[9] - '0') * 100 + (s[10] - '0') * 10 + (s[11] - '0');
    const QString reason = line.size() > 13 ? QString::fromLatin1(line.mid(13)) : QString();
    m_header.setStatusLine(code, reason, s[5] - '0', s[7] - '0');
    return true;
}

bool HttpResponseParser::parseField(const QByteArray& line)
{
    if (++m_fieldCount > MaxFieldCount)
        return false;
    const int colon = line.indexOf(':');
    if (colon <= 0)
        return false;
    // Blanks in the name are refused, which also turns away continuation lines that begin with a
    // space. Bytes above 127 fail whether char is signed (negative) or unsigned (too large).
    const QByteArray name = line.left(colon);
    for (char c : name)
        if (c <= ' ' || c >= 127)
            return false;
    m_header.addField(name, line.mid(colon + 1).trimmed());
    return true;
}

bool HttpResponseParser::finishHeader(Progress& progress)
{
    const int code = m_header.statusCode();
    if (code >= 100 && code < 200) {
        // Interim response: wait for the real one.
        m_header.clear();
        // The count restarts too, so an interim response uses up none of the real one's field
        // allowance. headerComplete stays unset.
        m_fieldCount = 0;
        m_phase = Phase::StatusLine;
        return true;
    }
    const QByteArray connection = m_header.value("Connection");
    // Version 1.1 keeps the connection unless told close; version 1.0 closes it unless told
    // keep-alive.
    m_close = hasToken(connection, "close") || (m_header.minorVersion() == 0 && !hasToken(connection, "keep-alive"));
    progress.headerComplete = true;
    // These replies have no body even if they carry a Content-Length, as a 304 may; waiting for
    // one would leave the response unfinished.
    if (m_headOnly || code == 204 || code == 304) {
        m_framing = Framing::None;
        m_phase = Phase::Done;
        progress.messageComplete = true;
        return true;
    }
    // A non-empty Transfer-Encoding is looked at before Content-Length and wins when both are
    // present.
    if (m_header.hasKey("Transfer-Encoding") && !m_header.value("Transfer-Encoding").trimmed().isEmpty()) {
        if (!hasToken(m_header.value("Transfer-Encoding"), "chunked")) {
            m_framing = Framing::UntilClose;
            m_phase = Phase::Body;
            return true;
        }
        m_framing = Framing::Chunked;
        m_phase = Phase::ChunkSize;
        return true;
    }
    if (m_header.hasKey("Content-Length")) {
        long long length = 0;
        if (!parseDecimal(m_header.value("Content-Length"), length) || length > MaxContentLength)
            return false;
        m_framing = Framing::ContentLength;
        // m_left counts down as the body arrives, while m_contentLength keeps the total for
        // contentLength().
        m_contentLength = m_left = length;
        // An empty body must end here: feed() loops only while bytes remain, so in the Body phase
        // nothing would mark its end.
        if (length == 0) {
            m_phase = Phase::Done;
            progress.messageComplete = true;
        } else {
            m_phase = Phase::Body;
        }
        return true;
    }
    m_framing = Framing::UntilClose;
    m_close = true;
    m_phase = Phase::Body;
    return true;
}

bool HttpResponseParser::parseChunkSize(const QByteArray& line)
{
    QByteArray size = line;
    const int semicolon = size.indexOf(';');
    if (semicolon >= 0)
        size.truncate(semicolon);
    size = size.trimmed();
    // Fifteen hex digits make 60 bits, so the sum below cannot overflow. "1a;name=x" loses its
    // extension above and gives 1 * 16 + 10 = 26.
    if (size.isEmpty() || size.size() > 15)
        return false;
    long long value = 0;
    for (char c : size) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        value = value * 16 + digit;
    }
    m_left = value;
    return true;
}

// A chunked body with the lines "5", "hello", "0" and an empty one runs so: ChunkSize sets m_left
// to 5, ChunkData copies five bytes, ChunkDataEnd takes the line end after them, ChunkSize reads
// 0, and the empty line in Trailers leads to Done. One call may pass through many phases, so
// headerComplete and messageComplete can both be set on return.
HttpResponseParser::Progress HttpResponseParser::feed(const char* data, size_t length, QByteArray& body,
                                                      size_t* consumed)
{
    Progress progress;
    size_t used = 0;
    while (used < length && m_phase != Phase::Done && m_phase != Phase::Failed) {
        switch (m_phase) {
        case Phase::StatusLine:
        case Phase::Fields:
        case Phase::ChunkSize:
        case Phase::ChunkDataEnd:
        case Phase::Trailers: {
            QByteArray line;
            bool complete = false;
            if (!takeLine(data, length, used, line, complete)) {
                fail("line too long");
                break;
            }
            // The input is used up and the partial line waits in m_line; the next call goes on
            // from there.
            if (!complete)
                break;
            if (m_phase == Phase::StatusLine) {
                if (!parseStatusLine(line))
                    fail("invalid status line");
                else
                    m_phase = Phase::Fields;
            } else if (m_phase == Phase::Fields) {
                if (line.isEmpty()) {
                    if (!finishHeader(progress))
                        fail("invalid Content-Length");
                    else if (m_phase == Phase::Done)
                        progress.messageComplete = true;
                } else if (!parseField(line)) {
                    fail("invalid header field");
                }
            } else if (m_phase == Phase::ChunkSize) {
                if (!parseChunkSize(line))
                    fail("invalid chunk size");
                else
                    m_phase = m_left == 0 ? Phase::Trailers : Phase::ChunkData;
            } else if (m_phase == Phase::ChunkDataEnd) {
                if (!line.isEmpty())
                    fail("missing chunk end");
                else
                    m_phase = Phase::ChunkSize;
            } else {  // trailers
                // Trailer lines are dropped, but they count on top of the header fields: 98 of
                // those leave room for 2 trailers.
                if (line.isEmpty()) {
                    m_phase = Phase::Done;
                    progress.messageComplete = true;
                } else if (++m_fieldCount > MaxFieldCount) {
                    fail("too many trailer fields");
                }
            }
            break;
        }
        case Phase::Body:
        case Phase::ChunkData: {
            // No more than m_left is taken, so what follows the body or chunk is left for the next
            // phase or stays unconsumed.
            size_t take = length - used;
            if (m_framing != Framing::UntilClose)
                take = size_t(std::min<long long>(m_left, (long long)take));
            body.append(data + used, qsizetype(take));
            used += take;
            m_bodyBytes += (long long)take;
            // Without a length there is nothing to count down; this body ends in finishOnClose().
            if (m_framing == Framing::UntilClose)
                break;
            m_left -= (long long)take;
            if (m_left == 0) {
                if (m_phase == Phase::ChunkData) {
                    m_phase = Phase::ChunkDataEnd;
                } else {
                    m_phase = Phase::Done;
                    progress.messageComplete = true;
                }
            }
            break;
        }
        case Phase::Done:
        case Phase::Failed:
            break;
        }
    }
    if (m_phase == Phase::Failed)
        progress.failed = true;
    if (consumed)
        *consumed = used;
    return progress;
}

bool HttpResponseParser::finishOnClose()
{
    // A close after a complete response is no error.
    if (m_phase == Phase::Done)
        return true;
    if (m_phase == Phase::Body && m_framing == Framing::UntilClose) {
        m_phase = Phase::Done;
        return true;
    }
    fail("connection closed before the end of the response");
    return false;
}
