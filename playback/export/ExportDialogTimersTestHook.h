#pragma once
// Test-only: replaces the export dialog's timers until reset.
#include "playback/export/ExportDialogTimers.h"

void setExportDialogTimersForTest(const ExportDialogTimers& timers);
void resetExportDialogTimersForTest();
