/*
 * Initialisation does no work and succeeds; the processor flags come from libyuv's detection.
 */
#include "app/startup/SignalProcessing.h"

#include <libyuv/cpu_id.h>

bool initSignalProcessing() { return true; }

unsigned cpuTypeFlags() { return static_cast<unsigned>(libyuv::InitCpuFlags()); }
