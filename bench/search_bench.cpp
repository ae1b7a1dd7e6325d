// The repeated circle search on a realistic section: a 15 m cut over five
// strata with a water line and a distributed load on the crest, searched
// over a 40 x 40 centre grid with 20 radii per centre (32 000 trial
// circles). Reports the trial circles per second and the heap memory that
// the stored results take per stored trial.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>

#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "platform/core/ui.h"
#include "tests/support/cut_section.h"

namespace {

size_t HeapInUse() {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks;
}

void BM_RepeatedCircleSearch(benchmark::State& state) {
  plat::ScopedHeadlessUi ui;
  cut_section::Section section;
  CRepEngine* e = section.Engine();
  const int circles = cut_section::kFullGridCircles;
  size_t trials = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    e->DeleteResultAll();
    const size_t before = HeapInUse();
    e->CalcLoop(nullptr, section.c.get());
    const size_t after = HeapInUse();
    trials = static_cast<size_t>(e->GetTotalSize());
    bytes = after > before ? after - before : 0;
  }
  state.counters["circles/s"] = benchmark::Counter(static_cast<double>(circles) * state.iterations(),
                                                    benchmark::Counter::kIsRate);
  state.counters["stored trials"] = static_cast<double>(trials);
  state.counters["bytes/trial"] = trials ? static_cast<double>(bytes) / static_cast<double>(trials) : 0;
  // The smallest safety factor found (trials without one take no part).
  double minFs = 9e32;
  for (int i = 0; i < e->GetSerialSize(); ++i) {
    const double fs = e->GetSerialAt(i)->GetFs(0);
    if (fs != NO_VALUE) minFs = std::min(minFs, fs);
  }
  state.counters["min Fs"] = minFs;
}
BENCHMARK(BM_RepeatedCircleSearch)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
