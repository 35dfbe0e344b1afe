#include "live/events/EventLogParser.h"

#include <charconv>

namespace {

constexpr std::string_view kInfoOpen = "<info>";
constexpr std::string_view kInfoClose = "</info>";
constexpr int kWriteFailedEventId = 8192;
constexpr int kStorageFullEventId = 8193;
constexpr int kOperatingTimeEventId = 8195;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text of the element name inside block; false when either tag is
// missing.
bool elementText(std::string_view block, std::string_view name, std::string_view& text)
{
    std::string open(1, '<');
    open.append(name);
    open.push_back('>');
    std::string close("</");
    close.append(name);
    close.push_back('>');
    const size_t start = block.find(open);
    if (start == std::string_view::npos)
        return false;
    const size_t from = start + open.size();
    const size_t end = block.find(close, from);
    if (end == std::string_view::npos)
        return false;
    text = block.substr(from, end - from);
    return true;
}

bool readInt(std::string_view text, int& value)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    value = parsed;
    return true;
}

bool intElement(std::string_view block, std::string_view name, int& value)
{
    std::string_view text;
    return elementText(block, name, text) && readInt(text, value);
}

bool textElement(std::string_view block, std::string_view name, size_t maximum, std::string& value)
{
    std::string_view text;
    if (!elementText(block, name, text))
        return false;
    value = cutAtUtf8Boundary(text, maximum);
    return true;
}

bool readEvent(std::string_view block, EventLogEntry& event)
{
    return intElement(block, "event_ID", event.eventId)
        && textElement(block, "type", EventLogLimits::kTypeMaximum, event.type)
        && intElement(block, "camera", event.camera) && intElement(block, "level", event.level)
        && textElement(block, "date_time", EventLogLimits::kDateTimeMaximum, event.dateTime)
        && textElement(block, "msg", EventLogLimits::kMsgMaximum, event.msg)
        && intElement(block, "seq_num", event.seqNum);
}

// The last max_seq_num of a stretch between blocks.
void readMaxSeqNum(std::string_view between, EventLogReply& reply)
{
    constexpr std::string_view kMaxOpen = "<max_seq_num>";
    size_t at = between.find(kMaxOpen);
    while (at != std::string_view::npos) {
        int value = 0;
        if (intElement(between.substr(at), "max_seq_num", value)) {
            reply.maxSeqNum = value;
            reply.hasMaxSeqNum = true;
        }
        at = between.find(kMaxOpen, at + kMaxOpen.size());
    }
}

}  // namespace

std::string cutAtUtf8Boundary(std::string_view text, size_t maximum)
{
    if (text.size() <= maximum)
        return std::string(text);
    size_t end = maximum;
    // A continuation byte at the cut belongs to a character that would be
    // split: cut before that character's lead byte.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end));
}

bool isDiskErrorEvent(int eventId)
{
    return eventId == kWriteFailedEventId || eventId == kStorageFullEventId || eventId == kOperatingTimeEventId;
}

EventLogReply parseEventLog(std::string_view body)
{
    if (body.size() > EventLogLimits::kBodyMaximum)
        body = body.substr(0, EventLogLimits::kBodyMaximum);
    EventLogReply reply;
    size_t at = 0;
    while (at < body.size()) {
        const size_t open = body.find(kInfoOpen, at);
        readMaxSeqNum(body.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at), reply);
        if (open == std::string_view::npos)
            break;
        const size_t from = open + kInfoOpen.size();
        // The closing tag is looked for only up to the next block, so that a
        // reply of unclosed blocks is read in one pass, not once per block.
        size_t nextOpen = body.find(kInfoOpen, from);
        if (nextOpen == std::string_view::npos)
            nextOpen = body.size();
        const std::string_view block = body.substr(from, nextOpen - from);
        const size_t close = block.find(kInfoClose);
        EventLogEntry event;
        if (readEvent(block.substr(0, close), event))
            reply.events.push_back(std::move(event));
        at = close == std::string_view::npos ? nextOpen : from + close + kInfoClose.size();
    }
    return reply;
}
