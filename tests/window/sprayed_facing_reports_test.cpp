// The calculation reports a frame's detailed design asks for, the main-bar
// list and the main-bar calculation, do not exist for a sprayed facing: asked
// for while the facing result dialog of the example's second case (吹付工)
// has a range chosen, the print and the Word output say that there is
// nothing to print, start no print job, ask for no document and write none.
// The facing result list of the same dialog is still printed and written.
#include <string>
#include <vector>

#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "facing/dialogs/han_result_dlg.h"
#include "facing/dialogs/han_result_spray_pages.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "tests/support/second_case_fixture.h"

namespace {

class SprayedFacingReports : public shelltest::SecondCaseFixture {
 protected:
  // What one request to the main window did: the messages it showed, whether
  // it started a print job, asked for a document, wrote the scripted file.
  struct Outcome {
    std::string shown;
    bool printed = false, asked = false, written = false;
  };
  // Every document is asked for under one name: a refused request leaves its
  // answer to the save dialog unused, for the next request to take.
  std::string Path() { return scratch_.File("report.docx"); }
  Outcome Request(UINT message, LPARAM section) {
    const std::string path = Path();
    if (message == UM_WORD) desktop_->ScriptFile(path.c_str());
    const size_t jobs = print_->Jobs().size();
    const size_t asked = desktop_->FileChoices().size();
    ui_->ClearShown();
    frame_->SendMessage(message, 5, section);
    Outcome o;
    o.shown = Shown();
    o.printed = print_->Jobs().size() > jobs;
    o.asked = desktop_->FileChoices().size() > asked;
    o.written = message == UM_WORD && plat::FileExists(path.c_str());
    return o;
  }
};

TEST_F(SprayedFacingReports, MainBarReportsSayThereIsNothingToPrintAndWriteNothing) {
  ASSERT_TRUE(c_->GetHanManager()->m_JoukenCalc.IsFuki());
  Command(shell::ID_SELECT_STAGE2);
  struct Ask {
    UINT message;
    LPARAM section;
  };
  const Ask asks[] = {{UM_PRINT, 3}, {UM_WORD, 3}, {UM_PRINT, 4}, {UM_WORD, 4}};
  std::vector<Outcome> outcomes;
  Outcome list;
  bool opened = false;
  desktop_->ScriptDialog(CHanResultDlg::IDD, [&](DialogDriver& d) {
    opened = true;
    // Range 1 chosen in the sprayed facing's result page.
    CHanResultPage& page = *static_cast<CHanResultDlg&>(d.Dialog()).Page();
    GridDriver grid(page, CHanResultFukiDlg::IDC_GRID);
    EXPECT_TRUE(grid.Click(2, 1));
    CHanResultArray* a = c_->GetHkPattern(2)->GetHanResultArray(0);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->GetSelectResult(), nullptr);
    for (const Ask& k : asks) outcomes.push_back(Request(k.message, k.section));
    // The dialog's own Word button: the facing result list, which it has.
    desktop_->ScriptFile(Path().c_str());
    ui_->ClearShown();
    d.Click(CHanResultDlg::IDC_WORD);
    list.shown = Shown();
    list.written = plat::FileExists(Path().c_str());
    d.Cancel();
  });
  Command(shell::StageCommandMenuId(2, 9));  // のり面工詳細設計
  ASSERT_TRUE(opened) << Shown();
  ASSERT_EQ(outcomes.size(), std::size(asks));
  for (size_t i = 0; i < outcomes.size(); ++i) {
    SCOPED_TRACE(testing::Message() << (asks[i].message == UM_PRINT ? "print " : "Word ") << asks[i].section);
    EXPECT_EQ(outcomes[i].shown, "印刷できる情報がありません。\n");
    EXPECT_FALSE(outcomes[i].printed);
    EXPECT_FALSE(outcomes[i].asked);
    EXPECT_FALSE(outcomes[i].written);
  }
  EXPECT_EQ(list.shown, "Word 出力は完了しました。\n");
  EXPECT_TRUE(list.written);
}

}  // namespace
