#include "core/CharacterCut.h"

#include "core/BoundedText.h"
#include "core/LangSetting.h"

#include <cstring>

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 sequence a lead byte announces; 1 for ASCII and
// for bytes that begin no sequence.
size_t utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 1;
}

// The bytes of the character at text[at]; 0 when the character runs past
// the end (it was cut). An announced sequence whose next bytes are not
// continuations is broken: its lead byte stands alone.
size_t utf8CharacterAt(const unsigned char* text, size_t at, size_t end)
{
    const size_t length = utf8SequenceLength(text[at]);
    for (size_t k = 1; k < length; ++k) {
        if (at + k >= end)
            return 0;
        if (!isContinuation(text[at + k]))
            return 1;
    }
    return length;
}

// Lead bytes of the double-byte code pages: Big5 1, Shift-JIS 2, EUC-KR 3,
// GBK 4. Shift-JIS's half-width katakana (0xA1-0xDF) are single bytes.
bool isDoubleByteLead(unsigned char byte, int codePage)
{
    switch (codePage) {
    case 1:
    case 4:
        return byte >= 0x81 && byte <= 0xFE;
    case 2:
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 3:
        return byte >= 0xA1 && byte <= 0xFE;
    default:
        return false;
    }
}

size_t doubleByteCharacterAt(const unsigned char* text, size_t at, size_t end, int codePage)
{
    if (!isDoubleByteLead(text[at], codePage))
        return 1;
    return at + 1 < end ? 2 : 0;
}

bool isDoubleByteCodePage(int codePage) { return codePage >= 1 && codePage <= 4; }

}  // namespace

size_t characterCutLength(const char* text, size_t length, size_t maxBytes, int codePage)
{
    if (text == nullptr)
        return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const size_t end = length < maxBytes ? length : maxBytes;
    const bool doubleByte = isDoubleByteCodePage(codePage);
    size_t at = 0;
    while (at < end) {
        const size_t size =
            doubleByte ? doubleByteCharacterAt(bytes, at, end, codePage) : utf8CharacterAt(bytes, at, end);
        if (size == 0)
            break;
        at += size;
    }
    return at;
}

size_t characterCutLength(const char* text, size_t length, size_t maxBytes)
{
    return characterCutLength(text, length, maxBytes, getIntByLanguageName());
}

size_t boundedNameLength(const char* text, size_t maxBytes)
{
    if (text == nullptr)
        return 0;
    return characterCutLength(text, strnlen(text, maxBytes), maxBytes);
}

void copyBoundedName(char* dest, int destSize, const char* text)
{
    if (dest == nullptr || destSize <= 0)
        return;
    const size_t length = boundedNameLength(text, static_cast<size_t>(destSize - 1));
    copyBounded(dest, static_cast<int>(length) + 1, text);
}
