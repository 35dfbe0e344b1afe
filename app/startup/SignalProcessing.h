#pragma once

// Start-up initialisation of the signal-processing primitives (colour
// conversion and scaling come from libyuv, which needs none: it succeeds at
// once) and the processor feature flags they chose, logged as "Cpu type".
bool initSignalProcessing();
unsigned cpuTypeFlags();
