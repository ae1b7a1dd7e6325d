#include "core/stability/search_threads.h"

#include <atomic>
#include <mutex>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
std::atomic<int> g_searchThreads{0};
}  // namespace

void SetSearchThreads(int n) { g_searchThreads.store(n < 0 ? 0 : n, std::memory_order_relaxed); }

int SearchThreadSetting() { return g_searchThreads.load(std::memory_order_relaxed); }

int SearchThreads() {
  const int n = SearchThreadSetting();
  if (n > 0) return n;
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? static_cast<int>(cores) : 1;
}

void KeepHeapForSearches() {
  static std::once_flag once;
  std::call_once(once, [] {
#if defined(__GLIBC__)
    // A search keeps tens of megabytes of trials and drops them before the
    // next one: let the heap hold up to 256 MB free at its top, and serve
    // blocks up to 32 MB from the heap itself rather than from mappings of
    // their own.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
  });
}
