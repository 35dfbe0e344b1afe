#pragma once
// The program's start-up and shutdown sequences around the event loop.

// Source and build date texts written at start-up.
extern const char* const kPomixSourceDate;
extern const char* const kPomixBuildDate;
// The client's own version, given to Get_App_Version.
extern const char* const kPomixAppVersion;

// Creates the process objects in order, installs the signal handlers and
// shows the login page. Returns 0 when the event loop may run, -1 when a step
// failed (the objects made so far stay for the shutdown to remove).
int runStartup(int& argc, char** argv);

// Stops the status agents, frees the rights arrays, deletes every object
// that is alive in the fixed order and ends the log. Returns result.
int runShutdown(int result);
