// Base64 and the Basic-authorisation text of CHttpTran.
#include "recorder/CHttpTran.h"

#include <cstring>
#include <string>

namespace {
// The position of a character is its 6-bit value, so valueOf must keep to the same order.
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Reverses kAlphabet by range: 'T' gives 19, 'p' gives 15 + 26 = 41. Everything outside the
// alphabet gives -1, including '=', which the decoder tests for first.
int valueOf(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}
}

// Turns each 3 bytes into 4 characters. The output size is not passed in, so the caller must
// provide (length + 2) / 3 * 4 + 1 bytes. The returned length leaves out the closing null. The
// bytes of "a:b" form 0x613A62, which splits into 24, 19, 41, 34 and gives "YTpi". Null input
// gives an empty text.
int CHttpTran::Base64_Encode(const unsigned char* input, unsigned length, unsigned char* output)
{
    if (output == nullptr)
        return 0;
    int written = 0;
    for (unsigned i = 0; input != nullptr && i < length; i += 3) {
        unsigned remaining = length - i;
        unsigned value = static_cast<unsigned>(input[i]) << 16;
        if (remaining > 1)
            value |= static_cast<unsigned>(input[i + 1]) << 8;
        if (remaining > 2)
            value |= input[i + 2];
        output[written++] = static_cast<unsigned char>(kAlphabet[(value >> 18) & 63]);
        output[written++] = static_cast<unsigned char>(kAlphabet[(value >> 12) & 63]);
        // Missing bytes count as zero bits in value and their characters become '='. A lone "a" is
        // 0x610000 and gives "YQ==".
        output[written++] = static_cast<unsigned char>(remaining > 1 ? kAlphabet[(value >> 6) & 63] : '=');
        output[written++] = static_cast<unsigned char>(remaining > 2 ? kAlphabet[value & 63] : '=');
    }
    output[written] = '\0';
    return written;
}

// Decodes up to the first '=' or the end of the text, so unpadded text works too. White space and
// characters outside the alphabet are skipped. The output needs room for length * 3 / 4 bytes and
// the closing null.
int CHttpTran::Base64_Decode(const unsigned char* text, unsigned length, unsigned char* output)
{
    if (output == nullptr)
        return 0;
    int written = 0;
    unsigned value = 0;
    int bits = 0;
    for (unsigned i = 0; text != nullptr && i < length; ++i) {
        unsigned char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        if (c == '=')
            break;
        int v = valueOf(c);
        if (v < 0)
            continue;
        // Old bits simply run out at the top of value, as only the lowest unread bits matter.
        // After 'Y' and 'T' it is 24 * 64 + 19 = 1555 with 12 bits; 1555 >> 4 is 97, the letter
        // 'a', and 4 bits stay for the next byte.
        value = (value << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            output[written++] = static_cast<unsigned char>((value >> bits) & 0xFF);
        }
    }
    output[written] = '\0';
    return written;
}

// Joins user and password with a colon, using at most 127 bytes of each and an empty text for
// null. The encoded text is cut to size - 1 characters and still closed with a null.
bool CHttpTran::EncodeBase64AuthData(const char* user, const char* password, char* out, unsigned size)
{
    if (out == nullptr || size == 0)
        return false;
    std::string plain(user != nullptr ? user : "", user != nullptr ? strnlen(user, 127) : 0);
    plain += ':';
    plain.append(password != nullptr ? password : "", password != nullptr ? strnlen(password, 127) : 0);
    // The last byte is for the null that Base64_Encode writes. 5 clear bytes need 7 / 3 * 4 = 8
    // characters, so 9 bytes.
    std::string encoded((plain.size() + 2) / 3 * 4 + 1, '\0');
    int length = Base64_Encode(reinterpret_cast<const unsigned char*>(plain.data()),
                               static_cast<unsigned>(plain.size()), reinterpret_cast<unsigned char*>(encoded.data()));
    unsigned copy = static_cast<unsigned>(length) < size - 1 ? static_cast<unsigned>(length) : size - 1;
    memcpy(out, encoded.data(), copy);
    out[copy] = '\0';
    // The clear text of the credentials does not outlive this call.
    volatile char* wipe = plain.data();
    // The volatile pointer keeps the compiler from dropping these writes to a string that is about
    // to be destroyed.
    for (size_t i = 0; i < plain.size(); ++i)
        wipe[i] = 0;
    return true;
}

// Splits at the first colon, so a password may contain colons but a user name may not. Without a
// colon it returns false and leaves both outputs untouched.
bool CHttpTran::DecodeBase64AuthData(const char* text, char* user, unsigned userSize, char* password,
                                     unsigned passwordSize)
{
    if (text == nullptr)
        return false;
    size_t length = strlen(text);
    std::string plain(length * 3 / 4 + 4, '\0');
    int count = Base64_Decode(reinterpret_cast<const unsigned char*>(text), static_cast<unsigned>(length),
                              reinterpret_cast<unsigned char*>(plain.data()));
    // Cuts the unused zero bytes off, which would otherwise end up in the password part.
    plain.resize(static_cast<size_t>(count));
    size_t colon = plain.find(':');
    if (colon == std::string::npos)
        return false;
    auto copyCut = [](char* dst, unsigned dstSize, const std::string& src) {
        if (dst == nullptr || dstSize == 0)
            return;
        size_t n = src.size() < dstSize - 1 ? src.size() : dstSize - 1;
        memcpy(dst, src.data(), n);
        dst[n] = '\0';
    };
    copyCut(user, userSize, plain.substr(0, colon));
    copyCut(password, passwordSize, plain.substr(colon + 1));
    return true;
}
