#pragma once
// Passwords of the stored server list, enciphered: a random IV, AES-256-CBC
// with PKCS#7 padding and an HMAC-SHA256 tag over IV and cipher text, all
// as one Base64 text.
#include <string>

class AES;

// key: the 64-byte secret key (cipher key, then authentication key).
std::string sealPassword(const unsigned char* key, const std::string& password);
// False (password empty) when the text does not verify.
bool openPassword(const unsigned char* key, const std::string& sealed, std::string* password);
