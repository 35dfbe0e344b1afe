// The sealed passwords of the server list and the key file. The input is
// opened as stored text; then, signed with the key so that it passes the
// tag check, as IV and cipher text, which reaches the padding check; then
// written as the key file and read back.
#include "FuzzFolder.h"
#include "recorder/PasswordSeal.h"
#include "recorder/SecretKeyFile.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const unsigned char* fixedKey()
{
    static unsigned char key[kSecretKeyFileSize];
    for (int i = 0; i < kSecretKeyFileSize; ++i)
        key[i] = static_cast<unsigned char>(i * 37 + 11);
    return key;
}

std::string signedText(const unsigned char* key, const QByteArray& sealed)
{
    const QByteArray macKey(reinterpret_cast<const char*>(key) + 32, 32);
    return (sealed + QMessageAuthenticationCode::hash(sealed, macKey, QCryptographicHash::Sha256))
        .toBase64()
        .toStdString();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const unsigned char* key = fixedKey();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::string password = "left over";
    if (!openPassword(key, bytes.toStdString(), &password) && !password.empty())
        __builtin_trap();

    const bool opened = openPassword(key, signedText(key, bytes), &password);
    if (!opened && !password.empty())
        __builtin_trap();
    // The plain text is never longer than the cipher text after the IV.
    if (opened && (size < 32 || password.size() > size - 16))
        __builtin_trap();
    if (opened) {
        std::string back;
        if (!openPassword(key, sealPassword(key, password), &back) || back != password.substr(0, 128))
            __builtin_trap();
    }

    const std::string keyFile = FuzzFolder::write("pomix.key", data, size);
    unsigned char read[kSecretKeyFileSize] = {};
    // A whole key is read as it is; anything else is replaced by a new key.
    if (!loadOrCreateSecretKey(keyFile, read))
        __builtin_trap();
    std::ifstream in(keyFile, std::ios::binary);
    const std::string stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (stored.size() != static_cast<size_t>(kSecretKeyFileSize) || memcmp(read, stored.data(), stored.size()) != 0
        || (size == stored.size() && memcmp(read, data, size) != 0))
        __builtin_trap();
    return 0;
}
