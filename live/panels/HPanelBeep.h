#pragma once
// The control bar's event beep: the toolkit's beep (tests count it instead
// through HPanelTimersTestHook.h).
namespace HPanelBeep {
void sound();
}
