// Saving a large project: the case of the search benchmark (a 15 m cut over
// five strata) searched over 40 x 40 centres with 20 radii, its stored trials
// written through the safe file and the archive as a project save writes
// them, the case repeated until the file holds about 100 MB (ten searched
// cases of a project reach that). Reports the bytes written, the seconds and
// the megabytes per second, from the first byte to the file in place.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/case/case.h"
#include "core/geometry/library_globals.h"
#include "core/stability/rep_engine.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/support/cut_section.h"

namespace {

void BM_SaveLargeProject(benchmark::State& state) {
  using Wall = std::chrono::steady_clock;
  cut_section::Section section;
  section.Engine()->CalcLoop(nullptr, section.c.get());
  _talSetDocVer(_talGetDocVer());
  // One case's bytes, to know how many copies make 100 MB.
  const std::string probe = (std::filesystem::temp_directory_path() / "talusk_save_bench_probe.bin").string();
  plat::WriteArchiveFile(CString(probe), [&](CArchive& ar) { section.c->Serialize(ar); });
  const auto oneCase = std::filesystem::file_size(probe);
  std::filesystem::remove(probe);
  const int copies = static_cast<int>(100.0e6 / static_cast<double>(oneCase)) + 1;

  const std::string path = (std::filesystem::temp_directory_path() / "talusk_save_bench.tl13").string();
  double best = 1e300;
  std::uintmax_t bytes = 0;
  for (auto _ : state) {
    const Wall::time_point t0 = Wall::now();
    plat::WriteArchiveFile(CString(path), [&](CArchive& ar) {
      for (int i = 0; i < copies; ++i) section.c->Serialize(ar);
    });
    const double seconds = std::chrono::duration<double>(Wall::now() - t0).count();
    best = std::min(best, seconds);
    bytes = std::filesystem::file_size(path);
  }
  std::filesystem::remove(path);
  state.counters["trials"] = section.Engine()->GetTotalSize();
  state.counters["MB"] = static_cast<double>(bytes) / 1.0e6;
  state.counters["best_s"] = best;
  state.counters["MB_per_s"] = static_cast<double>(bytes) / 1.0e6 / best;
}
BENCHMARK(BM_SaveLargeProject)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
