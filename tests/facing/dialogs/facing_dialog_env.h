// What the facing dialog tests share: the headless desktop and message
// boxes, and the message boxes shown so far.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/ui.h"

namespace facing_dlg_test {

struct Env {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;

  size_t Boxes() { return ui->Shown().size(); }
  CString Box(size_t i) { return i < ui->Shown().size() ? ui->Shown()[i].text : CString("(none)"); }
  CString LastBox() { return Boxes() ? ui->Shown().back().text : CString("(none)"); }
  int Runs(UINT id) {
    int n = 0;
    for (const auto& d : desk->Dialogs()) n += d.templateId == id ? 1 : 0;
    return n;
  }
};

}  // namespace facing_dlg_test
