// Compiles the test programs' precompiled header (Qt's widget and network
// headers), which every test program of the tree reuses.
