/*
 * Measures text within the buffer's limit before moving it, so text may overlap dest.
 */
#include "core/BoundedText.h"

#include <cstring>

void copyBounded(char* dest, int destSize, const char* text)
{
    if (dest == nullptr || destSize <= 0)
        return;
    if (text == nullptr) {
        dest[0] = '\0';
        return;
    }
    // A destSize of 8 takes 7 bytes at most.
    size_t len = strnlen(text, static_cast<size_t>(destSize - 1));
    memmove(dest, text, len);
    dest[len] = '\0';
}
