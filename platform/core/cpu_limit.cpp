#include "platform/core/cpu_limit.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/control_groups.h"

namespace plat {
namespace {
std::mutex g_mutex;
std::string g_folderForTests;
// The affinity's processors the tests give; 0: the thread's own.
int g_affinityForTests = 0;
// The quotas' cores read under the folder; none before the first read.
std::optional<int> g_quotaCores;

// quota / period rounded up, at least 1; none for no quota.
std::optional<int> QuotaCores(std::optional<std::uint64_t> quota, std::optional<std::uint64_t> period) {
  if (!quota || !period || *period == 0 || *quota == 0) return std::nullopt;
  // Rounded up without adding to the quota: a quota within one period of
  // 2^64 would wrap to a few cores.
  const std::uint64_t cores = *quota / *period + (*quota % *period != 0 ? 1 : 0);
  return static_cast<int>(std::min<std::uint64_t>(cores, INT_MAX));
}

// The least cores of the quotas of the process's groups and those above
// them; INT_MAX when none has one.
int GroupsCores(const std::string& root) {
  int cores = INT_MAX;
  for (const cgroup::Hierarchy& h : cgroup::Hierarchies(root, "cpu")) {
    for (const std::string& folder : cgroup::GroupFolders(root, h)) {
      std::optional<int> limit;
      if (h.version2) {
        // "quota period", or "max period" for none.
        if (const std::optional<std::string> text = cgroup::ReadTextFile(folder + "/cpu.max")) {
          const std::string_view first = std::string_view(*text).substr(0, text->find('\n'));
          const std::vector<std::string_view> words = cgroup::Words(first);
          if (words.size() >= 2) limit = QuotaCores(cgroup::Number(words[0]), cgroup::Number(words[1]));
        }
      } else {
        // A quota of -1 is none: it reads as no number.
        limit = QuotaCores(cgroup::NumberFile(folder + "/cpu.cfs_quota_us"),
                           cgroup::NumberFile(folder + "/cpu.cfs_period_us"));
      }
      if (limit) cores = std::min(cores, *limit);
    }
  }
  return cores;
}

std::string Root(const std::string& folder) {
  // The files' absolute paths go under the folder ("/" itself: as they are).
  std::string root = folder;
  while (!root.empty() && root.back() == '/') root.pop_back();
  return root;
}
}  // namespace

int AffinityCores() {
  // Sets large enough for the machine's processors, doubled while the
  // system finds the set too small.
  for (int size = std::max<long>(CPU_SETSIZE, sysconf(_SC_NPROCESSORS_CONF)); size <= (1 << 20); size *= 2) {
    cpu_set_t* set = CPU_ALLOC(size);
    if (!set) break;
    const size_t bytes = CPU_ALLOC_SIZE(size);
    CPU_ZERO_S(bytes, set);
    const int got = sched_getaffinity(0, bytes, set);
    const int count = got == 0 ? CPU_COUNT_S(bytes, set) : 0;
    CPU_FREE(set);
    if (got == 0 && count > 0) return count;
    if (got != 0 && errno != EINVAL) break;
  }
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(std::min<long>(online, INT_MAX)) : 1;
}

int UsableCoresUnder(const std::string& root, int affinity) {
  return std::max(1, std::min(affinity, GroupsCores(Root(root))));
}

int UsableCores() {
  int quota = INT_MAX, affinity = 0;
  {
    std::lock_guard lock(g_mutex);
    if (!g_quotaCores) g_quotaCores = GroupsCores(Root(g_folderForTests.empty() ? std::string("/") : g_folderForTests));
    quota = *g_quotaCores;
    affinity = g_affinityForTests;
  }
  return std::max(1, std::min(affinity > 0 ? affinity : AffinityCores(), quota));
}

void SetCoreFolderForTests(const std::string& root, int affinity) {
  std::lock_guard lock(g_mutex);
  g_folderForTests = root;
  g_affinityForTests = affinity > 0 ? affinity : 0;
  g_quotaCores.reset();
}
}  // namespace plat
