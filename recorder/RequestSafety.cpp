/*
 * Checks texts before they go into a request, refusing null and empty ones.
 */
#include "recorder/RequestSafety.h"

#include <cstring>

bool requestTokenIsSafe(const char* text)
{
    if (text == nullptr || text[0] == '\0')
        return false;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        // Read as unsigned, bytes from 0x80 up pass, so UTF-8 text is accepted.
        if (*p <= 0x20 || *p == 0x7f)
            return false;
    }
    return true;
}

bool isValidRecorderHost(const char* host)
{
    if (host == nullptr || host[0] == '\0' || strlen(host) > 253)
        return false;
    for (const char* p = host; *p; ++p) {
        char c = *p;
        // No colon is allowed, so an IPv6 address or a "host:port" text is refused.
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!ok)
            return false;
    }
    return true;
}

bool requestTokensAreSafe(std::initializer_list<const char*> texts)
{
    // One bad text refuses the whole list; an empty list passes.
    for (const char* text : texts) {
        if (!requestTokenIsSafe(text))
            return false;
    }
    return true;
}
