/*
 * Keeps at most one gap probe, made only when the environment variable holds a positive whole
 * number. Stopping deletes the probe and clears the pointer, so a later start can make a new one.
 */
#include "app/startup/GuiGapLog.h"

#include "core/DebugLog.h"
#include "core/GuiThreadGapProbe.h"

#include <QtGlobal>

namespace {
GuiThreadGapProbe* gapProbe = nullptr;
}

void startGuiGapLog()
{
    bool ok = false;
    const int fromMs = qEnvironmentVariableIntValue("POMIX_GUI_GAP_LOG_MS", &ok);
    if (!ok || fromMs <= 0 || gapProbe != nullptr)
        return;
    gapProbe = new GuiThreadGapProbe();
    gapProbe->reportGapsFrom(fromMs, [](qint64 gapMs) { DebugOutput("GUI thread gap: %lld ms\n", gapMs); });
    gapProbe->start();
    DebugOutput("GUI thread gap log from %d ms\n", fromMs);
}

void stopGuiGapLog()
{
    delete gapProbe;
    gapProbe = nullptr;
}
