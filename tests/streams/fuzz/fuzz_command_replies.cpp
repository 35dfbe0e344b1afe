// The command replies of the live and the playback stream: the body
// gathered in pieces (the first input byte sets their length) up to the
// length limit, then read as a PTZ preset list, a PTZ capability and a
// playback control reply.
#include "media/stream/CommandReplyBuffer.h"
#include "media/stream/PlaybackCommandReply.h"
#include "media/stream/PtzReplies.h"
#include "media/stream/QBaseMonitorStream.h"
#include "media/stream/QHttpPlaybackStream.h"

namespace {

bool sessionIdCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

void checkPlaybackReply(const QByteArray& body)
{
    const PlaybackCommandReply reply = PlaybackCommandReply::parse(body, QHttpPlaybackStream::SessionIdMaximum);
    if (reply.errorNumber < 0 || reply.errorNumber > 999999999 || (reply.succeeded && reply.errorNumber != 0)
        || (!reply.succeeded && !reply.sessionId.isEmpty())
        || reply.sessionId.size() > QHttpPlaybackStream::SessionIdMaximum)
        __builtin_trap();
    for (char c : reply.sessionId) {
        if (!sessionIdCharacter(c))
            __builtin_trap();
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype piece = qsizetype(data[0] % 64) + 1;
    const char* text = reinterpret_cast<const char*>(data + 1);
    const qsizetype length = qsizetype(size - 1);
    CommandReplyBuffer buffer;
    buffer.append(QByteArray("stale"));
    buffer.clear();
    for (qsizetype at = 0; at < length; at += piece)
        buffer.append(QByteArray(text + at, qMin(piece, length - at)));
    if (buffer.tooLong() != (length > CommandReplyBuffer::Limit)
        || buffer.bytes() != (buffer.tooLong() ? QByteArray() : QByteArray(text, length)))
        __builtin_trap();
    if (buffer.tooLong())
        return 0;
    PtzReplies::parsePresetList(buffer.bytes(), QBaseMonitorStream::MAX_PTZ_PRESET_NUM);
    PtzReplies::parseCapability(buffer.bytes());
    checkPlaybackReply(buffer.bytes());
    return 0;
}
