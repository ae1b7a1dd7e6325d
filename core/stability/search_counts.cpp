/*
 * Keeps process-wide atomic counters indexed by the Count enumerator; the array's size must grow
 * with that enum.
 */
#include "core/stability/search_counts.h"

#include <atomic>
#include <cstddef>

namespace search_counts {
namespace {
std::atomic<long long> g_counts[2];
}  // namespace

void Add(Count c) noexcept { g_counts[static_cast<std::size_t>(c)].fetch_add(1, std::memory_order_relaxed); }

long long Read(Count c) noexcept { return g_counts[static_cast<std::size_t>(c)].load(std::memory_order_relaxed); }
}  // namespace search_counts
