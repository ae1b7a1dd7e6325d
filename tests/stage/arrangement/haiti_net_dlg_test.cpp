// The arrangement conditions of the net and panel methods (11506, 11464,
// 11450, 13025, 11397): the patterns shown by layout, the count against the
// patterns tried, the 0.5 m check of the free pattern, and what OK writes.
#include <gtest/gtest.h>

#include "stage/arrangement/haiti_net_dlg.h"
#include "tests/stage/arrangement/arrangement_fixture.h"

namespace {
using arrange_test::ArrangementCase;
using NetD = CStage2_HaitiNetDlg;
const char* const kHalfMetre = "任意設定の配置間隔は 0.5m 単位で入力してください。";

// A fresh case opens in the second layout with the fixed patterns ticked
// and the free pattern empty; its count is the tried patterns of that
// layout × the three sizes (rows, angle and length empty count as one).
TEST(Stage2HaitiNet, FreshCaseCounts) {
  struct Case {
    int type;
    UINT idd;
    int count;
  };
  // Eagle Hold grid: patterns 4, 5 (6 not tried) -> 2 × 3; ES net grid 4, 5;
  // GTF 1, 2 (3 not tried); HALU rectangular 2, 3; unit net square 4, 5.
  for (const Case& k : {Case{12, CStage2_HaitiEghDlg::IDD, 6}, Case{11, CStage2_HaitiEsnDlg::IDD, 6},
                        Case{10, CStage2_HaitiGtfDlg::IDD, 6}, Case{14, CStage2_HaitiHalDlg::IDD, 6},
                        Case{8, CStage2_HaitiUtnDlg::IDD, 6}}) {
    SCOPED_TRACE(k.type);
    ArrangementCase t(k.type);
    auto script = [&](DialogDriver& d) {
      if (k.type != 10) {
        EXPECT_EQ(d.Selection(NetD::IDC_LAYOUT), 1);
      }
      EXPECT_EQ(d.Text(NetD::IDC_COUNT), std::to_string(k.count));
      d.Cancel();
    };
    switch (k.type) {
      case 12: t.Run<CStage2_HaitiEghDlg>(script); break;
      case 11: t.Run<CStage2_HaitiEsnDlg>(script); break;
      case 10: t.Run<CStage2_HaitiGtfDlg>(script); break;
      case 14: t.Run<CStage2_HaitiHalDlg>(script); break;
      default: t.Run<CStage2_HaitiUtnDlg>(script); break;
    }
  }
}

// Eagle Hold: the layout shows its checks, a pattern hidden by the layout
// keeps its flag and does not count, and the staggered layout with 1-3 and
// 6 off counts 0 whatever the rows.
TEST(Stage2HaitiNet, EagleHoldLayoutAndPatterns) {
  ArrangementCase t(12);
  t.Run<CStage2_HaitiEghDlg>([](DialogDriver& d) {
    EXPECT_FALSE(d.Visible(NetD::IDC_PATTERN1));
    EXPECT_TRUE(d.Visible(NetD::IDC_PATTERN4));
    EXPECT_TRUE(d.Visible(NetD::IDC_PATTERN6));
    EXPECT_FALSE(d.Enabled(NetD::IDC_FREE_X));
    d.Fill(NetD::IDC_DAN_FROM, "1");
    d.Fill(NetD::IDC_DAN_TO, "4");
    d.Fill(NetD::IDC_DAN_PITCH, "1");
    EXPECT_EQ(d.Text(NetD::IDC_COUNT), "24");  // 4 rows × 2 patterns × 3 sizes
    d.Select(NetD::IDC_LAYOUT, 0);
    EXPECT_TRUE(d.Visible(NetD::IDC_PATTERN1));
    EXPECT_FALSE(d.Visible(NetD::IDC_PATTERN4));
    EXPECT_EQ(d.Text(NetD::IDC_COUNT), "36");  // patterns 1-3
    for (int id : {NetD::IDC_PATTERN1, NetD::IDC_PATTERN2, NetD::IDC_PATTERN3}) d.Click(id);
    EXPECT_EQ(d.Text(NetD::IDC_COUNT), "0");
    d.OK();
  });
  const CStg2Engine& e = *t.engine();
  EXPECT_EQ(e.HaitiKousei, 1);
  EXPECT_EQ(e.Incident.PatternEGH[0].GetFlag(), 0);
  EXPECT_EQ(e.Incident.PatternEGH[2].GetFlag(), 0);
  // Patterns 4 and 5, hidden, keep their flags.
  EXPECT_EQ(e.Incident.PatternEGH[3].GetFlag(), 1);
  EXPECT_EQ(e.Incident.PatternEGH[4].GetFlag(), 1);
  EXPECT_EQ(e.DanTo, 4);
}

// The free pattern of 11506: only 0.5 m steps pass; an empty spacing is
// refused the same way (it used to be cast from the no-value number); with
// the free pattern off any values pass.
TEST(Stage2HaitiNet, EagleHoldFreePatternHalfMetres) {
  struct Case {
    const char* y;
    const char* x;
    bool passes;
  };
  for (const Case& k : {Case{"1.2", "2.0", false}, Case{"1.5", "2.0", true}, Case{"", "2.0", false},
                        Case{"1.5", "", false}, Case{"0.5", "99.5", true}}) {
    SCOPED_TRACE(std::string(k.y) + " x " + k.x);
    ArrangementCase t(12);
    const int result = t.Run<CStage2_HaitiEghDlg>([&](DialogDriver& d) {
      d.Click(NetD::IDC_PATTERN6);
      EXPECT_TRUE(d.Enabled(NetD::IDC_FREE_Y));
      if (*k.y) d.Fill(NetD::IDC_FREE_Y, k.y);
      if (*k.x) d.Fill(NetD::IDC_FREE_X, k.x);
      d.OK();
      EXPECT_EQ(d.Ended(), k.passes);
      if (!d.Ended()) d.Cancel();
    });
    EXPECT_EQ(result, k.passes ? IDOK : IDCANCEL);
    EXPECT_EQ(t.env.Boxes(), k.passes ? 0u : 1u);
    if (!k.passes) {
      EXPECT_EQ(t.env.Box(0), kHalfMetre);
      EXPECT_EQ(t.engine()->Incident.PatternEGH[5].GetFlag(), 0);
      EXPECT_FALSE(t.env.Sent(UM_SET_MODIFIED, 1));
    } else {
      EXPECT_EQ(t.engine()->Incident.PatternEGH[5].GetFlag(), 1);
      EXPECT_DOUBLE_EQ(t.engine()->Incident.PatternEGH[5].y, std::stod(k.y));
      EXPECT_DOUBLE_EQ(t.engine()->Incident.PatternEGH[5].x, std::stod(k.x));
    }
  }
  ArrangementCase off(12);
  off.Run<CStage2_HaitiEghDlg>([](DialogDriver& d) {
    d.Fill(NetD::IDC_DAN_FROM, "2");
    d.OK();
    EXPECT_TRUE(d.Ended());
  });
  // The other net dialogs end on Escape as on Cancel.
  EXPECT_EQ(off.Run<CStage2_HaitiEghDlg>([](DialogDriver& d) { d.Escape(); }), IDCANCEL);
}

// ES net: switching the layout changes the visible checks and the count,
// never a flag.
TEST(Stage2HaitiNet, EsNetLayoutSwitch) {
  ArrangementCase t(11);
  t.engine()->Incident.PatternESN[0].SetFlag(0);
  t.Run<CStage2_HaitiEsnDlg>([](DialogDriver& d) {
    EXPECT_EQ(d.Text(NetD::IDC_COUNT), "6");  // grid 4, 5
    d.Select(NetD::IDC_LAYOUT, 0);
    EXPECT_EQ(d.Text(NetD::IDC_COUNT), "6");  // staggered 2, 3 (1 off)
    EXPECT_EQ(d.Check(NetD::IDC_PATTERN1), 0);
    EXPECT_TRUE(d.Visible(NetD::IDC_PATTERN3));
    EXPECT_FALSE(d.Visible(NetD::IDC_PATTERN5));
    d.Cancel();
  });
  EXPECT_EQ(t.engine()->HaitiKousei, 0);
}

// HALU: rectangular layout with 11801 on and 11802 off counts one pattern;
// ticking 11802 raises the count at once.
TEST(Stage2HaitiNet, HaluRectangular) {
  ArrangementCase t(14);
  t.engine()->Incident.PatternHAL[2].SetFlag(0);
  t.Run<CStage2_HaitiHalDlg>([](DialogDriver& d) {
    EXPECT_EQ(d.Text(NetD::IDC_COUNT), "3");
    d.Click(NetD::IDC_PATTERN3);
    EXPECT_EQ(d.Text(NetD::IDC_COUNT), "6");
    d.OK();
  });
  EXPECT_EQ(t.engine()->Incident.PatternHAL[2].GetFlag(), 1);
}

// Unit net: radio 2 disables the α range, enables tilt and minimum, counts
// one angle; OK writes the perpendicular and upward flags.
TEST(Stage2HaitiNet, UnitNetAngleRadios) {
  ArrangementCase t(8);
  t.Run<CStage2_HaitiUtnDlg>([](DialogDriver& d) {
    EXPECT_EQ(d.Check(NetD::IDC_ANGLE_RANGE), 1);
    EXPECT_FALSE(d.Enabled(NetD::IDC_TILT));
    EXPECT_EQ(d.Text(NetD::IDC_TILT), "15.00");
    d.Fill(NetD::IDC_ANGLE_FROM, "10");
    d.Fill(NetD::IDC_ANGLE_TO, "20");
    d.Fill(NetD::IDC_ANGLE_PITCH, "5");
    EXPECT_EQ(d.Text(NetD::IDC_COUNT), "18");  // 3 angles × 2 patterns × 3
    d.Click(NetD::IDC_ANGLE_UP);
    EXPECT_FALSE(d.Enabled(NetD::IDC_ANGLE_FROM));
    EXPECT_TRUE(d.Enabled(NetD::IDC_TILT));
    EXPECT_TRUE(d.Enabled(NetD::IDC_ANGLE_MIN));
    EXPECT_EQ(d.Text(NetD::IDC_COUNT), "6");
    d.Fill(NetD::IDC_TILT, "-5");
    d.OK();
  });
  const CStg2Engine& e = *t.engine();
  EXPECT_EQ(e.KakudoChokkaku, 1);
  EXPECT_EQ(e.UtnKatamuki, 1);
  EXPECT_DOUBLE_EQ(e.UtnKatamukiKakudo, -5);
  EXPECT_DOUBLE_EQ(e.UtnKakudoMin, 5);
  EXPECT_DOUBLE_EQ(e.KakudoFrom, 10);
  // Reopened: radio 2 again.
  t.Run<CStage2_HaitiUtnDlg>([](DialogDriver& d) {
    EXPECT_EQ(d.Check(NetD::IDC_ANGLE_UP), 1);
    // Escape does not end the unit net's dialog; its Cancel button does.
    d.Escape();
    EXPECT_FALSE(d.Ended());
    d.Cancel();
  });
}

// GTF: no layout; the free pattern 3 with two decimals and no 0.5 m rule.
TEST(Stage2HaitiNet, GtfFreePattern) {
  ArrangementCase t(10);
  t.Run<CStage2_HaitiGtfDlg>([](DialogDriver& d) {
    EXPECT_FALSE(d.Visible(NetD::IDC_LAYOUT));
    d.Click(NetD::IDC_PATTERN3);
    d.Fill(NetD::IDC_FREE_Y, "1.25");
    d.Fill(NetD::IDC_FREE_X, "1.75");
    EXPECT_EQ(d.Text(NetD::IDC_COUNT), "9");  // 3 patterns × 3
    d.OK();
    EXPECT_TRUE(d.Ended());
  });
  const CDPoint& p = t.engine()->Incident.PatternGTF[2];
  EXPECT_EQ(p.GetFlag(), 1);
  EXPECT_DOUBLE_EQ(p.x, 1.75);
  EXPECT_DOUBLE_EQ(p.y, 1.25);
}

}  // namespace
