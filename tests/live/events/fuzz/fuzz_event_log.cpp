// libFuzzer target: an event-log reply body read by the tag scanner. No
// event has a text over its size, there are never more events than <info>
// tags, and the poll state takes any reply. The same input, less its first
// byte, is cut at that byte's length: a prefix that backs off only over the
// character it would split.

#include "live/events/EventLogParser.h"
#include "live/events/EventLogPollState.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

size_t countOf(std::string_view text, std::string_view what)
{
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The cut is a prefix of at most maximum bytes that backs off only over
// the continuation bytes of the character it would split.
void checkCut(std::string_view text, size_t maximum)
{
    const std::string cut = cutAtUtf8Boundary(text, maximum);
    if (cut.size() > maximum || text.substr(0, cut.size()) != cut)
        std::abort();
    if (cut.size() == text.size())
        return;
    if (cut.size() > 0 && isContinuation(text[cut.size()]))
        std::abort();
    for (size_t i = cut.size() + 1; i <= maximum && i < text.size(); ++i) {
        if (!isContinuation(text[i]))
            std::abort();
    }
}

void checkText(const std::string& text, size_t maximum)
{
    if (text.size() > maximum)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const EventLogReply reply = parseEventLog(body);
    if (reply.events.size() > countOf(body, "<info>"))
        std::abort();
    for (const EventLogEntry& e : reply.events) {
        checkText(e.type, EventLogLimits::kTypeMaximum);
        checkText(e.dateTime, EventLogLimits::kDateTimeMaximum);
        checkText(e.msg, EventLogLimits::kMsgMaximum);
    }
    if (size > 0)
        checkCut(body.substr(1), data[0]);
    EventLogPollState state;
    const size_t fresh = state.takeReply(reply, nullptr).size();
    if (fresh > reply.events.size())
        std::abort();
    return 0;
}
