#pragma once

// nvrlog_xml.cgi: the recorder's event log, one value group per line.

#include "Reply.h"
#include "SimState.h"

namespace recsim {

// The events dated from `seconds` before `now` on (none for a negative
// span); max_seq_num is the whole log's.
Reply eventLogReply(const SimState& state, qint64 seconds, const QDateTime& now);
QByteArray eventLogEntry(const LogEvent& event);

}  // namespace recsim
