#pragma once
// Test-only: a function called before every sync that writeFileAtomically
// makes (of the new file and of its folder), to stand for a slow disk.
// Null removes it.

void setBeforeFileSyncForTest(void (*hook)());
