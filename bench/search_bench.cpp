// The repeated circle search side by side with a bare ordinary-method kernel
// (bare_kernel.h) on the same sections, centres and radii: a 15 m cut over
// five strata and the same cut in one homogeneous soil, both with a water
// line, a distributed load on the crest and an earthquake coefficient,
// searched over 40 x 40 centres with 20 radii each (32 000 trial circles).
// Reports the circles per second of both and their ratio, the same of the
// exact kernel (exact_kernel.h: the bare loop with polygon strata and the
// program's roundings), the heap
// allocations per circle and the heap bytes per stored trial of the search,
// the search also with its circle path switched off, and what the path did
// (the share of circles it cut, its fallbacks per stage, the share of the
// stored trials it made); and the search's cost per trial on 10 x 10 to
// 160 x 160 grids over the same area; and the search on one worker thread
// and on eight beside the kernel, in wall-clock time, and the general way on
// one and on eight.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/bare_kernel.h"
#include "bench/exact_kernel.h"
#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/geometry/block_pool.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi_work.h"
#include "core/stability/circle/circle_path.h"
#include "core/stability/devy.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/search_threads.h"
#include "core/stability/slice_list.h"
#include "platform/core/ui.h"
#include "tests/support/cut_section.h"

// ---- Counting allocations (every operator new of the process) ----

// The replacements below pair malloc with free; the compiler cannot see that
// they are the process's operator new and delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Counted only while a one-thread search is measured: a counter that every
// allocation of eight worker threads bumps would tie them to one another.
std::atomic<bool> g_counting{false};
std::atomic<long long> g_allocations{0};
}

void* operator new(std::size_t n) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The thread's processor time: the machine the benchmarks run on is shared,
// and waiting for a processor is no part of either side's cost.
struct Clock {
  using time_point = double;
  static double now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
  }
};

// The heap held by objects: what malloc has handed out, less the blocks that
// wait on the free lists of the pooled records.
size_t HeapInUse() {
  size_t pooled = BlockPool<CDPoint>::FreeBlocks() * BlockPool<CDPoint>::BlockSize() +
                  BlockPool<CArc>::FreeBlocks() * BlockPool<CArc>::BlockSize() +
                  BlockPool<DEVY>::FreeBlocks() * BlockPool<DEVY>::BlockSize() +
                  BlockPool<CSpSuberiWork>::FreeBlocks() * BlockPool<CSpSuberiWork>::BlockSize() +
                  BlockPool<CRepPoint>::FreeBlocks() * BlockPool<CRepPoint>::BlockSize();
  const size_t used = mallinfo2().uordblks;
  return used > pooled ? used - pooled : 0;
}

double Seconds(Clock::time_point a, Clock::time_point b) { return b - a; }

// The kernel's view of a section of cut_section.h, read from its case.
bare::Section BareSection(CCase* c) {
  bare::Section s;
  auto* ground = static_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0));
  for (int i = 0; i < ground->GetSize(); ++i) s.ground.push_back({ground->GetAt(i)->x, ground->GetAt(i)->y});
  for (CShape* shape : *ground->GetPolyArray()) {
    auto* poly = static_cast<CSpTisoPoly*>(shape);
    double lower = 1e300;
    for (int i = 0; i < poly->GetSize(); ++i) lower = std::min(lower, poly->GetAt(i)->y);
    const CTisoProp& p = *poly->GetPropPtr();
    s.strata.push_back({lower, p.m_gammaT, p.m_gammaSat, p.m_c, p.m_phi});
  }
  std::sort(s.strata.begin(), s.strata.end(), [](const auto& a, const auto& b) { return a.lower > b.lower; });
  CShape* water = c->GetShape(SHAPE_WATER, 0);
  for (int i = 0; water && i < water->GetSize(); ++i) s.water.push_back({water->GetAt(i)->x, water->GetAt(i)->y});
  for (CShape* shape : *c->GetSpArray(SHAPE_LOAD)) {
    auto* l = static_cast<CSpKaju*>(shape);
    if (l->IsBunpu()) s.loads.push_back({l->m_x1, l->m_x2, l->m_q1, l->m_q2});
  }
  s.gammaW = CCase::GetGammaW();
  s.kh = c->IsQuake() ? c->GetKh() : 0;
  s.regular = CSliceList::GetRegDist();
  return s;
}

// The exact kernel's view: the same, with the strata as the polygons.
exact::Section ExactSection(CCase* c) {
  const bare::Section b = BareSection(c);
  exact::Section s;
  s.ground = b.ground;
  s.water = b.water;
  s.loads = b.loads;
  s.gammaW = b.gammaW;
  s.kh = b.kh;
  s.regular = b.regular;
  auto* ground = static_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0));
  for (CShape* shape : *ground->GetPolyArray()) {
    auto* poly = static_cast<CSpTisoPoly*>(shape);
    const CTisoProp& p = *poly->GetPropPtr();
    exact::Polygon out{{}, p.m_gammaT, p.m_gammaSat, p.m_c, p.m_phi};
    for (int i = 0; i < poly->GetSize(); ++i) out.ring.push_back({poly->GetAt(i)->x, poly->GetAt(i)->y});
    s.strata.push_back(std::move(out));
  }
  return s;
}

bare::Trials TrialsOf(const cut_section::Grid& g) { return {g.x0, g.x1, g.dx, g.y0, g.y1, g.dy, g.r0, g.r1, g.dr}; }

long CirclesOf(const cut_section::Grid& g) {
  auto count = [](double a, double b, double d) { return static_cast<long>((b - a) / d + 0.5) + 1; };
  return count(g.x0, g.x1, g.dx) * count(g.y0, g.y1, g.dy) * count(g.r0, g.r1, g.dr);
}

struct SearchRun {
  double seconds = 0;
  long trials = 0;
  long long allocations = 0;
  size_t bytes = 0;  // heap held by the results afterwards
  double minFs = 9e32;
  circle::PathCounters path;
};

// One search on one thread (the processor time of the calling thread is
// its whole cost), with the circle path on or off.
SearchRun RunSearch(cut_section::Section& section, bool path = true) {
  CRepEngine* e = section.Engine();
  // The earlier results dropped as a process set to one thread drops them
  // (on this thread: its free lists then hold their blocks for this run).
  const int threads = SearchThreadSetting();
  SetSearchThreads(1);
  e->DeleteResultAll();
  circle::SetPathEnabled(path);
  circle::ResetPathCounters();
  SearchRun out;
  const size_t heap = HeapInUse();
  const long long allocations = g_allocations.load();
  g_counting.store(true);
  const Clock::time_point t0 = Clock::now();
  e->CalcLoop(nullptr, section.c.get());
  out.seconds = Seconds(t0, Clock::now());
  g_counting.store(false);
  out.allocations = g_allocations.load() - allocations;
  const size_t after = HeapInUse();
  out.bytes = after > heap ? after - heap : 0;
  out.trials = e->GetTotalSize();
  out.path = circle::PathTotals();
  circle::SetPathEnabled(true);
  SetSearchThreads(threads);
  for (int i = 0; i < e->GetSerialSize(); ++i) {
    const double fs = e->GetSerialAt(i)->GetFs(0);
    if (fs != NO_VALUE) out.minFs = std::min(out.minFs, fs);
  }
  return out;
}

// Both on one section: the best processor time of each over the iterations.
void BM_SideBySide(benchmark::State& state) {
  plat::ScopedHeadlessUi ui;
  const auto soil = static_cast<cut_section::Soil>(state.range(0));
  const cut_section::Grid grid;
  cut_section::Section section(grid, soil);
  bare::Kernel kernel(BareSection(section.c.get()));
  exact::Kernel exactKernel(ExactSection(section.c.get()));
  const long circles = CirclesOf(grid);
  double bestSearch = 1e300, bestKernel = 1e300, bestOff = 1e300, bestExact = 1e300;
  SearchRun last;
  bare::Result bareResult;
  for (auto _ : state) {
    last = RunSearch(section);
    bestSearch = std::min(bestSearch, last.seconds);
    bestOff = std::min(bestOff, RunSearch(section, false).seconds);
    const Clock::time_point t0 = Clock::now();
    bareResult = kernel.Run(TrialsOf(grid));
    benchmark::DoNotOptimize(bareResult.checksum);
    bestKernel = std::min(bestKernel, Seconds(t0, Clock::now()));
    const Clock::time_point t1 = Clock::now();
    const bare::Result exactResult = exactKernel.Run(TrialsOf(grid));
    benchmark::DoNotOptimize(exactResult.checksum);
    bestExact = std::min(bestExact, Seconds(t1, Clock::now()));
  }
  const double searchRate = circles / bestSearch, kernelRate = circles / bestKernel;
  state.counters["exact kernel circles/s"] = circles / bestExact;
  state.counters["search/exact %"] = 100 * searchRate / (circles / bestExact);
  state.counters["search circles/s"] = searchRate;
  state.counters["kernel circles/s"] = kernelRate;
  state.counters["ratio %"] = 100 * searchRate / kernelRate;
  state.counters["allocs/circle"] = static_cast<double>(last.allocations) / static_cast<double>(circles);
  state.counters["allocs/trial"] = last.trials ? static_cast<double>(last.allocations) / last.trials : 0;
  state.counters["bytes/trial"] = last.trials ? static_cast<double>(last.bytes) / last.trials : 0;
  state.counters["search trials"] = static_cast<double>(last.trials);
  state.counters["kernel trials"] = static_cast<double>(bareResult.stored);
  state.counters["search min Fs"] = last.minFs;
  state.counters["kernel min Fs"] = bareResult.minFs;
  // The circle path: the search with it off, and what it did.
  const circle::PathCounters& p = last.path;
  const double reached = p.circles ? static_cast<double>(p.circles) : 1;
  state.counters["path off circles/s"] = circles / bestOff;
  state.counters["path on/off"] = bestOff / bestSearch;
  state.counters["path runs"] = static_cast<double>(p.pathRuns);
  state.counters["path cut %"] = 100 * static_cast<double>(p.cut) / reached;
  state.counters["cut fallbacks %"] = 100 * static_cast<double>(p.cutFallbacks) / reached;
  state.counters["slice fallbacks"] = static_cast<double>(p.sliceFallbacks);
  state.counters["depth objects"] = static_cast<double>(p.depthObjects);
  state.counters["path trials %"] = p.trials ? 100 * static_cast<double>(p.pathTrials) / p.trials : 0;
  state.SetLabel(std::string(soil == cut_section::Soil::kHomogeneous ? "homogeneous slope" : "five strata") +
                 (p.pathRuns ? "" : std::string(", path refused: ") + circle::RefusalName(p.lastRefusal)));
}
BENCHMARK(BM_SideBySide)
    ->Arg(static_cast<int>(cut_section::Soil::kFiveStrata))
    ->Arg(static_cast<int>(cut_section::Soil::kHomogeneous))
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// Searches in a row on one thread setting, for the best of them.
constexpr int kRunsPerSetting = 8;

// The search on 1 and on 8 worker threads and the kernel on one, the five
// strata, in wall-clock time (the best of the runs): the gain of the
// threads, and the threaded search beside the kernel on one core. A machine
// busy with other work shows less than its cores can give.
void BM_Cores(benchmark::State& state) {
  plat::ScopedHeadlessUi ui;
  const cut_section::Grid grid;
  cut_section::Section section(grid);
  bare::Kernel kernel(BareSection(section.c.get()));
  const long circles = CirclesOf(grid);
  using Wall = std::chrono::steady_clock;
  auto wall = [](Wall::time_point a) { return std::chrono::duration<double>(Wall::now() - a).count(); };
  const int before = SearchThreadSetting();
  double best[2] = {1e300, 1e300}, bestKernel = 1e300;
  long trials[2] = {0, 0};
  for (auto _ : state) {
    // Each setting in runs of its own, as a process that keeps its setting
    // runs search after search: the heap then holds what the last search on
    // those threads dropped.
    for (int k = 0; k < 2; ++k) {
      SetSearchThreads(k == 0 ? 1 : 8);
      for (int run = 0; run < kRunsPerSetting; ++run) {
        CRepEngine* e = section.Engine();
        e->DeleteResultAll();
        const Wall::time_point t0 = Wall::now();
        e->CalcLoop(nullptr, section.c.get());
        best[k] = std::min(best[k], wall(t0));
        trials[k] = e->GetTotalSize();
      }
    }
    const Wall::time_point t0 = Wall::now();
    const bare::Result r = kernel.Run(TrialsOf(grid));
    benchmark::DoNotOptimize(r.checksum);
    bestKernel = std::min(bestKernel, wall(t0));
  }
  SetSearchThreads(before);
  const double one = circles / best[0], eight = circles / best[1], bare = circles / bestKernel;
  state.counters["1 thread circles/s"] = one;
  state.counters["8 threads circles/s"] = eight;
  state.counters["kernel circles/s"] = bare;
  state.counters["8/1 threads"] = eight / one;
  state.counters["8 threads/kernel"] = eight / bare;
  state.counters["1 thread/kernel %"] = 100 * one / bare;
  state.counters["same trials"] = trials[0] == trials[1] ? 1 : 0;
}
BENCHMARK(BM_Cores)->Unit(benchmark::kMillisecond)->Iterations(3);

// The general way on 1 and on 8 worker threads (the circle path switched
// off, as the searches with a reinforcement pattern, a tension crack, limits,
// lines or back analysis run: each worker on its own copy of the case), the
// five strata, in wall-clock time (the best of the runs).
void BM_CoresGeneralWay(benchmark::State& state) {
  plat::ScopedHeadlessUi ui;
  const cut_section::Grid grid;
  cut_section::Section section(grid);
  const long circles = CirclesOf(grid);
  using Wall = std::chrono::steady_clock;
  const int before = SearchThreadSetting();
  circle::SetPathEnabled(false);
  double best[2] = {1e300, 1e300};
  long trials[2] = {0, 0};
  for (auto _ : state) {
    for (int k = 0; k < 2; ++k) {
      SetSearchThreads(k == 0 ? 1 : 8);
      for (int run = 0; run < kRunsPerSetting; ++run) {
        CRepEngine* e = section.Engine();
        e->DeleteResultAll();
        const Wall::time_point t0 = Wall::now();
        e->CalcLoop(nullptr, section.c.get());
        best[k] = std::min(best[k], std::chrono::duration<double>(Wall::now() - t0).count());
        trials[k] = e->GetTotalSize();
      }
    }
  }
  circle::SetPathEnabled(true);
  SetSearchThreads(before);
  state.counters["1 thread circles/s"] = circles / best[0];
  state.counters["8 threads circles/s"] = circles / best[1];
  state.counters["8/1 threads"] = best[0] / best[1];
  state.counters["same trials"] = trials[0] == trials[1] ? 1 : 0;
}
BENCHMARK(BM_CoresGeneralWay)->Unit(benchmark::kMillisecond)->Iterations(2);

// The search's cost per stored trial on n x n centres over the area of the
// 40 x 40 grid (five strata), the best of the runs. The largest grid runs
// twice, so that its best run, like the smaller grids' best, works in memory
// the process already holds: its first run also pays the system for the
// fresh pages of some 120 MB of stored trials (about a fifth more per trial).
void BM_CostPerTrial(benchmark::State& state) {
  plat::ScopedHeadlessUi ui;
  const int n = static_cast<int>(state.range(0));
  cut_section::Grid grid;
  grid.dx = grid.dy = 39.0 / (n - 1);
  grid.x1 = grid.x0 + 39;
  grid.y1 = grid.y0 + 39;
  cut_section::Section section(grid);
  SearchRun last;
  double best = 1e300;
  for (auto _ : state) {
    last = RunSearch(section);
    best = std::min(best, last.seconds);
  }
  state.counters["circles"] = static_cast<double>(CirclesOf(grid));
  state.counters["trials"] = static_cast<double>(last.trials);
  state.counters["us/trial"] = last.trials ? 1e6 * best / last.trials : 0;
  state.counters["us/circle"] = 1e6 * best / CirclesOf(grid);
  state.counters["bytes/trial"] = last.trials ? static_cast<double>(last.bytes) / last.trials : 0;
}
BENCHMARK(BM_CostPerTrial)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CostPerTrial)->Arg(160)->Unit(benchmark::kMillisecond)->Iterations(2);


}  // namespace

