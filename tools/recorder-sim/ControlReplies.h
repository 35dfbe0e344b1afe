#pragma once

// Replies of mrec.cgi (manual recording) and ptz.cgi (camera control).

#include "Reply.h"
#include "SimState.h"

namespace recsim {

// mrec.cgi: status, three header lines, then the answer line.
Reply manualRecordingReply(const SimState& state);
// mrec.cgi for a channel the recorder does not have or an act other than
// 0 or 1: the same form with "ERROR" as the answer line.
Reply manualRecordingRefusal();
// Sets bit 0 of the channel's manual-recording digit to `on`.
void applyManualRecording(SimState& state, int ch, bool on);

// ptz.cgi: 16 -> capability, 15 -> preset list, others -> "OK".
Reply ptzReply(const SimState& state, int ch, int command);

}  // namespace recsim
