// The estimate base: roundings, the total with miscellaneous costs under each
// settings mode, coupler and spacer counts, the scaffold quantity, the
// quantity accessors, row creation, the number texts and the messages.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "estimate/dialogs/moji.h"
#include "estimate/model/gaisan_base.h"
#include "estimate/model/gaisan_messages.h"
#include "estimate/model/koujihi_data.h"
#include "estimate/model/settei.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using talcost::NO_VALUE;

namespace {

// A base linked to conditions, quantities and settings of its own.
struct Linked {
  // The three records stand ahead of base, which keeps plain pointers to them, so they are built
  // first and outlive it. A copied Linked would still point into the one it was copied from; build
  // a new one in each test instead.
  CJoukenGaisan jouken;
  CJoukenSekou sekou;
  CSettei settei;
  CGaisanBase base;
  Linked() {
    base.SetJoukenGaisan(&jouken);
    base.m_pJoukenSekou = &sekou;
    // Settings are the only table set here, which is what KeisanGoukei reads; the other pointers
    // keep the defaults of CEstyTablePointers.
    CEstyTablePointers t;
    t.m_pSettei = &settei;
    base.SetTables(t);
  }
  // Each pass adds one length row and one steel record, so that index i names the same tier in
  // both lists. The accessors that take a tier number rely on the two staying in step.
  void AddTiers(int n) {
    // The whole 1.0 m of a row lies in soil class 0, so the class 0 totals equal the overall ones:
    // two tiers give 2.0 m in both.
    const double soil[5] = {1.0, 0, 0, 0, 0};
    sekou.DeleteSakkoutyou();  // as the pattern does before adding rows: totals from 0
    for (int i = 0; i < n; ++i) {
      // At spacing 2.0 a row adds 1.0 x 10 / 2.0 = 5 to the totals per 10 m.
      sekou.AddSakkoutyou(1.0, soil, NO_VALUE, NO_VALUE, 2.0, 65.0);
      sekou.AddKouzai(new CKouzai());
    }
  }
};

}  // namespace

TEST(GaisanBase, NewBaseIsUnlinkedAndClear) {
  CGaisanBase b;
  EXPECT_EQ(b.m_pJoukenGaisan, nullptr);
  EXPECT_EQ(b.m_pJoukenSekou, nullptr);
  EXPECT_EQ(b.GetTables(), CEstyTablePointers());
  EXPECT_EQ(b.CheckGaisanErr(), 0);
  EXPECT_EQ(b.CheckGaisanDaysErr(), 0);
  // A missing total is -1 and not 0, so that a calculated total of 0 yen stays distinct from no
  // result; the text form shows -1 as blank.
  EXPECT_EQ(b.GetGoukei(), -1);
  EXPECT_EQ(b.GetGoukeiMoji(), CString(""));
  EXPECT_EQ(b.GetDaysGoukeiMoji(), CString(""));
  EXPECT_EQ(b.GetKoyomiGoukeiMoji(), CString(""));
  // Index 169 is the last of the 170 cost flags, and 49 below the last of the 50 day flags, so a
  // check that stopped short of the end of either array would fail here.
  b.m_Err[169] = 1;
  EXPECT_EQ(b.CheckGaisanErr(), 1);
  b.m_DaysErr[49] = 1;
  EXPECT_EQ(b.CheckGaisanDaysErr(), 1);
  b.m_Soukatu.Goukei = 1234567;
  b.m_Soukatu.DaysGoukei = 12.34;
  b.m_Soukatu.KoyomiGoukei = 3.0;
  EXPECT_EQ(b.GetGoukeiMoji(), CString("1,234,567"));
  EXPECT_EQ(b.GetDaysGoukeiMoji(), CString("12.3"));
  EXPECT_EQ(b.GetKoyomiGoukeiMoji(), CString("3.0"));
  // Keisan of the base does nothing.
  b.Keisan(1, 1);
  EXPECT_EQ(b.GetGoukei(), 1234567);
}

TEST(GaisanBase, RoundKingakuCutsToWholeYenAndPricesTheUnpriceableAsZero) {
  CGaisanBase b;
  struct Case {
    double x;
    int yen;
  };
  const Case cases[] = {
      {0.29 * 24600, 7134},  // 7133.999...: the decimal product is 7134
      {1.9999, 1},
      {126.456, 126},
      {-1.5, -2},  // down: the whole yen not above the amount
      {2147483647.0, INT_MAX},
      {-2147483648.0, INT_MIN},
      {2147483648.0, 0},                  // beyond the int range
      {NO_VALUE * 120, 0},                // a price times a missing quantity
      {std::numeric_limits<double>::infinity(), 0},  // a division by zero upstream
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(b.RoundKingaku(c.x), c.yen) << c.x;
  // RoundSekou keeps three decimals and RoundDays one, with halves going up. The comparison allows
  // for the last binary digits, since values such as 1.235 have no exact double.
  EXPECT_DOUBLE_EQ(b.RoundSekou(1.2345), 1.235);
  EXPECT_DOUBLE_EQ(b.RoundSekou(1.2344), 1.234);
  EXPECT_DOUBLE_EQ(b.RoundDays(2.25), 2.3);
  EXPECT_DOUBLE_EQ(b.RoundDays(2.24), 2.2);
}

// The mode sets the coarsest step (0 thousands, 1 hundreds, 2 tens), but a step is used only when
// the miscellaneous costs exceed it. Cutting the sum down therefore never takes it below the
// subtotal: 5005 + 90 = 5095 becomes 5090 in mode 0, where thousands would give 5000.
TEST(GaisanBase, KeisanGoukeiRoundsOnlyAsFarAsTheMiscellaneousCostsAbsorb) {
  struct Case {
    int mode, subtotal, base, rate, total;
  };
  // A mode below 0 behaves as mode 0, while one above 3 behaves as 3, so the two ends of the range
  // are not treated alike.
  const Case cases[] = {
      // misc = 30000 x 10 / 100 = 3000; sum 126456.
      {0, 123456, 30000, 10, 126000},  // misc > 1000: 126.456 -> 126 x 1000
      {1, 123456, 30000, 10, 126400},  // 1264.56 -> 1264 x 100
      {2, 123456, 30000, 10, 126450},  // 12645.6 -> 12645 x 10
      {3, 123456, 30000, 10, 126456},  // as it is
      {7, 123456, 30000, 10, 126456},  // a mode beyond 3 never rounds
      {-1, 123456, 30000, 10, 126000},
      // misc = 900 x 10 / 100 = 90; sum 5095: only the tens.
      {0, 5005, 900, 10, 5090},
      {1, 5005, 900, 10, 5090},
      {2, 5005, 900, 10, 5090},
      {3, 5005, 900, 10, 5095},
      // misc exactly 1000 (10000 x 10 / 100): hundreds at most; 6555 -> 6500.
      {0, 5555, 10000, 10, 6500},
      // misc exactly 10: never rounded; 5555 + 10.
      {0, 5555, 100, 10, 5565},
      // misc = 1234 x 3 / 100 = 37.02 -> 37; 1037 -> 1030.
      {0, 1000, 1234, 3, 1030},
      // No miscellaneous costs: the subtotal.
      {0, 98765, 0, 10, 98765},
      // base x rate = 10^10 overflows 32 bits; in 64 bits misc = 10^8.
      {3, 0, 100000000, 100, 100000000},
  };
  for (const Case& c : cases) {
    // The trace names the row in a failure message, as both overloads are checked on the same line
    // of the table.
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " subtotal " << c.subtotal << " base " << c.base);
    CSettei settei;
    settei.ZatuhiMarume = c.mode;
    CGaisanBase b;
    b.m_pSettei = &settei;
    EXPECT_EQ(b.KeisanGoukei(c.subtotal, c.base, c.rate), c.total);
    // The cast selects the overload with a real base. Both must agree for whole bases, so a change
    // to the rounding rule has to hold in each.
    EXPECT_EQ(b.KeisanGoukei(c.subtotal, static_cast<double>(c.base), c.rate), c.total);
  }
  // The real form: misc = 2500.5 x 10 / 100 = 250.05 -> 250; mode 0: 1250 -> 1200.
  CSettei settei;
  settei.ZatuhiMarume = 0;
  CGaisanBase b;
  b.m_pSettei = &settei;
  // Costs of 250 exceed 100 but not 1000, so mode 0 falls back from thousands to hundreds.
  EXPECT_EQ(b.KeisanGoukei(1000, 2500.5, 10), 1200);
  // A missing base (NO_VALUE) gives no miscellaneous costs instead of undefined behaviour.
  EXPECT_EQ(b.KeisanGoukei(1000, NO_VALUE, 10), 1000);
  // Without linked settings the total is never rounded.
  CGaisanBase unlinked;
  EXPECT_EQ(unlinked.KeisanGoukei(123456, 30000, 10), 126456);
}

TEST(GaisanBase, CouplersAndSpacers) {
  Linked l;
  // A bar of exactly one pitch needs no joint at its end. Taking 1 mm off the length brings 2.0 m
  // to 0 couplers, while 2.001 m already counts 1.
  l.sekou.KapplerPitch = 2.0;
  struct Count {
    double length;
    int n;
  };
  // (length - 0.001) / 2.0 rounded down: 1.999 / 2 -> 0, 4.499 / 2 -> 2, 6.499 / 2 -> 3.
  for (const Count& c : {Count{2.0, 0}, Count{4.5, 2}, Count{6.5, 3}, Count{2.001, 1}})
    EXPECT_EQ(l.base.CalcKappler(c.length, 0), c.n) << c.length;
  l.sekou.KapplerPitch = 0.0;  // no division result to count
  EXPECT_EQ(l.base.CalcKappler(4.5, 0), 0);

  struct Spacer {
    int koho;
    double pitch, length;
    int n;
  };
  // Methods 2 and 6 go by length alone, hence the missing pitch in their rows. Method 2 steps from
  // 2 to 3 at 3.5 m; method 6 steps from 2 to 3 at 5.5 m and to 4 at 8.0 m. A length only 5e-10
  // short of a step counts as having reached it, so a sum with a small binary error does not lose
  // a spacer.
  const Spacer spacers[] = {
      {2, NO_VALUE, 3.5, 3}, {2, NO_VALUE, 3.4999999995, 3}, {2, NO_VALUE, 3.49, 2},
      {6, NO_VALUE, 8.0, 4}, {6, NO_VALUE, 7.99, 3},         {6, NO_VALUE, 5.4999999995, 3},
      {6, NO_VALUE, 5.49, 2},
      // length / 2.0 rounded down, plus 1, at least 2: 0 + 1 -> 2, 2 + 1, 2 + 1, 3 + 1.
      {0, 2.0, 1.0, 2}, {0, 2.0, 4.0, 3}, {0, 2.0, 5.9, 3}, {0, 2.0, 6.0, 4},
      // No spacer pitch: the least count, without undefined behaviour.
      {0, NO_VALUE, 5.0, 2}, {1, 0.0, 5.0, 2},
  };
  for (const Spacer& s : spacers) {
    l.jouken.KohoType = s.koho;
    l.jouken.SpacerPitch = s.pitch;
    EXPECT_EQ(l.base.CalcSpacer(s.length), s.n) << "method " << s.koho << " length " << s.length;
  }
}

TEST(GaisanBase, PitchTexts) {
  Linked l;
  l.sekou.KapplerPitch = 1.5;
  l.jouken.SpacerPitch = 2.5;
  struct Case {
    int koho;
    const char* kappler;
    const char* spacer;
  };
  // The spacer text is blank for methods 2 and 6, whose count does not use the pitch; method 6
  // blanks the coupler text too, although a pitch of 1.5 is set.
  for (const Case& c : {Case{0, "1.500mピッチ", "2.500mピッチ"}, Case{2, "1.500mピッチ", ""}, Case{6, "", ""}}) {
    l.jouken.KohoType = c.koho;
    EXPECT_EQ(l.base.GetKapplerPitchMoji(), CString(c.kappler)) << c.koho;
    EXPECT_EQ(l.base.GetSpacerPitchMoji(), CString(c.spacer)) << c.koho;
  }
}

// AsibaKeisan chooses the source: 0 multiplies one area by the number of tiers, 1 adds up the
// scaffold rows, and 2 has no quantity. Both sources are scaled to 10 m, but 0 is rounded to a
// whole number and 1 to one decimal.
TEST(GaisanBase, ScaffoldQuantity) {
  Linked l;
  l.AddTiers(3);
  l.jouken.AsibaKeisan = 0;
  l.jouken.AsibaMenseki = NO_VALUE;
  // An unset area must come back as NO_VALUE itself, not multiplied by 3 x 10 into a huge negative
  // quantity.
  EXPECT_EQ(l.base.GetTotalAsibaArea(), NO_VALUE);
  l.jouken.AsibaMenseki = 1.25;
  // 3 tiers x 1.25 x 10 = 37.5 -> 38.
  EXPECT_EQ(l.base.GetTotalAsibaArea(), 38.0);
  l.jouken.AsibaKeisan = 1;
  EXPECT_EQ(l.base.GetTotalAsibaArea(), NO_VALUE);  // no scaffold rows
  // Only the third argument enters the sum; 1.0 x 1.0 from the first two would give 20 for the two
  // rows.
  l.sekou.AddAsiba(1.0, 1.0, 1.234);
  l.sekou.AddAsiba(1.0, 1.0, 2.0);
  // (1.234 + 2.0) x 10 = 32.34 -> 32.3.
  EXPECT_DOUBLE_EQ(l.base.GetTotalAsibaArea(), 32.3);
  l.jouken.AsibaKeisan = 2;
  EXPECT_EQ(l.base.GetTotalAsibaArea(), NO_VALUE);
  CGaisanBase unlinked;
  EXPECT_EQ(unlinked.GetTotalAsibaArea(), NO_VALUE);
}

TEST(GaisanBase, MaterialsByTierAndSlot) {
  Linked l;
  l.AddTiers(2);
  l.sekou.TyuunyuuPipe.SetData("P", "", "m", 97, NO_VALUE, "");
  l.sekou.GetKouzaiEntry(1)->GetZairyou(CKouzai::kNut)->SetData("N1", "", "", 5, NO_VALUE, "");
  l.sekou.GetKouzaiEntry(1)->KouzaiType = 1;
  l.sekou.GetKouzaiEntry(1)->Kouzai.SetData("K1", "", "m", 800, 1.0);
  // The null checks below take 0 and 1 as the valid tiers, so the test stops here if the count
  // differs.
  ASSERT_EQ(l.base.GetDansuu(), 2);
  // The one injection-pipe record for every tier.
  EXPECT_EQ(l.base.GetDataZairyou(5, 0), &l.sekou.TyuunyuuPipe);
  EXPECT_EQ(l.base.GetDataZairyou(5, 1), &l.sekou.TyuunyuuPipe);
  EXPECT_EQ(l.base.GetDataZairyou(6, 1)->Meisyou, CString("N1"));
  // Comparing pointers shows that the tier's own record is returned, not a copy, so changes made
  // through it reach the quantities.
  EXPECT_EQ(l.base.GetDataZairyou(6, 0), l.sekou.GetKouzaiEntry(0)->GetZairyou(6));
  EXPECT_EQ(l.base.GetDataZairyou(13, 0), l.sekou.GetKouzaiEntry(0)->GetZairyou(13));
  EXPECT_EQ(l.base.GetDataZairyou(14, 0), nullptr);
  EXPECT_EQ(l.base.GetDataZairyou(-1, 0), nullptr);
  EXPECT_EQ(l.base.GetDataZairyou(0, 2), nullptr);
  // The tier is checked for slot 5 as well, even though the pipe record does not depend on it.
  EXPECT_EQ(l.base.GetDataZairyou(5, 2), nullptr);
  EXPECT_EQ(l.base.GetDataZairyou(0, -1), nullptr);
  EXPECT_EQ(l.base.GetKouzaiType(1), 1);
  // An invalid tier gives -1 because 0 is itself a steel type.
  EXPECT_EQ(l.base.GetKouzaiType(2), -1);
  EXPECT_EQ(l.base.GetDataKouzai(1)->Meisyou, CString("K1"));
  EXPECT_EQ(l.base.GetDataKouzai(2), nullptr);
  EXPECT_EQ(l.base.GetSakkoutyou(1), l.sekou.GetSakkoutyou(1));
  EXPECT_EQ(l.base.GetSakkoutyou(2), nullptr);
}

TEST(GaisanBase, QuantityAccessorsForwardAndHoldWithoutLinks) {
  Linked l;
  l.AddTiers(2);
  l.sekou.Sakkoukei = 65.0;
  l.sekou.KapplerPitch = 1.5;
  l.sekou.SigmaLB10 = 12.5;
  l.jouken.SpacerPitch = 2.5;
  l.sekou.AddNorimen("", "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(l.base.GetSakkoukei(), 65.0);
  EXPECT_EQ(l.base.GetKapplerPitch(), 1.5);
  EXPECT_EQ(l.base.GetSpacerPitch(), 2.5);
  EXPECT_EQ(l.base.GetSigmaLB10(), 12.5);
  EXPECT_EQ(l.base.GetHanDansuu(), 1);
  // Two rows of 1.0 m in class 0 at spacing 2.0: 2.0 m, 2 x 1.0 x 10 / 2.0 = 10 per 10 m.
  EXPECT_EQ(l.base.GetTotalLB(0), 2.0);
  EXPECT_EQ(l.base.GetTotalLB10(0), 10.0);
  EXPECT_EQ(l.base.GetDosituL(0, NO_VALUE), 2.0);
  EXPECT_EQ(l.base.GetDosituL10(0, 1.0), 10.0);
  EXPECT_EQ(l.base.GetTotalL(), 2.0);
  EXPECT_EQ(l.base.GetTotalL10(), 10.0);
  // The longest single row, not the sum: both rows are 1.0 m.
  EXPECT_EQ(l.base.GetMaxL(), 1.0);

  // Without links each accessor returns the empty value of its kind: null for records, 0 for
  // counts and the total length, -1 for the steel type, NO_VALUE for the other quantities.
  CGaisanBase unlinked;
  EXPECT_EQ(unlinked.GetDansuu(), 0);
  EXPECT_EQ(unlinked.GetSakkoutyou(0), nullptr);
  EXPECT_EQ(unlinked.GetDataZairyou(5, 0), nullptr);
  EXPECT_EQ(unlinked.GetDataKouzai(0), nullptr);
  EXPECT_EQ(unlinked.GetKouzaiType(0), -1);
  EXPECT_EQ(unlinked.GetTotalLB10(0), NO_VALUE);
  EXPECT_EQ(unlinked.GetTotalL(), 0.0);
  EXPECT_EQ(unlinked.GetSakkoukei(), NO_VALUE);
  EXPECT_EQ(unlinked.GetSpacerPitch(), NO_VALUE);
  EXPECT_EQ(unlinked.GetHanDansuu(), 0);
  // No linked conditions means no spacer pitch, which gives the same least count of 2 as an unset
  // pitch.
  EXPECT_EQ(unlinked.CalcSpacer(4.0), 2);
  EXPECT_EQ(unlinked.CalcKappler(4.0), 0);
}

TEST(GaisanBase, AddKoujihiMakesASummaryRowOrAPricedRow) {
  CGaisanBase b;
  // This call makes the summary form: the unit, quantity and price passed in (m, 3.0, 500) give
  // way to 式, 1.0 and -1, and the second specification and remark are dropped. The amount is taken
  // as passed, not worked out from 3.0 x 500. The next call keeps all its arguments.
  CKoujihiData* s = b.AddKoujihi(b.m_Soukatu.AryKoujihi, "鉄筋挿入工", "削孔工", "k1", "k2", "m", 3.0, 500, 12000,
                                 "r1", "r2", -1, 2, 1);
  CKoujihiData* p = b.AddKoujihi(b.m_Soukatu.AryKoujihi, "", "普通作業員", "k1", "k2", "人", 0.25, 20000, 5000,
                                 "r1", "r2", 0, -1, 0);
  ASSERT_EQ(b.GetDataRows(), 2);
  // The returned pointer is the stored row, so a caller can go on filling it in.
  EXPECT_EQ(b.m_Soukatu.GetAt(0), s);
  EXPECT_EQ(s->Tani, CString("式"));
  EXPECT_EQ(s->Suuryou, 1.0);
  EXPECT_EQ(s->Tanka, -1);
  EXPECT_TRUE(s->Kikaku[1].IsEmpty());
  EXPECT_TRUE(s->Bikou[1].IsEmpty());
  EXPECT_EQ(s->Kingaku, 12000);
  EXPECT_EQ(s->Koumoku, 2);
  EXPECT_EQ(s->IsUtiwake, 1);
  EXPECT_EQ(s->IsDays, 0);
  EXPECT_EQ(p->Tani, CString("人"));
  EXPECT_EQ(p->Suuryou, 0.25);
  EXPECT_EQ(p->Tanka, 20000);
  EXPECT_EQ(p->Kikaku[1], CString("k2"));
  EXPECT_EQ(p->Bikou[1], CString("r2"));
  EXPECT_EQ(p->Syurui, 0);
  b.RemoveAllUti();
  EXPECT_EQ(b.GetDataRows(), 0);
}

TEST(GaisanBase, AssignmentCopiesLinksAndCostFlagsOnly) {
  Linked a;
  a.base.m_Err[1] = 1;
  a.base.m_Err[169] = 1;
  a.base.m_DaysErr[3] = 1;
  a.base.m_Soukatu.Goukei = 5;
  CJoukenSekou own;
  CGaisanBase b;
  b.m_pJoukenSekou = &own;
  b.m_Err[2] = 1;
  // Flag 2 is set in the target beforehand to show that the cost flags are overwritten, not
  // merged. The target keeps its own quantities link, day flags and total, so its m_pJoukenSekou
  // has to be set separately.
  b = a.base;
  EXPECT_EQ(b.m_pJoukenGaisan, &a.jouken);
  EXPECT_EQ(b.GetTables(), a.base.GetTables());
  EXPECT_EQ(b.m_pJoukenSekou, &own);
  EXPECT_EQ(b.m_Err[1], 1);
  EXPECT_EQ(b.m_Err[2], 0);
  EXPECT_EQ(b.m_Err[169], 1);
  EXPECT_EQ(b.m_DaysErr[3], 0);
  EXPECT_EQ(b.GetGoukei(), -1);
}

TEST(EstimateText, MoneyAndValueTexts) {
  struct Money {
    int value, blank;
    const char* text;
  };
  // The second number is the value shown as blank, so 5 with blank 5 gives no text, while -1
  // blanks only a missing total. INT_MIN is listed because its positive counterpart does not fit
  // in an int; negating it as an int would overflow.
  for (const Money& m : {Money{-1, -1, ""}, Money{0, -1, "0"}, Money{999, -1, "999"}, Money{1000, -1, "1,000"},
                         Money{1234567, -1, "1,234,567"}, Money{-1234567, 0, "-1,234,567"},
                         Money{INT_MIN, 0, "-2,147,483,648"}, Money{5, 5, ""},
                         Money{-123456, -1, "-123,456"}})
    EXPECT_EQ(GetKingakuMoji(m.value, m.blank), CString(m.text)) << m.value;
  EXPECT_EQ(GetValueMoji(NO_VALUE, 1, NO_VALUE), CString(""));
  EXPECT_EQ(GetValueMoji(3.14159, 3, NO_VALUE), CString("3.142"));
  EXPECT_EQ(GetValueMoji(2.0, 1, NO_VALUE), CString("2.0"));
  EXPECT_EQ(GetValueMoji(7.0, 0, NO_VALUE), CString("7"));
  EXPECT_EQ(GetValueMoji(1.5, 3, NO_VALUE), CString("1.500"));
  EXPECT_EQ(GetValueMoji(9e32, 0, NO_VALUE).Left(1), CString("9"));  // only -9e32 is the blank
  // The blank is whatever value the caller names, here 0.5, and not only NO_VALUE.
  EXPECT_EQ(GetValueMoji(0.5, 1, 0.5), CString(""));
}

TEST(EstimateText, ErrorMessages) {
  // The ids up to 169 are the indexes of the cost flags: m_Err[117], raised when no spacer pitch
  // is set, has the text of id 117. The texts must match exactly, including the full-width space
  // after the bracket.
  EXPECT_EQ(GetGaisanMessage(1), CString("[国交省積算]　クレーンとドリフタによる削孔工の歩掛が設定されていません。"));
  EXPECT_EQ(GetGaisanMessage(117), CString("スペーサーピッチが入力されていません。"));
  EXPECT_EQ(GetGaisanMessage(151),
            CString("特殊部品が設定されていないか鋼材の公称直径に対応した特殊部品がありません。"));
  EXPECT_EQ(GetGaisanMessage(163), CString("[HALUパネル積算] 対応した削孔径ではありません。"));
  EXPECT_EQ(GetGaisanMessage(501), CString("[市場単価] 鉄筋挿入工の施工量が設定されていません。"));
  EXPECT_EQ(GetGaisanMessage(548), CString("[HALUパネル積算] 対応した削孔径ではありません。"));
  // The crane drill is named rightly in both messages.
  EXPECT_EQ(GetGaisanMessage(120),
            CString("[ｿｲﾙﾈｲﾙ積算]　クレーン式ドリルによる削孔工の歩掛が設定されていません。"));
  EXPECT_EQ(GetGaisanMessage(506),
            CString("[ｿｲﾙﾈｲﾙ積算]　クレーン式ドリルによる削孔工の施工量が設定されていません。"));
  // Unassigned ids hold their number.
  for (int id : {152, 160, 164, 170, 549}) EXPECT_EQ(GetGaisanMessage(id), CString(std::to_string(id)));
  // Each id in both ranges has to give some text, an unassigned one its number, so that a raised
  // flag never shows an empty message.
  for (int id = 1; id <= 169; ++id) EXPECT_FALSE(GetGaisanMessage(id).IsEmpty()) << id;
  for (int id = 501; id <= 549; ++id) EXPECT_FALSE(GetGaisanMessage(id).IsEmpty()) << id;
  // Find returns -1 when the text does not occur; the loop also runs through the ids between the
  // two ranges.
  for (int id = 1; id <= 548; ++id) EXPECT_EQ(GetGaisanMessage(id).Find("クローン"), -1) << id;
}

}  // namespace TALUSK_UNITY_ID
