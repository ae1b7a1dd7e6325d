// The commentary and reference dialogs of the member design drawn by the Qt
// backend, left in desktop_out/ for a person to look at.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/core/dialog_driver.h"
#include "platform/qt/qt_ui.h"
#include "stage/conditions/contact_list_dlg.h"
#include "stage/conditions/kaisetu_fixed_dlg.h"
#include "stage/conditions/kaisetu_method_dlg.h"
#include "stage/conditions/sakkoutyou_check_dlg.h"
#include "stage/conditions/sankouti_futyaku_fsa_dlg.h"
#include "stage/conditions/sankouti_myu_dlg.h"
#include "stage/conditions/sankouti_myu_fa_dlg.h"
#include "stage/conditions/sankouti_sakkoukei_dlg.h"
#include "stage/controller/stage2.h"
#include "tests/core/stability/slope_case.h"
#include "tests/desktop/grab_dialog.h"
#include "tests/desktop/qt_env.h"

using desktop_test::Grab;

// Each dialog lives in its own block and is gone before the next one is made. The blocks share one
// case, so a setting changed on it stays changed for those that follow.
TEST(ReferenceDialogs, DrawnForThePerson) {
  int argc = 0;
  // Declared first and so destroyed last, after the case and every dialog.
  plat::qt::Backend backend(argc, nullptr);
  slope_test::SettingsGuard settings;
  slope_test::SlopeCase slope(slope_test::Straight());
  slope->SetKohoType(3);
  {
    CKaisetuAngleDlg dlg;
    dlg.SetKohoType(3);
    Grab(dlg, "reference_11402.png");
  }
  {
    CKaisetuNnfSlopeCalcDlg dlg;
    dlg.SetValues(70, 50, 10);
    Grab(dlg, "reference_11434.png");
  }
  {
    CKaisetuPartsDlg dlg;
    Grab(dlg, "reference_11526.png");
  }
  {
    CKaisetuHaitiEsnDlg dlg;
    Grab(dlg, "reference_11473.png");
  }
  {
    const int ids[5] = {0, 1, 2, -1, -1};
    CSankoutiFutyakuDlg dlg;
    dlg.SetSyutten(2, ids);
    Grab(dlg, "reference_11010.png");
  }
  {
    const int ids[4] = {0, 1, 2, 3};
    CSankoutiFsaDlg dlg;
    dlg.SetSyutten(3, ids);
    Grab(dlg, "reference_11012.png");
  }
  {
    CSankoutiSakkoukeiDlg dlg;
    dlg.SetKohoType(0, 0);
    Grab(dlg, "reference_11503.png");
  }
  {
    CSankoutiTensileDlg dlg;
    Grab(dlg, "reference_11129.png");
  }
  {
    CContactListDlg dlg;
    Grab(dlg, "reference_11514.png");
  }
  {
    CSakkoutyouCheckDlg dlg;
    // The dialog gets raw pointers to the case and its engine; slope outlives the block, so both
    // stay valid while it is drawn.
    dlg.SetDataPtr(slope.get(), slope->GetStg2EnginePtr());
    Grab(dlg, "reference_11495.png");
  }
  {
    CSankoutiMyuDlg dlg;
    dlg.SetCasePtr(slope.get());
    Grab(dlg, "reference_11150.png");
  }
  {
    // The fa-μ tab after a calculation.
    CStage2 stage;
    // Set before the dialog receives the case; being the last block, it changes no earlier
    // picture.
    slope->SetKohoType(0);
    CSankoutiMyuDlg dlg;
    dlg.SetCasePtr(slope.get());
    dlg.SetStagePtr(&stage);
    // Created here by hand because the page must be filled in and calculated before the picture is
    // taken.
    ASSERT_TRUE(dlg.Create(CSankoutiMyuDlg::IDD, nullptr));
    DialogDriver d(dlg);
    d.Select(CSankoutiMyuDlg::IDC_TAB, 1);
    // Reached only after the tab is selected, and driven by a driver of its own since the inputs
    // belong to the page, not to the outer dialog.
    DialogDriver page(*dlg.FaPage());
    page.Type(CSankoutiMyuFaDlg::IDC_L_FROM, "3.0");
    page.Type(CSankoutiMyuFaDlg::IDC_L_TO, "6.2");
    page.Type(CSankoutiMyuFaDlg::IDC_L_PITCH, "0.5");
    page.Type(CSankoutiMyuFaDlg::IDC_S_FROM, "1.5");
    page.Type(CSankoutiMyuFaDlg::IDC_AREA, "1.0");
    page.Click(CSankoutiMyuFaDlg::IDC_CALC);
    // From 3.0 in steps of 0.5 there are seven values up to 6.0, and 6.5 would pass the end of
    // 6.2; the expected count is one more than those seven.
    EXPECT_EQ(dlg.FaPage()->GetCount(), 8);
    const QImage img = plat::qt::GrabDialog(dlg);
    img.save(QString::fromStdString(desktop_test::OutputDir() + "/reference_11150_fa.png"));
    dlg.DestroyWindow();
  }
}
