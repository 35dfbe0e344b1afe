#pragma once
// The date and time a playback command names for a picture's time stamp.

#include "core/TimeFunctions.h"

namespace PlaybackDates {
// The pictures' stamps (ms) carry the recorder's clock read as UTC; the
// date names the picture's second.
date_st dateOfStamp(long long stampMs);
}
