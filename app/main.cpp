/*
 * Passes the command line to pomixMain and returns its result as the exit status.
 */
#include "app/startup/PomixMain.h"

int main(int argc, char** argv) { return pomixMain(argc, argv); }
