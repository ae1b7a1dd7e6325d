// A stage-1 search cancelled part way keeps its mark
// "※計算中断：途中までの結果" through a save and a reopen: the project file
// does not store the mark, and the reader finds it again where what was
// stored shows it. With
// the half-pitch grid around the least Fs asked for, a whole search always
// stores that grid as a child search and a search cancelled in its first
// grid stores none. The result list, the view, the printed and the Word
// report of the reopened search say what they said before the save; a whole
// search reopened says nothing of the kind. A new tracking under stored
// results asks about them first.
#include <functional>
#include <string>

#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "stage/controller/stage1.h"
#include "stage/search/arc_set_page.h"
#include "stage/search/enko_keijou_dlg.h"
#include "stage/search/enko_kekka_dlg.h"
#include "stage/search/second_set_dlg.h"
#include "tests/support/second_case_fixture.h"
#include "tests/support/unity_id.h"
#include "tests/support/view_fixture.h"

namespace TALUSK_UNITY_ID {

namespace {

using L = CStage1_EnkoKekkaDlg;
using R = CStage1_EnkoKeijouDlg;
using S = CStage1_SecondSetDlg;

const char* const kMark = "※計算中断：途中までの結果";
const char* const kClearQuestion = "前回の計算結果をクリアしますか？";

bool Has(const std::string& text, const char* what) { return text.find(what) != std::string::npos; }

class CancelledSearchFile : public shelltest::SecondCaseFixture {
 protected:
  CRepEngine* Engine(int stage = 1) { return stage == 3 ? c_->GetStg3RepEng() : c_->GetStg1RepEng(); }
  // The list command of a stage (計算結果一覧).
  UINT ListCommand(int stage) { return shell::StageCommandMenuId(stage, stage == 3 ? 3 : 6); }
  // The search run from 計算結果一覧 of stage 1, cancelled after `centres`
  // centres (0: not cancelled), every question answered Yes; the mark
  // beside the counts.
  std::string Search(int centres) {
    ui_->SetAnswerer([](const MessageBoxCall& m) { return (m.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK; });
    std::string mark;
    desktop_->ScriptDialog(L::IDD, [&](DialogDriver& d) {
      if (centres > 0) ui_->ScriptProgressCancel(1 + centres);
      d.Click(L::IDC_RUN);
      ui_->ScriptProgressCancel(0);
      mark = d.Text(L::IDC_INTERRUPTED).GetString();
      d.Click(L::IDC_CLOSE);
    });
    Command(ListCommand(1));
    ui_->SetAnswerer(nullptr);
    return mark;
  }
  // The mark beside the counts of 計算結果一覧 of a stage.
  std::string ListMark(int stage = 1) {
    std::string mark;
    desktop_->ScriptDialog(L::IDD, [&](DialogDriver& d) {
      mark = d.Text(L::IDC_INTERRUPTED).GetString();
      d.Click(L::IDC_CLOSE);
    });
    Command(ListCommand(stage));
    return mark;
  }
  // How often the stage-1 drawing of the view writes the mark.
  int ViewMarks() {
    CRecordingDC dc;
    ViewInf view = testutil::MakeTestView(&dc, -5, 56, 85, -22, 1000, 700);
    c_->DrawStg1Engine(&view);
    int n = 0;
    for (const DrawOp& op : dc.Ops())
      if (op.kind == DrawOp::Kind::Text && op.text == kMark) ++n;
    return n;
  }
  // 円弧範囲 of a stage opened (its command).
  R* OpenRange(int stage) {
    Command(shell::StageCommandMenuId(stage, stage == 1 ? 3 : 1));
    auto* owner = dynamic_cast<CStage1*>(Manager()->GetStageObject(stage));
    return owner ? owner->GetEnkoKeijouDlg() : nullptr;
  }
  // 円弧範囲 → 2次追跡の設定 on the shown method's page: the half-pitch grid
  // (or another switch) turned `on`, OK; a question answered `answer`, and
  // when the dialog stays open after it, ｷｬﾝｾﾙ; then OK of 円弧範囲. Whether
  // the tracking dialog took its OK.
  bool Track(int stage, bool on, int answer, int control = S::IDC_INNER) {
    R* range = OpenRange(stage);
    EXPECT_NE(range, nullptr) << Shown();
    if (!range) return false;
    bool took = false;
    ui_->SetAnswerer([answer](const MessageBoxCall& m) { return (m.type & MB_TYPEMASK) == MB_YESNO ? answer : IDOK; });
    desktop_->ScriptDialog(S::IDD, [&](DialogDriver& d) {
      if ((d.Check(control) != 0) != on) d.Click(control);
      d.OK();
      took = d.Ended();
      if (!took) d.Cancel();
    });
    DialogDriver(*range->GetPage(range->GetCurrentTab())).Click(CStage1_ArcSetPage::IDC_SECOND);
    ui_->SetAnswerer(nullptr);
    DialogDriver(*range).OK();
    return took;
  }
  // How often the question about the stored results was asked.
  int Questions() {
    int n = 0;
    for (const auto& m : ui_->Shown())
      if (m.text == kClearQuestion) ++n;
    return n;
  }
};

TEST_F(CancelledSearchFile, TheMarkOfACancelledSearchOutlivesASave) {
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancelled" : "whole");
    OpenSecondCase();
    Engine()->GetArcSetSelect()->m_bInnerMesh = 1;
    // Cancelled while the fourth centre is searched: three centres are done.
    EXPECT_EQ(Search(cancel ? 3 : 0), cancel ? kMark : "");
    ASSERT_EQ(Engine()->IsInterrupted(), cancel);
    ASSERT_GT(Engine()->GetTotalSize(), 0);
    const int total = Engine()->GetTotalSize();
    EXPECT_EQ(Has(Printed(1), kMark), cancel);
    SaveAndOpen(cancel ? "cancelled_search.tl13" : "whole_search.tl13");
    EXPECT_EQ(Engine()->GetTotalSize(), total);
    EXPECT_EQ(Engine()->IsInterrupted(), cancel);
    EXPECT_EQ(ListMark(), cancel ? kMark : "");
    EXPECT_EQ(ViewMarks(), cancel ? 1 : 0);
    EXPECT_EQ(Has(Printed(1), kMark), cancel);
    EXPECT_EQ(Has(WordParagraphs(1, cancel ? "cancelled_search.docx" : "whole_search.docx"), kMark), cancel);
  }
}

// 2次追跡の設定 is a condition of the search, as its ranges and pitches are:
// changed while the search keeps results, its OK asks the question a new
// search asks. No keeps the dialog open and everything as it was; Yes
// clears the search's results and what was worked from them. An OK that
// changes nothing, or one without results, asks nothing.
class TrackingUnderResults : public CancelledSearchFile {};

TEST_F(TrackingUnderResults, ANewTrackingAsksAboutTheStoredResults) {
  struct Change {
    const char* name;
    int control;
  };
  const Change changes[] = {{"内側にﾋﾟｯﾁ 1/2のﾒｯｼｭを作成", S::IDC_INNER}, {"外周追跡をする", S::IDC_OUTER}};
  for (int stage : {1, 3})
    for (const Change& change : changes)
      for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(Format("stage %d, %s, %s", stage, change.name, answer == IDYES ? "Yes" : "No").GetString());
        OpenSecondCase();
        CArcSetRadius* set = Engine(stage)->GetArcSetSelect();
        const int inner = set->m_bInnerMesh, outer = set->m_nOuterCount;
        ASSERT_EQ(inner, 0);
        ASSERT_EQ(outer, 0);
        const int totals[] = {Engine(1)->GetTotalSize(), Engine(3)->GetTotalSize()};
        ASSERT_GT(totals[0], 0);
        ASSERT_GT(totals[1], 0);
        ASSERT_NE(c_->GetSuberiST1(0), nullptr);
        ASSERT_FALSE(c_->IsEmptyResult(2));
        const int slip3 = c_->GetKohoType() == 3 ? 4 : 3;
        ASSERT_NE(c_->GetSuberiST3(slip3), nullptr);
        const bool yes = answer == IDYES;
        EXPECT_EQ(Track(stage, true, answer, change.control), yes);
        EXPECT_EQ(Questions(), 1) << Shown();
        set = Engine(stage)->GetArcSetSelect();
        EXPECT_EQ(set->m_bInnerMesh, yes && change.control == S::IDC_INNER ? 1 : 0);
        EXPECT_EQ(set->m_nOuterCount != 0, yes && change.control == S::IDC_OUTER);
        // Yes clears the stage's search and what was worked from it: in
        // stage 1 the slips and every later stage, in stage 3 its slips.
        const bool cleared1 = yes && stage == 1, cleared3 = yes;
        EXPECT_EQ(Engine(1)->GetTotalSize(), cleared1 ? 0 : totals[0]);
        EXPECT_EQ(Engine(3)->GetTotalSize(), cleared3 ? 0 : totals[1]);
        EXPECT_EQ(c_->GetSuberiST1(0) == nullptr, cleared1);
        EXPECT_EQ(c_->IsEmptyResult(2), cleared1);
        EXPECT_EQ(c_->GetSuberiST3(slip3) == nullptr, cleared3);
      }
  // Nothing changed: nothing asked, whatever is stored.
  OpenSecondCase();
  EXPECT_TRUE(Track(1, false, IDNO));
  EXPECT_EQ(Questions(), 0);
  EXPECT_GT(Engine(1)->GetTotalSize(), 0);
  // Without results a change asks nothing either.
  EXPECT_TRUE(Track(1, true, IDYES));
  EXPECT_TRUE(Track(1, false, IDNO));
  EXPECT_EQ(Questions(), 1);
  EXPECT_EQ(Engine(1)->GetArcSetSelect()->m_bInnerMesh, 0);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
