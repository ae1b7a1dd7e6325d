// The standard design loop on the hand-worked reinforced slope: one
// arrangement per trial of every specification, numbered in order, the
// safety factors and required forces stored, and a specification without
// σsa ending the run after the earlier ones.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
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

