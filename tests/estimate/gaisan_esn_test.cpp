// The ES-net estimate: the boring-machine and the self-drilling methods, the
// casing rows, steel types by method, the 90 mm limit, per-head items, the
// materials per 10 bars, days, and the runs that must stop cleanly.
#include <gtest/gtest.h>

#include "estimate/calc/gaisan_calculators.h"
#include "estimate/calc/gaisan_esn.h"
#include "tests/estimate/gaisan_calc_fixture.h"

using talcost::NO_VALUE;

namespace {
// Boring machine without casing, single-pipe scaffold; 2.0 m2 of net per metre.
struct Esn : esttest::CalcFixture<CGaisanEsn> {
  Esn() {
    jouken.KikaiEsn = 2;
    jouken.SagyouAsiba = 1;
    sekou.AddNorimen("", "", "", 0.0, 2.0, 0.0, 0.0, 0, 0, 0, 0, 0, 0.0, 0.0, 0.0);
  }
};
}  // namespace

// The factory table, one tier (L 2.0 m clayey soil, full length 2.5 m,
// spacing 2.0 m, 65 mm), by hand:
//   centring 2.0 x 10 = 20 m2 x 618                                   = 12360
//   drilling, boring machine without casing: 10.0 m x 7086             = 70860
//   insertion 10.0 m x 379                                             =  3790
//   materials per 10 bars: steel 25000, bit 5000, couplers 6000,
//     spacers 3000, pipe 2425, nut 2000: 43425, 4342 a bar x 5          = 21710
//   grout 0.033 m3 x 174856 = 5770.2                                   =  5770
//   cables 20 m2 x 4112                                                = 82240
//   ES plates 5.0 x 4456                                               = 22280
//   tests 0.15 -> 3.0 x 9191                                           = 27573
//   total, the plain sum                                               = 246583
TEST(GaisanEsn, BoringMachineCaseAsWorkedByHand) {
  Esn e;
  e.g.Keisan(1, 1);
  EXPECT_EQ(e.g.GetGoukei(), 246583);
  const char* names[] = {"芯出し工",       "削孔工",           "鉄筋挿入工", "鉄筋材料", "注入打設工",
                         "ケーブル設置工", "ESプレート設置工", "確認試験工", "　　　　計"};
  const int amounts[] = {12360, 70860, 3790, 21710, 5770, 82240, 22280, 27573, 246583};
  const int items[] = {11, 0, 1, 1, 2, 11, 3, 5, 10};
  ASSERT_EQ(e.g.GetDataRows(), 9);  // no miscellaneous row
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(e.Row(i)->Meisyou, CString(names[i])) << i;
    EXPECT_EQ(e.Row(i)->Kingaku, amounts[i]) << i;
    EXPECT_EQ(e.Row(i)->Koumoku, items[i]) << i;
  }
  EXPECT_EQ(e.Row(4)->Kikaku[0], CString("粘性土・砂質土、φ65.0mm"));
  EXPECT_EQ(e.Row(3)->IsDays, 0);
  // Centring 1 / 250 = 0.004 x 20 = 0.08 -> 0.1 working day, 0.15 -> 0.2 calendar.
  EXPECT_DOUBLE_EQ(e.Row(0)->Days, 0.1);
  EXPECT_DOUBLE_EQ(e.Row(0)->Koyomi, 0.2);
  double days = 0.0;
  for (int i = 0; i < 8; ++i)
    if (e.Row(i)->Days != NO_VALUE) days += e.Row(i)->Days;
  EXPECT_NEAR(e.g.GetDaysGoukei(), days, 1e-9);
  EXPECT_NEAR(e.Row(8)->Days, days, 1e-9);
  EXPECT_EQ(e.g.CheckGaisanErr(), 0);
}

// The drilling grids by site condition: the self-drilling rows by scaffold,
// the boring-machine rows without and with casing.
TEST(GaisanEsn, DrillingGridsBySiteCondition) {
  struct Case {
    int genba, asiba, type;
    int drilling;  // 10.0 m of clayey soil
    bool insertion;
  };
  const Case cases[] = {
      {0, 0, 1, 45160, false},   // rock drill, rope: 4516
      {1, 1, 1, 36390, false},   // rock drill, single pipe: 3639
      {2, 1, 0, 70860, true},    // boring machine without casing: 7086
      {3, 1, 0, 166510, true},   // with casing: 16651
  };
  for (const Case& c : cases) {
    Esn e;
    e.jouken.KikaiEsn = c.genba;
    e.jouken.SagyouAsiba = c.asiba;
    e.sekou.AryKouzai[0]->KouzaiType = c.type;
    e.g.Keisan(1, 0);
    EXPECT_EQ(e.Row(1)->Kingaku, c.drilling) << c.genba;
    EXPECT_EQ(e.Find("鉄筋挿入工") >= 0, c.insertion) << c.genba;
  }
}

// A steel that does not fit the method, or an other-type steel, stops the
// run without flags; above 90 mm the run stops with 140 and day 35.
TEST(GaisanEsn, StopsWithoutATotal) {
  struct Case {
    int genba, type;
  };
  const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {2, 2}};
  for (const Case& c : cases) {
    Esn e;
    e.g.Keisan(1, 1);
    ASSERT_GT(e.g.GetGoukei(), 0);
    e.jouken.KikaiEsn = c.genba;
    e.sekou.AryKouzai[0]->KouzaiType = c.type;
    e.g.Keisan(1, 1);
    EXPECT_EQ(e.g.GetDataRows(), 0) << c.genba << " " << c.type;
    EXPECT_EQ(e.g.GetGoukei(), -1) << c.genba << " " << c.type;
    EXPECT_EQ(e.g.GetDaysGoukei(), NO_VALUE);
    EXPECT_EQ(e.g.CheckGaisanErr(), 0);
  }
  Esn ok;
  ok.sekou.Sakkoukei = 90.0;
  ok.g.Keisan(1, 0);
  EXPECT_GT(ok.g.GetGoukei(), 0);
  Esn big;
  big.sekou.Sakkoukei = 90.1;
  big.g.Keisan(1, 1);
  EXPECT_EQ(big.g.m_Err[140], 1);
  EXPECT_EQ(big.g.m_DaysErr[35], 1);
  EXPECT_EQ(big.g.GetDataRows(), 0);
  EXPECT_EQ(big.g.GetGoukei(), -1);
}

// Three tiers at 2.0 m: 15.0 ES plates and 3.0 tests; scaffold never under
// condition 0; relocation only with the boring machine.
TEST(GaisanEsn, CountsScaffoldAndRelocation) {
  Esn three;
  three.ClearTiers();
  for (int i = 0; i < 3; ++i) three.AddTier(2.0, 0.5, 2.0);
  three.g.Keisan(1, 0);
  EXPECT_DOUBLE_EQ(three.Row(three.Find("ESプレート設置工"))->Suuryou, 15.0);
  EXPECT_DOUBLE_EQ(three.Row(three.Find("確認試験工"))->Suuryou, 3.0);  // 0.45 raised to 3.0

  for (int genba = 0; genba <= 3; ++genba) {
    Esn e;
    e.jouken.KikaiEsn = genba;
    e.jouken.SagyouAsiba = genba == 0 ? 0 : 1;
    e.sekou.AryKouzai[0]->KouzaiType = genba <= 1 ? 1 : 0;
    e.WithMovesAndScaffold();
    e.g.Keisan(1, 1);
    EXPECT_EQ(e.Find("足場工") >= 0, genba != 0) << genba;
    EXPECT_EQ(e.Find("ボーリングマシン移設工") >= 0, genba >= 2) << genba;
    if (genba == 2) {
      EXPECT_EQ(e.Row(e.Find("足場工"))->Kingaku, 123000);  // 30 空m3 x 4100
    }
  }
}

// Materials: 13 slots per 10 bars, the bit by the ground; 123450 per 10
// bars is 12345 a bar, x 6.667 bars (spacing 1.5) = 82304.1 -> 82304.
TEST(GaisanEsn, MaterialsPerTenBars) {
  Esn e;
  e.ClearTiers();
  CKouzai* k = e.AddTier(2.0, 0.5, 1.5);
  k->Kouzai.Tanka = 0;
  for (int s : {CKouzai::kKappler, CKouzai::kSpacer, CKouzai::kNut}) k->GetZairyou(s)->Tanka = 0;
  e.sekou.TyuunyuuPipe.Tanka = 0;
  k->GetZairyou(CKouzai::kBitDosya)->Tanka = 12345;  // 10 x 12345 = 123450
  k->GetZairyou(CKouzai::kPlate)->Tanka = 777;        // no head-plate slot here
  EXPECT_EQ(e.g.KeisanKouzai(1, 0), 82304);
  const CKoujihiData* tier = e.Row(0)->Utiwake.GetAt(0);
  EXPECT_DOUBLE_EQ(tier->Suuryou, 6.667);
  EXPECT_EQ(tier->Tanka, 12345);

  Esn rock;  // soft rock: the rock bit, 10 x 900 instead of 10 x 500
  rock.ClearTiers();
  rock.AddTier(2.0, 0.5, 2.0, 0, 3);
  EXPECT_EQ(rock.g.KeisanKouzai(0, 0), 21710 + 2000);  // 47425 -> 4742 a bar x 5 = 23710
}

// Missing prices: flag 139 and 0; no tiers price only the minimum tests.
TEST(GaisanEsn, MissingPricesAndBadQuantities) {
  Esn e;
  e.esn.SindasiTanka = -1;
  e.esn.SindasiNouritu = NO_VALUE;
  e.g.Keisan(1, 1);
  EXPECT_EQ(e.g.m_Err[139], 1);
  EXPECT_EQ(e.g.m_DaysErr[26], 1);
  EXPECT_EQ(e.g.GetGoukei(), 246583 - 12360);

  Esn none;
  none.ClearTiers();
  none.sekou.DeleteNorimen();
  none.g.Keisan(1, 1);
  EXPECT_EQ(none.g.GetGoukei(), 27573);  // 3.0 tests x 9191
  Esn a, b;
  a.g.Keisan(1, 1);
  b.g.Keisan(0, 1);
  EXPECT_EQ(a.g.GetGoukei(), b.g.GetGoukei());
  EXPECT_EQ(a.g.GetDaysGoukei(), b.g.GetDaysGoukei());
  EXPECT_EQ(b.g.GetDataRows(), 0);
}

TEST(GaisanEsn, MadeForStandardEight) {
  auto g = MakeGaisan(8);
  ASSERT_NE(dynamic_cast<CGaisanEsn*>(g.get()), nullptr);
  EXPECT_TRUE(g->IsBuilt());
}
