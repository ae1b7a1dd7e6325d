// The arrangement conditions of the non-frame method (11254): α from N and
// the moving-layer thickness L against the hand-worked coefficients, the
// chart's ranges by soil, and what OK and Cancel leave in the engine.
//
// The catalogue's first range is "D19": table set 0. For sand or gravel the
// coefficients are A = 34.0, B = 0.80 at L = 2 m and A = 22.3, B = 0.76 at
// L = 3 m (L = 4 m takes the 3 m curve), α = A·N^(−B), cut to 0.5:
//   N = 10, L = 2: 34.0 × 10^−0.80 = 34.0 × 0.158489 = 5.3886 -> 5.0
//   N = 10, L = 3: 22.3 × 10^−0.76 = 22.3 × 0.173780 = 3.8753 -> 3.5
//   N = 10, L = 4: the same as L = 3 -> 3.5
#include <gtest/gtest.h>

#include "stage/arrangement/haiti_nnf_dlg.h"
#include "tests/stage/arrangement/arrangement_fixture.h"

namespace {
using arrange_test::ArrangementCase;
using NnfD = CStage2_HaitiNnfDlg;

struct NnfCase : ArrangementCase {
  NnfCase() : ArrangementCase(6) {}
  int Run(std::function<void(DialogDriver&)> script) { return ArrangementCase::Run<NnfD>(std::move(script)); }
};

TEST(Stage2HaitiNnf, AlphaFromNAndThickness) {
  struct Case {
    const char* L;
    const char* alpha;  // the shown α, "" when "- " stands instead
  };
  for (const Case& k : {Case{"2.00", "5.00"}, Case{"3.00", "3.50"}, Case{"4.00", "3.50"}, Case{"4.01", ""}}) {
    SCOPED_TRACE(k.L);
    NnfCase t;
    t.Run([&](DialogDriver& d) {
      d.Fill(NnfD::IDC_IDOATU, k.L);
      d.Fill(NnfD::IDC_N, "10");
      EXPECT_EQ(d.Text(NnfD::IDC_ALPHA_SHOWN), k.alpha);
      EXPECT_EQ(d.Visible(NnfD::IDC_ALPHA_NONE), *k.alpha == 0);
      EXPECT_EQ(d.Visible(NnfD::IDC_ALPHA_SHOWN), *k.alpha != 0);
      d.OK();
    });
    const CStg2Engine& e = *t.engine();
    if (*k.alpha) {
      EXPECT_DOUBLE_EQ(e.NnfKokaAlpha, std::stod(k.alpha));
    } else {
      EXPECT_EQ(e.NnfKokaAlpha, NO_VALUE);
    }
    EXPECT_DOUBLE_EQ(e.NnfIdoatu[0], std::stod(k.L));
    EXPECT_EQ(e.NnfNValue, 10);
    EXPECT_EQ(e.NnfChokkaku, 1);
    EXPECT_EQ(e.NnfSiteiKeisu, 0);
    EXPECT_EQ(e.NnfChanged, 0);
    EXPECT_TRUE(t.env.Sent(UM_SET_MODIFIED, 1));
  }
}

// L typed after the last recompute (N = 10, L 2.00 -> α 5.0 shown, then L
// 3.00 and OK): the stored pair is L 3.00 with its own α 3.5, not the 5.0 of
// the previous thickness.
TEST(Stage2HaitiNnf, NewThicknessIsStoredWithItsOwnAlpha) {
  NnfCase t;
  t.Run([](DialogDriver& d) {
    d.Fill(NnfD::IDC_IDOATU, "2.00");
    d.Fill(NnfD::IDC_N, "10");
    EXPECT_EQ(d.Text(NnfD::IDC_ALPHA_SHOWN), "5.00");
    d.Fill(NnfD::IDC_IDOATU, "3.00");
    EXPECT_EQ(d.Text(NnfD::IDC_ALPHA_SHOWN), "5.00");  // L alone recomputes nothing
    d.OK();
  });
  EXPECT_DOUBLE_EQ(t.engine()->NnfIdoatu[0], 3.0);
  EXPECT_DOUBLE_EQ(t.engine()->NnfKokaAlpha, 3.5);
}

// Clay enables the friction angles and narrows the chart; sand disables them
// and sets the chart to N 5-30, α 0-18, recomputing α.
TEST(Stage2HaitiNnf, SoilSwitchesChartAndFrictionAngles) {
  NnfCase t;
  t.engine()->NnfSoilType = 1;
  t.Run([](DialogDriver& d) {
    auto* dlg = static_cast<NnfD*>(&d.Dialog());
    EXPECT_EQ(d.Check(NnfD::IDC_CLAY), 1);
    EXPECT_TRUE(d.Enabled(NnfD::IDC_FAI10));
    const GridInfo& clay = dlg->Chart().m_range;
    EXPECT_EQ(clay.EndX(), 15);
    EXPECT_EQ(clay.EndY(), 30);  // 5°
    d.Click(NnfD::IDC_FAI15);
    EXPECT_EQ(dlg->Chart().m_range.EndY(), 12);
    d.Fill(NnfD::IDC_IDOATU, "2.00");
    d.Fill(NnfD::IDC_N, "10");
    const CString clayAlpha = d.Text(NnfD::IDC_ALPHA_SHOWN);
    d.Click(NnfD::IDC_SAND);
    EXPECT_FALSE(d.Enabled(NnfD::IDC_FAI10));
    const GridInfo& sand = dlg->Chart().m_range;
    EXPECT_EQ(sand.StartX(), 5);
    EXPECT_EQ(sand.EndX(), 30);
    EXPECT_EQ(sand.StartY(), 0);
    EXPECT_EQ(sand.EndY(), 18);
    EXPECT_EQ(d.Text(NnfD::IDC_ALPHA_SHOWN), "5.00");
    EXPECT_NE(clayAlpha, "5.00");
    d.OK();
  });
  EXPECT_EQ(t.engine()->NnfSoilType, 0);
  EXPECT_EQ(t.engine()->NnfFaiIndex, 2);
}

// Opening refreshes the derived values (rows per trial spacing), which
// Cancel keeps; the user's values stay. A trial without room shows "-".
TEST(Stage2HaitiNnf, CancelKeepsTheRefreshedDerivedValues) {
  NnfCase t;
  t.engine()->NnfDansuu[0] = 99;
  t.engine()->NnfNValue = 12;
  t.Run([](DialogDriver& d) {
    GridDriver g(d.Dialog(), NnfD::IDC_GRID);
    EXPECT_EQ(g.Text(1, 1), "2.0 m");
    EXPECT_EQ(g.Text(3, 1), "-       ");
    EXPECT_EQ(d.Text(NnfD::IDC_N), "12");
    // No thickness of the moving layer on this case: an empty α.
    EXPECT_EQ(d.Text(NnfD::IDC_IDOATU), "");
    EXPECT_EQ(d.Text(NnfD::IDC_ALPHA_SHOWN), "");
    d.Fill(NnfD::IDC_N, "20");
    d.Cancel();
  });
  EXPECT_EQ(t.engine()->NnfDansuu[0], 0);
  EXPECT_EQ(t.engine()->NnfNValue, 12);
  EXPECT_FALSE(t.env.Sent(UM_SET_MODIFIED, 1));
}

}  // namespace
