#pragma once

// The whole program: start-up, event loop, shutdown. Returns the process result.
int pomixMain(int argc, char** argv);
