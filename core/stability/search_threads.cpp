#include "core/stability/search_threads.h"

#include <atomic>
#include <thread>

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
