// The forces of a member row in the non-frame method, by hand with the row
// of row_case_fixture.h at β = 60° (θi = 90° - β = 30°), tan φx 0.700208,
// T2pa 122.523 and ΣL1 tpa 132.732 < ΣL1 tca 809.277.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tests/core/reinforcement/row_case_fixture.h"

using namespace rowfix;

namespace {

std::unique_ptr<CHokyozai> RowAtBeta(RowCase& rc, double betaDeg) {
  auto r = rc.Row();
  r->SetAlpha(0, AlphaForBeta(betaDeg));
  return r;
}

double Deg(double rad) { return rad * 180.0 / HALF_TURN; }

}  // namespace

TEST(HokyozaiNonFrame, AngleToTheSlipNormalAndItsRules) {
  RowCase rc;
  auto r = RowAtBeta(rc, 60.0);
  EXPECT_NEAR(Deg(r->Calc_ThetaiReal(0, rc.Slip(), false)), 30.0, 1e-9);
  EXPECT_NEAR(Deg(r->Calc_Thetai(0, rc.Slip(), true)), 30.0, 1e-9);

  // The angle-limit rule with a limit of 10°: θi 10.00° gives no force
  // (10 + 1e-9 > 10), 10.01° passes; rounded to hundredths first, so 9.996°
  // counts as 10.00°.
  r->SetHokyoHosei(1);
  r->SetHoseiAngle(10.0);
  struct Case {
    double thetaDeg;
    bool passes;
  };
  const Case cases[] = {{10.0, false}, {10.01, true}, {9.996, false}, {30.0, true}};
  for (const Case& k : cases) {
    r->SetAlpha(0, AlphaForBeta(90.0 - k.thetaDeg));
    const double t = r->Calc_Thetai(0, rc.Slip(), true);
    EXPECT_EQ(t != NO_VALUE, k.passes) << k.thetaDeg;
    // The real angle knows no rules.
    EXPECT_NE(r->Calc_ThetaiReal(0, rc.Slip(), true), NO_VALUE);
  }
  // The zero-angle rule: -3° becomes 0.
  r->SetHokyoHosei(0);
  r->SetZeroHosei(1);
  r->SetAlpha(0, AlphaForBeta(93.0));
  EXPECT_EQ(r->Calc_Thetai(0, rc.Slip(), true), 0.0);
  EXPECT_NEAR(Deg(r->Calc_ThetaiReal(0, rc.Slip(), true)), -3.0, 1e-9);
  r->SetZeroHosei(0);
  EXPECT_NEAR(Deg(r->Calc_Thetai(0, rc.Slip(), true)), -3.0, 1e-9);
  // No α, no angle.
  r->SetAlpha(0, NO_VALUE);
  EXPECT_EQ(r->Calc_Thetai(0, rc.Slip(), true), NO_VALUE);
  EXPECT_EQ(r->Calc_ThetaiReal(0, rc.Slip(), true), NO_VALUE);
}

TEST(HokyozaiNonFrame, ForcesOfARowByResistanceRule) {
  // e(θi) for θi = 30°: rule 0 cos 30° × 0.700208 + sin 30° = 1.1063979;
  // rule 1 sin 30° = 0.5; rule 2 0.700208 × cos 30° = 0.6063979.
  // Pri = P / e with P 50; Tb = Pb × e with Pb = T2pa 122.523; Tm = g × Pm
  // × e with g 1.2 and Pm = min(809.277, 132.732) = 132.732.
  struct Case {
    int rule;
    double pri, tb, tm;
  };
  const Case cases[] = {
      {0, 45.192, 135.559, 176.225},  // 45.19170, 135.55919, 176.22529
      {1, 100.000, 61.262, 79.639},   // 100, 61.2615 → .262 (e a hair above 0.5), 79.6392
      {2, 82.454, 74.298, 96.586},    // 82.45411, 74.29769, 96.58609
  };
  for (const Case& k : cases) {
    RowCase rc;
    rc.c->GetStg2EnginePtr()->SetTeikoType(k.rule);
    auto r = RowAtBeta(rc, 60.0);
    r->SetNnfKeisu(0, 1.2);
    CCase* c = rc.c.get();
    EXPECT_NEAR(r->Calc_Pri(0, c, 50.0), k.pri, 1e-9) << k.rule;
    EXPECT_NEAR(r->Calc_Pb(0, 0, c), 122.523, 1e-9);
    EXPECT_NEAR(r->Calc_Tb(0, 0, c), k.tb, 1e-9) << k.rule;
    EXPECT_NEAR(r->Calc_Pm(0, 0, c), 132.732, 1e-9);
    EXPECT_NEAR(r->Calc_Tm_NonFrame(0, 0, c), k.tm, 1e-9) << k.rule;
  }
  RowCase rc;
  auto r = RowAtBeta(rc, 60.0);
  CCase* c = rc.c.get();
  EXPECT_NEAR(r->Calc_Sigma_Pb1(0, 0, c), 346.833, 1e-9);
  EXPECT_NEAR(r->Calc_Sigma_Pb2(0, 0), 122.523, 1e-9);
  EXPECT_NEAR(r->Calc_Sigma_Pm1(0, 0, c), 809.277, 1e-9);
  EXPECT_NEAR(r->Calc_Sigma_Pm2(0, 0), 132.732, 1e-9);
  // No factor g, no P, e = 0 (rule 1 at θi = 0): no value.
  EXPECT_EQ(r->Calc_Tm_NonFrame(0, 0, c), NO_VALUE);
  EXPECT_EQ(r->Calc_Pri(0, c, NO_VALUE), NO_VALUE);
  c->GetStg2EnginePtr()->SetTeikoType(1);
  r->SetAlpha(0, AlphaForBeta(90.0));
  EXPECT_EQ(r->Calc_Pri(0, c, 50.0), NO_VALUE);
}

TEST(HokyozaiNonFrame, ShearStressOfTheBar) {
  // 1000 × P / (10^6 × As/10000) with P 50 and the corroded As 4.155:
  // 50000 / 415.5 = 120.3369 → 120.337 N/mm2.
  RowCase rc;
  auto r = RowAtBeta(rc, 60.0);
  CCase* c = rc.c.get();
  EXPECT_NEAR(r->Calc_tau_NonFrame(0, 0, c, 50.0), 120.337, 1e-9);
  // No Tr worked out: no stress either (it is not zero).
  EXPECT_EQ(r->Calc_tau_NonFrame(0, 0, c, NO_VALUE), NO_VALUE);
  // The angle-limit rule on u = 90 - β: 30.00 against a limit of 30.
  r->SetHokyoHosei(1);
  r->SetHoseiAngle(30.0);
  EXPECT_EQ(r->Calc_tau_NonFrame(0, 0, c, 50.0), NO_VALUE);
  r->SetHoseiAngle(29.99);
  EXPECT_NEAR(r->Calc_tau_NonFrame(0, 0, c, 50.0), 120.337, 1e-9);
  // No τsa, no β, no bar area: no value.
  rc.pack->Kei.m_dAsFushoku = 0.0;
  EXPECT_EQ(r->Calc_tau_NonFrame(0, 0, c, 50.0), NO_VALUE);
  rc.pack->Zai.m_dTauSa[0] = NO_VALUE;
  EXPECT_EQ(r->Calc_tau_NonFrame(0, 0, c, NO_VALUE), NO_VALUE);
}
