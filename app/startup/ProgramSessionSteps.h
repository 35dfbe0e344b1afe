#pragma once
struct SessionSteps;

// The program's own session steps: the real session classes made on
// rootWidget, and removed with their globals cleared.
SessionSteps programSessionSteps();
