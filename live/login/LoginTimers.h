#pragma once
// The login page's timers, in one place. The program always runs with the
// values below; tests may change them through LoginTimersTestHook.h only.

struct LoginTimers {
    // Budget of the login's status request: connect, send and status line.
    unsigned long statusRequestBudgetMs = 30000;
    // Clean-up of a previous session's objects after the page is shown.
    int cleanupAfterShowMs = 2000;
    // Clean-up of what a failed login built.
    int cleanupAfterFailedBuildMs = 500;
};

// The timers in force.
const LoginTimers& loginTimers();
