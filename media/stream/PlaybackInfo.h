#pragma once
// The play range that the playback window hands to the playback stream.

#include "core/TimeFunctions.h"

#include <cstdint>

struct PlaybackInfo {
    int nDataType = 1;     // data_type
    int nQueryType = 0;    // 1 by event, 2 by time
    int nEventId = 0;      // event_id (by event)
    int nSeqNum = 0;       // seq_num (by event)
    date_st firstTime{};   // start_time (by time) or event_time (by event)
    date_st secondTime{};  // end_time (by time)
    date_st realStart{};   // range covered by the recordings found
    date_st realEnd{};
    int64_t realStartStamp = 0;  // seconds
    int64_t realEndStamp = 0;
};
