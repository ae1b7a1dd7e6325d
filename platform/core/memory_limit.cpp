#include "platform/core/memory_limit.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace plat {
namespace {
std::atomic<std::uint64_t> g_forTests{0};
std::mutex g_folderMutex;
std::string g_folderForTests;

constexpr std::uint64_t kNoLimit = UINT64_MAX;

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// A whole decimal number; none for anything else ("max", "unlimited").
std::optional<std::uint64_t> Number(std::string_view word) {
  while (!word.empty() && (word.back() == '\n' || word.back() == ' ')) word.remove_suffix(1);
  std::uint64_t v = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (error != std::errc() || end != word.data() + word.size() || word.empty()) return std::nullopt;
  return v;
}

std::optional<std::uint64_t> NumberFile(const std::string& path) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) return std::nullopt;
  return Number(*text);
}

// The value of a "Name:   123 kB" line of /proc's meminfo or status, in bytes.
std::optional<std::uint64_t> KilobyteField(const std::string& text, std::string_view name) {
  for (std::string_view line : Lines(text)) {
    if (line.substr(0, name.size()) != name || line.substr(name.size(), 1) != ":") continue;
    const std::vector<std::string_view> words = Words(line.substr(name.size() + 1));
    if (words.empty()) return std::nullopt;
    const std::optional<std::uint64_t> kb = Number(words[0]);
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

// mountinfo writes a space, tab, newline or backslash of a path as \ooo.
std::string Unescape(std::string_view field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view digits = field.substr(i + 1, 3);
      if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        out += static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

// A control-group hierarchy that holds the memory controller: where it is
// mounted, and which of its groups the process is in.
struct Hierarchy {
  bool version2 = false;
  std::string mountRoot;  // the group the mount shows at its mount point
  std::string mountPoint;
  std::string group;  // the process's group, from /proc/self/cgroup
};

bool HasWord(std::string_view list, std::string_view word) {
  while (!list.empty()) {
    const size_t comma = list.find(',');
    if (list.substr(0, comma) == word) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

// The memory hierarchies that mountinfo lists, each with the process's group.
std::vector<Hierarchy> MemoryHierarchies(const std::string& root) {
  std::vector<Hierarchy> found;
  const std::optional<std::string> mounts = ReadFile(root + "/proc/self/mountinfo");
  const std::optional<std::string> groups = ReadFile(root + "/proc/self/cgroup");
  if (!mounts || !groups) return found;
  std::optional<std::string> group2, group1;
  for (std::string_view line : Lines(*groups)) {
    // "id:controllers:path"; version 2 is "0::path".
    const size_t a = line.find(':');
    const size_t b = a == std::string_view::npos ? a : line.find(':', a + 1);
    if (b == std::string_view::npos) continue;
    const std::string_view controllers = line.substr(a + 1, b - a - 1);
    const std::string path(line.substr(b + 1));
    if (line.substr(0, a) == "0" && controllers.empty())
      group2 = path;
    else if (HasWord(controllers, "memory"))
      group1 = path;
  }
  bool have1 = false, have2 = false;
  for (std::string_view line : Lines(*mounts)) {
    const std::vector<std::string_view> words = Words(line);
    const auto dash = std::find(words.begin(), words.end(), std::string_view("-"));
    if (words.size() < 5 || dash == words.end() || words.end() - dash < 4) continue;
    const std::string_view type = dash[1];
    const std::string_view options = dash[3];
    Hierarchy h;
    h.mountRoot = Unescape(words[3]);
    h.mountPoint = Unescape(words[4]);
    if (type == "cgroup2" && group2 && !have2) {
      h.version2 = true;
      h.group = *group2;
      have2 = true;
    } else if (type == "cgroup" && HasWord(options, "memory") && group1 && !have1) {
      h.group = *group1;
      have1 = true;
    } else {
      continue;
    }
    found.push_back(h);
  }
  return found;
}

// The least room left under the limits of the process's group and of every
// group above it that the mount shows.
std::uint64_t GroupRoom(const std::string& root, const Hierarchy& h) {
  const std::string top = root + h.mountPoint;
  // The group as a folder under the mount point; a group outside what the
  // mount shows (another namespace's path) is read at the mount point.
  std::string rel;
  const std::string base = h.mountRoot == "/" ? std::string() : h.mountRoot;
  if (h.group.compare(0, base.size(), base) == 0 && (h.group.size() == base.size() || h.group[base.size()] == '/'))
    rel = h.group.substr(base.size());
  while (!rel.empty() && rel.back() == '/') rel.pop_back();
  std::uint64_t room = kNoLimit;
  for (;;) {
    const std::string folder = top + rel;
    const std::optional<std::uint64_t> limit =
        NumberFile(folder + (h.version2 ? "/memory.max" : "/memory.limit_in_bytes"));
    if (limit) {
      const std::uint64_t used =
          NumberFile(folder + (h.version2 ? "/memory.current" : "/memory.usage_in_bytes")).value_or(0);
      room = std::min(room, Room(*limit, used));
    }
    if (rel.empty()) break;
    rel.erase(rel.rfind('/'));
  }
  return room;
}

}  // namespace

std::uint64_t UsableMemoryBytesUnder(const std::string& folder) {
  // The files' absolute paths go under the folder ("/" itself: as they are).
  std::string root = folder;
  while (!root.empty() && root.back() == '/') root.pop_back();
  std::uint64_t bytes = kNoLimit;
  const std::optional<std::string> meminfo = ReadFile(root + "/proc/meminfo");
  std::optional<std::uint64_t> machine;
  if (meminfo) {
    machine = KilobyteField(*meminfo, "MemAvailable");
    if (!machine) machine = KilobyteField(*meminfo, "MemTotal");
  }
  if (!machine && root.empty()) {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long size = sysconf(_SC_PAGESIZE);
    if (pages > 0 && size > 0) machine = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size);
  }
  if (machine) bytes = *machine;
  for (const Hierarchy& h : MemoryHierarchies(root)) bytes = std::min(bytes, GroupRoom(root, h));
  const std::optional<std::string> limits = ReadFile(root + "/proc/self/limits");
  const std::optional<std::string> status = ReadFile(root + "/proc/self/status");
  if (limits) {
    const std::string own = status.value_or(std::string());
    if (const std::optional<std::uint64_t> as = SoftLimit(*limits, "Max address space"))
      bytes = std::min(bytes, Room(*as, KilobyteField(own, "VmSize").value_or(0)));
    if (const std::optional<std::uint64_t> data = SoftLimit(*limits, "Max data size"))
      bytes = std::min(bytes, Room(*data, KilobyteField(own, "VmData").value_or(0)));
  }
  return bytes;
}

std::uint64_t UsableMemoryBytes() {
  if (const std::uint64_t set = g_forTests.load()) return set;
  std::string root;
  {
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
