// The standard design loop on the hand-worked reinforced slope: one
// arrangement per trial of every specification, numbered in order, the
// safety factors and required forces stored, and a specification without
// σsa ending the run after the earlier ones.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "tests/core/reinforcement/catalogue_test_util.h"
#include "tests/core/stages/stg2_loop_slope.h"

using stg2_loop::LoopSlope;
using stg2_loop::Material;

TEST(Stg2CalcLoop, OneArrangementPerTrialNumberedInOrder) {
  LoopSlope s;
  CCase* c = s.c;
  CStg2Engine* e = s.e;
  CKikaku& catalogue = s.catalogue;
  cattest::AddSyu(catalogue, cattest::NewSyu("K", {Material("A", {"S0", "S1"}),
                                                   Material("B", {"T0"})}));
  e->AddMatName("K", "A", "S0", "S1");
  e->AddMatName("K", "B", "T0", "T0");
  ASSERT_EQ(e->GetPatternSizeTotal(c->GetKohoType()), 2);
  ASSERT_EQ(e->GetKikakuPatternSizeTotal(&catalogue), 3);

  CHokyoResArray* list = e->CalcLoop(nullptr, c, &catalogue, nullptr);
  ASSERT_EQ(list, e->GetHokyoResArray());
  // 3 specifications x 2 trials, in walk order: S0 1.5, S0 2.0, S1 ..., T0 ...
  ASSERT_EQ(e->GetResultCount(), 6);
  EXPECT_EQ(e->GetSelectResultId(), -1);
  EXPECT_EQ(c->GetHkPattern(3), nullptr);  // the selected arrangement was cleared
  const double SH[2] = {1.5, 2.0};
  for (int i = 0; i < 6; ++i) {
    CHokyoPattern* p = e->GetResultAt(i);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetPtternNumber(), i);
    EXPECT_DOUBLE_EQ(p->GetSuiheiKankaku(), SH[i % 2]);
    EXPECT_DOUBLE_EQ(p->GetTateKankaku(), 2.0);
    EXPECT_EQ(p->GetSize(), 2);
    EXPECT_NE(p->GetFs(0, 0), NO_VALUE);
    // A specified-slip case stores the case's specified Pr.
    for (int m = 0; m < 2; ++m) EXPECT_EQ(p->GetPr(m, 0), c->GetSiteiPr(m));
  }
  EXPECT_EQ(e->GetResultAt(0)->GetKikakuPacPtr(0)->Kei.m_strName, "S0");
  EXPECT_EQ(e->GetResultAt(5)->GetKikakuPacPtr(0)->Kei.m_strName, "T0");
  // A wider spacing carries more per member: a lower safety factor.
  EXPECT_GT(e->GetResultAt(0)->GetFs(0, 0), e->GetResultAt(1)->GetFs(0, 0));
  EXPECT_TRUE(s.ui->Shown().empty());
}

TEST(Stg2CalcLoop, ASpecificationWithoutSigmaSaEndsTheRun) {
  LoopSlope s;
  CCase* c = s.c;
  CStg2Engine* e = s.e;
  CKikaku& catalogue = s.catalogue;
  CKikakuZai* b = Material("B", {"T0"});
  b->m_dSigmaSa[0] = 0.0;
  cattest::AddSyu(catalogue, cattest::NewSyu("K", {Material("A", {"S0", "S1"}), b,
                                                   Material("C", {"U0"})}));
  e->AddMatName("K", "A", "S0", "S1");
  e->AddMatName("K", "B", "T0", "T0");
  e->AddMatName("K", "C", "U0", "U0");
  e->CalcLoop(nullptr, c, &catalogue, nullptr);
  // The two specifications of A (2 trials each) stay; B stops the run.
  EXPECT_EQ(e->GetResultCount(), 4);
  ASSERT_EQ(s.ui->Shown().size(), 1u);
  EXPECT_NE(s.ui->Shown()[0].text.Find("許容引張応力度σsa"), -1);
}

TEST(Stg2CalcLoop, ATrialTotalTooLargeIsRefusedBeforeAnythingChanges) {
  LoopSlope s;
  CCase* c = s.c;
  CStg2Engine* e = s.e;
  e->KankakuFrom = 0.5;
  e->KankakuTo = 1000.0;
  e->KankakuPitch = 0.0001;  // about 10 million spacings
  CKikaku& catalogue = s.catalogue;
  cattest::AddSyu(catalogue, cattest::NewSyu("K", {Material("A", {"S0"})}));
  e->AddMatName("K", "A", "S0", "S0");
  e->CalcLoop(nullptr, c, &catalogue, nullptr);
  EXPECT_EQ(e->GetHokyoResArray(), nullptr);
  ASSERT_EQ(s.ui->Shown().size(), 1u);
  EXPECT_NE(s.ui->Shown()[0].text.Find("多すぎます"), -1);
}


// The arrangements and safety factors of the standard loop, worked by hand.
//
// Arrangement: area 0 from (16, 4) up to (10, 10), slope length √72 =
// 8.4853; pitch SV = 2.0; 2 rows centred: first = (8.4853 − 2) / 2 = 3.2426
// from the lower end, the second 2.0 above; along (−1, 1)/√2 the heads are
// (16 − 3.2426/√2, 4 + 3.2426/√2) = (13.7071, 6.2929) and (12.2929, 7.7071),
// numbered from the left: row 0 (12.2929, 7.7071), row 1 (13.7071, 6.2929).
// Each row 6 m at 30° below the horizontal, axis (−cos 30°, −sin 30°),
// meets the slip y = 12 − x/2 at t = (yh − 12 + xh/2) / (1/2 + cos 30°/2) =
// 1.8536 / 0.93301 = 1.9866 (row 0) and 1.1464 / 0.93301 = 1.2288 (row 1):
// L2 = 6 − t = 4.0134 and 4.7712.
//
// Forces: tpa = 100 × π × 0.065 / 2.0 = 10.210 kN/m, T2pa = 10.210 L2 with
// L2 to the millimetre = 40.973 and 48.712, both above Tsa = σsa × As =
// 200000 × 0.00019 = 38.000 kN for the 19 mm size (S0, T0) and 200000 ×
// 0.0002 = 40.000 for the 20 mm size (S1):
// Tpa = Tsa, Td = 0.8 Tpa = 30.4 or 32.0 kN in both rows.
// β = 30° + atan(1/2) = 56.5651 → 56.57°, cos β = 0.550918, sin β =
// 0.834560; Tm = Td / SH; Sh = cos β Tm, Ss = sin β Tm tan 30°, each to
// three decimals; FsR = (301.48 + 2 (Sh + Ss)) / 144.90 rounded down:
//   Td 30.4, SH 1.5: Tm 20.267, Sh 11.165, Ss 9.765,  Σ 41.860, FsR 2.3695 → 2.369
//   Td 30.4, SH 2.0: Tm 15.200, Sh 8.374,  Ss 7.324,  Σ 31.396, FsR 2.2973 → 2.297
//   Td 32.0, SH 1.5: Tm 21.333, Sh 11.753, Ss 10.279, Σ 44.064, FsR 2.3847 → 2.384
//   Td 32.0, SH 2.0: Tm 16.000, Sh 8.815,  Ss 7.709,  Σ 33.048, FsR 2.3087 → 2.308
// The required force is the case's specified Pr: 60 kN/m normal, 80 in an
// earthquake.
TEST(Stg2CalcLoop, ArrangementsAndSafetyFactorsByHand) {
  LoopSlope s;
  CCase* c = s.c;
  CStg2Engine* e = s.e;
  c->SetSiteiPr(60.0, 0);
  c->SetSiteiPr(80.0, 1);
  cattest::AddSyu(s.catalogue, cattest::NewSyu("K", {Material("A", {"S0", "S1"}), Material("B", {"T0"})}));
  e->AddMatName("K", "A", "S0", "S1");
  e->AddMatName("K", "B", "T0", "T0");
  e->CalcLoop(nullptr, c, &s.catalogue, nullptr);
  ASSERT_EQ(e->GetResultCount(), 6);
  const double fs[6] = {2.369, 2.297, 2.384, 2.308, 2.369, 2.297};
  const double heads[2][2] = {{12.2929, 7.7071}, {13.7071, 6.2929}};
  const double L2[2] = {4.0134, 4.7712};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    CHokyoPattern* p = e->GetResultAt(i);
    ASSERT_EQ(p->GetSize(), 2);
    for (int r = 0; r < 2; ++r) {
      const CHokyozai* row = p->GetHokyozaiPtr(r);
      EXPECT_NEAR(row->GetTopPoint().x, heads[r][0], 1e-4);
      EXPECT_NEAR(row->GetTopPoint().y, heads[r][1], 1e-4);
      EXPECT_NEAR(row->GetTotalLength(), 6.0, 1e-9);
      EXPECT_NEAR(row->GetBaseLength(0), L2[r], 1e-4);
    }
    EXPECT_DOUBLE_EQ(p->GetFs(0, 0), fs[i]);
    EXPECT_EQ(p->GetPr(0, 0), 60.0);
    EXPECT_EQ(p->GetPr(1, 0), 80.0);
  }
  EXPECT_TRUE(s.ui->Shown().empty());
}
