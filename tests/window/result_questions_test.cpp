// The example's case holds results of every stage. When an input they were
// computed from changes (the soil constants, the specified strengths, the
// loads and water line of the terrain input), the person is asked whether
// to clear them: Yes clears every stage, No keeps them; an input closed
// without a change that matters asks nothing.
#include <functional>
#include <string>
#include <vector>

#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "input/shapes/input_load_dlg.h"
#include "input/shapes/input_points_dlg.h"
#include "input/shapes/input_shapes_dlg.h"
#include "input/strength/reserved_cfai_dlg.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/no_value.h"
#include "stage/conditions/tiso_table_dlg.h"
#include "stage/controller/stage2.h"
#include "stage/members/jouken_dlg.h"
#include "stage/members/member_conditions.h"
#include "stage/members/rf_jouken_dlg.h"
#include "stage/members/rf_jouken_page.h"
#include "stage/search/enko_kekka_dlg.h"
#include "tests/support/example_project.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using shelltest::ShellFixture;
using T = CTisoTableDlg;

constexpr int kWaterTab = 4;
constexpr int kLoadTab = 5;
const char* const kAfter = "が変更されました。\n第１ステージ以降の計算結果をすべてクリアしますか？";
const char* const kTauPQuestion =
    "極限周面摩擦抵抗τpが変更されました。\n第２ステージ以降の計算結果をすべてクリアしますか？\n";

class ResultQuestions : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    Reopen();
  }
  // The example as it was written, its first case active.
  void Reopen() {
    OpenExample();
    c_ = ActiveCase();
    ASSERT_NE(c_, nullptr);
    ASSERT_FALSE(c_->IsEmptyResult());
    ASSERT_NE(c_->GetSuberiST1(0), nullptr);
    slipA_ = c_->GetRegFs(0, 0);
    ui_->ClearShown();
  }
  // The questions shown since the last clear, one per line.
  std::string Shown() {
    std::string all;
    for (const auto& m : ui_->Shown()) all += std::string(m.text.GetString()) + "\n";
    return all;
  }
  // Every stage's results as the example holds them, or none at all.
  void ExpectResults(bool kept) {
    EXPECT_EQ(c_->IsEmptyResult() != 0, !kept);
    EXPECT_EQ(c_->GetStg1RepEng()->GetSerialSize() > 0, kept);
    EXPECT_EQ(c_->GetStg2EnginePtr()->IsResultEmpty(), !kept);
    EXPECT_EQ(c_->GetSuberiST1(0) != nullptr, kept);
    EXPECT_EQ(c_->GetRegFs(0, 0), kept ? slipA_ : NO_VALUE);
  }
  // After a τp question: the searches and the slips A, B, C of stage 1,
  // which do not take τp, are kept; the arrangement's candidates and the
  // decided arrangement are cleared or kept.
  void ExpectFromStage2(bool cleared) {
    EXPECT_FALSE(c_->IsEmptyResult(1));
    EXPECT_NE(c_->GetSuberiST1(0), nullptr);
    EXPECT_EQ(c_->GetRegFs(0, 0), slipA_);
    EXPECT_EQ(c_->GetStg2EnginePtr()->IsResultEmpty(), cleared);
    EXPECT_EQ(c_->GetHkPattern(3) == nullptr, cleared);
  }
  // 土質定数 from the stage menu with the table's edits scripted.
  void SoilTable(std::function<void(DialogDriver&, GridDriver&)> edit) {
    desktop_->ScriptDialog(T::IDD, [edit](DialogDriver& d) {
      GridDriver g(d.Dialog(), T::IDC_GRID);
      edit(d, g);
      d.OK();
    });
    Command(shell::StageCommandMenuId(0, 5));
  }
  CInputShapesDlg* OpenTerrain(int tab) {
    Command(shell::ID_INPUT_TERRAIN);
    CInputShapesDlg* dlg = frame_->InputShapesDlg();
    EXPECT_NE(dlg, nullptr);
    if (dlg) {
      EXPECT_TRUE(DialogDriver(*dlg).Select(CInputShapesDlg::IDC_TAB, tab));
    }
    return dlg;
  }
  void CloseTerrain(CInputShapesDlg& dlg) {
    DialogDriver(dlg).Click(CInputShapesDlg::IDC_CLOSE);
    frame_->RunPosted();
  }
  CCase* c_ = nullptr;
  double slipA_ = 0;
};

TEST_F(ResultQuestions, ANewSoilConstantAsksAndTheAnswerDecidesTheResults) {
  for (int answer : {IDYES, IDNO}) {
    SCOPED_TRACE(answer);
    if (answer == IDNO) Reopen();  // the results back
    ui_->ScriptAnswers({answer});
    // φ of the second stratum, 30° in the example, becomes 25°.
    SoilTable([](DialogDriver&, GridDriver& g) {
      EXPECT_EQ(g.Text(T::COL_PHI, 2), "30.0000");
      EXPECT_TRUE(g.Type(T::COL_PHI, 2, "25"));
    });
    EXPECT_EQ(Shown(), std::string("土質定数") + kAfter + "\n");
    ExpectResults(answer == IDNO);
  }
}

// Only what the stability results take counts: a name or the
// order of the rows (a row keeps its stratum) asks nothing.
TEST_F(ResultQuestions, TheSoilTableAsksOnlyAfterAValueTheResultsTake) {
  const struct {
    const char* what;
    std::function<void(DialogDriver&, GridDriver&)> edit;
    bool asked;
  } cases[] = {
      {"nothing", [](DialogDriver&, GridDriver&) {}, false},
      {"names", [](DialogDriver&, GridDriver& g) {
         EXPECT_TRUE(g.Type(T::COL_NAME, 1, "表層"));
         EXPECT_TRUE(g.Type(T::COL_SOIL, 2, "礫質土"));
       }, false},
      {"order", [](DialogDriver& d, GridDriver& g) {
         EXPECT_TRUE(g.MoveTo(T::COL_NAME, 2));
         EXPECT_TRUE(d.Click(T::IDC_UP));
       }, false},
      {"γt", [](DialogDriver&, GridDriver& g) { EXPECT_TRUE(g.Type(T::COL_GAMMA_T, 2, "21.5")); }, true},
      {"C", [](DialogDriver&, GridDriver& g) { EXPECT_TRUE(g.Type(T::COL_C, 3, "77")); }, true},
      {"no pass", [](DialogDriver&, GridDriver& g) { EXPECT_TRUE(g.Click(T::COL_TAUP_ONLY, 1)); }, true},
  };
  // Answered No: the results stay for the next edit.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    ui_->ClearShown();
    if (k.asked) ui_->ScriptAnswers({IDNO});
    SoilTable(k.edit);
    EXPECT_EQ(Shown(), k.asked ? std::string("土質定数") + kAfter + "\n" : std::string());
    ExpectResults(true);
  }
}

// τp is taken by the members' pull-out resistance, from the arrangement on:
// a new τp, typed or looked up by a new ground kind, asks about the results
// from stage 2, and Yes clears those alone.
TEST_F(ResultQuestions, ANewTauPAsksAboutTheResultsFromTheArrangementOn) {
  const struct {
    const char* what;
    std::function<void(DialogDriver&, GridDriver&)> edit;
  } edits[] = {
      {"typed", [](DialogDriver&, GridDriver& g) {
         EXPECT_TRUE(g.Choose(T::COL_KIND, 1, 0));  // "指定": τp as typed
         EXPECT_TRUE(g.Type(T::COL_TAUP, 1, "0.321"));
       }},
      {"ground kind", [](DialogDriver&, GridDriver& g) {
         const short kind = g.Text(T::COL_KIND, 2) == "硬岩" ? 2 : 1;
         const CString before = g.Text(T::COL_TAUP, 2);
         EXPECT_TRUE(g.Choose(T::COL_KIND, 2, kind));
         EXPECT_NE(g.Text(T::COL_TAUP, 2), before);
       }},
  };
  for (const auto& e : edits) {
    for (int answer : {IDNO, IDYES}) {
      SCOPED_TRACE(std::string(e.what) + (answer == IDYES ? " yes" : " no"));
      Reopen();
      ui_->ScriptAnswers({answer});
      SoilTable(e.edit);
      EXPECT_EQ(Shown(), kTauPQuestion);
      ExpectFromStage2(answer == IDYES);
    }
  }
}

// τp is also set in stage 2: "極限周面摩擦抵抗" of the member conditions opens
// the skin-friction table. A new τp there, typed or given by a new ground
// kind or N value, asks the same question about the results from stage 2 on
// (Yes clears those alone, No keeps them); the table closed with every τp
// as it was asks nothing, whatever else it changed.
TEST_F(ResultQuestions, TheSkinFrictionTableOfTheMemberConditionsAsksAfterANewTauP) {
  using P = CTisoTauPDlg;
  const struct {
    const char* what;
    std::function<void(GridDriver&)> edit;
    bool asked;
  } edits[] = {
      {"nothing", [](GridDriver&) {}, false},
      {"N of a typed τp", [](GridDriver& g) { EXPECT_TRUE(g.Type(P::COL_N, 2, "25")); }, false},
      {"typed", [](GridDriver& g) { EXPECT_TRUE(g.Type(P::COL_TAUP, 1, "0.321")); }, true},
      {"ground kind", [](GridDriver& g) {
         const CString before = g.Text(P::COL_TAUP, 2);
         EXPECT_TRUE(g.Choose(P::COL_KIND, 2, 1));  // 硬岩
         EXPECT_NE(g.Text(P::COL_TAUP, 2), before);
       }, true},
      {"N of a sand", [](GridDriver& g) {
         EXPECT_TRUE(g.Choose(P::COL_KIND, 3, 6));  // 砂: τp by N
         EXPECT_TRUE(g.Type(P::COL_N, 3, "10"));
         const CString before = g.Text(P::COL_TAUP, 3);
         EXPECT_TRUE(g.Type(P::COL_N, 3, "40"));
         EXPECT_NE(g.Text(P::COL_TAUP, 3), before);
       }, true},
  };
  // The example's method opens the modeless spec-and-conditions window;
  // the other methods open the modal conditions dialog.
  const struct {
    const char* name;
    int method;
  } openers[] = {{"window", 0}, {"dialog", 1}};
  for (const auto& o : openers) {
    for (const auto& e : edits) {
      for (int answer : e.asked ? std::vector<int>{IDNO, IDYES} : std::vector<int>{IDYES}) {
        SCOPED_TRACE(std::string(o.name) + " " + e.what + (answer == IDYES ? " yes" : " no"));
        Reopen();
        c_->SetKohoType(o.method);
        if (e.asked) ui_->ScriptAnswers({answer});
        const size_t dialogs = desktop_->Dialogs().size();
        desktop_->ScriptDialog(P::IDD, [&](DialogDriver& d) {
          GridDriver g(d.Dialog(), P::IDC_GRID);
          e.edit(g);
          d.OK();
        });
        if (o.method == 0) {
          Command(shell::StageCommandMenuId(2, 1));
          CStage2_RfJoukenDlg* window = Manager()->Stage2()->GetRfJoukenDlg();
          ASSERT_NE(window, nullptr);
          DialogDriver w(*window);
          EXPECT_TRUE(w.Select(CStage2_RfJoukenDlg::IDC_TAB, 1));
          EXPECT_TRUE(DialogDriver(*window->GetJoukenPage()).Click(members::IDC_TAUP));
          w.Cancel();
        } else {
          desktop_->ScriptDialog(CStage2_JoukenDlg::IDD, [](DialogDriver& d) {
            EXPECT_TRUE(d.Click(members::IDC_TAUP));
            d.Cancel();
          });
          Command(shell::StageCommandMenuId(2, 1));
        }
        // The table ran and was closed with OK.
        bool tableOk = false;
        for (size_t i = dialogs; i < desktop_->Dialogs().size(); ++i)
          tableOk |= desktop_->Dialogs()[i].templateId == P::IDD && desktop_->Dialogs()[i].result == IDOK;
        EXPECT_TRUE(tableOk);
        EXPECT_EQ(Shown(), e.asked ? kTauPQuestion : "");
        ExpectFromStage2(e.asked && answer == IDYES);
      }
    }
  }
}

// Whatever clears the results after its question, the view is drawn anew
// (the redraw command reaches the main window after the answer): the old
// safety-factor mesh and slips A, B, C do not stay on the screen.
TEST_F(ResultQuestions, TheViewIsDrawnAnewAfterTheResultsAreCleared) {
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"soil", [this] { SoilTable([](DialogDriver&, GridDriver& g) { EXPECT_TRUE(g.Type(T::COL_PHI, 2, "25")); }); }},
      {"τp", [this] {
         SoilTable([](DialogDriver&, GridDriver& g) {
           EXPECT_TRUE(g.Choose(T::COL_KIND, 1, 0));
           EXPECT_TRUE(g.Type(T::COL_TAUP, 1, "0.321"));
         });
       }},
      {"strength", [this] {
         desktop_->ScriptDialog(CReserevedCFaiDlg::IDD, [](DialogDriver& d) {
           EXPECT_TRUE(d.Fill(CReserevedCFaiDlg::IDC_C1, "12"));
           d.OK();
         });
         Command(CTaluskDoc::ID_SET_KYOUDO);
       }},
      {"terrain", [this] {
         CInputShapesDlg* dlg = OpenTerrain(kLoadTab);
         ASSERT_NE(dlg, nullptr);
         EXPECT_TRUE(DialogDriver(*dlg->GetPage(kLoadTab)).Fill(CInputKajuDlg::IDC_Q1, "20"));
         CloseTerrain(*dlg);
       }},
  };
  bool asked = false;
  for (const auto& k : changes) {
    SCOPED_TRACE(k.what);
    Reopen();
    asked = false;
    ui_->SetAnswerer([&](const MessageBoxCall& m) {
      if ((m.type & MB_TYPEMASK) != MB_YESNO) return IDOK;
      asked = true;
      frame_->ClearMessages();  // what the main window gets from here on
      return IDYES;
    });
    k.change();
    ASSERT_TRUE(asked);
    EXPECT_TRUE(c_->GetStg2EnginePtr()->IsResultEmpty());
    bool redrawn = false;
    for (const auto& m : frame_->Messages())
      redrawn = redrawn || (m.message == WM_COMMAND && LOWORD(m.wParam) == ID_REDRAW_CASE);
    EXPECT_TRUE(redrawn);
  }
  ui_->SetAnswerer(nullptr);
}

// A centre grid of pitch 0 (as a project written before the range window
// refused it holds) gives no circle: the stage's calculation command asks
// nothing and clears nothing, and the list's run says what is wrong.
TEST_F(ResultQuestions, ASearchItsSettingsRefuseClearsNothing) {
  c_->GetStg1RepEng()->GetArcSetSelect()->m_CenterMesh.m_dXPitch = 0;
  ui_->SetAnswerer([](const MessageBoxCall& m) { return (m.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK; });
  desktop_->ScriptDialog(CStage1_EnkoKekkaDlg::IDD, [](DialogDriver& d) {
    d.Click(CStage1_EnkoKekkaDlg::IDC_RUN);
    d.Click(CStage1_EnkoKekkaDlg::IDC_CLOSE);
  });
  Command(shell::StageCommandMenuId(1, 5));
  EXPECT_EQ(Shown(), "繰り返し円弧の設定が十分ではありません。\n[中心範囲の設定、検討範囲の設定]を行ってください。\n");
  ExpectResults(true);
  ui_->SetAnswerer(nullptr);
}

TEST_F(ResultQuestions, ANewSpecifiedStrengthAsksAndYesClears) {
  desktop_->ScriptDialog(CReserevedCFaiDlg::IDD, [](DialogDriver& d) { d.OK(); });
  Command(CTaluskDoc::ID_SET_KYOUDO);
  EXPECT_EQ(Shown(), "");
  ui_->ScriptAnswers({IDYES});
  desktop_->ScriptDialog(CReserevedCFaiDlg::IDD, [](DialogDriver& d) {
    EXPECT_TRUE(d.Fill(CReserevedCFaiDlg::IDC_C1, "12"));
    EXPECT_TRUE(d.Fill(CReserevedCFaiDlg::IDC_FAI1, "28"));
    d.OK();
  });
  Command(CTaluskDoc::ID_SET_KYOUDO);
  EXPECT_EQ(Shown(), std::string("指定強度") + kAfter + "\n");
  EXPECT_EQ(c_->GetFixCF(0)->C, 12.0);
  ExpectResults(false);
}

// Loads and the water line are edited in the terrain input: closing it after
// a typed load value or a deleted water point asks as after a moved ground
// point; opening and closing it without a change asks nothing.
TEST_F(ResultQuestions, TheTerrainInputAsksAfterALoadOrWaterChange) {
  const struct {
    const char* what;
    int tab;
    std::function<void(CInputShapesDlg&)> edit;
    bool asked;
  } cases[] = {
      {"nothing", kLoadTab, [](CInputShapesDlg&) {}, false},
      {"load q", kLoadTab,
       [](CInputShapesDlg& dlg) { EXPECT_TRUE(DialogDriver(*dlg.GetPage(kLoadTab)).Fill(CInputKajuDlg::IDC_Q1, "20")); },
       true},
      {"water point", kWaterTab,
       [this](CInputShapesDlg& dlg) {
         GridDriver g(*dlg.GetPage(kWaterTab), CInputPointsDlg::IDC_GRID);
         const int before = c_->GetActiveShape(SHAPE_WATER)->GetSize();
         EXPECT_TRUE(g.Click(1, 1));
         EXPECT_TRUE(g.Key(VK_DELETE));  // "点を削除します。よろしいですか？" OK
         EXPECT_EQ(c_->GetActiveShape(SHAPE_WATER)->GetSize(), before - 1);
       },
       true},
  };
  // The questions about the results answered No, every other box OK.
  ui_->SetAnswerer([](const MessageBoxCall& m) { return (m.type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK; });
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    CInputShapesDlg* dlg = OpenTerrain(k.tab);
    ASSERT_NE(dlg, nullptr);
    k.edit(*dlg);
    ui_->ClearShown();
    CloseTerrain(*dlg);
    EXPECT_EQ(Shown(), k.asked ? std::string("地形構成要素") + kAfter + "\n" : std::string());
    ExpectResults(true);
    // Asked once: opened and closed again, nothing more.
    ui_->ClearShown();
    CloseTerrain(*OpenTerrain(k.tab));
    EXPECT_EQ(Shown(), "");
  }
}

// Choosing another stage, from the menu or the flow chart's stage tabs,
// hides the terrain input without closing it: a change made in it is asked
// about all the same.
TEST_F(ResultQuestions, AnotherStageChosenAfterALoadChangeAsks) {
  const std::function<void()> choices[] = {
      [this] { Command(shell::ID_SELECT_STAGE1); },
      [this] { frame_->SendMessage(UM_SELECT_STAGE, 1, 0); },
  };
  for (const auto& choose : choices) {
    if (&choose != choices) Reopen();  // the results back
    CInputShapesDlg* dlg = OpenTerrain(kLoadTab);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(DialogDriver(*dlg->GetPage(kLoadTab)).Fill(CInputKajuDlg::IDC_Q1, "20"));
    ui_->ClearShown();
    ui_->ScriptAnswers({IDYES});
    choose();
    frame_->RunPosted();
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_EQ(Shown(), std::string("地形構成要素") + kAfter + "\n");
    ExpectResults(false);
  }
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
