#pragma once

// nvrlog_xml.cgi: the recorder's event log, one value group per line.

#include "Reply.h"
#include "SimState.h"

namespace recsim {

Reply eventLogReply(const SimState &state);
QByteArray eventLogEntry(const LogEvent &event);

} // namespace recsim
