// Base64 decoding into a buffer of the size the decoder promises to need
// (three bytes for every four characters, and the terminator), the
// round trip through the encoder, and the Basic-authorisation text.
#include "recorder/CHttpTran.h"

#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Sized exactly, so that a memory checker can report a write one byte too far: 8 characters
    // give 6 bytes plus the terminator.
    std::unique_ptr<unsigned char[]> decoded(new unsigned char[size * 3 / 4 + 1]);
    const int length = CHttpTran::Base64_Decode(data, static_cast<unsigned>(size), decoded.get());
    if (length < 0 || static_cast<size_t>(length) > size * 3 / 4 || decoded[static_cast<size_t>(length)] != 0)
        __builtin_trap();

    // Rounds up to whole groups of three bytes: a length of 4 gives (4 + 2) / 3 * 4 = 8
    // characters, plus the terminator.
    std::unique_ptr<unsigned char[]> encoded(new unsigned char[(static_cast<size_t>(length) + 2) / 3 * 4 + 1]);
    const int encodedLength = CHttpTran::Base64_Encode(decoded.get(), static_cast<unsigned>(length), encoded.get());
    std::unique_ptr<unsigned char[]> again(new unsigned char[static_cast<size_t>(encodedLength) * 3 / 4 + 1]);
    const int againLength = CHttpTran::Base64_Decode(encoded.get(), static_cast<unsigned>(encodedLength), again.get());
    // Compares decoded bytes, not text, since arbitrary input need not be well-formed Base64 that
    // encodes back to itself.
    if (againLength != length || memcmp(again.get(), decoded.get(), static_cast<size_t>(length)) != 0)
        __builtin_trap();

    const std::string text(reinterpret_cast<const char*>(data), size);
    // Small on purpose of reaching the bounds: strnlen equal to the buffer size means no
    // terminator was written inside it.
    char user[16];
    char password[8];
    if (CHttpTran::DecodeBase64AuthData(text.c_str(), user, sizeof user, password, sizeof password)
        && (strnlen(user, sizeof user) == sizeof user || strnlen(password, sizeof password) == sizeof password))
        __builtin_trap();
    char header[64];
    // Five bytes split into two and three; a zero byte inside either half ends that field early
    // through c_str().
    const size_t half = text.size() / 2;
    CHttpTran::EncodeBase64AuthData(text.substr(0, half).c_str(), text.substr(half).c_str(), header, sizeof header);
    if (strnlen(header, sizeof header) == sizeof header)
        __builtin_trap();
    return 0;
}
