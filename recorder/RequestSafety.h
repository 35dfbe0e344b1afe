#pragma once
// Checks on values that go into a hand-built request line or header.

// True for a non-empty text of printable characters without blanks (no CR,
// LF, space, tab or other control character, no DEL).
bool requestTokenIsSafe(const char* text);

// True for a dotted IPv4 address or a host name of letters, digits, '-' and
// '.', at most 253 characters.
bool isValidRecorderHost(const char* host);

#include <initializer_list>

// True when every text is a safe token (see requestTokenIsSafe).
bool requestTokensAreSafe(std::initializer_list<const char*> texts);
