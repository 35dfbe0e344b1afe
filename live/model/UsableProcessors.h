#pragma once
// How many processors this process may keep busy: those of its affinity
// mask (taskset, a container's cpuset), fewer when its control group has a
// processor quota (cgroup v2 cpu.max, v1 cpu.cfs_quota_us and
// cpu.cfs_period_us). A fractional quota counts as the next whole
// processor. No Qt.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Reads a whole small file; nothing when it cannot be read.
using SmallFileReader = std::function<std::optional<std::string>(const std::string& path)>;

// Processors of a cgroup v2 cpu.max ("max 100000" or "quota period");
// nothing when unlimited or unreadable.
std::optional<int> cpuMaxProcessors(std::string_view cpuMax);
// Processors of a cgroup v1 quota and period in microseconds; nothing when
// the quota is -1 (unlimited) or either is unreadable.
std::optional<int> cfsQuotaProcessors(std::string_view quotaUs, std::string_view periodUs);
// The smallest quota on the way from the process's control group (its
// /proc/self/cgroup text) up to the hierarchy's root, read through read
// under cgroupRoot (normally /sys/fs/cgroup); nothing without a quota.
std::optional<int> cgroupQuotaProcessors(std::string_view procSelfCgroup, const std::string& cgroupRoot,
                                         const SmallFileReader& read);

// Processors in this process's affinity mask; at least 1.
int affinityProcessorCount();
// The affinity count, bounded by the control group's quota; at least 1.
int usableProcessorCount();
