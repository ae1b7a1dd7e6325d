// The unit-net estimate: the unit-net and the market methods, the diameter
// limits, the per-hole items, construction days (the market insertion's on
// the materials), and the runs that must stop cleanly.
#include <gtest/gtest.h>

#include "estimate/calc/gaisan_calculators.h"
#include "estimate/calc/gaisan_utn.h"
#include "tests/estimate/gaisan_calc_fixture.h"

using talcost::NO_VALUE;

namespace {
// Unit-net method on rope scaffold; 2.0 m2 of net per metre of construction.
struct Utn : esttest::CalcFixture<CGaisanUtn> {
  Utn() {
    jouken.KikaiUtn = 0;
    jouken.SagyouAsiba = 0;
    sekou.AddNorimen("", "", "", 0.0, 2.0, 0.0, 0.0, 0, 0, 0, 0, 0, 0.0, 0.0, 0.0);
  }
};
}  // namespace

// The factory table, one tier (L 2.0 m clayey soil, full length 2.5 m,
// spacing 2.0 m, 65 mm), by hand:
//   net 2.0 x 10 = 20 m2 x 2979                                       = 59580
//   drilling 10.0 m x 8542                                            = 85420
//   insertion 10.0 m x 569                                            =  5690
//   materials per 10 bars: steel 25000, bit 5000, couplers 6000,
//     spacers 3000, pipe 2425: 41425, 4142 a bar x 5                   = 20710
//   grout 0.065^2 x pi / 4 x 2.0 x 5 = 0.0332 -> 0.033 m3 x 320380     = 10572
//   tightening 5.0 x 3027                                             = 15135
//   bearing plates (new part, rope) 5.0 x 2207                         = 11035
//   tests 0.15 -> 3.0 x 17920                                          = 53760
//   sum 261902
// Days (calendar rate 1.5): net 0.025 x 20 = 0.5 (0.8); drilling 0.054 x 10
// = 0.54 -> 0.5 (0.8); insertion 0.006 x 10 = 0.06 -> 0.1 (0.2); grout 2.5 x
// 0.033 = 0.0825 -> 0.1 (0.2); tightening 0.030 x 5 = 0.15 -> 0.2 (0.3);
// plates 0.022 x 5 = 0.11 -> 0.1 (0.2); tests 0.167 x 3 = 0.501 -> 0.5 (0.8):
// 2.0 working days, 3.3 calendar days; the materials carry none here.
TEST(GaisanUtn, UnitNetMethodAsWorkedByHand) {
  Utn u;
  u.g.Keisan(1, 1);
  EXPECT_EQ(u.g.GetGoukei(), 261902);
  const char* names[] = {"ネット敷設工", "削孔工",   "鉄筋挿入工",   "鉄筋材料", "注入打設工",
                         "頭部締付工",   "支圧板設置工", "確認試験工", "諸雑費",   "　　　　計"};
  const int amounts[] = {59580, 85420, 5690, 20710, 10572, 15135, 11035, 53760, 0, 261902};
  ASSERT_EQ(u.g.GetDataRows(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(u.Row(i)->Meisyou, CString(names[i])) << i;
    EXPECT_EQ(u.Row(i)->Kingaku, amounts[i]) << i;
  }
  EXPECT_NEAR(u.g.GetDaysGoukei(), 2.0, 1e-9);
  EXPECT_NEAR(u.g.GetKoyomiGoukei(), 3.3, 1e-9);
  EXPECT_EQ(u.Row(3)->IsDays, 0);
  EXPECT_EQ(u.Row(3)->Days, NO_VALUE);
  EXPECT_EQ(u.Row(8)->Days, NO_VALUE);  // miscellaneous row: no days
  EXPECT_NEAR(u.Row(9)->Days, 2.0, 1e-9);
  EXPECT_EQ(u.g.CheckGaisanErr(), 0);
}

// Market condition Ⅰ: insertion 6100 x 10.0 = 61000, grout material 0.033 x
// 39950 = 1318; with net 59580, materials 20710, plates 11035, tests 53760:
// 207403. The insertion days ride on the materials: 14 a day, 0.071 x 5 =
// 0.355 -> 0.4.
TEST(GaisanUtn, MarketMethodCarriesTheInsertionDaysOnTheMaterials) {
  Utn u;
  u.jouken.KikaiUtn = 2;
  u.g.Keisan(1, 1);
  EXPECT_EQ(u.g.GetGoukei(), 207403);
  EXPECT_EQ(u.Row(1)->Kikaku[0], CString("現場条件Ⅰ"));
  EXPECT_EQ(u.Row(1)->Koumoku, 0);
  EXPECT_EQ(u.Row(1)->Days, NO_VALUE);
  const CKoujihiData* m = u.Row(2);
  EXPECT_EQ(m->IsDays, 1);
  EXPECT_DOUBLE_EQ(m->Days, 0.4);
  EXPECT_DOUBLE_EQ(m->Utiwake.GetAt(0)->DaysRate, 0.071);
  EXPECT_EQ(u.Row(3)->Meisyou, CString("注入材料"));
  EXPECT_EQ(u.Row(3)->Kingaku, 1318);

  // 6.667 bars per 10 m (spacing 1.5): 0.071 x 6.667 = 0.473 -> 0.5 at 2.0 m;
  // 0.143 x 6.667 = 0.953 -> 1.0 at 2.5 m. Condition Ⅲ: 8 a day either way.
  struct Case {
    int genba;
    double L;
    double rate, days;
  };
  const Case cases[] = {{2, 2.0, 0.071, 0.5}, {2, 2.5, 0.143, 1.0}, {4, 2.0, 0.125, 0.8}, {4, 2.5, 0.125, 0.8}};
  for (const Case& c : cases) {
    Utn v;
    v.jouken.KikaiUtn = c.genba;
    v.ClearTiers();
    v.AddTier(c.L, 0.5, 1.5);
    v.g.Keisan(0, 1);  // totals only: the days still reach the run
    Utn w;
    w.jouken.KikaiUtn = c.genba;
    w.ClearTiers();
    w.AddTier(c.L, 0.5, 1.5);
    w.g.Keisan(1, 1);
    const CKoujihiData* tier = w.Row(2)->Utiwake.GetAt(0);
    EXPECT_DOUBLE_EQ(tier->DaysRate, c.rate) << c.genba << " " << c.L;
    EXPECT_DOUBLE_EQ(tier->Days, c.days) << c.genba << " " << c.L;
    EXPECT_DOUBLE_EQ(v.g.GetDaysGoukei(), w.g.GetDaysGoukei());
    EXPECT_EQ(v.g.GetGoukei(), w.g.GetGoukei());
  }
}

// Diameters: 65.0 mm passes, 65.1 mm stops (137, day 24) without a total;
// a 25.4 mm bar in new conditions flags 138 and day 25 and is priced in
// full; in old conditions no flag and the old plate row.
TEST(GaisanUtn, DiameterLimits) {
  Utn u;
  u.g.Keisan(1, 1);
  ASSERT_EQ(u.g.GetGoukei(), 261902);
  u.sekou.Sakkoukei = 65.1;
  u.g.Keisan(1, 1);
  EXPECT_EQ(u.g.m_Err[137], 1);
  EXPECT_EQ(u.g.m_DaysErr[24], 1);
  EXPECT_EQ(u.g.GetDataRows(), 0);
  EXPECT_EQ(u.g.GetGoukei(), -1);
  EXPECT_EQ(u.g.GetDaysGoukei(), NO_VALUE);

  Utn k;
  k.sekou.Kei = 25.4;
  k.g.Keisan(1, 1);
  EXPECT_EQ(k.g.m_Err[138], 1);
  EXPECT_EQ(k.g.m_DaysErr[25], 1);
  EXPECT_EQ(k.g.GetGoukei(), 261902);

  Utn old;
  old.sekou.Kei = 25.4;
  old.jouken.UtnHeadOld = 1;
  old.g.Keisan(1, 0);
  EXPECT_EQ(old.g.m_Err[138], 0);
  EXPECT_EQ(old.Row(old.Find("支圧板設置工"))->Tanka, 3027);  // "UNキャップ[旧]", rope
}

// Steel types: self-drilling bars take the self-drilling rows and no
// insertion under the unit-net method; under the market method the run
// leaves nothing (not the net row alone) and no total.
TEST(GaisanUtn, SelfDrillingBars) {
  Utn u;
  u.sekou.AryKouzai[0]->KouzaiType = 1;
  u.g.Keisan(1, 0);
  EXPECT_EQ(u.Row(1)->Kingaku, 41490);  // self-drilling rope 4149 x 10.0 m
  EXPECT_EQ(u.Find("鉄筋挿入工"), -1);

  u.jouken.KikaiUtn = 3;
  u.g.Keisan(1, 0);
  EXPECT_EQ(u.g.GetDataRows(), 0);
  EXPECT_EQ(u.g.GetGoukei(), -1);

  u.sekou.AryKouzai[0]->KouzaiType = 2;
  u.jouken.KikaiUtn = 0;
  u.g.Keisan(1, 0);
  EXPECT_EQ(u.g.GetGoukei(), -1);
}

// Hard rock: no drilling row, but it counts in insertion and grout; three
// tiers at 2.0 m: 15.0 plates and tightenings, 3.0 tests.
TEST(GaisanUtn, HardRockAndCounts) {
  Utn u;
  u.ClearTiers();
  u.AddTier(2.0, 0.5, 2.0, 0, 4);
  u.g.Keisan(1, 0);
  EXPECT_EQ(u.Find("削孔工"), -1);
  EXPECT_EQ(u.Row(u.Find("鉄筋挿入工"))->Kingaku, 5690);
  EXPECT_EQ(u.Row(u.Find("注入打設工"))->Kingaku, 10572);

  Utn three;
  three.ClearTiers();
  for (int i = 0; i < 3; ++i) three.AddTier(2.0, 0.5, 2.0);
  three.g.Keisan(1, 0);
  EXPECT_DOUBLE_EQ(three.Row(three.Find("頭部締付工"))->Suuryou, 15.0);
  EXPECT_DOUBLE_EQ(three.Row(three.Find("支圧板設置工"))->Suuryou, 15.0);
  EXPECT_DOUBLE_EQ(three.Row(three.Find("確認試験工"))->Suuryou, 3.0);  // 0.45 raised to 3.0
}

// Relocation only under condition 3 (Ⅱ); scaffold only under 1 and 3.
TEST(GaisanUtn, RelocationAndScaffoldByCondition) {
  for (int genba = 0; genba <= 4; ++genba) {
    Utn u;
    u.jouken.KikaiUtn = genba;
    u.jouken.SagyouAsiba = (genba == 1 || genba == 3) ? 1 : 0;
    u.WithMovesAndScaffold();
    u.g.Keisan(1, 1);
    EXPECT_EQ(u.Find("移設工") >= 0, genba == 3) << genba;
    EXPECT_EQ(u.Find("足場工") >= 0, genba == 1 || genba == 3) << genba;
    if (genba == 3) {
      EXPECT_EQ(u.Row(u.Find("移設工"))->Kingaku, 17300);  // (1 + 1) x 10 / 20 = 1 move
    }
  }
}

// Missing prices: flag 136, counted as 0; a run without tiers or net prices
// what it has.
TEST(GaisanUtn, MissingPricesAndBadQuantities) {
  Utn u;
  u.utn.NetTanka = -1;
  u.utn.SijoSounyuuTanka[0] = -1;
  u.utn.SijoSounyuuNouritu[0][0] = NO_VALUE;
  u.jouken.KikaiUtn = 2;
  u.g.Keisan(1, 1);
  EXPECT_EQ(u.g.m_Err[136], 1);
  EXPECT_EQ(u.g.m_DaysErr[18], 1);
  EXPECT_EQ(u.g.GetGoukei(), 207403 - 59580 - 61000);

  Utn none;
  none.ClearTiers();
  none.sekou.DeleteNorimen();
  none.g.Keisan(1, 1);
  EXPECT_EQ(none.g.GetGoukei(), 53760);  // only the three minimum tests
}

TEST(GaisanUtn, MadeForStandardSeven) {
  auto g = MakeGaisan(7);
  ASSERT_NE(dynamic_cast<CGaisanUtn*>(g.get()), nullptr);
  EXPECT_TRUE(g->IsBuilt());
}
