// The circle search of the cut section (40 x 40 centres, 20 radii: 32 000
// circles) run ten times in one process, as an engineer runs search after
// search: on one worker thread and on eight, and the same after a search
// whose memory ran out (the allocation halfway through a whole search fails
// with std::bad_alloc, on whichever thread makes it, and the run gives back
// what it took). Each search is one iteration, in wall-clock time; the
// counters give the circles per second of the ten. And what a whole search
// does at its end to keep its memory for the next one.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/stability/rep_engine.h"
#include "core/stability/search_threads.h"
#include "platform/core/ui.h"
#include "tests/support/cut_section.h"

// ---- An operator new that can be told to fail ----

// The replacements below pair malloc with free; the compiler cannot see that
// they are the process's operator new and delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Counted only while asked (one untimed search), so that the eight threads of
// the timed searches share no counter.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
// Above 0: the allocations left until one fails.
std::atomic<long> g_failIn{0};

void* Allocate(std::size_t n) noexcept {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (g_failIn.load(std::memory_order_relaxed) > 0 && g_failIn.fetch_sub(1) == 1) return nullptr;
  return std::malloc(n ? n : 1);
}
}  // namespace

void* operator new(std::size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

constexpr int kSearches = 10;

long CirclesOf(const cut_section::Grid& g) {
  auto count = [](double a, double b, double d) { return static_cast<long>((b - a) / d + 0.5) + 1; };
  return count(g.x0, g.x1, g.dx) * count(g.y0, g.y1, g.dy) * count(g.r0, g.r1, g.dr);
}

void Searches(benchmark::State& state, bool afterFailed) {
  plat::ScopedHeadlessUi ui;
  const cut_section::Grid grid;
  cut_section::Section section(grid);
  const int before = SearchThreadSetting();
  SetSearchThreads(static_cast<int>(state.range(0)));
  CRepEngine* e = section.Engine();
  if (afterFailed) {
    // The allocations of a whole search, then a search whose allocation
    // halfway through fails.
    g_allocations.store(0);
    g_counting.store(true);
    e->CalcLoop(nullptr, section.c.get());
    g_counting.store(false);
    e->DeleteResultAll();
    g_failIn.store(g_allocations.load() / 2);
    const bool made = e->CalcLoop(nullptr, section.c.get());
    const bool failed = g_failIn.exchange(0) <= 0;
    if (made || !failed) state.SkipWithError("the search meant to fail was whole");
  }
  long trials = 0;
  for (auto _ : state) {
    e->DeleteResultAll();
    e->CalcLoop(nullptr, section.c.get());
    trials = e->GetTotalSize();
  }
  SetSearchThreads(before);
  state.SetItemsProcessed(state.iterations() * CirclesOf(grid));
  state.counters["stored trials"] = static_cast<double>(trials);
}

void BM_SearchRepeated(benchmark::State& state) { Searches(state, false); }
void BM_SearchRepeatedAfterFailed(benchmark::State& state) { Searches(state, true); }

// What a whole search does at its end, inside its time, to leave its memory
// to the next one (KeepSearchMemoryForNext: what the lists hold against the
// bound), timed once after each of ten searches (as the search's own end
// does, with its results held) on one and on eight threads, after ten
// searches on the other setting, as BM_Cores of talusk_bench runs them. It
// waits for no thread and walks no heap (the free chunks the C library
// holds after such searches took some 3 ms to count, a tenth of a search on
// eight threads).
void BM_SearchEnd(benchmark::State& state) {
  plat::ScopedHeadlessUi ui;
  cut_section::Section section{cut_section::Grid()};
  const int before = SearchThreadSetting();
  const int threads = static_cast<int>(state.range(0));
  CRepEngine* e = section.Engine();
  SetSearchThreads(threads == 1 ? 8 : 1);
  for (int run = 0; run < kSearches; ++run) {
    e->DeleteResultAll();
    e->CalcLoop(nullptr, section.c.get());
  }
  SetSearchThreads(threads);
  for (auto _ : state) {
    state.PauseTiming();
    e->DeleteResultAll();
    e->CalcLoop(nullptr, section.c.get());
    state.ResumeTiming();
    KeepSearchMemoryForNext();
  }
  SetSearchThreads(before);
  state.counters["kept MB"] = static_cast<double>(SearchListBytes()) / (1 << 20);
}

}  // namespace

BENCHMARK(BM_SearchRepeated)->Arg(1)->Arg(8)->Iterations(kSearches)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchRepeatedAfterFailed)
    ->Arg(1)
    ->Arg(8)
    ->Iterations(kSearches)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchEnd)->Arg(1)->Arg(8)->Iterations(kSearches)->UseRealTime()->Unit(benchmark::kMicrosecond);
