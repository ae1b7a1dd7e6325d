// The project-file layouts of the estimate conditions: the default record at
// the current version, every version branch of the reader, the strata and
// steel lists, and refusal of cut or hostile streams.
#include <gtest/gtest.h>

#include "estimate/model/jouken_gaisan.h"
#include "tests/estimate/estimate_test_util.h"

using namespace esttest;
using talcost::NO_VALUE;

namespace {

// The default conditions at version 1209, written out field by field.
const std::string kDefault1209 = H({
    "00000000 00000000 00000000", kNV,                          // KohoType, SekisanKijun, SakkoukeiKotei; Sakkoukei
    "00000000 00000000 00000000 00000000 00000000",             // GenbaJouken, KikaiDobokuTanka, KikaiKensetusyou,
                                                                // KikaiRockBolt, KikaiSoilNails
    "01000000 00000000 02000000 00000000",                      // KikaiNnf 1, KikaiUtn 0, KikaiEsn 2, KikaiEgh 0
    "00000000 00000000",                                        // no strata, no steel items
    "01000000 01000000 01000000 00000000", kNV, "FFFFFFFF",     // IsSiken, IsKikai, IsIsetu, IsAsiba; IsetuKyori; reserved -1
    "00000000 00000000 01000000 00000000 00000000",             // BoringHouhou, Koukabe, SagyouAsiba 1, reserved 0, 0
    "00000000 00000000 03000000 00000000 01000000 00000000",    // BackhowSize, SakkoukiType, TruckCrane 3, NoriTyou,
                                                                // IsWaterSwivel 1, TuriageTakasa
    kNV, kNV, "01000000 00000000",                              // KapplerPitch, SpacerPitch; TyuunyuuPipe 1, Daiza 0
    kNV, kD2, kNV, kNV,                                         // AsibaMenseki, AsibaHaba 2.0, AsibaTakasa, AsibaKeisya
    "00000000 00000000", kD1_5,                                 // DasetuHousiki, SikenCycle; SentoukanTyou 1.5
    "14050000 70170000 00000000", kD1,                          // BitKoteihi 1300, WedgeKakouhi 6000, IsSRType; HoseiKeisuu 1.0
    "01000000", kD0,                                            // AsibaKeisan 1, AsibaHikou 0.0
    "00000000 14000000 1E000000", kNV,                          // KoyomiSitei 0, KadouDays 20, KoyomiDays 30; KoyomiRate
    "00000000",                                                 // UtnHeadOld 0
});

// Segments of a stream in which every field has its own value: ints from
// 101 on, doubles 1.0, 1.25, 1.5, ... in field order.
const std::string kS1 = I(101) + I(102) + I(103) + kD1;                       // KohoType .. Sakkoukei
// Layouts before version 727 begin at SekisanKijun. A reader that still expected KohoType there
// would take 102 for it and read the fields after it four bytes out of place.
const std::string kS1NoKoho = I(102) + I(103) + kD1;                          // no KohoType
// The streams of version 410 and older leave out 104, and those of 400 and older also 108, so
// those tests write the ints one by one instead of using this segment.
const std::string kS2Old = I(104) + I(105) + I(106) + I(107) + I(108);        // GenbaJouken .. KikaiSoilNails
// Each of these four machine ints entered the layout at a version of its own, so each is a
// separate segment that a test can leave out alone.
const std::string kNnf = I(109);
const std::string kUtn = I(110);
const std::string kEsn = I(111);
const std::string kEgh = I(112);
// Two list counts, strata first and steel items second, both zero. The rows of a list follow
// directly after its own count, so a test with items replaces this segment and cannot append to
// it.
const std::string kNoLists = "00000000 00000000";
// The double between 116 and 117 is IsetuKyori, which layouts below version 660 lack. Streams of
// those versions therefore cannot use this segment and write its ints out.
const std::string kS5 = I(113) + I(114) + I(115) + I(116) + kD1_25 + I(117) + I(118) + I(119) + I(120) + I(121) +
                        I(122) + I(123) + I(124) + I(125) + I(126) + I(127) + I(128);
const std::string kS6 = kD1_5 + kD2 + I(129) + I(130) + kD2_5 + kD3 + kD4 + kD5 + I(131) + I(132) + kD6 + I(133) +
                        I(134);
// IsSRType lies between the wedge cost and HoseiKeisuu, not at the end of the record. Streams of
// versions 700 to 730 join kS6 straight to kHosei.
const std::string kSR = I(135);
const std::string kHosei = kD7_5;
// The last three segments follow the growth of the layout: 899 has none of them, 908 has this one,
// 914 and 1006 also have kS8, and 1107 has all three.
const std::string kS7 = I(136) + kD10;
const std::string kS8 = I(137) + I(138) + I(139) + kD12;
const std::string kS9 = I(140);

// Values that a reader must leave alone when its layout lacks the field.
void MarkPrior(CJoukenGaisan& j) {
  // Apart from UtnHeadOld, these marks differ from the default as well as from the segment values.
  // A test can thus tell three outcomes apart: for KikaiEsn, 111 was read, 2 was set as the
  // default and 3 was left alone. UtnHeadOld is marked 0 because older layouts set it to 1.
  j.KohoType = 7;
  j.KikaiNnf = 2;
  j.KikaiUtn = 4;
  j.KikaiEsn = 3;
  j.KikaiEgh = 3;
  j.IsSRType = 1;
  j.WedgeKakouhi = 7777;
  j.BitKoteihi = 5555;
  j.KapplerPitch = 9.0;
  j.NoriTyou = 2;
  j.IsWaterSwivel = 0;
  j.GenbaJouken = 2;
  j.KikaiSoilNails = 3;
  j.HoseiKeisuu = 0.8;
  j.KoyomiSitei = 1;
  j.KadouDays = 22;
  j.KoyomiDays = 31;
  j.KoyomiRate = 1.4;
  j.UtnHeadOld = 0;
  // One old stratum shows what a load does with the list: a stored count of zero must remove it,
  // while a layout without lists must leave it in place.
  CGaisanDosituData d;
  d.PropName = "old";
  j.AddDositu(d);
}

// The fields every layout holds, with the values of the segments above.
void ExpectCommonFields(const CJoukenGaisan& j) {
  // Numbers missing from this run, such as 117, 126 and 127, belong to fields that some layout
  // lacks or overrides. Their expected value depends on the version, so the tests check them on
  // their own.
  EXPECT_EQ(j.SakkoukeiKotei, 103);
  EXPECT_EQ(j.Sakkoukei, 1.0);
  EXPECT_EQ(j.KikaiDobokuTanka, 105);
  EXPECT_EQ(j.KikaiKensetusyou, 106);
  EXPECT_EQ(j.KikaiRockBolt, 107);
  EXPECT_EQ(j.IsSiken, 113);
  EXPECT_EQ(j.IsKikai, 114);
  EXPECT_EQ(j.IsIsetu, 115);
  EXPECT_EQ(j.IsAsiba, 116);
  EXPECT_EQ(j.BoringHouhou, 118);
  EXPECT_EQ(j.Koukabe, 119);
  EXPECT_EQ(j.SagyouAsiba, 120);
  EXPECT_EQ(j.Yobi2, 121);
  EXPECT_EQ(j.Yobi3, 122);
  EXPECT_EQ(j.BackhowSize, 123);
  EXPECT_EQ(j.SakkoukiType, 124);
  EXPECT_EQ(j.TruckCrane, 125);
  EXPECT_EQ(j.TuriageTakasa, 128);
}

// Checks the whole of kS6, so it suits the layouts that hold the block complete, from 699 up.
// Version 560 already lacks the wedge cost and replaces the bit cost, and its test checks single
// fields instead.
void ExpectStep6(const CJoukenGaisan& j) {
  EXPECT_EQ(j.KapplerPitch, 1.5);
  EXPECT_EQ(j.SpacerPitch, 2.0);
  EXPECT_EQ(j.TyuunyuuPipe, 129);
  EXPECT_EQ(j.Daiza, 130);
  EXPECT_EQ(j.AsibaMenseki, 2.5);
  EXPECT_EQ(j.AsibaHaba, 3.0);
  EXPECT_EQ(j.AsibaTakasa, 4.0);
  EXPECT_EQ(j.AsibaKeisya, 5.0);
  EXPECT_EQ(j.DasetuHousiki, 131);
  EXPECT_EQ(j.SikenCycle, 132);
  EXPECT_EQ(j.SentoukanTyou, 6.0);
  EXPECT_EQ(j.BitKoteihi, 133);
  EXPECT_EQ(j.WedgeKakouhi, 134);
}

// The marks are set before the load, so a field that the reader skips comes back with its mark and
// not with a default that might look right by chance.
CJoukenGaisan LoadMarked(const std::string& bytes, int version) {
  CJoukenGaisan j;
  MarkPrior(j);
  LoadV(j, bytes, version);
  return j;
}

// Turns the conditions into their bytes in the current layout, so one string comparison covers the
// stored fields and both lists. The tests of refused streams use it to show that a failed load
// changed nothing.
std::string State(CJoukenGaisan& j) { return StoreV(j, 1209); }

// One stratum "A"/"B", colour 0x00FF8040, class 2.
const std::string kDosituRow = "01 41 01 42 4080FF00 02000000";
// One steel item "S", "Z", "K" with a current-layout steel list: type 1, per
// bar, spare -1, first bar 1.5 m at 1000 yen, the rest empty; first
// attached material "B" at 50 yen.
const std::string kEmptyKouzai = "00 00 00 " + kNV + " FFFFFFFF";
// An attached material without a name has the price -1 (FFFFFFFF), where the filled one below has
// 50 (32000000, low byte first).
const std::string kEmptyZairyou = "00 00 00 FFFFFFFF " + kNV + " 00";
// The counts of bars and materials are fixed and not stored, so the empty records must be present:
// 1 filled and 20 empty steel records make 21, and 1 filled and 12 empty materials make 13. One
// record too few would make the reader take later fields for steel data.
const std::string kKouzaiRow = "01 53 01 5A 01 4B 01000000 01000000 FFFFFFFF 00 00 00 " + kD1_5 + " E8030000 " +
                               Rep(kEmptyKouzai, 20) + "01 42 00 00 32000000 " + kNV + " 00 " +
                               Rep(kEmptyZairyou, 12);

}  // namespace

TEST(JoukenGaisanArchive, DefaultConditionsAtTheCurrentVersion) {
  CJoukenGaisan j;
  // 42 ints of 4 bytes and 12 doubles of 8 bytes give 168 + 96 = 264. The size is asserted first
  // because other tests cut this string at fixed byte offsets.
  ASSERT_EQ(kDefault1209.size(), 264u);  // 42 ints and 12 doubles
  // Comparing as hex text makes a difference readable in the failure message, where the raw
  // strings would print control bytes.
  EXPECT_EQ(ToHex(StoreV(j, 1209)), ToHex(kDefault1209));
  // Writing always uses the current layout.
  EXPECT_EQ(StoreV(j, 500), kDefault1209);
  CJoukenGaisan back;
  // Loading the defaults over marked conditions proves that the reader writes each marked field at
  // this version. Into a fresh object, a forgotten field would already hold its default and pass
  // unnoticed.
  MarkPrior(back);
  LoadV(back, kDefault1209, 1209);
  EXPECT_EQ(StoreV(back, 1209), kDefault1209);
  EXPECT_TRUE(back.AryDositu.IsEmpty());
}

TEST(JoukenGaisanArchive, EveryFieldLandsInItsPlaceAtTheCurrentVersion) {
  // The order of the segments is the layout itself. The ints 101 to 140 and the two counts make
  // the 42 ints of the record. As no two of the numbered ints or of the doubles are equal, two
  // fields swapped in the reader show up as wrong values.
  const std::string bytes = H({kS1, kS2Old, kNnf, kUtn, kEsn, kEgh, kNoLists, kS5, kS6, kSR, kHosei, kS7, kS8, kS9});
  CJoukenGaisan j = LoadMarked(bytes, 1209);
  ExpectCommonFields(j);
  ExpectStep6(j);
  EXPECT_EQ(j.KohoType, 101);
  EXPECT_EQ(j.SekisanKijun, 102);
  EXPECT_EQ(j.GenbaJouken, 104);
  EXPECT_EQ(j.KikaiSoilNails, 108);
  EXPECT_EQ(j.KikaiNnf, 109);
  EXPECT_EQ(j.KikaiUtn, 110);
  EXPECT_EQ(j.KikaiEsn, 111);
  EXPECT_EQ(j.KikaiEgh, 112);
  EXPECT_EQ(j.IsetuKyori, 1.25);
  EXPECT_EQ(j.Yobi1, 117);
  EXPECT_EQ(j.NoriTyou, 126);
  EXPECT_EQ(j.IsWaterSwivel, 127);
  EXPECT_EQ(j.IsSRType, 135);
  EXPECT_EQ(j.HoseiKeisuu, 7.5);
  EXPECT_EQ(j.AsibaKeisan, 136);
  EXPECT_EQ(j.AsibaHikou, 10.0);
  EXPECT_EQ(j.KoyomiSitei, 137);
  EXPECT_EQ(j.KadouDays, 138);
  EXPECT_EQ(j.KoyomiDays, 139);
  EXPECT_EQ(j.KoyomiRate, 12.0);
  EXPECT_EQ(j.UtnHeadOld, 140);
  EXPECT_TRUE(j.AryDositu.IsEmpty());  // the old strata were replaced
  // Storing it again gives the same bytes.
  EXPECT_EQ(StoreV(j, 1209), bytes);
}

TEST(JoukenGaisanArchive, CurrentLayoutVersionGates) {
  // The part that all versions in this test share. The machine ints before it and the segments
  // after it are what the gates switch.
  const std::string tail = kNoLists + kS5 + kS6 + kSR + kHosei;
  {
    SCOPED_TRACE(1107);
    // 1107: no Eagle Hold machine, which takes its default.
    CJoukenGaisan j = LoadMarked(H({kS1, kS2Old, kNnf, kUtn, kEsn, tail, kS7, kS8, kS9}), 1107);
    // The ES-net machine is read as 111 here and at 1006 but is absent at 914, so its gate lies
    // between 914 and 1006.
    EXPECT_EQ(j.KikaiEsn, 111);
    // The mark was 3, so the 0 shows that the reader sets a default for the absent machine instead
    // of keeping the earlier value.
    EXPECT_EQ(j.KikaiEgh, 0);
    EXPECT_EQ(j.UtnHeadOld, 140);
  }
  {
    SCOPED_TRACE(914);
    // 914: neither the ES-net nor the Eagle Hold machine.
    CJoukenGaisan j = LoadMarked(H({kS1, kS2Old, kNnf, kUtn, tail, kS7, kS8}), 914);
    EXPECT_EQ(j.KikaiEsn, 2);
    EXPECT_EQ(j.KikaiEgh, 0);
    EXPECT_EQ(j.KikaiUtn, 110);
    EXPECT_EQ(j.KoyomiRate, 12.0);
    // Both the mark and the default of a new object are 0, so the 1 can come from the reader
    // alone. Conditions from files without the flag thus differ from newly made ones.
    EXPECT_EQ(j.UtnHeadOld, 1);
  }
  {
    SCOPED_TRACE(1006);
    // 1006: no head-material flag, which becomes 1.
    CJoukenGaisan j = LoadMarked(H({kS1, kS2Old, kNnf, kUtn, kEsn, tail, kS7, kS8}), 1006);
    EXPECT_EQ(j.UtnHeadOld, 1);
    EXPECT_EQ(j.KoyomiRate, 12.0);
  }
  {
    SCOPED_TRACE(908);
    // 908: no calendar-day fields; they keep their values.
    CJoukenGaisan j = LoadMarked(H({kS1, kS2Old, kNnf, kUtn, tail, kS7}), 908);
    // This pair, 908 with the scaffold mode and 899 without it, encloses the gate of kS7.
    EXPECT_EQ(j.AsibaKeisan, 136);
    // Unlike the absent machines, the calendar fields get no default from the reader. A caller
    // that loads into a used object keeps that object's days and rate.
    EXPECT_EQ(j.KoyomiSitei, 1);
    EXPECT_EQ(j.KadouDays, 22);
    EXPECT_EQ(j.KoyomiDays, 31);
    EXPECT_EQ(j.KoyomiRate, 1.4);
    EXPECT_EQ(j.UtnHeadOld, 1);
  }
  {
    SCOPED_TRACE(899);
    // 899: no scaffold mode either: mode 0 and relative height 0.0.
    CJoukenGaisan j = LoadMarked(H({kS1, kS2Old, kNnf, kUtn, tail}), 899);
    // The default of a new object is mode 1, so a file without the field must set 0 explicitly to
    // be read as the other mode.
    EXPECT_EQ(j.AsibaKeisan, 0);
    EXPECT_EQ(j.AsibaHikou, 0.0);
    EXPECT_EQ(j.IsSRType, 135);
    EXPECT_EQ(j.HoseiKeisuu, 7.5);
    ExpectCommonFields(j);
    ExpectStep6(j);
  }
}

TEST(JoukenGaisanArchive, Standard3BecomesZeroBefore1031) {
  // The stream holds the ES-net machine and the head-material flag but not the Eagle Hold machine,
  // which suits both 1030 and 1031. The two loads therefore differ in nothing but the version
  // number.
  const std::string rest = H({I(103), kD1, kS2Old, kNnf, kUtn, kEsn, kNoLists, kS5, kS6, kSR, kHosei, kS7, kS8, kS9});
  const std::string kohoAnd3 = H({I(101), I(3)});
  // The same bytes give 0 at 1030 and 3 at 1031, so the change depends on the version alone.
  // Moving the limit by one would change the standard of files written at either version.
  EXPECT_EQ(LoadMarked(kohoAnd3 + rest, 1030).SekisanKijun, 0);
  EXPECT_EQ(LoadMarked(kohoAnd3 + rest, 1031).SekisanKijun, 3);
  // Standards other than 3 are kept.
  EXPECT_EQ(LoadMarked(H({I(101), I(5)}) + rest, 1030).SekisanKijun, 5);
}

TEST(JoukenGaisanArchive, Versions700To730) {
  const std::string tail = kNoLists + kS5 + kS6 + kHosei;  // no SR flag, nothing after HoseiKeisuu
  // The versions come in pairs around each gate: KohoType appears at 727, KikaiNnf at 728 and
  // KikaiUtn at 722. The ends 700 and 730 are included as well.
  struct Case {
    int version;
    bool koho, nnf, utn;
  } cases[] = {{730, true, true, true}, {728, true, true, true}, {727, true, false, true},
               {726, false, false, true}, {722, false, false, true}, {721, false, false, false},
               {700, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    // The optional ints are joined in stored order, KikaiNnf before KikaiUtn. Version 727 has the
    // second without the first, so its int must land in KikaiUtn.
    std::string s = c.koho ? kS1 : kS1NoKoho;
    s += " " + kS2Old;
    if (c.nnf) s += " " + kNnf;
    if (c.utn) s += " " + kUtn;
    CJoukenGaisan j = LoadMarked(H({s, tail}), c.version);
    ExpectCommonFields(j);
    ExpectStep6(j);
    // An absent KohoType keeps its mark 7 here, whereas version 699 sets it to 0.
    EXPECT_EQ(j.KohoType, c.koho ? 101 : 7);
    EXPECT_EQ(j.SekisanKijun, 102);
    EXPECT_EQ(j.GenbaJouken, 104);
    EXPECT_EQ(j.KikaiSoilNails, 108);
    EXPECT_EQ(j.KikaiNnf, c.nnf ? 109 : 2);
    EXPECT_EQ(j.KikaiUtn, c.utn ? 110 : 4);
    // The four machines are treated differently when absent: KikaiNnf and KikaiUtn keep what they
    // held, while KikaiEsn and KikaiEgh are set to 2 and 0.
    EXPECT_EQ(j.KikaiEsn, 2);
    EXPECT_EQ(j.KikaiEgh, 0);
    EXPECT_EQ(j.IsetuKyori, 1.25);
    EXPECT_EQ(j.Yobi1, 117);
    EXPECT_EQ(j.IsSRType, 1);  // absent: kept
    EXPECT_EQ(j.HoseiKeisuu, 7.5);
    EXPECT_EQ(j.AsibaKeisan, 0);
    // This range leaves the relative height without a value, while both neighbours, 699 and 899,
    // end with 0.0. A reader that merged these branches would lose the difference.
    EXPECT_EQ(j.AsibaHikou, NO_VALUE);
    EXPECT_EQ(j.UtnHeadOld, 1);
    EXPECT_EQ(j.KoyomiRate, 1.4);  // absent: kept
    EXPECT_TRUE(j.AryDositu.IsEmpty());
  }
  // A stored standard 3 is read as 0 here too.
  CJoukenGaisan j = LoadMarked(H({I(101), I(3), I(103), kD1, kS2Old, kNnf, kUtn, tail}), 730);
  EXPECT_EQ(j.SekisanKijun, 0);
}

TEST(JoukenGaisanArchive, Version699) {
  // Everything of the layout before 700, from version 660 on.
  const std::string bytes = H({I(102), I(103), kD1, I(104), I(105), I(106), I(107), I(108), kNoLists, I(113),
                               I(114), I(115), I(116), kD1_25, I(117), I(118), I(119), I(120), I(121), I(122), I(123),
                               I(124), I(125), I(126), I(127), I(128), kS6, kHosei});
  // With both lists empty these bytes equal the version 700 stream of the test above. The branch
  // is told by the version number alone, and it shows in KohoType and AsibaHikou, and in the
  // layout of steel items once there are any.
  CJoukenGaisan j = LoadMarked(bytes, 699);
  ExpectCommonFields(j);
  ExpectStep6(j);
  EXPECT_EQ(j.KohoType, 0);
  EXPECT_EQ(j.SekisanKijun, 102);
  EXPECT_EQ(j.GenbaJouken, 104);
  EXPECT_EQ(j.KikaiSoilNails, 108);
  EXPECT_EQ(j.KikaiNnf, 2);
  EXPECT_EQ(j.KikaiUtn, 4);
  EXPECT_EQ(j.KikaiEsn, 2);
  EXPECT_EQ(j.KikaiEgh, 0);
  EXPECT_EQ(j.IsetuKyori, 1.25);
  EXPECT_EQ(j.Yobi1, 117);
  EXPECT_EQ(j.NoriTyou, 126);
  EXPECT_EQ(j.IsWaterSwivel, 127);
  EXPECT_EQ(j.IsSRType, 1);
  EXPECT_EQ(j.HoseiKeisuu, 7.5);
  EXPECT_EQ(j.AsibaKeisan, 0);
  EXPECT_EQ(j.AsibaHikou, 0.0);
  EXPECT_EQ(j.UtnHeadOld, 1);
}

TEST(JoukenGaisanArchive, Version560ReplacesTheBitCost) {
  // No relocation length (below 660: 10.0), no wedge cost (below 571).
  const std::string bytes = H({I(1), I(103), kD1, I(104), I(105), I(106), I(107), I(108), kNoLists, I(113), I(114),
                               I(115), I(116), I(117), I(118), I(119), I(120), I(121), I(122), I(123), I(124),
                               I(125), I(126), I(127), I(128), kD1_5, kD2, I(129), I(130), kD2_5, kD3, kD4, kD5,
                               I(131), I(132), kD6, I(133), kHosei});
  CJoukenGaisan j = LoadMarked(bytes, 560);
  EXPECT_EQ(j.SekisanKijun, 1);
  // The length is not in the stream, and 10.0 is neither the default (no value) nor a segment
  // value, so the reader supplies it itself.
  EXPECT_EQ(j.IsetuKyori, 10.0);
  // The stream does hold a bit cost, 133. The reader has to consume it to stay in step, but the
  // value it leaves is 1600.
  EXPECT_EQ(j.BitKoteihi, 1600);
  // The absent wedge cost keeps its mark. The bit cost next to it is overwritten although it is
  // present, so the two must not be handled alike.
  EXPECT_EQ(j.WedgeKakouhi, 7777);
  EXPECT_EQ(j.SentoukanTyou, 6.0);
  EXPECT_EQ(j.HoseiKeisuu, 7.5);
}

TEST(JoukenGaisanArchive, Version410ShiftsTheOldStandardNumbers) {
  struct Case {
    // The cases fix the order of two rules. Standard 3 becomes 0 first and the shift by one
    // follows, so 3 ends as 1 and 2 ends as 3. With the shift first, 2 would become 3 and then be
    // cleared to 0.
    int stored, expected;
  } cases[] = {{0, 1}, {2, 3}, {3, 1}, {4, 5}};
  for (const Case& c : cases) {
    // No site condition and no correction coefficient (below 420).
    const std::string bytes = H({I(c.stored), I(103), kD1, I(105), I(106), I(107), I(108), kNoLists, I(113),
                                 I(114), I(115), I(116), I(117), I(118), I(119), I(120), I(121), I(122), I(123),
                                 I(124), I(125), I(126), I(127), I(128), kD1_5, kD2, I(129), I(130), kD2_5, kD3,
                                 kD4, kD5, I(131), I(132), kD6, I(133)});
    CJoukenGaisan j = LoadMarked(bytes, 410);
    EXPECT_EQ(j.SekisanKijun, c.expected) << "stored " << c.stored;
    // The absent site condition and correction coefficient keep their marks 2 and 0.8, so a load
    // into a used object carries these two over.
    EXPECT_EQ(j.GenbaJouken, 2);
    EXPECT_EQ(j.KikaiSoilNails, 108);
    EXPECT_EQ(j.HoseiKeisuu, 0.8);
    EXPECT_EQ(j.BitKoteihi, 1600);
    ExpectCommonFields(j);
  }
}

TEST(JoukenGaisanArchive, Version400And299And162And157) {
  {
    // 400: no soil-nail machine and none of the scaffold and soil-nail
    // block; the reserved int becomes -1.
    const std::string bytes = H({I(0), I(103), kD1, I(105), I(106), I(107), kNoLists, I(113), I(114), I(115),
                                 I(116), I(117), I(118), I(119), I(120), I(121), I(122), I(123), I(124), I(125),
                                 I(126), I(127), I(128), kD1_5, kD2, I(129), I(130)});
    CJoukenGaisan j = LoadMarked(bytes, 400);
    ExpectCommonFields(j);
    EXPECT_EQ(j.KikaiSoilNails, 3);
    // The int 117 is in the stream and has to be read past, yet its value is dropped in favour of
    // -1.
    EXPECT_EQ(j.Yobi1, -1);
    // The replacement by 1600 belongs to layouts that store a bit cost. This one ends before it,
    // so the mark 5555 stays.
    EXPECT_EQ(j.BitKoteihi, 5555);
    EXPECT_EQ(j.SpacerPitch, 2.0);
    EXPECT_EQ(j.AsibaHaba, 2.0);  // default kept
  }
  {
    // 299: no spacer pitch, grout pipe or base: 2.5, 1 and 0.
    const std::string bytes = H({I(0), I(103), kD1, I(105), I(106), I(107), kNoLists, I(113), I(114), I(115),
                                 I(116), I(117), I(118), I(119), I(120), I(121), I(122), I(123), I(124), I(125),
                                 I(126), I(127), I(128), kD1_5});
    CJoukenGaisan j = LoadMarked(bytes, 299);
    EXPECT_EQ(j.KapplerPitch, 1.5);
    // The reader sets 2.5 here. A new object has no spacer pitch at all, so this value must not be
    // taken for the general default.
    EXPECT_EQ(j.SpacerPitch, 2.5);
    EXPECT_EQ(j.TyuunyuuPipe, 1);
    EXPECT_EQ(j.Daiza, 0);
  }
  {
    // 162: no slope-length class, water swivel or coupler pitch.
    const std::string bytes = H({I(0), I(103), kD1, I(105), I(106), I(107), kNoLists, I(113), I(114), I(115),
                                 I(116), I(117), I(118), I(119), I(120), I(121), I(122), I(123), I(124), I(125),
                                 I(128)});
    // The stream goes from 125 straight to 128. If the reader still expected the slope-length
    // class or the water swivel, 128 would land in NoriTyou and the stream would then run out.
    CJoukenGaisan j = LoadMarked(bytes, 162);
    ExpectCommonFields(j);
    EXPECT_EQ(j.NoriTyou, 2);
    EXPECT_EQ(j.IsWaterSwivel, 0);
    EXPECT_EQ(j.KapplerPitch, 9.0);
    // The old numbering applies here too: the stored 0 is shifted to 1, as at version 410.
    EXPECT_EQ(j.SekisanKijun, 1);
  }
  {
    // 157: no lists; the strata held before stay.
    const std::string bytes = H({I(0), I(103), kD1, I(105), I(106), I(107), I(113), I(114), I(115), I(116),
                                 I(117), I(118), I(119), I(120), I(121), I(122), I(123), I(124), I(125), I(128)});
    CJoukenGaisan j = LoadMarked(bytes, 157);
    ExpectCommonFields(j);
    // With no count in the stream the reader must not empty the list, in contrast to a stored
    // count of zero. The size is asserted before the first element is read.
    ASSERT_EQ(j.AryDositu.GetSize(), 1);
    EXPECT_EQ(j.AryDositu[0]->PropName, CString("old"));
  }
}

TEST(JoukenGaisanArchive, StrataAndSteelItemsAtTheCurrentVersion) {
  // The first four strings repeat the start of the default record up to the lists. Then each list
  // has the count 1 followed by its single row.
  const std::string bytes = H({"00000000 00000000 00000000", kNV, "00000000 00000000 00000000 00000000 00000000",
                               "01000000 00000000 02000000 00000000", "01000000", kDosituRow, "01000000",
                               kKouzaiRow});
  // The offset is 12 + 8 + 36 + 8 = 64 bytes: three ints, Sakkoukei, nine ints from GenbaJouken to
  // KikaiEgh and the two counts. The tail therefore starts at IsSiken.
  const std::string tail = kDefault1209.substr(4 * 3 + 8 + 4 * 9 + 8);
  CJoukenGaisan j;
  MarkPrior(j);
  LoadV(j, bytes + tail, 1209);
  ASSERT_EQ(j.AryDositu.GetSize(), 1);
  EXPECT_EQ(j.AryDositu[0]->PropName, CString("A"));
  EXPECT_EQ(j.AryDositu[0]->PropText, CString("B"));
  // The bytes 40 80 FF 00 are stored low byte first and give 0x00FF8040.
  EXPECT_EQ(j.AryDositu[0]->PropColor, 0x00FF8040u);
  EXPECT_EQ(j.AryDositu[0]->DosituKubun, 2);
  ASSERT_EQ(j.AryKouzai.GetSize(), 1);
  const CGaisanKouzaiData& k = *j.AryKouzai[0];
  EXPECT_EQ(k.SyubetuName, CString("S"));
  EXPECT_EQ(k.ZaiName, CString("Z"));
  EXPECT_EQ(k.KeiName, CString("K"));
  EXPECT_EQ(k.Kouzai.KouzaiType, 1);
  EXPECT_EQ(k.Kouzai.TankaTani, 1);
  EXPECT_EQ(k.Kouzai.KouzaiHon[0].Nagasa, 1.5);
  EXPECT_EQ(k.Kouzai.KouzaiHon[0].Tanka, 1000);
  EXPECT_EQ(k.Kouzai.Fuzoku[0].Meisyou, CString("B"));
  EXPECT_EQ(k.Kouzai.Fuzoku[0].Tanka, 50);
  EXPECT_EQ(j.GetKouzaiType(), 1);
  // Writing back must give the same bytes, which also covers the empty steel and material records
  // that no line above looks at.
  EXPECT_EQ(StoreV(j, 1209), bytes + tail);
}

TEST(JoukenGaisanArchive, SteelItemsOfOlderVersions) {
  {
    // 699: the steel list in the layout before 700 (a stored type 5 is standard).
    const std::string item = "01 53 01 5A 01 4B 05000000 00000000 FFFFFFFF " + Rep("00000000", 13) +
                             Rep(kEmptyKouzai, 21);
    // The second count is 1, and the item stands directly after it. Apart from the item, this is
    // the version 699 stream with the standard 0.
    const std::string bytes = H({I(0), I(103), kD1, I(104), I(105), I(106), I(107), I(108), "00000000 01000000",
                                 item, I(113), I(114), I(115), I(116), kD1_25, I(117), I(118), I(119), I(120),
                                 I(121), I(122), I(123), I(124), I(125), I(126), I(127), I(128), kS6, kHosei});
    CJoukenGaisan j = LoadMarked(bytes, 699);
    ASSERT_EQ(j.AryKouzai.GetSize(), 1);
    // The stored type is 5, so the 0 shows the conversion to the standard type and not a plain
    // copy.
    EXPECT_EQ(j.AryKouzai[0]->Kouzai.KouzaiType, 0);
    EXPECT_EQ(j.AryKouzai[0]->KeiName, CString("K"));
    EXPECT_TRUE(j.AryDositu.IsEmpty());
  }
  {
    // 402: the oldest steel-list layout of version 402 (twelve discarded ints,
    // twenty-one steel records).
    const std::string item = "01 53 01 5A 01 4B 01000000 00000000 FFFFFFFF " + Rep("00000000", 12) +
                             Rep(kEmptyKouzai, 20) + "01 4D 00 00 " + kD1 + " 2C010000";
    // Around the item the layout is that of version 410: a soil-nail machine, but no site
    // condition, no relocation length and no correction coefficient.
    const std::string bytes = H({I(0), I(103), kD1, I(105), I(106), I(107), I(108), "00000000 01000000", item,
                                 I(113), I(114), I(115), I(116), I(117), I(118), I(119), I(120), I(121), I(122),
                                 I(123), I(124), I(125), I(126), I(127), I(128), kD1_5, kD2, I(129), I(130), kD2_5,
                                 kD3, kD4, kD5, I(131), I(132), kD6, I(133)});
    CJoukenGaisan j = LoadMarked(bytes, 402);
    ASSERT_EQ(j.AryKouzai.GetSize(), 1);
    EXPECT_EQ(j.AryKouzai[0]->Kouzai.KouzaiType, 1);
    // The twenty-first steel record goes to KouzaiM and not into the row of bars. Its price 2C 01
    // 00 00 is 0x012C = 300.
    EXPECT_EQ(j.AryKouzai[0]->Kouzai.KouzaiM.Tanka, 300);
  }
}

TEST(JoukenGaisanArchive, CutStreamsAreRefusedWithoutAChange) {
  // One stratum and one steel item put cuts inside strings, counts and rows as well as between the
  // plain fields.
  const std::string current = H({"00000000 00000000 00000000", kNV, "00000000 00000000 00000000 00000000 00000000",
                                 "01000000 00000000 02000000 00000000", "01000000", kDosituRow, "01000000",
                                 kKouzaiRow}) +
                              kDefault1209.substr(4 * 3 + 8 + 4 * 9 + 8);
  auto make = [](CJoukenGaisan& j) {
    MarkPrior(j);
    // Both lists hold something before the load, since MarkPrior adds a stratum. A reader that
    // emptied a list or assigned a field before the stream proved complete would change State.
    CGaisanKouzaiData k;
    k.KeiName = "kept";
    j.AddKouzai(k);
  };
  ExpectEveryTruncationRefused<CJoukenGaisan>(current, 1209, make, State);
  // The older layouts have reading paths of their own, so the rule that a failed load leaves the
  // object alone is tested for 730 and 410 as well.
  const std::string v730 = H({kS1, kS2Old, kNnf, kUtn, "01000000", kDosituRow, "00000000", kS5, kS6, kHosei});
  ExpectEveryTruncationRefused<CJoukenGaisan>(v730, 730, make, State);
  const std::string v410 = H({I(2), I(103), kD1, I(105), I(106), I(107), I(108), "01000000", kDosituRow,
                              "00000000", I(113), I(114), I(115), I(116), I(117), I(118), I(119), I(120), I(121),
                              I(122), I(123), I(124), I(125), I(126), I(127), I(128), kD1_5, kD2, I(129), I(130),
                              kD2_5, kD3, kD4, kD5, I(131), I(132), kD6, I(133)});
  ExpectEveryTruncationRefused<CJoukenGaisan>(v410, 410, make, State);
}

TEST(JoukenGaisanArchive, HostileListCountsAreRefusedBeforeAllocating) {
  // Read low byte first, the counts are 2147483647, -1 and 16777216. The last is a plausible
  // positive number, but the 204 bytes left after it cannot hold that many strata.
  for (const char* count : {"FFFFFF7F", "FFFFFFFF", "00000001"}) {
    const std::string bytes =
        H({"00000000 00000000 00000000", kNV, "00000000 00000000 00000000 00000000 00000000",
           "01000000 00000000 02000000 00000000", count}) +
        kDefault1209.substr(4 * 3 + 8 + 4 * 9 + 4);
    CJoukenGaisan j;
    MarkPrior(j);
    const std::string before = State(j);
    // The archive is built by hand because the exception itself is the expected result and the
    // object must be compared afterwards.
    CMemFile f(bytes);
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(j.Serialize(ar, 1209), CArchiveException) << count;
    EXPECT_EQ(State(j), before);
  }
}
