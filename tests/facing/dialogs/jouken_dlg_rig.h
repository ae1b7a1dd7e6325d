// The facing-conditions dialog created on conditions of one facing kind with
// the five databases and a terrain, as the manager opens it, with the main
// window that receives its modified message.
#pragma once

#include <vector>

#include "facing/check/han_jouken.h"
#include "facing/check/han_tikei.h"
#include "facing/dialogs/han_jouken_dlg.h"
#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/main_messages.h"
#include "tests/facing/dialogs/facing_dialog_env.h"

namespace facing_dlg_test {

struct JoukenDlgRig {
  Env env;
  CWnd main;
  CHanJouken jouken;
  CHanDBWaku waku;
  CHanDBNiji niji;
  CHanDBFuki fuki;
  CHanDBCjm cjm;
  CHanDBBask bask;
  CHanTikei tikei;
  CHanJoukenDlg dlg;
  DialogDriver d{dlg};
  explicit JoukenDlgRig(int kind, int calc = 1) {
    env.ui->SetMainWindow(&main);
    jouken.m_nKindHan = kind;
    jouken.m_bCalc = calc;
  }
  ~JoukenDlgRig() {
    dlg.DestroyWindow();
    env.ui->SetMainWindow(nullptr);
  }
  // Creates the dialog; a tab other than -1 is then selected.
  void Open(int tab = -1) {
    dlg.SetData(&jouken, &waku, &niji, &fuki, &cjm, &bask, &tikei);
    ASSERT_TRUE(dlg.Create(CHanJoukenDlg::IDD));
    if (tab >= 0) { ASSERT_TRUE(d.Select(CHanJoukenDlg::IDC_TAB, tab)); }
  }
  DialogDriver PageDriver(UINT id) { return DialogDriver(*dlg.Page(id)); }
  // Leaves the current page for tab 0, which saves it into the working copy.
  void Leave() { ASSERT_TRUE(d.Select(CHanJoukenDlg::IDC_TAB, 0)); }
  std::vector<CString> Tabs() {
    std::vector<CString> t;
    auto* tab = dlg.Item<CTabCtrl>(CHanJoukenDlg::IDC_TAB);
    for (int i = 0; i < tab->GetItemCount(); ++i) t.push_back(tab->GetItemText(i));
    return t;
  }
  int Modified() const {
    int n = 0;
    for (const WindowMessage& m : main.Messages()) n += m.message == UM_SET_MODIFIED && m.wParam == 1 ? 1 : 0;
    return n;
  }
};

}  // namespace facing_dlg_test
