/*
 * Gets the process's processor time in two steps that callers chain: readOwnProcessStatLine
 * fetches the raw text, and parseProcessStatLine works on a passed text alone, without touching
 * the system. A failure in either step comes back as an empty optional, not as zero ticks. The two
 * sysconf functions stand apart and replace a failed answer with a usable positive number.
 */
#include "live/model/ProcessCpuTicks.h"

#include <charconv>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr long kUsualClockTicksPerSecond = 100;
// Blanks to step over after the command name to reach field 14.
constexpr int kBlanksBeforeUserTime = 12;

// A decimal number at the front of text that ends at a blank or at the end;
// text is moved past it.
std::optional<std::uint64_t> takeStatNumber(std::string_view& text)
{
    std::uint64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end == first)
        return std::nullopt;
    // from_chars stops at the first non-digit and reports success, so "12x" would pass as 12
    // without this test.
    if (end != last && *end != ' ' && *end != '\n')
        return std::nullopt;
    text.remove_prefix(std::size_t(end - first));
    return value;
}

}  // namespace

std::optional<ProcessCpuTicks> parseProcessStatLine(std::string_view line)
{
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = line.substr(nameEnd + 1);
    // The rest begins with the blank before field 3, so the twelfth blank is the one before field
    // 14.
    for (int blank = 0; blank < kBlanksBeforeUserTime; ++blank) {
        const std::size_t at = rest.find(' ');
        if (at == std::string_view::npos)
            return std::nullopt;
        rest.remove_prefix(at + 1);
    }
    const std::optional<std::uint64_t> user = takeStatNumber(rest);
    // A user time followed by a newline or by nothing means that field 15 is missing.
    if (!user || rest.empty() || rest.front() != ' ')
        return std::nullopt;
    rest.remove_prefix(1);
    const std::optional<std::uint64_t> system = takeStatNumber(rest);
    if (!system)
        return std::nullopt;
    return ProcessCpuTicks{*user, *system};
}

std::optional<std::string> readOwnProcessStatLine()
{
    std::FILE* file = std::fopen("/proc/self/stat", "re");
    if (!file)
        return std::nullopt;
    // The extra byte holds the terminating NUL; fgets cuts a longer line at the maximum.
    char buffer[kProcessStatLineMaximum + 1] = {};
    const bool read = std::fgets(buffer, int(sizeof buffer), file) != nullptr;
    std::fclose(file);
    if (!read)
        return std::nullopt;
    return std::string(buffer);
}

long processClockTicksPerSecond()
{
    const long ticks = sysconf(_SC_CLK_TCK);
    return ticks > 0 ? ticks : kUsualClockTicksPerSecond;
}

int onlineProcessorCount()
{
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    return processors > 0 ? int(processors) : 1;
}
