// The circle search range window and its sub-windows drawn by the Qt
// backend on a case, opened the way the stage command and the buttons open
// them, left in desktop_out/ for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/rep_engine.h"
#include "platform/core/dialog_driver.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage_manage.h"
#include "stage/search/arc_set_page.h"
#include "stage/search/enko_keijou_dlg.h"
#include "stage/search/kisei_ryouiki_dlg.h"
#include "stage/search/kyoudo_sitei_dlg.h"
#include "stage/search/pitch_dainyu_dlg.h"
#include "stage/search/second_set_dlg.h"
#include "stage/search/tuuka_sen_dlg.h"
#include "stage/search/tuukaten_itiran_dlg.h"
#include "tests/core/stability/slope_case.h"
#include "tests/desktop/grab_dialog.h"
#include "tests/desktop/qt_env.h"

namespace {
// Works on a window that is already open and leaves it open, so the same dialog can be pictured
// again after a tab change. The width check does not stop the test, so a picture that is too small
// is still saved for inspection.
void SaveSearchRangeShot(CDialog& dlg, const char* file) {
  const QImage img = plat::qt::GrabDialog(dlg);
  EXPECT_GT(img.width(), 100);
  img.save(QString::fromStdString(desktop_test::OutputDir() + "/" + file));
}
}  // namespace

TEST(SearchRangeDialogs, DrawnOnACase) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  slope_test::SettingsGuard settings;
  slope_test::SlopeCase slope(slope_test::Straight());
  slope->SetRepeatCase(1);
  slope->SetRepeatStyleCase(0);
  CRepEngine* engine = slope->GetStg1RepEng();
  CCenterMesh& mesh = engine->GetArcSet(0)->m_CenterMesh;
  // Centres run from 5 to 25 across and 15 to 35 up, 20 steps of 1 each way; the radii below run
  // from 10 to 30, 40 steps of 0.5.
  mesh.m_dXStart = 5, mesh.m_dXEnd = 25, mesh.m_dXPitch = 1;
  mesh.m_dYStart = 15, mesh.m_dYEnd = 35, mesh.m_dYPitch = 1;
  engine->GetArcSet(0)->m_dRadStart = 10;
  engine->GetArcSet(0)->m_dRadEnd = 30;
  engine->GetArcSet(0)->m_dRadPitch = 0.5;
  // Declared after the slope, so it is destroyed first, while the case whose pointer it was given
  // still exists.
  CStageManage manage;
  manage.SetCasePtr(slope.get());
  // DoCommand receives neither the case nor the command, so both must be set before it runs.
  manage.SetComid(1, 3);
  manage.DoCommand(nullptr);
  CStage1_EnkoKeijouDlg* dlg = manage.Stage1()->GetEnkoKeijouDlg();
  ASSERT_NE(dlg, nullptr);
  SaveSearchRangeShot(*dlg, "search_11021.png");
  DialogDriver d(*dlg);
  // The index is the one GetPage takes further down: tab 3 is page 3.
  d.Select(CStage1_EnkoKeijouDlg::IDC_TAB, 3);
  SaveSearchRangeShot(*dlg, "search_11021_tab3.png");
  d.Select(CStage1_EnkoKeijouDlg::IDC_TAB, 4);
  SaveSearchRangeShot(*dlg, "search_11021_tab4.png");
  d.Click(CStage1_EnkoKeijouDlg::IDC_PASS_LINES);
  ASSERT_NE(dlg->GetTuukaSenDlg(), nullptr);
  DialogDriver(*dlg->GetTuukaSenDlg()).Click(CStage1_TuukaSenDlg::IDC_ADD);
  SaveSearchRangeShot(*dlg->GetTuukaSenDlg(), "search_11496.png");
  DialogDriver(*dlg->GetTuukaSenDlg()).Cancel();
  d.Select(CStage1_EnkoKeijouDlg::IDC_TAB, 3);
  // The button sits on the page, a dialog of its own, so it needs its own driver rather than d.
  DialogDriver(*dlg->GetPage(3)).Click(CStage1_ArcSetPage::IDC_LIST);
  ASSERT_NE(dlg->GetTuukatenDlg(), nullptr);
  SaveSearchRangeShot(*dlg->GetTuukatenDlg(), "search_11488.png");
  DialogDriver(*dlg->GetTuukatenDlg()).Click(CStage1_TuukatenItiranDlg::IDC_PITCH);
  ASSERT_NE(dlg->GetTuukatenDlg()->GetPitchDlg(), nullptr);
  SaveSearchRangeShot(*dlg->GetTuukatenDlg()->GetPitchDlg(), "search_11489.png");
  // The windows are nested three deep, so they are closed from the innermost outwards; the pitch
  // window is reached through its parent.
  DialogDriver(*dlg->GetTuukatenDlg()->GetPitchDlg()).Cancel();
  DialogDriver(*dlg->GetTuukatenDlg()).Cancel();
  DialogDriver(*dlg->GetPage(3)).Click(CStage1_ArcSetPage::IDC_USE_POLY);
  DialogDriver(*dlg->GetPage(3)).Click(CStage1_ArcSetPage::IDC_POLY);
  ASSERT_NE(dlg->GetKiseiDlg(), nullptr);
  SaveSearchRangeShot(*dlg->GetKiseiDlg(), "search_11444.png");
  d.Cancel();
  {
    // These last two windows are built directly instead of through the range window, and each
    // block ends its dialog before the next begins.
    CStage1_SecondSetDlg second;
    desktop_test::Grab(second, "search_11027.png");
  }
  {
    CStage1_KyoudoSiteiDlg strength;
    strength.SetCasePtr(slope.get());
    desktop_test::Grab(strength, "search_13013.png");
  }
}
