// The stage-2 design loop on the hand-worked reinforced slope of the tests
// (tests/core/stages/stg2_loop_slope.h), widened to many trial arrangements:
// spacings 0.5 to 3.0 m by 0.05 and lengths 3 to 9 m by 0.5 over three
// specifications (about 2 000 arrangements), on 1 and on 8 search threads,
// in wall-clock time (the best of the runs), and whether both kept the
// same number of arrangements.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "core/stability/search_threads.h"
#include "core/stages/stg2_engine.h"
#include "tests/core/stages/stg2_loop_slope.h"

namespace {

void BM_Stage2Loop(benchmark::State& state) {
  using Wall = std::chrono::steady_clock;
  const int before = SearchThreadSetting();
  double best[2] = {1e300, 1e300};
  int kept[2] = {0, 0};
  for (auto _ : state) {
    // Each setting in runs of its own, as a process that keeps its setting
    // runs loop after loop.
    for (int k = 0; k < 2; ++k)
      for (int run = 0; run < 4; ++run) {
        SetSearchThreads(k == 0 ? 1 : 8);
        stg2_loop::LoopSlope s;
        cattest::AddSyu(s.catalogue, cattest::NewSyu("K", {stg2_loop::Material("A", {"S0", "S1"}),
                                                           stg2_loop::Material("B", {"T0"})}));
        s.e->AddMatName("K", "A", "S0", "S1");
        s.e->AddMatName("K", "B", "T0", "T0");
        s.e->KankakuFrom = 0.5;
        s.e->KankakuTo = 3.0;
        s.e->KankakuPitch = 0.05;
        s.e->LFrom = 3.0;
        s.e->LTo = 9.0;
        s.e->LPitch = 0.5;
        const Wall::time_point t0 = Wall::now();
        s.e->CalcLoop(nullptr, s.c, &s.catalogue, nullptr);
        best[k] = std::min(best[k], std::chrono::duration<double>(Wall::now() - t0).count());
        kept[k] = s.e->GetResultCount();
      }
  }
  SetSearchThreads(before);
  state.counters["arrangements"] = kept[0];
  state.counters["1 thread s"] = best[0];
  state.counters["8 threads s"] = best[1];
  state.counters["8/1 threads"] = best[0] / best[1];
  state.counters["same count"] = kept[0] == kept[1] ? 1 : 0;
}
BENCHMARK(BM_Stage2Loop)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
