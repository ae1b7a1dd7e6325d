// The stage-1 result list of a search in its Qt window, with the program's
// view behind it, offscreen: the arrow keys, Page Down and Up and the wheel
// in lists of about 100, 45,000 and 200,000 rows. Each step is the key or
// wheel event sent to the list's grid, then the window events dispatched,
// so that the grid and (when the active row changed) the view are painted.
// Reports the list's rows and the view's repaints per step, the view drawn
// again alone (the whole of it, and the picked result alone over the rest),
// the first paint after a fill and a header click; and in those lists and
// one of about 580,000 rows a tick in a registration box, a click on
// another row and the register button.
#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

#include <map>
#include <memory>

#include "bench/main_view_canvas.h"
#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"
#include "platform/qt/qt_ui.h"
#include "stage/search/enko_kekka_dlg.h"
#include "tests/support/cut_section.h"

namespace {
using bench_view::View;

// The centre grids of the lists (about 100, 45,000, 200,000 and 580,000 of
// their circles cut the slope and are listed).
cut_section::Grid GridOf(int size) {
  switch (size) {
    case 0: return cut_section::Grid{24, 28, 1, 24, 27, 1, 14, 26, 3};
    case 1: return cut_section::Grid{20, 59, 0.05, 22, 42, 2, 12, 32, 2};
    case 2: return cut_section::Grid{20, 59, 0.02, 22, 42, 1, 12, 32, 2};
    default: return cut_section::Grid{20, 59, 0.01, 22, 42, 1, 12, 32, 1.5};
  }
}

// A searched section, its view and its result list open, made once for
// each size and kept to the end of the process (a search of 200,000
// circles takes a while; the windows outlive the benchmarks).
struct OpenList {
  std::unique_ptr<cut_section::Section> section;
  std::unique_ptr<QWidget> frame;
  std::unique_ptr<View> view;
  std::unique_ptr<CStage1_EnkoKekkaDlg> dlg;
  QAbstractScrollArea* grid = nullptr;
  long rows = 0;
};

OpenList& ListOf(int size) {
  static auto* made = new std::map<int, std::unique_ptr<OpenList>>;
  std::unique_ptr<OpenList>& l = (*made)[size];
  if (l) return *l;
  bench_view::Qt();
  l = std::make_unique<OpenList>();
  l->section = std::make_unique<cut_section::Section>(GridOf(size));
  CCase* c = l->section->c.get();
  c->SetPFs(1.2, 0);
  c->SetPFs(1.0, 1);
  l->section->Engine()->CalcLoop(nullptr, c);
  // The stage-1 command marks the list open while it runs its dialog: the
  // view then draws the search's results with the active row's circle.
  c->GetStg1EnginePtr()->EnkoShow = true;
  l->frame = std::make_unique<QWidget>();
  l->frame->resize(1280, 820);
  l->frame->show();
  l->view = std::make_unique<View>(l->frame.get(), c);
  l->dlg = std::make_unique<CStage1_EnkoKekkaDlg>();
  l->dlg->SetDataPtr(c, l->view->Inf(), 1);
  return *l;
}

// Shows the list of the size with the main window's redraw request
// reaching its view, the active cell in the middle of the list.
OpenList& Show(int size) {
  OpenList& l = ListOf(size);
  plat::qt::Backend& backend = bench_view::Qt();
  backend.Ui().Main().SetWidget(l.frame.get());
  View* view = l.view.get();
  backend.Ui().Main().SetHandler([view](UINT m, WPARAM w, LPARAM) -> LRESULT {
    if (m == WM_COMMAND && w == ID_REDRAW_CASE) view->Invalidate();
    if (m == UM_REDRAW_MARK) view->RedrawMark();
    return 0;
  });
  if (!l.grid) {
    l.dlg->Create(CStage1_EnkoKekkaDlg::IDD);
    plat::qt::GrabDialog(*l.dlg);
    l.grid = static_cast<QAbstractScrollArea*>(plat::qt::ControlWidget(*l.dlg, CStage1_EnkoKekkaDlg::IDC_GRID));
  }
  auto* g = l.dlg->Item<CSpreadSheet60>(CStage1_EnkoKekkaDlg::IDC_GRID);
  l.rows = g->GetMaxRows();
  const long middle = (l.rows + 1) / 2;
  g->SetActiveCell(CStage1_EnkoKekkaDlg::COL_X, middle);
  g->SetTopRow(middle - 5);
  l.grid->setFocus();
  QCoreApplication::processEvents();
  return l;
}

void Key(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
}

void Wheel(QAbstractScrollArea* area, int delta) {
  QWidget* vp = area->viewport();
  const QPointF at(60, 80);
  QWheelEvent wheel(at, vp->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
  QCoreApplication::sendEvent(vp, &wheel);
}

// Steps forth and back: 30 steps one way, then 30 the other, each
// dispatched and painted.
template <class Step>
void Steps(benchmark::State& state, Step step) {
  OpenList& l = Show(static_cast<int>(state.range(0)));
  const int paints = l.view->Paints();
  long n = 0;
  for (auto _ : state) {
    step(l, (n++ / 30) % 2 == 0);
    QCoreApplication::processEvents();
  }
  state.counters["rows"] = static_cast<double>(l.rows);
  state.counters["view paints/step"] = benchmark::Counter(l.view->Paints() - paints, benchmark::Counter::kAvgIterations);
}

// Down and Up: another row, whose circle the view marks.
void BM_ListArrowDownUp(benchmark::State& state) {
  Steps(state, [](OpenList& l, bool forth) { Key(l.grid, forth ? Qt::Key_Down : Qt::Key_Up); });
}
// Right and Left: along the row, the view as it was.
void BM_ListArrowRightLeft(benchmark::State& state) {
  Steps(state, [](OpenList& l, bool forth) { Key(l.grid, forth ? Qt::Key_Right : Qt::Key_Left); });
}
void BM_ListPageDownUp(benchmark::State& state) {
  Steps(state, [](OpenList& l, bool forth) { Key(l.grid, forth ? Qt::Key_PageDown : Qt::Key_PageUp); });
}
// A wheel step of three rows down, then up: the rows scroll, the active cell stays.
void BM_ListWheel(benchmark::State& state) {
  Steps(state, [](OpenList& l, bool forth) { Wheel(l.grid, forth ? -120 : 120); });
}
// The view drawn again alone, as every change but the picked result's
// draws it.
void BM_ViewRedraw(benchmark::State& state) {
  Steps(state, [](OpenList& l, bool) { l.view->Invalidate(); });
}
// The view after a change of the picked result alone, as each step to
// another row draws it: what a move costs beyond the list's own part.
void BM_ViewRedrawMark(benchmark::State& state) {
  Steps(state, [](OpenList& l, bool) { l.view->RedrawMark(); });
}
// A header click: the list sorted by Fs, filled again and painted, the
// columns fitted to it (from the rows in view and a sample).
void BM_ListHeaderClick(benchmark::State& state) {
  OpenList& l = Show(static_cast<int>(state.range(0)));
  auto* g = l.dlg->Item<CSpreadSheet60>(CStage1_EnkoKekkaDlg::IDC_GRID);
  for (auto _ : state) {
    g->UserClick(CStage1_EnkoKekkaDlg::COL_FS, 0);
    QCoreApplication::processEvents();
  }
  state.counters["rows"] = static_cast<double>(l.rows);
}
// The first paint after the list's contents changed, as after its fill:
// the columns fitted to the headings, the rows in view and a sample.
void BM_ListPaintAfterAFill(benchmark::State& state) {
  OpenList& l = Show(static_cast<int>(state.range(0)));
  auto* g = l.dlg->Item<CSpreadSheet60>(CStage1_EnkoKekkaDlg::IDC_GRID);
  for (auto _ : state) {
    g->SetCol(CStage1_EnkoKekkaDlg::COL_X);
    g->SetRow(1);
    g->SetText(g->GetText());
    QCoreApplication::processEvents();
  }
  state.counters["rows"] = static_cast<double>(l.rows);
}
// A tick in a registration box: A on one row, then on the next (A moves
// there: two rows change), painted, the view drawn again.
void BM_ListTick(benchmark::State& state) {
  OpenList& l = Show(static_cast<int>(state.range(0)));
  auto* g = l.dlg->Item<CSpreadSheet60>(CStage1_EnkoKekkaDlg::IDC_GRID);
  const long row = (l.rows + 1) / 2;
  long n = 0;
  for (auto _ : state) {
    g->UserClick(CStage1_EnkoKekkaDlg::COL_A, row + (n++ % 2));
    QCoreApplication::processEvents();
  }
  state.counters["rows"] = static_cast<double>(l.rows);
}
// A click on a value of another row: the row picked, its circle marked in
// the view.
void BM_ListRowClick(benchmark::State& state) {
  OpenList& l = Show(static_cast<int>(state.range(0)));
  auto* g = l.dlg->Item<CSpreadSheet60>(CStage1_EnkoKekkaDlg::IDC_GRID);
  const long row = (l.rows + 1) / 2;
  long n = 0;
  for (auto _ : state) {
    g->UserClick(CStage1_EnkoKekkaDlg::COL_FS, row + (n++ % 2));
    QCoreApplication::processEvents();
  }
  state.counters["rows"] = static_cast<double>(l.rows);
}
// The register button with A ticked on a row: the slip written into the
// case and the list closed. Each time on a list of its own, opened (and
// ticked) outside the time.
void BM_ListRegister(benchmark::State& state) {
  OpenList& l = Show(static_cast<int>(state.range(0)));
  CCase* c = l.section->c.get();
  for (auto _ : state) {
    state.PauseTiming();
    // The row registered last time opens unticked.
    c->GetStg1RepEng()->GetSerialAt(static_cast<int>((l.rows + 1) / 2) - 1)->SetABC(-1);
    auto dlg = std::make_unique<CStage1_EnkoKekkaDlg>();
    dlg->SetDataPtr(c, l.view->Inf(), 1);
    dlg->Create(CStage1_EnkoKekkaDlg::IDD);
    plat::qt::GrabDialog(*dlg);
    dlg->ShowWindow(SW_SHOW);
    QCoreApplication::processEvents();
    auto* g = dlg->Item<CSpreadSheet60>(CStage1_EnkoKekkaDlg::IDC_GRID);
    g->UserClick(CStage1_EnkoKekkaDlg::COL_A, (l.rows + 1) / 2);
    if (sheet::GetTextStr(*g, CStage1_EnkoKekkaDlg::COL_A, (l.rows + 1) / 2) != "1") {
      state.SkipWithError("the tick was not taken");
      break;
    }
    QCoreApplication::processEvents();
    state.ResumeTiming();
    DialogDriver(*dlg).Click(CStage1_EnkoKekkaDlg::IDC_REGISTER);
    QCoreApplication::processEvents();
    state.PauseTiming();
    if (!dlg->HasEnded()) state.SkipWithError("the list did not close");
    dlg.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(l.rows);
}
BENCHMARK(BM_ListTick)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListRowClick)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListRegister)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ListArrowDownUp)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListArrowRightLeft)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListPageDownUp)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListWheel)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewRedraw)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewRedrawMark)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListPaintAfterAFill)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListHeaderClick)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
