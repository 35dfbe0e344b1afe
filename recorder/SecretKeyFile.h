#pragma once
// The random key that protects stored passwords: 64 bytes (a cipher key and
// an authentication key) in a file beside the settings file, mode 0600,
// made on first use.
#include <string>

constexpr int kSecretKeyFileSize = 64;

// "<folder of the settings file>/pomix.key".
std::string secretKeyFilePath();

// Reads the key from path, creating the file with a new random key when it
// does not exist. False when it cannot be read or made, or has the wrong size.
bool loadOrCreateSecretKey(const std::string& path, unsigned char key[kSecretKeyFileSize]);
