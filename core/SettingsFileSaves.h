#pragma once
// The saves of the settings file, in the order they were asked for. A save
// may be made at once on the caller's thread (saveSettingsNow) or left to a
// thread of its own (queueSettingsSave), so that the GUI thread does not
// wait for the disk: the sync of a small file can take a good part of a
// second on a busy disk. Until a queued save is in the file, its contents
// are what readers of that file get (pendingSettings), so a value read
// back after it was set is the new one whichever way it was saved.

#include <string>

// The contents of the newest save of path not yet in the file; false when
// every save of path is in it.
bool pendingSettings(const char* path, std::string& bytes);

// Leaves bytes to be written over path beside the caller: a later save of
// the same path replaces one not yet begun.
void queueSettingsSave(const char* path, std::string bytes);

// Writes bytes over path now, after any save of it under way; true when
// they are in the file. A queued save of path not yet begun is dropped:
// bytes hold what it held.
bool saveSettingsNow(const char* path, std::string bytes);

// Waits until every queued save has been written (or has failed).
void finishSettingsSaves();

// Logs that a save of path failed, and why. Every save that fails, whether
// made at once, queued or refused before it was begun, is logged once so.
void reportFailedSettingsSave(const char* path, const char* reason);
