// The repeated-search result list and the specified-slip calculation drawn
// by the Qt backend on cases (the example's stage-3 list among them), left
// in desktop_out/ for a person to look at.
#include <gtest/gtest.h>

#include "app/application/talusk_app.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/stages/stg1_engine.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "platform/core/ui.h"
#include "stage/conditions/gyaku_select_dlg.h"
#include "stage/conditions/sitei_keisan_dlg.h"
#include "stage/search/enko_kekka_dlg.h"
#include "tests/core/stability/slope_case.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/grab_dialog.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/cut_section.h"

using desktop_test::Grab;

TEST(SearchDialogsPicture, SpecifiedSlipWithItsBackCalculation) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  slope_test::SettingsGuard settings;
  slope_test::Section section = slope_test::Straight();
  section.strength = 0;
  slope_test::SlopeCase slope(section);
  slope->SetQuake(1);
  slope->SetKh(0.15);
  slope->SetPFs(1.2, 0);
  slope->SetPFs(1.0, 1);
  slope->SetGyakuC(8, 0);
  slope->SetGyakuFai(28, 0);
  slope->GetStg1EnginePtr()->SiteiFs0 = 1.2;
  CStage1_SiteiKeisanDlg dlg;
  dlg.SetDataPtr(slope.get(), nullptr);
  Grab(dlg, "search_11020.png");
  CGyakuSelectDlg ask;
  ask.SetEditItem(0);
  Grab(ask, "search_11056.png");
}

TEST(SearchDialogsPicture, ResultListsOfBothStages) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  plat::ScopedHeadlessUi ui;
  const int drawEnko = CRepMesh::IsDrawEnko();
  cut_section::Section s{cut_section::Grid{24, 32, 2, 24, 44, 2, 14, 26, 3}};
  s.c->SetPFs(1.2, 0);
  s.c->SetPFs(1.0, 1);
  s.Engine()->CalcLoop(nullptr, s.c.get());
  s.Engine()->GetSerialAt(2)->SetABC(0);
  {
    CStage1_EnkoKekkaDlg dlg;
    dlg.SetDataPtr(s.c.get(), nullptr, 1);
    Grab(dlg, "search_11028_stage1.png");
  }
  s.c->SetKohoType(3);
  {
    CStage1_EnkoKekkaDlg dlg;
    dlg.SetDataPtr(s.c.get(), nullptr, 3);
    Grab(dlg, "search_11028_stage3.png");
  }
  // The lists drew their circles while open; once gone, the later drawings
  // of the process are drawn as before.
  EXPECT_EQ(CRepMesh::IsDrawEnko(), drawEnko);
}

// The example's stage-3 result list, as the stage-3 search command opens it,
// its grid scrolled to the columns of the safety factors, the member force
// and the facing judgement.
TEST(SearchDialogsPicture, ExampleStageThreeList) {
  desktop_test::ExampleApp e;
  ASSERT_TRUE(e.Open());
  const int drawEnko = CRepMesh::IsDrawEnko();
  CCase* c = e.app.GetCaseArray().GetCase(0);
  ASSERT_NE(c, nullptr);
  ASSERT_GT(c->GetStg3RepEng()->GetSerialSize(), 0);
  CStage1_EnkoKekkaDlg dlg;
  dlg.SetDataPtr(c, nullptr, 3);
  ASSERT_TRUE(static_cast<CDialog&>(dlg).Create(CStage1_EnkoKekkaDlg::IDD, nullptr));
  dlg.Item<CSpreadSheet60>(CStage1_EnkoKekkaDlg::IDC_GRID)->SetLeftCol(CStage1_EnkoKekkaDlg::COL_T);
  plat::qt::GrabDialog(dlg).save(QString::fromStdString(desktop_test::OutputDir() + "/search_11028_example_stage3.png"));
  dlg.DestroyWindow();
  EXPECT_EQ(CRepMesh::IsDrawEnko(), drawEnko);
  e.app.ExitInstance();
}
