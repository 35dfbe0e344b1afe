#pragma once
// Test-only: the answer of LeftButtonState::isHeld until reset.
#include "widgets/focus/LeftButtonState.h"

void setLeftButtonHeldForTest(bool held);
void resetLeftButtonHeldForTest();
