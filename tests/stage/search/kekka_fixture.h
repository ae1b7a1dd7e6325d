// What the tests of the repeated-search result list share: the cut of
// cut_section.h searched over a small grid of centres in stage 1 (Fsp 1.2
// normal, 1.0 earthquake), the headless desktop and message boxes, and the
// dialog run as the stage command runs it.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_point.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "platform/core/sheet_helpers.h"
#include "stage/search/enko_kekka_dlg.h"
#include "stage/search/search_dialogs.h"
#include "tests/support/cut_section.h"

namespace kekka_test {

using K = CStage1_EnkoKekkaDlg;

struct KekkaCase {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  cut_section::Section s;

  explicit KekkaCase(const cut_section::Grid& grid = cut_section::Grid{24, 32, 2, 24, 44, 2, 14, 26, 3}) : s(grid) {
    c()->SetPFs(1.2, 0);
    c()->SetPFs(1.0, 1);
    rep()->CalcLoop(nullptr, c());
  }
  CCase* c() { return s.c.get(); }
  CRepEngine* rep() { return s.Engine(); }
  CRepPoint* At(int row) { return rep()->GetSerialAt(row - 1); }
  int Run(std::function<void(DialogDriver&)> script, int stage = 1) {
    desk->ScriptDialog(K::IDD, std::move(script));
    return search::RunEnkoKekkaDlg(c(), nullptr, stage);
  }
  CString Box(size_t i) { return i < ui->Shown().size() ? ui->Shown()[i].text : CString("(none)"); }
  size_t Boxes() { return ui->Shown().size(); }
  int Runs(UINT id) {
    int n = 0;
    for (const auto& d : desk->Dialogs()) n += d.templateId == id ? 1 : 0;
    return n;
  }
  bool Sent(UINT message, WPARAM wParam) {
    for (const auto& m : ui->MainWindow()->Messages())
      if (m.message == message && m.wParam == wParam) return true;
    return false;
  }
};

inline CSpreadSheet60& Grid(DialogDriver& d) { return *d.Dialog().Item<CSpreadSheet60>(K::IDC_GRID); }

}  // namespace kekka_test
