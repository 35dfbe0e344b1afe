/*
 * Answers the two control requests with text taken from the simulated state; only
 * applyManualRecording changes that state.
 */
#include "ControlReplies.h"

namespace recsim {

Reply manualRecordingReply(const SimState& state) { return Reply::text(state.manualRecordingReply + "\r\n"); }

Reply manualRecordingRefusal() { return Reply::text("ERROR\r\n"); }

void applyManualRecording(SimState& state, int ch, bool on)
{
    QByteArray& digits = state.runs[int(StatusRun::Manual)];
    if (ch < 0 || ch >= digits.size())
        return;
    bool ok = false;
    // The digit is hexadecimal and its other bits are kept: switching on turns 4 into 5, switching
    // off turns 5 back into 4. An unreadable digit counts as 0.
    int value = QByteArray(1, digits.at(ch)).toInt(&ok, 16);
    if (!ok)
        value = 0;
    value = on ? (value | 1) : (value & ~1);
    digits[ch] = QByteArray::number(value, 16).toUpper().at(0);
}

Reply ptzReply(const SimState& state, int ch, int command)
{
    // An unknown channel yields a default ChannelState here.
    const ChannelState channel = state.channels.value(ch);
    switch (command) {
    case 16:
        return Reply::command(QByteArray::number(channel.ptzCapability));
    case 15:
        return Reply::command(channel.ptzPresets);
    default:
        return Reply::command("OK");
    }
}

}  // namespace recsim
