// A stage's result window that fails as it opens (its memory runs out) is
// told, and leaves the program as it found it: a print or a Word report
// asked for from the main window afterwards reads as the main window's (not
// the closed window's choices, such as its candidate for the decided
// arrangement), the search's circles are switched as before, the decided
// arrangement is the one it was, and the section window draws what it drew
// before the window was asked for.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>

#include "app/window/stage_commands.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/stability/rep_mesh.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/dialog_driver.h"
#include "stage/controller/stage_manage.h"
#include "tests/support/painted_ops.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {
namespace {

struct WindowRow {
  const char* name;
  int stage, command;
  bool printsAsItself = true;  // a print asked for from it is its own
  bool editsDecided = false;   // it edits the decided arrangement in place
};

// Every command of the example (a repeated search) whose result window marks
// itself open while it runs, and the windows that lend the case their own
// display.
const WindowRow kWindows[] = {
    {"逆算", 1, 4},        {"計算結果一覧 (stage 1)", 1, 6},
    {"結果一覧 (stage 2)", 2, 7},    {"のり面工の照査 (stage 2)", 2, 9},
    {"計算結果一覧 (stage 3)", 3, 3}, {"のり面工の照査 (stage 3)", 3, 5, false},
    {"簡易照査の結果", 4, 4},        {"基本照査の結果", 4, 6}, {"自動照査の結果", 4, 10},
    // The member tables, which edit the decided arrangement in place.
    {"補強材の詳細 (stage 2)", 2, 8, false, true}, {"補強材の詳細 (stage 3)", 3, 4, false, true},
};

class ResultWindowFailure : public shelltest::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    CStageManage::ResetPrintSettings();
    ASSERT_NO_FATAL_FAILURE(OpenExample());
    ui_->SetAnswerer([](const MessageBoxCall& m) { return (m.type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK; });
    circlesAtStart_ = CRepMesh::IsDrawEnko();
  }
  void TearDown() override {
    CRepMesh::SetDrawEnko(circlesAtStart_);
    CStageManage::ResetPrintSettings();
    ShellFixture::TearDown();
  }
  // What the section window draws.
  std::string Drawn() { return testutil::PaintedOps(*View()); }
  int circlesAtStart_ = 0;
};

TEST_F(ResultWindowFailure, AWindowThatFailsAsItOpensLeavesTheProgramAsItFoundIt) {
  View()->Resize(800, 600);
  CStg1Engine* stg1 = ActiveCase()->GetStg1EnginePtr();
  for (const WindowRow& w : kWindows) {
    SCOPED_TRACE(w.name);
    const UINT id = shell::StageCommandMenuId(w.stage, w.command);
    ASSERT_NE(id, 0u);
    // The window opened and closed as a person does: it is the stage's, and
    // marks itself open meanwhile.
    bool opened = false;
    int markedOpen = -1;
    desktop_->ScriptDialog(0, [&](DialogDriver& d) {
      opened = true;
      markedOpen = CStageManage::IsPrintFromDlg();
      d.Cancel();
    });
    Command(id);
    ASSERT_TRUE(opened) << "no window opened";
    EXPECT_EQ(markedOpen, w.printsAsItself ? 1 : 0);
    const std::string before = Drawn();
    const int circles = CRepMesh::IsDrawEnko();
    const std::unique_ptr<CHokyoPattern> decided(ActiveCase()->GetHkPattern(3)->CopyObject(false));
    ASSERT_FALSE(before.empty());
    // The same window with no memory left as it opens.
    ui_->ClearShown();
    desktop_->ScriptDialog(0, [&](DialogDriver&) {
      // A member table's edit of the decided arrangement, then no memory left.
      if (CHokyozai* first = ActiveCase()->GetHkPattern(3)->GetHokyozaiPtr(0); first && w.editsDecided)
        first->SetUse(!first->GetUse());
      throw std::bad_alloc();
    });
    Command(id);
    ASSERT_EQ(ui_->Shown().size(), 1u);
    EXPECT_EQ(ui_->Shown()[0].text, CString(plat::kOutOfMemoryText));
    EXPECT_EQ(CStageManage::IsPrintFromDlg(), 0) << "a print reads as the failed window's";
    EXPECT_FALSE(stg1->EnkoShow) << "the search's list is taken for open";
    EXPECT_FALSE(stg1->GyakuShow) << "the back analysis's window is taken for open";
    EXPECT_EQ(CRepMesh::IsDrawEnko(), circles);
    ASSERT_NE(ActiveCase()->GetHkPattern(3), nullptr);
    EXPECT_TRUE(ActiveCase()->GetHkPattern(3)->IsSame(decided.get())) << "the decided arrangement was changed";
    const std::string after = Drawn();
    EXPECT_TRUE(after == before) << "the section window draws otherwise";
  }
}

}  // namespace
}  // namespace TALUSK_UNITY_ID
