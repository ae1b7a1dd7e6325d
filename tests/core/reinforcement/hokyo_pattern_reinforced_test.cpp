// The design forces of a pattern and the safety factor after reinforcement,
// on the slope of reinforced_slope_fixture.h worked by hand.
//
// Without reinforcement (the slice tests): two slices, ΣS = 301.48, ΣT =
// 144.90, Fs = 301.48 / 144.90 = 2.0806 → 2.080 (rounded down).
//
// Each row: α = the slip's inclination atan(1/2) = 26.5651° (the mass slides
// to the right), β = θ + α = 63.4349° → 63.43 (rule 48). tpa = τp·1000 × π
// × D / Fsa = 100 × π × 0.065 / 2.0 = 10.2102 → 10.210 kN/m (τca's 115.611
// is larger). μ = 1: no T1pa; Tsa = 400000 × 0.0004155 = 166.200.
//
//   row  L2   T2pa = Tpa        Td = 0.8 Tpa  Tm = Td / 1.5     Sh = cos β Tm  Ss = sin β Tm tan 30°
//   1    3.5  35.735            28.588        19.0587 → 19.059   8.5249 → 8.525  9.8416 → 9.842
//   2    4.5  45.945            36.756        24.504             10.9604 → 10.960 12.6533 → 12.653
//   3    5.5  56.155            44.924        29.9493 → 29.949   13.3959 → 13.396 15.4649 → 15.465
//
// (cos 63.43° = 0.447291, sin 63.43° = 0.894389, tan 30° = 0.577350.)
// ΣSh = 32.881, ΣSs = 37.960, ΣSr = ΣSh + ΣSs = 70.841;
// FsR = (70.841 + 301.48) / 144.90 = 2.5695 → 2.569.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/unit_filter.h"
#include "core/section/suberi.h"
#include "core/stability/calc_driver.h"
#include "core/stability/slice_list.h"
#include "platform/core/ui.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"

using reinforced::ReinforcedSlope;

namespace {

constexpr double kPi = 3.1415926536;

// Fs and FsR of the case's slip with the pattern, at stage 3.
void SafetyFactors(ReinforcedSlope& s, double& fs, double& fsR) {
  slope_test::Calc run(s.get(), 1.2, 1.0, s.p.get(), 3);
  fs = run.fs;
  fsR = run.fsR;
}

}  // namespace

TEST(PatternForces, RowsInsertedInOrderAlongTheGroundCrossTheSlip) {
  plat::ScopedHeadlessUi ui;
  ReinforcedSlope s;
  CHokyoPattern& p = *s.p;
  ASSERT_EQ(p.GetSize(), 3);
  EXPECT_EQ(p.GetDansuu(), 3);
  const double cross[3][2] = {{9, 7.5}, {11.8, 6.1}, {14.6, 4.7}};
  const double L2[3] = {3.5, 4.5, 5.5};
  for (int i = 0; i < 3; ++i) {
    const CHokyozai* row = p.GetHokyozaiPtr(i);
    EXPECT_NEAR(row->GetTopPoint().x, reinforced::kHeadX[i], 1e-9) << i;
    EXPECT_NEAR(row->GetTotalLength(), 6.0, 1e-9) << i;
    EXPECT_EQ(row->GetSakkou(), 65.0);
    EXPECT_EQ(row->GetSuiheiKankaku(), 1.5);
    for (int slip = 0; slip < 3; ++slip) {
      const CDPoint x = row->FindSlideCrossPoint(slip);
      EXPECT_NEAR(x.x, cross[i][0], 1e-9) << i;
      EXPECT_NEAR(x.y, cross[i][1], 1e-9) << i;
      EXPECT_NEAR(row->GetBaseLength(slip), L2[i], 1e-9) << i;
    }
    // No stage-3 slips: those intervals stay empty.
    EXPECT_EQ(row->GetKukanSize(3), 0);
    EXPECT_NEAR(row->GetAlpha(0), std::atan(0.5), 1e-9);
    EXPECT_NEAR(p.Calc_Beta(i, 0, s.get()), 63.43, 1e-9);
  }
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(PatternForces, SafetyFactorAfterReinforcementByHand) {
  plat::ScopedHeadlessUi ui;
  ReinforcedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  const double td[3] = {28.588, 36.756, 44.924};
  const double tm[3] = {19.059, 24.504, 29.949};
  const double sh[3] = {8.525, 10.960, 13.396};
  const double ss[3] = {9.842, 12.653, 15.465};
  const double t2pa[3] = {35.735, 45.945, 56.155};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(p.Calc_T1pa(i, 0, 0, c), NO_VALUE) << i;
    EXPECT_NEAR(p.Calc_T2pa(i, 0, 0, c), t2pa[i], 1e-9) << i;
    EXPECT_NEAR(p.Calc_Tsa(i, 0, c), 166.2, 1e-9) << i;
    EXPECT_NEAR(p.Calc_Tpa(i, 0, 0, c), t2pa[i], 1e-9) << i;
    EXPECT_NEAR(p.Calc_Td(i, 0, 0, c), td[i], 1e-9) << i;
    EXPECT_NEAR(p.Calc_Tm(i, 0, 0, c), tm[i], 1e-9) << i;
    EXPECT_NEAR(p.Calc_Sh(i, 0, 0, c), sh[i], 1e-9) << i;
    EXPECT_NEAR(p.Calc_Ss(i, 0, 0, c), ss[i], 1e-9) << i;
  }
  EXPECT_EQ(p.Calc_Td(3, 0, 0, c), NO_VALUE);  // no such row
  EXPECT_NEAR(p.Calc_SigmaSh(0, c), 32.881, 1e-9);
  EXPECT_NEAR(p.Calc_SigmaSs(0, c), 37.960, 1e-9);
  EXPECT_NEAR(p.Calc_SigmaSr(0, c), 70.841, 1e-9);

  double fs = 0, fsR = 0;
  SafetyFactors(s, fs, fsR);
  EXPECT_EQ(fs, 2.080);
  EXPECT_EQ(fsR, 2.569);

  // The resistance rule: Sh only, (32.881 + 301.48) / 144.90 = 2.3075 →
  // 2.307; Ss only, (37.960 + 301.48) / 144.90 = 2.3426 → 2.342; an
  // unknown rule adds nothing.
  struct Rule {
    int type;
    double fsR;
  };
  for (const Rule& r : {Rule{1, 2.307}, Rule{2, 2.342}, Rule{3, 2.080}}) {
    c->GetStg2EnginePtr()->SetTeikoType(r.type);
    SafetyFactors(s, fs, fsR);
    EXPECT_EQ(fsR, r.fsR) << r.type;
  }
  // A construction-method code outside 0-14 adds nothing either.
  c->GetStg2EnginePtr()->SetTeikoType(0);
  c->SetKohoType(15);
  EXPECT_EQ(p.Calc_SigmaSr(0, c), 0.0);
  c->SetKohoType(0);

  // A row switched off leaves the sums: ΣSr = 70.841 - 8.525 - 9.842 =
  // 52.474, FsR = 353.954 / 144.90 = 2.4427 → 2.442.
  p.SetUseFlag2(0, 0, c, 0);
  EXPECT_NEAR(p.Calc_SigmaSr(0, c), 52.474, 1e-9);
  SafetyFactors(s, fs, fsR);
  EXPECT_EQ(fsR, 2.442);
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(PatternForces, EarthquakeSafetyFactorAfterReinforcementByHand) {
  // Kh = 0.1 (the slice tests): ΣSe = 293.12, ΣTq + ΣTe = 173.88, Fse =
  // 1.685. The earthquake condition takes Fsa 1.5 and τca 2.4 N/mm2: tpa =
  // 100 × π × 0.065 / 1.5 = 13.6136 → 13.614 kN/m (τca gives 173.416).
  //
  //   row  L2   T2pa     Td = 0.8 T2pa     Tm = Td / 1.5     Sh       Ss
  //   1    3.5  47.649   38.1192 → 38.119   25.4127 → 25.413  11.367   13.123
  //   2    4.5  61.263   49.0104 → 49.010   32.6733 → 32.673  14.614   16.872
  //   3    5.5  74.877   59.9016 → 59.902   39.9347 → 39.935  17.863   20.621
  //
  // ΣSr = 43.844 + 50.616 = 94.460; FseR = (94.460 + 293.12) / 173.88 =
  // 2.2290 → 2.229. The normal condition stays as it was: FsR 2.569.
  plat::ScopedHeadlessUi ui;
  ReinforcedSlope s;
  CCase* c = s.get();
  c->SetQuake(1);
  c->SetKh(0.1);
  EXPECT_NEAR(s.p->Calc_SigmaSh(1, c), 43.844, 1e-9);
  EXPECT_NEAR(s.p->Calc_SigmaSs(1, c), 50.616, 1e-9);
  slope_test::Calc run(c, 1.2, 1.0, s.p.get(), 3);
  EXPECT_EQ(run.fse, 1.685);
  EXPECT_EQ(run.fseR, 2.229);
  EXPECT_EQ(run.fsR, 2.569);
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(PatternForces, AlphaByEachRule) {
  ReinforcedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  CStg2Engine* e = c->GetStg2EnginePtr();
  const double own = std::atan(0.5);
  // Rule 2: the line through the first and the last crossings, (9, 7.5)
  // and (14.6, 4.7), falls 1 in 2 like the slip; the slope does not rise to
  // the right, so π less the direction from the last to the first.
  EXPECT_NEAR(p.Calc_AlphaAve1(0, c), own, 1e-9);
  EXPECT_NEAR(p.Calc_AlphaAve2(0, c), own, 1e-9);
  struct Rule {
    int type;
    double alpha;
  };
  e->SetFixedAlfa(30.0);
  e->SetFixedAlfaCenterSlide(45.0);
  for (const Rule& r : {Rule{0, own}, Rule{1, own}, Rule{2, own}, Rule{3, kPi / 6}, Rule{4, kPi / 4},
                        Rule{5, NO_VALUE}}) {
    e->SetAlfaType(r.type);
    p.PresetAlpha(c);
    for (int i = 0; i < 3; ++i) {
      if (r.alpha == NO_VALUE) {
        EXPECT_EQ(p.GetHokyozaiPtr(i)->GetAlpha(0), NO_VALUE) << r.type;
      } else {
        EXPECT_NEAR(p.GetHokyozaiPtr(i)->GetAlpha(0), r.alpha, 1e-9) << r.type;
      }
      // Slips the rows do not cross (none in stage 3) get no α.
      EXPECT_EQ(p.GetHokyozaiPtr(i)->GetAlpha(3), NO_VALUE);
    }
  }
  // θ of the crossing rows in use.
  EXPECT_NEAR(p.Calc_DeltaAve(0), reinforced::kSita, 1e-9);
}

TEST(PatternForces, AlphaAverageOfTheCrossingsNeedsAQualifyingRow) {
  // With no row in use there is no first crossing: no value, rather than
  // the line through whatever row the scan ended on.
  ReinforcedSlope s;
  CHokyoPattern& p = *s.p;
  p.SetUseFlag(0, nullptr);
  EXPECT_EQ(p.Calc_AlphaAve2(0, s.get()), NO_VALUE);
  EXPECT_EQ(p.Calc_AlphaAve1(0, s.get()), NO_VALUE);
  EXPECT_EQ(p.Calc_DeltaAve(0), NO_VALUE);
  // Only the middle row usable: both ends are its crossing, α its own.
  p.SetUseFlag(3, nullptr);
  p.GetHokyozaiPtr(0)->SetUse2(0);
  p.GetHokyozaiPtr(2)->SetUse2(0);
  EXPECT_NEAR(p.Calc_AlphaAve2(0, s.get()), std::atan(0.5), 1e-9);
  // The last row not usable and the scan from the last row down finds the
  // middle one; the first scan stops at the use count.
  p.GetHokyozaiPtr(0)->SetUse2(1);
  p.SetUseFlag(1, nullptr);
  EXPECT_NEAR(p.Calc_AlphaAve2(0, s.get()), std::atan(0.5), 1e-9);
}

TEST(PatternForces, RowsCountingAndTheForceEachCarries) {
  ReinforcedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  EXPECT_EQ(p.GetDansuuAlpha(0, c), 3);
  EXPECT_EQ(p.GetCountCrossingSlide(0, c, false), 3);
  // Pr 60.8 shared by three rows at SH 1.5: 60.8 × 1.5 / 3 = 30.4.
  EXPECT_NEAR(p.Calc_Tr_Need(60.8, 0, c), 30.4, 1e-9);
  // A limit angle c: β = 63.43 counts only while β ≤ 90 − c; exactly at it
  // the row drops out.
  for (CHokyozai* row : {p.GetHokyozaiPtr(0), p.GetHokyozaiPtr(1), p.GetHokyozaiPtr(2)}) {
    row->SetHokyoHosei(1);
    row->SetHoseiAngle(26.57);
  }
  EXPECT_EQ(p.GetHoseiAngle(), 26.57);
  EXPECT_EQ(p.GetCountCrossingSlide(0, c, false), 0);
  EXPECT_EQ(p.GetCountCrossingSlide(0, c, true), 3);
  EXPECT_EQ(p.Calc_Tr_Need(60.8, 0, c), NO_VALUE);
  for (int i = 0; i < 3; ++i) p.GetHokyozaiPtr(i)->SetHoseiAngle(26.56);
  EXPECT_EQ(p.GetCountCrossingSlide(0, c, false), 3);
  EXPECT_EQ(p.Calc_Tr_Need(NO_VALUE, 0, c), NO_VALUE);
  p.SetSuiheiKankaku(NO_VALUE);
  EXPECT_EQ(p.Calc_Tr_Need(60.8, 0, c), NO_VALUE);
}

TEST(PatternForces, AnchoredLengthsByPullOut) {
  plat::ScopedHeadlessUi ui;
  ReinforcedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  // First kind, by the bond of bar and grout (115.611 kN/m): row 1 has Lb
  // 3.5 beyond the slip; 231.222 kN needs 2 m. The search tries totals
  // from 4.498 and stops at 4.500, where Lb = 2.000.
  EXPECT_NEAR(p.Calc_Lca(0, 231.222, 0, 0, c), 2.0, 1e-9);
  EXPECT_NEAR(p.GetHokyozaiPtr(0)->GetTotalLength(), 4.5, 1e-9);
  // Second kind, by skin friction (10.210 kN/m): 30.63 kN needs 3 m.
  ReinforcedSlope s2;
  EXPECT_NEAR(s2.p->Calc_Lpa(0, 30.63, 0, 0, s2.get()), 3.0, 1e-9);
  EXPECT_NEAR(s2.p->GetHokyozaiPtr(0)->GetTotalLength(), 5.5, 1e-9);
  // Beyond the maximum length: no value, and the row is not touched.
  ReinforcedSlope s3;
  s3.get()->GetStg2EnginePtr()->Lmax = 5.0;
  EXPECT_EQ(s3.p->Calc_Lca(0, 115.611 * 6, 0, 0, s3.get()), NO_VALUE);
  EXPECT_NEAR(s3.p->GetHokyozaiPtr(0)->GetTotalLength(), 6.0, 1e-9);
  EXPECT_EQ(s3.p->Calc_Lpa(0, 10.21 * 6, 0, 0, s3.get()), NO_VALUE);
  // A row that does not reach the slip has no anchored length to scale:
  // no value rather than a division by zero.
  ReinforcedSlope s4(2.0);
  EXPECT_EQ(s4.p->GetHokyozaiPtr(0)->GetBaseLength(0), 0.0);
  EXPECT_EQ(s4.p->Calc_Lca(0, 100.0, 0, 0, s4.get()), NO_VALUE);
  EXPECT_EQ(p.Calc_Lca(7, 100.0, 0, 0, c), NO_VALUE);
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(PatternForces, ReinforcedSafetyFactorsAgainstThePlannedOnes) {
  struct Case {
    const char* what;
    bool repeat, quake, kasetu;
    double fs[2][3];
    bool ok;
  };
  const double N = NO_VALUE;
  const Case cases[] = {
      {"nothing tested", false, false, false, {{N, 0, 0}, {0, 0, 0}}, false},
      {"slip A enough", false, false, false, {{1.2, 0.5, 0.5}, {N, N, N}}, true},
      {"slip A short", false, false, false, {{1.19, 2, 2}, {N, N, N}}, false},
      {"B short in a search case", true, false, false, {{1.3, 1.1, 1.3}, {N, N, N}}, false},
      {"B not set in a search case", true, false, false, {{1.3, N, 1.3}, {N, N, N}}, true},
      {"earthquake short", false, true, false, {{1.3, N, N}, {0.9, N, N}}, false},
      {"earthquake enough", false, true, false, {{1.3, N, N}, {1.0, N, N}}, true},
      {"temporary: normal against 1.1, earthquake not read", false, true, true, {{1.1, N, N}, {0.1, N, N}}, true},
      {"temporary short", false, false, true, {{1.09, N, N}, {N, N, N}}, false},
  };
  for (const Case& k : cases) {
    ReinforcedSlope s;
    CCase* c = s.get();
    c->SetPFs(1.2, 0);
    c->SetPFs(1.0, 1);
    c->SetPFs(1.1, 2);
    c->SetRepeatCase(k.repeat ? 1 : 0);
    c->SetQuake(k.quake ? 1 : 0);
    c->SetModel(k.kasetu ? 1 : 0);
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 3; ++j) s.p->SetFs(i, j, k.fs[i][j]);
    EXPECT_EQ(s.p->IsFsOK(c), k.ok) << k.what;
  }
}

TEST(PatternForces, SettingsHandedToEveryRow) {
  ReinforcedSlope s;
  CHokyoPattern& p = *s.p;
  const double fsa[3] = {3.0, 2.5, 2.0};
  p.GetHokyozaiPtr(1)->SetHokyoHosei(1);
  p.GetHokyozaiPtr(1)->SetHoseiAngle(10);
  p.SetSckFsaMyuRamda(5, fsa, 0.6, 0.7);
  for (int i = 0; i < 3; ++i) {
    const CHokyozai* row = p.GetHokyozaiPtr(i);
    EXPECT_EQ(row->GetFsa(1), 2.5);
    EXPECT_EQ(row->GetSckId(), 5);
    EXPECT_EQ(row->GetMyu(), 0.6);
    EXPECT_EQ(row->GetRamda(), 0.7);
    EXPECT_EQ(row->GetHokyoHosei(), 0);
    EXPECT_EQ(row->GetHoseiAngle(), NO_VALUE);
  }
  EXPECT_EQ(p.GetHoseiAngle(), NO_VALUE);
  EXPECT_EQ(p.GetZeroHosei(), 0);
  p.SetDirectPatternIdoatuHokyokoka(2.5, 0.4, 1.2);
  EXPECT_EQ(p.GetIdoatu(), 2.5);
  EXPECT_EQ(p.GetHokyoKoka(1), 0.4);
  EXPECT_EQ(p.GetHokyoKoka(0), 1.2);
  EXPECT_EQ(p.IsHokyozaiTaupTeigen(), 0);
  p.GetHokyozaiPtr(2)->SetTeigen(1);
  EXPECT_EQ(p.IsHokyozaiTaupTeigen(), 1);
  CHokyoPattern empty;
  EXPECT_EQ(empty.GetIdoatu(), NO_VALUE);
  EXPECT_EQ(empty.GetHokyoKoka(0), NO_VALUE);
}
