// The design forces of a member row, against hand calculations with the
// row of row_case_fixture.h: D 65 mm, Fs 2.0, μ 0.7, λ 0.9, spacing 1.5 m,
// τca 1.6 N/mm2, the corroded bar (d 23 mm, As 4.155 cm2), σsa 400 N/mm2,
// τsa 100 N/mm2, slip list 0: [0, 5] in 表土 (τp 0.1) and [5, 7] in 基盤
// (τp 0.4) on the L1 side, [7, 10] in 基盤 on the L2 side. Rounding half up
// to three decimals (rules 46 and 49-58), two for β (rule 48).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "tests/core/reinforcement/row_case_fixture.h"

using namespace rowfix;

namespace {

// The row with β = θ + α = 60° on slip 0.
std::unique_ptr<CHokyozai> Row60(RowCase& rc) {
  auto r = rc.Row();
  r->SetAlpha(0, AlphaForBeta(60.0));
  return r;
}

}  // namespace

TEST(HokyozaiForces, SkinFrictionAndBondPerMetre) {
  RowCase rc;
  auto r = rc.Row();
  CCase* c = rc.c.get();
  // tpa = τp·1000 × π × D/1000 / Fs: 100 × π × 0.065 / 2.0 = 10.2101761
  // → 10.210; 400 × π × 0.065 / 2.0 = 40.8407045 → 40.841.
  EXPECT_DOUBLE_EQ(r->Calc_tauP(0, 0), 100.0);
  EXPECT_NEAR(r->Calc_tpa(0, 0, 0), 10.210, 1e-9);
  EXPECT_NEAR(r->Calc_tpa(0, 0, 1), 40.841, 1e-9);
  // tca = τca·1000 × π × d/1000: 1600 × π × 0.023 = 115.6106097 → 115.611.
  EXPECT_NEAR(r->Calc_tca(0, c), 115.611, 1e-9);
  {
    // Before rounding: 10.2102 kN/m; a reduced row of the SERAC method
    // takes 0.8 of τp: 80 × π × 0.065 / 2.0 = 8.1681.
    const int saved = CUnitFilter::EnableRoundValue(0);
    EXPECT_NEAR(r->Calc_tpa(0, 0, 0), 10.2101761242, 1e-9);
    r->SetTeigen(1);
    EXPECT_NEAR(r->Calc_tpa(0, 0, 0), 8.1681408994, 1e-9);
    r->SetTeigen(0);
    CUnitFilter::EnableRoundValue(saved);
  }
  // The general bar (corrosion not considered): d = 25, 1600 × π × 0.025
  // = 125.6637 → 125.664.
  rc.pack->Zai.m_nUseFushoku = 0;
  EXPECT_NEAR(r->Calc_tca(0, c), 125.664, 1e-9);
  // At stage 4 the bond stress of the stage-4 engine; its temporary check
  // without corrosion takes the general bar whatever the material says.
  rc.pack->Zai.m_nUseFushoku = 1;
  int stage = 4;
  c->AttachCurStage(&stage);
  CStg4Engine* e4 = c->GetStg4EnginePtr();
  e4->SetFutyaku(0, 1.0);
  e4->SetKasetu(1);
  e4->SetFusyoku(0);
  EXPECT_NEAR(r->Calc_tca(0, c), 72.257, 1e-9);  // 1000 × π × 0.023 = 72.2566
  e4->SetFusyoku(1);
  EXPECT_NEAR(r->Calc_tca(0, c), 78.540, 1e-9);  // 1000 × π × 0.025 = 78.5398
  c->AttachCurStage(nullptr);
}

TEST(HokyozaiForces, ResistanceOfTheIntervals) {
  RowCase rc;
  auto r = rc.Row();
  CCase* c = rc.c.get();
  // L1: 10.210 × 5 = 51.050 and 40.841 × 2 = 81.682 (Σ 132.732);
  //     115.611 × 5 = 578.055 and × 2 = 231.222 (Σ 809.277).
  // L2: 40.841 × 3 = 122.523; 115.611 × 3 = 346.833.
  EXPECT_NEAR(r->Calc_L1_tpa(0, 0, 0), 51.050, 1e-9);
  EXPECT_NEAR(r->Calc_L1_tca(0, 0, 1, c), 231.222, 1e-9);
  EXPECT_EQ(r->Calc_L1_tpa(0, 0, 2), 0.0);
  EXPECT_EQ(r->Calc_L2_tpa(0, 0, 0), 0.0);
  EXPECT_NEAR(r->Calc_L2_tpa(0, 0, 2), 122.523, 1e-9);
  EXPECT_NEAR(r->Calc_Sigma_L1_tpa(0, 0), 132.732, 1e-9);
  EXPECT_NEAR(r->Calc_Sigma_L1_tca(0, 0, c), 809.277, 1e-9);
  EXPECT_NEAR(r->Calc_Sigma_L2_tpa(0, 0), 122.523, 1e-9);
  EXPECT_NEAR(r->Calc_Sigma_L2_tca(0, 0, c), 346.833, 1e-9);

  // A no-effect length: interval 1 (2 m) with 0.2 m gives 1.8 × 40.841 =
  // 73.5138 → 73.514; the L2 interval (3 m) with 1 m gives 2 × 40.841 on
  // its own side and 0 on the L1 side.
  r->GetKukanObj(0, 1)->m_dNoEffect = 0.2;
  r->GetKukanObj(0, 2)->m_dNoEffect = 1.0;
  EXPECT_NEAR(r->Calc_L1_tpa(0, 0, 1), 73.514, 1e-9);
  EXPECT_EQ(r->Calc_L1_tpa(0, 0, 2), 0.0);
  EXPECT_NEAR(r->Calc_L2_tpa(0, 0, 2), 81.682, 1e-9);
}

TEST(HokyozaiForces, T1paT2paTsaAndTheAllowableForce) {
  // T1pa = min(132.732, 809.277) / (1 - 0.7) = 442.440; T2pa = 122.523;
  // Tsa = σsa·1000 × As/10000 = 400000 × 0.0004155 = 166.200.
  // Tpa = min(T1pa, T2pa, Tsa) = 122.523; Td = λ·Tpa = 110.2707 → 110.271;
  // Tm = Td / 1.5 = 73.514.
  RowCase rc;
  auto r = rc.Row();
  CCase* c = rc.c.get();
  EXPECT_NEAR(r->Calc_T1pa(0, 0, c), 442.440, 1e-9);
  EXPECT_NEAR(r->Calc_T2pa(0, 0, c), 122.523, 1e-9);
  EXPECT_NEAR(r->Calc_Tsa(0, c), 166.200, 1e-9);
  EXPECT_NEAR(r->Calc_Tpa(0, c, 0), 122.523, 1e-9);
  EXPECT_NEAR(r->Calc_Td(0, c, 0), 110.271, 1e-9);
  EXPECT_NEAR(r->Calc_Tm(0, c, 0), 73.514, 1e-9);

  struct Case {
    const char* what;
    double myu, sigma;
    int hikinuki;
    double tpa;
  };
  const Case cases[] = {
      // μ 1.0: no T1pa; min(T2pa, Tsa).
      {"μ = 1", 1.0, 400, 0, 122.523},
      // σsa 100: Tsa = 41.550 governs.
      {"Tsa governs", 0.7, 100, 0, 41.550},
      // μ -0.2: T1pa = 132.732 / 1.2 = 110.610 governs, unless the
      // pull-out rule leaves T1pa out.
      {"T1pa governs", -0.2, 400, 0, 110.610},
      {"T1pa left out", -0.2, 400, 1, 122.523},
  };
  for (const Case& k : cases) {
    RowCase rc2;
    auto row = rc2.Row();
    row->SetMyu(k.myu);
    rc2.pack->Zai.m_dSigmaSa[0] = k.sigma;
    rc2.c->GetStg2EnginePtr()->SetHikinukiType(k.hikinuki);
    EXPECT_NEAR(row->Calc_Tpa(0, rc2.c.get(), 0), k.tpa, 1e-9) << k.what;
  }
  r->SetMyu(1.0);
  EXPECT_EQ(r->Calc_T1pa(0, 0, c), NO_VALUE);
}

TEST(HokyozaiForces, NoForceWithoutACrossingOrAnInput) {
  struct Case {
    const char* what;
    void (*change)(RowCase&, CHokyozai&);
  };
  const Case cases[] = {
      {"switched off", [](RowCase&, CHokyozai& r) { r.SetUse2(0); }},
      {"left out of the trial", [](RowCase&, CHokyozai& r) { r.SetUse(0); }},
      {"no spec pack", [](RowCase&, CHokyozai& r) { r.SetKikakuPac(-1, nullptr); }},
      {"head outside the slip (L1 = 0)", [](RowCase& rc, CHokyozai& r) {
         r.SetKukakn(0, CDPoint(), rc.Slip());
       }},
      {"no σsa", [](RowCase& rc, CHokyozai&) { rc.pack->Zai.m_dSigmaSa[0] = NO_VALUE; }},
      {"no spacing", [](RowCase&, CHokyozai& r) { r.SetSuiheiKankaku(NO_VALUE); }},
      {"zero spacing", [](RowCase&, CHokyozai& r) { r.SetSuiheiKankaku(0.0); }},
      {"no λ", [](RowCase&, CHokyozai& r) { r.SetRamda(NO_VALUE); }},
  };
  for (const Case& k : cases) {
    RowCase rc;
    auto r = rc.Row();
    k.change(rc, *r);
    EXPECT_EQ(r->Calc_Tm(0, rc.c.get(), 0), NO_VALUE) << k.what;
  }
  // Inputs that cannot form a resistance give no value, not a number
  // divided by the no-value double or by zero.
  RowCase rc;
  auto r = rc.Row();
  r->SetFsa(0, 0.0);
  EXPECT_EQ(r->Calc_tpa(0, 0, 0), NO_VALUE);
  EXPECT_EQ(r->Calc_Sigma_L1_tpa(0, 0), NO_VALUE);
  EXPECT_EQ(r->Calc_T2pa(0, 0, rc.c.get()), NO_VALUE);
  r->SetFsa(0, NO_VALUE);
  EXPECT_EQ(r->Calc_tpa(0, 0, 0), NO_VALUE);
  rc.c->GetStg2EnginePtr()->SetFutyaku(0, NO_VALUE);
  EXPECT_EQ(r->Calc_tca(0, rc.c.get()), NO_VALUE);
  EXPECT_EQ(r->Calc_tpa(0, 3, 0), NO_VALUE);  // no condition 3
  EXPECT_EQ(r->Calc_Tsa(5, rc.c.get()), NO_VALUE);
  // Both pull-out resistances missing: Tpa falls back to Tsa.
  EXPECT_NEAR(r->Calc_Tpa(0, rc.c.get(), 0), 166.200, 1e-9);
}

TEST(HokyozaiForces, ComponentsAlongAndAcrossTheSlip) {
  // β = 60°. Sh = cos 60° × 73.514 = 36.757. tan φ at the crossing: the slip
  // has strength "地層値", so the stratum of the interval before it, 基盤:
  // 0.700208. Ss = sin 60° × 73.514 × 0.700208 = 44.5787 → 44.579.
  // τ = As/10000 × τsa·1000 / sin β / a = 0.0004155 × 100000 / 0.8660254
  // / 1.5 = 31.9852 → 31.985.
  RowCase rc;
  auto r = Row60(rc);
  CCase* c = rc.c.get();
  EXPECT_NEAR(r->Calc_Beta(0, rc.Slip()), 60 * HALF_TURN / 180, 1e-12);
  EXPECT_NEAR(r->Calc_Sh(0, c, 0), 36.757, 1e-9);
  EXPECT_NEAR(r->GetTanFaiCross(0, c), 0.700208, 1e-12);
  EXPECT_NEAR(r->GetFaiCross(0, c), 35.0, 1e-9);  // atan 0.700208 = 35.0000 (four decimals)
  EXPECT_NEAR(r->Calc_Ss(0, c, 0), 44.579, 1e-9);
  EXPECT_NEAR(r->Calc_tau(0, c, 0), 31.985, 1e-9);
  EXPECT_EQ(r->Calc_Beta(1, rc.Slip()), NO_VALUE);  // no α on slip 1

  // β = 120°: cos is negative; the negative-restraint rule 1 (the default)
  // makes Sh 0, rule 0 keeps -36.757.
  r->SetAlpha(0, AlphaForBeta(120.0));
  EXPECT_EQ(r->Calc_Sh(0, c, 0), 0.0);
  c->GetStg2EnginePtr()->SetHikitomeType(0);
  EXPECT_NEAR(r->Calc_Sh(0, c, 0), -36.757, 1e-9);
}

TEST(HokyozaiForces, ShearResistanceOfAMemberAlongTheSlip) {
  // β = 0 (θ 0, α 0): sin β = 0 would divide by zero; a member along the
  // slip surface offers no shear resistance to compute.
  RowCase rc;
  auto r = rc.Row();
  r->SetKakudo(0.0);
  r->SetAlpha(0, 0.0);
  const double tau = r->Calc_tau(0, rc.c.get(), 0);
  EXPECT_EQ(tau, NO_VALUE);
  EXPECT_TRUE(std::isfinite(tau));
  // β = 180° (sin of the program's π is -1e-11): no value either.
  r->SetAlpha(0, HALF_TURN);
  EXPECT_EQ(r->Calc_tau(0, rc.c.get(), 0), NO_VALUE);
  r->SetAlpha(0, AlphaForBeta(60.0) + kSita * HALF_TURN / 180);
  EXPECT_NEAR(r->Calc_tau(0, rc.c.get(), 0), 31.985, 1e-9);
}

TEST(HokyozaiForces, FrictionAtTheCrossingByStrengthKind) {
  struct Case {
    WORD kind;
    double tanF;
  };
  // Back-calculated φ 20°: tan = 0.363970; specified 25° and 28°;
  // the search strength 32°.
  const Case cases[] = {{STRENGTH_BACK, 0.36397},   {STRENGTH_BACK_C0, 0.36397},   {STRENGTH_STRATUM, 0.700208},
                        {STRENGTH_STRATUM_C0, 0.700208}, {STRENGTH_SPEC1, 0.466308}, {STRENGTH_SPEC2, 0.531709},
                        {STRENGTH_SPEC_LIST, 0.624869}, {STRENGTH_SPEC_C0, 0.624869}};
  for (const Case& k : cases) {
    RowCase rc;
    CCase* c = rc.c.get();
    for (int i = 0; i < rc.Slip()->GetSize(); ++i) rc.Slip()->SetStrengthType(i, k.kind);
    c->SetGyakuFai(20.0, 0);
    Ccf s1, s2;
    s1.Fai = 25.0;
    s2.Fai = 28.0;
    c->SetFixCF(0, &s1);
    c->SetFixCF(1, &s2);
    c->SetRepCF(0.0, 32.0);
    auto r = rc.Row();
    EXPECT_NEAR(r->GetTanFaiCross(0, c), k.tanF, 1e-12) << k.kind;
  }
  RowCase rc;
  auto r = rc.Row();
  rc.c->SetGyakuFai(NO_VALUE, 0);
  for (int i = 0; i < rc.Slip()->GetSize(); ++i) rc.Slip()->SetStrengthType(i, STRENGTH_BACK);
  EXPECT_EQ(r->GetTanFaiCross(0, rc.c.get()), NO_VALUE);
  EXPECT_EQ(r->GetFaiCross(0, rc.c.get()), NO_VALUE);
  r->SetUse(0);
  EXPECT_EQ(r->GetTanFaiCross(0, rc.c.get()), 0.0);
  EXPECT_EQ(r->GetTanFaiCross(4, rc.c.get()), 0.0);  // no surface 4
}

TEST(HokyozaiForces, FacingRestrainingForce) {
  // β = 60°: restraining factor f8_45(cos 60°) = 0.5000, tightening factor
  // f8_45(sin 60° × 0.700208) = f8_45(0.6063979) = 0.6064. P = 50 kN/m
  // shared by 4 rows, F = 0.7 (the facing conditions' default), a = 1.5:
  // 50 × 1.5 / (0.7 × 4) / 1.1064 = 24.2098 → 24.210.
  RowCase rc;
  auto r = Row60(rc);
  CCase* c = rc.c.get();
  EXPECT_EQ(c->GetHanManager()->m_JoukenCalc.m_Niji.m_Pwn.GammaRd, 0.7);
  EXPECT_NEAR(r->Calc_TRd_Hiki(0, c), 0.5, 1e-12);
  EXPECT_NEAR(r->Calc_TRd_Sime(0, c), 0.6064, 1e-12);
  EXPECT_NEAR(r->Calc_TRd(0, c, 0, 4, 50.0), 24.210, 1e-9);

  // Resistance rule 1: restraining only: 75 / 2.8 / 0.5 = 53.5714 → 53.571.
  c->GetStg2EnginePtr()->SetTeikoType(1);
  EXPECT_EQ(r->Calc_TRd_Sime(0, c), NO_VALUE);
  EXPECT_NEAR(r->Calc_TRd(0, c, 0, 4, 50.0), 53.571, 1e-9);
  // Rule 2: tightening only: 26.7857 / 0.6064 = 44.1717 → 44.172.
  c->GetStg2EnginePtr()->SetTeikoType(2);
  EXPECT_EQ(r->Calc_TRd_Hiki(0, c), NO_VALUE);
  EXPECT_NEAR(r->Calc_TRd(0, c, 0, 4, 50.0), 44.172, 1e-9);

  // β = 90° under rule 1: cos 90° rounds to 0, nothing restrains.
  c->GetStg2EnginePtr()->SetTeikoType(1);
  r->SetAlpha(0, AlphaForBeta(90.0));
  EXPECT_EQ(r->Calc_TRd(0, c, 0, 4, 50.0), 999999.999);
  // β = 120° and the negative-restraint rule 1: the factor is 0 (with rule
  // 0 it stays -0.5).
  r->SetAlpha(0, AlphaForBeta(120.0));
  EXPECT_EQ(r->Calc_TRd_Hiki(0, c), 0.0);
  c->GetStg2EnginePtr()->SetHikitomeType(0);
  EXPECT_NEAR(r->Calc_TRd_Hiki(0, c), -0.5, 1e-12);
}

TEST(HokyozaiForces, FacingRestrainingForceWithoutAFactorOrRows) {
  // F 0, no F, no rows, no P, no spacing: no value rather than an infinite
  // or meaningless force.
  struct Case {
    const char* what;
    double F;
    int rows;
    double P, a;
  };
  const Case cases[] = {{"F = 0", 0.0, 4, 50, 1.5},
                        {"F not set", NO_VALUE, 4, 50, 1.5},
                        {"no rows", 0.7, 0, 50, 1.5},
                        {"no P", 0.7, 4, NO_VALUE, 1.5},
                        {"no spacing", 0.7, 4, 50, NO_VALUE}};
  for (const Case& k : cases) {
    RowCase rc;
    auto r = Row60(rc);
    rc.c->GetHanManager()->m_JoukenCalc.m_Niji.m_Pwn.GammaRd = k.F;
    r->SetSuiheiKankaku(k.a);
    const double v = r->Calc_TRd(0, rc.c.get(), 0, k.rows, k.P);
    EXPECT_EQ(v, NO_VALUE) << k.what;
  }
  RowCase rc;
  auto r = rc.Row();  // no α: no β
  EXPECT_EQ(r->Calc_TRd(0, rc.c.get(), 0, 4, 50), NO_VALUE);
  EXPECT_EQ(r->Calc_TRd_Hiki(0, rc.c.get()), NO_VALUE);
}

TEST(HokyozaiForces, ShortestAnchoredLength) {
  // σsa 100: Tsa = 41.550 is the limit (T1pa 442.440). T2pa = 40.841 × L2
  // (rounded) falls to 40.841 ≤ 41.550 at L2 = 1.0, L = 8.0; the length
  // returned is the last one above the limit.
  struct Case {
    double step;
    double L;
  };
  // Step 0.5: L2 2.5, 2.0, 1.5 exceed (102.103, 81.682, 61.262), 1.0 does
  // not: 8.5. Step 0.05 counts as 0.1: L2 1.1 gives 44.925, 1.0 not: 8.1.
  const Case cases[] = {{0.5, 8.5}, {0.05, 8.1}};
  for (const Case& k : cases) {
    RowCase rc;
    rc.pack->Zai.m_dSigmaSa[0] = 100;
    auto r = rc.Row();
    const double d = CHokyozai::SitaToDirection(rc.c.get(), kSita);
    const int flags[3] = {1, 0, 0};
    CHokyozai::SetTaisyoSuberi(flags);
    EXPECT_NEAR(r->GetMaxL2Length(rc.c.get(), d, 0, k.step), k.L, 1e-9) << k.step;
    EXPECT_NEAR(r->GetLength(), 10.0, 1e-9);  // the row itself is untouched
    EXPECT_EQ(r->GetKukanSize(0), 3);
  }
  // Already short enough (Tsa 166.2 > T2pa 122.523), or no slip: as it is.
  RowCase rc;
  auto r = rc.Row();
  const double d = CHokyozai::SitaToDirection(rc.c.get(), kSita);
  EXPECT_NEAR(r->GetMaxL2Length(rc.c.get(), d, 0, 0.5), 10.0, 1e-9);
  EXPECT_NEAR(r->GetMaxL2Length(rc.c.get(), d, -1, 0.5), 10.0, 1e-9);
  // A limit no anchored part can fall to (a negative Tsa) stops at the
  // shortest positive length instead of running on.
  rc.pack->Zai.m_dSigmaSa[0] = -100;
  const int flags[3] = {1, 0, 0};
  CHokyozai::SetTaisyoSuberi(flags);
  EXPECT_NEAR(r->GetMaxL2Length(rc.c.get(), d, 0, 0.5), 0.5, 1e-9);
}
