// What the tests of the estimate-condition dialogs share: the headless
// desktop and message boxes, a manager lent the application's tables, the
// conditions' bytes as the case file keeps them, and the pages of the open
// conditions dialog.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "estimate/dialogs/jouken_gaisan_dlg.h"
#include "estimate/master/esty_file.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/jouken_gaisan.h"
#include "platform/core/archive.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/grid_driver.h"
#include "platform/core/ui.h"

namespace jdtest {

// The conditions as the case file stores them (the live fields are not).
inline std::string Bytes(CJoukenGaisan& j) {
  CMemFile f;
  {
    CArchive ar(&f, CArchive::store);
    j.Serialize(ar, 1209);
  }
  return f.GetBytes();
}

struct Env {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  CEstyFile file;
  CEstyManager manager;
  int sources[7] = {0, 1, -1, -1, -1, -1, -1};

  Env() {
    file.SetAppPath("/opt/talusk/");
    manager.SetEstyPointer(&file);
  }
  CJoukenGaisan& J() { return manager.GetJoukenGaisan(); }
  // Conditions that pass the host's checks under the standard.
  void Ready(int kijun) {
    J().SekisanKijun = kijun;
    J().KapplerPitch = 3.0;
    J().SpacerPitch = 2.0;
    J().IsIsetu = 0;
  }
  void AddSoil(const char* geology, const char* soil, int kubun) {
    CGaisanDosituData d;
    d.PropName = geology;
    d.PropText = soil;
    d.PropColor = RGB(200, 120, 40);
    d.DosituKubun = kubun;
    J().AddDositu(d);
  }
  // Runs the conditions dialog with the script; its result.
  int Run(std::function<void(DialogDriver&, CJoukenGaisanDlg&)> script) {
    desk->ScriptDialog(CJoukenGaisanDlg::IDD, [script](DialogDriver& d) {
      script(d, static_cast<CJoukenGaisanDlg&>(d.Dialog()));
    });
    return manager.JoukenGaisanDlgShow(0, sources);
  }
  CString Box(size_t i) { return i < ui->Shown().size() ? ui->Shown()[i].text : CString("(none)"); }
  size_t Boxes() { return ui->Shown().size(); }
};

// The driver of a page of the open host.
inline DialogDriver Page(CJoukenGaisanDlg& host, int tab) { return DialogDriver(*host.GetPage(tab)); }
inline void SelectTab(DialogDriver& d, int tab) { d.Select(CJoukenGaisanDlg::IDC_TAB, tab); }

}  // namespace jdtest
