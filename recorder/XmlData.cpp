/*
 * Finds values in a recorder reply by searching forward for "<name>" tags. xmldata_get_text does
 * the main work: it puts the default into the output first and then moves one pointer from section
 * to section to field, so an early return leaves the default standing. The string, int and bool
 * getters are built on it, the last two handing over their default as text.
 * xmldata_get_channel_section instead cuts out one channel's part with two position searches.
 */
#include "recorder/XmlData.h"

#include "core/BoundedText.h"
#include "core/DebugLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

constexpr int kMaxValue = 63;

void makeTag(char* tag, size_t size, const char* name) { snprintf(tag, size, "<%s>", name); }

}

int xmldata_get_session_position(const char* buffer, int length, const char* name)
{
    if (buffer == nullptr || name == nullptr || length <= 0)
        return -1;
    char tag[160];
    makeTag(tag, sizeof tag, name);
    const int tagLength = static_cast<int>(strlen(tag));
    int matched = 0;
    for (int i = 0; i < length; ++i) {
        if (buffer[i] == tag[matched]) {
            ++matched;
            // The match ends at i: "<ch1>" has five characters, so with its '>' at 14 it starts at
            // 14 - 5 + 1 = 10.
            if (matched == tagLength)
                return i - tagLength + 1;
        } else {
            matched = 0;
        }
    }
    return -1;
}

int xmldata_get_string(const char* buffer, const char* defaultValue, const char* section1, const char* section2,
                       const char* field, char* out, int outSize)
{
    return xmldata_get_text(buffer, defaultValue, section1, section2, field, out, outSize, kMaxValue);
}

int xmldata_get_text(const char* buffer, const char* defaultValue, const char* section1, const char* section2,
                     const char* field, char* out, int outSize, int maxValue)
{
    if (out == nullptr || outSize <= 0)
        return 0;
    // The strlen calls on the early returns below need this text in out; a null default counts as
    // an empty one.
    copyBounded(out, outSize, defaultValue != nullptr ? defaultValue : "");
    if (buffer == nullptr)
        return static_cast<int>(strlen(out));
    char tag[160];
    const char* at = buffer;
    if (section1 != nullptr) {
        makeTag(tag, sizeof tag, section1);
        at = strstr(at, tag);
        if (at == nullptr) {
            DebugOutput("session1=[%s] error\n", tag);
            return static_cast<int>(strlen(out));
        }
    }
    if (section2 != nullptr) {
        makeTag(tag, sizeof tag, section2);
        at = strstr(at, tag);
        if (at == nullptr) {
            DebugOutput("session2=[%s] error\n", tag);
            return static_cast<int>(strlen(out));
        }
    }
    if (field == nullptr) {
        DebugOutput("field=[NULL] return default value\n");
        return static_cast<int>(strlen(out));
    }
    makeTag(tag, sizeof tag, field);
    at = strstr(at, tag);
    if (at == nullptr) {
        DebugOutput("field=[%s] error\n", tag);
        return static_cast<int>(strlen(out));
    }
    at += strlen(tag);
    int length = 0;
    // A value longer than maxValue is cut, not refused.
    while (at[length] != '\0' && at[length] != '<' && length < maxValue)
        ++length;
    if (length == 0) {
        DebugOutput("field=[%s] return default value\n", tag);
        return static_cast<int>(strlen(out));
    }
    // One byte is kept for the terminator: an outSize of 8 takes at most 7 characters.
    if (length > outSize - 1)
        length = outSize - 1;
    memcpy(out, at, static_cast<size_t>(length));
    out[length] = '\0';
    return length;
}

int xmldata_get_int(const char* buffer, int defaultValue, const char* section1, const char* section2, const char* field)
{
    char fallback[32];
    snprintf(fallback, sizeof fallback, "%d", defaultValue);
    char text[128];
    xmldata_get_string(buffer, fallback, section1, section2, field, text, sizeof text);
    // The default applies only to a missing or empty value; text without a leading number gives 0.
    return atoi(text);
}

bool xmldata_get_bool(const char* buffer, bool defaultValue, const char* section1, const char* section2,
                      const char* field)
{
    char fallback[8];
    snprintf(fallback, sizeof fallback, "%d", defaultValue ? 1 : 0);
    char text[128];
    xmldata_get_string(buffer, fallback, section1, section2, field, text, sizeof text);
    // "true" counts in any letter case; other words, such as "yes", give false even when the
    // default is true.
    return strcasecmp(text, "TRUE") == 0 || strcmp(text, "1") == 0;
}

bool xmldata_get_channel_section(const char* body, int channel, char* out, int outSize)
{
    if (body == nullptr || out == nullptr || outSize <= 0)
        return false;
    out[0] = '\0';
    char name[32];
    snprintf(name, sizeof name, "ch%d", channel);
    const int bodyLength = static_cast<int>(strlen(body));
    const int open = xmldata_get_session_position(body, bodyLength, name);
    if (open <= 0)
        return false;
    snprintf(name, sizeof name, "/ch%d", channel);
    // The search starts at the opening tag, so a closing tag before it cannot match, and close is
    // counted from open.
    const int close = xmldata_get_session_position(body + open, bodyLength - open, name);
    if (close < 0)
        return false;
    // Takes in the closing tag: name is now "/ch1", so a close of 20 gives 20 + 4 + 2 = 26, the 2
    // being the angle brackets.
    int length = close + static_cast<int>(strlen(name)) + 2;
    if (length > outSize - 1)
        length = outSize - 1;
    memcpy(out, body + open, static_cast<size_t>(length));
    out[length] = '\0';
    return true;
}
