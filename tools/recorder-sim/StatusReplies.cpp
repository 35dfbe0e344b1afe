/*
 * Builds the bytes of the status replies from a SimState: two plain-text formats and several small
 * XML documents. Each builder with a state takes it by const reference and fills a new Reply, so
 * the builders depend on no earlier call. The per-channel XML replies go through one template that
 * supplies the envelope and the loop, while a lambda decides whether a channel takes part and
 * writes its inner tags. The get_init_info text instead joins two fixed-width lines per channel,
 * scrambled one by one.
 */
#include "StatusReplies.h"

#include "LineScrambler.h"

namespace recsim {

namespace {

const QByteArray xmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

QByteArray tag(const QByteArray& name, const QByteArray& value) { return '<' + name + '>' + value + "</" + name + '>'; }

QByteArray tag(const QByteArray& name, int value) { return tag(name, QByteArray::number(value)); }

// A per-channel XML reply: one <chN> line per channel that has a section.
template <typename Section>
Reply perChannelReply(const SimState& state, Section section)
{
    QByteArray body = xmlDeclaration + "<response>\n<return>0</return>\n";
    for (int i = 0; i < state.channels.size(); ++i) {
        QByteArray inner;
        if (!section(state.channels.at(i), &inner))
            continue;
        // The tag holds the channel's zero-based position in the state, not a running count: with
        // channel 1 skipped out of three, the body has ch0 and ch2.
        body += tag("ch" + QByteArray::number(i), inner) + '\n';
    }
    body += "</response>\n";
    return Reply::xml(body);
}

}  // namespace

Reply zStatusReply(const SimState& state)
{
    Reply reply;
    reply.headers = "Content-Type: text/plain\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n";
    // Zero or more replaces the real count, so the reply can announce a number that differs from
    // the name lines below; a negative value means the size of the channel list.
    const int count = state.statusCountOverride >= 0 ? state.statusCountOverride : int(state.channels.size());
    // Padded to at least three digits, so 4 becomes 004. The runs follow with no separator, which
    // makes the first line one unbroken string.
    QByteArray digits = QByteArray::number(count).rightJustified(3, '0');
    for (const QByteArray& run : state.runs)
        digits += run;
    reply.body = digits + '\n';
    for (const ChannelState& channel : state.channels)
        reply.body += channel.name + '\n';
    return reply;
}

QByteArray initLineA(int index, const ChannelState& channel)
{
    // umsid is cut before it is padded because rightJustified alone does not shorten. Index 12
    // with umsid ABC gives 012, thirteen spaces, ABC, a space, then the hosts from column 20.
    return QByteArray::number(index).rightJustified(3, '0') + channel.umsid.left(16).rightJustified(16, ' ') + ' '
        + channel.host1 + ' ' + channel.host2;
}

QByteArray initLineB(const ChannelState& channel)
{
    // The fields start at columns 0, 32, 64 and 70. Padding never cuts, so these offsets hold only
    // while user and password have at most 32 bytes each.
    return channel.cameraUser.rightJustified(32, ' ') + channel.cameraPassword.rightJustified(32, ' ')
        + QByteArray::number(channel.port1).rightJustified(6, ' ')
        + QByteArray::number(channel.port2).rightJustified(6, ' ');
}

Reply initInfoReply(const SimState& state)
{
    Reply reply;
    QByteArray& body = reply.body;
    body = "server name=" + state.serverName + "\nversion=" + state.version + "\nbuild=" + state.build
        + "\nchannel number=" + QByteArray::number(state.channels.size()) + "\n//----------\n";
    for (int i = 0; i < state.channels.size(); ++i) {
        const ChannelState& channel = state.channels.at(i);
        // The newline is added after scrambling, so line ends stay plain, like the header and the
        // two marker lines.
        body += scrambleLine(initLineA(i, channel)) + '\n';
        body += scrambleLine(initLineB(channel)) + '\n';
    }
    body += "----------//\n";
    return reply;
}

Reply modelReply(const SimState& state)
{
    return Reply::xml(xmlDeclaration + "<response><return>0</return><nvr>" + tag("model_name", state.model)
                      + "</nvr></response>\n");
}

Reply rightsReply(const SimState& state)
{
    return Reply::xml(xmlDeclaration + "<response><return>0</return><nvr>" + tag("monitor_auth", state.rights.monitor)
                      + tag("playback_auth", state.rights.playback) + tag("ptz_auth", state.rights.ptz)
                      + tag("audio_auth", state.rights.audio) + "</nvr></response>\n");
}

Reply channelStatusReply(const SimState& state)
{
    return perChannelReply(state, [](const ChannelState& ch, QByteArray* inner) {
        if (!ch.inStatusEx)
            return false;
        *inner = tag("recording_status", ch.recordingStatus) + tag("connection_status", ch.connectionStatus);
        return true;
    });
}

Reply capabilitiesReply(const SimState& state)
{
    return perChannelReply(state, [](const ChannelState& ch, QByteArray* inner) {
        if (!ch.inCapabilities)
            return false;
        *inner = tag("audio", ch.audio ? 1 : 0);
        // Tag names count from 1 and the array from 0: alarms[0] goes out as alarm_1, alarms[3] as
        // alarm_4.
        for (int a = 0; a < 4; ++a)
            *inner += tag("alarm_" + QByteArray::number(a + 1), ch.alarms[a]);
        return true;
    });
}

Reply streamInfoReply(const SimState& state)
{
    return perChannelReply(state, [](const ChannelState& ch, QByteArray* inner) {
        if (!ch.inStreamInfo)
            return false;
        *inner = tag("stream_no", int(ch.streams.size()));
        // The tag number is the position in the list; the stream's own id travels inside and may
        // differ from it.
        for (int k = 0; k < ch.streams.size(); ++k) {
            const StreamInfo& s = ch.streams.at(k);
            *inner += tag("stream" + QByteArray::number(k),
                          tag("id", s.id) + tag("resolution", s.resolution) + tag("fcc", s.fcc));
        }
        return true;
    });
}

Reply notifyReply()
{
    Reply reply;
    reply.headers = "Content-Type: text/plain\r\nConnection: keep-alive\r\n\r\n";
    reply.after = Reply::After::Hold;
    return reply;
}

}  // namespace recsim
