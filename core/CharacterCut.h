#pragma once
// Names from the recorder (camera, recorder and preset names) cut to a byte
// limit. The cut falls between two characters of the name's code page
// (UTF-8, or the double-byte code page of the interface language, see
// RecorderText.h), so a name never ends in part of a character. A name the
// recorder itself cut to a fixed field (the frame header's 24 bytes) loses
// its partial last character the same way.

#include <cstddef>

// The length of the longest start of text[0, length) that holds only whole
// characters of the code page (an index of recorderCodecName; 0 is UTF-8)
// and at most maxBytes bytes. A byte that begins no valid sequence counts
// as one character of its own.
size_t characterCutLength(const char* text, size_t length, size_t maxBytes, int codePage);
// The same in the code page of the language in force (any thread).
size_t characterCutLength(const char* text, size_t length, size_t maxBytes);

// The length of a name read up to its NUL and at most maxBytes, cut at a
// character boundary in the code page of the language in force; 0 for null.
size_t boundedNameLength(const char* text, size_t maxBytes);

// Copies a name up to its NUL into a fixed buffer, cut at a character
// boundary to at most destSize - 1 bytes, and terminates it. A null name
// gives an empty buffer; destSize <= 0 or a null dest writes nothing.
void copyBoundedName(char* dest, int destSize, const char* text);
