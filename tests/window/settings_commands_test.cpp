// The settings commands of the main window: the rounding rules (32821),
// the drawing area and grid of the active case (32835) and the slice
// information of the view (32793) open their dialogs; OK changes what the
// dialog edits and marks the project modified, Cancel changes nothing. The
// site dialog's grid button opens the same grid dialog.
#include "app/application/app_command_ids.h"
#include "core/geometry/unit_filter.h"
#include "input/settings/set_unit_dlg.h"
#include "input/settings/show_grid_dlg.h"
#include "input/settings/show_slice_info_dlg.h"
#include "platform/core/dialog_driver.h"
#include "stage/conditions/condition_dialogs.h"
#include "stage/conditions/genba_dlg.h"
#include "tests/support/shell_fixture.h"

namespace {

using shelltest::ShellFixture;

class SettingsCommands : public ShellFixture {
 protected:
  // The rounding digits are reached through static calls on CUnitFilter, so a digit set by one
  // test would carry over into the next; the old one is put back before the fixture itself is torn
  // down.
  void TearDown() override {
    CUnitFilter::SetValidC(validC_);
    ShellFixture::TearDown();
  }
  // Read while the fixture is constructed, before a test body can change it.
  int validC_ = CUnitFilter::ValidDigit(3);
};

TEST_F(SettingsCommands, RoundingAsksAndAppliesOrChangesNothingOnCancel) {
  g_bProjectModified = 0;
  // The script has to be in place before the command, because the dialog runs inside Command.
  desktop_->ScriptDialog(CSetUnitDlg::IDD, [](DialogDriver& d) {
    d.Click(CSetUnitDlg::IDC_C_3);
    d.Cancel();
  });
  Command(ID_SET_ROUNDING);
  EXPECT_EQ(CUnitFilter::ValidDigit(3), validC_);
  EXPECT_EQ(g_bProjectModified, 0);
  // One dialog opened, so the unchanged digit and flag come from Cancel and not from a command
  // that did nothing.
  ASSERT_EQ(desktop_->Dialogs().size(), 1u);

  // OK brings up a message box, answered Yes here; the count at the end allows just this one over
  // both runs.
  ui_->ScriptAnswers({IDYES});
  desktop_->ScriptDialog(CSetUnitDlg::IDD, [](DialogDriver& d) {
    d.Click(CSetUnitDlg::IDC_C_3);
    d.OK();
  });
  Command(ID_SET_ROUNDING);
  EXPECT_EQ(CUnitFilter::ValidDigit(3), 3);
  EXPECT_EQ(g_bProjectModified, 1);
  ASSERT_EQ(ui_->Shown().size(), 1u);
}

TEST_F(SettingsCommands, GridSettingsEditTheActiveCase) {
  CCase* c = ActiveCase();
  c->SetAutoRange(0);
  // The second argument is the right edge: 40 is what IDC_X_TO shows and what GetAreaRight still
  // gives after Cancel.
  c->SetArea(0, 40, 30, 0);
  // Cleared after the setup calls, so that the flag reports only what the dialog does.
  g_bProjectModified = 0;
  desktop_->ScriptDialog(CShowGridDlg::IDD, [](DialogDriver& d) {
    EXPECT_DOUBLE_EQ(d.Value(CShowGridDlg::IDC_X_TO), 40);
    d.Fill(CShowGridDlg::IDC_X_TO, "60");
    d.Cancel();
  });
  Command(CTaluskDoc::ID_SET_GRID);
  EXPECT_DOUBLE_EQ(c->GetAreaRight(), 40);
  EXPECT_EQ(g_bProjectModified, 0);
  desktop_->ScriptDialog(CShowGridDlg::IDD, [](DialogDriver& d) {
    d.Fill(CShowGridDlg::IDC_X_TO, "60");
    d.Fill(CShowGridDlg::IDC_GRID_X, "2");
    d.OK();
  });
  Command(CTaluskDoc::ID_SET_GRID);
  EXPECT_DOUBLE_EQ(c->GetAreaRight(), 60);
  EXPECT_DOUBLE_EQ(c->GetGridPitchX(), 2);
  EXPECT_EQ(g_bProjectModified, 1);
  EXPECT_TRUE(ui_->Shown().empty());
}

TEST_F(SettingsCommands, SliceInformationSetsTheViewsRecordAndRepaints) {
  CTaluskView* view = View();
  // A copy, so it keeps the old choices whatever the dialog does to the view's record.
  const SHOWINFO before = view->m_ShowInfo;
  int paints = view->Invalidations();
  g_bProjectModified = 0;
  desktop_->ScriptDialog(CShowSliceInfoDlg::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Check(CShowSliceInfoDlg::IDC_NUMBER), 1);  // the view's own choice at start
    d.Click(CShowSliceInfoDlg::IDC_ALL_ON);
    d.Cancel();
  });
  Command(CTaluskView::ID_SLICE_INFO);
  EXPECT_EQ(view->m_ShowInfo.Area, before.Area);
  EXPECT_EQ(view->m_ShowInfo.Show, before.Show);
  // The view repaints even after Cancel, though its record is unchanged.
  EXPECT_GT(view->Invalidations(), paints);
  EXPECT_EQ(g_bProjectModified, 0);
  // Counted afresh, so that the OK run must add a repaint of its own.
  paints = view->Invalidations();
  desktop_->ScriptDialog(CShowSliceInfoDlg::IDD, [](DialogDriver& d) {
    // The order matters: all off first, then C alone on, which leaves C at 1 and Number, 1 at the
    // start, at 0.
    d.Click(CShowSliceInfoDlg::IDC_ALL_OFF);
    d.Click(CShowSliceInfoDlg::IDC_C);
    d.OK();
  });
  Command(CTaluskView::ID_SLICE_INFO);
  EXPECT_EQ(view->m_ShowInfo.C, 1);
  EXPECT_EQ(view->m_ShowInfo.Number, 0);
  EXPECT_EQ(view->m_ShowInfo.Show, 1);
  EXPECT_GT(view->Invalidations(), paints);
  EXPECT_EQ(g_bProjectModified, 1);
}

TEST_F(SettingsCommands, TheSiteDialogsGridButtonOpensTheGridDialogOnTheCase) {
  CCase* c = ActiveCase();
  c->SetAutoRange(0);
  c->SetArea(0, 100, 50, -10);
  // Both scripts are set before RunGenbaDlg, and the grid dialog's runs inside this one's button
  // click: 80 typed here replaces the case's 100 there, and the 5 accepted there shows here.
  desktop_->ScriptDialog(CStage0_GenbaDlg::IDD, [](DialogDriver& d) {
    d.Fill(CStage0_GenbaDlg::IDC_X_TO, "80");
    d.Click(CStage0_GenbaDlg::IDC_GRID_SETTINGS);
    // Back from the grid dialog: its range in the site dialog.
    EXPECT_DOUBLE_EQ(d.Value(CStage0_GenbaDlg::IDC_X_FROM), 5);
    d.Cancel();
  });
  desktop_->ScriptDialog(CShowGridDlg::IDD, [](DialogDriver& d) {
    // The site dialog's range was written first.
    EXPECT_DOUBLE_EQ(d.Value(CShowGridDlg::IDC_X_TO), 80);
    d.Fill(CShowGridDlg::IDC_X_FROM, "5");
    d.Fill(CShowGridDlg::IDC_GRID_Y, "4");
    d.OK();
  });
  cond::RunGenbaDlg(c);
  // The left edge and pitch accepted in the grid dialog stay in the case although the site dialog
  // was then cancelled.
  EXPECT_DOUBLE_EQ(c->GetAreaLeft(), 5);
  EXPECT_DOUBLE_EQ(c->GetGridPitchY(), 4);
}

}  // namespace
