// A table of 10,000 rows in the spreadsheet grid: filling it as a dialog
// does (painting off, a text into every cell of eight number columns, painting
// on) and scrolling it a page at a time in its Qt window, each page painted
// offscreen. Reports cells written per second and pages scrolled and painted
// per second.
#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QImage>
#include <QScrollBar>

#include <cstdlib>

#include "platform/core/dialog.h"
#include "platform/core/format.h"
#include "platform/core/grid.h"
#include "platform/qt/qt_ui.h"

namespace {
constexpr long kRows = 10000, kCols = 8;
enum { IDD_LONG = 90501, IDC_LONG = 1001 };

GridDesign LongDesign() {
  GridDesign d;
  d.rows = kRows;
  d.rowHeaderWidth = 6;
  for (long c = 1; c <= kCols; ++c)
    d.columns.push_back({.heading = Format("値 %ld\n(m)", c), .width = 9, .type = GRID_TYPE_NUMBER, .decimals = 3});
  return d;
}
const GridDesign kLong = LongDesign();
const DialogTemplate kLongDlg = {IDD_LONG, "長い表", 500, 300, {{CtlKind::Grid, IDC_LONG, "", 4, 4, 492, 292, 0, {}, &kLong}}};
const plat::DialogTemplateRegistrar kRegistered(kLongDlg);

void Fill(CSpreadSheet60& g) {
  g.SetReDraw(FALSE);
  for (long r = 1; r <= kRows; ++r) {
    g.SetRow(r);
    for (long c = 1; c <= kCols; ++c) {
      g.SetCol(c);
      g.SetText(Format("%.3f", r * 0.125 + c));
    }
  }
  g.SetReDraw(TRUE);
}

plat::qt::Backend& Qt() {
  static int argc = 0;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static plat::qt::Backend backend(argc, nullptr);
  return backend;
}

void BM_GridFill10000Rows(benchmark::State& state) {
  Qt();
  CDialog dlg(IDD_LONG);
  dlg.Create(IDD_LONG);
  plat::qt::GrabDialog(dlg);  // with its window, as in the program
  auto* g = dlg.Item<CSpreadSheet60>(IDC_LONG);
  for (auto _ : state) Fill(*g);
  state.counters["cells/s"] = benchmark::Counter(static_cast<double>(state.iterations() * kRows * kCols), benchmark::Counter::kIsRate);
  dlg.DestroyWindow();
}
BENCHMARK(BM_GridFill10000Rows)->Unit(benchmark::kMillisecond);

void BM_GridScrollPage(benchmark::State& state) {
  Qt();
  CDialog dlg(IDD_LONG);
  dlg.Create(IDD_LONG);
  plat::qt::GrabDialog(dlg);
  auto* g = dlg.Item<CSpreadSheet60>(IDC_LONG);
  Fill(*g);
  auto* area = static_cast<QAbstractScrollArea*>(plat::qt::ControlWidget(dlg, IDC_LONG));
  QImage page(area->viewport()->size(), QImage::Format_RGB32);
  long top = 1;
  for (auto _ : state) {
    // A page down by the scroll bar, then the window painted.
    top = top + g->GetVisibleRows() > kRows ? 1 : top + g->GetVisibleRows();
    area->verticalScrollBar()->setValue(static_cast<int>(top - 1));
    area->viewport()->render(&page);
  }
  state.counters["pages/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  dlg.DestroyWindow();
}
BENCHMARK(BM_GridScrollPage)->Unit(benchmark::kMicrosecond);
}  // namespace
