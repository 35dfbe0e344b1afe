#pragma once
// Where the focus mark stands on the whole screen of a kiosk run: the
// parts of the screens at 1920 x 1080 that the key steps of
// tests/support/KioskKeySteps.h look for it in.

#include "tests/support/KioskProgram.h"

#include <QRect>

namespace keysonly {

// Buttons of the control bar, each a strip of the bar around one button.
constexpr QRect kMonitorButton(0, 0, 64, 53);
constexpr QRect kPlaybackButton(64, 0, 58, 53);
constexpr QRect kSequentialSettingButton(845, 0, 25, 53);
constexpr QRect kOptionsButton(1700, 0, 60, 53);
constexpr QRect kEventButton(1760, 0, 55, 53);
constexpr QRect kAboutButton(1815, 0, 47, 53);
constexpr QRect kLogoutButton(1863, 0, 57, 53);
// The live side panel's camera tree and its pad below it; the search
// panel's Search button.
constexpr QRect kLiveCameraTree(0, 60, 307, 710);
constexpr QRect kLivePad(0, 780, 307, 300);
constexpr QRect kSearchButton(295, 955, 56, 60);
// Where the dialogs and boxes of the bar lie: the middle of the screen.
constexpr QRect kDialogArea(400, 200, 1120, 680);

}  // namespace keysonly
