#include "core/geometry/block_pool.h"

#include <atomic>

namespace block_pools {
namespace {
// The pooled classes noted so far. A slot is taken first and filled after:
// a walk skips a slot not yet filled.
constexpr int kClasses = 32;
struct Pooled {
  std::atomic<void (*)()> release{nullptr};
  std::atomic<std::size_t (*)()> held{nullptr};
};
Pooled g_pooled[kClasses];
std::atomic<int> g_taken{0};

template <class Visit>
void EachClass(Visit visit) {
  const int n = g_taken.load(std::memory_order_acquire);
  for (int i = 0; i < n && i < kClasses; ++i) visit(g_pooled[i]);
}
}  // namespace

void Register(void (*release)(), std::size_t (*held)()) noexcept {
  const int i = g_taken.fetch_add(1, std::memory_order_acq_rel);
  // More classes than slots cannot be: the pooled classes are few and fixed.
  if (i >= kClasses) return;
  g_pooled[i].held.store(held, std::memory_order_release);
  g_pooled[i].release.store(release, std::memory_order_release);
}

void ReleaseThreadBlocks() noexcept {
  EachClass([](Pooled& p) {
    if (void (*release)() = p.release.load(std::memory_order_acquire)) release();
  });
}

std::size_t ThreadBlockBytes() noexcept {
  std::size_t bytes = 0;
  EachClass([&](Pooled& p) {
    if (std::size_t (*held)() = p.held.load(std::memory_order_acquire)) bytes += held();
  });
  return bytes;
}
}  // namespace block_pools
