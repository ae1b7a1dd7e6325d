// The case copy dialog: copying case 1 onto slot 3, the question before a
// used slot is overwritten, copying from another project file, and a refused
// file that leaves the source list as it was.
#include "app/case_dialogs/case_copy_dlg.h"

#include "app/case_dialogs/case_file_read.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/main_messages.h"
#include "tests/app/app_fixture.h"
#include "tests/support/case_bytes.h"

namespace {
using D = CCaseCopyDlg;

using casebytes::Of;

class CaseCopyDlg : public apptest::AppTest {
 protected:
  bool Sent(UINT message, WPARAM w) {
    for (const auto& m : ui_->MainWindow()->Messages())
      if (m.message == message && m.wParam == w) return true;
    return false;
  }
};

TEST_F(CaseCopyDlg, CopiesCase1OntoSlot3AndAsksBeforeOverwriting) {
  Start();
  ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
  CCaseArray& cases = app_->GetCaseArray();
  cases.SetActiveCaseId(0);
  ui_->ClearShown();
  CCase* first = cases.GetCase(0);
  CCase* third = cases.GetCase(2);
  ASSERT_TRUE(third->IsEmptyCase());
  desktop_->ScriptDialog(D::IDD, [&](DialogDriver& d) {
    EXPECT_EQ(d.Selection(D::IDC_SRC_LIST), 0);
    d.Select(D::IDC_DST_LIST, 2);
    d.Click(D::IDC_COPY);
    EXPECT_EQ(ui_->Shown().size(), 0u);  // an empty slot is not asked about
    // The slot is used now: Cancel keeps it, OK copies again.
    d.Select(D::IDC_SRC_LIST, 1);
    ui_->ScriptAnswers({IDCANCEL});
    d.Click(D::IDC_COPY);
    ASSERT_EQ(ui_->Shown().size(), 1u);
    EXPECT_EQ(ui_->Shown()[0].text, "コピー先のケースは既に使用されています。\nコピーを続行しますか？");
    d.Cancel();
  });
  ShowCaseCopyDlg(*app_);
  EXPECT_TRUE(casebytes::Same(Of(third), Of(first)));
  EXPECT_TRUE(Sent(UM_SET_MODIFIED, 1));
  EXPECT_TRUE(Sent(UM_ACTIVATE_CASE, 2));
}

TEST_F(CaseCopyDlg, FromAnotherProjectFile) {
  Start();
  const std::string good = plat::ReadFileBytes(apptest::ExampleProject().c_str());
  const std::string damaged = Write("damaged.tl13", good.substr(0, good.size() / 3));
  const int version = _talGetDocVer();
  auto reference = case_dlg::ReadProjectCases(apptest::ExampleProject().c_str(), &app_->GetEstyFile(), &app_->GetHanFile());
  ASSERT_NE(reference, nullptr);
  desktop_->ScriptFile(damaged.c_str());
  desktop_->ScriptFile(apptest::ExampleProject().c_str());
  desktop_->ScriptDialog(D::IDD, [&](DialogDriver& d) {
    const CString before = d.Dialog().Item<CListBox>(D::IDC_SRC_LIST)->GetText(0);
    d.Click(D::IDC_READ_FILE);  // refused: the list is the project's still
    EXPECT_EQ(d.Text(D::IDC_FILE_LABEL), "");
    EXPECT_EQ(d.Dialog().Item<CListBox>(D::IDC_SRC_LIST)->GetText(0), before);
    d.Click(D::IDC_READ_FILE);
    EXPECT_EQ(d.Text(D::IDC_FILE_LABEL), "cut_slope.tl13");
    d.Select(D::IDC_SRC_LIST, 0);
    d.Select(D::IDC_DST_LIST, 4);
    d.Click(D::IDC_COPY);
    d.Cancel();
  });
  ShowCaseCopyDlg(*app_);
  EXPECT_EQ(_talGetDocVer(), version);
  EXPECT_TRUE(casebytes::Same(Of(app_->GetCaseArray().GetCase(4)), Of(reference->GetCase(0))));
}
}  // namespace
