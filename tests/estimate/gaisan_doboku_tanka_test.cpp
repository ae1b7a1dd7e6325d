// The civil-works standard unit-price estimate: drilling by machine and soil
// class, insertion classes by length, the insertion table per 10 bars, grout,
// head treatment from the first tier, relocation of the skid machine only,
// scaffolding, and the runs that must stop cleanly.
#include <gtest/gtest.h>

#include "estimate/calc/gaisan_calculators.h"
#include "estimate/calc/gaisan_doboku_tanka.h"
#include "tests/estimate/gaisan_calc_fixture.h"

using talcost::NO_VALUE;

namespace {
using Doboku = esttest::CalcFixture<CGaisanDobokuTanka>;
}  // namespace

// Skid boring machine, a move every 20 m, scaffold 3.0 m2 per tier, by hand:
//   drilling clayey soil 2.0 x 10 / 2.0 = 10.0 m x 5572               = 55720
//   insertion per 10 bars (L 2.0 m: third class 2222 a bar):
//     2222 x 10 = 22220; couplers 20 x 300 = 6000; spacers 30 x 100 = 3000;
//     pipe 25 m x 97 = 2425; 33645, 3364 a bar (3364.5 down), x 5    = 16820
//   grout 0.046 m3 (as in the market estimate) x 168200 = 7737.2      =  7737
//   head treatment 1365 x 10 = 13650 + nut 10 x 200 = 2000: 15650,
//     1565 a set x 5.0 sets                                           =  7825
//   relocation (1 + 1) x 10 / 20 = 1.0 x 32360                        = 32360
//   scaffold 1 x 3.0 x 10 = 30 x 3000                                 = 90000
//   sum 210462, rate 0: total 210462
TEST(GaisanDobokuTanka, PricesTheSkidCaseAsWorkedByHand) {
  Doboku d;
  d.jouken.KikaiDobokuTanka = 1;
  d.WithMovesAndScaffold();
  d.g.Keisan(1, 1);
  EXPECT_EQ(d.g.GetGoukei(), 210462);
  ASSERT_EQ(d.g.GetDataRows(), 8);
  const char* names[8] = {"削孔工", "鉄筋挿入工", "グラウト注入工", "頭部処理工", "ボーリングマシン移設工", "足場工",
                          "諸雑費", "　　　　計"};
  const int amounts[8] = {55720, 16820, 7737, 7825, 32360, 90000, 0, 210462};
  const int items[8] = {0, 1, 2, 4, 7, 8, 9, 10};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(d.Row(i)->Meisyou, CString(names[i])) << i;
    EXPECT_EQ(d.Row(i)->Kingaku, amounts[i]) << i;
    EXPECT_EQ(d.Row(i)->Koumoku, items[i]) << i;
    EXPECT_EQ(d.Row(i)->Days, NO_VALUE) << i;  // no days in this standard
  }
  EXPECT_EQ(d.g.m_Soukatu.Label, CString("土木工事積算標準単価"));
  EXPECT_EQ(d.Row(0)->Kikaku[0], CString("ロータリーパーカッション式スキッド型"));
  EXPECT_EQ(d.Row(0)->Kikaku[1], CString("粘性土・砂質土、φ65.0mm"));
  EXPECT_EQ(d.Row(2)->Kikaku[1], CString("補正係数 0.4"));
  EXPECT_EQ(d.Row(4)->Kikaku[0], CString("実施施工延長 20.0m 毎"));
  EXPECT_EQ(d.g.GetDaysGoukei(), NO_VALUE);
  EXPECT_EQ(d.g.CheckGaisanErr(), 0);

  const CKoujihiData* h = d.Row(1);
  EXPECT_EQ(h->Utiwake.Title, CString("鋼材挿入工 集計表（施工10m当たり）"));
  EXPECT_EQ(h->Kikaku[1], CString("D19、総本数 = 5.000本"));
  EXPECT_EQ(h->IsDays, 0);
  const CKoujihiData* tier = h->Utiwake.GetAt(0);
  EXPECT_EQ(tier->Utiwake.Title, CString("鉄筋挿入10本当たり単価表（1段目）"));
  EXPECT_EQ(tier->Kikaku[0], CString("削孔長 2.000m、全長 2.500m"));
  EXPECT_EQ(tier->Tanka, 3364);
  const CUtiwake& parts = tier->Utiwake;
  ASSERT_EQ(parts.GetSize(), 5);  // insertion, coupler, spacer, pipe, 計 (the sheath is not used)
  EXPECT_EQ(parts.GetAt(0)->Meisyou, CString("鉄筋挿入工"));
  EXPECT_EQ(parts.GetAt(0)->Kikaku[0], CString("異形棒鋼"));
  EXPECT_EQ(parts.GetAt(0)->Kikaku[1], CString("D19"));
  EXPECT_EQ(parts.GetAt(0)->Tanka, 2222);
  EXPECT_EQ(parts.GetAt(0)->Kingaku, 22220);
  EXPECT_EQ(parts.GetAt(3)->Meisyou, CString("注入パイプ"));
  EXPECT_EQ(parts.GetAt(4)->Kingaku, 33645);

  const CKoujihiData* syori = d.Row(3);
  EXPECT_EQ(syori->Utiwake.Title, CString("頭部処理10組当たり単価表"));
  ASSERT_EQ(syori->Utiwake.GetSize(), 3);  // labour, nut, 計
  EXPECT_EQ(syori->Utiwake.GetAt(1)->Meisyou, CString("ナット"));
  EXPECT_EQ(syori->Tanka, 1565);
  EXPECT_DOUBLE_EQ(syori->Suuryou, 5.0);
}

// Insertion classes: below 1.0, below 2.0, below 3.0, up to 5.0, above.
TEST(GaisanDobokuTanka, InsertionClassByDrillingLength) {
  struct Case {
    double L;
    int kubun;
  };
  const Case cases[] = {{0.5, 0}, {0.999, 0}, {1.0, 1}, {2.0, 2}, {3.0, 3}, {5.0, 3}, {5.001, 4}};
  for (const Case& c : cases) EXPECT_EQ(CGaisanDobokuTanka::SounyuuKubun(c.L), c.kubun) << c.L;
  // In a run: distinct prices per class show which one a tier takes.
  Doboku d;
  d.ClearTiers();
  d.doboku.SounyuuTanka[0] = 1000;
  d.doboku.SounyuuTanka[1] = 2000;
  d.doboku.SounyuuTanka[2] = 3000;
  d.doboku.SounyuuTanka[3] = 4000;
  d.doboku.SounyuuTanka[4] = 5000;
  for (double L : {1.0, 2.0, 3.0, 5.0, 5.001}) d.AddTier(L, 0.5, 2.0);
  d.g.Keisan(1, 0);
  const int expected[5] = {2000, 3000, 4000, 4000, 5000};
  const CUtiwake& tiers = d.Row(1)->Utiwake;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tiers.GetAt(i)->Utiwake.GetAt(0)->Tanka, expected[i]) << i;
}

// The crane prices ΣLB; the crawler is never relocated; another machine
// value prices no drilling.
TEST(GaisanDobokuTanka, DrillingMachines) {
  Doboku crane;
  crane.jouken.KikaiDobokuTanka = 0;
  crane.g.Keisan(1, 0);
  EXPECT_EQ(crane.Row(0)->Kikaku[0], CString("クレーンとドリフタの組合せ、φ65.0mm"));
  EXPECT_EQ(crane.Row(0)->Kingaku, 28980);  // 2898 x 10.0 m

  Doboku crawler;
  crawler.jouken.KikaiDobokuTanka = 2;
  crawler.WithMovesAndScaffold();
  crawler.g.Keisan(1, 0);
  EXPECT_EQ(crawler.Row(0)->Kingaku, 55330);  // 5533 x 10.0 m
  for (int i = 0; i < crawler.g.GetDataRows(); ++i)
    EXPECT_NE(crawler.Row(i)->Meisyou, CString("ボーリングマシン移設工"));

  Doboku none;
  none.jouken.KikaiDobokuTanka = 7;
  none.g.Keisan(1, 0);
  EXPECT_EQ(none.Row(0)->Meisyou, CString("鉄筋挿入工"));
  // Two soil classes: one row each; a missing price of an undrilled class
  // still raises flag 45.
  Doboku two;
  two.jouken.KikaiDobokuTanka = 1;
  two.AddTier(3.0, 0.5, 2.0, 0, 3);  // soft rock 3.0 x 10 / 2.0 = 15.0 m x 11490 = 172350
  two.doboku.SakkouSkid[4] = -1;
  two.g.Keisan(1, 0);
  EXPECT_EQ(two.Row(1)->Kikaku[1], CString("軟岩、φ65.0mm"));
  EXPECT_EQ(two.Row(1)->Kingaku, 172350);
  EXPECT_EQ(two.g.m_Err[45], 1);
}

// Missing values count as 0 with their flags; head parts come from tier 0.
TEST(GaisanDobokuTanka, MissingValuesAndHeadPartsOfTheFirstTier) {
  Doboku d;
  d.jouken.KikaiDobokuTanka = 0;
  d.doboku.SakkouCrane = -1;
  d.doboku.SounyuuTanka[2] = -1;
  d.doboku.TyuunyuuTanka = -1;
  d.doboku.SyoriTanka = -1;
  CKouzai* second = d.AddTier(2.0, 0.5, 2.0);
  second->GetZairyou(CKouzai::kNut)->Tanka = -1;    // not read: parts come from tier 0
  second->GetZairyou(CKouzai::kHeadCap)->Tanka = 999;
  d.g.Keisan(1, 0);
  for (int flag : {44, 46, 47}) EXPECT_EQ(d.g.m_Err[flag], 1) << flag;
  EXPECT_EQ(d.g.m_Err[49], 1);
  EXPECT_EQ(d.g.m_Err[98], 0);
  // Head: labour 0 + nut 2000 = 2000, 200 a set x 10.0 sets = 2000.
  EXPECT_EQ(d.Row(3)->Kingaku, 2000);
  EXPECT_EQ(d.Row(3)->Utiwake.GetAt(0)->Tanka, -1);  // the stored price as it is
  // Grout coefficient missing: flag 48 and no volume.
  Doboku c;
  c.doboku.TyuunyuuHosei = NO_VALUE;
  c.g.Keisan(1, 0);
  EXPECT_EQ(c.g.m_Err[48], 1);
  EXPECT_EQ(c.Row(2)->Kingaku, 0);
  // Coefficient 0.0: no remark.
  Doboku z;
  z.doboku.TyuunyuuHosei = 0.0;
  z.g.Keisan(1, 0);
  EXPECT_EQ(z.Row(2)->Kikaku[1], CString(""));
}

// Totals only, stops and bad quantities.
TEST(GaisanDobokuTanka, TotalsOnlyStopsAndBadQuantities) {
  Doboku a, b;
  for (Doboku* x : {&a, &b}) {
    x->jouken.KikaiDobokuTanka = 1;
    x->WithMovesAndScaffold();
    x->doboku.IsetuTanka = -1;
  }
  a.g.Keisan(1, 0);
  b.g.Keisan(0, 0);
  EXPECT_EQ(b.g.GetDataRows(), 0);
  EXPECT_EQ(a.g.GetGoukei(), b.g.GetGoukei());
  for (int i = 0; i < CGaisanBase::kErrCount; ++i) EXPECT_EQ(a.g.m_Err[i], b.g.m_Err[i]) << i;
  EXPECT_EQ(a.g.m_Err[50], 1);

  a.AddTier(3.0, 0.5, 2.0, 1);  // self-drilling: the run stops
  a.g.Keisan(1, 0);
  EXPECT_EQ(a.g.GetDataRows(), 0);
  EXPECT_EQ(a.g.GetGoukei(), -1);

  Doboku none;
  none.ClearTiers();
  none.jouken.KikaiDobokuTanka = 1;
  none.WithMovesAndScaffold();
  none.jouken.IsetuKyori = NO_VALUE;
  none.g.Keisan(1, 0);
  EXPECT_EQ(none.g.GetGoukei(), 0);  // no tiers: no drilling, no bars, no heads, no moves, no scaffold

  Doboku zero;
  zero.sekou.GetSakkoutyou(0)->Pitch = 0.0;
  zero.sekou.SigmaLB10 = 0.0;
  zero.jouken.KikaiDobokuTanka = 0;
  zero.g.Keisan(1, 0);
  EXPECT_EQ(zero.g.GetGoukei(), 0);
}

TEST(GaisanDobokuTanka, MadeForStandardThree) {
  auto g = MakeGaisan(3);
  ASSERT_NE(dynamic_cast<CGaisanDobokuTanka*>(g.get()), nullptr);
  EXPECT_TRUE(g->IsBuilt());
}
