// The non-frame estimate: per-hole items, drilling and grouting by soil class,
// standard and self-drilling bars, tests at 3 % with a minimum of three, the
// materials of one bar, and the runs that must stop cleanly.
#include <gtest/gtest.h>

#include "estimate/calc/gaisan_calculators.h"
#include "estimate/calc/gaisan_nnf.h"
#include "tests/estimate/gaisan_calc_fixture.h"

using talcost::NO_VALUE;

namespace {
// Site condition 1 (leg hammer, single-pipe scaffold), construction method 6.
struct Nnf : esttest::CalcFixture<CGaisanNnf> {
  Nnf() {
    jouken.KikaiNnf = 1;
    jouken.SagyouAsiba = 1;
    jouken.KohoType = 6;
  }
};
}  // namespace

// The factory table, one tier (L 2.0 m of clayey soil, full length 2.5 m,
// spacing 2.0 m, 65 mm), by hand; H = 10 / 2.0 = 5.0 bars:
//   positioning 2005 x 5.0                                            = 10025
//   drilling single tube, single-pipe row: 4268 x 10.0 m              = 42680
//   insertion 323 x 10.0 m                                            =  3230
//   materials per bar: steel 2.5 m x 1000 = 2500, soil bit 500,
//     couplers 2 x 300 = 600, spacers (2.5 m < 5.5 m) 2 x 100 = 200,
//     nut 200: 4000 a bar x 5.0                                        = 20000
//   grout 65^2 x pi / 4000000 x 2.0 x 5.0 = 0.03318 -> 0.033 m3 x 703764
//     = 23224.2                                                        = 23224
//   tests 5.0 x 0.03 = 0.15, at least 3.0 x 6784                       = 20352
//   bearing plates 7633 x 5.0                                          = 38165
//   head connecting 3691 x 5.0                                         = 18455
//   sum 176131, rate 0
TEST(GaisanNnf, PricesTheStandardCaseAsWorkedByHand) {
  Nnf n;
  n.g.Keisan(1, 1);
  EXPECT_EQ(n.g.GetGoukei(), 176131);
  ASSERT_EQ(n.g.GetDataRows(), 10);
  const char* names[10] = {"位置決め工", "削孔工",       "鉄筋挿入工",     "材料費", "注入工",
                           "確認試験工", "支圧板設置工", "頭部連結材取付工", "諸雑費", "　　　　計"};
  const int amounts[10] = {10025, 42680, 3230, 20000, 23224, 20352, 38165, 18455, 0, 176131};
  const int items[10] = {11, 0, 1, 1, 2, 5, 11, 11, 9, 10};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(n.Row(i)->Meisyou, CString(names[i])) << i;
    EXPECT_EQ(n.Row(i)->Kingaku, amounts[i]) << i;
    EXPECT_EQ(n.Row(i)->Koumoku, items[i]) << i;
  }
  EXPECT_EQ(n.g.m_Soukatu.Label, CString("ノンフレーム工法"));
  EXPECT_EQ(n.Row(1)->Kikaku[0], CString("粘性土・砂質土、φ65.0mm"));
  EXPECT_EQ(n.Row(4)->Kikaku[0], CString("粘性土・砂質土、セメントミルク"));
  EXPECT_DOUBLE_EQ(n.Row(5)->Suuryou, 3.0);
  EXPECT_EQ(n.g.GetDaysGoukei(), NO_VALUE);
  EXPECT_EQ(n.g.CheckGaisanErr(), 0);
  // The materials of one bar: no pipe row, no pitch texts under method 6.
  const CKoujihiData* h = n.Row(3);
  EXPECT_EQ(h->Kikaku[1], CString("D19"));
  const CKoujihiData* tier = h->Utiwake.GetAt(0);
  EXPECT_EQ(tier->Utiwake.Title, CString("鉄筋材料1本当たり単価表（1段目）"));
  EXPECT_EQ(tier->Utiwake.Kijun, 1);
  EXPECT_EQ(tier->Tanka, 4000);
  const CUtiwake& parts = tier->Utiwake;
  ASSERT_EQ(parts.GetSize(), 6);  // steel, bit, coupler, spacer, nut, 計
  EXPECT_EQ(parts.GetAt(3)->Meisyou, CString("スペーサー"));
  EXPECT_DOUBLE_EQ(parts.GetAt(3)->Suuryou, 2.0);
  EXPECT_EQ(parts.GetAt(2)->Bikou[0], CString(""));
}

// Tests at 3 % of the bars with a minimum of three.
TEST(GaisanNnf, ConfirmationTestsAtThreePercentAtLeastThree) {
  struct Case {
    double spacing;
    double tests;
  };
  const Case cases[] = {
      {0.2, 3.0},   // 50 bars x 0.03 = 1.5 -> 3.0
      {0.05, 6.0},  // 200 bars x 0.03 = 6.0
      {0.04, 7.5},  // 250 bars x 0.03 = 7.5
  };
  for (const Case& c : cases) {
    Nnf n;
    n.sekou.GetSakkoutyou(0)->Pitch = c.spacing;
    n.g.Keisan(1, 0);
    EXPECT_DOUBLE_EQ(n.Row(5)->Suuryou, c.tests) << c.spacing;
    EXPECT_EQ(n.Row(5)->Kingaku, static_cast<int>(6784 * c.tests)) << c.spacing;
  }
}

// Self-drilling bars: the self-drilling rows and hole cleaning under
// conditions 0 and 1, no spacers; under condition 2 the run stops.
TEST(GaisanNnf, SelfDrillingBars) {
  Nnf n;
  n.jouken.KikaiNnf = 0;
  n.jouken.SagyouAsiba = 0;
  n.sekou.AryKouzai[0]->KouzaiType = 1;
  n.g.Keisan(1, 0);
  EXPECT_EQ(n.Row(1)->Meisyou, CString("削孔工"));
  EXPECT_EQ(n.Row(1)->Kingaku, 87970);  // rope row 8797 x 10.0 m
  EXPECT_EQ(n.Row(2)->Meisyou, CString("孔内清掃工"));
  EXPECT_EQ(n.Row(2)->Kingaku, 3915);  // 783 x 5.0
  for (int i = 0; i < n.g.GetDataRows(); ++i) EXPECT_NE(n.Row(i)->Meisyou, CString("鉄筋挿入工"));
  // Materials without spacers: 4000 - 200 = 3800 a bar x 5 = 19000.
  EXPECT_EQ(n.Row(3)->Kingaku, 19000);

  n.jouken.KikaiNnf = 2;
  n.g.Keisan(1, 0);
  EXPECT_EQ(n.g.GetDataRows(), 0);
  EXPECT_EQ(n.g.GetGoukei(), -1);
}

// Soil classes: gravel is shipped unset for single-tube drilling (flag 135
// only when there is gravel); rock takes the rock bit; double tube prices
// from its own row.
TEST(GaisanNnf, SoilClassesAndMachines) {
  Nnf soil;
  soil.g.Keisan(0, 0);
  EXPECT_EQ(soil.g.m_Err[135], 0);

  Nnf gravel;
  gravel.AddTier(3.0, 0.5, 2.0, 0, 1);
  gravel.g.Keisan(1, 0);
  EXPECT_EQ(gravel.g.m_Err[135], 1);
  EXPECT_EQ(gravel.Row(2)->Kikaku[0], CString("礫質土、φ65.0mm"));
  EXPECT_EQ(gravel.Row(2)->Kingaku, 0);

  Nnf rock;
  rock.ClearTiers();
  rock.AddTier(2.0, 0.5, 2.0, 0, 3);
  rock.g.Keisan(1, 0);
  const CUtiwake& parts = rock.Row(3)->Utiwake.GetAt(0)->Utiwake;
  EXPECT_EQ(parts.GetAt(1)->Meisyou, CString("岩盤ビット"));
  EXPECT_EQ(rock.Row(1)->Kingaku, 75610);  // soft rock 7561 x 10.0 m

  Nnf niju;
  niju.jouken.KikaiNnf = 2;
  niju.jouken.IsIsetu = 1;
  niju.g.Keisan(1, 0);
  EXPECT_EQ(niju.Row(1)->Kingaku, 97200);  // 9720 x 10.0 m
  EXPECT_EQ(niju.Row(2)->Kingaku, 3230);   // double-tube insertion 323 x 10.0
  EXPECT_EQ(niju.Row(4)->Meisyou, CString("移設工"));
  EXPECT_EQ(niju.Row(4)->Kingaku, 21385);  // 4277 x 5.0 moves
}

// The scaffold only under conditions 1 and 2; its missing price is flag 135.
TEST(GaisanNnf, ScaffoldNeverUnderConditionZero) {
  for (int genba : {0, 1, 2}) {
    Nnf n;
    n.jouken.KikaiNnf = genba;
    n.jouken.SagyouAsiba = genba == 0 ? 0 : 1;
    n.WithMovesAndScaffold();
    n.jouken.IsIsetu = 0;
    n.g.Keisan(1, 0);
    bool found = false;
    for (int i = 0; i < n.g.GetDataRows(); ++i)
      if (n.Row(i)->Meisyou == CString("足場工")) {
        found = true;
        EXPECT_EQ(n.Row(i)->Kingaku, 140760);  // 30 空m3 x 4692
      }
    EXPECT_EQ(found, genba != 0) << genba;
  }
  Nnf m;
  m.WithMovesAndScaffold();
  m.nnf.AsibaTanka = -1;
  m.g.Keisan(0, 0);
  EXPECT_EQ(m.g.m_Err[135], 1);
  EXPECT_EQ(m.g.m_Err[52], 0);
}

// Materials: a bar total of 9876 at 2.0 m gives 49380; a missing material
// price is flag 88; a coupler with no count gets no row.
TEST(GaisanNnf, MaterialsOfOneBar) {
  Nnf n;
  CKouzai* k = n.sekou.AryKouzai[0];
  k->Kouzai.SetData("異形棒鋼", "D19", "本", 8376, 2.5);  // one piece: 8376 + 500 + 600 + 200 + 200 = 9876
  EXPECT_EQ(n.g.KeisanKouzai(1), 49380);                 // 9876 x 5.000
  k->GetZairyou(CKouzai::kSheath)->Tanka = -1;
  n.sekou.KapplerPitch = NO_VALUE;
  n.g.m_Err[88] = 0;
  EXPECT_EQ(n.g.KeisanKouzai(1), 46380);  // without couplers: 9276 x 5
  EXPECT_EQ(n.g.m_Err[88], 1);
  const CUtiwake& parts = n.Row(1)->Utiwake.GetAt(0)->Utiwake;
  for (int i = 0; i < parts.GetSize(); ++i) EXPECT_NE(parts.GetAt(i)->Meisyou, CString("カップラー"));
}

// Totals only match; no tiers and zero spacings price 0.
TEST(GaisanNnf, TotalsOnlyAndBadQuantities) {
  Nnf a, b;
  a.g.Keisan(1, 0);
  b.g.Keisan(0, 0);
  EXPECT_EQ(b.g.GetDataRows(), 0);
  EXPECT_EQ(a.g.GetGoukei(), b.g.GetGoukei());

  Nnf none;
  none.ClearTiers();
  none.g.Keisan(1, 0);
  // No bars: only the three minimum tests are priced, 3.0 x 6784.
  EXPECT_EQ(none.g.GetGoukei(), 20352);

  Nnf zero;
  zero.sekou.GetSakkoutyou(0)->Pitch = 0.0;
  zero.g.Keisan(1, 0);
  EXPECT_EQ(zero.Row(0)->Kingaku, 0);
}

TEST(GaisanNnf, MadeForStandardSix) {
  auto g = MakeGaisan(6);
  ASSERT_NE(dynamic_cast<CGaisanNnf*>(g.get()), nullptr);
  EXPECT_TRUE(g->IsBuilt());
}
