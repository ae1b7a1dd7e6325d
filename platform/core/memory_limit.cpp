#include "platform/core/memory_limit.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

namespace plat {
namespace {
std::atomic<std::uint64_t> g_forTests{0};

void Lower(std::uint64_t& bytes, int resource) {
  rlimit limit{};
  if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
  bytes = std::min<std::uint64_t>(bytes, limit.rlim_cur);
}
}  // namespace

std::uint64_t UsableMemoryBytes() {
  if (const std::uint64_t set = g_forTests.load()) return set;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long size = sysconf(_SC_PAGESIZE);
  std::uint64_t bytes = pages > 0 && size > 0 ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size)
                                              : UINT64_MAX;
  Lower(bytes, RLIMIT_AS);
  Lower(bytes, RLIMIT_DATA);
  return bytes;
}

void SetUsableMemoryForTests(std::uint64_t bytes) { g_forTests.store(bytes); }
}  // namespace plat
