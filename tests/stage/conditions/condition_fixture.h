// What the tests of the condition dialogs share: a case of three strata
// under a planned ground, the headless desktop and message boxes, and the
// messages the main window got.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/case/case.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "tests/core/stability/slope_case.h"

namespace cond_test {

// Three horizontal strata under the ground (0,10)-(10,10)-(20,0)-(30,0):
// "表土" from 0 down to -2 over the whole width, then "砂礫層" and "岩盤".
inline slope_test::Section ThreeStrata() {
  slope_test::Section s = slope_test::Straight();
  s.strata = {
      {{{0, 10}, {10, 10}, {20, 0}, {30, 0}, {30, -2}, {0, -2}}, {"表土", 17.0, 18.0, 5.0, 25.0}},
      {{{0, -2}, {30, -2}, {30, -6}, {0, -6}}, {"砂礫層", 19.0, 20.0, 0.0, 35.0}},
      {{{0, -6}, {30, -6}, {30, -10}, {0, -10}}, {"岩盤", 22.0, 23.0, 50.0, 40.0}},
  };
  return s;
}

struct Env {
  slope_test::SettingsGuard settings;
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;

  CString Box(size_t i) { return i < ui->Shown().size() ? ui->Shown()[i].text : CString("(none)"); }
  size_t Boxes() { return ui->Shown().size(); }
  bool Sent(UINT message, WPARAM wParam) {
    for (const auto& m : ui->MainWindow()->Messages())
      if (m.message == message && m.wParam == wParam) return true;
    return false;
  }
  // The number of modal runs of a template so far.
  int Runs(UINT id) {
    int n = 0;
    for (const auto& d : desk->Dialogs()) n += d.templateId == id ? 1 : 0;
    return n;
  }
};

// The soil constants of stratum i of a case.
inline CTisoProp& Prop(CCase* c, int i) {
  return *static_cast<CSpTisoPoly*>(c->GetTisoPolyArray()->GetAt(i))->GetPropPtr();
}

}  // namespace cond_test
