// The report value sets of the stage base on the slope case of the slice
// tests, checked against hand calculations.
//
// The case: planned ground (0,10)-(10,10)-(20,0)-(30,0), one soil (γt = 18,
// c = 10, φ = 30), the straight slip surface (4,10)-(16,4), Fellenius, no
// water. The slip rises 6 over 12: sin α = 0.447214, cos α = 0.894427.
//   L = √(12² + 6²) = 13.4164 m
//   A = ∫4..10 0.5(x - 4) dx + ∫10..16 (8 - 0.5x) dx = 9 + 9 = 18 m²
//   W = 18 · 18 = 324 kN/m
//   T (sliding)   = W sin α = 144.897
//   N (normal)    = W cos α = 289.794
//   S (resisting) = c·L + N tan φ = 134.164 + 167.312 = 301.476
//   Fs = S / T = 2.0806, shown cut to 2.080
// The totals are those of the calculation, which rounds each slice's values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/no_value.h"
#include "tests/stage/report/report_case.h"

namespace {

using report_test::ReportJob;

CString V(ReportJob& t, int i) { return t.stage.GetPrintValue(i); }

TEST(StageBaseValues, SimpleCalculationPageValues) {
  ReportJob t(report_test::Straight());
  t.c->SetPFs(1.2, 0);
  t.stage.KaniCommHensuSet();
  EXPECT_EQ(V(t, 0), "    13.416");  // L, width 10, 3 decimals
  EXPECT_EQ(V(t, 1), "    18.00");   // A, width 9
  EXPECT_EQ(V(t, 2), "     0.00");   // no water: U = 0
  EXPECT_EQ(V(t, 3), "Fellenius法(u･l)");
  EXPECT_EQ(V(t, 10), "     2.080");  // Fs, width 3 + 7
  EXPECT_EQ(V(t, 11), "     1.200");  // planned Fs
  // Pr = 1.2·T - S = 173.877 - 301.476 = -127.599, 1 decimal in width 1 + 7.
  EXPECT_EQ(V(t, 12), "  -127.6");
  EXPECT_EQ(V(t, 13), "   301.48");  // S
  EXPECT_EQ(V(t, 14), "   144.90");  // T
  EXPECT_EQ(V(t, 20), "   289.80");  // N
  // No earthquake check: its safety factor, force and planned value blank.
  EXPECT_EQ(V(t, 15), "");
  EXPECT_EQ(V(t, 16), "");
  EXPECT_EQ(V(t, 17), "");
}

TEST(StageBaseValues, TemporarySlopeTakesItsPlannedSafetyFactor) {
  ReportJob t(report_test::Straight());
  t.c->SetModel(1);  // temporary
  t.c->SetPFs(1.2, 0);
  t.c->SetPFs(1.05, 2);
  t.stage.KaniCommHensuSet();
  EXPECT_EQ(V(t, 11), "     1.050");
  // Pr = 1.05·T - S = 152.142 - 301.476 = -149.334.
  EXPECT_EQ(V(t, 12), "  -149.3");
}

TEST(StageBaseValues, FormulaTextWithTheSeismicCoefficient) {
  ReportJob t(report_test::Straight());
  t.stage.m_bQuake = 1;
  t.stage.KaniCommHensuSet();
  EXPECT_EQ(V(t, 3), "Fellenius法(u･l), 設計水平震度 Kh=");  // Kh not set: no number
  t.c->SetKh(0.15);
  t.stage.KaniCommHensuSet();
  EXPECT_EQ(V(t, 3), "Fellenius法(u･l), 設計水平震度 Kh=0.15");
  t.stage.m_bQuake = 0;
  t.stage.KaniCommHensuSet();
  EXPECT_EQ(V(t, 3), "Fellenius法(u･l)");
}

TEST(StageBaseValues, PoreWaterForceOnlyWhenTheCaseUsesIt) {
  // Water at y = 8 stands over the slip for 8 < x < 16 with head
  // h = 0.5x - 4 (0 to 4), so U > 0; without pore pressure index 2 is 0.
  slope_test::Section s = report_test::Straight();
  s.water = {{0, 8}, {30, 8}};
  ReportJob t(s);
  t.stage.KaniCommHensuSet();
  EXPECT_NE(V(t, 2).str().find_first_of("123456789"), std::string::npos);
  t.c->SetSuiatu1(0);
  t.stage.KaniCommHensuSet();
  EXPECT_EQ(V(t, 2), "     0.00");
}

// The straight case with the strength of every slice found by back-analysis
// (strength type 0).
slope_test::Section BackAnalysed() {
  slope_test::Section s = report_test::Straight();
  s.strength = 0;
  return s;
}

TEST(StageBaseValues, BackCalculatedCohesionOrFriction) {
  {
    // Type 1: C for the target Fs 1.2 at the given φ = 30°:
    // C = (1.2·T - N tan φ) / L = (173.877 - 167.312) / 13.4164 = 0.489.
    ReportJob t(BackAnalysed());
    t.c->SetGyakuType(1, 0);
    t.c->SetSiteiFs(1.2, 0);
    t.c->SetGyakuFai(30, 0);
    t.c->SetGyakuC(99, 0);
    t.stage.CFaiOneCaseHensuSet();
    EXPECT_EQ(V(t, 2), "kN");
    EXPECT_EQ(V(t, 0), "    0.49");   // width 2 + 6
    EXPECT_EQ(V(t, 1), "  30.0000");  // φ, width 4 + 5
    EXPECT_EQ(V(t, 3), " 0.577350");  // tan φ, width 9
    EXPECT_EQ(V(t, 6), " 1.200");     // target, width 3 + 3
  }
  {
    // Type 2: tan φ for the target at the given C = 10:
    // tan φ = (1.2·T - C·L) / N = (173.877 - 134.164) / 289.794 = 0.137039,
    // φ = atan(0.137039) = 7.8032°.
    ReportJob t(BackAnalysed());
    t.c->SetGyakuType(2, 0);
    t.c->SetSiteiFs(1.2, 0);
    t.c->SetGyakuC(10, 0);
    t.stage.CFaiOneCaseHensuSet();
    EXPECT_EQ(V(t, 0), "   10.00");
    // The engine sums its slice forces rounded slice by slice, so the last
    // digits differ from the exact working (it gives 0.137060).
    const double tanFai = std::stod(V(t, 3).str());
    EXPECT_NEAR(tanFai, 0.137039, 5e-5);
    EXPECT_EQ(V(t, 3).GetLength(), 9);
    EXPECT_NEAR(std::stod(V(t, 1).str()), std::atan(tanFai) * 180 / 3.1415926536, 1e-3);
    EXPECT_EQ(V(t, 1).GetLength(), 9);
  }
  for (int bad : {0, 3}) {
    // Another type, or a load case outside normal, earthquake and
    // temporary: nothing is stored.
    ReportJob t(BackAnalysed());
    t.c->SetGyakuType(bad == 0 ? 0 : 1, bad == 0 ? 0 : 3);
    t.c->SetSiteiFs(1.2, 0);
    t.stage.CFaiOneCaseHensuSet();
    for (int i : {0, 1, 2, 3, 6}) EXPECT_EQ(V(t, i), "") << bad << " " << i;
  }
}

TEST(StageBaseValues, FormulaPageLabelsAndValues) {
  ReportJob t(report_test::Straight());
  t.c->SetPFs(1.2, 0);
  t.stage.AnalysisComHensuSet(nullptr);
  EXPECT_EQ(V(t, 47), "kN");
  EXPECT_EQ(V(t, 10), "    1.200");
  EXPECT_EQ(V(t, 48), "");  // no earthquake planned value
  EXPECT_EQ(V(t, 94), "");  // no Kh
  EXPECT_EQ(V(t, 20), "粘着力");
  EXPECT_EQ(V(t, 45), "C,φを逆算で求めているスライス");
  EXPECT_EQ(V(t, 49), "地すべり抵抗力");
  EXPECT_EQ(V(t, 93), "設計水平震度にかかわるスライス重量");
  // The first slice's strength: φ = 30, tan φ = 0.577350, C = 10, width 8.
  EXPECT_EQ(V(t, 13), " 30.0000");
  EXPECT_EQ(V(t, 14), "0.577350");
  EXPECT_EQ(V(t, 15), "   10.00");
  EXPECT_EQ(V(t, 0), "   301.48");  // S
  EXPECT_EQ(V(t, 1), "   144.90");  // T
  EXPECT_EQ(V(t, 16), "  13.416");  // L
  EXPECT_EQ(V(t, 17), "  289.80");  // N
  EXPECT_EQ(V(t, 2), "    2.080");  // Fs
  EXPECT_EQ(V(t, 3), "   -127.6");  // Pr
  EXPECT_EQ(V(t, 7), "");           // FsQ
}

TEST(StageBaseValues, FormulaPageTakesPlannedValuesFromTheCaseGiven) {
  ReportJob t(report_test::Straight());
  t.c->SetPFs(1.2, 0);
  CCase other;
  other.SetPFs(1.5, 0);
  other.SetPFs(1.1, 1);
  other.SetKh(0.2);
  other.SetKeisanSiki(2);
  t.stage.AnalysisComHensuSet(&other);
  EXPECT_EQ(V(t, 10), "    1.500");
  EXPECT_EQ(V(t, 48), "    1.100");
  EXPECT_EQ(V(t, 94), " 0.20");
  // The report's formula goes into both cases.
  EXPECT_EQ(other.GetKeisanSiki(), 0);
  EXPECT_EQ(t.c->GetKeisanSiki(), 0);
  // The calculation stays on the stage's own case, with its planned Fs.
  EXPECT_EQ(V(t, 2), "    2.080");
  EXPECT_EQ(V(t, 3), "   -127.6");
}

}  // namespace
