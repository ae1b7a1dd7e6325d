// What the tests of the arrangement result dialogs share: the hand-worked
// slope of the stage-2 loops (specified slip, one area, spacings 1.5 and
// 2.0 m, 2 rows of 6 m) run over one material with two sizes S0, S1, so the
// engine holds four candidates numbered 0-3 (S0 1.5, S0 2.0, S1 1.5, S1 2.0);
// Fsp 1.2 normal, 1.0 earthquake; the filters off unless a test turns them
// on; the headless desktop and message boxes.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/results/kekka_dlg.h"
#include "tests/core/reinforcement/catalogue_test_util.h"
#include "tests/core/stages/stg2_loop_slope.h"

namespace results_test {

using KD = CStage2_KekkaDlg;

struct ResultCase {
  stg2_loop::LoopSlope s;
  plat::ScopedHeadlessDesktop desk;

  ResultCase() {
    cattest::AddSyu(s.catalogue, cattest::NewSyu("K", {stg2_loop::Material("A", {"S0", "S1"})}));
    s.e->AddMatName("K", "A", "S0", "S1");
    c()->SetPFs(1.2, 0);
    c()->SetPFs(1.0, 1);
    s.e->CalcLoop(nullptr, c(), &s.catalogue, nullptr);
    s.e->ResultFilterFs = 0;
    s.e->ResultFilterHan = 0;
    ui().ClearShown();
  }
  CCase* c() { return s.c; }
  CStg2Engine* e() { return s.e; }
  HeadlessUi& ui() { return *s.ui; }
  CHokyoPattern* At(int i) { return e()->GetResultAt(i); }
  // Runs the result list with the script.
  int Run(std::function<void(DialogDriver&)> script) {
    desk->ScriptDialog(KD::IDD, std::move(script));
    CStage2_KekkaDlg dlg;
    dlg.SetDataPtr(nullptr, c(), &s.catalogue, nullptr);
    return static_cast<int>(dlg.DoModal());
  }
  CString Box(size_t i) { return i < ui().Shown().size() ? ui().Shown()[i].text : CString("(none)"); }
  size_t Boxes() { return ui().Shown().size(); }
  int Runs(UINT id) {
    int n = 0;
    for (const auto& d : desk->Dialogs()) n += d.templateId == id ? 1 : 0;
    return n;
  }
  int Sent(UINT message, WPARAM wParam) {
    int n = 0;
    for (const auto& m : ui().MainWindow()->Messages()) n += m.message == message && m.wParam == wParam ? 1 : 0;
    return n;
  }
  void ClearSent() { ui().MainWindow()->ClearMessages(); }
};

inline CSpreadSheet60& Grid(DialogDriver& d, int id = KD::IDC_GRID) {
  return *d.Dialog().Item<CSpreadSheet60>(id);
}
inline CString Cell(DialogDriver& d, long col, long row, int id = KD::IDC_GRID) {
  return sheet::GetTextStr(Grid(d, id), col, row);
}

}  // namespace results_test
