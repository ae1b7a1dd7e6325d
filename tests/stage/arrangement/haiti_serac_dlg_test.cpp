// The arrangement conditions of the SERAC method (11413): the spacing rules
// and their count, the rows that fit the panels, the τp reduction per row,
// the width of the dialog, and what OK writes into the engine and the panel.
#include <gtest/gtest.h>

#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_niji.h"
#include "facing/check/han_manager.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "facing/dialogs/han_jouken_panel_dlg.h"
#include "facing/products/data_svl.h"
#include "platform/core/grid_driver.h"
#include "stage/arrangement/haiti_serac_dlg.h"
#include "tests/stage/arrangement/arrangement_fixture.h"

namespace {
using arrange_test::ArrangementCase;
using SeracD = CStage2_HaitiSeracDlg;

// A SERAC case with one area over the slope face (10,10)-(20,0).
struct SeracCase : ArrangementCase {
  SeracCase() : ArrangementCase(3) {
    CHokyoArea* a = engine()->GetAreaPtrFromID(0);
    a->UpperPt = CDPoint(10, 10);
    a->LowerPt = CDPoint(20, 0);
  }
  CDataSvl& Panel() { return c()->GetHanManager()->m_Jouken.m_Niji.m_Svl; }
  int Run(std::function<void(DialogDriver&)> script) { return ArrangementCase::Run<SeracD>(std::move(script)); }
};

TEST(Stage2HaitiSerac, FreshCase) {
  SeracCase t;
  const int rows = t.engine()->GetEnableDasetuCountSVL(t.c(), 1.2);
  ASSERT_GT(rows, 0);
  t.Run([&](DialogDriver& d) {
    EXPECT_EQ(d.Check(SeracD::IDC_RULE0), 1);
    EXPECT_EQ(d.Check(SeracD::IDC_FIXED_180), 1);
    EXPECT_EQ(d.Check(SeracD::IDC_FIXED_090), 1);
    EXPECT_FALSE(d.Enabled(SeracD::IDC_FIXED_180));
    EXPECT_FALSE(d.Enabled(SeracD::IDC_PANEL));
    EXPECT_EQ(d.Check(SeracD::IDC_TEIGEN), 0);
    // The panel of a fresh case: 1200 mm × 1800 mm with one hole.
    EXPECT_EQ(d.Text(SeracD::IDC_RULE4), "任意 ( 縦間隔 1.20m × 水平間隔 1.80m )");
    EXPECT_EQ(d.Text(SeracD::IDC_ROWS), std::to_string(rows));
    // Rule 0: 1 spacing × 1 angle × 1 length × 3 sizes.
    EXPECT_EQ(d.Text(SeracD::IDC_COUNT), "3");
    // Escape does not end the dialog; its Cancel button does.
    d.Escape();
    EXPECT_FALSE(d.Ended());
    d.Cancel();
  });
}

// The spacing factor of each rule: 0, 1 and 4 one, 2 the ticked spacings,
// 3 two; the rows do not enter the count.
TEST(Stage2HaitiSerac, CountByRule) {
  SeracCase t;
  t.Run([](DialogDriver& d) {
    d.Fill(SeracD::IDC_ANGLE_FROM, "10");
    d.Fill(SeracD::IDC_ANGLE_TO, "20");
    d.Fill(SeracD::IDC_ANGLE_PITCH, "10");
    EXPECT_EQ(d.Text(SeracD::IDC_COUNT), "6");  // 2 angles × 3
    d.Click(SeracD::IDC_RULE3);
    EXPECT_EQ(d.Text(SeracD::IDC_COUNT), "12");  // twice rule 0
    d.Click(SeracD::IDC_RULE2);
    EXPECT_TRUE(d.Enabled(SeracD::IDC_FIXED_090));
    EXPECT_EQ(d.Text(SeracD::IDC_COUNT), "12");
    d.Click(SeracD::IDC_FIXED_180);
    EXPECT_EQ(d.Text(SeracD::IDC_COUNT), "6");
    d.Click(SeracD::IDC_FIXED_090);
    EXPECT_EQ(d.Text(SeracD::IDC_COUNT), "0");
    d.Click(SeracD::IDC_ANGLE_NORMAL);
    d.Click(SeracD::IDC_RULE4);
    EXPECT_TRUE(d.Enabled(SeracD::IDC_PANEL));
    EXPECT_EQ(d.Text(SeracD::IDC_COUNT), "3");
    // Escape does not end the dialog; its Cancel button does.
    d.Escape();
    EXPECT_FALSE(d.Ended());
    d.Cancel();
  });
  EXPECT_EQ(t.engine()->Incident.SeracRule, 0);
  EXPECT_FALSE(t.env.Sent(UM_SET_MODIFIED, 1));
}

// OK under rule 0: the vertical spacing is the panel height 1.2 m; under
// rule 4 that of the free panel (1500 mm high, 1800 mm wide with two holes:
// 1.50 m × 0.90 m), which is marked as the case's own.
TEST(Stage2HaitiSerac, OkWritesSpacingRuleAndPanel) {
  for (int rule : {0, 4}) {
    SCOPED_TRACE(rule);
    SeracCase t;
    t.Panel().Tate = 1500;
    t.Panel().Yoko = 1800;
    t.Panel().AnaSu = 2;
    t.Run([&](DialogDriver& d) {
      EXPECT_EQ(d.Text(SeracD::IDC_RULE4), "任意 ( 縦間隔 1.50m × 水平間隔 0.90m )");
      if (rule == 4) d.Click(SeracD::IDC_RULE4);
      d.OK();
    });
    const CStg2Engine& e = *t.engine();
    EXPECT_EQ(e.Incident.SeracRule, rule);
    EXPECT_DOUBLE_EQ(e.TateKotei, rule == 4 ? 1.5 : 1.2);
    EXPECT_EQ(t.Panel().Custom, rule == 4 ? 1 : 0);
    EXPECT_DOUBLE_EQ(e.Incident.SeracNini.x, 0.9);
    EXPECT_DOUBLE_EQ(e.Incident.SeracNini.y, 1.5);
    EXPECT_TRUE(t.env.Sent(UM_SET_MODIFIED, 1));
  }
}

// "全ON" then OK stores 1 for every member row (one entry per row); the
// rows beyond the stored list show 0 at the next opening. The right-hand
// part shows only while the reduction is on.
TEST(Stage2HaitiSerac, TaupReductionRows) {
  SeracCase t;
  const int rows = t.engine()->GetEnableDasetuCountSVL(t.c(), 1.2);
  int narrow = 0;
  int wide = 0;
  t.Run([&](DialogDriver& d) {
    CRect rc;
    d.Dialog().GetWindowRect(&rc);
    narrow = rc.Width();
    d.Click(SeracD::IDC_TEIGEN);
    d.Dialog().GetWindowRect(&rc);
    wide = rc.Width();
    d.Click(SeracD::IDC_ALL_ON);
    d.OK();
  });
  EXPECT_LT(narrow, wide);
  const CStg2Engine& e = *t.engine();
  EXPECT_EQ(e.Incident.TaupTeigen, 1);
  ASSERT_EQ(e.Incident.TeigenDan.GetSize(), rows);
  for (int i = 0; i < rows; ++i) EXPECT_EQ(e.Incident.TeigenDan.GetAt(i), 1u) << i;
  t.engine()->Incident.TeigenDan.RemoveAll();
  t.engine()->Incident.TeigenDan.Add(1);
  t.Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), SeracD::IDC_GRID);
    EXPECT_EQ(g.Text(1, 1), "1");
    EXPECT_EQ(g.Text(1, 2), "0");
    d.Click(SeracD::IDC_ALL_OFF);
    EXPECT_EQ(g.Text(1, 1), "0");
    d.Cancel();
  });
  EXPECT_EQ(t.engine()->Incident.TeigenDan.GetSize(), 1);
}

// A case without areas or panel size: the rows and the free spacing stay
// undefined ("間隔 未定義"), never a crash.
TEST(Stage2HaitiSerac, NoAreasNoPanel) {
  ArrangementCase t(3);
  t.c()->GetHanManager()->m_Jouken.m_Niji.m_Svl.Tate = NO_VALUE;
  t.Run<SeracD>([](DialogDriver& d) {
    EXPECT_EQ(d.Text(SeracD::IDC_RULE4), "任意 ( 間隔 未定義 )");
    d.Click(SeracD::IDC_RULE4);
    d.OK();
  });
  EXPECT_EQ(t.engine()->TateKotei, NO_VALUE);
  EXPECT_EQ(t.engine()->Incident.SeracNini.y, NO_VALUE);
  EXPECT_DOUBLE_EQ(t.engine()->Incident.SeracNini.x, 1.8);
}

// "パネル設定" after an arrangement was decided: the panel is a facing
// condition the arrangement was made with. A new height asks about the
// results from stage 2; No keeps the panel dialog open and the panel in
// force, Yes clears the arrangement and takes the panel. An OK with nothing
// changed asks nothing.
TEST(Stage2HaitiSerac, ANewPanelAsksAboutTheArrangement) {
  using PanelD = CHanJoukenPanelDlg;
  for (int answer : {0, int{IDNO}, int{IDYES}}) {
    SCOPED_TRACE(answer);
    SeracCase t;
    t.Panel().Tate = 1500;
    t.Panel().Yoko = 1800;
    t.Panel().AnaSu = 2;
    t.Panel().IntPrm = 900;  // the share per bar a panel OK leaves: 1800 / 2
    t.c()->SetHkPattern(new CHokyoPattern, true);
    if (answer != 0) t.env.ui->ScriptAnswers({answer});
    bool stayed = false;
    t.env.desk->ScriptDialog(PanelD::IDD, [&](DialogDriver& d) {
      GridDriver g(d.Dialog(), PanelD::IDC_GRID);
      if (answer != 0) {
        EXPECT_TRUE(g.Type(2, 1, "2000"));
      }
      d.OK();
      stayed = !d.Ended();
      if (stayed) d.Cancel();
    });
    t.Run([](DialogDriver& d) {
      EXPECT_TRUE(d.Click(SeracD::IDC_RULE4));
      EXPECT_TRUE(d.Click(SeracD::IDC_PANEL));
      d.Cancel();
    });
    EXPECT_EQ(t.env.Boxes(), answer == 0 ? 0u : 1u);
    if (answer != 0) {
      EXPECT_EQ(t.env.Box(0), "のり面工の条件が変更されました。\n第２ステージ以降の計算結果をすべてクリアしますか？");
    }
    EXPECT_EQ(stayed, answer == IDNO);
    EXPECT_DOUBLE_EQ(t.Panel().Tate, answer == IDYES ? 2000 : 1500);
    EXPECT_EQ(t.c()->GetHkPattern(3) != nullptr, answer != IDYES);
  }
}

}  // namespace
