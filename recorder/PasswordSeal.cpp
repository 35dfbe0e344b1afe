/*
 * Turns a password into one Base64 text and back with a 64-byte key, whose first 32 bytes encipher
 * and last 32 authenticate. The sealed bytes are a 16-byte IV, the cipher text and a 32-byte tag
 * over both. Opening checks the tag before it deciphers, so a text that was altered or sealed with
 * another key never reaches the cipher. Both directions depend on this layout, and a change to it
 * makes texts already stored unreadable.
 */
#include "recorder/PasswordSeal.h"

#include "recorder/AES.h"
#include "recorder/SecretKeyFile.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <cstring>
#include <sys/random.h>

namespace {

constexpr int kIvSize = 16;
constexpr int kTagSize = 32;
constexpr int kMaxPassword = 128;

QByteArray tagOf(const unsigned char* key, const QByteArray& data)
{
    const QByteArray macKey(reinterpret_cast<const char*>(key) + 32, 32);
    return QMessageAuthenticationCode::hash(data, macKey, QCryptographicHash::Sha256);
}

// Looks at every byte instead of stopping at the first difference, so the time taken does not tell
// how much of a tag matched.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}

std::string sealPassword(const unsigned char* key, const std::string& password)
{
    unsigned char iv[kIvSize];
    // A new IV for each call makes equal passwords seal to different texts. The empty string
    // returned here means failure, since a sealed text is never empty.
    if (getrandom(iv, sizeof iv, 0) != static_cast<ssize_t>(sizeof iv))
        return std::string();
    AES cipher;
    if (cipher.init(AES::CBC, key, AES::Bits256, iv) != 0)
        return std::string();
    // Only the first 128 bytes of a longer password are sealed.
    const int length = static_cast<int>(password.size() < kMaxPassword ? password.size() : kMaxPassword);
    QByteArray sealed(reinterpret_cast<const char*>(iv), kIvSize);
    // Padding adds 1 to 16 bytes, so 16 extra are enough: 5 bytes become 16, and 16 become 32.
    QByteArray body(length + 16, '\0');
    // The cipher's padded call takes no empty text, so an empty password is
    // its padding block alone, enciphered as one raw block.
    const QByteArray padding(16, '\x10');
    // blockEncrypt counts in bits: 128 is one block, and the division by 8 turns its result into
    // bytes like that of Encrypt.
    const int written = length > 0 ? cipher.Encrypt(reinterpret_cast<const unsigned char*>(password.data()), length,
                                                    reinterpret_cast<unsigned char*>(body.data()))
                                   : cipher.blockEncrypt(reinterpret_cast<const unsigned char*>(padding.constData()),
                                                         128, reinterpret_cast<unsigned char*>(body.data()))
            / 8;
    if (written <= 0)
        return std::string();
    body.resize(written);
    sealed += body;
    sealed += tagOf(key, sealed);
    return sealed.toBase64().toStdString();
}

bool openPassword(const unsigned char* key, const std::string& text, std::string* password)
{
    password->clear();
    const QByteArray sealed = QByteArray::fromBase64(QByteArray::fromStdString(text));
    // The shortest sealed text is 16 + 16 + 32 = 64 bytes, and the part between IV and tag must be
    // whole blocks.
    if (sealed.size() < kIvSize + 16 + kTagSize || (sealed.size() - kIvSize - kTagSize) % 16 != 0)
        return false;
    const QByteArray data = sealed.left(sealed.size() - kTagSize);
    if (!sameBytes(tagOf(key, data), sealed.right(kTagSize)))
        return false;
    AES cipher;
    if (cipher.init(AES::CBC, key, AES::Bits256, reinterpret_cast<const unsigned char*>(data.constData())) != 0)
        return false;
    QByteArray plain(data.size(), '\0');
    const int length = cipher.Decrypt(reinterpret_cast<const unsigned char*>(data.constData()) + kIvSize,
                                      data.size() - kIvSize, reinterpret_cast<unsigned char*>(plain.data()));
    // A length of 0 is a valid result: the empty password.
    if (length < 0)
        return false;
    password->assign(plain.constData(), static_cast<size_t>(length));
    plain.fill('\0');
    return true;
}
