// The stage-2 result list drawn by the Qt backend on the four worked
// candidates of the loop slope, left in desktop_out/ for a person to look at.
#include <gtest/gtest.h>

#include "stage/results/kekka_dlg.h"
#include "tests/core/stages/stg2_loop_slope.h"
#include "tests/desktop/grab_dialog.h"
#include "tests/desktop/grid_fit.h"

TEST(ResultListPicture, DrawnOnTheWorkedCandidates) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  stg2_loop::LoopSlope s;
  cattest::AddSyu(s.catalogue, cattest::NewSyu("K", {stg2_loop::Material("A", {"S0", "S1"})}));
  s.e->AddMatName("K", "A", "S0", "S1");
  s.c->SetPFs(1.2, 0);
  s.c->SetPFs(1.0, 1);
  s.e->CalcLoop(nullptr, s.c, &s.catalogue, nullptr);
  ASSERT_EQ(s.e->GetResultCount(), 4);
  CStage2_KekkaDlg dlg;
  dlg.SetDataPtr(nullptr, s.c, &s.catalogue, nullptr);
  desktop_test::Grab(dlg, "result_list_11060.png");
}

// The list shows each candidate's member kind whole ("異形棒鋼(SD345)").
TEST(ResultListPicture, TheColumnsShowTheirTextsWhole) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  stg2_loop::LoopSlope s;
  cattest::AddSyu(s.catalogue, cattest::NewSyu("異形棒鋼", {stg2_loop::Material("SD345", {"D19", "D22"})}));
  s.e->AddMatName("異形棒鋼", "SD345", "D19", "D22");
  s.c->SetPFs(1.2, 0);
  s.c->SetPFs(1.0, 1);
  s.e->CalcLoop(nullptr, s.c, &s.catalogue, nullptr);
  ASSERT_GT(s.e->GetResultCount(), 0);
  CStage2_KekkaDlg dlg;
  dlg.SetDataPtr(nullptr, s.c, &s.catalogue, nullptr);
  ASSERT_TRUE(dlg.Create(CStage2_KekkaDlg::IDD, nullptr));
  plat::qt::GrabDialog(dlg);
  EXPECT_EQ(desktop_test::DialogCutCells(dlg), "");
  dlg.DestroyWindow();
}
