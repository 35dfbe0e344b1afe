#pragma once
// The recorder's event-log reply (nvrlog_xml.cgi), read as tagged blocks:
// one event per <info>...</info> block, whatever its line breaks, and the
// log's highest sequence number from a <max_seq_num> element outside the
// blocks. No Qt.
//
// Bounds: at most EventLogLimits::kBodyMaximum bytes are looked at; a block
// ends at its </info>, at the next <info> or at the end of the body. A
// block is read left to right: a value is the text between the first of its
// opening tags that has a closing tag of the same name after it in the
// block, and that closing tag; the text of a value is passed over whole, so
// tags quoted inside a msg give no value. The time taken grows with the
// length of the body alone, whatever tags go unclosed. Texts are cut at a UTF-8 character boundary
// to their sizes; numbers are decimal int values (optional sign, blanks
// around), anything else counts as missing. An event with a value missing
// is dropped.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace EventLogLimits {
constexpr size_t kBodyMaximum = 1u << 20;
constexpr size_t kTypeMaximum = 63;
constexpr size_t kDateTimeMaximum = 63;
constexpr size_t kMsgMaximum = 511;
}  // namespace EventLogLimits

struct EventLogEntry {
    int eventId = 0;
    std::string type;
    int camera = 0;
    int level = 0;
    std::string dateTime;
    std::string msg;
    int seqNum = 0;
};

struct EventLogReply {
    std::vector<EventLogEntry> events;
    bool hasMaxSeqNum = false;
    int maxSeqNum = 0;
    // The abort flag was raised: the reply is cut short and not to be used.
    bool aborted = false;
};

// abortFlag (may be null), set by another thread, stops the reading between
// two blocks.
EventLogReply parseEventLog(std::string_view body, const int* abortFlag = nullptr);

// text cut to at most maximum bytes without splitting a UTF-8 sequence.
std::string cutAtUtf8Boundary(std::string_view text, size_t maximum);

// The recorder's disk-error events: write failed, storage full, disk
// operating time reached.
bool isDiskErrorEvent(int eventId);
