#include "core/stability/search_threads.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>

#include "core/geometry/block_pool.h"
#include "core/stability/ordered_pool.h"
#include "platform/core/cpu_limit.h"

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
  return plat::UsableCores();
}

void ForEachOnSearchThreads(int count, bool spread, const std::function<void(int)>& fn) {
  const int threads = count > 0 ? std::min(SearchThreads(), count) : 1;
  if (spread && threads > 1 && !OrderedPool::OnWorker()) {
    // A pool that cannot be had (the memory has run out) has run no item:
    // this thread then does them all.
    std::optional<OrderedPool> pool;
    try {
      pool.emplace(count, threads, [&](int, int k) { fn(k); });
    } catch (...) {
      pool.reset();
    }
    if (pool) {
      for (int k = 0; k < count; ++k) pool->Wait(k);
      return;
    }
  }
  for (int k = 0; k < count; ++k) fn(k);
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

void GiveBackSearchMemory() noexcept {
  if (OrderedPool::OnWorker()) return;
  block_pools::ReleaseThreadBlocks();
  try {
    OrderedPool::OnEachThread([] { block_pools::ReleaseThreadBlocks(); });
  } catch (...) {
    // The threads' lists stay until the next search's end.
  }
#if defined(__GLIBC__)
  // The heap keeps what a search frees while it runs (KeepHeapForSearches);
  // here the free pages of every arena go back.
  malloc_trim(0);
#endif
}

void KeepSearchMemoryForNext(std::size_t bound) noexcept {
  if (OrderedPool::OnWorker()) return;
  std::size_t kept = 0;
  try {
    kept = SearchListBytes();
  } catch (...) {
    // The lists could not be counted: they go back.
    GiveBackSearchMemory();
    return;
  }
  if (kept > bound) GiveBackSearchMemory();
}

std::size_t SearchListBytes() { return block_pools::ThreadBlockBytes() + OrderedPool::ThreadsListBytes(); }
