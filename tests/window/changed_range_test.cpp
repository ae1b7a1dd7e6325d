// 円弧範囲 and 直線範囲 kept with other settings than the stage's stored
// search was run with: their OK asks the question a change of the tracking
// asks, with ｷｬﾝｾﾙ beside Yes and No. Yes keeps the new settings and clears the search and
// what was worked from it; No puts back the settings the results were
// worked with and closes the window; ｷｬﾝｾﾙ goes back to the window. On No
// and on ｷｬﾝｾﾙ the stored engines stay bit for bit as they were. In stage 4
// the results are those of the excavation steps, searched with the range
// and the slip end at each excavation face.
#include <functional>
#include <string>
#include <vector>

#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/stability/arc_set.h"
#include "core/stability/arc_set_line.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/archive.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/grid_driver.h"
#include "platform/core/ui.h"
#include "stage/construction/manual_kekka_dlg.h"
#include "stage/construction/stage4_kekka_base.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage4.h"
#include "stage/search/arc_set_page.h"
#include "stage/search/enko_keijou_dlg.h"
#include "stage/search/line_keijou_dlg.h"
#include "stage/search/search_results_question.h"
#include "tests/support/back_analysis_result.h"
#include "tests/support/second_case_fixture.h"
#include "tests/support/trial_line_sets.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using R = CStage1_EnkoKeijouDlg;
using L = CStage1_LineKeijouDlg;
using P = CStage1_ArcSetPage;

const char* const kQuestion1 = "円弧範囲の設定が変更されました。\n第１ステージ以降の計算結果をすべてクリアしますか？\n";
const char* const kQuestion3 = "円弧範囲の設定が変更されました。\n第３ステージの計算結果をクリアしますか？\n";
const char* const kLineQuestion1 = "直線範囲の設定が変更されました。\n第１ステージ以降の計算結果をすべてクリアしますか？\n";
const char* const kLineQuestion3 = "直線範囲の設定が変更されました。\n第３ステージの計算結果をクリアしますか？\n";
const char* const kQuestion4 = "円弧範囲の設定が変更されました。\n第４ステージの計算結果をクリアしますか？\n";
const char* const kLineQuestion4 = "直線範囲の設定が変更されました。\n第４ステージの計算結果をクリアしますか？\n";

// The question a stage's range window asks.
std::string Question(int stage, bool line) {
  if (stage == 1) return line ? kLineQuestion1 : kQuestion1;
  if (stage == 3) return line ? kLineQuestion3 : kQuestion3;
  return line ? kLineQuestion4 : kQuestion4;
}

class ChangedRange : public shelltest::SecondCaseFixture {
 protected:
  CRepEngine* Engine(int stage) {
    return stage == 4 ? c_->GetStg4RepEng() : stage == 3 ? c_->GetStg3RepEng() : c_->GetStg1RepEng();
  }
  CStg4Engine* Stg4() { return c_->GetStg4EnginePtr(); }
  // The back analysis, which stage 1's range window gives its settings.
  CRepEngine* Back() { return c_->GetStg1RepGyakuEng(); }
  CStage1* Owner(int stage) { return dynamic_cast<CStage1*>(Manager()->GetStageObject(stage)); }
  // The range window of a stage opened by its command: 円弧範囲, or
  // 直線範囲 when the case searches straight lines.
  CDialog* OpenRange(int stage) {
    Command(shell::StageCommandMenuId(stage, stage == 1 ? 3 : stage == 4 ? 2 : 1));
    return Open(stage);
  }
  CDialog* Open(int stage) {
    if (!Owner(stage)) return nullptr;
    if (Owner(stage)->GetLineKeijouDlg()) return Owner(stage)->GetLineKeijouDlg();
    return Owner(stage)->GetEnkoKeijouDlg();
  }
  // The case as a search of straight lines, the stage's line set holding
  // three trial sets (one of each slip shape); its stored results stay.
  void AsLineSearch(int stage) {
    c_->SetRepeatStyleCase(1);
    auto* set = dynamic_cast<CArcSetLine1*>(Engine(stage)->GetArcSet(6));
    ASSERT_NE(set, nullptr);
    set->m_aryLine.Init();
    testutil::AddTrialLineSets(*set);
  }
  // A search engine as stored: its settings and its results.
  template <class Engine>
  static std::string Stored(Engine* e) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    e->Serialize(ar);
    return file.GetBytes();
  }
  // A manual check stored beside the example's simple, basic and automatic
  // ones: one excavation step at 5 m with its minimum and circle.
  void AddManualStep() {
    auto* step = new CStg4DanInfo;
    step->Hyoukou = 5.0;
    step->HkCount = 1;
    step->MinFs = 1.2;
    step->CenterX = 10.0;
    step->CenterY = 20.0;
    step->Radius = 15.0;
    step->Title = "第1次掘削";
    Stg4()->AddDanInfo(2, step);
  }
  int Slip3() { return c_->GetKohoType() == 3 ? 4 : 3; }
};

// A change made in the open window, of the circle range or of the
// straight-line range; both stages take it, or stage 1 alone.
struct Change {
  const char* name;
  bool line;
  std::vector<int> stages;
  std::function<void(CDialog&)> make;
};

// 円弧範囲: the radius pitch of "中心と半径" doubled (the search's own kind
// made that method first), the X valid range switched, another method
// chosen, the first no-pass stratum switched: a grid read only at OK, one
// the engine takes at once, a tab, and the strata OK writes. 直線範囲: a
// trial set's inclination pitch (read only at OK), its slip end (taken at
// once), the first no-pass stratum and the head mode (written by OK). In
// stage 4 both windows' "掘削面の下端部" too, which the steps' searches end
// their slips at, kept in the stage-4 engine.
std::vector<Change> Changes() {
  return {
      {"R pitch", false, {1, 3, 4},
       [](CDialog& d) {
         R& r = dynamic_cast<R&>(d);
         DialogDriver(r).Select(R::IDC_TAB, 0);
         GridDriver radius(*r.GetPage(0), P::IDC_RADIUS);
         const double pitch = CUnitFilter::StrToDbl(radius.Text(3, 1));
         EXPECT_TRUE(radius.Type(3, 1, Format("%.3f", pitch > 0 ? pitch * 2 : 1.0)));
       }},
      {"valid range X", false, {1}, [](CDialog& d) { EXPECT_TRUE(GridDriver(d, R::IDC_LIMIT).Click(1, 1)); }},
      {"method", false, {1},
       [](CDialog& d) {
         R& r = dynamic_cast<R&>(d);
         DialogDriver(r).Select(R::IDC_TAB, r.GetCurrentTab() == 1 ? 2 : 1);
       }},
      {"no-pass stratum", false, {1}, [](CDialog& d) { EXPECT_TRUE(GridDriver(d, R::IDC_STRATA).Click(1, 1)); }},
      {"line inclination pitch", true, {1, 3, 4},
       [](CDialog& d) { EXPECT_TRUE(GridDriver(d, L::IDC_SETS).Type(L::COL_PITCH, 1, "2.50")); }},
      {"line slip end X", true, {1},
       [](CDialog& d) { EXPECT_TRUE(GridDriver(d, L::IDC_SETS).Type(L::COL_X, 2, "15.000")); }},
      {"line no-pass stratum", true, {1},
       [](CDialog& d) { EXPECT_TRUE(GridDriver(d, L::IDC_STRATA).Click(1, 1)); }},
      {"line head mode", true, {1}, [](CDialog& d) { DialogDriver(d).Click(L::IDC_HEAD_LIST); }},
      {"toe of the face", false, {4},
       [](CDialog& d) {
         R& r = dynamic_cast<R&>(d);
         const int tab = r.GetCurrentTab();
         DialogDriver(r).Select(R::IDC_TAB, R::KindToTab(2));
         DialogDriver(*r.GetPage(R::KindToTab(2))).Click(P::IDC_TOE);
         DialogDriver(r).Select(R::IDC_TAB, tab);
       }},
      {"line toe of the face", true, {4}, [](CDialog& d) { DialogDriver(d).Click(L::IDC_KATAN); }},
  };
}

TEST_F(ChangedRange, OkAsksAboutTheStoredResultsAndNoOrCancelKeepsThemBitForBit) {
  struct Answer {
    const char* name;
    int answer;
  };
  const Answer answers[] = {{"Yes", IDYES}, {"No", IDNO}, {"ｷｬﾝｾﾙ", IDCANCEL}};
  const std::vector<Change> changes = Changes();
  // Stages 3 and 4 through one change of each window (and stage 4's own):
  // the rule is the stages' one.
  for (const Change& change : changes)
    for (int stage : change.stages)
      for (const Answer& a : answers) {
        SCOPED_TRACE(Format("stage %d, %s, %s", stage, change.name, a.name).GetString());
        OpenSecondCase();
        // The case's search as a search of "中心と半径", R pitch shown, or
        // as one of straight lines.
        Engine(stage)->SetSelArcSet(0);
        if (change.line) AsLineSearch(stage);
        ASSERT_GT(Engine(1)->GetTotalSize(), 0);
        ASSERT_GT(Engine(3)->GetTotalSize(), 0);
        ASSERT_NE(c_->GetSuberiST1(0), nullptr);
        ASSERT_FALSE(c_->IsEmptyResult(2));
        ASSERT_NE(c_->GetSuberiST3(Slip3()), nullptr);
        for (int mode : {0, 1, 3}) ASSERT_GT(Stg4()->GetDanSize(mode), 0) << mode;
        AddManualStep();
        // A back analysis stored too, whose engine stage 1's OK writes.
        back_analysis::AddGoverningResult(c_, 0);
        ASSERT_FALSE(c_->GetStg1EnginePtr()->IsResultEmptyGyaku());
        const std::string before1 = Stored(Engine(1)), before3 = Stored(Engine(3)), beforeBack = Stored(Back());
        const std::string before4 = Stored(Stg4());
        CDialog* range = OpenRange(stage);
        ASSERT_NE(range, nullptr) << Shown();
        ASSERT_EQ(dynamic_cast<L*>(range) != nullptr, change.line);
        change.make(*range);
        ui_->ClearShown();
        ui_->ScriptAnswers({a.answer});
        DialogDriver(*range).OK();
        EXPECT_EQ(Shown(), Question(stage, change.line));
        const bool open = Open(stage) != nullptr;
        EXPECT_EQ(open, a.answer == IDCANCEL);
        if (a.answer == IDYES && stage == 4) {
          // The steps' results go: the steps the simple, basic and automatic
          // checks made, and the manual step's result (its elevation stays).
          EXPECT_NE(Stored(Stg4()), before4);
          for (int mode : {0, 1, 3}) EXPECT_EQ(Stg4()->GetDanSize(mode), 0) << mode;
          ASSERT_EQ(Stg4()->GetDanSize(2), 1);
          const CStg4DanInfo* manual = Stg4()->GetDanInfo(0, 2);
          EXPECT_EQ(manual->Hyoukou, 5.0);
          EXPECT_EQ(manual->HkCount, 1);
          EXPECT_EQ(manual->MinFs, NO_VALUE);
          EXPECT_EQ(manual->IsKekka(), 0);
          EXPECT_TRUE(Stored(Engine(1)) == before1);
          EXPECT_TRUE(Stored(Engine(3)) == before3);
          EXPECT_TRUE(Stored(Back()) == beforeBack);
          continue;
        }
        if (a.answer == IDYES) {
          // The new settings stand; what rested on the old ones is gone.
          EXPECT_NE(Stored(Engine(stage)), stage == 1 ? before1 : before3);
          EXPECT_EQ(Engine(stage)->GetTotalSize(), 0);
          EXPECT_EQ(c_->GetSuberiST1(0) == nullptr, stage == 1);
          EXPECT_EQ(c_->IsEmptyResult(2), stage == 1);
          EXPECT_EQ(c_->GetSuberiST3(Slip3()), nullptr);
          EXPECT_EQ(c_->GetStg1EnginePtr()->IsResultEmptyGyaku(), stage == 1);
          if (stage == 3) {
            EXPECT_TRUE(Stored(Engine(1)) == before1);
            EXPECT_TRUE(Stored(Back()) == beforeBack);
          }
          EXPECT_EQ(Stg4()->GetDanSize(0) == 0, stage == 1);
          continue;
        }
        if (open) {
          // Back in the window: nothing cleared; its own ｷｬﾝｾﾙ then ends it.
          if (stage != 4) {
            EXPECT_GT(Engine(stage)->GetTotalSize(), 0);
          }
          EXPECT_TRUE(Stored(Stg4()) == before4);
          ui_->ClearShown();
          DialogDriver(*range).Cancel();
          EXPECT_EQ(Shown(), "");
          EXPECT_EQ(Open(stage), nullptr);
        }
        EXPECT_TRUE(Stored(Engine(1)) == before1);
        EXPECT_TRUE(Stored(Engine(3)) == before3);
        EXPECT_TRUE(Stored(Back()) == beforeBack);
        EXPECT_TRUE(Stored(Stg4()) == before4);
        EXPECT_NE(c_->GetSuberiST1(0), nullptr);
        EXPECT_FALSE(c_->IsEmptyResult(2));
        EXPECT_NE(c_->GetSuberiST3(Slip3()), nullptr);
      }
}

// Stage 1's range windows write their settings into the back analysis's
// engine too: with its results alone stored, an OK that would change them
// asks all the same: a stratum switched in the window, or the window kept as
// it opened over a back analysis run with a no-pass stratum of its own
// (set with its unknown strata). No keeps them bit for bit, Yes clears them.
TEST_F(ChangedRange, TheBackAnalysisAloneIsAskedAbout) {
  for (bool line : {false, true})
    for (bool inWindow : {true, false})
      for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(Format("%s, %s, %s", line ? "直線範囲" : "円弧範囲", inWindow ? "window" : "its own stratum",
                            answer == IDYES ? "Yes" : "No")
                         .GetString());
        OpenSecondCase();
        if (line) AsLineSearch(1);
        search::ClearSearchResults(c_, 1);
        back_analysis::AddGoverningResult(c_, 0);
        Back()->CopyKeijyouSet(Engine(1));
        ASSERT_GT(Back()->GetAryFutuukaSou()->GetSize(), 0);
        if (!inWindow) Back()->SetFutuukaSou(0, Engine(1)->GetFutuukaSou(0) ? 0 : 1);
        const std::string before = Stored(Back());
        CDialog* range = OpenRange(1);
        ASSERT_NE(range, nullptr);
        if (inWindow) {
          EXPECT_TRUE(GridDriver(*range, R::IDC_STRATA).Click(1, 1));
        }
        ui_->ClearShown();
        ui_->ScriptAnswers({answer});
        DialogDriver(*range).OK();
        EXPECT_EQ(Shown(), line ? kLineQuestion1 : kQuestion1);
        EXPECT_EQ(Open(1), nullptr);
        EXPECT_EQ(c_->GetStg1EnginePtr()->IsResultEmptyGyaku(), answer == IDYES);
        if (answer == IDNO) {
          EXPECT_TRUE(Stored(Back()) == before);
        }
      }
}

// The manual check's window open in stage 4 while 円弧範囲 or 直線範囲 is kept
// with a change under its steps' results: on Yes the window shows them
// cleared at once (it showed the cleared step's Fs until it was opened
// again), its step still listed; on No it shows them as they stay.
TEST_F(ChangedRange, AnOpenManualWindowShowsWhatTheOkCleared) {
  for (bool line : {false, true})
    for (int answer : {IDYES, IDNO}) {
      SCOPED_TRACE(Format("%s, %s", line ? "直線範囲" : "円弧範囲", answer == IDYES ? "Yes" : "No").GetString());
      OpenSecondCase();
      if (line) AsLineSearch(4);
      AddManualStep();
      auto* stage4 = dynamic_cast<CStage4*>(Owner(4));
      ASSERT_NE(stage4, nullptr);
      Command(shell::StageCommandMenuId(4, 8));
      CStage4_ManualKekkaDlg* manual = stage4->GetManualDlg();
      ASSERT_NE(manual, nullptr) << Shown();
      GridDriver steps(*manual, CStage4KekkaBase::IDC_GRID);
      ASSERT_EQ(steps.Grid()->GetMaxRows(), 1);
      const CString shownFs = steps.Text(CStage4KekkaBase::COL_FS, 1);
      ASSERT_FALSE(shownFs.IsEmpty());
      CDialog* range = OpenRange(4);
      ASSERT_NE(range, nullptr) << Shown();
      // The inclination pitch of 直線範囲, the radius pitch of 円弧範囲.
      Changes()[line ? 4 : 0].make(*range);
      ui_->ClearShown();
      ui_->ScriptAnswers({answer});
      DialogDriver(*range).OK();
      EXPECT_EQ(Shown(), Question(4, line));
      ASSERT_EQ(stage4->GetManualDlg(), manual);
      ASSERT_EQ(steps.Grid()->GetMaxRows(), 1);
      EXPECT_EQ(steps.Text(CStage4KekkaBase::COL_FS, 1), answer == IDYES ? CString() : shownFs);
      EXPECT_EQ(Stg4()->GetDanInfo(0, 2)->MinFs == NO_VALUE, answer == IDYES);
      stage4->CommandDirect_CloseManualDlg();
    }
}

// Nothing asked where nothing the results rest on changes: an OK of the
// window as it opened, a change taken back before OK, and a change while
// the stage keeps no results.
TEST_F(ChangedRange, NothingIsAskedWhereTheResultsKeepTheirSettings) {
  // A switch that a second click takes back: the valid range of 円弧範囲,
  // the first no-pass stratum of 直線範囲.
  const auto toggle = [](CDialog& d, bool line) {
    return line ? GridDriver(d, L::IDC_STRATA).Click(1, 1) : GridDriver(d, R::IDC_LIMIT).Click(1, 1);
  };
  for (bool line : {false, true}) {
    for (int stage : {1, 3, 4}) {
      SCOPED_TRACE(Format("stage %d, %s", stage, line ? "直線範囲" : "円弧範囲").GetString());
      OpenSecondCase();
      if (line) AsLineSearch(stage);
      const std::string before = Stored(Engine(stage)), before4 = Stored(Stg4());
      CDialog* range = OpenRange(stage);
      ASSERT_NE(range, nullptr);
      ASSERT_EQ(dynamic_cast<L*>(range) != nullptr, line);
      DialogDriver(*range).OK();
      EXPECT_EQ(Shown(), "");
      EXPECT_EQ(Open(stage), nullptr);
      if (stage != 4) {
        EXPECT_GT(Engine(stage)->GetTotalSize(), 0);
      }
      EXPECT_TRUE(Stored(Engine(stage)) == before);
      EXPECT_TRUE(Stored(Stg4()) == before4);

      range = OpenRange(stage);
      ASSERT_NE(range, nullptr);
      EXPECT_TRUE(toggle(*range, line));
      EXPECT_TRUE(toggle(*range, line));
      DialogDriver(*range).OK();
      EXPECT_EQ(Shown(), "");
      if (stage != 4) {
        EXPECT_GT(Engine(stage)->GetTotalSize(), 0);
      }
      EXPECT_TRUE(Stored(Stg4()) == before4);
    }
    for (int stage : {3, 4}) {
      SCOPED_TRACE(Format("stage %d, %s without results", stage, line ? "直線範囲" : "円弧範囲").GetString());
      OpenSecondCase();
      if (line) AsLineSearch(stage);
      Engine(stage)->DeleteResultAll();
      if (stage == 4) Stg4()->EmptyDanInfo(-1);
      const int useX = Engine(stage)->m_Limit.m_bUseX;
      const CUIntArray& strata = *Engine(stage)->GetAryFutuukaSou();
      ASSERT_GT(strata.GetSize(), 0);
      const UINT noPass = strata.GetAt(0);
      CDialog* range = OpenRange(stage);
      ASSERT_NE(range, nullptr);
      EXPECT_TRUE(toggle(*range, line));
      DialogDriver(*range).OK();
      EXPECT_EQ(Shown(), "");
      EXPECT_EQ(Open(stage), nullptr);
      if (line)
        EXPECT_EQ(Engine(stage)->GetAryFutuukaSou()->GetAt(0) != 0, noPass == 0);
      else
        EXPECT_EQ(Engine(stage)->m_Limit.m_bUseX != 0, useX == 0);
    }
  }
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
