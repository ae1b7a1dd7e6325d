// The market unit-price estimate: insertion by site condition and correction
// coefficient, the bar materials per 10 bars and per bar, grout, the machine's
// moves, scaffolding, construction days, and the runs that must stop cleanly.
#include <gtest/gtest.h>

#include "estimate/calc/gaisan_calculators.h"
#include "estimate/calc/gaisan_sijo_tanka.h"
#include "tests/estimate/gaisan_calc_fixture.h"

using talcost::NO_VALUE;

namespace {
// The market estimate under its fixture; the table is "buga".
struct Sijo : esttest::CalcFixture<CGaisanSijoTanka> {
  CBugaSijoTanka& buga = sijo;
  void WithMovesAndScaffold() {
    jouken.GenbaJouken = 1;
    esttest::CalcFixture<CGaisanSijoTanka>::WithMovesAndScaffold();
  }
};
}  // namespace

// The default case worked by hand:
//   insertion  6100 yen/m x ΣLB10 (2.0 x 10 / 2.0 = 10.0 m)          = 61000
//   materials per 10 bars (full length 2.5 m, L 2.0 m):
//     steel 2.5 / 1.0 x 10 = 25 m x 1000                              = 25000
//     bit 10 x 500                                                    =  5000
//     couplers (2.5 - 0.001) / 1.0 -> 2, 20 x 300                     =  6000
//     spacers 2.0 / 1.0 + 1 = 3, 30 x 100                             =  3000
//     pipe (0.5 + 2.0) x 10 = 25 m x 97                               =  2425
//     nut 10 x 200                                                    =  2000
//     10 bars 43425, per bar 4342 (4342.5 down), x 5 bars             = 21710
//   grout (0.065)^2 x pi / 4 x 2.0 x 5 x 1.4 = 0.04646 -> 0.046 m3 x 15000 = 690
//   sum 61000 + 21710 + 690 = 83400; rate 0: total 83400
TEST(GaisanSijoTanka, PricesTheDefaultCaseAsWorkedByHand) {
  Sijo s;
  s.g.Keisan(1, 0);
  EXPECT_EQ(s.g.GetGoukei(), 83400);
  ASSERT_EQ(s.g.GetDataRows(), 5);
  const char* names[5] = {"鉄筋挿入工", "鉄筋材料", "注入材料", "諸雑費", "　　　　計"};
  const int amounts[5] = {61000, 21710, 690, 0, 83400};
  const int codes[5][2] = {{-1, 0}, {-1, 1}, {3, -1}, {-1, 9}, {-1, 10}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(s.Row(i)->Meisyou, CString(names[i])) << i;
    EXPECT_EQ(s.Row(i)->Kingaku, amounts[i]) << i;
    EXPECT_EQ(s.Row(i)->Syurui, codes[i][0]) << i;
    EXPECT_EQ(s.Row(i)->Koumoku, codes[i][1]) << i;
  }
  EXPECT_EQ(s.g.m_Soukatu.Title, CString("鉄筋挿入工 総括表（施工10m当たり）"));
  EXPECT_EQ(s.g.m_Soukatu.Label, CString("市場単価方式"));
  EXPECT_EQ(s.Row(0)->Kikaku[0], CString("現場条件Ⅰ"));
  EXPECT_DOUBLE_EQ(s.Row(0)->Suuryou, 10.0);
  EXPECT_EQ(s.Row(0)->Tanka, 6100);
  EXPECT_DOUBLE_EQ(s.Row(2)->Suuryou, 0.046);
  EXPECT_EQ(s.Row(2)->Kikaku[0], CString("セメントミルク"));
  EXPECT_EQ(s.Row(2)->Kikaku[1], CString("補正係数 1＋0.4"));
  EXPECT_EQ(s.Row(3)->Bikou[0], CString("工事費全体の0％"));
  EXPECT_EQ(s.g.CheckGaisanErr(), 0);

  // The materials: header, one tier, its table of six priced parts and 計.
  const CKoujihiData* h = s.Row(1);
  EXPECT_EQ(h->IsUtiwake, 1);
  EXPECT_EQ(h->IsDays, 1);
  EXPECT_EQ(h->Kikaku[0], CString("異形棒鋼"));
  EXPECT_EQ(h->Kikaku[1], CString("D19、総本数 = 5.000本"));
  EXPECT_EQ(h->Utiwake.Title, CString("鉄筋材料 集計表（施工10m当たり）"));
  EXPECT_EQ(h->Utiwake.Jouken1, CString("使用鋼材 : 異形棒鋼"));
  ASSERT_EQ(h->Utiwake.GetSize(), 2);
  const CKoujihiData* tier = h->Utiwake.GetAt(0);
  EXPECT_EQ(tier->Meisyou, CString("1段目"));
  EXPECT_EQ(tier->Kikaku[0], CString("挿入長 2.000m、全長 2.500m"));
  EXPECT_EQ(tier->Tanka, 4342);
  EXPECT_DOUBLE_EQ(tier->Suuryou, 5.0);
  EXPECT_EQ(tier->Kingaku, 21710);
  EXPECT_EQ(tier->Utiwake.Title, CString("鉄筋材料10本当たり単価表（1段目）"));
  const CUtiwake& parts = tier->Utiwake;
  ASSERT_EQ(parts.GetSize(), 7);
  const char* partNames[7] = {"異形棒鋼", "ビット", "カップラー", "スペーサー", "注入パイプ", "ナット", "　　　　計"};
  const double qty[6] = {25.0, 10.0, 20.0, 30.0, 25.0, 10.0};
  const int partAmounts[7] = {25000, 5000, 6000, 3000, 2425, 2000, 43425};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(parts.GetAt(i)->Meisyou, CString(partNames[i])) << i;
    EXPECT_EQ(parts.GetAt(i)->Kingaku, partAmounts[i]) << i;
    if (i < 6) {
      EXPECT_DOUBLE_EQ(parts.GetAt(i)->Suuryou, qty[i]) << i;
    }
  }
  EXPECT_EQ(parts.GetAt(2)->Bikou[0], CString("1.000mピッチ"));
  EXPECT_EQ(parts.GetAt(3)->Bikou[0], CString("1.000mピッチ"));
  EXPECT_EQ(parts.GetAt(4)->Kikaku[0], CString("内径16mm"));
  EXPECT_EQ(parts.GetAt(4)->Bikou[0], CString("2.500m/本"));
  EXPECT_EQ(parts.GetAt(6)->Syurui, 10);
}

// The correction coefficient by application class, on the 6100 of condition Ⅰ.
TEST(GaisanSijoTanka, CorrectionCoefficientCutsTheUnitPriceTowardZero) {
  struct Case {
    double k;
    int price;
    const char* spec;
  };
  const Case cases[] = {
      {1.0, 6100, "現場条件Ⅰ"},
      {1.5, 9150, "現場条件Ⅰ、補正係数 1.500"},  // 6100 x 1.5
      {1.15, 7015, "現場条件Ⅰ、補正係数 1.150"},  // 6100 x 1.15 = 7014.999... in binary, 7015 in decimal
      {0.333, 2031, "現場条件Ⅰ、補正係数 0.333"}, // 6100 x 0.333 = 2031.3 -> 2031
  };
  for (const Case& c : cases) {
    Sijo s;
    s.jouken.HoseiKeisuu = c.k;
    s.g.Keisan(1, 0);
    EXPECT_EQ(s.Row(0)->Tanka, c.price) << c.k;
    EXPECT_EQ(s.Row(0)->Kingaku, c.price * 10) << c.k;  // x 10.0 m
    EXPECT_EQ(s.Row(0)->Kikaku[0], CString(c.spec)) << c.k;
  }
}

// Missing table values: each counts as 0 with its flag, the run goes on.
TEST(GaisanSijoTanka, MissingValuesPriceZeroWithTheirFlags) {
  Sijo s;
  s.buga.SounyuuTanka[0] = -1;
  s.buga.AsibaTanka = -1;
  s.buga.TyuunyuuHosei = NO_VALUE;
  s.jouken.IsAsiba = 1;
  s.jouken.AsibaKeisan = 0;
  s.jouken.AsibaMenseki = 3.0;
  CKouzai* k = s.sekou.AryKouzai[0];
  k->GetZairyou(CKouzai::kNut)->Tanka = -1;
  k->Kouzai.Nagasa = NO_VALUE;
  s.g.Keisan(1, 0);
  EXPECT_EQ(s.Row(0)->Kingaku, 0);
  EXPECT_EQ(s.g.m_Err[132], 1);
  EXPECT_EQ(s.g.m_Err[52], 1);
  EXPECT_EQ(s.g.m_Err[98], 1);
  EXPECT_EQ(s.g.m_Err[88], 1);
  EXPECT_EQ(s.Row(2)->Kingaku, 0);       // grout volume stays 0
  EXPECT_EQ(s.Row(2)->Kikaku[1], CString(""));
  // 10 bars without steel and nut: 5000 + 6000 + 3000 + 2425 = 16425, 1642 a bar, x 5 = 8210
  EXPECT_EQ(s.Row(1)->Kingaku, 8210);
  const CUtiwake& parts = s.Row(1)->Utiwake.GetAt(0)->Utiwake;
  EXPECT_EQ(parts.GetAt(0)->Kingaku, 0);  // the steel row is still listed
  EXPECT_EQ(parts.GetAt(5)->Meisyou, CString("ナット"));
  EXPECT_EQ(parts.GetAt(5)->Kingaku, 0);
  EXPECT_EQ(s.g.GetGoukei(), 8210);  // scaffold 0 x 30, insertion 0
  // Without a spacer pitch: no spacers, flag 117.
  Sijo p;
  p.jouken.SpacerPitch = NO_VALUE;
  p.g.Keisan(0, 0);
  EXPECT_EQ(p.g.m_Err[117], 1);
  EXPECT_EQ(p.g.GetGoukei(), 83400 - 1500);  // 3000 less per 10 bars = 300 a bar x 5
}

// Moves of the machine only under condition Ⅱ; scaffolding from one area
// per tier; the miscellaneous costs cut to the thousands under mode 0.
TEST(GaisanSijoTanka, MovesScaffoldAndMiscellaneousCosts) {
  Sijo s;
  s.WithMovesAndScaffold();
  s.buga.ZentaiZatuhi = 5;
  s.settei.ZatuhiMarume = 0;
  s.g.Keisan(1, 0);
  // insertion 9950 x 10 = 99500; materials 21710; grout 690
  // moves (1 + 1) x 10 / 20 = 1.0 x 17300 = 17300
  // scaffold 1 x 3.0 x 10 = 30 x 4100 = 123000
  // sum 262200; misc 5 % = 13110 > 1000: 275310 cut to 275000
  ASSERT_EQ(s.g.GetDataRows(), 7);
  EXPECT_EQ(s.Row(3)->Meisyou, CString("削孔機械の上下移動費"));
  EXPECT_EQ(s.Row(3)->Kikaku[0], CString("実施施工延長 20.0m 毎"));
  EXPECT_EQ(s.Row(3)->Kingaku, 17300);
  EXPECT_EQ(s.Row(4)->Meisyou, CString("足場工"));
  EXPECT_EQ(s.Row(4)->Kikaku[0], CString("足場幅 2.0m"));
  EXPECT_EQ(s.Row(4)->Kingaku, 123000);
  EXPECT_EQ(s.Row(4)->Bikou[0], CString(""));
  EXPECT_EQ(s.g.GetGoukei(), 275000);
  EXPECT_EQ(s.Row(5)->Kingaku, 275000 - 262200);
  EXPECT_EQ(s.Row(5)->Bikou[0], CString("工事費全体の5％"));
  // Conditions Ⅰ and Ⅲ never move the machine.
  for (int genba : {0, 2}) {
    Sijo t;
    t.jouken.GenbaJouken = genba;
    t.jouken.IsIsetu = 1;
    t.jouken.IsetuKyori = 20.0;
    t.g.Keisan(1, 0);
    EXPECT_EQ(t.g.GetDataRows(), 5) << genba;
  }
}

// Days: insertion by the materials row (first output up to 2.0 m), moves,
// scaffold; calendar days at 30 / 20 = 1.5.
TEST(GaisanSijoTanka, ConstructionDays) {
  struct Case {
    double L;
    double rate, days, koyomi;
  };
  const Case cases[] = {
      {2.0, 0.071, 0.4, 0.6},    // 14 a day: 1/14 -> 0.071; 5 bars x 0.071 = 0.355 -> 0.4; x 1.5 = 0.6
      {2.001, 0.143, 0.7, 1.1},  // 7 a day: 0.143; 5 x 0.143 = 0.715 -> 0.7; 1.05 -> 1.1
  };
  for (const Case& c : cases) {
    Sijo s;
    s.ClearTiers();
    s.AddTier(c.L, 0.5, 2.0);
    s.g.Keisan(1, 1);
    const CKoujihiData* h = s.Row(1);
    const CKoujihiData* tier = h->Utiwake.GetAt(0);
    EXPECT_DOUBLE_EQ(tier->DaysRate, c.rate) << c.L;
    EXPECT_DOUBLE_EQ(tier->Days, c.days) << c.L;
    EXPECT_DOUBLE_EQ(tier->Koyomi, c.koyomi) << c.L;
    EXPECT_DOUBLE_EQ(h->Days, c.days);
    EXPECT_DOUBLE_EQ(s.g.GetDaysGoukei(), c.days);
    EXPECT_DOUBLE_EQ(s.g.GetKoyomiGoukei(), c.koyomi);
    EXPECT_EQ(s.Row(0)->Days, NO_VALUE);  // insertion row carries no days
  }
  // Moves: 1 / 2.0 = 0.5 x 1.0 = 0.5, x 1.5 = 0.75 -> 0.8.
  // Scaffold: 1 / 40 = 0.025 x 30 = 0.75 -> 0.8, x 1.5 = 1.2.
  Sijo s;
  s.WithMovesAndScaffold();  // Ⅱ, L 2.0: 8 a day, 0.125 x 5 = 0.625 -> 0.6, 0.9
  s.g.Keisan(1, 1);
  EXPECT_DOUBLE_EQ(s.Row(3)->Days, 0.5);
  EXPECT_DOUBLE_EQ(s.Row(3)->Koyomi, 0.8);
  EXPECT_DOUBLE_EQ(s.Row(4)->Days, 0.8);
  EXPECT_DOUBLE_EQ(s.Row(4)->Koyomi, 1.2);
  EXPECT_NEAR(s.g.GetDaysGoukei(), 0.6 + 0.5 + 0.8, 1e-9);
  EXPECT_NEAR(s.g.GetKoyomiGoukei(), 0.9 + 0.8 + 1.2, 1e-9);
  EXPECT_NEAR(s.Row(6)->Days, 1.9, 1e-9);
  // A missing output: 0 days and its day flag, the cost unchanged.
  Sijo m;
  m.buga.SounyuuNouritu[0] = NO_VALUE;
  m.g.Keisan(1, 1);
  EXPECT_EQ(m.g.m_DaysErr[1], 1);
  EXPECT_DOUBLE_EQ(m.g.GetDaysGoukei(), 0.0);
  EXPECT_EQ(m.g.GetGoukei(), 83400);
}

// makeRows 0 computes the same totals, days and flags without rows.
TEST(GaisanSijoTanka, TotalsOnlyRunMatchesTheDetailedRun) {
  for (int days : {0, 1}) {
    Sijo a, b;
    for (Sijo* s : {&a, &b}) {
      s->WithMovesAndScaffold();
      s->buga.AsibaTanka = -1;
    }
    a.g.Keisan(1, days);
    b.g.Keisan(0, days);
    EXPECT_EQ(b.g.GetDataRows(), 0);
    EXPECT_EQ(a.g.GetGoukei(), b.g.GetGoukei());
    EXPECT_EQ(a.g.GetDaysGoukei(), b.g.GetDaysGoukei());
    EXPECT_EQ(a.g.GetKoyomiGoukei(), b.g.GetKoyomiGoukei());
    for (int i = 0; i < CGaisanBase::kErrCount; ++i) EXPECT_EQ(a.g.m_Err[i], b.g.m_Err[i]) << i;
  }
}

// A self-drilling or other steel stops the run: no rows, no total, no days
// left over from the run before.
TEST(GaisanSijoTanka, NonStandardSteelStopsWithoutATotal) {
  Sijo s;
  s.g.Keisan(1, 1);
  ASSERT_EQ(s.g.GetGoukei(), 83400);
  s.AddTier(3.0, 0.5, 2.0, 1);
  s.g.Keisan(1, 1);
  EXPECT_EQ(s.g.GetDataRows(), 0);
  EXPECT_EQ(s.g.GetGoukei(), -1);
  EXPECT_EQ(s.g.GetDaysGoukei(), NO_VALUE);
  EXPECT_EQ(s.g.GetKoyomiGoukei(), NO_VALUE);
}

// Bad quantities: no tiers, a zero spacing, a missing relocation interval or
// scaffold area price as 0 and never divide by zero.
TEST(GaisanSijoTanka, BadQuantitiesPriceZero) {
  Sijo none;
  none.ClearTiers();
  none.g.Keisan(1, 1);
  EXPECT_EQ(none.g.GetGoukei(), 0);
  EXPECT_EQ(none.Row(1)->Utiwake.GetSize(), 1);  // only 計
  EXPECT_EQ(none.Row(1)->Utiwake.Jouken1, CString("使用鋼材 : "));

  Sijo z;
  z.sekou.GetSakkoutyou(0)->Pitch = 0.0;
  z.sekou.SigmaLB10 = 0.0;
  z.jouken.GenbaJouken = 1;
  z.jouken.IsIsetu = 1;
  z.jouken.IsetuKyori = 0.0;
  z.jouken.IsAsiba = 1;
  z.jouken.AsibaKeisan = 0;
  z.jouken.AsibaMenseki = NO_VALUE;
  z.g.Keisan(1, 1);
  EXPECT_EQ(z.g.GetGoukei(), 0);
  EXPECT_DOUBLE_EQ(z.Row(3)->Suuryou, 0.0);
  EXPECT_DOUBLE_EQ(z.Row(4)->Suuryou, 0.0);
}

// The estimate run makes this calculator for standard 0, and it is built.
TEST(GaisanSijoTanka, MadeForStandardZero) {
  auto g = MakeGaisan(0);
  ASSERT_NE(dynamic_cast<CGaisanSijoTanka*>(g.get()), nullptr);
  EXPECT_TRUE(g->IsBuilt());
  // The assignment copies the day totals with the base part.
  CGaisanSijoTanka a, b;
  a.m_DaysGoukei = 1.5;
  a.m_KoyomiGoukei = 2.5;
  a.m_Err[3] = 1;
  b = a;
  EXPECT_EQ(b.m_DaysGoukei, 1.5);
  EXPECT_EQ(b.m_KoyomiGoukei, 2.5);
  EXPECT_EQ(b.m_Err[3], 1);
}
