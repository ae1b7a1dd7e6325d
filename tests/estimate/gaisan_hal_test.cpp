// The HALU panel estimate: the panel counts from the slope-face rows, the
// correction coefficients, drilling by soil class, tests at 3 % with a
// minimum, self-drilling bars, days, and the run that must stop cleanly.
#include <gtest/gtest.h>

#include "estimate/calc/gaisan_calculators.h"
#include "estimate/calc/gaisan_hal.h"
#include "tests/estimate/gaisan_calc_fixture.h"

using talcost::NO_VALUE;

namespace {
// One slope-face row: 5.556 bars per 10 m at 1.8 m, 11.111 at 0.9 m.
struct Hal : esttest::CalcFixture<CGaisanHal> {
  Hal() { sekou.AddNorimen("", "", "", 5.556, 11.111, 0.0, 0.0, 0, 0, 0, 0, 0, 0.0, 0.0, 0.0); }
};
}  // namespace

// The factory table (k1 1.0, k2 2.2), one tier (L 2.0 m clayey soil, full
// length 2.5 m, spacing 2.0 m, 65 mm), one slope-face row, by hand:
//   marking blocks 10 x 1 = 10.0 m x 14173                             = 141730
//   panels 11.111 + 5.556 = 16.667 x 19650 = 327506.55                 = 327506
//   back grout (0.83 x 11.111 + 1.73 x 5.556) x 0.05 x 2
//     = 1.883401 -> 1.883 m3 x 49315 = 92860.1                         =  92860
//   drilling 10.0 m x 6390                                             =  63900
//   anchoring grout 0.065^2 x pi / 4 x 2.0 x 5 x 3.2 = 0.10619
//     -> 0.106 m3 x 49315 = 5227.4                                     =   5227
//   insertion 10.0 m x 391                                             =   3910
//   tests 0.15 -> 3.0 x 9555                                           =  28665
//   head treatment 5.0 x 2637                                          =  13185
//   crest concrete 0.5 x 48568                                         =  24284
//   backfill concrete 0.9 x 29987 = 26988.3                            =  26988
//   formwork 5.0 x 7449                                                =  37245
//   materials per 10 bars 43425, 4342 a bar x 5                        =  21710
//   total, the plain sum                                               = 787210
TEST(GaisanHal, RunAsWorkedByHand) {
  Hal h;
  h.g.Keisan(1, 1);
  EXPECT_EQ(h.g.GetGoukei(), 787210);
  const char* names[] = {"墨出しブロック据付工", "HALUパネル据付工",   "背面注入材注入工", "削孔工",
                         "定着材注入工",         "芯材組立て・挿入工", "受入れ試験工",     "頭部処理工",
                         "天端コンクリート工",   "埋め戻しコンクリート工", "型枠工",       "鉄筋材料",
                         "　　　　計"};
  const int amounts[] = {141730, 327506, 92860, 63900, 5227, 3910, 28665, 13185, 24284, 26988, 37245, 21710, 787210};
  const int items[] = {11, 11, 11, 0, 11, 1, 1, 1, 1, 1, 1, 1, 10};
  ASSERT_EQ(h.g.GetDataRows(), 13);
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(h.Row(i)->Meisyou, CString(names[i])) << i;
    EXPECT_EQ(h.Row(i)->Kingaku, amounts[i]) << i;
    EXPECT_EQ(h.Row(i)->Koumoku, items[i]) << i;
  }
  EXPECT_DOUBLE_EQ(h.Row(1)->Suuryou, 16.667);
  EXPECT_EQ(h.Row(2)->Kikaku[0], CString("補正係数 1＋1.0"));
  EXPECT_EQ(h.Row(4)->Kikaku[0], CString("補正係数 1＋2.2"));
  EXPECT_EQ(h.Row(3)->Kikaku[0], CString("粘性土・砂質土、φ65.0mm"));
  // Panels 1 / 8 = 0.125 x 16.667 = 2.08 -> 2.1 working days.
  EXPECT_DOUBLE_EQ(h.Row(1)->Days, 2.1);
  double days = 0.0;
  for (int i = 0; i < 12; ++i)
    if (h.Row(i)->Days != NO_VALUE) days += h.Row(i)->Days;
  EXPECT_NEAR(h.g.GetDaysGoukei(), days, 1e-9);
  EXPECT_NEAR(h.g.m_DaysGoukei, days, 1e-9);
  EXPECT_NEAR(h.Row(12)->Days, days, 1e-9);
  EXPECT_EQ(h.g.CheckGaisanErr(), 0);
}

// k1 = 0: factor 1 and no spec, 0.942 m3; a coefficient not set: flag 162
// (and day 47 in day mode), quantity 0.
TEST(GaisanHal, CorrectionCoefficients) {
  Hal zero;
  zero.hal.HaimenHosei = 0.0;
  zero.g.Keisan(1, 0);
  const CKoujihiData* r = zero.Row(zero.Find("背面注入材注入工"));
  EXPECT_DOUBLE_EQ(r->Suuryou, 0.942);
  EXPECT_EQ(r->Kikaku[0], CString(""));
  EXPECT_EQ(r->Kingaku, 46454);  // 0.942 x 49315 = 46454.7

  for (int days : {0, 1}) {
    Hal unset;
    unset.hal.HaimenHosei = NO_VALUE;
    unset.hal.TeityakuHosei = NO_VALUE;
    unset.g.Keisan(1, days);
    EXPECT_EQ(unset.g.m_Err[162], 1);
    EXPECT_EQ(unset.g.m_DaysErr[47], days);
    EXPECT_DOUBLE_EQ(unset.Row(unset.Find("背面注入材注入工"))->Suuryou, 0.0);
    EXPECT_DOUBLE_EQ(unset.Row(unset.Find("定着材注入工"))->Suuryou, 0.0);
    EXPECT_EQ(unset.g.GetGoukei(), 787210 - 92860 - 5227);
  }
}

// Self-drilling bars go on; only an unsupported steel stops, with no rows,
// total -1 and days unset.
TEST(GaisanHal, SteelTypes) {
  Hal self;
  self.sekou.AryKouzai[0]->KouzaiType = 1;
  self.g.Keisan(1, 1);
  EXPECT_EQ(self.g.GetGoukei(), 787210);

  Hal other;
  other.g.Keisan(1, 1);
  other.AddTier(3.0, 0.5, 2.0, 2);
  other.g.Keisan(1, 1);
  EXPECT_EQ(other.g.GetDataRows(), 0);
  EXPECT_EQ(other.g.GetGoukei(), -1);
  EXPECT_EQ(other.g.GetDaysGoukei(), NO_VALUE);
  EXPECT_EQ(other.g.CheckGaisanErr(), 0);
}

// Missing prices and outputs under one flag each; no slope-face rows still
// gives the rows at quantity 0; no tiers and zero spacings divide by nothing;
// makeRows 0 gives the same totals.
TEST(GaisanHal, MissingValuesAndBadQuantities) {
  Hal h;
  h.hal.PanelTanka = -1;
  h.hal.SakkouNouritu[0] = NO_VALUE;
  h.g.Keisan(1, 1);
  EXPECT_EQ(h.g.m_Err[161], 1);
  EXPECT_EQ(h.g.m_DaysErr[46], 1);
  EXPECT_EQ(h.Row(1)->Kingaku, 0);
  EXPECT_EQ(h.g.GetGoukei(), 787210 - 327506);

  Hal rows, bare;
  for (Hal* x : {&rows, &bare}) {
    x->hal.SakkouTanka[3] = -1;
    x->ClearTiers();
    x->AddTier(2.0, 0.5, 0.0, 0, 3);  // soft rock, spacing 0
    x->sekou.DeleteNorimen();
  }
  rows.g.Keisan(1, 1);
  EXPECT_EQ(rows.Find("型枠工") >= 0, true);
  EXPECT_DOUBLE_EQ(rows.Row(rows.Find("HALUパネル据付工"))->Suuryou, 0.0);
  EXPECT_EQ(rows.Row(rows.Find("頭部処理工"))->Kingaku, 0);
  EXPECT_EQ(rows.g.m_Err[161], 1);
  bare.g.Keisan(0, 1);
  EXPECT_EQ(bare.g.GetDataRows(), 0);
  EXPECT_EQ(bare.g.GetGoukei(), rows.g.GetGoukei());
  EXPECT_DOUBLE_EQ(bare.g.GetDaysGoukei(), rows.g.GetDaysGoukei());
  EXPECT_EQ(bare.g.m_Err[161], 1);

  Hal none;
  none.ClearTiers();
  none.g.Keisan(1, 1);
  EXPECT_EQ(none.Find("削孔工"), -1);
  EXPECT_EQ(none.Row(none.Find("受入れ試験工"))->Kingaku, 28665);  // the minimum of three
}

TEST(GaisanHal, MadeForStandardTen) {
  auto g = MakeGaisan(10);
  ASSERT_NE(dynamic_cast<CGaisanHal*>(g.get()), nullptr);
  EXPECT_TRUE(g->IsBuilt());
}
