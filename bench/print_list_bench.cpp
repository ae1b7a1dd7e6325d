// The printed stage-1 report (cover, ground data and the search's result
// lists of both conditions) of the example project with its list made
// 100,000 and 582,959 rows long (29,902 pages), printed from the main window as the print command does it: the
// report laid out under its progress window, then each page drawn through
// the print layer's page loop on a recording context of its own (the
// headless printer without the record of every page's text the tests
// keep). The rows are the example's search rows repeated: the job's work
// and memory hang on the rows it lays out, not on what they hold. Reports,
// as counters, the process's resident memory before the print, at its peak
// (VmHWM reset through /proc/self/clear_refs) and after it, and after over
// before, which must stay within 1.10: the print gives its memory back.
// "Before" is after a print of the example's own report, so that what any
// print takes once is in it. Each print runs in a process of its own.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/application/talusk_app.h"
#include "app/window/main_frame.h"
#include "app/window/window_hooks.h"
#include "bench/process_memory.h"
#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "platform/core/desktop.h"
#include "platform/core/main_messages.h"
#include "platform/core/print_job.h"
#include "platform/core/print_pages.h"
#include "platform/core/print_service.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_manage.h"

namespace {

#ifndef TALUSK_SOURCE_DIR
#define TALUSK_SOURCE_DIR "."  // the build gives the source folder
#endif

std::string ExamplePath() {
  return (std::filesystem::path(TALUSK_SOURCE_DIR) / "examples" / "cut_slope.tl13").string();
}

// The headless printer, every page drawn on a context of its own.
class PageByPagePrint : public PrintServices {
 public:
  int drawn = 0;
  bool PrintJob(CInsAll3& job, const PrintFigures& figures) override {
    auto draw = [&](int page) {
      CRecordingDC dc;
      dc.SetPrinting(true);
      job.DrawPage(&dc, page, page);
      if (figures) figures(&dc, page);
      job.OnPrintEnd(&dc);
      ++drawn;
      return true;
    };
    return plat::PrintPagesWithProgress(1, job.GetPageCount(), draw) == plat::PagesPrinted::kAll;
  }
  bool PreviewJob(CInsAll3&, const PrintFigures&) override { return false; }
  bool PrintPage(const CString&, const PageDraw&) override { return false; }
};

struct Measured {
  long long before = -1, peak = -1, after = -1;
  int pages = 0;
};

// Opens the example, makes its list rows long and prints the report.
Measured PrintReport(int rows) {
  Measured m;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("print_list_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desktop;
  PageByPagePrint printer;
  plat::SetPrinting(&printer);
  {
    CWindowHooks hooks;
    CTaluskApp app;
    app.SetSettingsPath((dir / "settings.ini").string());
    app.SetUserDataFolder((dir / "user").string() + "/");
    app.SetWindowHooks(&hooks);
    if (app.InitInstance(0, nullptr) && app.OpenProjectPath(ExamplePath().c_str())) {
      CMainFrame* frame = hooks.GetMainFrame();
      CStageManage::ResetPrintSettings();
      CStageManage::SetPrnStage(1);
      for (int item : {11, 0, 2}) CStageManage::SetPrnForm(1, item, 1);
      CStageManage::SetCommonPrnFlag(4, 2);  // the lists of both conditions
      // The example's own report first: what any print takes once (the
      // command's memory reserve, the templates read) is in the memory before.
      frame->SendMessage(UM_PRINT, 0, 0);
      printer.drawn = 0;
      CRepEngine* engine = frame->GetActiveCase()->GetStg1RepEng();
      CPtrArray* serial = engine->GetSerial(false);
      std::vector<void*> kept;
      for (int i = 0; i < serial->GetSize(); ++i) kept.push_back(serial->GetAt(i));
      serial->RemoveAll();
      for (int i = 0; i < rows; ++i) serial->Add(kept[static_cast<size_t>(i) % kept.size()]);
      m.before = benchmemory::StatusBytes("VmRSS");
      benchmemory::ResetPeak();
      frame->SendMessage(UM_PRINT, 0, 0);
      m.peak = benchmemory::StatusBytes("VmHWM");
      m.after = benchmemory::StatusBytes("VmRSS");
      m.pages = printer.drawn;
      serial->RemoveAll();
      for (void* p : kept) serial->Add(p);
      CStageManage::ResetPrintSettings();
    }
    app.SetWindowHooks(nullptr);
  }
  plat::SetPrinting(nullptr);
  std::filesystem::remove_all(dir);
  return m;
}

Measured PrintReportAlone(int rows) {
  return benchmemory::MeasureAlone<Measured>([rows] { return PrintReport(rows); });
}

void BM_PrintStage1List(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  Measured m;
  for (auto _ : state) {
    m = PrintReportAlone(rows);
    if (m.pages <= 0) {
      state.SkipWithError("the report was not printed");
      break;
    }
  }
  constexpr double kMB = 1 << 20;
  state.counters["rows"] = rows;
  state.counters["pages"] = m.pages;
  state.counters["rss_before_MB"] = static_cast<double>(m.before) / kMB;
  state.counters["rss_peak_MB"] = static_cast<double>(m.peak) / kMB;
  state.counters["rss_after_MB"] = static_cast<double>(m.after) / kMB;
  state.counters["after_over_before"] = m.before > 0 ? static_cast<double>(m.after) / static_cast<double>(m.before) : 0;
}
BENCHMARK(BM_PrintStage1List)->Arg(100000)->Arg(582959)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
