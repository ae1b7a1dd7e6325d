// The shell on the example project with its second case (the sprayed
// facing) active, as the tests of stored results against their conditions
// use it: the messages shown, a stage's printed report and the project saved
// and opened again.
#pragma once

#include <string>

#include "app/window/stage_commands.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "stage/controller/stage_manage.h"
#include "stage/results/kekka_dlg.h"
#include "tests/support/kept_documents.h"
#include "tests/support/print_items.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/word_docs.h"

namespace shelltest {

class SecondCaseFixture : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    CStageManage::ResetPrintSettings();
    OpenSecondCase();
  }
  void TearDown() override {
    CStageManage::ResetPrintSettings();
    ShellFixture::TearDown();
  }
  // The example opened anew, its second case active; then Checked().
  void OpenSecondCase() {
    OpenExample();
    frame_->SendMessage(UM_ACTIVATE_CASE, 1, 0);
    c_ = ActiveCase();
    ASSERT_EQ(c_, app_->GetCaseArray().GetCase(1));
    Checked();
    ui_->ClearShown();
  }
  // 配置決定 in the list of candidates, on the row-th listed where row > 0,
  // else on the marked one; whether it decided (the list closed; a list that
  // stayed open is cancelled).
  bool DecideInTheList(int row = 0) {
    using KD = CStage2_KekkaDlg;
    bool decided = false;
    desktop_->ScriptDialog(KD::IDD, [&](DialogDriver& d) {
      if (row > 0) {
        EXPECT_TRUE(GridDriver(d.Dialog(), KD::IDC_GRID).Click(KD::COL_MARK, row));
      }
      d.Click(KD::IDC_DECIDE);
      decided = d.Ended();
      if (!decided) d.Cancel();
    });
    Command(shell::StageCommandMenuId(2, 7));
    return decided;
  }
  // What a test takes of the example as it opens (asserted).
  virtual void Checked() {}
  // Every message shown, one a line.
  std::string Shown() {
    std::string all;
    for (const auto& m : ui_->Shown()) all += std::string(m.text.GetString()) + "\n";
    return all;
  }
  // Every text of the printed report of a stage, every item ticked.
  std::string Printed(int stage) {
    Command(shell::ID_SELECT_STAGE1 + static_cast<UINT>(stage - 1));
    printitems::TickEvery(*Manager(), stage);
    const size_t before = print_->Jobs().size();
    frame_->SendMessage(UM_PRINT, 0, 0);
    std::string all;
    if (print_->Jobs().size() == before) return all;
    for (const CString& page : print_->Jobs().back().texts) all += std::string(page.GetString()) + "\n";
    return all;
  }
  // Every paragraph of the Word report of a stage, every item ticked, the
  // document written under file in the scratch folder and kept for looking.
  std::string WordParagraphs(int stage, const std::string& file) {
    Command(shell::ID_SELECT_STAGE1 + static_cast<UINT>(stage - 1));
    printitems::TickEvery(*Manager(), stage);
    const std::string path = scratch_.File(file);
    desktop_->ScriptFile(path.c_str());
    frame_->SendMessage(UM_WORD, 0, 0);
    testutil::KeepDocument(path);
    std::string all;
    for (const std::string& line : worddocs::DocumentParagraphs(path)) all += line + "\n";
    return all;
  }
  // The project saved under name in the scratch folder and opened again,
  // its second case active.
  void SaveAndOpen(const char* name) {
    const std::string path = scratch_.File(name);
    desktop_->ScriptFile(path.c_str());
    ASSERT_TRUE(app_->OnSaveProjectAs());
    app_->SetProjectModified(0);
    ASSERT_TRUE(app_->OpenProjectPath(path.c_str()));
    frame_->SendMessage(UM_ACTIVATE_CASE, 1, 0);
    c_ = ActiveCase();
  }
  CCase* c_ = nullptr;
};

}  // namespace shelltest
