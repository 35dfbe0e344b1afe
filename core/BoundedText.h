#pragma once
// Copies into fixed-size text buffers: never past the buffer, always
// terminated.

// Copies text into a fixed buffer, truncating and terminating. A null or
// empty text gives an empty buffer; destSize <= 0 or a null dest writes
// nothing.
void copyBounded(char* dest, int destSize, const char* text);
