// The construction quantities: filling drilling rows, the sums the
// calculators read, the rows' and the quantities' project-file layouts with
// their legacy steel entry, and deep copies.
#include <gtest/gtest.h>

#include <cmath>

#include "estimate/model/jouken_sekou.h"
#include "tests/estimate/estimate_test_util.h"

using namespace esttest;
using talcost::NO_VALUE;

namespace {

const std::string kSekouEmptyKouzai = "00 00 00 " + kNV + " FFFFFFFF";
const std::string kSekouEmptyZairyou = "00 00 00 FFFFFFFF " + kNV + " 00";
// A priced record "A" at 10 yen, no value, no remarks, and one "P" at 97 yen.
const std::string kZaiA = "01 41 00 00 0A000000 " + kNV + " 00";
const std::string kZaiP = "01 50 00 00 61000000 " + kNV + " 00";

// A drilling row written by hand: lengths 1.0 0 0 0 0, drilling 1.0, gradient
// 0.5 (stored as 1.25 here to tell it apart), bar 1.5, facing 2.0, spacing
// 2.5, diameter 65.
const std::string kRow1209 = Rep(kD0, 0) + kD1 + " " + Rep(kD0, 4) + kD1 + " " + kD1_25 + " " + kD1_5 + " " + kD2 +
                             " " + kD2_5 + " " + kD65;

std::string SekouState(CJoukenSekou& q) { return StoreV(q, 1209); }

CJoukenSekou SekouFilled() {
  CJoukenSekou q;
  q.DeleteSakkoutyou();
  const double soil[5] = {4.0, 5.0, 0, 0, 0};
  q.AddSakkoutyou(10.0, soil, 0.5, 0.2, 2.0, 65.0);
  q.Sakkoukei = 65.0;
  q.Dansuu = 1;
  auto* k = new CKouzai;
  k->KouzaiType = 1;
  k->GetZairyou(CKouzai::kKappler)->SetData("C", "", "", 10, NO_VALUE, "");
  q.AddKouzai(k);
  q.AddNorimen("範囲 1", "N", "", 1.0, 2.0, 3.0, 4.0, 1, 2, 3, 4, 5, 5.0, 6.0, 7.5);
  q.AddAsiba(2.0, 3.0, 6.0);
  q.TyuunyuuPipe.SetData("P", "", "m", 97, NO_VALUE, "");
  q.KapplerPitch = 1.5;
  return q;
}

}  // namespace

TEST(JoukenSekou, AddSakkoutyouPutsTheRoundingDifferenceOnTheLongestClass) {
  CJoukenSekou q;
  q.DeleteSakkoutyou();
  // 3.0004 + 6.9992: running rounded sum 3.0, then 9.999; the longer class
  // takes 10.0 - 9.999: 6.9992 + 0.001 = 7.0002 -> 7.0.
  const double a[5] = {3.0004, 6.9992, 0, 0, 0};
  q.AddSakkoutyou(10.0, a, NO_VALUE, 0.1, 2.0, 65.0);
  const CSakkoutyou* r = q.GetSakkoutyou(0);
  EXPECT_DOUBLE_EQ(r->DosituL[0], 3.0);
  EXPECT_DOUBLE_EQ(r->DosituL[1], 7.0);
  EXPECT_EQ(r->ZenL, 10.0);  // no extra length
  EXPECT_EQ(r->Koubai, NO_VALUE);
  // 4.0 + 5.0 = 9.0 against 10.0: the 5.0 class becomes 6.0.
  const double b[5] = {4.0, 5.0, 0, 0, 0};
  q.AddSakkoutyou(10.0, b, 0.5, 0.1, 2.5, 65.0);
  EXPECT_DOUBLE_EQ(q.GetSakkoutyou(1)->DosituL[1], 6.0);
  EXPECT_DOUBLE_EQ(q.GetSakkoutyou(1)->ZenL, 10.5);
  // Equal longest classes: the first one takes the difference.
  const double c[5] = {4.0, 4.0, 0, 0, 0};
  q.AddSakkoutyou(9.0, c, NO_VALUE, 0.1, 2.0, 65.0);
  EXPECT_DOUBLE_EQ(q.GetSakkoutyou(2)->DosituL[0], 5.0);
  EXPECT_DOUBLE_EQ(q.GetSakkoutyou(2)->DosituL[1], 4.0);
  // Totals: class 1 = 7.0 + 6.0 + 4.0 = 17.0; per 10 m 7*10/2 + 6*10/2.5 + 4*10/2 = 35 + 24 + 20 = 79.
  EXPECT_DOUBLE_EQ(q.GetTotalLB(1), 17.0);
  EXPECT_DOUBLE_EQ(q.GetTotalLB10(1), 79.0);
  EXPECT_DOUBLE_EQ(q.GetTotalLB10(2), 0.0);
  // Sums by bar length: 10.0 matches rows 0 only; NO_VALUE takes all rows.
  EXPECT_DOUBLE_EQ(q.GetDosituL(1, 10.0), 7.0);
  EXPECT_DOUBLE_EQ(q.GetDosituL(1, NO_VALUE), 17.0);
  EXPECT_DOUBLE_EQ(q.GetDosituL(1, 3.3), 0.0);
  EXPECT_DOUBLE_EQ(q.GetDosituL10(1, 10.5), 24.0);
  EXPECT_DOUBLE_EQ(q.GetMaxL(), 10.5);
  EXPECT_DOUBLE_EQ(q.GetTotalL(), 29.5);
  // 10*10/2 + 10.5*10/2.5 + 9*10/2 = 50 + 42 + 45.
  EXPECT_DOUBLE_EQ(q.GetTotalL10(), 137.0);
}

TEST(JoukenSekou, EmptyQuantities) {
  CJoukenSekou q;
  EXPECT_EQ(q.GetMaxL(), 0.0);
  EXPECT_EQ(q.GetTotalAsibaArea(), NO_VALUE);
  EXPECT_EQ(q.GetTotalLB(0), NO_VALUE);
  EXPECT_EQ(q.GetTotalLB10(0), NO_VALUE);
  EXPECT_EQ(q.GetKouzaiType(0), -1);
  EXPECT_EQ(q.GetKouzai(0).Tanka, -1);
  EXPECT_EQ(q.Dansuu, -1);
  EXPECT_EQ(q.KindHan, -1);
  q.AddAsiba(2.0, 3.0, 6.0);
  q.AddAsiba(1.0, 1.0, 1.5);
  EXPECT_DOUBLE_EQ(q.GetTotalAsibaArea(), 7.5);
  q.DeleteSakkoutyou();
  EXPECT_EQ(q.GetTotalLB(4), 0.0);
}

TEST(Sakkoutyou, SlopeGradientClassAndRock) {
  CSakkoutyou r;
  EXPECT_EQ(r.GetKoubaiKubun(), 0);
  struct Case {
    double t;
    int expected;
  } cases[] = {{0.5, 0}, {0.996, 0}, {1.5, 1}, {2.016, 2}, {5.0, 2}};
  for (const Case& c : cases) {
    r.Koubai = std::atan(c.t);
    EXPECT_EQ(r.GetKoubaiKubun(), c.expected) << c.t;
  }
  // At the limits 0.997 and 2.015 (both inside the middle class): the
  // neighbouring angles on either side of the limit, and the limit itself
  // when an angle has exactly that tangent.
  struct Limit {
    double t;
    int below, at, above;
  } limits[] = {{0.997, 0, 1, 1}, {2.015, 1, 1, 2}};
  for (const Limit& l : limits) {
    double g = std::atan(l.t);
    while (std::tan(g) > l.t) g = std::nextafter(g, 0.0);
    while (std::tan(std::nextafter(g, 10.0)) <= l.t) g = std::nextafter(g, 10.0);
    r.Koubai = g;  // the largest angle whose tangent is not above the limit
    EXPECT_EQ(r.GetKoubaiKubun(), std::tan(g) == l.t ? l.at : l.below) << l.t;
    r.Koubai = std::nextafter(g, 10.0);
    EXPECT_EQ(r.GetKoubaiKubun(), l.above) << l.t;
  }
  r.Koubai = 1.5707963268;
  EXPECT_EQ(r.GetKoubaiKubun(), 2);
  EXPECT_FALSE(r.IsRock());
  r.DosituL[3] = 0.001;
  EXPECT_TRUE(r.IsRock());
}

TEST(Sakkoutyou, LayoutByVersion) {
  CSakkoutyou r;
  r.DosituL[0] = 1.0;
  r.SakkouL = 1.0;
  r.Koubai = 1.25;
  r.ZenL = 1.5;
  r.HanAtusa = 2.0;
  r.Pitch = 2.5;
  r.Sakkoukei = 65.0;
  const std::string all = H({kRow1209});
  EXPECT_EQ(ToHex(StoreV(r, 1209)), ToHex(all));
  struct Case {
    int version;
    int doubles;
  } cases[] = {{1114, 11}, {1113, 10}, {415, 10}, {414, 9}, {404, 9}, {403, 8}, {160, 8}, {159, 7}};
  for (const Case& c : cases) {
    CSakkoutyou back;
    LoadV(back, all.substr(0, 8 * c.doubles), c.version);
    EXPECT_EQ(back.Koubai, 1.25);
    EXPECT_EQ(back.ZenL, c.doubles >= 8 ? 1.5 : NO_VALUE) << c.version;
    EXPECT_EQ(back.HanAtusa, c.doubles >= 9 ? 2.0 : NO_VALUE) << c.version;
    EXPECT_EQ(back.Pitch, c.doubles >= 10 ? 2.5 : NO_VALUE) << c.version;
    EXPECT_EQ(back.Sakkoukei, c.doubles >= 11 ? 65.0 : NO_VALUE) << c.version;
  }
}

TEST(Norimen, LayoutByVersion) {
  CNorimen n;
  n.SetData("A", "B", "C", 1.0, 1.25, 1.5, 2.0, 1, 2, 3, 4, 5, 2.5, 3.0, 4.0);
  const std::string all = H({"01 41 01 42 01 43", kD1, kD1_25, kD1_5, kD2, I(1), I(2), I(3), I(4), I(5), kD2_5, kD3,
                             kD4});
  EXPECT_EQ(ToHex(StoreV(n, 1209)), ToHex(all));
  {
    // 901: no third text, no third double, no fifth int, no doubles 5-7.
    CNorimen r;
    LoadV(r, H({"01 41 01 42", kD1, kD1_25, kD2, I(1), I(2), I(3), I(4)}), 901);
    EXPECT_TRUE(r.Moji[2].IsEmpty());
    EXPECT_EQ(r.Value[2], NO_VALUE);
    EXPECT_EQ(r.Value[3], 2.0);
    EXPECT_EQ(r.Kazu[3], 4);
    EXPECT_EQ(r.Kazu[4], -1);
    EXPECT_EQ(r.Value2[0], NO_VALUE);
  }
  {
    // 902: doubles 5 and 6 but not 7; 910 brings doubles 3 and 7.
    CNorimen r;
    LoadV(r, H({"01 41 01 42", kD1, kD1_25, kD2, I(1), I(2), I(3), I(4), kD2_5, kD3}), 902);
    EXPECT_EQ(r.Value2[1], 3.0);
    EXPECT_EQ(r.Value2[2], NO_VALUE);
    CNorimen s;
    LoadV(s, H({"01 41 01 42", kD1, kD1_25, kD1_5, kD2, I(1), I(2), I(3), I(4), kD2_5, kD3, kD4}), 910);
    EXPECT_EQ(s.Value[2], 1.5);
    EXPECT_EQ(s.Value2[2], 4.0);
  }
  {
    // Older layouts: 723 has ints 3 and 4; 556 has no second double.
    CNorimen r;
    LoadV(r, H({"01 41 01 42", kD1, kD1_25, I(1), I(2), I(3), I(4)}), 723);
    EXPECT_EQ(r.Kazu[3], 4);
    CNorimen s;
    LoadV(s, H({"01 41 01 42", kD1, kD1_25, I(1), I(2)}), 722);
    EXPECT_EQ(s.Value[1], 1.25);
    EXPECT_EQ(s.Kazu[2], -1);
    CNorimen t;
    LoadV(t, H({"01 41 01 42", kD1, I(1), I(2)}), 556);
    EXPECT_EQ(t.Value[1], NO_VALUE);
    EXPECT_EQ(t.Kazu[1], 2);
  }
}

TEST(Kouzai, StoredSlotOrder) {
  CKouzai k;
  EXPECT_EQ(k.GetZairyou(CKouzai::kPipe), nullptr);
  EXPECT_EQ(k.GetZairyou(14), nullptr);
  EXPECT_EQ(k.GetZairyou(-1), nullptr);
  EXPECT_EQ(k.GetZairyou(0)->Tanka, -1);
  // Slot 11 (angle pedestal) is stored sixth and slot 6 (nut) eleventh.
  k.GetZairyou(CKouzai::kDaiza)->SetData("A", "", "", 10, NO_VALUE, "");
  k.GetZairyou(CKouzai::kNut)->SetData("P", "", "", 97, NO_VALUE, "");
  k.KouzaiType = 1;
  const std::string bytes = H({"01000000", kSekouEmptyKouzai, Rep(kSekouEmptyZairyou, 5), kZaiA, Rep(kSekouEmptyZairyou, 4), kZaiP,
                               Rep(kSekouEmptyZairyou, 2)});
  EXPECT_EQ(ToHex(StoreV(k, 1209)), ToHex(bytes));
  CKouzai back;
  LoadV(back, bytes, 1209);
  EXPECT_EQ(back.IsSame(k), 1);
  EXPECT_EQ(back.GetZairyou(CKouzai::kNut)->Tanka, 97);
  back.Kouzai.Tanka = 5;  // the steel record plays no part in IsSame
  EXPECT_EQ(back.IsSame(k), 1);
  back.GetZairyou(CKouzai::kBousei)->Tanka = 1;
  EXPECT_EQ(back.IsSame(k), 0);
}

TEST(JoukenSekouArchive, EmptyQuantitiesAtTheCurrentVersion) {
  CJoukenSekou q;
  const std::string bytes = H({"00000000",                       // no drilling rows
                               Rep(kNV + " " + kNV, 5),          // five pairs of totals
                               kNV, "FFFFFFFF", kNV, kNV,        // diameter, tiers -1, nominal diameter, ΣLB
                               "00000000",                       // no steel entries
                               kNV, "FFFFFFFF 00000000 00000000",  // coupler pitch, facing kind, options
                               "00000000 00000000",              // no slope-face rows, no scaffold rows
                               kSekouEmptyZairyou});                  // injection pipe
  EXPECT_EQ(ToHex(StoreV(q, 1209)), ToHex(bytes));
  CJoukenSekou back = SekouFilled();
  LoadV(back, bytes, 1209);
  EXPECT_EQ(back.ArySakkoutyou.GetSize(), 0);
  EXPECT_EQ(back.AryNorimen.GetSize(), 0);
  EXPECT_EQ(back.AryAsiba.GetSize(), 0);
  // Steel entries of a current file are appended to the list held.
  EXPECT_EQ(back.AryKouzai.GetSize(), 1);
}

TEST(JoukenSekouArchive, FilledQuantitiesRoundTripAndRefuseTruncation) {
  CJoukenSekou q = SekouFilled();
  const std::string bytes = StoreV(q, 1209);
  CJoukenSekou back;
  LoadV(back, bytes, 1209);
  EXPECT_EQ(StoreV(back, 1209), bytes);
  EXPECT_EQ(back.GetSakkoutyou(0)->Sakkoukei, 65.0);
  EXPECT_EQ(back.GetKouzaiType(0), 1);
  EXPECT_EQ(back.GetNorimen(0)->Value2[2], 7.5);
  EXPECT_EQ(back.TyuunyuuPipe.Tanka, 97);
  ExpectEveryTruncationRefused<CJoukenSekou>(
      bytes, 1209, [](CJoukenSekou& x) { x = SekouFilled(); }, SekouState);
}

TEST(JoukenSekouArchive, Version1099RepeatsTheLegacySteelEntryPerTier) {
  auto stream = [](int tiers) {
    return H({"01000000", kRow1209.substr(0, 0), Rep(kD0, 5), kD1, kD1_25, kD1_5, kD2, kD2_5,  // one row (10 doubles)
              Rep(kD0 + " " + kD0, 5), kD65, I(tiers), kD12, kD10,  // pairs, diameter 65, tiers, nominal 12, ΣLB 10
              "01000000",                                          // legacy steel type 1
              kD1_5, "02000000 00000000 00000000",                 // coupler pitch, facing kind 2, options
              "00000000 00000000",                                 // no slope-face rows, no scaffold rows
              kSekouEmptyKouzai, kZaiA, Rep(kSekouEmptyZairyou, 4),          // steel record, slots 0-4
              kZaiP,                                               // injection pipe
              Rep(kSekouEmptyZairyou, 7), kZaiA});                      // slots 6-13
  };
  for (int tiers : {3, 0, 1, -5}) {
    CJoukenSekou q = SekouFilled();
    LoadV(q, stream(tiers), 1099);
    const int expected = tiers < 2 ? 1 : tiers;
    ASSERT_EQ(q.AryKouzai.GetSize(), expected) << tiers;
    for (int i = 0; i < expected; ++i) {
      EXPECT_EQ(q.GetKouzaiType(i), 1);
      EXPECT_EQ(q.AryKouzai[i]->GetZairyou(0)->Meisyou, CString("A"));
      EXPECT_EQ(q.AryKouzai[i]->GetZairyou(13)->Meisyou, CString("A"));
      EXPECT_TRUE(q.AryKouzai[i]->GetZairyou(12)->Meisyou.IsEmpty());
    }
    EXPECT_EQ(q.TyuunyuuPipe.Tanka, 97);
    EXPECT_EQ(q.Kei, 12.0);
    EXPECT_EQ(q.KindHan, 2);
    // Before 1114 every row takes the pattern's drilling diameter.
    EXPECT_EQ(q.GetSakkoutyou(0)->Sakkoukei, 65.0);
    EXPECT_EQ(q.AryAsiba.GetSize(), 0);
  }
  // A tier count no pattern has is a damaged file.
  CJoukenSekou q = SekouFilled();
  const std::string before = SekouState(q);
  CMemFile f(stream(2000000000));
  CArchive ar(&f, CArchive::load);
  EXPECT_THROW(q.Serialize(ar, 1099), CArchiveException);
  EXPECT_EQ(SekouState(q), before);
}

TEST(JoukenSekouArchive, OlderLayouts) {
  {
    // 1005: no nominal diameter (kept), 900: no scaffold rows.
    CJoukenSekou q;
    q.Kei = 9.0;
    LoadV(q, H({"00000000", Rep(kD0 + " " + kD0, 5), kD65, I(1), kD10, "00000000", kD1_5,
                "FFFFFFFF 00000000 00000000", "00000000", kSekouEmptyKouzai, Rep(kSekouEmptyZairyou, 14)}),
          900);
    EXPECT_EQ(q.Kei, 9.0);
    EXPECT_EQ(q.SigmaLB10, 10.0);
    EXPECT_EQ(q.AryKouzai.GetSize(), 1);
  }
  {
    // 726: no nominal diameter, no second option, no scaffold rows.
    CJoukenSekou q;
    q.KasanJumoku = 4;
    LoadV(q, H({"00000000", Rep(kD0 + " " + kD0, 5), kD65, I(2), kD10, "05000000", kD1_5, "03000000 01000000",
                "00000000", kSekouEmptyKouzai, Rep(kSekouEmptyZairyou, 5), kZaiP, Rep(kSekouEmptyZairyou, 8)}),
          726);
    EXPECT_EQ(q.KindHan, 3);
    EXPECT_EQ(q.KasanOption, 1);
    EXPECT_EQ(q.KasanJumoku, 4);
    ASSERT_EQ(q.AryKouzai.GetSize(), 2);
    EXPECT_EQ(q.GetKouzaiType(1), 5);  // no folding from 700 on
    EXPECT_EQ(q.TyuunyuuPipe.Meisyou, CString("P"));
  }
  {
    // 414: a spacing for every row and a discarded double; type 6 folds to 1;
    // 403 layout of the legacy entry.
    CJoukenSekou q;
    q.KindHan = 7;
    LoadV(q, H({"01000000", Rep(kD0, 5), kD1, kD1_25, kD1_5, kD2,  // one row of version 414 (9 doubles)
                Rep(kD0 + " " + kD0, 5), kD65, I(1), kD2_5, kD7_5, kD10, "06000000", kD1_5, kSekouEmptyKouzai,
                Rep(kSekouEmptyZairyou, 5), kZaiP, Rep(kSekouEmptyZairyou, 8)}),
          414);
    EXPECT_EQ(q.GetSakkoutyou(0)->Pitch, 2.5);
    EXPECT_EQ(q.GetSakkoutyou(0)->Sakkoukei, 65.0);
    EXPECT_EQ(q.GetKouzaiType(0), 1);
    EXPECT_EQ(q.KindHan, 7);  // no facing before 420
    EXPECT_EQ(q.SigmaLB10, 10.0);
  }
  {
    // 402: slots 0, 2, 3, 4, the pipe, slots 6-13.
    CJoukenSekou q;
    LoadV(q, H({"00000000", Rep(kD0 + " " + kD0, 5), kD65, I(1), kD0, kD0, kD10, "04000000", kD1_5, kSekouEmptyKouzai,
                kZaiA, Rep(kSekouEmptyZairyou, 3), kZaiP, Rep(kSekouEmptyZairyou, 8)}),
          402);
    EXPECT_EQ(q.GetKouzaiType(0), 0);
    EXPECT_EQ(q.AryKouzai[0]->GetZairyou(0)->Meisyou, CString("A"));
    EXPECT_TRUE(q.AryKouzai[0]->GetZairyou(1)->Meisyou.IsEmpty());
    EXPECT_EQ(q.TyuunyuuPipe.Meisyou, CString("P"));
  }
  {
    // 299: slots 0, 2, 3, 6, 7, 8, 10, 11, 12, 13 and no pipe record.
    CJoukenSekou q;
    q.TyuunyuuPipe.SetData("kept", "", "", 1, NO_VALUE, "");
    LoadV(q, H({"00000000", Rep(kD0 + " " + kD0, 5), kD65, I(1), kD0, kD0, kD10, "00000000", kD1_5, kSekouEmptyKouzai,
                Rep(kSekouEmptyZairyou, 3), kZaiA, Rep(kSekouEmptyZairyou, 5), kZaiP}),
          299);
    EXPECT_EQ(q.AryKouzai[0]->GetZairyou(6)->Meisyou, CString("A"));
    EXPECT_EQ(q.AryKouzai[0]->GetZairyou(13)->Meisyou, CString("P"));
    EXPECT_TRUE(q.AryKouzai[0]->GetZairyou(7)->Meisyou.IsEmpty());
    EXPECT_EQ(q.AryKouzai[0]->GetZairyou(9)->Tanka, -1);  // not in this layout
    EXPECT_EQ(q.TyuunyuuPipe.Meisyou, CString("kept"));
  }
}

TEST(JoukenSekouArchive, HostileCountsAreRefused) {
  for (const char* count : {"FFFFFF7F", "FFFFFFFF"}) {
    CJoukenSekou q = SekouFilled();
    const std::string before = SekouState(q);
    CMemFile f(H({count}) + std::string(200, '\0'));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(q.Serialize(ar, 1209), CArchiveException) << count;
    EXPECT_EQ(SekouState(q), before);
  }
}

TEST(JoukenSekou, AssignmentIsDeep) {
  CJoukenSekou a = SekouFilled();
  const std::string before = SekouState(a);
  CJoukenSekou b;
  b = a;
  EXPECT_EQ(SekouState(b), before);
  b.GetSakkoutyou(0)->ZenL = 1.0;
  b.AryKouzai[0]->KouzaiType = 0;
  b.GetNorimen(0)->Moji[0] = "x";
  b.AryAsiba[0]->Menseki = 0.0;
  b.TyuunyuuPipe.Tanka = 0;
  EXPECT_EQ(SekouState(a), before);
}
