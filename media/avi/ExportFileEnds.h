#pragma once
// The end of an export file (the sound or pictures that ended first made
// up, the index and the header's final values) is written beside the GUI
// thread: it may take a while (up to the file's size limit of make-up
// sound). Files handed over are finished one after the other, in order,
// and each writer is deleted once its file is. Any thread.

class CAviFile;

namespace ExportFileEnds {
// Takes the writer (no longer reachable as the running export file) and
// finishes its file on the worker.
void finish(CAviFile* writer);
// Whether the end of a file handed over failed (its index or header could
// not be written) since the last call; clears it.
bool takeFailedEnd();
// Whether a file handed over is still being finished.
bool underWay();
// Waits until every file handed over is finished.
void waitForAll();
// Test hook: while held, the worker finishes no file.
void holdForTesting(bool hold);
}
