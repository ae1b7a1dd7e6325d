// The straight-line search range window and its batch and head-list
// windows drawn by the Qt backend on a case, opened the way the stage
// command and the buttons open them, left in desktop_out/ for a person to
// look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "core/stability/arc_set_line.h"
#include "core/stability/rep_engine.h"
#include "platform/core/dialog_driver.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage_manage.h"
#include "stage/search/line_head_list_dlg.h"
#include "stage/search/line_ikkatu_dlg.h"
#include "stage/search/line_keijou_dlg.h"
#include "tests/core/stability/slope_case.h"
#include "tests/desktop/grab_dialog.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/trial_line_sets.h"

namespace {
void SaveLineShot(CDialog& dlg, const char* file) {
  const QImage img = plat::qt::GrabDialog(dlg);
  EXPECT_GT(img.width(), 100);
  img.save(QString::fromStdString(desktop_test::OutputDir() + "/" + file));
}
}  // namespace

TEST(LineRangeDialogs, DrawnOnACase) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  slope_test::SettingsGuard settings;
  slope_test::SlopeCase slope(slope_test::Straight());
  slope->SetRepeatCase(1);
  slope->SetRepeatStyleCase(1);
  auto* set = dynamic_cast<CArcSetLine1*>(slope->GetStg1RepEng()->GetArcSet(6));
  ASSERT_NE(set, nullptr);
  testutil::AddTrialLineSets(*set);
  CStageManage manage;
  manage.SetCasePtr(slope.get());
  manage.SetComid(1, 3);
  manage.DoCommand(nullptr);
  CStage1_LineKeijouDlg* dlg = manage.Stage1()->GetLineKeijouDlg();
  ASSERT_NE(dlg, nullptr);
  SaveLineShot(*dlg, "search_13002.png");
  DialogDriver d(*dlg);
  d.Click(CStage1_LineKeijouDlg::IDC_BATCH_HEAD);
  ASSERT_NE(dlg->GetHeadIkkatuDlg(), nullptr);
  SaveLineShot(*dlg->GetHeadIkkatuDlg(), "search_13008.png");
  DialogDriver(*dlg->GetHeadIkkatuDlg()).Cancel();
  d.Click(CStage1_LineKeijouDlg::IDC_HEAD_LIST);
  d.Click(CStage1_LineKeijouDlg::IDC_HEAD_INPUT);
  ASSERT_NE(dlg->GetHeadListDlg(), nullptr);
  SaveLineShot(*dlg->GetHeadListDlg(), "search_13009.png");
  DialogDriver(*dlg->GetHeadListDlg()).Cancel();
  CStage1_LineIkkatuDlg batch;
  desktop_test::Grab(batch, "search_13001.png");
  d.Cancel();
}
