// Status-line and reply parsing of CHttpTran.
#include "recorder/CHttpTran.h"

#include <cstdlib>
#include <cstring>

namespace {

// Either order of the two characters counts as a line end.
bool hasLineBreakPair(const char* text) { return strstr(text, "\r\n") != nullptr || strstr(text, "\n\r") != nullptr; }

// Gives -1 when the marker is missing, but 0 when it is there with no number behind it.
int numberAfter(const char* text, const char* marker)
{
    const char* at = strstr(text, marker);
    if (at == nullptr)
        return -1;
    return atoi(at + strlen(marker));
}

// Without a complete line end the status counts as 0, so a line that was cut short is not taken
// for a reply.
int statusOf(const char* text)
{
    if (text == nullptr || !hasLineBreakPair(text))
        return 0;
    int status = numberAfter(text, "HTTP/1.1 ");
    if (status < 0)
        status = numberAfter(text, "HTTP/1.0 ");
    return status < 0 ? 0 : status;
}

}

// The result points into text, just behind the blank line, and lives only as long as that buffer.
// The status is stored even when null is returned. A null text gets code 0 and leaves before
// strlen.
char* CHttpTran::ParserHTTPData(char* text, int* status)
{
    int code = statusOf(text);
    if (status != nullptr)
        *status = code;
    if (code != 200)
        return nullptr;
    size_t length = strlen(text);
    // Adding 4 to i, rather than subtracting it from length, keeps texts shorter than 4 characters
    // from wrapping the unsigned bound.
    for (size_t i = 0; i + 4 <= length; ++i) {
        if (memcmp(text + i, "\r\n\r\n", 4) == 0 || memcmp(text + i, "\n\r\n\r", 4) == 0)
            return text + i + 4;
    }
    return nullptr;
}

int CHttpTran::ParserHTTPData(char* text) { return statusOf(text); }

// Replaces the whole reply in text with its body and returns 1. Codes 998 and 999 are handed
// through with the text unchanged; everything else gives 0.
int CHttpTran::ParseHttpData(char* text)
{
    int status = statusOf(text);
    if (status == 998 || status == 999)
        return status;
    if (status != 200)
        return 0;
    const char* body = strstr(text, "\r\n\r\n");
    if (body == nullptr)
        return 0;
    body += 4;
    // Source and target overlap, hence memmove; the extra byte carries the closing null along.
    memmove(text, body, strlen(body) + 1);
    return 1;
}

// Unlike statusOf it needs no line end, and it accepts an HTTP/1.0 reply only when asked to.
int CHttpTran::GetHTTPResponseCode(const char* text, bool allowHttp10)
{
    if (text == nullptr)
        return 0;
    int status = numberAfter(text, "HTTP/1.1 ");
    if (status < 0 && allowHttp10)
        status = numberAfter(text, "HTTP/1.0 ");
    return status < 0 ? 0 : status;
}

// Returns the position of the closing null, so a caller can append there. A character can grow to
// three ('/' becomes "%2F"), so out needs up to three times the text length plus one.
char* CHttpTran::EncodeUrlString(const char* text, char* out)
{
    static const char kHex[] = "0123456789ABCDEF";
    static const char kPlain[] = "$-_.+!*'(),";
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); p && *p; ++p) {
        bool keep = (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9')
            || strchr(kPlain, *p) != nullptr;
        if (keep) {
            *out++ = static_cast<char>(*p);
        } else {
            *out++ = '%';
            *out++ = kHex[*p >> 4];
            *out++ = kHex[*p & 15];
        }
    }
    *out = '\0';
    return out;
}

// Sum of the bytes modulo 256: 200 + 100 = 300 gives 44. Null data gives 0.
unsigned char CHttpTran::socketChecksum(const unsigned char* data, int length)
{
    unsigned sum = 0;
    for (int i = 0; data != nullptr && i < length; ++i)
        sum += data[i];
    return static_cast<unsigned char>(sum & 0xFF);
}
