// 配置決定 on the candidate the decided arrangement came from asks nothing
// and keeps the check after reinforcement and the steps during
// construction worked from it: on the example as it opens (whose decided
// arrangement, decided from its marked candidate, holds the facing set and
// the values the decision worked out), after a save and a reopen, and after
// deciding it once more before the save. A candidate with the same rows and
// another member spec is another arrangement: it asks. So does the same
// arrangement with the power net's facing of another slip chosen.
#include <string>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg4_engine.h"
#include "facing/dialogs/han_result_pwn_dlgs.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/ui.h"
#include "tests/support/second_case_fixture.h"

namespace {

class DecidedArrangement : public shelltest::SecondCaseFixture {
 protected:
  CStg2Engine* Engine() { return c_->GetStg2EnginePtr(); }
  int Steps() {
    int n = 0;
    for (int mode = 0; mode < CStg4Engine::MODE_COUNT; ++mode) n += c_->GetStg4EnginePtr()->GetDanSize(mode);
    return n;
  }
  // The check after reinforcement and the steps during construction are there.
  void ExpectLaterResults() {
    ASSERT_NE(c_->GetHkPattern(3), nullptr);
    EXPECT_GT(c_->GetStg3RepEng()->GetSerialSize(), 0);
    EXPECT_GT(Steps(), 0);
  }
  // The one marked candidate.
  const CHokyoPattern* Marked() {
    const CHokyoPattern* marked = nullptr;
    for (int i = 0; i < Engine()->GetResultCount(); ++i)
      if (Engine()->GetResultAt(i)->GetRegist()) {
        EXPECT_EQ(marked, nullptr);
        marked = Engine()->GetResultAt(i);
      }
    return marked;
  }
};

TEST_F(DecidedArrangement, DecidingTheMarkedCandidateAgainAsksNothing) {
  struct Case {
    const char* name;
    bool decideBeforeSave;
    bool saveAndOpen;
  };
  const Case cases[] = {
      {"as opened", false, false},
      {"saved and opened again", false, true},
      {"decided, saved and opened again", true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    OpenSecondCase();
    ASSERT_NE(Marked(), nullptr);
    ExpectLaterResults();
    if (k.decideBeforeSave) {
      EXPECT_TRUE(DecideInTheList());
      EXPECT_EQ(Shown(), "");
    }
    if (k.saveAndOpen) SaveAndOpen("decided_again.tl13");
    ASSERT_NE(Marked(), nullptr);
    ui_->ClearShown();
    EXPECT_TRUE(DecideInTheList());
    EXPECT_EQ(Shown(), "");
    ExpectLaterResults();
  }
}

// The example lists candidates with the decided arrangement's rows and
// another member spec: deciding one asks, and No keeps everything.
TEST_F(DecidedArrangement, TheSameRowsWithAnotherSpecAsk) {
  const CHokyoPattern* marked = Marked();
  ASSERT_NE(marked, nullptr);
  CHokyoPattern* other = nullptr;
  for (int i = 0; i < Engine()->GetResultCount() && !other; ++i) {
    CHokyoPattern* p = Engine()->GetResultAt(i);
    if (p != marked && p->IsSame(marked)) other = p;
  }
  ASSERT_NE(other, nullptr);
  for (int i = 0; i < Engine()->GetResultCount(); ++i) Engine()->GetResultAt(i)->SetRegist(0);
  other->SetRegist(1);
  CHokyoPattern* decided = c_->GetHkPattern(3);
  ui_->ScriptAnswers({IDNO});
  EXPECT_FALSE(DecideInTheList());
  EXPECT_EQ(Shown(), "補強材の配置が変更されました。\n第３ステージ以降の計算結果をすべてクリアしますか？\n");
  EXPECT_EQ(c_->GetHkPattern(3), decided);
  ExpectLaterResults();
}

// A repeat case of the power net chooses the slip of its facing after the
// question: the same arrangement with another slip chosen asks then (No
// decides nothing), with the slip chosen before it asks nothing.
TEST_F(DecidedArrangement, AnotherSlipOfThePowerNetsFacingAsks) {
  c_->SetKohoType(9);
  c_->SetRepeatCase(1);
  CHokyoPattern* decided = c_->GetHkPattern(3);
  int chosen = -1;
  auto choose = [&] {
    desktop_->ScriptDialog(CHanResultPwnSelectDlg::IDD, [&](DialogDriver& d) {
      static_cast<CHanResultPwnSelectDlg&>(d.Dialog()).GetSelect(&chosen);
      d.OK();
    });
  };
  ASSERT_EQ(decided->GetPwnSelect(), -1);
  choose();
  ui_->ScriptAnswers({IDNO});
  EXPECT_FALSE(DecideInTheList());
  EXPECT_EQ(Shown(), "補強材の配置が変更されました。\n第３ステージ以降の計算結果をすべてクリアしますか？\n");
  EXPECT_EQ(c_->GetHkPattern(3), decided);
  ExpectLaterResults();
  ASSERT_GE(chosen, 0);
  decided->SetPwnSelect(chosen);
  ui_->ClearShown();
  choose();
  EXPECT_TRUE(DecideInTheList());
  EXPECT_EQ(Shown(), "");
  EXPECT_NE(c_->GetHkPattern(3), decided);
  EXPECT_EQ(c_->GetHkPattern(3)->GetPwnSelect(), chosen);
  ExpectLaterResults();
}

}  // namespace
