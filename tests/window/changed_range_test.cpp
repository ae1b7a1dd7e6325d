// 円弧範囲 kept with other settings than the stage's stored search was run
// with: its OK asks the question a change of the tracking asks, with ｷｬﾝｾﾙ
// beside Yes and No. Yes keeps the new settings and clears the search and
// what was worked from it; No puts back the settings the results were
// worked with and closes the window; ｷｬﾝｾﾙ goes back to the window. On No
// and on ｷｬﾝｾﾙ the stored engines stay bit for bit as they were.
#include <functional>
#include <string>
#include <vector>

#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "platform/core/archive.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/grid_driver.h"
#include "platform/core/ui.h"
#include "stage/controller/stage1.h"
#include "stage/search/arc_set_page.h"
#include "stage/search/enko_keijou_dlg.h"
#include "tests/support/second_case_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using R = CStage1_EnkoKeijouDlg;
using P = CStage1_ArcSetPage;

const char* const kQuestion1 = "円弧範囲の設定が変更されました。\n第１ステージ以降の計算結果をすべてクリアしますか？\n";
const char* const kQuestion3 = "円弧範囲の設定が変更されました。\n第３ステージの計算結果をクリアしますか？\n";

class ChangedRange : public shelltest::SecondCaseFixture {
 protected:
  CRepEngine* Engine(int stage) { return stage == 3 ? c_->GetStg3RepEng() : c_->GetStg1RepEng(); }
  CStage1* Owner(int stage) { return dynamic_cast<CStage1*>(Manager()->GetStageObject(stage)); }
  // 円弧範囲 of a stage opened by its command.
  R* OpenRange(int stage) {
    Command(shell::StageCommandMenuId(stage, stage == 1 ? 3 : 1));
    return Owner(stage) ? Owner(stage)->GetEnkoKeijouDlg() : nullptr;
  }
  // A search engine as stored: its settings and its results.
  static std::string Stored(CRepEngine* e) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    e->Serialize(ar);
    return file.GetBytes();
  }
  int Slip3() { return c_->GetKohoType() == 3 ? 4 : 3; }
};

// A change made in the open window.
struct Change {
  const char* name;
  std::function<void(R&)> make;
};

// The radius pitch of "中心と半径" doubled (the search's own kind made that
// method first), the X valid range switched, another method chosen, the
// first no-pass stratum switched: a grid read only at OK, one the engine
// takes at once, a tab, and the strata OK writes.
std::vector<Change> Changes() {
  return {
      {"R pitch",
       [](R& r) {
         DialogDriver(r).Select(R::IDC_TAB, 0);
         GridDriver radius(*r.GetPage(0), P::IDC_RADIUS);
         const double pitch = CUnitFilter::StrToDbl(radius.Text(3, 1));
         EXPECT_TRUE(radius.Type(3, 1, Format("%.3f", pitch > 0 ? pitch * 2 : 1.0)));
       }},
      {"valid range X", [](R& r) { EXPECT_TRUE(GridDriver(r, R::IDC_LIMIT).Click(1, 1)); }},
      {"method", [](R& r) { DialogDriver(r).Select(R::IDC_TAB, r.GetCurrentTab() == 1 ? 2 : 1); }},
      {"no-pass stratum", [](R& r) { EXPECT_TRUE(GridDriver(r, R::IDC_STRATA).Click(1, 1)); }},
  };
}

TEST_F(ChangedRange, OkAsksAboutTheStoredResultsAndNoOrCancelKeepsThemBitForBit) {
  struct Answer {
    const char* name;
    int answer;
  };
  const Answer answers[] = {{"Yes", IDYES}, {"No", IDNO}, {"ｷｬﾝｾﾙ", IDCANCEL}};
  const std::vector<Change> changes = Changes();
  for (int stage : {1, 3})
    for (const Change& change : changes) {
      // Stage 3 through the radius alone: the rule is the stages' one.
      if (stage == 3 && std::string(change.name) != "R pitch") continue;
      for (const Answer& a : answers) {
        SCOPED_TRACE(Format("stage %d, %s, %s", stage, change.name, a.name).GetString());
        OpenSecondCase();
        // The case's search as a search of "中心と半径", R pitch shown.
        Engine(stage)->SetSelArcSet(0);
        ASSERT_GT(Engine(1)->GetTotalSize(), 0);
        ASSERT_GT(Engine(3)->GetTotalSize(), 0);
        ASSERT_NE(c_->GetSuberiST1(0), nullptr);
        ASSERT_FALSE(c_->IsEmptyResult(2));
        ASSERT_NE(c_->GetSuberiST3(Slip3()), nullptr);
        const std::string before1 = Stored(Engine(1)), before3 = Stored(Engine(3));
        R* range = OpenRange(stage);
        ASSERT_NE(range, nullptr) << Shown();
        change.make(*range);
        ui_->ClearShown();
        ui_->ScriptAnswers({a.answer});
        DialogDriver(*range).OK();
        EXPECT_EQ(Shown(), stage == 1 ? kQuestion1 : kQuestion3);
        const bool open = Owner(stage)->GetEnkoKeijouDlg() != nullptr;
        EXPECT_EQ(open, a.answer == IDCANCEL);
        if (a.answer == IDYES) {
          // The new settings stand; what rested on the old ones is gone.
          EXPECT_NE(Stored(Engine(stage)), stage == 1 ? before1 : before3);
          EXPECT_EQ(Engine(stage)->GetTotalSize(), 0);
          EXPECT_EQ(c_->GetSuberiST1(0) == nullptr, stage == 1);
          EXPECT_EQ(c_->IsEmptyResult(2), stage == 1);
          EXPECT_EQ(c_->GetSuberiST3(Slip3()), nullptr);
          if (stage == 3) {
            EXPECT_TRUE(Stored(Engine(1)) == before1);
          }
          continue;
        }
        if (open) {
          // Back in the window: nothing cleared; its own ｷｬﾝｾﾙ then ends it.
          EXPECT_GT(Engine(stage)->GetTotalSize(), 0);
          ui_->ClearShown();
          DialogDriver(*range).Cancel();
          EXPECT_EQ(Shown(), "");
          EXPECT_EQ(Owner(stage)->GetEnkoKeijouDlg(), nullptr);
        }
        EXPECT_TRUE(Stored(Engine(1)) == before1);
        EXPECT_TRUE(Stored(Engine(3)) == before3);
        EXPECT_NE(c_->GetSuberiST1(0), nullptr);
        EXPECT_FALSE(c_->IsEmptyResult(2));
        EXPECT_NE(c_->GetSuberiST3(Slip3()), nullptr);
      }
    }
}

// Nothing asked where nothing the results rest on changes: an OK of the
// window as it opened, a change taken back before OK, and a change while
// the stage keeps no results.
TEST_F(ChangedRange, NothingIsAskedWhereTheResultsKeepTheirSettings) {
  for (int stage : {1, 3}) {
    SCOPED_TRACE(stage);
    OpenSecondCase();
    const std::string before = Stored(Engine(stage));
    R* range = OpenRange(stage);
    ASSERT_NE(range, nullptr);
    DialogDriver(*range).OK();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Owner(stage)->GetEnkoKeijouDlg(), nullptr);
    EXPECT_GT(Engine(stage)->GetTotalSize(), 0);
    EXPECT_TRUE(Stored(Engine(stage)) == before);

    range = OpenRange(stage);
    ASSERT_NE(range, nullptr);
    GridDriver limit(*range, R::IDC_LIMIT);
    EXPECT_TRUE(limit.Click(1, 1));
    EXPECT_TRUE(limit.Click(1, 1));
    DialogDriver(*range).OK();
    EXPECT_EQ(Shown(), "");
    EXPECT_GT(Engine(stage)->GetTotalSize(), 0);
  }
  OpenSecondCase();
  Engine(3)->DeleteResultAll();
  const int useX = Engine(3)->m_Limit.m_bUseX;
  R* range = OpenRange(3);
  ASSERT_NE(range, nullptr);
  EXPECT_TRUE(GridDriver(*range, R::IDC_LIMIT).Click(1, 1));
  DialogDriver(*range).OK();
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Owner(3)->GetEnkoKeijouDlg(), nullptr);
  EXPECT_EQ(Engine(3)->m_Limit.m_bUseX != 0, useX == 0);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
