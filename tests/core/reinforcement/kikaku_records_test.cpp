// The member-spec records (kind, material, nominal size) and the head-part
// records (product, size) as the project file stores them, their copies,
// comparisons and look-ups.
#include <gtest/gtest.h>

#include <string>

#include "core/reinforcement/kikaku_kei.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/kikaku_syu.h"
#include "core/reinforcement/kikaku_version.h"
#include "core/reinforcement/kikaku_zai.h"
#include "core/reinforcement/parts_pac.h"
#include "core/reinforcement/parts_peculiar_zai.h"
#include "tests/core/reinforcement/reinforcement_test_util.h"

using namespace hktest;

namespace {

// The result goes to CKikakuZai::Add, and the tests do not delete it afterwards. m_dAs is fixed at
// 3.0, which appears as the kD3 after the diameter in the expected bytes below; the other values
// stay as constructed.
CKikakuKei* Kei(const char* name, double d) {
  auto* k = new CKikakuKei;
  k->m_strName = name;
  k->m_dD = d;
  k->m_dAs = 3.0;
  return k;
}

CPartsPeculiarKei* PartsKei(double d) {
  auto* k = new CPartsPeculiarKei;
  k->m_dD = d;
  return k;
}

}  // namespace

// Three ways of filling a material are told apart here: construction, operator=, which takes the
// texts but leaves method flags and sizes alone, and Copy, which takes the sizes as well.
TEST(KikakuRecords, MaterialDefaultsAndAssignmentLeavesSizesAndFlags) {
  CKikakuZai z;
  EXPECT_EQ(z.GetSigmaSa(2), NO_VALUE);
  EXPECT_EQ(z.m_dFushokuSiro, 1.0);
  EXPECT_EQ(z.m_nUseFushoku, 1);
  EXPECT_EQ(z.m_nKoho[0], 1);
  EXPECT_EQ(z.m_nKoho[14], 0);

  CKikakuZai src;
  src.m_strName = "S";
  src.m_strBikou = "r";
  src.m_nKoho[3] = 1;
  src.m_nKeiCount = 1;
  src.Add(Kei("D19", 19.1));
  CKikakuZai target;
  // The target holds a size of its own so that the check of index 0 shows whether assignment
  // replaced the list: it must still find X and not D19.
  target.Add(Kei("X", 1.0));
  target.m_nKeiCount = 1;
  target = src;
  EXPECT_EQ(target.m_strName, CString("S"));
  EXPECT_EQ(target.m_strBikou, CString("r"));
  EXPECT_EQ(target.m_nKoho[3], 0);
  EXPECT_EQ(target.GetPtrFromID(0)->m_strName, CString("X"));

  CKikakuZai deep;
  deep.Copy(&src);
  EXPECT_EQ(deep.IsSame(&src), 1);
  // Different pointers mean that Copy made new size objects. The change to m_dW below therefore
  // touches deep alone, and IsSame must notice it inside the size list.
  EXPECT_NE(deep.GetPtrFromID(0), src.GetPtrFromID(0));
  // Look-up by name gives the index or -1. Look-up by index gives null outside the list, here for
  // 1 and -1 with a single size held.
  EXPECT_EQ(deep.GetIDfromName("D19"), 0);
  EXPECT_EQ(deep.GetIDfromName("D22"), -1);
  EXPECT_EQ(deep.GetPtrFromID(1), nullptr);
  EXPECT_EQ(deep.GetPtrFromID(-1), nullptr);
  deep.GetPtrFromID(0)->m_dW = 2.0;
  EXPECT_EQ(deep.IsSame(&src), 0);
}

TEST(KikakuRecords, SizeChecksAndRodRecognition) {
  CKikakuKei k;
  EXPECT_EQ(k.DataCheck(0), 0);  // no name
  k.m_strName = "D22";
  k.m_dD = 22.2;
  k.m_dAs = 3.871;
  EXPECT_EQ(k.DataCheck(0), 1);
  EXPECT_EQ(k.DataCheck(1), 0);  // corrosive values missing
  EXPECT_EQ(k.IsSameNNS490Rod(), 1);
  // Index 1 asks for the value with corrosion, which was not filled in. The answer is NO_VALUE,
  // with no fallback to the uncorroded 22.2.
  EXPECT_EQ(k.Getd(1), NO_VALUE);
  EXPECT_EQ(k.GetAs(0), 3.871);
  CKikakuZai z;
  z.m_strName = "NNSロッド";
  z.m_dSigmaSa[0] = 296.5;
  z.m_dTauSa[0] = 120;
  EXPECT_EQ(z.IsSameNNSRod(), 0);  // corrosion considered
  // Name and stresses stay the same between the two checks, so this flag alone decides whether the
  // material is recognised.
  z.m_nUseFushoku = 0;
  EXPECT_EQ(z.IsSameNNSRod(), 1);
}

TEST(KikakuRecords, MaterialCurrentLayoutDropsRemarksAndMethodFlags) {
  CKikakuZai z;
  z.m_strName = "B";
  z.m_strBikou = "remark";
  z.m_nKoho[5] = 1;
  z.m_dSigmaSa[2] = 3.0;
  z.Add(Kei("D", 2.0));
  // In order: one size, the name, six values of which the third is m_dSigmaSa[2] = 3.0, the
  // default 1.0 of m_dFushokuSiro and the corrosion flag 1. Then comes the size: name, an unset
  // value, diameter 2.0, m_dAs 3.0, three unset values and its steel list. Neither the remark nor
  // flag 5 has a place in these bytes.
  const std::string expected = H({"01000000", S("B"), kNV, kNV, kD3, kNV, kNV, kNV, kD1, "01000000", S("D"), kNV,
                                  kD2, kD3, kNV, kNV, kNV, NewSteelList()});
  EXPECT_EQ(ToHex(StoreAt(z, 1209)), ToHex(expected));
  CKikakuZai back;
  LoadAt(back, expected, 1209);
  EXPECT_EQ(back.m_strBikou, CString(""));
  // Flag 5 was set in z but is not stored, so the loaded material shows the constructed flags: 0
  // on, 5 off.
  EXPECT_EQ(back.m_nKoho[5], 0);
  EXPECT_EQ(back.m_nKoho[0], 1);
  EXPECT_EQ(back.m_nKeiCount, 1);
  ASSERT_EQ(back.GetSize(), 1);
  EXPECT_EQ(back.GetPtrFromID(0)->m_dD, 2.0);
  ExpectEveryTruncationRefused<CKikakuZai>(
      expected, 1209, [](CKikakuZai& x) { x.m_strName = "kept"; },
      [](CKikakuZai& x) { return StoreAt(x, 1209); });
}

TEST(KikakuRecords, OldMaterialLayouts) {
  struct Case {
    int v;
    std::string bytes;
    double sigma0;
    int corrosion;
    const char* remarks;
  };
  // Each layout begins with a size count of zero and the name. Where a value block exists,
  // m_dSigmaSa[0] must come from the first number after the skipped pairs, hence 1.0. In the last
  // case 0C000000 is 12 pairs, so 24 values are passed over. A wrong skip length would put
  // NO_VALUE there.
  const Case cases[] = {
      // 120: no value count (8 pairs), no corrosion flag, no remarks.
      {120, H({"00000000", S("B"), Rep(kNV, 16), kD1, kD2, kD4, kD5, kD0_5}), 1.0, 1, ""},
      // 100: no value block at all.
      {100, H({"00000000", S("B")}), NO_VALUE, 1, ""},
      // 415: a count of 12, corrosion flag and remarks.
      {415, H({"00000000", S("B"), "0C000000", Rep(kNV, 24), kD1, kD2, kD4, kD5, kD0_5, "00000000", S("r")}), 1.0,
       0, "r"},
  };
  for (const Case& c : cases) {
    CKikakuZai z;
    LoadAt(z, c.bytes, c.v);
    EXPECT_EQ(z.m_strName, CString("B")) << c.v;
    EXPECT_EQ(z.m_dSigmaSa[0], c.sigma0) << c.v;
    // The third stress has no value in these layouts and must stay unset.
    EXPECT_EQ(z.m_dSigmaSa[2], NO_VALUE) << c.v;
    EXPECT_EQ(z.m_nUseFushoku, c.corrosion) << c.v;
    EXPECT_EQ(z.m_strBikou, CString(c.remarks)) << c.v;
  }
  // A hostile value count is refused.
  CKikakuZai z;
  testutil::DocVersion dv(415);
  // FFFFFF7F is 2147483647 in little-endian order, and the stream ends right after it. The name
  // "B" has been passed by then, yet it must not reach the object, so values are assigned after
  // the whole record has been read.
  CMemFile f(H({"00000000", S("B"), "FFFFFF7F"}));
  CArchive ar(&f, CArchive::load);
  EXPECT_THROW(z.Serialize(ar), CArchiveException);
  EXPECT_EQ(z.m_strName, CString(""));
}

TEST(KikakuRecords, OldKindSkipsItsValuesBefore104AndReplacesMaterials) {
  CKikakuSyu syu;
  syu.m_strName = "old";
  // At version 100 a block of 29 doubles stands between the kind's name and its first material. It
  // has to be passed over exactly, or the size count and the name "M" would be read from the
  // middle of a number.
  LoadAt(syu, H({"01000000", S("K"), Rep(kD1, 29), "00000000", S("M")}), 100);
  EXPECT_EQ(syu.m_strName, CString("K"));
  ASSERT_EQ(syu.GetSize(), 1);
  // The look-up returns the material held by the kind itself, not a copy, and null for an unknown
  // name.
  EXPECT_EQ(syu.GetZaisitu("M"), syu.GetAt(0));
  EXPECT_EQ(syu.GetZaisitu("N"), nullptr);
  // Reading again replaces what the kind holds: no material twice.
  LoadAt(syu, H({"01000000", S("K"), "00000000", S("N"), Rep(kNV, 6), kD1, "01000000"}), 1209);
  ASSERT_EQ(syu.GetSize(), 1);
  EXPECT_EQ(syu.GetZaisitu("M"), nullptr);
  EXPECT_EQ(syu.GetZaisitu("N"), syu.GetAt(0));

  CKikakuSyu copy;
  copy.Copy(&syu);
  EXPECT_EQ(copy.IsSame(&syu), 1);
  CKikakuSyu named;
  named = syu;  // the name only
  EXPECT_EQ(named.GetSize(), 0);
  EXPECT_EQ(named.m_strName, CString("K"));
}

TEST(KikakuRecords, OldSizeLayoutsPickTheSteelListByVersion) {
  // 154: the oldest steel list, read as its version-78 form.
  // Below 154 there is none; 0 reads the list through the spec-file version.
  CKikakuKei k;
  // A type other than the default is set beforehand, so the 0 expected after loading shows that
  // the old list was replaced and not merely left alone.
  k.m_TankaKouzai.KouzaiType = 2;
  LoadAt(k, H({S("D"), kD1, kD2, kD3, kD4, kD5, kD65}), 153);
  EXPECT_EQ(k.m_strName, CString("D"));
  EXPECT_EQ(k.m_dSakkou, 65.0);
  EXPECT_EQ(k.GetKouzaiType(), 0);  // a new list

  // The spec-file version is shared by the whole process, so it is saved here and put back after
  // the loop; otherwise later tests would run with 106.
  const int savedVer = _talGetKikakuVer();
  _talSetKikakuVer(106);
  CKikakuKei src;
  src.m_strName = "E";
  src.m_TankaKouzai.KouzaiType = 1;
  // Version 0 and 403 write and read the list in the layout of the spec-file
  // version (before 700: the pre-700 list).
  for (int v : {0, 403}) {
    const std::string bytes = StoreAt(src, v);
    // The name "E" takes 2 bytes, a length and one character, and six doubles take 48. The rest is
    // the smallest pre-700 steel list, because 106 is below 700.
    EXPECT_EQ(bytes.size(), 2u + 48u + CTankaKouzai::kMinPre700Bytes) << v;
    CKikakuKei back;
    LoadAt(back, bytes, v);
    EXPECT_EQ(back.IsSame(&src), 1) << v;
  }
  _talSetKikakuVer(savedVer);
}

TEST(PartsRecords, ProductLookUpsAndCopies) {
  CPartsPeculiarZai z;
  z.m_nId = 0;
  z.AddKei(0, PartsKei(19.1));
  z.AddKei(0, PartsKei(22.2));
  z.AddKei(1, PartsKei(28.5));
  // This size lives on the stack, so a list that accepted it would end up holding an object it
  // must not delete.
  CPartsPeculiarKei stray;
  z.AddKei(3, &stray);  // no such list: not taken
  EXPECT_EQ(z.GetSizeKei(0) + z.GetSizeKei(1) + z.GetSizeKei(2), 3);
  // The look-up takes the smallest size not below the one asked for: 20.0 passes over 19.1 and
  // gives 22.2. Above the largest size, or at zero, there is no match.
  EXPECT_EQ(z.GetPartsPeculiarKei(0, 20.0)->m_dD, 22.2);
  EXPECT_EQ(z.GetPartsPeculiarKei(0, 28.7), nullptr);
  EXPECT_EQ(z.GetPartsPeculiarKei(0, 0.0), nullptr);
  EXPECT_EQ(z.GetPartsPeculiarKei(1, 19.1)->m_dD, 28.5);
  EXPECT_EQ(z.GetPartsPeculiarKei(-1, 19.1), nullptr);
  EXPECT_EQ(z.GetKei(2, 0), nullptr);
  EXPECT_EQ(z.GetSizeKei(1), 1);
  EXPECT_EQ(z.GetSizeKei(3), 0);

  CPartsPeculiarZai copy;
  copy.Copy(&z);
  EXPECT_EQ(copy.IsSame(&z), 1);
  // Fetched before the removal because RemoveKei takes the size out of the list without deleting
  // it, and afterwards the list no longer leads to it.
  CPartsPeculiarKei* removed = copy.GetKei(0, 0);
  copy.RemoveKei(0, 0);
  EXPECT_EQ(copy.GetSizeKei(0), 1);
  delete removed;  // the caller's
  EXPECT_EQ(copy.IsSame(&z), 0);
  EXPECT_EQ(z.GetSizeKei(0), 2);
}

TEST(PartsRecords, ProductLayoutBefore1112HoldsOnlyTheFirstList) {
  CPartsPeculiarZai z;
  z.m_nId = 3;
  z.m_strName = "P";
  z.m_strMaker = "not stored";
  z.AddKei(0, PartsKei(2.0));
  z.AddKei(1, PartsKei(3.0));
  // Three list counts (1, 1, 0) come first, then the id 3 and the name, then the sizes list by
  // list. The maker is left out.
  const std::string current =
      H({"01000000 01000000 00000000 03000000", S("P"), kD2, NewPartsList(), kD3, NewPartsList()});
  EXPECT_EQ(ToHex(StoreAt(z, 1209)), ToHex(current));
  CPartsPeculiarZai back;
  LoadAt(back, current, 1209);
  EXPECT_EQ(back.m_strMaker, CString(""));
  EXPECT_EQ(back.GetSizeKei(1), 1);

  CPartsPeculiarZai old;
  // Before 1112 a single count precedes the id, so there is nothing from which the second list
  // could be filled.
  LoadAt(old, H({"01000000 03000000", S("P"), kD2, NewPartsList()}), 1111);
  EXPECT_EQ(old.m_nId, 3);
  EXPECT_EQ(old.GetSizeKei(0), 1);
  EXPECT_EQ(old.GetSizeKei(1), 0);
}

TEST(PartsRecords, PackCopiesAreEqualAndTheSpareIsNotStored) {
  KikakuPac k;
  k.Syu.m_strName = "S";
  k.Zai.m_strName = "Z";
  k.Kei.m_strName = "K";
  k.UseFushoku = 1;
  k.Yobi = 9;
  KikakuPac copy(k);
  EXPECT_EQ(copy.Syu.IsSame(&k.Syu), 1);
  EXPECT_EQ(copy.Zai.IsSame(&k.Zai), 1);
  EXPECT_EQ(copy.Kei.IsSame(&k.Kei), 1);
  EXPECT_EQ(copy.Yobi, 9);
  KikakuPac back;
  // The source holds 9 and the target 5, so the 0 expected after loading can come from neither:
  // reading resets the spare.
  back.Yobi = 5;
  const std::string bytes = StoreAt(k, 1209);
  testutil::DocVersion dv(1209);
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  back.Serialize(ar);
  EXPECT_EQ(back.Yobi, 0);
  EXPECT_EQ(back.UseFushoku, 1);
  EXPECT_EQ(back.Zai.m_strName, CString("Z"));

  PartsPac p;
  p.Zai.m_nId = 1;
  p.Kei.m_dD = 22.2;
  p.NoKei = 1;
  PartsPac q(p);
  EXPECT_TRUE(q.IsSamePart(&p));
  EXPECT_EQ(q.NoKei, 1);
}
