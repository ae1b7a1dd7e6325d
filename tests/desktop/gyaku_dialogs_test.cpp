// The back-analysis dialog and its sub-dialogs drawn by the Qt backend on a
// searched case, left in desktop_out/ for a person to look at.
#include <gtest/gtest.h>

#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg1_engine.h"
#include "platform/qt/qt_ui.h"
#include "stage/conditions/enko_gyaku_dlg.h"
#include "stage/conditions/gyaku_sub_dlgs.h"
#include "stage/conditions/gyaku_syousai_dlg.h"
#include "tests/core/stability/slope_case.h"
#include "tests/desktop/grab_dialog.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/cut_section.h"

// Runs a back-analysis search on a small cut section, then hands the same case to the dialogs that
// show it and grabs a picture of each. The inputs go into the stage-1 engine before the search,
// with the angle given twice in agreement: 20 degrees and its tangent, 0.36397.
// SetTisoToSouGyaku(true) must stay ahead of both CalcLoop and CalcGyakuCFai, and is switched back
// only after them. A search that leaves no results stops the test before any dialog is built. Each
// dialog that takes data gets it before its grab.
TEST(GyakuDialogs, DrawnOnASearchedCase) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  slope_test::SettingsGuard settings;
  cut_section::Section s{cut_section::Grid{24, 32, 2, 24, 44, 2, 14, 26, 3}};
  CCase* c = s.c.get();
  CStg1Engine* e = c->GetStg1EnginePtr();
  CRepEngine* rep = c->GetStg1RepGyakuEng();
  rep->CopyKeijyouSet(s.Engine());
  e->GyakuRepeat = 1;
  e->GyakuRepFs = 1.2;
  e->SetSouGyaku(1, 1);
  e->GyakuKotei = 1;
  e->GyakuInFai = 20;
  e->GyakuInTanFai = 0.36397;
  e->SetTisoToSouGyaku(true);
  rep->CalcLoop(nullptr, c);
  e->CalcGyakuCFai();
  e->SetTisoToSouGyaku(false);
  rep->SortSerial(0);
  ASSERT_GT(rep->GetSerialSize(), 0);
  CStage1_EnkoGyakuDlg gyaku;
  gyaku.SetDataPtr(c, nullptr);
  desktop_test::Grab(gyaku, "gyaku_11295.png");
  CStage1_FumeiSouDlg fumei;
  fumei.SetCasePtr(c);
  desktop_test::Grab(fumei, "gyaku_11299.png");
  CStage1_GyakuCFaiDlg cfai;
  cfai.SetCasePtr(c);
  desktop_test::Grab(cfai, "gyaku_11303.png");
  CStage1_GyakuHyoujiJoukenDlg hyouji;
  CRepKeyGyaku key;
  hyouji.SetRepKey(&key);
  desktop_test::Grab(hyouji, "gyaku_11301.png");
  CStage1_GyakuSyousaiDlg details;
  details.SetDataPtr(c, 0);
  desktop_test::Grab(details, "gyaku_11305.png");
}
