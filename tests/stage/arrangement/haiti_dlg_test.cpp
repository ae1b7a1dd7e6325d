// The arrangement conditions of the range methods (11231) and of the
// wood-bar method (11516): what a fresh case shows, the trial count against
// the ranges worked by hand, and what OK and Cancel leave in the engine.
#include <gtest/gtest.h>

#include "stage/arrangement/haiti_dlg.h"
#include "tests/stage/arrangement/arrangement_fixture.h"

namespace {
using arrange_test::ArrangementCase;
using HaitiD = CStage2_HaitiDlg;

TEST(Stage2Haiti, FreshCaseShowsTheDefaults) {
  ArrangementCase t;
  t.Run<HaitiD>([](DialogDriver& d) {
    for (int id : {HaitiD::IDC_DAN_FROM, HaitiD::IDC_DAN_TO, HaitiD::IDC_DAN_PITCH, HaitiD::IDC_ANGLE_FROM,
                   HaitiD::IDC_ANGLE_TO, HaitiD::IDC_ANGLE_PITCH, HaitiD::IDC_SH_FROM, HaitiD::IDC_SH_TO,
                   HaitiD::IDC_SH_PITCH, HaitiD::IDC_TATE_FIXED})
      EXPECT_EQ(d.Text(id), "") << id;
    EXPECT_EQ(d.Check(HaitiD::IDC_LIST_ON), 0);
    GridDriver g(d.Dialog(), HaitiD::IDC_LIST);
    EXPECT_EQ(g.Text(1, 1), "1.0000");
    EXPECT_EQ(g.Text(2, 1), "1.2000");
    EXPECT_EQ(g.Text(3, 1), "1.5000");
    EXPECT_EQ(g.Text(4, 1), "");
    EXPECT_EQ(g.Text(5, 1), "");
    EXPECT_FALSE(d.Enabled(HaitiD::IDC_LIST));
    EXPECT_EQ(d.Check(HaitiD::IDC_TATE_RATE_RADIO), 1);
    EXPECT_EQ(d.Text(HaitiD::IDC_TATE_RATE), "1.00");
    EXPECT_TRUE(d.Enabled(HaitiD::IDC_TATE_RATE));
    EXPECT_FALSE(d.Enabled(HaitiD::IDC_TATE_FIXED));
    // Every dimension empty counts as one value: 3 sizes × 1.
    EXPECT_EQ(d.Text(HaitiD::IDC_COUNT), "3");
    // Type 0 has neither commentary button.
    EXPECT_FALSE(d.Visible(HaitiD::IDC_KAISETU_ANGLE));
    EXPECT_FALSE(d.Visible(HaitiD::IDC_KAISETU_HAITI));
    d.Cancel();
  });
}

TEST(Stage2Haiti, CommentaryButtonsByMethod) {
  struct Case {
    int type;
    bool angle, haiti;
  };
  for (const Case& k : {Case{0, false, false}, Case{1, true, true}, Case{2, false, true}, Case{4, false, false},
                        Case{5, false, true}, Case{7, true, true}, Case{9, false, true}}) {
    SCOPED_TRACE(k.type);
    ArrangementCase t(k.type);
    t.Run<HaitiD>([&](DialogDriver& d) {
      EXPECT_EQ(d.Visible(HaitiD::IDC_KAISETU_ANGLE), k.angle);
      EXPECT_EQ(d.Visible(HaitiD::IDC_KAISETU_HAITI), k.haiti);
      d.Cancel();
    });
  }
}

// The count as the edits stand, each a product over SH, rows, α and length
// of their value counts (at least 1), times the three sizes.
TEST(Stage2Haiti, CountOfTheRangesAsTyped) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, const char*>> fills;
    int count;
  };
  const std::vector<Case> cases = {
      // rows 1, 3, 5, 6: the end is always included -> 4 × 3 sizes.
      {"rows 1-6 step 2", {{HaitiD::IDC_DAN_FROM, "1"}, {HaitiD::IDC_DAN_TO, "6"}, {HaitiD::IDC_DAN_PITCH, "2"}}, 12},
      {"rows 3-3", {{HaitiD::IDC_DAN_FROM, "3"}, {HaitiD::IDC_DAN_TO, "3"}}, 3},
      // An empty step with different ends gives no value, counted as one.
      {"rows 1-6 no step", {{HaitiD::IDC_DAN_FROM, "1"}, {HaitiD::IDC_DAN_TO, "6"}}, 3},
      // SH 1.0, 1.3, 1.6, 1.9, 2.0 -> 5 × 3.
      {"SH 1.0-2.0 pitch 0.3", {{HaitiD::IDC_SH_FROM, "1.0"}, {HaitiD::IDC_SH_TO, "2.0"}, {HaitiD::IDC_SH_PITCH, "0.3"}}, 15},
      // SH 1.0, 1.5, 2.0 -> 3 × 3; entered end first it counts the same.
      {"SH 1.0-2.0 pitch 0.5", {{HaitiD::IDC_SH_FROM, "1.0"}, {HaitiD::IDC_SH_TO, "2.0"}, {HaitiD::IDC_SH_PITCH, "0.5"}}, 9},
      {"SH 2.0-1.0 pitch 0.5", {{HaitiD::IDC_SH_FROM, "2.0"}, {HaitiD::IDC_SH_TO, "1.0"}, {HaitiD::IDC_SH_PITCH, "0.5"}}, 9},
      // α 0, 10, 20 (a bound of 0 is allowed) and rows 1-2: 3 × 2 × 3.
      {"angle 0-20 and rows 1-2",
       {{HaitiD::IDC_ANGLE_FROM, "0"}, {HaitiD::IDC_ANGLE_TO, "20"}, {HaitiD::IDC_ANGLE_PITCH, "10"},
        {HaitiD::IDC_DAN_FROM, "1"}, {HaitiD::IDC_DAN_TO, "2"}, {HaitiD::IDC_DAN_PITCH, "1"}},
       18},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ArrangementCase t;
    t.Run<HaitiD>([&](DialogDriver& d) {
      for (const auto& [id, text] : k.fills) EXPECT_TRUE(d.Fill(id, text)) << id;
      EXPECT_EQ(d.Text(HaitiD::IDC_COUNT), std::to_string(k.count));
      d.Cancel();
    });
  }
}

// The length range of the engine is part of the count: LB 3.0, 4.0, 5.0.
TEST(Stage2Haiti, CountTakesTheEngineLengths) {
  ArrangementCase t;
  t.engine()->LFrom = 3.0;
  t.engine()->LTo = 5.0;
  t.engine()->LPitch = 1.0;
  t.Run<HaitiD>([](DialogDriver& d) {
    EXPECT_EQ(d.Text(HaitiD::IDC_COUNT), "9");  // 3 lengths × 3 sizes
    d.Cancel();
  });
}

// α perpendicular counts one angle and disables the α edits, whose values
// are still written; the free list counts its positive cells, and typing a
// cell recounts only at the next trigger.
TEST(Stage2Haiti, PerpendicularAngleAndFreeList) {
  ArrangementCase t;
  EXPECT_EQ(t.Run<HaitiD>([](DialogDriver& d) {
    d.Fill(HaitiD::IDC_ANGLE_FROM, "10");
    d.Fill(HaitiD::IDC_ANGLE_TO, "30");
    d.Fill(HaitiD::IDC_ANGLE_PITCH, "10");
    EXPECT_EQ(d.Text(HaitiD::IDC_COUNT), "9");  // 10, 20, 30 × 3
    d.Click(HaitiD::IDC_ANGLE_NORMAL);
    EXPECT_FALSE(d.Enabled(HaitiD::IDC_ANGLE_FROM));
    EXPECT_EQ(d.Text(HaitiD::IDC_COUNT), "3");
    d.Fill(HaitiD::IDC_SH_FROM, "1.0");
    d.Fill(HaitiD::IDC_SH_TO, "2.0");
    d.Fill(HaitiD::IDC_SH_PITCH, "0.5");
    EXPECT_EQ(d.Text(HaitiD::IDC_COUNT), "9");  // 3 spacings × 3
    d.Click(HaitiD::IDC_LIST_ON);
    EXPECT_FALSE(d.Enabled(HaitiD::IDC_SH_FROM));
    // The list 1.0, 1.2, 1.5 and two empty cells: 3 spacings × 3.
    EXPECT_EQ(d.Text(HaitiD::IDC_COUNT), "9");
    GridDriver g(d.Dialog(), HaitiD::IDC_LIST);
    EXPECT_TRUE(g.Type(4, 1, "1.8"));
    EXPECT_EQ(d.Text(HaitiD::IDC_COUNT), "9");
    d.Click(HaitiD::IDC_TATE_FIXED_RADIO);
    EXPECT_EQ(d.Text(HaitiD::IDC_COUNT), "12");  // 4 spacings × 3
    // Delete empties the active cell without a recount.
    g.Click(2, 1);
    g.Key(VK_DELETE);
    EXPECT_EQ(g.Text(2, 1), "");
    EXPECT_EQ(d.Text(HaitiD::IDC_COUNT), "12");
    d.Fill(HaitiD::IDC_TATE_FIXED, "1.5");
    d.OK();
  }), IDOK);
  const CStg2Engine& e = *t.engine();
  EXPECT_EQ(e.KakudoChokkaku, 1);
  EXPECT_DOUBLE_EQ(e.KakudoFrom, 10);
  EXPECT_DOUBLE_EQ(e.KakudoTo, 30);
  EXPECT_DOUBLE_EQ(e.KakudoPitch, 10);
  EXPECT_EQ(e.KankakuNini, 1);
  EXPECT_DOUBLE_EQ(e.KankakuFrom, 1.0);
  EXPECT_DOUBLE_EQ(e.KankakuTo, 2.0);
  EXPECT_DOUBLE_EQ(e.KankakuPitch, 0.5);
  EXPECT_DOUBLE_EQ(e.KankakuList[0], 1.0);
  EXPECT_EQ(e.KankakuList[1], NO_VALUE);
  EXPECT_DOUBLE_EQ(e.KankakuList[2], 1.5);
  EXPECT_DOUBLE_EQ(e.KankakuList[3], 1.8);
  EXPECT_EQ(e.KankakuList[4], NO_VALUE);
  EXPECT_EQ(e.TateMode, 1);
  EXPECT_DOUBLE_EQ(e.TateBairitu, 1.0);
  EXPECT_DOUBLE_EQ(e.TateKotei, 1.5);
  EXPECT_TRUE(t.env.Sent(UM_SET_MODIFIED, 1));
}

// A range given end first is stored as typed; empty rows are stored as -1.
TEST(Stage2Haiti, OkWritesAsTyped) {
  ArrangementCase t;
  t.Run<HaitiD>([](DialogDriver& d) {
    d.Fill(HaitiD::IDC_SH_FROM, "2.0");
    d.Fill(HaitiD::IDC_SH_TO, "1.0");
    d.Fill(HaitiD::IDC_SH_PITCH, "0.5");
    d.Fill(HaitiD::IDC_DAN_FROM, "5");
    d.Fill(HaitiD::IDC_DAN_TO, "2");
    d.OK();
  });
  const CStg2Engine& e = *t.engine();
  EXPECT_DOUBLE_EQ(e.KankakuFrom, 2.0);
  EXPECT_DOUBLE_EQ(e.KankakuTo, 1.0);
  EXPECT_EQ(e.DanFrom, 5);
  EXPECT_EQ(e.DanTo, 2);
  EXPECT_EQ(e.DanPitch, -1);
  EXPECT_EQ(e.KakudoFrom, NO_VALUE);
}

TEST(Stage2Haiti, CancelWritesNothing) {
  ArrangementCase t;
  EXPECT_EQ(t.Run<HaitiD>([](DialogDriver& d) {
    d.Fill(HaitiD::IDC_DAN_FROM, "2");
    d.Click(HaitiD::IDC_ANGLE_NORMAL);
    d.Click(HaitiD::IDC_LIST_ON);
    d.Click(HaitiD::IDC_TATE_FIXED_RADIO);
    d.Cancel();
  }), IDCANCEL);
  const CStg2Engine& e = *t.engine();
  EXPECT_EQ(e.DanFrom, -1);
  EXPECT_EQ(e.KakudoChokkaku, 0);
  EXPECT_EQ(e.KankakuNini, 0);
  EXPECT_EQ(e.TateMode, 0);
  EXPECT_FALSE(t.env.Sent(UM_SET_MODIFIED, 1));
}

// Enter on a numeric edit or a check moves on instead of closing.
TEST(Stage2Haiti, EnterMovesOnFromEditsAndChecks) {
  ArrangementCase t;
  t.Run<HaitiD>([](DialogDriver& d) {
    d.Focus(HaitiD::IDC_DAN_FROM);
    d.Enter();
    EXPECT_FALSE(d.Ended());
    d.Focus(HaitiD::IDC_ANGLE_NORMAL);
    d.Enter();
    EXPECT_FALSE(d.Ended());
    d.Focus(IDOK);
    d.Enter();
    EXPECT_TRUE(d.Ended());
  });
}

// The wood-bar method: the layout is stored, the count is of type 13 (the
// layout does not enter it) and both commentaries are offered.
TEST(Stage2Haiti, WoodLayout) {
  ArrangementCase t(13);
  using WoodD = CStage2_HaitiWoodDlg;
  t.Run<WoodD>([](DialogDriver& d) {
    EXPECT_EQ(d.Selection(HaitiD::IDC_LAYOUT), 1);
    EXPECT_TRUE(d.Visible(HaitiD::IDC_WOOD_KAISETU_ANGLE));
    EXPECT_TRUE(d.Visible(HaitiD::IDC_WOOD_KAISETU_HAITI));
    d.Fill(HaitiD::IDC_DAN_FROM, "1");
    d.Fill(HaitiD::IDC_DAN_TO, "3");
    d.Fill(HaitiD::IDC_DAN_PITCH, "1");
    EXPECT_EQ(d.Text(HaitiD::IDC_COUNT), "9");
    d.Select(HaitiD::IDC_LAYOUT, 0);
    EXPECT_EQ(d.Text(HaitiD::IDC_COUNT), "9");
    d.OK();
  });
  EXPECT_EQ(t.engine()->HaitiKousei, 1);
  EXPECT_EQ(t.engine()->DanTo, 3);
}

}  // namespace
