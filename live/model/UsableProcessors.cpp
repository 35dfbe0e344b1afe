/*
 * Combines the affinity mask with the control group's processor quota and takes the smaller.
 * usableProcessorCount hands the text of /proc/self/cgroup to cgroupQuotaProcessors, which finds
 * the lines that concern the processor and walks from each named group up to the root. At each
 * directory the quota files are read through the passed reader, so the walk can run on other data
 * than the real file system. An empty optional means "no limit known" throughout and never lowers
 * the result.
 */
#include "live/model/UsableProcessors.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

namespace {

constexpr std::size_t kSmallFileMaximum = 4096;

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The whole text, apart from blanks at its ends, must be one number: "100000\n" and "-1" are
// accepted, "12 3" and an empty text are not.
std::optional<long long> wholeNumber(std::string_view text)
{
    text = trimmed(text);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<int> processorsOfQuota(long long quota, long long period)
{
    if (quota <= 0 || period <= 0)
        return std::nullopt;
    // Rounds up: a quota of 150000 over a period of 100000 gives 249999 / 100000 = 2, and 50000
    // gives 1.
    const long long whole = (quota + period - 1) / period;
    // The upper bound of 1048576 keeps the value within int.
    return int(std::clamp<long long>(whole, 1, 1 << 20));
}

std::optional<std::string> readSmallFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "re");
    if (!file)
        return std::nullopt;
    // Files under /proc report a size of 0, so the text is read into a fixed buffer and then cut
    // to the bytes that came.
    std::string text(kSmallFileMaximum, '\0');
    const std::size_t n = std::fread(text.data(), 1, text.size(), file);
    std::fclose(file);
    text.resize(n);
    return text;
}

// std::min on the optionals themselves would pick the empty one, which sorts below every value,
// and so lose a known limit.
std::optional<int> smaller(std::optional<int> a, std::optional<int> b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    return std::min(*a, *b);
}

// The quota read at dir and each of its parents up to root.
template <typename QuotaAt>
std::optional<int> smallestUpTo(const std::string& root, std::string path, QuotaAt quotaAt)
{
    // A parent's quota also binds the groups below it, so every level counts. For "/a/b" the
    // directories asked are root + "/a/b", root + "/a" and root.
    std::optional<int> best;
    for (;;) {
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        best = smaller(best, quotaAt(root + (path == "/" ? std::string() : path)));
        if (path.empty() || path == "/")
            return best;
        const std::size_t slash = path.rfind('/');
        // A path without a further slash becomes "/", which ends the loop on the next pass.
        path = slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
    }
}

bool listsCpuController(std::string_view controllers)
{
    while (!controllers.empty()) {
        const std::size_t comma = controllers.find(',');
        // Whole names are compared, so "cpuset" and "cpuacct" do not count as "cpu". After the
        // last comma, substr takes all that is left.
        if (controllers.substr(0, comma) == "cpu")
            return true;
        if (comma == std::string_view::npos)
            break;
        controllers.remove_prefix(comma + 1);
    }
    return false;
}

}  // namespace

std::optional<int> cpuMaxProcessors(std::string_view cpuMax)
{
    cpuMax = trimmed(cpuMax);
    const std::size_t blank = cpuMax.find(' ');
    // "max" stands for no quota, and a text without a blank has no period.
    if (blank == std::string_view::npos || cpuMax.substr(0, blank) == "max")
        return std::nullopt;
    const std::optional<long long> quota = wholeNumber(cpuMax.substr(0, blank));
    const std::optional<long long> period = wholeNumber(cpuMax.substr(blank + 1));
    if (!quota || !period)
        return std::nullopt;
    return processorsOfQuota(*quota, *period);
}

std::optional<int> cfsQuotaProcessors(std::string_view quotaUs, std::string_view periodUs)
{
    const std::optional<long long> quota = wholeNumber(quotaUs);
    const std::optional<long long> period = wholeNumber(periodUs);
    if (!quota || !period)
        return std::nullopt;
    return processorsOfQuota(*quota, *period);
}

std::optional<int> cgroupQuotaProcessors(std::string_view procSelfCgroup, const std::string& cgroupRoot,
                                         const SmallFileReader& read)
{
    std::optional<int> best;
    while (!procSelfCgroup.empty()) {
        const std::size_t newline = procSelfCgroup.find('\n');
        const std::string_view line = procSelfCgroup.substr(0, newline);
        procSelfCgroup.remove_prefix(newline == std::string_view::npos ? procSelfCgroup.size() : newline + 1);
        // "hierarchy-id:controllers:path"
        const std::size_t first = line.find(':');
        // Only the first two colons divide the line; the path may hold colons of its own.
        const std::size_t second = first == std::string_view::npos ? first : line.find(':', first + 1);
        if (second == std::string_view::npos)
            continue;
        const std::string_view controllers = line.substr(first + 1, second - first - 1);
        const std::string path(line.substr(second + 1));
        // The cgroup v2 line has id 0 and no controllers, as in "0::/user.slice".
        if (line.substr(0, first) == "0" && controllers.empty()) {
            best = smaller(best, smallestUpTo(cgroupRoot, path, [&](const std::string& dir) {
                const std::optional<std::string> text = read(dir + "/cpu.max");
                return text ? cpuMaxProcessors(*text) : std::nullopt;
            }));
        } else if (listsCpuController(controllers)) {
            // The v1 controller may be mounted alone or together with cpuacct, in either order of
            // names. All three places are tried; one that yields nothing leaves best as it was.
            for (const char* mount : {"/cpu,cpuacct", "/cpu", "/cpuacct,cpu"}) {
                best = smaller(best, smallestUpTo(cgroupRoot + mount, path, [&](const std::string& dir) {
                    const std::optional<std::string> quota = read(dir + "/cpu.cfs_quota_us");
                    const std::optional<std::string> period = read(dir + "/cpu.cfs_period_us");
                    return quota && period ? cfsQuotaProcessors(*quota, *period) : std::nullopt;
                }));
            }
        }
    }
    return best;
}

int affinityProcessorCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // Process id 0 means the calling thread. The call can fail when the kernel's mask is larger
    // than cpu_set_t; the online count then stands in.
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0)
            return count;
    }
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? int(online) : 1;
}

int usableProcessorCount()
{
    int count = affinityProcessorCount();
    if (const std::optional<std::string> cgroup = readSmallFile("/proc/self/cgroup")) {
        // Without a readable cgroup text or a quota, the affinity count stands.
        if (const std::optional<int> quota = cgroupQuotaProcessors(*cgroup, "/sys/fs/cgroup", &readSmallFile))
            count = std::min(count, *quota);
    }
    return std::max(count, 1);
}
