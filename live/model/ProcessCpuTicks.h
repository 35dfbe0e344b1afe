#pragma once
// The client's own processor time as Linux reports it in /proc/self/stat,
// and the two machine figures that turn it into a load: clock ticks per
// second and the number of processors online. No Qt.
//
// Bounds: a stat line is read up to kProcessStatLineMaximum characters;
// every number is converted with a range check and must end at a blank or
// at the end of the line, otherwise the line is refused.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// User time (field 14) and system time (field 15) of the process, in clock
// ticks.
struct ProcessCpuTicks {
    std::uint64_t user = 0;
    std::uint64_t system = 0;
};

constexpr std::size_t kProcessStatLineMaximum = 1023;

// The two times of a stat line. The command name (field 2) is set in
// parentheses and may itself hold blanks and parentheses, so the fields are
// counted from the last ')' of the line. Nothing for a line without one or
// with fields missing or not decimal.
std::optional<ProcessCpuTicks> parseProcessStatLine(std::string_view line);

// The first line of /proc/self/stat; nothing when the file cannot be read.
std::optional<std::string> readOwnProcessStatLine();

// sysconf(_SC_CLK_TCK); 100 when the system does not say.
long processClockTicksPerSecond();

// Processors online; at least 1.
int onlineProcessorCount();
