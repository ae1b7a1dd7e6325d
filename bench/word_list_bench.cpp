// The Word stage-1 report (cover, ground data and the search's result list)
// of a list of 500,000 and of 1,000,000 rows, written by the program's own
// document writer into a .docx, as the Word output command writes it (the
// progress window headless). The rows are those of a run search of the cut
// section, repeated until the list is as long as asked: the writer's work
// and memory hang on the rows it writes, not on what they hold. Reports, as
// counters, the rows, the file's bytes, the process's peak memory growth
// while it writes (VmHWM reset through /proc/self/clear_refs, against the
// memory in use before) and that growth over the file's size and per row.
// Each report is written in a process forked for it after the search, so
// that each starts from the same memory; its growth is what any report
// costs (the template read and copied, the figure drawn) and what its rows
// cost.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "platform/core/arrays.h"
#include "platform/core/desktop.h"
#include "platform/core/ui.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage_manage.h"
#include "bench/process_memory.h"
#include "stage/word/stage_print_word.h"
#include "tests/support/cut_section.h"

namespace {

std::string ProgramFolder() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/";
}

// The cut section searched once: its trials are the rows repeated.
struct Searched {
  cut_section::Section s;
  std::vector<void*> trials;
  Searched() {
    plat::ScopedHeadlessUi ui;
    s.Engine()->CalcLoop(nullptr, s.c.get());
    CPtrArray* serial = s.Engine()->GetSerial(false);
    for (int i = 0; i < serial->GetSize(); ++i) trials.push_back(serial->GetAt(i));
  }
  // The list made rows long.
  void ListOf(int rows) {
    CPtrArray* serial = s.Engine()->GetSerial(false);
    serial->RemoveAll();
    for (int i = 0; i < rows; ++i) serial->Add(trials[static_cast<size_t>(i) % trials.size()]);
  }
};

Searched& Case() {
  static Searched searched;
  return searched;
}

// Writes the stage-1 report of a list of rows as the Word output command
// does; the peak memory growth while it writes, -1 when it wrote nothing.
struct Written {
  long long growth = -1;
  long long bytes = 0;
};
Written WriteReport(int rows) {
  Searched& searched = Case();
  searched.ListOf(rows);
  CCase* c = searched.s.c.get();
  CStageManage::ResetPrintSettings();
  for (int item : {11, 0, 2}) CStageManage::SetPrnForm(1, item, 1);
  // The list under the normal condition only.
  CStageManage::SetCommonPrnFlag(4, 0);
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  CStage1 stage;
  stage.SetCasePtr(c);
  CStagePrintWord writer;
  writer.SetCase(c);
  writer.SetStage(nullptr, &stage, nullptr, nullptr, nullptr);
  writer.SetPath(ProgramFolder() + "PrnFiles/");
  const std::string path = std::filesystem::temp_directory_path().string() + "/word_list_bench_" +
                           std::to_string(::getpid()) + ".docx";
  desk->ScriptFile(path.c_str());
  Written w;
  const long long before = benchmemory::StatusBytes("VmRSS");
  benchmemory::ResetPeak();
  const int result = writer.WordStart(1, 0, 0);
  const long long peak = benchmemory::StatusBytes("VmHWM");
  if (result == 1) {
    w.growth = peak - before;
    w.bytes = static_cast<long long>(std::filesystem::file_size(path));
  }
  std::filesystem::remove(path);
  CStageManage::ResetPrintSettings();
  return w;
}

// The report written in a child process forked for it, so that each
// measure starts from the same memory (the searched case, no report
// written before, nothing of an earlier one left in the allocator).
Written WriteReportAlone(int rows) {
  Case();
  return benchmemory::MeasureAlone<Written>([rows] { return WriteReport(rows); });
}

void BM_WordStage1List(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  Written w;
  for (auto _ : state) {
    w = WriteReportAlone(rows);
    if (w.growth < 0) {
      state.SkipWithError("the report was not written");
      break;
    }
  }
  state.counters["rows"] = rows;
  state.counters["file_MB"] = static_cast<double>(w.bytes) / (1 << 20);
  state.counters["peak_growth_MB"] = static_cast<double>(w.growth) / (1 << 20);
  state.counters["growth_per_file_byte"] = w.bytes > 0 ? static_cast<double>(w.growth) / static_cast<double>(w.bytes) : 0;
  state.counters["growth_per_row_B"] = static_cast<double>(w.growth) / rows;
}
BENCHMARK(BM_WordStage1List)->Arg(30000)->Arg(500000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
