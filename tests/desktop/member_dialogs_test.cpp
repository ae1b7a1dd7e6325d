// The member-spec and member-condition windows of stage 2 drawn by the Qt
// backend on a case and a small catalogue, left in desktop_out/ for a person
// to look at.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/core/dialog_driver.h"
#include "stage/members/kikaku_dlg.h"
#include "stage/members/parts_dlg.h"
#include "stage/members/rf_jouken_dlg.h"
#include "tests/desktop/grab_dialog.h"
#include "tests/desktop/grid_fit.h"
#include "tests/stage/members/members_fixture.h"

TEST(MemberDialogs, DrawnOnACase) {
  int argc = 0;
  // The backend and the data below are declared ahead of the dialogs' blocks. Locals are destroyed
  // in reverse order, so they outlive each dialog that is handed a raw pointer to them.
  plat::qt::Backend backend(argc, nullptr);
  slope_test::SettingsGuard settings;
  slope_test::SlopeCase slope(cond_test::ThreeStrata());
  std::unique_ptr<CKikaku> kikaku = members_test::SmallCatalogue();
  CPartsPeculiar parts;
  slope->GetStg2EnginePtr()->AddMatName("異形棒鋼", "SD345", "D13", "D19");
  {
    CStage2_RfJoukenDlg dlg;
    // The pointers are set before Create, so the data is already in place when the window is
    // built.
    dlg.SetDataPtr(slope.get(), slope->GetStg2EnginePtr(), kikaku.get(), &parts, nullptr, 0);
    ASSERT_TRUE(dlg.Create(CStage2_RfJoukenDlg::IDD, nullptr));
    plat::qt::GrabDialog(dlg).save(QString::fromStdString(desktop_test::OutputDir() + "/members_11217_0.png"));
    // Any text returned here fails the test, but EXPECT lets it go on to the second tab's picture.
    EXPECT_EQ(desktop_test::DialogCutCells(dlg), "");
    // The tab index given here, 1, is also the suffix of the next picture's file name.
    DialogDriver(dlg).Select(CStage2_RfJoukenDlg::IDC_TAB, 1);
    plat::qt::GrabDialog(dlg).save(QString::fromStdString(desktop_test::OutputDir() + "/members_11217_1.png"));
    dlg.DestroyWindow();
  }
  {
    CStage2_KikakuDlg dlg;
    dlg.GetKikakuPointer(kikaku.get(), "", "");
    desktop_test::Grab(dlg, "members_11321.png");
  }
  {
    CStage2_PartsDlg dlg;
    dlg.GetPartsPointer(&parts, "");
    desktop_test::Grab(dlg, "members_11504.png");
  }
}
