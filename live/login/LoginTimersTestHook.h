#pragma once
// Test-only: replaces the login page's timers until reset.
#include "live/login/LoginTimers.h"

void setLoginTimersForTest(const LoginTimers& timers);
void resetLoginTimersForTest();
