/*
 * Works out how much memory the process can still take by starting from "no limit" and lowering
 * the figure with each limit that can be read. The machine's memory comes first, then the control
 * groups, then the process's own limits, each less what is already used. A source that cannot be
 * read drops out instead of failing the call. Two settings for tests, a fixed figure and another
 * root folder, are looked at before any file.
 */
#include "platform/core/memory_limit.h"

#include "platform/core/control_groups.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace plat {
namespace {
using cgroup::GroupFolders;
using cgroup::Hierarchy;
using cgroup::Lines;
using cgroup::Number;
using cgroup::NumberFile;
using cgroup::ReadTextFile;
using cgroup::Words;

std::atomic<std::uint64_t> g_forTests{0};
std::mutex g_folderMutex;
std::string g_folderForTests;

// The largest value is neutral under std::min, so an absent limit needs no special case.
constexpr std::uint64_t kNoLimit = UINT64_MAX;

// The value of a "Name:   123 kB" line of /proc's meminfo or status, in bytes.
std::optional<std::uint64_t> KilobyteField(const std::string& text, std::string_view name) {
  for (std::string_view line : Lines(text)) {
    // The colon must follow at once, so a longer field name that merely begins with this one does
    // not match.
    if (line.substr(0, name.size()) != name || line.substr(name.size(), 1) != ":") continue;
    const std::vector<std::string_view> words = Words(line.substr(name.size() + 1));
    if (words.empty()) return std::nullopt;
    const std::optional<std::uint64_t> kb = Number(words[0]);
    // Checked before multiplying, since the product in bytes would otherwise wrap round to a small
    // figure.
    if (!kb || *kb > kNoLimit / 1024) return std::nullopt;
    return *kb * 1024;
  }
  return std::nullopt;
}

// The soft limit of a /proc/self/limits line ("Max address space  unlimited
// unlimited  bytes"); none when unlimited or not listed.
std::optional<std::uint64_t> SoftLimit(const std::string& text, std::string_view name) {
  for (std::string_view line : Lines(text)) {
    if (line.substr(0, name.size()) != name) continue;
    const std::vector<std::string_view> words = Words(line.substr(name.size()));
    if (words.empty()) return std::nullopt;
    return Number(words[0]);
  }
  return std::nullopt;
}

// limit less what is in use, never below 0.
std::uint64_t Room(std::uint64_t limit, std::uint64_t used) { return limit > used ? limit - used : 0; }

// The least room left under the limits of the process's group and of every
// group above it that the mount shows.
std::uint64_t GroupRoom(const std::string& root, const Hierarchy& h) {
  // A parent can be tighter than its child: 3 GB left in the group and 1 GB in the one above give
  // 1 GB.
  std::uint64_t room = kNoLimit;
  for (const std::string& folder : GroupFolders(root, h)) {
    const std::optional<std::uint64_t> limit =
        NumberFile(folder + (h.version2 ? "/memory.max" : "/memory.limit_in_bytes"));
    if (limit) {
      // When the usage cannot be read it counts as 0, so the whole limit is taken as room.
      const std::uint64_t used =
          NumberFile(folder + (h.version2 ? "/memory.current" : "/memory.usage_in_bytes")).value_or(0);
      room = std::min(room, Room(*limit, used));
    }
  }
  return room;
}

}  // namespace

std::uint64_t UsableMemoryBytesUnder(const std::string& folder) {
  // The files' absolute paths go under the folder ("/" itself: as they are).
  std::string root = folder;
  while (!root.empty() && root.back() == '/') root.pop_back();
  std::uint64_t bytes = kNoLimit;
  const std::optional<std::string> meminfo = ReadTextFile(root + "/proc/meminfo");
  std::optional<std::uint64_t> machine;
  if (meminfo) {
    machine = KilobyteField(*meminfo, "MemAvailable");
    if (!machine) machine = KilobyteField(*meminfo, "MemTotal");
  }
  // sysconf describes the real machine, so it is asked only when reading from "/"; under another
  // folder a missing meminfo sets no limit.
  if (!machine && root.empty()) {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long size = sysconf(_SC_PAGESIZE);
    if (pages > 0 && size > 0) machine = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size);
  }
  if (machine) bytes = *machine;
  for (const Hierarchy& h : cgroup::Hierarchies(root, "memory")) bytes = std::min(bytes, GroupRoom(root, h));
  const std::optional<std::string> limits = ReadTextFile(root + "/proc/self/limits");
  const std::optional<std::string> status = ReadTextFile(root + "/proc/self/status");
  if (limits) {
    // Without a status text both usages below count as 0, and the limits apply in full.
    const std::string own = status.value_or(std::string());
    if (const std::optional<std::uint64_t> as = SoftLimit(*limits, "Max address space"))
      bytes = std::min(bytes, Room(*as, KilobyteField(own, "VmSize").value_or(0)));
    if (const std::optional<std::uint64_t> data = SoftLimit(*limits, "Max data size"))
      bytes = std::min(bytes, Room(*data, KilobyteField(own, "VmData").value_or(0)));
  }
  return bytes;
}

std::uint64_t UsableMemoryBytes() {
  // Zero stands for "not set", so a figure of 0 cannot be imposed this way.
  if (const std::uint64_t set = g_forTests.load()) return set;
  std::string root;
  {
    // The lock covers only the copy of the folder name; the files are read after it is released.
    std::lock_guard lock(g_folderMutex);
    root = g_folderForTests;
  }
  return UsableMemoryBytesUnder(root.empty() ? std::string("/") : root);
}

void SetUsableMemoryForTests(std::uint64_t bytes) { g_forTests.store(bytes); }

void SetMemoryFolderForTests(const std::string& root) {
  std::lock_guard lock(g_folderMutex);
  g_folderForTests = root;
}
}  // namespace plat
