// The print and Word selection on the example project as the person uses it:
// what is ticked on every tab prints, whichever tab shows when OK is pressed.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/dialog_driver.h"
#include "stage/output/insatu_dlg.h"
#include "tests/support/shell_fixture.h"

namespace {

using PrintSettings = CStageManage;
const char* const kNothing = "印刷項目が選択されていません。";

class PrintSelection : public shelltest::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    OpenExample();
    ui_->ClearShown();
  }
  void TearDown() override {
    PrintSettings::ResetPrintSettings();
    ShellFixture::TearDown();
  }
  // Prints with the chapters ticked (stage, item) and the stage-1 tab
  // showing; the page texts of the one job printed, or none.
  std::vector<CString> Print(std::initializer_list<std::pair<int, int>> ticks) {
    PrintSettings::ResetPrintSettings();
    for (auto [stage, item] : ticks) PrintSettings::SetPrnForm(stage, item, 1);
    Manager()->SetStage(1);
    bool shownFirst = false;
    desktop_->ScriptDialog(CInsatuDlg::IDD, [&](DialogDriver& d) {
      shownFirst = d.Selection(CInsatuDlg::IDC_TAB) == 1;
      d.OK();
      if (!d.Ended()) d.Cancel();
    });
    const size_t before = print_->Jobs().size();
    Command(CTaluskView::ID_PRINT);
    EXPECT_TRUE(shownFirst);
    EXPECT_EQ(Manager()->GetStage(), 1);
    if (print_->Jobs().size() == before) return {};
    EXPECT_EQ(print_->Jobs().size(), before + 1);
    return print_->Jobs().back().texts;
  }
  int Shown(const char* text) {
    int n = 0;
    for (const auto& m : ui_->Shown()) n += m.text == text ? 1 : 0;
    return n;
  }
};

TEST_F(PrintSelection, EveryTickedTabPrintsInOneJobInStageOrder) {
  // Stage 1's input data and stage 2's conditions, each alone.
  const std::vector<CString> first = Print({{1, 0}});
  const std::vector<CString> second = Print({{2, 0}});
  ASSERT_FALSE(first.empty());
  // Only stage 2 ticked while stage 1 shows: stage 2 prints, nothing is refused.
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(Shown(kNothing), 0);
  EXPECT_NE(first.front(), second.front());
  // Both ticked: stage 1's pages, then stage 2's, in one job.
  std::vector<CString> both = first;
  both.insert(both.end(), second.begin(), second.end());
  EXPECT_EQ(Print({{2, 0}, {1, 0}}), both);
  EXPECT_EQ(PrintSettings::GetPrnStage(), 1);  // the showing tab's stage stays the printed one
  EXPECT_EQ(PrintSettings::GetPrnStages(), (std::vector<int>{1, 2}));
  // Nothing ticked on any tab is still refused.
  EXPECT_TRUE(Print({}).empty());
  EXPECT_EQ(Shown(kNothing), 1);
}

}  // namespace
