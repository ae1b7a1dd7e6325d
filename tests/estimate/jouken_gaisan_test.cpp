// The estimate conditions: defaults, clearing, deep copies, and the checks of
// machine and diameter, steel type, relocation, scaffold, coupler pitch and
// the calendar-day rate.
#include <gtest/gtest.h>

#include "estimate/model/jouken_gaisan.h"
#include "tests/estimate/estimate_test_util.h"

using talcost::NO_VALUE;

namespace {

// Which of these fields a check reads depends on the standard, for example GenbaJouken for 0,
// KikaiDobokuTanka for 3 and KikaiNnf for 6. Setting them all lets a case name one machine number
// without knowing the field.
void SetAllMachines(CJoukenGaisan& j, int kikai) {
  j.GenbaJouken = j.KikaiKensetusyou = j.KikaiDobokuTanka = j.KikaiRockBolt = j.KikaiSoilNails = j.KikaiNnf =
      j.KikaiUtn = j.KikaiEsn = j.KikaiEgh = kikai;
}

// Builds a steel item whose type is 0 for standard or 1 for self-drilling and whose price unit is
// 0 per metre or 1 per bar. The lengths fill the bars from index 0, and the remaining bars keep
// their default.
CGaisanKouzaiData Steel(int type, int tani, std::initializer_list<double> lengths) {
  CGaisanKouzaiData k;
  k.ZaiName = "Z";
  k.KeiName = "K";
  k.Kouzai.KouzaiType = type;
  k.Kouzai.TankaTani = tani;
  int i = 0;
  for (double l : lengths) k.Kouzai.KouzaiHon[i++].Nagasa = l;
  return k;
}

}  // namespace

TEST(JoukenGaisan, DefaultsAndClear) {
  CJoukenGaisan j;
  EXPECT_EQ(j.SekisanKijun, 0);
  EXPECT_EQ(j.KikaiNnf, 1);
  EXPECT_EQ(j.KikaiEsn, 2);
  EXPECT_EQ(j.TruckCrane, 3);
  EXPECT_EQ(j.AsibaHaba, 2.0);
  EXPECT_EQ(j.BitKoteihi, 1300);
  EXPECT_EQ(j.WedgeKakouhi, 6000);
  EXPECT_EQ(j.AsibaKeisan, 1);
  EXPECT_EQ(j.Yobi1, -1);
  // The rate is worked out from the default days: 30 calendar days / 20 working days = 1.5.
  EXPECT_EQ(j.GetKoyomiRate(), 1.5);
  // Without a diameter the check gives 0, the same result as for a diameter that does not fit.
  EXPECT_EQ(j.CheckKikaiSakkoukei(), 0);  // no diameter
  EXPECT_EQ(j.GetKouzaiType(), -1);
  EXPECT_EQ(j.IsDaysKijun(), 1);
  EXPECT_EQ(j.IsAsibaDetail(), 1);

  j.SekisanKijun = 7;
  j.KikaiSelect = 3;
  j.KoukabeSelect = 1;
  // The address merely has to be non-null, so that the comparison below shows Clear resetting the
  // table pointers.
  j.Tables.m_pTanka = reinterpret_cast<CTanka*>(&j);
  j.AddDositu(CGaisanDosituData());
  j.AddKouzai(CGaisanKouzaiData());
  j.Clear();
  EXPECT_EQ(j.SekisanKijun, 0);
  EXPECT_EQ(j.KikaiSelect, 0);
  // Clear resets the machine choice but not the hole-wall choice, so code that reuses an object
  // must set KoukabeSelect itself.
  EXPECT_EQ(j.KoukabeSelect, 1);  // not cleared
  EXPECT_EQ(j.Tables, CEstyTablePointers());
  EXPECT_TRUE(j.AryDositu.IsEmpty());
  EXPECT_TRUE(j.AryKouzai.IsEmpty());
}

TEST(JoukenGaisan, AssignmentIsDeepAndIndependent) {
  CJoukenGaisan a;
  a.SekisanKijun = 4;
  a.KikaiSelect = 2;
  a.KoukabeSelect = 1;
  CGaisanDosituData d;
  d.PropName = "A";
  d.DosituKubun = 3;
  a.AddDositu(d);
  a.AddKouzai(Steel(1, 0, {3.0}));
  const std::string before = esttest::StoreV(a, 1209);

  CJoukenGaisan b;
  // The target starts with two strata and the source has one. An assignment that added to the
  // lists would end with three.
  b.AddDositu(CGaisanDosituData());
  b.AddDositu(CGaisanDosituData());
  b = a;
  EXPECT_EQ(b.SekisanKijun, 4);
  EXPECT_EQ(b.KikaiSelect, 2);
  EXPECT_EQ(b.KoukabeSelect, 0);  // the working hole-wall choice is not copied
  ASSERT_EQ(b.AryDositu.GetSize(), 1);
  ASSERT_EQ(b.AryKouzai.GetSize(), 1);
  // The lists hold pointers, so equal contents are not enough. A shared element would let a change
  // or a removal in one object reach the other.
  EXPECT_NE(b.AryDositu[0], a.AryDositu[0]);
  EXPECT_NE(b.AryKouzai[0], a.AryKouzai[0]);
  EXPECT_EQ(esttest::StoreV(b, 1209), before);

  // Changes to an element, a nested bar, a plain field and a whole list of the copy must all leave
  // the source as it was.
  b.AryDositu[0]->PropName = "changed";
  b.AryKouzai[0]->Kouzai.KouzaiHon[0].Nagasa = 9.0;
  b.SekisanKijun = 0;
  b.RemoveAllKouzai();
  EXPECT_EQ(esttest::StoreV(a, 1209), before);

  CJoukenGaisan c(a);
  EXPECT_EQ(esttest::StoreV(c, 1209), before);
  // An assignment that emptied its own lists before copying would lose both when source and target
  // are the same object.
  const CJoukenGaisan& same = c;
  c = same;  // onto itself
  EXPECT_EQ(esttest::StoreV(c, 1209), before);
}

TEST(JoukenGaisan, CheckKikaiSakkoukeiByStandardAndMachine) {
  struct Case {
    int kijun, kikai, koukabe;
    double d;
    int expected;
  } cases[] = {
      {0, 0, 0, 42, 1},  {0, 1, 0, 65, 1},  {0, 0, 0, 41.9, 0}, {0, 1, 0, 65.1, 0}, {0, 2, 0, 50, 1},
      {0, 2, 0, 51, 0},  {0, 3, 0, 10, 1},  {1, 0, 0, 40, 1},   {1, 0, 0, 39, 0},   {1, 1, 0, 90, 1},
      {1, 2, 0, 65, 0},  {2, 0, 0, 46, 1},  {2, 1, 0, 47, 0},   {2, 2, 0, 65, 1},   {2, 5, 0, 65, 1},
      {2, 5, 0, 90, 0},  {2, 6, 0, 90, 1},  {2, 4, 1, 50, 1},   {2, 4, 1, 65, 0},   {2, 5, 1, 90, 1},
      {2, 6, 1, 65, 0},  {3, 0, 0, 65, 1},  {3, 2, 0, 90, 1},   {3, 1, 0, 65, 0},   {4, 0, 0, 65, 1},
      {4, 0, 0, 90, 0},  {5, 3, 0, 65, 1},  {5, 3, 0, 64, 0},   {6, 2, 0, 90, 1},   {6, 2, 0, 65, 0},
      {6, 0, 0, 65, 1},  {6, 1, 0, 50, 1},  {6, 1, 0, 60, 0},   {7, 3, 0, 65, 1},   {7, 0, 0, 42, 1},
      {7, 4, 0, 60, 0},  {7, 4, 0, 42, 1},  {8, 0, 0, 45, 1},   {8, 1, 0, 44, 0},   {8, 2, 0, 65, 1},
      {8, 2, 0, 90, 0},  {8, 3, 0, 90, 1},  {8, 3, 0, 50, 0},   {9, 1, 0, 50, 1},   {9, 2, 0, 65, 1},
      {9, 3, 0, 90, 1},  {9, 3, 0, 65, 0},  {10, 0, 0, 90, 1},  {10, 0, 0, 65, 0},  {11, 0, 0, 1, 1},
  };
  // The table holds near misses as well as hits. Standard 0 takes 42 but not 41.9 for machine 0,
  // and 65 but not 65.1 for machine 1, so no tolerance is applied. Under standard 2 the hole wall
  // matters: machine 5 refuses 90 with wall 0 and takes it with wall 1. Standard 11 has no rule
  // and accepts even 1.
  for (const Case& c : cases) {
    CJoukenGaisan j;
    j.SekisanKijun = c.kijun;
    SetAllMachines(j, c.kikai);
    j.Koukabe = c.koukabe;
    j.Sakkoukei = c.d;
    EXPECT_EQ(j.CheckKikaiSakkoukei(), c.expected) << c.kijun << "/" << c.kikai << "/" << c.koukabe << " d " << c.d;
    // A missing diameter fails for every row, including standard 11, which refuses no given
    // diameter here.
    j.Sakkoukei = NO_VALUE;
    EXPECT_EQ(j.CheckKikaiSakkoukei(), 0);
  }
  // Standard 6 with leg hammers takes only 50 mm for a self-drilling first steel.
  CJoukenGaisan j;
  // The table accepts 65 for this standard and machine when there is no steel. A self-drilling
  // first item makes the same 65 fail, so the check depends on the steel list too.
  j.SekisanKijun = 6;
  j.KikaiNnf = 0;
  j.AddKouzai(Steel(1, 0, {}));
  j.Sakkoukei = 65;
  EXPECT_EQ(j.CheckKikaiSakkoukei(), 0);
  j.Sakkoukei = 50;
  EXPECT_EQ(j.CheckKikaiSakkoukei(), 1);
}

TEST(JoukenGaisan, CheckKouzaiTypeByStandard) {
  // Short marks for the four messages: type not handled at all, self-drilling refused by the
  // standard, self-drilling refused by the current conditions, and standard type refused by the
  // current conditions.
  const CString n = "NOT", k = "KIJUN", s = "SELF", t = "STD", ok = "";
  struct Case {
    int kijun, kikai, koukabe, type;
    CString expected;
  } cases[] = {
      {0, 0, 0, 2, n},  {4, 0, 0, 2, n},  {10, 0, 0, 2, n}, {0, 0, 0, 0, ok}, {0, 0, 0, 1, k},  {1, 0, 0, 1, k},
      {3, 0, 0, 1, k},  {5, 0, 0, 1, k},  {0, 0, 0, 3, k},  {2, 0, 1, 0, t},  {2, 4, 1, 0, t},  {2, 5, 1, 0, ok},
      {2, 0, 0, 0, ok}, {2, 0, 1, 1, ok}, {2, 4, 2, 1, ok}, {2, 5, 1, 1, s},  {2, 0, 0, 1, s},  {4, 0, 0, 1, ok},
      {10, 0, 0, 1, ok}, {6, 2, 0, 1, s}, {6, 1, 0, 1, ok}, {6, 2, 0, 0, ok}, {7, 2, 0, 1, s},  {7, 4, 0, 1, s},
      {7, 1, 0, 1, ok}, {8, 0, 0, 0, t},  {8, 1, 0, 0, t},  {8, 2, 0, 0, ok}, {8, 2, 0, 1, s},  {8, 3, 0, 1, s},
      {8, 0, 0, 1, ok}, {9, 2, 0, 1, s},  {9, 1, 0, 1, ok}, {9, 3, 0, 0, ok},
  };
  // Type 2 is refused even under standards 4 and 10, which accept the self-drilling type 1. Type 3
  // under standard 0 gives the self-drilling message. Under standard 2 with machine 4, wall 1
  // refuses the standard type, while machine 5 with the same wall accepts it.
  for (const Case& c : cases) {
    CJoukenGaisan j;
    j.SekisanKijun = c.kijun;
    SetAllMachines(j, c.kikai);
    j.Koukabe = c.koukabe;
    const CString text = j.CheckKouzaiType("D19", c.type);
    CString kind = ok;
    // An accepted type returns an empty text. A text that matches none of the four messages fails
    // in the last branch, so it cannot pass for an accepted one.
    if (text == "「D19」 は概算工事費に対応していません。\n") kind = n;
    else if (text == "「D19」 (自穿孔タイプ) は、選択した概算工事費の基準では対応していません。\n") kind = k;
    else if (text == "「D19」 (自穿孔タイプ) は、現在の概算条件に対応していません。\n") kind = s;
    else if (text == "「D19」 (標準タイプ) は、現在の概算条件に対応していません。\n") kind = t;
    else EXPECT_TRUE(text.IsEmpty()) << text.str();
    EXPECT_EQ(kind, c.expected) << c.kijun << "/" << c.kikai << "/" << c.koukabe << " type " << c.type;
  }
}

TEST(JoukenGaisan, CheckIsetuNeedsALengthOnlyForRelocatedMachines) {
  // The result is 1 when nothing is missing and 0 when the length is needed but absent. The same
  // machine number means different machines: 2 needs a length under standard 8 but not under
  // standard 7.
  struct Case {
    int kijun, kikai;
    bool needs;
  } cases[] = {{0, 1, true}, {0, 0, false}, {1, 1, true}, {1, 2, false}, {2, 5, true}, {2, 6, true}, {2, 4, false},
               {3, 1, true}, {3, 0, false}, {4, 3, true}, {4, 2, false}, {5, 1, false}, {6, 2, false},
               {7, 3, true}, {7, 2, false}, {8, 2, true}, {8, 3, true}, {8, 1, false}, {9, 2, true},
               {9, 3, true}, {9, 0, false}, {10, 3, false}};
  for (const Case& c : cases) {
    CJoukenGaisan j;
    j.SekisanKijun = c.kijun;
    SetAllMachines(j, c.kikai);
    // The relocation switch is on by default, so this first probe depends on the standard and the
    // machine. The next two show that a given length, or the switch turned off, satisfies the
    // check.
    j.IsetuKyori = NO_VALUE;
    EXPECT_EQ(j.CheckIsetu(), c.needs ? 0 : 1) << c.kijun << "/" << c.kikai;
    j.IsetuKyori = 50.0;
    EXPECT_EQ(j.CheckIsetu(), 1);
    j.IsetuKyori = NO_VALUE;
    j.IsIsetu = 0;
    EXPECT_EQ(j.CheckIsetu(), 1);
  }
}

TEST(JoukenGaisan, CheckAsiba) {
  CJoukenGaisan j;
  j.IsAsiba = 1;
  // The mode decides which inputs count. Mode 0 needs the area per tier, mode 1 needs the width
  // and the relative height, and mode 2 passes here although the width is missing.
  j.AsibaKeisan = 0;
  EXPECT_EQ(j.CheckAsiba(), 0);  // standard 0, no area per tier
  j.AsibaMenseki = 12.0;
  EXPECT_EQ(j.CheckAsiba(), 1);
  j.AsibaKeisan = 1;
  j.AsibaHikou = NO_VALUE;
  EXPECT_EQ(j.CheckAsiba(), 0);
  j.AsibaHikou = 0.0;
  j.AsibaHaba = NO_VALUE;
  EXPECT_EQ(j.CheckAsiba(), 0);
  j.AsibaKeisan = 2;
  EXPECT_EQ(j.CheckAsiba(), 1);
  // Back to an input that is known to fail, so that in the table below a 1 can mean nothing but
  // that the check was skipped for that standard and machine.
  j.AsibaKeisan = 0;
  j.AsibaMenseki = NO_VALUE;
  // Which standards and machines test the scaffold input at all.
  struct Case {
    int kijun, kikai;
    bool tested;
  } cases[] = {{1, 0, true}, {4, 0, true}, {5, 1, false}, {6, 0, false}, {6, 2, true}, {7, 1, true},
               {7, 2, false}, {8, 0, false}, {8, 3, true}, {9, 0, false}, {9, 1, true}, {10, 1, false}};
  for (const Case& c : cases) {
    j.SekisanKijun = c.kijun;
    SetAllMachines(j, c.kikai);
    EXPECT_EQ(j.CheckAsiba(), c.tested ? 0 : 1) << c.kijun << "/" << c.kikai;
  }
  j.IsAsiba = 0;
  EXPECT_EQ(j.CheckAsiba(), 1);
}

TEST(JoukenGaisan, CalendarDayRate) {
  CJoukenGaisan j;
  EXPECT_EQ(j.GetKoyomiInverse(), 1.5);  // 30 / 20
  j.KadouDays = 21;
  // The rate is rounded to three decimals before it is returned, so callers multiply by 1.429 and
  // not by the full quotient.
  EXPECT_DOUBLE_EQ(j.GetKoyomiRate(), 1.429);  // 30 / 21 = 1.42857 -> 1.429
  j.KadouDays = -1;
  EXPECT_EQ(j.GetKoyomiRate(), NO_VALUE);
  j.KadouDays = 20;
  j.KoyomiDays = -1;
  EXPECT_EQ(j.GetKoyomiRate(), NO_VALUE);
  // With the rate given by hand the days are not used. A given rate that is unset is returned as
  // no value and does not fall back to the days.
  j.KoyomiSitei = 1;
  EXPECT_EQ(j.GetKoyomiRate(), NO_VALUE);  // the given rate, even unset
  j.KoyomiRate = 1.2;
  EXPECT_EQ(j.GetKoyomiRate(), 1.2);
  // No working days give no rate instead of an infinite one.
  j.KoyomiSitei = 0;
  // The calendar days are restored first, so that the zero working days are the single reason for
  // the missing rate.
  j.KoyomiDays = 30;
  j.KadouDays = 0;
  EXPECT_EQ(j.GetKoyomiRate(), NO_VALUE);
  EXPECT_EQ(j.GetSnlKappler(), 1.5);
}

TEST(JoukenGaisan, CheckKapplerPitch) {
  CJoukenGaisan j;
  j.KapplerPitch = 2.0;
  j.AddKouzai(Steel(0, 0, {1.0, 2.0}));  // per metre, longest equals the pitch
  j.AddKouzai(Steel(0, 1, {1.0, 2.0, 3.0}));  // per bar, the pitch is listed
  j.AddKouzai(Steel(0, 2, {}));  // other price units add nothing
  EXPECT_TRUE(j.CheckKapplerPitch().IsEmpty());

  // A pitch of 2.5 breaks both rules. The per-metre item is at most 2.0 long, so the pitch exceeds
  // it, and the per-bar item has no bar of exactly 2.5. The messages follow the order of the list,
  // with lengths to three decimals.
  j.KapplerPitch = 2.5;
  EXPECT_EQ(j.CheckKapplerPitch(),
            CString("「Z, K」は最大長2.000ですので、カップラーピッチを短くしてください。\n"
                    "「K」は, 1.000m, 2.000m, 3.000mのいづれかの数値を入力してください。\n"));

  CJoukenGaisan k;
  k.KapplerPitch = 2.0;
  // The pitch 2.0 lies between the two lengths and is still refused, because a per-bar price
  // exists for the listed lengths alone.
  k.AddKouzai(Steel(0, 1, {1.5, 3.0}));
  EXPECT_EQ(k.CheckKapplerPitch(), CString("「K」は, 1.500m, 3.000mのいづれかの数値を入力してください。\n"));
  // A per-metre steel without any bar length has nothing to compare with.
  CJoukenGaisan m;
  m.KapplerPitch = 2.0;
  m.AddKouzai(Steel(0, 0, {}));
  EXPECT_TRUE(m.CheckKapplerPitch().IsEmpty());
}

TEST(JoukenGaisan, StandardFlags) {
  CJoukenGaisan j;
  for (int kijun = 0; kijun <= 10; ++kijun) {
    j.SekisanKijun = kijun;
    // Standards 1, 2, 3, 5 and 6 are left, for which the flag must be 0.
    const bool days = kijun == 0 || kijun == 4 || kijun == 7 || kijun == 8 || kijun == 9 || kijun == 10;
    EXPECT_EQ(j.IsDaysKijun(), days ? 1 : 0) << kijun;
    j.AsibaKeisan = 1;
    // Mode 1 alone is not enough: standards 5 and 10 have no detailed scaffold input. Mode 0 below
    // gives 0 under every standard in the loop.
    EXPECT_EQ(j.IsAsibaDetail(), (kijun == 5 || kijun == 10) ? 0 : 1) << kijun;
    j.AsibaKeisan = 0;
    EXPECT_EQ(j.IsAsibaDetail(), 0);
  }
}
