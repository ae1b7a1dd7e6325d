// The Eagle Hold estimate: the drilling grids by site condition and bar,
// per-bar items, tests at 3 % with a minimum, the materials per 10 bars,
// scaffold and relocation, days, and the runs that must stop cleanly.
#include <gtest/gtest.h>

#include "estimate/calc/gaisan_calculators.h"
#include "estimate/calc/gaisan_egh.h"
#include "tests/estimate/gaisan_calc_fixture.h"

using talcost::NO_VALUE;

namespace {
// Rock drill on a rope scaffold; 2.0 m2 of facing per metre.
struct Egh : esttest::CalcFixture<CGaisanEgh> {
  Egh() {
    jouken.KikaiEgh = 0;
    jouken.SagyouAsiba = 0;
    sekou.AddNorimen("", "", "", 0.0, 2.0, 0.0, 0.0, 0, 0, 0, 0, 0, 0.0, 0.0, 0.0);
  }
};
}  // namespace

// The factory table, one tier (L 2.0 m clayey soil, full length 2.5 m,
// spacing 2.0 m, 65 mm), rope scaffold, by hand:
//   layout 2.0 x 10 = 20 m2 x 335                                     =  6700
//   drilling, rock drill on rope: 10.0 m x 3446                        = 34460
//   insertion 10.0 m x 676                                             =  6760
//   materials per 10 bars: steel 25000, bit 5000, couplers 6000,
//     spacers 3000, pipe 2425, nut 2000: 43425, 4342 a bar x 5          = 21710
//   grout 0.065^2 x pi / 4 x 2.0 x 5 = 0.0332 -> 0.033 m3 x 320380     = 10572
//   bearing plates 5.0 x 1986                                          =  9930
//   facing 20 m2 x 4305                                                = 86100
//   tightening 5.0 x 3359                                              = 16795
//   tests 0.15 -> 3.0 x 18278                                          = 54834
//   total, the plain sum                                               = 247861
TEST(GaisanEgh, RockDrillCaseAsWorkedByHand) {
  Egh e;
  e.g.Keisan(1, 1);
  EXPECT_EQ(e.g.GetGoukei(), 247861);
  const char* names[] = {"割付工",       "削孔工",       "鉄筋挿入工", "鉄筋材料",   "グラウト注入工",
                         "支圧板設置工", "法面敷設工", "頭部締付工", "確認試験工", "　　　　計"};
  const int amounts[] = {6700, 34460, 6760, 21710, 10572, 9930, 86100, 16795, 54834, 247861};
  const int items[] = {11, 0, 1, 1, 2, 11, 11, 3, 5, 10};
  ASSERT_EQ(e.g.GetDataRows(), 10);  // no miscellaneous row
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(e.Row(i)->Meisyou, CString(names[i])) << i;
    EXPECT_EQ(e.Row(i)->Kingaku, amounts[i]) << i;
    EXPECT_EQ(e.Row(i)->Koumoku, items[i]) << i;
  }
  EXPECT_EQ(e.Row(1)->Kikaku[0], CString("粘性土・砂質土、φ65.0mm"));
  EXPECT_EQ(e.Row(4)->Kikaku[0], CString("セメントミルク"));
  EXPECT_EQ(e.Row(3)->IsDays, 0);
  // Layout 1 / 400 = 0.0025 -> 0.003 x 20 = 0.06 -> 0.1 working day.
  EXPECT_DOUBLE_EQ(e.Row(0)->Days, 0.1);
  double days = 0.0;
  for (int i = 0; i < 9; ++i)
    if (e.Row(i)->Days != NO_VALUE) days += e.Row(i)->Days;
  EXPECT_NEAR(e.g.GetDaysGoukei(), days, 1e-9);
  EXPECT_NEAR(e.g.m_DaysGoukei, days, 1e-9);
  EXPECT_NEAR(e.Row(9)->Days, days, 1e-9);
  EXPECT_EQ(e.g.CheckGaisanErr(), 0);
}

// The grids by site condition: the standard-bar columns for the rock drill
// by scaffold and for the boring machine by the borehole wall; the
// self-drilling grid, without insertion, for a self-drilling bar.
TEST(GaisanEgh, DrillingGridsBySiteCondition) {
  struct Case {
    int genba, asiba, koukabe, type;
    int drilling;  // 10.0 m of clayey soil
    bool insertion;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 34460, true},   // rock drill, rope: 3446
      {1, 1, 0, 0, 41980, true},   // rock drill, single pipe: 4198
      {2, 1, 0, 0, 59340, true},   // boring machine, wall stands: 5934
      {3, 1, 1, 0, 94300, true},   // wall does not stand: 9430
      {2, 1, 1, 0, 94300, true},   // the wall alone chooses
      {0, 0, 0, 1, 38950, false},  // self-drilling, rope: 3895
      {1, 1, 0, 1, 35310, false},  // self-drilling, single pipe: 3531
  };
  for (const Case& c : cases) {
    Egh e;
    e.jouken.KikaiEgh = c.genba;
    e.jouken.SagyouAsiba = c.asiba;
    e.jouken.Koukabe = c.koukabe;
    e.sekou.AryKouzai[0]->KouzaiType = c.type;
    e.g.Keisan(1, 0);
    EXPECT_EQ(e.Row(e.Find("削孔工"))->Kingaku, c.drilling) << c.genba << " " << c.type;
    EXPECT_EQ(e.Find("鉄筋挿入工") >= 0, c.insertion) << c.genba << " " << c.type;
  }
}

// An unsupported steel, or a self-drilling bar under a boring machine, stops
// the run without flags: no rows, total -1, days unset.
TEST(GaisanEgh, StopsWithoutATotal) {
  struct Case {
    int genba, type;
  };
  const Case cases[] = {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {2, 2}};
  for (const Case& c : cases) {
    Egh e;
    e.g.Keisan(1, 1);
    ASSERT_GT(e.g.GetGoukei(), 0);
    e.jouken.KikaiEgh = c.genba;
    e.sekou.AryKouzai[0]->KouzaiType = c.type;
    e.g.Keisan(1, 1);
    EXPECT_EQ(e.g.GetDataRows(), 0) << c.genba << " " << c.type;
    EXPECT_EQ(e.g.GetGoukei(), -1) << c.genba << " " << c.type;
    EXPECT_EQ(e.g.GetDaysGoukei(), NO_VALUE);
    EXPECT_EQ(e.g.CheckGaisanErr(), 0);
  }
}

// 123456 yen per 10 bars is 12345 a bar; 5 bars at 2.0 m give 61725.
TEST(GaisanEgh, MaterialsPerTenBars) {
  Egh e;
  CKouzai* k = e.sekou.AryKouzai[0];
  k->Kouzai.SetData("異形棒鋼", "D19", "本", 123456, 25.0);  // 2.5 / 25 x 10 = 1 unit
  for (int s : {CKouzai::kBitDosya, CKouzai::kKappler, CKouzai::kSpacer, CKouzai::kNut}) k->GetZairyou(s)->Tanka = 0;
  e.jouken.TyuunyuuPipe = 0;
  e.g.Keisan(1, 0);
  EXPECT_EQ(e.Row(e.Find("鉄筋材料"))->Kingaku, 61725);
  // A tier reaching rock takes the rock bit: 10 x 900.
  Egh rock;
  rock.ClearTiers();
  rock.AddTier(2.0, 0.5, 2.0, 0, 3);
  rock.g.Keisan(1, 0);
  EXPECT_EQ(rock.Row(rock.Find("鉄筋材料"))->Kingaku, (43425 + 4000) / 10 * 5);
}

// Tests are 3 % of the bars, at least three: 50 bars give 3, 200 give 6.
TEST(GaisanEgh, TestsAtThreePercent) {
  struct Case {
    double pitch, tests;
  };
  for (const Case& c : {Case{0.2, 3.0}, Case{0.05, 6.0}}) {
    Egh e;
    e.ClearTiers();
    e.AddTier(2.0, 0.5, c.pitch);
    e.g.Keisan(1, 0);
    EXPECT_DOUBLE_EQ(e.Row(e.Find("確認試験工"))->Suuryou, c.tests) << c.pitch;
    EXPECT_DOUBLE_EQ(e.Row(e.Find("頭部締付工"))->Suuryou, 10.0 / c.pitch) << c.pitch;
  }
}

// The scaffold never under a rope scaffold; relocation only with the boring
// machine: (1 + 1) x 10 / 20 = 1 move x 41010.
TEST(GaisanEgh, ScaffoldAndRelocationByCondition) {
  struct Case {
    int genba, asiba;
    bool scaffold, moves;
  };
  const Case cases[] = {{0, 0, false, false}, {1, 1, true, false}, {2, 1, true, true}, {3, 1, true, true}};
  for (const Case& c : cases) {
    Egh e;
    e.jouken.KikaiEgh = c.genba;
    e.jouken.SagyouAsiba = c.asiba;
    e.WithMovesAndScaffold();
    e.g.Keisan(1, 1);
    EXPECT_EQ(e.Find("足場工") >= 0, c.scaffold) << c.genba;
    EXPECT_EQ(e.Find("ボーリングマシン移設工") >= 0, c.moves) << c.genba;
    if (c.moves) {
      const CKoujihiData* r = e.Row(e.Find("ボーリングマシン移設工"));
      EXPECT_EQ(r->Kingaku, 41010);
      EXPECT_EQ(r->Kikaku[0], CString("実施施工延長 20.0m 毎"));
    }
  }
}

// Every missing price flags its item and prices it at 0; missing outputs
// flag the days only in day mode; rows, totals, days and flags do not depend
// on makeRows.
TEST(GaisanEgh, MissingValuesAndRowlessRuns) {
  auto unset = [](Egh& e) {
    CBugaEgh& b = e.egh;
    b.WaritukeTanka = b.SiatubanTanka = b.NorimenTanka = b.AsibaTanka = b.IsetuTanka = -1;
    for (auto& r : b.JisenkouTanka) r[0] = -1;
    for (int a = 0; a < 2; ++a) b.SounyuuTanka[a] = b.TyuunyuuTanka[a] = b.SimetukeTanka[a] = b.SikenTanka[a] = -1;
    b.WaritukeNouritu = b.SiatubanNouritu = b.NorimenNouritu = b.AsibaNouritu = b.IsetuNouritu = NO_VALUE;
    for (auto& r : b.JisenkouNouritu) r[0] = NO_VALUE;
    for (int a = 0; a < 2; ++a)
      b.SounyuuNouritu[a] = b.TyuunyuuNouritu[a] = b.SimetukeNouritu[a] = b.SikenNouritu[a] = NO_VALUE;
    e.jouken.KikaiEgh = 2;
    e.jouken.SagyouAsiba = 1;
    e.WithMovesAndScaffold();
  };
  Egh e;
  unset(e);
  e.g.Keisan(1, 1);
  for (int f = 141; f <= 150; ++f) EXPECT_EQ(e.g.m_Err[f], 1) << f;
  for (int f = 36; f <= 45; ++f) EXPECT_EQ(e.g.m_DaysErr[f], 1) << f;
  EXPECT_EQ(e.g.GetGoukei(), 21710);  // only the materials
  EXPECT_GE(e.Find("削孔工"), 0);      // the drilled class keeps its row at 0
  EXPECT_DOUBLE_EQ(e.g.GetDaysGoukei(), 0.0);

  Egh noDays;
  unset(noDays);
  noDays.g.Keisan(1, 0);
  EXPECT_EQ(noDays.g.m_DaysErr[36], 0);
  EXPECT_DOUBLE_EQ(noDays.g.m_DaysGoukei, 0.0);

  for (int genba = 0; genba <= 3; ++genba) {
    Egh a, b;
    for (Egh* x : {&a, &b}) {
      x->jouken.KikaiEgh = genba;
      x->jouken.SagyouAsiba = genba == 0 ? 0 : 1;
      x->WithMovesAndScaffold();
    }
    a.g.Keisan(1, 1);
    b.g.Keisan(0, 1);
    EXPECT_EQ(b.g.GetDataRows(), 0);
    EXPECT_EQ(a.g.GetGoukei(), b.g.GetGoukei()) << genba;
    EXPECT_DOUBLE_EQ(a.g.GetDaysGoukei(), b.g.GetDaysGoukei()) << genba;
    EXPECT_DOUBLE_EQ(a.g.GetKoyomiGoukei(), b.g.GetKoyomiGoukei()) << genba;
  }
}

// No tiers, zero spacings or no relocation length: nothing divides by zero.
TEST(GaisanEgh, BadQuantities) {
  Egh none;
  none.ClearTiers();
  none.g.Keisan(1, 1);
  EXPECT_EQ(none.Find("削孔工"), -1);
  EXPECT_EQ(none.g.GetGoukei(), 6700 + 86100 + 54834);  // layout, facing, the three minimum tests

  Egh zero;
  zero.ClearTiers();
  zero.AddTier(2.0, 0.5, 0.0);
  zero.jouken.KikaiEgh = 2;
  zero.jouken.SagyouAsiba = 1;
  zero.WithMovesAndScaffold();
  zero.jouken.IsetuKyori = 0.0;
  zero.g.Keisan(1, 1);
  EXPECT_EQ(zero.Row(zero.Find("支圧板設置工"))->Kingaku, 0);
  EXPECT_EQ(zero.Row(zero.Find("ボーリングマシン移設工"))->Kingaku, 0);
}

TEST(GaisanEgh, MadeForStandardNine) {
  auto g = MakeGaisan(9);
  ASSERT_NE(dynamic_cast<CGaisanEgh*>(g.get()), nullptr);
  EXPECT_TRUE(g->IsBuilt());
}
