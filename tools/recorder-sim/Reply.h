#pragma once

// A reply before it goes on the wire: status, header block, body.

#include <QByteArray>

namespace recsim {

struct Reply {
    enum class After {
        Close,      // close once written (raw endpoints)
        KeepAlive,  // wait for the next request on this connection
        Hold,       // keep the connection open, read nothing more (notify)
        Stream,     // frames follow (getstream, zplay get)
    };

    int status = 200;
    // Header lines after the status line including the closing empty line;
    // empty for replies whose lines follow the status line directly.
    QByteArray headers;
    QByteArray body;
    After after = After::Close;
    bool isXml = false;

    QByteArray statusLine() const;
    QByteArray bytes() const { return statusLine() + headers + body; }

    static QByteArray reason(int status);
    // Plain text reply closed after writing.
    static Reply text(const QByteArray& body);
    // XML reply closed after writing.
    static Reply xml(const QByteArray& body);
    // Library command reply with an exact Content-Length (kept alive).
    static Reply command(const QByteArray& body, int status = 200);
    // Status-only error reply; library replies carry Content-Length 0.
    static Reply error(int status, bool library);
};

}  // namespace recsim
