#pragma once

// Replies of the recorder's status endpoints, built from the state.

#include "Reply.h"
#include "SimState.h"

namespace recsim {

Reply zStatusReply(const SimState& state);
Reply initInfoReply(const SimState& state);
Reply modelReply(const SimState& state);
Reply rightsReply(const SimState& state);
Reply channelStatusReply(const SimState& state);
Reply capabilitiesReply(const SimState& state);
Reply streamInfoReply(const SimState& state);
Reply notifyReply();

// Channel line A and line B of get_init_info (plain, before scrambling).
QByteArray initLineA(int index, const ChannelState& channel);
QByteArray initLineB(const ChannelState& channel);

}  // namespace recsim
