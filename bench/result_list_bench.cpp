// The repeated circle search of stage 1 run from its result list, as the
// window runs it (the run button of the list: the progress window of the
// calculation, the view repainted in its Qt window as the search marks it,
// then the list filled in its grid), beside the engine's own loop over the
// same grid without a window. Two grids, the second with twice the centres
// of the first. Qt draws offscreen (QT_QPA_PLATFORM=offscreen is set when
// no platform is named). Reports the stored circles, the list's rows and
// the view's repaints.
#include <benchmark/benchmark.h>

#include <QWidget>

#include "bench/main_view_canvas.h"
#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_ui.h"
#include "stage/search/enko_kekka_dlg.h"
#include "tests/support/cut_section.h"

namespace {

// The centre grids: 40 centres across at 1 m (range 0), or 79 at 0.5 m
// (range 1); 40 rows at 1 m, radii 12 to 31 m at 1 m.
cut_section::Grid GridOf(int doubled) {
  return cut_section::Grid{20, 59, doubled ? 0.5 : 1.0, 22, 61, 1, 12, 31, 1};
}

using bench_view::Qt;
using bench_view::View;

// The run button of the stage-1 result list in its window, with the view
// of the program behind it.
void BM_RunFromTheResultList(benchmark::State& state) {
  plat::qt::Backend& backend = Qt();
  cut_section::Section section(GridOf(static_cast<int>(state.range(0))));
  CCase* c = section.c.get();
  c->SetPFs(1.2, 0);
  c->SetPFs(1.0, 1);
  QWidget frame;
  frame.resize(1280, 820);
  frame.show();
  backend.Ui().Main().SetWidget(&frame);
  View view(&frame, c);
  // The list's requests to redraw the view mark it, as the program's do.
  backend.Ui().Main().SetHandler([&](UINT m, WPARAM w, LPARAM) -> LRESULT {
    if (m == WM_COMMAND && w == ID_REDRAW_CASE) view.Invalidate();
    return 0;
  });
  CStage1_EnkoKekkaDlg dlg;
  dlg.SetDataPtr(c, view.Inf(), 1);
  dlg.Create(CStage1_EnkoKekkaDlg::IDD);
  plat::qt::GrabDialog(dlg);
  DialogDriver d(dlg);
  int rows = 0;
  for (auto _ : state) {
    d.Click(CStage1_EnkoKekkaDlg::IDC_RUN);
    rows = static_cast<int>(dlg.Item<CSpreadSheet60>(CStage1_EnkoKekkaDlg::IDC_GRID)->GetMaxRows());
  }
  state.counters["stored"] = section.Engine()->GetTotalSize();
  state.counters["rows"] = rows;
  state.counters["repaints"] = benchmark::Counter(view.Paints(), benchmark::Counter::kAvgIterations);
  dlg.DestroyWindow();
  backend.Ui().Main().SetHandler(nullptr);
  backend.Ui().Main().SetWidget(nullptr);
}
BENCHMARK(BM_RunFromTheResultList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The engine's own loop over the same grid, without a window.
void BM_EngineLoop(benchmark::State& state) {
  plat::ScopedHeadlessUi ui;
  cut_section::Section section(GridOf(static_cast<int>(state.range(0))));
  for (auto _ : state) section.Engine()->CalcLoop(nullptr, section.c.get());
  state.counters["stored"] = section.Engine()->GetTotalSize();
}
BENCHMARK(BM_EngineLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
