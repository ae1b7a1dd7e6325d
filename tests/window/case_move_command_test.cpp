// The main window's case move command: after OK the case selector, the
// titles and the active window follow the moved cases and the project is
// marked modified; a requested copy opens the copy dialog on the moved
// cases; Cancel changes nothing.
#include <gtest/gtest.h>

#include "app/application/app_globals.h"
#include "app/case_dialogs/case_copy_dlg.h"
#include "app/case_dialogs/case_move_dlg.h"
#include "core/case/case_array.h"
#include "platform/core/dialog_driver.h"
#include "tests/support/shell_fixture.h"

namespace {
using shelltest::ShellFixture;
using M = CCaseReplacementDlg;

class CaseMoveCommand : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    app_->GetCaseArray().GetCase(0)->SetName("切土A");
    frame_->RefreshCaseSelector();
    app_->SetProjectModified(0);
  }
};

TEST_F(CaseMoveCommand, MoveThenCopyDialogOnTheMovedCases) {
  bool copyOpened = false;
  desktop_->ScriptDialog(M::IDD, [&](DialogDriver& d) {
    d.Click(M::IDC_DOWN);
    d.Click(M::IDC_DOWN);
    ui_->ScriptAnswers({IDOK});
    d.Click(M::IDC_COPY);
  });
  desktop_->ScriptDialog(CCaseCopyDlg::IDD, [&](DialogDriver& d) {
    copyOpened = true;
    EXPECT_EQ(d.Dialog().Item<CListBox>(CCaseCopyDlg::IDC_SRC_LIST)->GetText(2), " 3 切土A");
    EXPECT_EQ(d.Selection(CCaseCopyDlg::IDC_SRC_LIST), 2);  // the active case
    d.Cancel();
  });
  Command(CMainFrame::ID_CASE_MOVE);
  EXPECT_TRUE(copyOpened);
  EXPECT_EQ(app_->GetCaseArray().GetCase(2)->GetName(), "切土A");
  EXPECT_EQ(app_->GetCaseArray().GetActiveCaseId(), 2);
  EXPECT_EQ(ActiveCase(), app_->GetCaseArray().GetCase(2));
  EXPECT_EQ(frame_->CaseSelector().GetLBText(2), "切土A");
  EXPECT_EQ(frame_->CaseSelector().GetLBText(0), "No.2");
  EXPECT_EQ(frame_->CaseSelector().GetCurSel(), 2);
  EXPECT_EQ(g_bProjectModified, 1);
}

TEST_F(CaseMoveCommand, CancelAndUnchangedOkDoNothing) {
  desktop_->ScriptDialog(CCaseCopyDlg::IDD, [&](DialogDriver&) { ADD_FAILURE() << "no copy dialog"; });
  for (int ok : {0, 1}) {
    desktop_->ScriptDialog(M::IDD, [&](DialogDriver& d) {
      d.Click(M::IDC_DOWN);
      if (!ok) {
        d.Cancel();
        return;
      }
      d.Click(M::IDC_UP);
      d.OK();
    });
    Command(CMainFrame::ID_CASE_MOVE);
    EXPECT_EQ(app_->GetCaseArray().GetCase(0)->GetName(), "切土A");
    EXPECT_EQ(app_->GetCaseArray().GetActiveCaseId(), 0);
    EXPECT_EQ(g_bProjectModified, 0);
  }
}
}  // namespace
