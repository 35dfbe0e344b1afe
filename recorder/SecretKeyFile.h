#pragma once
// The random key that protects stored passwords: 64 bytes (a cipher key and
// an authentication key) in a file beside the settings file, mode 0600,
// made on first use.
#include <string>

constexpr int kSecretKeyFileSize = 64;

// "<folder of the settings file>/pomix.key".
std::string secretKeyFilePath();

// Reads the key from path, creating the file with a new random key when it
// does not exist. What cannot be a key (a file of another size, a link, a
// folder) is replaced by a new key, written beside it and renamed into
// place; a folder that holds files is first moved aside to
// "<path>.folder-XXXXXX". Each replacement is logged. False when the key
// cannot be read (no permission, an I/O error), made or replaced.
bool loadOrCreateSecretKey(const std::string& path, unsigned char key[kSecretKeyFileSize]);
