// The stored results follow the conditions they were worked with. The
// example's second case holds a search worked with Fsp 1.2: after a new Fsp
// in 安定計算の条件 the result list, the stage-2 table, the printed and the
// Word report and the saved project carry the Pr of the new Fsp; the
// arrangement, designed against the old one, goes only after a Yes. A change
// the slices' forces take (Kh, the formula, the model, …) asks about every
// result; a No keeps the dialog open and the case as it was. A new search
// whose question was answered Yes leaves no value of the slips it cleared.
#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/application/app_command_ids.h"
#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/case/required_forces.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/format.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/no_value.h"
#include "stage/conditions/calc_cond_dlg.h"
#include "stage/conditions/jouken_dlg.h"
#include "stage/controller/stage_manage.h"
#include "stage/results/kekka_dlg.h"
#include "stage/search/enko_kekka_dlg.h"
#include "tests/support/kept_documents.h"
#include "tests/support/print_items.h"
#include "tests/support/second_case_fixture.h"
#include "tests/support/word_docs.h"

namespace {

using shelltest::SecondCaseFixture;
using J = CStage1_JoukenDlg;
using L = CStage1_EnkoKekkaDlg;
using K = CStage2_KekkaDlg;
using D = CStage1_CalcCondDlg;

const char* const kFromStage1 = "が変更されました。\n第１ステージ以降の計算結果をすべてクリアしますか？";
const char* const kFspQuestion = "計画安全率Fspが変更されました。\n第２ステージ以降の計算結果をすべてクリアしますか？";

class RequiredForce : public SecondCaseFixture {
 protected:
  void Checked() override {
    ASSERT_NE(c_->GetSuberiST1(0), nullptr);
    ASSERT_FALSE(c_->GetStg2EnginePtr()->IsResultEmpty());
    first_ = app_->GetCaseArray().GetCase(0)->GetRegPr(0, 0);
  }
  // 安定計算の条件 from the stage menu, the edits scripted before OK (and
  // Cancel when OK left it open and cancelAfter); whether OK left it open.
  bool Conditions(const std::function<void(DialogDriver&)>& edit, bool cancelAfter = false) {
    bool stayed = false;
    desktop_->ScriptDialog(J::IDD, [&](DialogDriver& d) {
      edit(d);
      d.OK();
      stayed = !d.Ended();
      if (stayed && cancelAfter) d.Cancel();
    });
    Command(shell::StageCommandMenuId(1, 1));
    return stayed;
  }
  // The search result at centre (x, y) with radius r.
  CRepPoint* Circle(double x, double y, double r) {
    CRepEngine* e = c_->GetStg1RepEng();
    for (int i = 0; i < e->GetSerialSize(); ++i) {
      CRepPoint* p = e->GetSerialAt(i);
      if (p->GetPoint().x == x && p->GetPoint().y == y && p->GetRadius() == r) return p;
    }
    return nullptr;
  }
  // 計算結果一覧 as the window shows it: the Fsp text and the Pr cell of
  // the row of (24, 26) R 12.
  void ResultList(std::string& fsp, std::string& pr) {
    desktop_->ScriptDialog(L::IDD, [&](DialogDriver& d) {
      fsp = d.Text(L::IDC_FSP).GetString();
      GridDriver g(d.Dialog(), L::IDC_GRID);
      for (long row = 1; row <= static_cast<long>(c_->GetStg1RepEng()->GetSerialSize()); ++row)
        if (g.Text(L::COL_X, row) == "24.000" && g.Text(L::COL_Y, row) == "26.000" && g.Text(L::COL_R, row) == "12.000")
          pr = g.Text(L::COL_PR, row).GetString();
      d.Click(L::IDC_CLOSE);
    });
    Command(shell::StageCommandMenuId(1, 6));
  }
  // The stage-2 window's Fsp and the safety factor and required force of
  // slip A before reinforcement.
  void StageTwoTable(std::string& fsp, std::string& fsA, std::string& prA) {
    desktop_->ScriptDialog(K::IDD, [&](DialogDriver& d) {
      fsp = d.Text(K::IDC_FSP).GetString();
      GridDriver g(d.Dialog(), K::IDC_FS_GRID);
      fsA = g.Text(1, 1).GetString();
      prA = g.Text(1, 2).GetString();
      d.Cancel();
    });
    Command(shell::StageCommandMenuId(2, 7));
  }
  std::string PrintedStageOne() { return Printed(1); }
  // Every paragraph of the Word stage-1 report, every item ticked.
  std::string WordStageOne(const std::string& file) { return WordParagraphs(1, file); }
  double first_ = 0;  // the first case's slip A Pr as written
};

// Case 2 holds (24, 26) R 12 with S = 185.57 and T = 148.42 kN/m, worked
// with Fsp 1.2: Pr = 1.2 x 148.42 - 185.57 = -7.47 (stored -7.4, as the
// example was written). With Fsp 2.5: Pr = 2.5 x 148.42 - 185.57 = 185.48,
// 185.5 to one decimal.
TEST_F(RequiredForce, ANewFspGivesEveryPlaceThePrOfIt) {
  CRepPoint* p = Circle(24, 26, 12);
  ASSERT_NE(p, nullptr);
  EXPECT_NEAR(p->GetS(0), 185.57, 0.005);
  EXPECT_NEAR(p->GetT(0), 148.42, 0.005);
  std::string fsp, pr;
  ResultList(fsp, pr);
  EXPECT_EQ(fsp, "1.200");
  const std::string oldPr = pr;
  EXPECT_NE(oldPr, "185.5");

  ui_->ScriptAnswers({IDYES});
  Conditions([](DialogDriver& d) { EXPECT_TRUE(d.Type(J::IDC_FS_NORMAL, "2.5")); });
  EXPECT_EQ(Shown(), std::string(kFspQuestion) + "\n");
  EXPECT_DOUBLE_EQ(c_->GetPFs(0), 2.5);
  // The arrangement was designed against Fsp 1.2: it went on Yes.
  EXPECT_TRUE(c_->GetStg2EnginePtr()->IsResultEmpty());
  ASSERT_NE(c_->GetSuberiST1(0), nullptr);

  ResultList(fsp, pr);

  EXPECT_EQ(fsp, "2.500");
  EXPECT_EQ(pr, "185.5");

  // Slip A keeps its safety factor; its force is the one of its result for 2.5.
  CRepPoint* a = c_->GetStg1RepEng()->GetSelectABCpt(0);
  ASSERT_NE(a, nullptr);
  const double prA = 2.5 * a->GetT(0) - a->GetS(0);
  EXPECT_NEAR(c_->GetRegPr(0, 0), prA, 0.051);
  EXPECT_DOUBLE_EQ(c_->GetRegPr(0, 0), a->GetPr(0));
  std::string tableFsp, fsA, tablePrA;
  StageTwoTable(tableFsp, fsA, tablePrA);
  EXPECT_EQ(tableFsp, "2.500");
  EXPECT_EQ(fsA, std::string(Format("%.3lf", c_->GetRegFs(0, 0)).GetString()));
  EXPECT_EQ(tablePrA, std::string(Format("%.1lf", a->GetPr(0)).GetString()));

  // The printed report: slip A's result and its row of the result list
  // (No, mark, X, Y, R, depth, Fs, Pr, ΣS, ΣT).
  const std::string printed = PrintedStageOne();
  EXPECT_TRUE(std::regex_search(printed, std::regex(R"(Fsp =\s+2\.500\s+Pr =\s+185\.5\s+kN/m)"))) << Shown();
  EXPECT_TRUE(std::regex_search(
      printed, std::regex(R"(24\.000\s+26\.000\s+12\.000\s+2\.015\s+1\.250\s+185\.5\s+185\.57\s+148\.42)")));
  EXPECT_FALSE(std::regex_search(printed, std::regex(R"(Pr =\s+-7\.4\s+kN/m)")));
  // The Word report: slip A's table and its working of Pr with Fsp 2.5.
  const std::string word = WordStageOne("stage1_fsp25.docx");
  EXPECT_TRUE(std::regex_search(word, std::regex(R"(2\.500 × 148\.42 − [^\n]*\n\s*= 185\.5 \(kN/m\))"))) << Shown();
  EXPECT_EQ(word.find("= -7.4 (kN/m)"), std::string::npos);

  // The saved project carries the forces of 2.5.
  SaveAndOpen("fsp25.tl13");
  p = Circle(24, 26, 12);
  ASSERT_NE(p, nullptr);
  EXPECT_NEAR(p->GetPr(0), 185.5, 1e-9);
  EXPECT_NEAR(c_->GetRegPr(0, 0), prA, 0.051);
}

// A case whose Fsp is set after its search: with the Fsp emptied, no Pr is
// left anywhere; set again, every Pr comes back.
TEST_F(RequiredForce, AnFspSetAfterTheSearchGivesThePr) {
  ui_->ScriptAnswers({IDYES});
  Conditions([](DialogDriver& d) { EXPECT_TRUE(d.Type(J::IDC_FS_NORMAL, "")); });
  EXPECT_EQ(c_->GetPFs(0), NO_VALUE);
  std::string fsp, pr = "unset";
  ResultList(fsp, pr);
  EXPECT_EQ(fsp, "");
  // A value that does not exist reads as a dash in the list.
  EXPECT_EQ(pr, "－");
  EXPECT_EQ(c_->GetRegPr(0, 0), NO_VALUE);

  // Nothing of stage 2 is left to ask about.
  ui_->ClearShown();
  Conditions([](DialogDriver& d) { EXPECT_TRUE(d.Type(J::IDC_FS_NORMAL, "2.5")); });
  EXPECT_EQ(Shown(), "");
  ResultList(fsp, pr);
  EXPECT_EQ(fsp, "2.500");
  EXPECT_EQ(pr, "185.5");
  EXPECT_NE(c_->GetRegPr(0, 0), NO_VALUE);
  std::string tableFsp, fsA, prA;
  StageTwoTable(tableFsp, fsA, prA);
  EXPECT_NE(prA, "");
}

// A project written while a new Fsp left the search's Pr as they were (the
// Fsp stored, the results not followed, as the conditions dialog used to
// leave them) is read with the Pr of the Fsp in force: 185.5 for (24, 26)
// R 12 with 2.5 (the working above).
TEST_F(RequiredForce, AProjectWrittenWithTheOldPrIsReadWithThePrOfItsFsp) {
  c_->SetPFs(2.5, 0);
  ASSERT_NE(Circle(24, 26, 12)->GetPr(0), 185.5);
  SaveAndOpen("stale.tl13");
  EXPECT_DOUBLE_EQ(c_->GetPFs(0), 2.5);
  CRepPoint* p = Circle(24, 26, 12);
  ASSERT_NE(p, nullptr);
  EXPECT_NEAR(p->GetPr(0), 185.5, 1e-9);
  CRepPoint* a = c_->GetStg1RepEng()->GetSelectABCpt(0);
  ASSERT_NE(a, nullptr);
  EXPECT_DOUBLE_EQ(c_->GetRegPr(0, 0), a->GetPr(0));
  std::string fsp, pr;
  ResultList(fsp, pr);
  EXPECT_EQ(fsp, "2.500");
  EXPECT_EQ(pr, "185.5");
  // The other case, whose Fsp stayed 1.2, reads as it was written.
  EXPECT_NEAR(app_->GetCaseArray().GetCase(0)->GetRegPr(0, 0), first_, 1e-9);
}

// No to the question: the dialog stays open, nothing is written, every
// result stays with the Fsp it was worked with.
TEST_F(RequiredForce, NoToTheFspQuestionKeepsTheDialogOpenAndTheCase) {
  const double before = Circle(24, 26, 12)->GetPr(0);
  ui_->ScriptAnswers({IDNO});
  EXPECT_TRUE(Conditions([](DialogDriver& d) { EXPECT_TRUE(d.Type(J::IDC_FS_NORMAL, "2.5")); }, true));
  EXPECT_EQ(Shown(), std::string(kFspQuestion) + "\n");
  EXPECT_DOUBLE_EQ(c_->GetPFs(0), 1.2);
  EXPECT_FALSE(c_->GetStg2EnginePtr()->IsResultEmpty());
  EXPECT_EQ(Circle(24, 26, 12)->GetPr(0), before);
}

// A condition the slices' forces take asks about the results from stage 1:
// Yes clears them all, No keeps the dialog open and the case as it was.
TEST_F(RequiredForce, AConditionTheForcesTakeAsksAboutEveryResult) {
  const struct {
    const char* what;
    std::function<void(DialogDriver&)> edit;
  } cases[] = {
      {"設計水平震度Kh", [](DialogDriver& d) { EXPECT_TRUE(d.Type(J::IDC_KH, "0.2")); }},
      {"安定計算式", [](DialogDriver& d) { EXPECT_TRUE(d.Click(J::IDC_SIKI1)); }},
      {"間隙水圧の考慮", [](DialogDriver& d) { EXPECT_TRUE(d.Click(J::IDC_SUIATU)); }},
      {"地震時の検討", [](DialogDriver& d) { EXPECT_TRUE(d.Click(J::IDC_QUAKE)); }},
      {"解析モデル", [](DialogDriver& d) { EXPECT_TRUE(d.Click(J::IDC_TEMPORARY)); }},
      {"設計水平震度Kh、計画安全率Fsp",
       [](DialogDriver& d) {
         EXPECT_TRUE(d.Type(J::IDC_KH, "0.2"));
         EXPECT_TRUE(d.Type(J::IDC_FS_NORMAL, "2.5"));
       }},
  };
  for (const auto& k : cases) {
    for (int answer : {IDNO, IDYES}) {
      SCOPED_TRACE(std::string(k.what) + (answer == IDYES ? " yes" : " no"));
      OpenSecondCase();
      const double kh = c_->GetKh();
      ui_->ScriptAnswers({answer});
      const bool stayed = Conditions(k.edit, answer == IDNO);
      EXPECT_EQ(Shown(), std::string(k.what) + kFromStage1 + "\n");
      if (answer == IDNO) {
        EXPECT_TRUE(stayed);
        EXPECT_FALSE(c_->IsEmptyResult());
        EXPECT_NE(c_->GetSuberiST1(0), nullptr);
        EXPECT_EQ(c_->GetKh(), kh);
        EXPECT_EQ(c_->GetPFs(0), 1.2);
      } else {
        EXPECT_EQ(c_->GetStg1RepEng()->GetSerialSize(), 0);
        EXPECT_EQ(c_->GetSuberiST1(0), nullptr);
        EXPECT_EQ(c_->GetRegFs(0, 0), NO_VALUE);
        EXPECT_TRUE(c_->GetStg2EnginePtr()->IsResultEmpty());
      }
    }
  }
}

// The detailed conditions hold for every case: a new unit weight of water
// asks once about the results of all cases, and a new formula of Pr about
// those from stage 2, after which every search's Pr is the new formula's.
// (24, 26) R 12 of case 2, Fsp 1.2, Pr = T - S / Fsp = 148.42 - 185.57 / 1.2
// = 148.42 - 154.64 = -6.22: -6.2 to one decimal.
TEST_F(RequiredForce, TheDetailedConditionsAskAboutTheResultsOfEveryCase) {
  CCase* first = app_->GetCaseArray().GetCase(0);
  const double gammaW = CCase::GetGammaW();
  const int formula = CCase::IsSikiBunbo();
  auto detailed = [&](const std::function<void(DialogDriver&)>& edit, bool cancelAfter) {
    bool stayed = false;
    desktop_->ScriptDialog(D::IDD, [&](DialogDriver& d) {
      edit(d);
      d.OK();
      stayed = !d.Ended();
      if (stayed && cancelAfter) d.Cancel();
    });
    Command(ID_CALC_CONDITIONS);
    return stayed;
  };
  ui_->ScriptAnswers({IDNO});
  EXPECT_TRUE(detailed([](DialogDriver& d) { EXPECT_TRUE(d.Type(D::IDC_GAMMA_W, "9.8")); }, true));
  EXPECT_EQ(Shown(), std::string("計算条件の詳細設定") + kFromStage1 + "\n");
  EXPECT_EQ(CCase::GetGammaW(), gammaW);
  EXPECT_FALSE(first->IsEmptyResult());
  EXPECT_FALSE(c_->IsEmptyResult());

  ui_->ClearShown();
  ui_->ScriptAnswers({IDYES});
  ASSERT_EQ(formula, 0);
  EXPECT_FALSE(detailed([](DialogDriver& d) { EXPECT_TRUE(d.Click(D::IDC_SIKI_BUNBO)); }, true));
  EXPECT_EQ(Shown(), std::string("必要抑止力の算定式が変更されました。\n第２ステージ以降の計算結果をすべてクリアしますか？\n"));
  EXPECT_EQ(CCase::IsSikiBunbo(), 1);
  EXPECT_TRUE(first->GetStg2EnginePtr()->IsResultEmpty());
  EXPECT_TRUE(c_->GetStg2EnginePtr()->IsResultEmpty());
  EXPECT_NEAR(Circle(24, 26, 12)->GetPr(0), -6.2, 1e-9);
  CRepPoint* a = first->GetStg1RepEng()->GetSelectABCpt(0);
  ASSERT_NE(a, nullptr);
  EXPECT_NEAR(a->GetPr(0), a->GetT(0) - a->GetS(0) / 1.2, 0.051);
  EXPECT_DOUBLE_EQ(first->GetRegPr(0, 0), a->GetPr(0));
  CCase::SetSikiBunbo(formula);
}

// A new search answered Yes to "前回の計算結果をクリアしますか？" leaves no
// slip registered, and no window shows a value of the slips it cleared.
TEST_F(RequiredForce, ANewSearchLeavesNoValueOfTheSlipsItCleared) {
  std::string fsp, fsA, prA;
  StageTwoTable(fsp, fsA, prA);
  ASSERT_NE(fsA, "");
  ui_->SetAnswerer([](const MessageBoxCall& m) { return (m.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK; });
  desktop_->ScriptDialog(L::IDD, [](DialogDriver& d) {
    d.Click(L::IDC_RUN);
    d.Click(L::IDC_CLOSE);
  });
  Command(shell::StageCommandMenuId(1, 6));
  ui_->SetAnswerer(nullptr);
  EXPECT_NE(Shown().find("前回の計算結果をクリアしますか？"), std::string::npos);
  EXPECT_GT(c_->GetStg1RepEng()->GetSerialSize(), 0);
  EXPECT_EQ(c_->GetSuberiST1(0), nullptr);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(c_->GetRegFs(0, slot), NO_VALUE);
    EXPECT_EQ(c_->GetRegPr(0, slot), NO_VALUE);
  }
  StageTwoTable(fsp, fsA, prA);
  EXPECT_EQ(fsA, "");
  EXPECT_EQ(prA, "");
}

}  // namespace
