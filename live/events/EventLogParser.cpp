#include "live/events/EventLogParser.h"

#include <array>
#include <atomic>
#include <charconv>

namespace {

constexpr std::string_view kInfoOpen = "<info>";
constexpr std::string_view kInfoClose = "</info>";
constexpr std::string_view kMaxOpen = "<max_seq_num>";
constexpr std::string_view kMaxClose = "</max_seq_num>";
constexpr int kWriteFailedEventId = 8192;
constexpr int kStorageFullEventId = 8193;
constexpr int kOperatingTimeEventId = 8195;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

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

// Where the next closing tag lies at or after a position, each text
// searched at most once however many opening tags precede it: the last
// answer holds for every position up to it, and none found holds for good.
class CloseFinder {
public:
    CloseFinder(std::string_view text, std::string_view close) : m_text(text), m_close(close) {}
    // Positions asked for never go down.
    size_t from(size_t at)
    {
        if (!m_searched || (m_found != std::string_view::npos && m_found < at)) {
            m_found = m_text.find(m_close, at);
            m_searched = true;
        }
        return m_found;
    }

private:
    std::string_view m_text;
    std::string_view m_close;
    size_t m_found = std::string_view::npos;
    bool m_searched = false;
};

enum Field { EventId, Type, Camera, Level, DateTime, Msg, SeqNum, FieldCount };

constexpr std::array<std::string_view, FieldCount> kFieldNames = {"event_ID", "type",      "camera", "level",
                                                                   "date_time", "msg", "seq_num"};
constexpr std::array<std::string_view, FieldCount> kFieldCloses = {
    "</event_ID>", "</type>", "</camera>", "</level>", "</date_time>", "</msg>", "</seq_num>"};

// The field whose opening tag starts at text[at] ('<'), or FieldCount.
int fieldOpenedAt(std::string_view text, size_t at, size_t& tagLength)
{
    for (int field = 0; field < FieldCount; ++field) {
        const std::string_view name = kFieldNames[size_t(field)];
        if (text.size() - at >= name.size() + 2 && text.compare(at + 1, name.size(), name) == 0
            && text[at + 1 + name.size()] == '>') {
            tagLength = name.size() + 2;
            return field;
        }
    }
    return FieldCount;
}

// The block's fields, each from the first of its elements that is closed,
// read left to right: an element's text is passed over whole, so tags
// inside a text (a msg quoting <seq_num>) never give a field.
bool readEvent(std::string_view block, EventLogEntry& event)
{
    std::array<std::string_view, FieldCount> texts;
    std::array<bool, FieldCount> found = {};
    std::array<CloseFinder, FieldCount> closes = {
        CloseFinder(block, kFieldCloses[0]), CloseFinder(block, kFieldCloses[1]), CloseFinder(block, kFieldCloses[2]),
        CloseFinder(block, kFieldCloses[3]), CloseFinder(block, kFieldCloses[4]), CloseFinder(block, kFieldCloses[5]),
        CloseFinder(block, kFieldCloses[6])};
    size_t at = block.find('<');
    while (at != std::string_view::npos) {
        size_t tagLength = 0;
        const int field = fieldOpenedAt(block, at, tagLength);
        size_t next = at + 1;
        if (field != FieldCount) {
            const size_t from = at + tagLength;
            const size_t end = closes[size_t(field)].from(from);
            if (end != std::string_view::npos) {
                if (!found[size_t(field)]) {
                    texts[size_t(field)] = block.substr(from, end - from);
                    found[size_t(field)] = true;
                }
                next = end + kFieldCloses[size_t(field)].size();
            }
        }
        at = block.find('<', next);
    }
    for (bool present : found) {
        if (!present)
            return false;
    }
    event.type = cutAtUtf8Boundary(texts[Type], EventLogLimits::kTypeMaximum);
    event.dateTime = cutAtUtf8Boundary(texts[DateTime], EventLogLimits::kDateTimeMaximum);
    event.msg = cutAtUtf8Boundary(texts[Msg], EventLogLimits::kMsgMaximum);
    return readInt(texts[EventId], event.eventId) && readInt(texts[Camera], event.camera)
        && readInt(texts[Level], event.level) && readInt(texts[SeqNum], event.seqNum);
}

// The last max_seq_num of a stretch between blocks.
void readMaxSeqNum(std::string_view between, EventLogReply& reply)
{
    CloseFinder close(between, kMaxClose);
    size_t at = between.find(kMaxOpen);
    while (at != std::string_view::npos) {
        const size_t from = at + kMaxOpen.size();
        const size_t end = close.from(from);
        if (end == std::string_view::npos)
            return;
        int value = 0;
        if (readInt(between.substr(from, end - from), value)) {
            reply.maxSeqNum = value;
            reply.hasMaxSeqNum = true;
        }
        at = between.find(kMaxOpen, from);
    }
}

bool abortRaised(const int* abortFlag)
{
    return abortFlag && std::atomic_ref<int>(*const_cast<int*>(abortFlag)).load() != 0;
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

EventLogReply parseEventLog(std::string_view body, const int* abortFlag)
{
    if (body.size() > EventLogLimits::kBodyMaximum)
        body = body.substr(0, EventLogLimits::kBodyMaximum);
    EventLogReply reply;
    size_t at = 0;
    while (at < body.size()) {
        if (abortRaised(abortFlag)) {
            reply.aborted = true;
            return reply;
        }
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
