#pragma once
// Whether the left mouse button is held now, as the panels and the live
// window ask it to tell a held pointer from a key press. The toolkit's
// answer unless a test has set one (LeftButtonStateTestHook.h).

namespace LeftButtonState {
bool isHeld();
}
