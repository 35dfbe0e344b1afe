/*
 * Sorts a reply into success or refusal by its second byte; a body shorter than two bytes is a
 * refusal with error number 0.
 */
#include "media/stream/PlaybackCommandReply.h"

namespace {
bool sessionIdCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
}

PlaybackCommandReply PlaybackCommandReply::parse(const QByteArray& body, int sessionIdMaximum)
{
    PlaybackCommandReply reply;
    if (body.size() >= 2 && body[1] == '0') {
        reply.succeeded = true;
        const QByteArray id = body.mid(3).trimmed();
        bool good = !id.isEmpty() && id.size() <= sessionIdMaximum;
        for (char c : id)
            good = good && sessionIdCharacter(c);
        // An unusable id is left empty, but the reply still counts as succeeded, so callers that
        // need an id must check it.
        if (good)
            reply.sessionId = id;
        return reply;
    }
    // "\n-12\n" gives 12; stopping after nine digits keeps the number within an int.
    for (int i = 2; i < body.size() && i < 11 && body[i] >= '0' && body[i] <= '9'; ++i)
        reply.errorNumber = reply.errorNumber * 10 + (body[i] - '0');
    return reply;
}
