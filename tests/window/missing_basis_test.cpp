// A design is run and judged only against the values it rests on. On the
// example's second case (the earthquake examined): an Fsp left blank in
// 安定計算の条件 refuses the stage-2 run; Kh left blank refuses the stage-1
// and stage-3 searches; a stage-4 Fsp left blank after the steps were worked
// judges no step in the result window (no colour of passing or failing), on
// the printed page or in Word; and a project whose stored conditions read as
// no value says which, case by case, with the results worked with them
// cleared, and then refuses the run and the search as a blank dialog does.
#include <functional>
#include <regex>
#include <string>

#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/no_value.h"
#include "platform/core/sheet_helpers.h"
#include "stage/conditions/jouken_dlg.h"
#include "stage/construction/jouken4_dlg.h"
#include "stage/construction/kekka4_dlgs.h"
#include "stage/results/kekka_dlg.h"
#include "stage/search/enko_kekka_dlg.h"
#include "tests/support/second_case_fixture.h"

namespace {

using shelltest::SecondCaseFixture;
using J = CStage1_JoukenDlg;
using J4 = CStage4_JoukenDlg;
using K = CStage2_KekkaDlg;
using K4 = CStage4_KaniKihonKekkaDlg;
using L = CStage1_EnkoKekkaDlg;

const char* const kNoKh = "地震時の設計水平震度を入力してください";

class MissingBasis : public SecondCaseFixture {
 protected:
  void Checked() override {
    ASSERT_EQ(c_->IsQuake(), 1);
    ASSERT_EQ(c_->IsKasetu(), 0);
    ASSERT_NE(c_->GetKh(), NO_VALUE);
    ASSERT_FALSE(c_->GetStg2EnginePtr()->IsResultEmpty());
    ASSERT_GT(c_->GetStg1RepEng()->GetSerialSize(), 0);
  }
  // Every question answered Yes, every notice OK.
  void AnswerYes() {
    ui_->SetAnswerer([](const MessageBoxCall& m) { return (m.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK; });
  }
  // 安定計算の条件 from the stage menu with one edit blanked, OK'd.
  void Blank(int id) {
    desktop_->ScriptDialog(J::IDD, [&](DialogDriver& d) {
      EXPECT_TRUE(d.Type(id, ""));
      d.OK();
      EXPECT_TRUE(d.Ended());
    });
    Command(shell::StageCommandMenuId(1, 1));
  }
  // The stage-2 run from the list of arrangements.
  void RunStageTwo() {
    desktop_->ScriptDialog(K::IDD, [](DialogDriver& d) {
      d.Click(K::IDC_RUN);
      if (!d.Ended()) d.Cancel();
    });
    Command(shell::StageCommandMenuId(2, 7));
  }
  // The search of stage 1 or 3 from its list.
  void RunSearch(int stage) {
    Command(stage == 1 ? shell::ID_SELECT_STAGE1 : shell::ID_SELECT_STAGE3);
    desktop_->ScriptDialog(L::IDD, [](DialogDriver& d) {
      d.Click(L::IDC_RUN);
      d.Click(L::IDC_CLOSE);
    });
    Command(shell::StageCommandMenuId(stage, stage == 1 ? 5 : 2));
  }
  std::string Refusal() const {
    return std::string(c_->GetKohoName().GetString()) +
           "では、計画安全率を入力する必要があります。\n[安定計算の条件]を確認してください。\n";
  }
};

// Either Fsp blanked: the run is refused with the non-frame method's text in
// this method's name, and lists nothing.
TEST_F(MissingBasis, AStageTwoRunWithoutAnFspIsRefused) {
  for (int id : {J::IDC_FS_NORMAL, J::IDC_FS_QUAKE}) {
    SCOPED_TRACE(id);
    OpenSecondCase();
    AnswerYes();
    Blank(id);
    ASSERT_EQ(c_->GetPFs(id == J::IDC_FS_NORMAL ? 0 : 1), NO_VALUE);
    ASSERT_TRUE(c_->GetStg2EnginePtr()->IsResultEmpty());
    ui_->ClearShown();
    RunStageTwo();
    EXPECT_EQ(Shown(), Refusal());
    EXPECT_TRUE(c_->GetStg2EnginePtr()->IsResultEmpty());
    ui_->SetAnswerer(nullptr);
  }
}

// Kh blanked with the earthquake examined: both searches are refused with
// the specified slip's text before anything is asked or worked.
TEST_F(MissingBasis, SearchesWithTheEarthquakeAndNoKhAreRefused) {
  AnswerYes();
  Blank(J::IDC_KH);
  ASSERT_EQ(c_->GetKh(), NO_VALUE);
  for (int stage : {1, 3}) {
    SCOPED_TRACE(stage);
    ui_->ClearShown();
    RunSearch(stage);
    EXPECT_EQ(Shown(), std::string(kNoKh) + "\n");
    EXPECT_EQ((stage == 1 ? c_->GetStg1RepEng() : c_->GetStg3RepEng())->GetSerialSize(), 0);
  }
  ui_->SetAnswerer(nullptr);
}

// The stage-4 Fsp blanked after the simple check's steps were worked (no
// automatic steps, so nothing is asked): the window shows each Fs in black,
// neither red nor blue; the printed page and the Word report judge no step
// and show Fsp blank.
TEST_F(MissingBasis, StageFourStepsWithoutFspAreJudgedNowhere) {
  CStg4Engine* e = c_->GetStg4EnginePtr();
  e->EmptyDanInfo(3);
  ASSERT_GT(e->GetDanSize(0), 0);
  desktop_->ScriptDialog(J4::IDD, [](DialogDriver& d) {
    EXPECT_TRUE(d.Type(J4::IDC_FSP, ""));
    d.OK();
    EXPECT_TRUE(d.Ended());
  });
  Command(shell::StageCommandMenuId(4, 1));
  EXPECT_EQ(Shown(), "");
  ASSERT_EQ(e->GetPfs(), NO_VALUE);
  ASSERT_GT(e->GetDanSize(0), 0);

  std::string fsp = "unset";
  int coloured = 0, shown = 0;
  desktop_->ScriptDialog(K4::IDD, [&](DialogDriver& d) {
    fsp = d.Text(K4::IDC_FSP).GetString();
    GridDriver g(d.Dialog(), K4::IDC_GRID);
    for (long row = 1; row <= e->GetDanSize(0); ++row) {
      if (g.Text(K4::COL_FS, row).IsEmpty()) continue;
      ++shown;
      const COLORREF colour = sheet::GetForeColor(*g.Grid(), K4::COL_FS, row);
      if (colour == RGB(255, 0, 0) || colour == RGB(0, 0, 255)) ++coloured;
    }
    d.Cancel();
  });
  Command(shell::StageCommandMenuId(4, 4));
  EXPECT_EQ(fsp, "");
  EXPECT_GT(shown, 0);
  EXPECT_EQ(coloured, 0);

  const std::string printed = Printed(4);
  EXPECT_TRUE(std::regex_search(printed, std::regex(R"(段目掘削)")));
  EXPECT_FALSE(std::regex_search(printed, std::regex(R"(段目掘削[^\n]* (OK|OUT)\n)")));
  EXPECT_FALSE(std::regex_search(printed, std::regex(R"(施工時計画安全率 Fsp :\s*\d)")));

  const std::string word = WordParagraphs(4, "stage4_no_fsp.docx");
  EXPECT_TRUE(std::regex_search(word, std::regex(R"(段目掘削)")));
  EXPECT_FALSE(std::regex_search(word, std::regex(R"((^|\n)(OK|OUT)\n)")));
}

// Stored conditions past their ranges (the previous program's Fsp 100.5, a
// Kh past 1, a stage-4 Fsp of 12) are read as no value: the open names them
// under the case, clears the results worked with them and says so; the run
// and the search are then refused as with a blank dialog.
TEST_F(MissingBasis, ConditionsReadAsNoValueAreToldAndTheirResultsCleared) {
  c_->SetPFs(100.5, 0);
  c_->SetKh(1.5);
  c_->GetStg4EnginePtr()->SetPfs(12);
  SaveAndOpen("past_range.tl13");
  EXPECT_EQ(Shown(), std::string("次の条件は範囲外の値のため未設定にしました。\n\n") + c_->GetName().GetString() +
                         "\n　[安定計算の条件設定] 設計水平震度 Kh、常時 Fsp"
                         "\n　[施工時の照査　設定] Fsp"
                         "\n　これらの値で計算された結果はクリアしました。\n\n"
                         "条件を設定して再計算してください。\n");
  EXPECT_EQ(c_->GetPFs(0), NO_VALUE);
  EXPECT_EQ(c_->GetKh(), NO_VALUE);
  EXPECT_EQ(c_->GetStg4EnginePtr()->GetPfs(), NO_VALUE);
  EXPECT_NE(c_->IsEmptyResult(), 0);
  EXPECT_EQ(c_->GetStg1RepEng()->GetSerialSize(), 0);
  EXPECT_EQ(c_->GetHkPattern(3), nullptr);
  // The first case read as it was written.
  EXPECT_NE(app_->GetCaseArray().GetCase(0)->GetHkPattern(3), nullptr);

  // Stage 2 asks for Kh first, then, Kh set again, for Fsp.
  for (const char* refusal : {kNoKh, ""}) {
    ui_->ClearShown();
    RunStageTwo();
    EXPECT_EQ(Shown(), *refusal ? std::string(refusal) + "\n" : Refusal());
    ui_->ClearShown();
    RunSearch(1);
    if (*refusal) {
      EXPECT_EQ(Shown(), std::string(kNoKh) + "\n");
      EXPECT_EQ(c_->GetStg1RepEng()->GetSerialSize(), 0);
      desktop_->ScriptDialog(J::IDD, [&](DialogDriver& d) {
        EXPECT_TRUE(d.Type(J::IDC_KH, "0.15"));
        d.OK();
        EXPECT_TRUE(d.Ended());
      });
      Command(shell::StageCommandMenuId(1, 1));
      ASSERT_EQ(c_->GetKh(), 0.15);
    }
  }
  EXPECT_TRUE(c_->GetStg2EnginePtr()->IsResultEmpty());
}

}  // namespace
