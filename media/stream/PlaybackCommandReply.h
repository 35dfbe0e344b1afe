#pragma once
// The body of a playback control reply (zplay.cgi): "\n0\n" and, after an
// open, the session id; or "\n-<number>\n" when the recorder refused the
// command. The second byte decides.

#include <QByteArray>

struct PlaybackCommandReply {
    bool succeeded = false;
    // Of a refusal: the decimal digits from the third byte (at most nine).
    int errorNumber = 0;
    // Of a success: the text after the third byte, trimmed, when it is 1 to
    // sessionIdMaximum letters, digits, '_' or '-'; otherwise empty.
    QByteArray sessionId;

    static PlaybackCommandReply parse(const QByteArray& body, int sessionIdMaximum);
};
