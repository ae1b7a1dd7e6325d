#include "tests/alloc_failure/failing_new.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace failing_new {
namespace {

// A thread's countdown counts only while it belongs to the current
// generation: FailNone moves every thread's out of it at once.
std::atomic<long> g_generation{1};
std::atomic<long> g_thrown{0};
// Whether the bytes left count, and how many are left.
std::atomic<bool> g_leaving{false};
std::atomic<long> g_left{0};
thread_local long t_left = 0;
thread_local long t_made = 0;
thread_local long t_generation = 0;

void* Allocate(std::size_t n) {
  if (t_generation != 0) {
    ++t_made;
    if (t_left > 0 && --t_left == 0 && t_generation == g_generation.load(std::memory_order_relaxed)) {
      t_generation = 0;
      g_thrown.fetch_add(1);
      return nullptr;
    }
  }
  void* p = std::malloc(n ? n : 1);
  if (p && g_leaving.load(std::memory_order_relaxed)) {
    const long taken = static_cast<long>(malloc_usable_size(p));
    if (g_left.fetch_sub(taken) < taken) {
      g_left.fetch_add(taken);
      std::free(p);
      g_thrown.fetch_add(1);
      return nullptr;
    }
  }
  return p;
}

void Free(void* p) noexcept {
  if (p && g_leaving.load(std::memory_order_relaxed)) g_left.fetch_add(static_cast<long>(malloc_usable_size(p)));
  std::free(p);
}

}  // namespace

void FailNthHere(long n) {
  t_left = n > 0 ? n : 0;
  t_made = 0;
  t_generation = g_generation.load();
}

void LeaveBytes(long bytes) {
  g_left.store(bytes > 0 ? bytes : 0);
  g_leaving.store(true);
}

void FailNone() {
  g_generation.fetch_add(1);
  g_leaving.store(false);
}

long FailuresThrown() { return g_thrown.load(); }

long AllocationsHere() { return t_made; }

}  // namespace failing_new

// The plain and array forms; the aligned ones stay the sanitizer's, each
// family freeing what it allocated.
void* operator new(std::size_t n) {
  if (void* p = failing_new::Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (void* p = failing_new::Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return failing_new::Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return failing_new::Allocate(n); }
void operator delete(void* p) noexcept { failing_new::Free(p); }
void operator delete[](void* p) noexcept { failing_new::Free(p); }
void operator delete(void* p, std::size_t) noexcept { failing_new::Free(p); }
void operator delete[](void* p, std::size_t) noexcept { failing_new::Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { failing_new::Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { failing_new::Free(p); }
