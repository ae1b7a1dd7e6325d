// The results of stages 3 and 4 and of the facing check follow the
// conditions they were worked with. The example's second case holds the
// steps of the simple, basic and automatic checks during construction, the
// check after reinforcement and a decided arrangement whose facing was
// checked. A condition a step's safety factor rests on asks about the
// stage-4 results; Fsp alone asks only about the automatic mode's (which
// chose its steps by it), the others are judged by the Fsp in force. A new
// facing condition asks about the results from stage 2, and so does a new
// arrangement, length or member condition of stage 2; a new decided
// arrangement asks about the results from stage 3. No keeps the dialog open
// and the case (and so the saved project) as it was.
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/application/app_command_ids.h"
#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/geometry/shape.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/suberi.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "facing/check/han_manager.h"
#include "facing/dialogs/han_jouken_dlg.h"
#include "facing/dialogs/han_result_pwn_dlgs.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/format.h"
#include "platform/core/grid_driver.h"
#include "platform/core/no_value.h"
#include "stage/arrangement/area_dlg.h"
#include "stage/arrangement/haiti_dlg.h"
#include "stage/arrangement/len_dlg.h"
#include "stage/conditions/calc_cond_dlg.h"
#include "stage/conditions/jouken_dlg.h"
#include "stage/conditions/sitei_keisan_dlg.h"
#include "stage/construction/jouken4_dlg.h"
#include "stage/construction/kekka4_dlgs.h"
#include "stage/construction/kisei_jouken4_dlg.h"
#include "stage/controller/stage2.h"
#include "stage/members/jouken_dlg.h"
#include "stage/members/member_conditions.h"
#include "stage/members/rf_jouken_dlg.h"
#include "stage/members/rf_jouken_page.h"
#include "stage/results/kekka_dlg.h"
#include "tests/support/second_case_fixture.h"
#include "tests/support/specified_slip_worked.h"

namespace {

using shelltest::SecondCaseFixture;
using J4 = CStage4_JoukenDlg;
using K4 = CStage4_KaniKihonKekkaDlg;
using H = CHanJoukenDlg;
using R4 = CStage4_KiseiJoukenDlg;
using HD = CStage2_HaitiDlg;
using LD = CStage2_LenDlg;
using JD = CStage2_JoukenDlg;
using KD = CStage2_KekkaDlg;
using CD = CStage1_CalcCondDlg;
using J1 = CStage1_JoukenDlg;
using SD = CStage1_SiteiKeisanDlg;

const char* const kFromStage4 = "が変更されました。\n第４ステージ以降の計算結果をすべてクリアしますか？";
const char* const kFromStage2 = "が変更されました。\n第２ステージ以降の計算結果をすべてクリアしますか？";
const char* const kFromStage3 = "が変更されました。\n第３ステージ以降の計算結果をすべてクリアしますか？";
const char* const kFromStageOne = "が変更されました。\n第１ステージ以降の計算結果をすべてクリアしますか？";

class ConditionResults : public SecondCaseFixture {
 protected:
  void Checked() override {
    for (int mode : {0, 1, 3}) ASSERT_GT(Stg4()->GetDanSize(mode), 0) << mode;
    ASSERT_NE(c_->GetHkPattern(3), nullptr);
    ASSERT_GT(c_->GetStg3RepEng()->GetSerialSize(), 0);
  }
  CStg4Engine* Stg4() { return c_->GetStg4EnginePtr(); }
  int Steps() {
    int n = 0;
    for (int mode = 0; mode < CStg4Engine::MODE_COUNT; ++mode) n += Stg4()->GetDanSize(mode);
    return n;
  }
  // A conditions dialog from the stage menu, edited and OK'd (Cancel after,
  // when OK left it open); whether OK left it open.
  bool Run(UINT idd, int stage, int command, const std::function<void(DialogDriver&)>& edit) {
    bool stayed = false;
    desktop_->ScriptDialog(idd, [&](DialogDriver& d) {
      edit(d);
      d.OK();
      stayed = !d.Ended();
      if (stayed) d.Cancel();
    });
    Command(shell::StageCommandMenuId(stage, command));
    return stayed;
  }
  bool Stage4Conditions(const std::function<void(DialogDriver&)>& edit) { return Run(J4::IDD, 4, 1, edit); }
  CStg2Engine* Engine() { return c_->GetStg2EnginePtr(); }
  // Every result from stage 2 (from stage 3, the candidates staying) is
  // there, or none; what stage 1 found stays.
  // 配置決定 in the list of candidates on the second one listed, not the one
  // decided; whether the list stayed open (cancelled then).
  bool DecideTheSecondCandidate() { return !DecideInTheList(2); }
  void ExpectResults(bool kept, int fromStage = 2) {
    EXPECT_EQ(Engine()->IsResultEmpty(), fromStage <= 2 && !kept);
    EXPECT_EQ(c_->GetHkPattern(3) != nullptr, fromStage > 2 || kept);
    EXPECT_EQ(c_->GetStg3RepEng()->GetSerialSize() > 0, kept);
    EXPECT_EQ(Steps() > 0, kept);
    EXPECT_FALSE(c_->IsEmptyResult(1));
  }
  // The modeless spec-and-conditions window of the example's method, its
  // member conditions edited and OK'd (Cancel after, when OK left it open);
  // whether OK left it open.
  bool RunWindow(const std::function<void(DialogDriver&)>& edit) {
    Command(shell::StageCommandMenuId(2, 1));
    CStage2_RfJoukenDlg* window = Manager()->Stage2()->GetRfJoukenDlg();
    EXPECT_NE(window, nullptr);
    if (!window) return false;
    DialogDriver w(*window);
    EXPECT_TRUE(w.Select(CStage2_RfJoukenDlg::IDC_TAB, 1));
    DialogDriver page(*window->GetJoukenPage());
    edit(page);
    w.OK();
    const bool stayed = Manager()->Stage2()->GetRfJoukenDlg() != nullptr;
    if (stayed) w.Cancel();
    return stayed;
  }
};

// Every condition a step's safety factor rests on: No keeps the dialog open
// and every step with the value it was worked with; Yes clears the steps of
// every mode and takes the new value.
TEST_F(ConditionResults, AConditionOfTheStepsAsksAboutTheStageFourResults) {
  const struct {
    const char* what;
    std::function<void(DialogDriver&)> edit;
    std::function<bool(CStg4Engine&)> taken;  // the new value is in the engine
  } cases[] = {
      {"補強材の引張り力の低減係数λ", [](DialogDriver& d) { EXPECT_TRUE(d.Type(J4::IDC_RAMDA, "0.3")); },
       [](CStg4Engine& e) { return e.GetRamda() == 0.3; }},
      {"注入材の設計基準強度σck", [](DialogDriver& d) { EXPECT_TRUE(d.Type(J4::IDC_SCK, "40")); },
       [](CStg4Engine& e) { return e.GetKyodo() == 40; }},
      {"間隙水圧の考慮", [](DialogDriver& d) { EXPECT_TRUE(d.Click(J4::IDC_SUIATU)); },
       [](CStg4Engine& e) { return e.IsSuiatu() == 0; }},
      {"引抜き抵抗力(T1pa)の考慮", [](DialogDriver& d) { EXPECT_TRUE(d.Click(J4::IDC_NO_T1PA)); },
       [](CStg4Engine& e) { return e.GetHikinukiType() == 1; }},
      {"補強材の引張り力の低減係数λ、施工時の計画安全率Fsp",
       [](DialogDriver& d) {
         EXPECT_TRUE(d.Type(J4::IDC_RAMDA, "0.3"));
         EXPECT_TRUE(d.Type(J4::IDC_FSP, "1.50"));
       },
       [](CStg4Engine& e) { return e.GetRamda() == 0.3 && e.GetPfs() == 1.5; }},
  };
  for (const auto& k : cases) {
    for (int answer : {IDNO, IDYES}) {
      SCOPED_TRACE(std::string(k.what) + (answer == IDYES ? " yes" : " no"));
      OpenSecondCase();
      ASSERT_EQ(Stg4()->IsSuiatu(), 1);
      ASSERT_EQ(Stg4()->GetHikinukiType(), 0);
      const int steps = Steps();
      ui_->ScriptAnswers({answer});
      const bool stayed = Stage4Conditions(k.edit);
      EXPECT_EQ(Shown(), std::string(k.what) + kFromStage4 + "\n");
      EXPECT_EQ(stayed, answer == IDNO);
      EXPECT_EQ(k.taken(*Stg4()), answer == IDYES);
      EXPECT_EQ(Steps(), answer == IDYES ? 0 : steps);
      // What came before stage 4 stays.
      EXPECT_NE(c_->GetHkPattern(3), nullptr);
      EXPECT_GT(c_->GetStg3RepEng()->GetSerialSize(), 0);
    }
  }
}

// Fsp alone: the automatic mode chose its steps by it and is asked about;
// without it, nothing is asked, and the window, the printed page and the
// saved project judge the steps by the new Fsp. An OK with nothing changed
// asks nothing.
TEST_F(ConditionResults, FspAloneAsksOnlyAboutTheAutomaticMode) {
  Stage4Conditions([](DialogDriver&) {});
  EXPECT_EQ(Shown(), "");
  const int steps = Steps();
  ui_->ScriptAnswers({IDNO});
  EXPECT_TRUE(Stage4Conditions([](DialogDriver& d) { EXPECT_TRUE(d.Type(J4::IDC_FSP, "9.50")); }));
  EXPECT_EQ(Shown(), std::string("施工時の計画安全率Fsp") + kFromStage4 + "\n");
  EXPECT_EQ(Steps(), steps);
  EXPECT_NE(Stg4()->GetPfs(), 9.5);

  // The simple and basic checks' steps alone: their safety factors stay, the
  // judgement is the new Fsp's.
  Stg4()->EmptyDanInfo(3);
  const int kept = Steps();
  ASSERT_GT(kept, 0);
  ui_->ClearShown();
  EXPECT_FALSE(Stage4Conditions([](DialogDriver& d) { EXPECT_TRUE(d.Type(J4::IDC_FSP, "9.50")); }));
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Stg4()->GetPfs(), 9.5);
  EXPECT_EQ(Steps(), kept);
  std::string fsp;
  desktop_->ScriptDialog(K4::IDD, [&](DialogDriver& d) {
    fsp = d.Text(K4::IDC_FSP).GetString();
    d.Cancel();
  });
  Command(shell::StageCommandMenuId(4, 4));
  EXPECT_EQ(fsp, "9.50");
  // Every step's Fs is below 9.5: the page judges each OUT.
  const std::string printed = Printed(4);
  const CStg4DanInfo* first = Stg4()->GetDanInfo(0, 0);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->MinFs, NO_VALUE);
  ASSERT_LT(first->MinFs, 9.5);
  EXPECT_TRUE(std::regex_search(printed, std::regex(R"(施工時計画安全率 Fsp :\s+9\.500)")));
  EXPECT_TRUE(std::regex_search(printed, std::regex(R"(段目掘削[^\n]* OUT\n)")));
  EXPECT_FALSE(std::regex_search(printed, std::regex(R"(段目掘削[^\n]* OK\n)")));

  SaveAndOpen("fsp950.tl13");
  EXPECT_EQ(Stg4()->GetPfs(), 9.5);
  EXPECT_EQ(Steps(), kept);
  EXPECT_EQ(Stg4()->GetDanSize(3), 0);
}

// Yes to the Fsp question: no step of any mode is left, in the case or in
// the saved project.
TEST_F(ConditionResults, YesToTheFspQuestionLeavesNoStepInTheFile) {
  ui_->ScriptAnswers({IDYES});
  EXPECT_FALSE(Stage4Conditions([](DialogDriver& d) { EXPECT_TRUE(d.Type(J4::IDC_FSP, "1.50")); }));
  EXPECT_EQ(Shown(), std::string("施工時の計画安全率Fsp") + kFromStage4 + "\n");
  EXPECT_EQ(Steps(), 0);
  SaveAndOpen("fsp150.tl13");
  EXPECT_EQ(Stg4()->GetPfs(), 1.5);
  EXPECT_EQ(Steps(), 0);
  EXPECT_NE(c_->GetHkPattern(3), nullptr);
}

// 規制条件 from the basic check's window: the key is every mode's, so the
// steps of the simple and automatic checks take their least Fs among the
// results it passes as the basic check's do (the simple check's steps kept
// those of the old key, Fs 1.295 at the third cut among them). With Fs
// limited to 1.4 ≦ Fs ≦ 99 no step keeps a least Fs below 1.4.
TEST_F(ConditionResults, NewRestrictionsGiveEveryModeItsLeastFsAnew) {
  std::vector<double> below;
  for (int i = 0; i < Stg4()->GetDanSize(0); ++i)
    if (Stg4()->GetDanInfo(i, 0)->MinFs < 1.4) below.push_back(Stg4()->GetDanInfo(i, 0)->MinFs);
  ASSERT_FALSE(below.empty());
  bool limited = false;
  desktop_->ScriptDialog(R4::IDD, [&](DialogDriver& d) {
    if (!d.Check(R4::IDC_FS_ON)) {
      EXPECT_TRUE(d.Click(R4::IDC_FS_ON));
    }
    EXPECT_TRUE(d.Type(R4::IDC_FS_LO, "1.4"));
    EXPECT_TRUE(d.Type(R4::IDC_FS_HI, "99"));
    d.OK();
    limited = d.Ended();
  });
  desktop_->ScriptDialog(K4::IDD, [&](DialogDriver& d) {
    EXPECT_TRUE(d.Click(K4::IDC_KISEI));
    d.Cancel();
  });
  Command(shell::StageCommandMenuId(4, 6));
  ASSERT_TRUE(limited);
  for (int mode : {0, 1, 3})
    for (int i = 0; i < Stg4()->GetDanSize(mode); ++i) {
      const double fs = Stg4()->GetDanInfo(i, mode)->MinFs;
      EXPECT_TRUE(fs == NO_VALUE || fs >= 1.4) << mode << " " << i << " " << fs;
    }
  // The simple check's window and the printed page show none of the old minima.
  std::vector<std::string> shown;
  desktop_->ScriptDialog(K4::IDD, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), K4::IDC_GRID);
    for (long row = 1; row <= Stg4()->GetDanSize(0); ++row) shown.push_back(g.Text(K4::COL_FS, row).GetString());
    d.Cancel();
  });
  Command(shell::StageCommandMenuId(4, 4));
  ASSERT_EQ(shown.size(), static_cast<size_t>(Stg4()->GetDanSize(0)));
  const std::string printed = Printed(4);
  for (double fs : below) {
    const std::string old = Format("%.3lf", fs).GetString();
    for (const std::string& cell : shown) EXPECT_NE(cell, old);
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);)
      if (line.find("段目掘削") != std::string::npos) {
        EXPECT_EQ((line + " ").find(" " + old + " "), std::string::npos) << line;
      }
  }
}

// のり面工の条件: an OK with nothing changed asks nothing; a change asks
// about the results from stage 2 (the arrangement was checked and costed
// with the facing conditions): No keeps the dialog open and the conditions
// in force, Yes clears the arrangement, the check after reinforcement and
// the steps.
TEST_F(ConditionResults, ANewFacingConditionAsksAboutTheResultsFromStageTwo) {
  ASSERT_NE(c_->GetHanManager()->m_Jouken.m_bCalc, 0);
  EXPECT_FALSE(Run(H::IDD, 2, 5, [](DialogDriver&) {}));
  EXPECT_EQ(Shown(), "");
  EXPECT_NE(c_->GetHkPattern(3), nullptr);

  ui_->ScriptAnswers({IDNO});
  EXPECT_TRUE(Run(H::IDD, 2, 5, [](DialogDriver& d) { EXPECT_TRUE(d.Click(H::IDC_CALC)); }));
  EXPECT_EQ(Shown(), std::string("のり面工の条件") + kFromStage2 + "\n");
  EXPECT_NE(c_->GetHanManager()->m_Jouken.m_bCalc, 0);
  EXPECT_NE(c_->GetHkPattern(3), nullptr);
  EXPECT_FALSE(c_->GetStg2EnginePtr()->IsResultEmpty());

  ui_->ClearShown();
  ui_->ScriptAnswers({IDYES});
  EXPECT_FALSE(Run(H::IDD, 2, 5, [](DialogDriver& d) { EXPECT_TRUE(d.Click(H::IDC_CALC)); }));
  EXPECT_EQ(Shown(), std::string("のり面工の条件") + kFromStage2 + "\n");
  EXPECT_EQ(c_->GetHanManager()->m_Jouken.m_bCalc, 0);
  EXPECT_EQ(c_->GetHkPattern(3), nullptr);
  EXPECT_TRUE(c_->GetStg2EnginePtr()->IsResultEmpty());
  EXPECT_EQ(c_->GetStg3RepEng()->GetSerialSize(), 0);
  EXPECT_EQ(Steps(), 0);
  SaveAndOpen("facing_off.tl13");
  EXPECT_EQ(c_->GetHkPattern(3), nullptr);
  EXPECT_EQ(Steps(), 0);
}

// Each stage-2 conditions dialog: an OK with nothing changed asks nothing;
// a change asks; No keeps the dialog open, the condition and every result,
// in the case and in the saved project; Yes takes the new condition and
// clears the results from stage 2 on, in the saved project too.
TEST_F(ConditionResults, ANewStageTwoConditionAsksAboutTheResultsFromStageTwo) {
  const struct {
    const char* what;
    int method;  // the construction method: 0 opens the modeless window
    std::function<bool(std::function<void(DialogDriver&)>)> run;
    std::function<CString(CStg2Engine&)> newValue;  // typed, from the value in force
    int id;
    std::function<double(CStg2Engine&)> value;
  } cases[] = {
      {"補強材の配置条件", 0, [this](auto edit) { return Run(HD::IDD, 2, 3, edit); },
       [](CStg2Engine& e) { return Format("%.1lf", e.KakudoTo + 5.0); }, HD::IDC_ANGLE_TO,
       [](CStg2Engine& e) { return e.KakudoTo; }},
      {"補強材の長さ条件", 0, [this](auto edit) { return Run(LD::IDD, 2, 4, edit); },
       [](CStg2Engine& e) { return Format("%.1lf", e.LTo + 1.0); }, LD::IDC_LB_TO,
       [](CStg2Engine& e) { return e.LTo; }},
      {"補強材の規格・条件", 0, [this](auto edit) { return RunWindow(edit); },
       [](CStg2Engine& e) { return Format("%.2lf", e.GetRamda() == 0.3 ? 0.4 : 0.3); }, members::IDC_RAMDA,
       [](CStg2Engine& e) { return e.GetRamda(); }},
      {"補強材の規格・条件", 1, [this](auto edit) { return Run(JD::IDD, 2, 1, edit); },
       [](CStg2Engine& e) { return Format("%.2lf", e.GetRamda() == 0.3 ? 0.4 : 0.3); }, members::IDC_RAMDA,
       [](CStg2Engine& e) { return e.GetRamda(); }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.what) + " " + std::to_string(k.method));
    OpenSecondCase();
    c_->SetKohoType(k.method);
    EXPECT_FALSE(k.run([](DialogDriver&) {}));
    EXPECT_EQ(Shown(), "");
    ExpectResults(true);

    for (int answer : {IDNO, IDYES}) {
      SCOPED_TRACE(answer == IDYES ? "yes" : "no");
      OpenSecondCase();
      c_->SetKohoType(k.method);
      const double before = k.value(*Engine());
      const CString typed = k.newValue(*Engine());
      ui_->ScriptAnswers({answer});
      const bool stayed = k.run([&](DialogDriver& d) { EXPECT_TRUE(d.Type(k.id, typed)); });
      EXPECT_EQ(Shown(), std::string(k.what) + kFromStage2 + "\n");
      EXPECT_EQ(stayed, answer == IDNO);
      const double after = answer == IDYES ? atof(typed.GetString()) : before;
      EXPECT_DOUBLE_EQ(k.value(*Engine()), after);
      ExpectResults(answer == IDNO);
      SaveAndOpen(answer == IDYES ? "stage2_yes.tl13" : "stage2_no.tl13");
      EXPECT_DOUBLE_EQ(k.value(*Engine()), after);
      ExpectResults(answer == IDNO);
    }
  }
}

// Every method's conditions dialogs give back what they show: a second OK
// with nothing changed stores the conditions the first one stored, so an
// unchanged OK never asks (the question compares the same conditions).
TEST_F(ConditionResults, AnUnchangedOkStoresTheSameConditionsInEveryMethod) {
  auto okOnce = [this](int command) {
    const size_t modeless = desktop_->OpenModeless().size();
    desktop_->ScriptDialog(0, [](DialogDriver& d) {
      d.OK();
      if (!d.Ended()) d.Cancel();
    });
    Command(shell::StageCommandMenuId(2, command));
    if (desktop_->OpenModeless().size() > modeless) {
      CDialog* window = desktop_->OpenModeless().back();
      if (command == 1 && Manager()->Stage2()->GetRfJoukenDlg()) {
        EXPECT_TRUE(DialogDriver(*window).Select(CStage2_RfJoukenDlg::IDC_TAB, 1));
      }
      DialogDriver(*window).OK();
      if (desktop_->OpenModeless().size() > modeless) DialogDriver(*desktop_->OpenModeless().back()).Cancel();
    }
  };
  for (int method = 0; method <= 14; ++method) {
    OpenSecondCase();
    c_->SetKohoType(method);
    for (int command : {1, 3, 4}) {
      SCOPED_TRACE(std::to_string(method) + " " + std::to_string(command));
      ui_->ScriptAnswers({IDYES, IDYES, IDYES});
      okOnce(command);
      const std::string first = Stage2ConditionBytes(*Engine());
      okOnce(command);
      EXPECT_TRUE(Stage2ConditionBytes(*Engine()) == first);
    }
  }
}

// 配置決定 on the candidate the decided arrangement was copied from, with
// nothing changed in it since, asks nothing and keeps what was worked with
// it. The example's decided arrangement is not stored as its marked
// candidate is; here the decided one is made a copy of that candidate.
TEST_F(ConditionResults, DecidingTheDecidedArrangementAgainKeepsItsResults) {
  const CHokyoPattern* marked = nullptr;
  for (int i = 0; i < Engine()->GetResultCount() && !marked; ++i)
    if (Engine()->GetResultAt(i)->GetRegist()) marked = Engine()->GetResultAt(i);
  ASSERT_NE(marked, nullptr);
  EXPECT_FALSE(SameArrangement(*marked, *c_->GetHkPattern(3)));
  CHokyoPattern* again = marked->CopyObject(true);
  c_->SetHkPattern(again, true);
  ASSERT_EQ(c_->GetHkPattern(3), again);
  ASSERT_TRUE(SameArrangement(*marked, *again));
  EXPECT_TRUE(DecideInTheList());
  EXPECT_EQ(Shown(), "");
  ExpectResults(true);
}

// 配置決定 with a check after reinforcement and steps during construction
// worked with the arrangement decided before: No decides nothing and keeps
// the list open; Yes decides and clears them, in the saved project too.
TEST_F(ConditionResults, ANewDecidedArrangementAsksAboutTheResultsFromStageThree) {
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDYES ? "yes" : "no");
    OpenSecondCase();
    CHokyoPattern* decided = c_->GetHkPattern(3);
    ui_->ScriptAnswers({answer});
    const bool stayed = DecideTheSecondCandidate();
    EXPECT_EQ(Shown(), std::string("補強材の配置") + kFromStage3 + "\n");
    EXPECT_EQ(stayed, answer == IDNO);
    if (answer == IDNO) {
      EXPECT_EQ(c_->GetHkPattern(3), decided);
    }
    ExpectResults(answer == IDNO, 3);
    SaveAndOpen(answer == IDYES ? "decide_yes.tl13" : "decide_no.tl13");
    ExpectResults(answer == IDNO, 3);
  }
}

// A repeat case of the method that has its facing results chosen after the
// question: cancelling the choice decides nothing and keeps what was worked
// with the decided arrangement, though the question was answered Yes.
TEST_F(ConditionResults, ACancelledFacingChoiceAfterTheQuestionKeepsTheResults) {
  OpenSecondCase();
  c_->SetKohoType(9);
  c_->SetRepeatCase(1);
  CHokyoPattern* decided = c_->GetHkPattern(3);
  ui_->ScriptAnswers({IDYES});
  bool chose = false;
  desktop_->ScriptDialog(CHanResultPwnSelectDlg::IDD, [&](DialogDriver& d) {
    chose = true;
    d.Cancel();
  });
  // The second listed candidate holds facing results.
  const bool stayed = DecideTheSecondCandidate();
  EXPECT_EQ(Shown(), std::string("補強材の配置") + kFromStage3 + "\n");
  EXPECT_TRUE(chose);
  EXPECT_TRUE(stayed);
  EXPECT_EQ(c_->GetHkPattern(3), decided);
  ExpectResults(true, 3);
}


// The settings of 計算条件の詳細設定 (every case's, kept in the project's
// settings) and what stage 1 found with them: the Pr of the first search
// result of the second case, the formula's.
struct DetailedSettings {
  int siki, nu0, souMaxh, mode;
  double gammaW, width, pr;
  bool operator==(const DetailedSettings&) const = default;
};

class StageOneConditions : public ConditionResults {
 protected:
  // Every result of the second case is there: the search, the arrangement,
  // the check after reinforcement and the steps.
  void ExpectEveryResultKept() {
    EXPECT_GT(c_->GetStg1RepEng()->GetSerialSize(), 0);
    EXPECT_FALSE(Engine()->IsResultEmpty());
    EXPECT_NE(c_->GetHkPattern(3), nullptr);
    EXPECT_GT(c_->GetStg3RepEng()->GetSerialSize(), 0);
    EXPECT_GT(Steps(), 0);
  }
  DetailedSettings Settings() {
    CRepEngine* e = c_->GetStg1RepEng();
    return {CCase::IsSikiBunbo(),       CCase::IsNU0(),
            CCase::IsSouMaxh(),         CSliceList::GetEnRegDist(),
            CCase::GetGammaW(),         CSliceList::GetRegDist(),
            e && e->GetSerialSize() > 0 ? e->GetSerialAt(0)->GetPr(0) : NO_VALUE};
  }
  // 計算条件の詳細設定 from the menu, edited and OK'd; Cancel after when OK
  // left it open. Whether OK left it open.
  bool Detailed(const std::function<void(DialogDriver&)>& edit) {
    bool stayed = false;
    desktop_->ScriptDialog(CD::IDD, [&](DialogDriver& d) {
      edit(d);
      d.OK();
      stayed = !d.Ended();
      if (stayed) d.Cancel();
    });
    Command(ID_CALC_CONDITIONS);
    return stayed;
  }
  bool Conditions(const std::function<void(DialogDriver&)>& edit) { return Run(J1::IDD, 1, 1, edit); }
  // The second case examined by a specified slip surface through the cut
  // (from above the crest to above the toe), every result kept.
  void Specified() {
    ASSERT_GE(c_->AddShape(SHAPE_SLIP, "指定すべり面"), 0);
    auto* slip = dynamic_cast<CSpSuberi*>(c_->GetActiveShape(SHAPE_SLIP));
    ASSERT_NE(slip, nullptr);
    slip->DeleteAll();
    for (const auto& [x, y] : {std::pair{10.0, 21.0}, {20.0, 13.0}, {32.0, 7.0}, {43.0, 5.0}}) slip->Add(x, y);
    // The strata's own strength along it.
    for (int i = 0; i < slip->GetSize(); ++i) slip->SetStrengthType(i, 2);
    c_->GetStg1EnginePtr()->SetRepeat(0);
    ASSERT_EQ(c_->IsRepeatCase(), 0);
    // Its Fs and Pr as an earlier opening of 指定すべり計算 stored them.
    testutil::StoreSpecifiedSlipWorkedOut(c_);
  }
};

// 計算条件の詳細設定 with the unit weight of water or the slice width
// empty, beside a new formula of Pr, a new N - U rule and a new thickness
// rule: "値が未入力です。" and no question; Cancel after it leaves every
// setting and every result as it was, in the saved project too, and the
// next unchanged OK asks and writes nothing. Filled in, the question comes:
// No keeps everything, Yes takes every setting and clears from stage 2.
TEST_F(StageOneConditions, AnEmptyDetailedConditionIsRefusedBeforeTheQuestionAndAnyWrite) {
  auto changeRules = [](DialogDriver& d) {
    EXPECT_TRUE(d.Click(d.Check(CD::IDC_SIKI_BUNBO) ? CD::IDC_SIKI_PLUS : CD::IDC_SIKI_BUNBO));
    EXPECT_TRUE(d.Click(d.Check(CD::IDC_NU_ZERO) ? CD::IDC_NU_MINUS : CD::IDC_NU_ZERO));
    EXPECT_TRUE(d.Click(d.Check(CD::IDC_SOU_MAX) ? CD::IDC_SOU_AVE : CD::IDC_SOU_MAX));
  };
  const struct {
    const char* what;
    int empty;  // the edit left empty, 0 none
    int answer;
  } cases[] = {
      {"water empty", CD::IDC_GAMMA_W, 0},
      {"width empty", CD::IDC_WIDTH, 0},
      {"filled, no", 0, IDNO},
      {"filled, yes", 0, IDYES},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    OpenSecondCase();
    const DetailedSettings before = Settings();
    ASSERT_NE(before.pr, NO_VALUE);
    if (k.answer) ui_->ScriptAnswers({k.answer});
    const bool stayed = Detailed([&](DialogDriver& d) {
      changeRules(d);
      // The width is typed in whatever mode: a mode without it still keeps it.
      if (!d.Enabled(CD::IDC_WIDTH)) {
        EXPECT_TRUE(d.Click(CD::IDC_SLICE1));
      }
      if (k.empty) {
        EXPECT_TRUE(d.Type(k.empty, ""));
      }
    });
    if (k.empty) {
      EXPECT_EQ(Shown(), "値が未入力です。\n");
    } else {
      EXPECT_EQ(Shown(), std::string("計算条件の詳細設定") + kFromStageOne + "\n");
    }
    EXPECT_EQ(stayed, k.answer != IDYES);
    const DetailedSettings after = Settings();
    if (k.answer == IDYES) {
      EXPECT_NE(after.siki, before.siki);
      EXPECT_NE(after.nu0, before.nu0);
      EXPECT_NE(after.souMaxh, before.souMaxh);
      EXPECT_TRUE(c_->IsEmptyResult(1) && Engine()->IsResultEmpty());
      EXPECT_EQ(c_->GetHkPattern(3), nullptr);
      EXPECT_EQ(Steps(), 0);
    } else {
      EXPECT_TRUE(after == before);
      ExpectEveryResultKept();
      // The next OK finds nothing changed: it asks and rewrites nothing.
      ui_->ClearShown();
      EXPECT_FALSE(Detailed([](DialogDriver&) {}));
      EXPECT_EQ(Shown(), "");
      EXPECT_TRUE(Settings() == before);
    }
    SaveAndOpen("detailed.tl13");
    if (k.answer == IDYES) {
      EXPECT_TRUE(Settings().siki == after.siki && Settings().nu0 == after.nu0 && Settings().souMaxh == after.souMaxh);
      EXPECT_TRUE(Engine()->IsResultEmpty());
    } else {
      EXPECT_TRUE(Settings() == before);
      ExpectEveryResultKept();
    }
  }
}

// 指定すべり計算 on the second case examined by its specified slip, whose
// arrangement was designed with the slip's Pr of Fsp 1.2 (and 1.0 in an
// earthquake): a new Fsp in either column asks as 安定計算の条件 does. No
// gives the edit its value back and keeps the Fsp, the slip's Pr and every
// result, also after closing and in the saved project; Yes takes the Fsp,
// works the slip's Pr out for it and clears the results from stage 2.
TEST_F(StageOneConditions, ANewFspInTheSpecifiedSlipDialogAsksAboutTheResultsFromStageTwo) {
  const struct {
    int edit, index;
    const char* typed;
    double value;
  } columns[] = {{SD::IDC_FSP, 0, "2.5", 2.5}, {SD::IDC_FSP_QUAKE, 1, "1.5", 1.5}};
  for (const auto& k : columns) {
    for (int answer : {IDNO, IDYES}) {
      SCOPED_TRACE(std::to_string(k.index) + (answer == IDYES ? " yes" : " no"));
      OpenSecondCase();
      Specified();
      ASSERT_EQ(c_->IsQuake(), 1);
      const double fsp = c_->GetPFs(k.index);
      ASSERT_NE(fsp, k.value);
      ui_->ScriptAnswers({answer});
      double shownFsp = NO_VALUE, prBefore = NO_VALUE;
      bool opened = false;
      desktop_->ScriptDialog(SD::IDD, [&](DialogDriver& d) {
        opened = true;
        prBefore = c_->GetSiteiPr(k.index);
        EXPECT_TRUE(d.Fill(k.edit, k.typed));
        shownFsp = d.Value(k.edit);
        d.Click(SD::IDC_CLOSE);
      });
      Command(shell::StageCommandMenuId(1, 2));
      ASSERT_TRUE(opened) << Shown();
      EXPECT_EQ(Shown(), std::string("計画安全率Fsp") + kFromStage2 + "\n");
      const double after = answer == IDYES ? k.value : fsp;
      EXPECT_DOUBLE_EQ(shownFsp, after);
      EXPECT_DOUBLE_EQ(c_->GetPFs(k.index), after);
      if (answer == IDYES) {
        EXPECT_NE(c_->GetSiteiPr(k.index), prBefore);
        EXPECT_TRUE(Engine()->IsResultEmpty());
        EXPECT_EQ(c_->GetHkPattern(3), nullptr);
        EXPECT_EQ(Steps(), 0);
      } else {
        EXPECT_DOUBLE_EQ(c_->GetSiteiPr(k.index), prBefore);
        EXPECT_FALSE(Engine()->IsResultEmpty());
        EXPECT_NE(c_->GetHkPattern(3), nullptr);
        EXPECT_GT(Steps(), 0);
      }
      SaveAndOpen("specified_fsp.tl13");
      EXPECT_DOUBLE_EQ(c_->GetPFs(k.index), after);
      EXPECT_EQ(Engine()->IsResultEmpty(), answer == IDYES);
      EXPECT_EQ(c_->GetHkPattern(3) == nullptr, answer == IDYES);
    }
  }
}

// 安定計算の条件 with a new method or repeated shape and a condition that
// asks too: every question comes before anything changes. Yes to the first
// and No to the second, then Cancel, keeps the method, the shape, the
// condition and every result, in the saved project too; Yes to both takes
// them and clears; No to the first asks nothing more.
TEST_F(StageOneConditions, EveryQuestionOfTheConditionsComesBeforeAnyChange) {
  const char* const methodFrom2 = "検討方法の変更により、第２ステージ以降の計算結果をクリアします。\nよろしいですか？\n";
  const char* const shapeFrom3 = "繰り返し計算の手法変更により、第３ステージ以降の計算結果をクリアします。\nよろしいですか？\n";
  const struct {
    const char* what;
    bool specified;  // the case examined by its specified slip first
    std::function<void(DialogDriver&)> edit;
    std::string questions;  // both, as Yes to the first shows them
  } cases[] = {
      {"the method and Kh", false,
       [](DialogDriver& d) {
         EXPECT_TRUE(d.Click(J1::IDC_SITEI));
         EXPECT_TRUE(d.Type(J1::IDC_KH, "0.2"));
       },
       std::string(methodFrom2) + "設計水平震度Kh" + kFromStageOne + "\n"},
      {"the shape and Fsp", true,
       [](DialogDriver& d) {
         EXPECT_TRUE(d.Click(d.Check(J1::IDC_ARC) ? J1::IDC_LINE : J1::IDC_ARC));
         EXPECT_TRUE(d.Type(J1::IDC_FS_NORMAL, "2.5"));
       },
       std::string(shapeFrom3) + "計画安全率Fsp" + kFromStage2 + "\n"},
  };
  for (const auto& k : cases) {
    for (const std::vector<int>& answers : {std::vector<int>{IDYES, IDNO}, std::vector<int>{IDYES, IDYES},
                                            std::vector<int>{IDNO}}) {
      const bool taken = answers.size() == 2 && answers[1] == IDYES;
      SCOPED_TRACE(std::string(k.what) + (taken ? " yes yes" : answers.size() == 2 ? " yes no" : " no"));
      OpenSecondCase();
      if (k.specified) Specified();
      CStg1Engine* stg1 = c_->GetStg1EnginePtr();
      const int repeat = stg1->IsRepeat(), line = c_->GetRepeatStyleCase();
      const double kh = c_->GetKh(), fsp = c_->GetPFs(0);
      for (int answer : answers) ui_->ScriptAnswers({answer});
      const bool stayed = Conditions(k.edit);
      EXPECT_EQ(Shown(), answers.size() == 2 ? k.questions : k.questions.substr(0, k.questions.find('\n', k.questions.find('\n') + 1) + 1));
      EXPECT_EQ(stayed, !taken);
      if (taken) {
        EXPECT_TRUE(stg1->IsRepeat() != repeat || c_->GetRepeatStyleCase() != line);
        EXPECT_TRUE(c_->GetKh() != kh || c_->GetPFs(0) != fsp);
        EXPECT_EQ(c_->GetHkPattern(3), nullptr);
        EXPECT_EQ(Steps(), 0);
      } else {
        EXPECT_EQ(stg1->IsRepeat(), repeat);
        EXPECT_EQ(c_->GetRepeatStyleCase(), line);
        EXPECT_EQ(c_->GetKh(), kh);
        EXPECT_EQ(c_->GetPFs(0), fsp);
        ExpectEveryResultKept();
      }
      SaveAndOpen("conditions_two.tl13");
      EXPECT_EQ(c_->GetStg1EnginePtr()->IsRepeat() == repeat && c_->GetRepeatStyleCase() == line, !taken);
      EXPECT_EQ(c_->GetHkPattern(3) == nullptr, taken);
      if (!taken) {
        ExpectEveryResultKept();
      }
    }
  }
}


// 配置のり面の選択, the window of the ranges the arrangement is worked in:
// a new range asks about the results from stage 2. No keeps the window
// open, the ranges in force and every result, in the saved project too;
// Yes takes the range and clears them.
TEST_F(ConditionResults, ANewArrangementRangeAsksAboutTheResultsFromStageTwo) {
  using AD = CStage2_AreaDlg;
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDYES ? "yes" : "no");
    OpenSecondCase();
    const std::string before = Stage2ConditionBytes(*Engine());
    Command(shell::StageCommandMenuId(2, 2));
    AD* window = Manager()->Stage2()->GetAreaDlg();
    ASSERT_NE(window, nullptr);
    DialogDriver d(*window);
    // The members are placed up to the frame of the range, or not.
    ASSERT_TRUE(d.Enabled(AD::IDC_ENCHOU));
    EXPECT_TRUE(d.Click(AD::IDC_ENCHOU));
    ui_->ScriptAnswers({answer});
    d.Click(AD::IDC_OK);
    EXPECT_EQ(Shown(), std::string("配置のり面の範囲") + kFromStage2 + "\n");
    EXPECT_EQ(Manager()->Stage2()->GetAreaDlg() != nullptr, answer == IDNO);
    EXPECT_EQ(Stage2ConditionBytes(*Engine()) == before, answer == IDNO);
    ExpectResults(answer == IDNO);
    if (answer == IDNO) d.Cancel();
    SaveAndOpen("area.tl13");
    EXPECT_EQ(Stage2ConditionBytes(*Engine()) == before, answer == IDNO);
    ExpectResults(answer == IDNO);
  }
}


// 地形データの読込 into the second case from a file whose water line
// carries another unit weight of water, which holds for every case: after
// the question about the case read into, the one about the other cases'
// results. No reads nothing: the unit weight, the terrain and every result
// stay, in the saved project too; Yes clears the first case's results and
// reads the file.
TEST_F(ConditionResults, ATerrainFileWithAnotherUnitWeightOfWaterAsksAboutTheOtherCases) {
  const double gammaW = CCase::GetGammaW();
  const std::string path = scratch_.File("water.xml");
  CCase::SetGammaW(gammaW + 0.5);
  app_->WriteCommonTerrainXml(path.c_str());
  CCase::SetGammaW(gammaW);
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDYES ? "yes" : "no");
    OpenSecondCase();
    CCase* first = app_->GetCaseArray().GetCase(0);
    ASSERT_FALSE(first->IsEmptyResult());
    const std::string terrain = TerrainInputBytes(*c_);
    ui_->ScriptAnswers({IDOK, answer});
    desktop_->ScriptFile(path.c_str());
    Command(ID_XML_TERRAIN_READ);
    EXPECT_EQ(Shown(), std::string(Format("編集中のケース「%s」の計算結果が消去されます。\nよろしいですか？\n",
                                          c_->GetName().c_str())
                                       .GetString()) +
                           "水の単位体積重量" + kFromStageOne + "\n");
    const double after = answer == IDYES ? gammaW + 0.5 : gammaW;
    EXPECT_DOUBLE_EQ(CCase::GetGammaW(), after);
    EXPECT_EQ(first->IsEmptyResult() != 0, answer == IDYES);
    if (answer == IDNO) {
      EXPECT_TRUE(TerrainInputBytes(*c_) == terrain);
      ExpectResults(true);
    } else {
      EXPECT_TRUE(c_->IsEmptyResult());
    }
    SaveAndOpen("water.tl13");
    EXPECT_DOUBLE_EQ(CCase::GetGammaW(), after);
    EXPECT_EQ(app_->GetCaseArray().GetCase(0)->IsEmptyResult() != 0, answer == IDYES);
  }
}

}  // namespace
