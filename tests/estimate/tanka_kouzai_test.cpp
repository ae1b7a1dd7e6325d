// The steel price list: the current, pre-700 and oldest layouts, the folding
// of old steel types and the comparison.
#include <gtest/gtest.h>

#include "estimate/model/tanka_kouzai.h"
#include "estimate/model/tanka_version.h"
#include "tests/estimate/estimate_test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using namespace esttest;
using talcost::NO_VALUE;

namespace {

// Empty steel record: three empty texts, length NO_VALUE, price -1.
const std::string kEmptyKouzai = "00 00 00 " + kNV + " FFFFFFFF";
// Empty priced record: three empty texts, price -1, value NO_VALUE, empty remarks.
const std::string kEmptyZairyou = "00 00 00 FFFFFFFF " + kNV + " 00";

std::string StoreKkk(CTankaKouzai& t) {
  CMemFile f;
  {
    CArchive ar(&f, CArchive::store);
    t.Serializekkk(ar, 0);
  }
  return f.GetBytes();
}

void LoadOld(CTankaKouzai& t, const std::string& bytes, int v) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  t.Serialize_Old(ar, v);
  EXPECT_EQ(ar.Remaining(), 0u);
}

// A list with something in every part, to see what a reader leaves alone.
CTankaKouzai Marked() {
  CTankaKouzai t;
  for (int i = 0; i < CTankaKouzai::kHonCount; ++i) t.KouzaiHon[i].SetData("H", "", "", 100 + i, 1.0 + i);
  t.KouzaiM.SetData("M", "", "m", 900, 1.0);
  t.Fuzoku[CTankaKouzai::kSheath].SetData("S", "", "", 50, NO_VALUE, "");
  return t;
}

}  // namespace

TEST(TankaKouzai, NewListAndItsCurrentLayout) {
  CTankaKouzai t;
  EXPECT_EQ(t.KouzaiType, 0);
  EXPECT_EQ(t.TankaTani, 0);
  EXPECT_EQ(t.Yobi, -1);
  // Type 0, per metre, spare -1, twenty-one steel records, thirteen materials: 535 bytes.
  const std::string expected =
      H({"00000000 00000000 FFFFFFFF", Rep(kEmptyKouzai, 21), Rep(kEmptyZairyou, 13)});
  ASSERT_EQ(expected.size(), 535u);
  EXPECT_EQ(ToHex(StoreKkk(t)), ToHex(expected));
  // Serialize at any version from 700 gives the same bytes.
  EXPECT_EQ(StoreV(t, 1209), expected);
  EXPECT_EQ(StoreV(t, 700), expected);
}

TEST(TankaKouzai, CurrentLayoutRoundTripsAndRefusesTruncation) {
  CTankaKouzai t = Marked();
  t.KouzaiType = 1;
  t.TankaTani = 1;
  t.Yobi = 7;
  const std::string bytes = StoreV(t, 1209);
  CTankaKouzai back;
  LoadV(back, bytes, 1209);
  EXPECT_EQ(back.IsSame(t), 1);
  EXPECT_EQ(back.KouzaiHon[19].Tanka, 119);
  EXPECT_EQ(back.KouzaiM.Meisyou, CString("M"));
  EXPECT_EQ(StoreV(back, 1209), bytes);
  ExpectEveryTruncationRefused<CTankaKouzai>(
      bytes, 1209, [](CTankaKouzai& x) { x.KouzaiHon[0].Tanka = 42; },
      [](CTankaKouzai& x) { return StoreV(x, 1209); });
}

TEST(TankaKouzai, Version699WritesThirteenZerosAndNoMaterials) {
  CTankaKouzai t;
  t.Fuzoku[0].SetData("B", "", "", 10, NO_VALUE, "");
  const std::string expected =
      H({"00000000 00000000 FFFFFFFF", Rep("00000000", 13), Rep(kEmptyKouzai, 21)});
  EXPECT_EQ(ToHex(StoreV(t, 699)), ToHex(expected));
}

TEST(TankaKouzai, Pre700ReadFoldsOldTypesAndKeepsTheMaterials) {
  struct Case {
    int stored;
    int expected;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 0}, {5, 0}, {6, 1}, {7, 7}};
  for (const Case& c : cases) {
    CTankaKouzai t = Marked();
    // The thirteen ints are discarded whatever they hold.
    const std::string bytes = H({I(c.stored), "01000000", "05000000", Rep("07000000", 13),
                                 "01 41 00 00", kD2_5, "F4010000", Rep(kEmptyKouzai, 20)});
    LoadV(t, bytes, 699);
    EXPECT_EQ(t.KouzaiType, c.expected) << "stored " << c.stored;
    EXPECT_EQ(t.TankaTani, 1);
    EXPECT_EQ(t.Yobi, 5);
    EXPECT_EQ(t.KouzaiHon[0].Meisyou, CString("A"));
    EXPECT_EQ(t.KouzaiHon[0].Nagasa, 2.5);
    EXPECT_EQ(t.KouzaiHon[1].Tanka, -1);
    EXPECT_EQ(t.KouzaiM.Tanka, -1);
    EXPECT_EQ(t.Fuzoku[CTankaKouzai::kSheath].Meisyou, CString("S"));
  }
}

TEST(TankaKouzai, OldestLayoutOfVersion78HasFourFieldRecords) {
  _talSetTankaVer(1100);
  CTankaKouzai t = Marked();
  // Type, price unit, spare, ten discarded ints, one discarded real, ten steel
  // records and twenty priced records of four fields each: 350 bytes.
  const std::string bytes = H({"01000000 01000000 02000000", Rep("09000000", 10), kD7_5, "01 41 00 00", kD1,
                               "0A000000", Rep(kEmptyKouzai, 9), Rep("01 5A 00 00 03000000", 20)});
  ASSERT_EQ(bytes.size(), 12u + 40u + 8u + (16u + 9u * 15u) + 20u * 8u);
  LoadOld(t, bytes, 78);
  EXPECT_EQ(t.KouzaiType, 1);
  EXPECT_EQ(t.TankaTani, 1);
  EXPECT_EQ(t.Yobi, 2);
  EXPECT_EQ(t.KouzaiHon[0].Tanka, 10);
  EXPECT_EQ(t.KouzaiHon[9].Tanka, -1);
  EXPECT_EQ(t.KouzaiHon[10].Tanka, 110);  // 10-19 keep their values
  EXPECT_EQ(t.KouzaiM.Tanka, 900);
  EXPECT_EQ(t.Fuzoku[CTankaKouzai::kSheath].Meisyou, CString("S"));
  EXPECT_EQ(_talGetTankaVer(), 1100);  // restored after the call
}

TEST(TankaKouzai, OldestLayoutRestoresTheUnitPriceVersionWhenCut) {
  _talSetTankaVer(1100);
  const std::string bytes = H({"01000000 01000000 02000000", Rep("09000000", 10), kD7_5, Rep(kEmptyKouzai, 10),
                               Rep("01 5A 00 00 03000000", 5)});
  CTankaKouzai t = Marked();
  const std::string before = StoreV(t, 1209);
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  EXPECT_THROW(t.Serialize_Old(ar, 78), CArchiveException);
  EXPECT_EQ(_talGetTankaVer(), 1100);
  EXPECT_EQ(StoreV(t, 1209), before);
}

TEST(TankaKouzai, OldestLayoutOf299And300) {
  _talSetTankaVer(1100);
  {
    // 299: ten discarded ints, no real, ten steel records, twenty older
    // priced records with their value (the unit-price version is 79 or more).
    CTankaKouzai t = Marked();
    const std::string bytes = H({"00000000 01000000 FFFFFFFF", Rep("00000000", 10), Rep(kEmptyKouzai, 10),
                                 Rep("00 00 00 FFFFFFFF " + kNV, 20)});
    LoadOld(t, bytes, 299);
    EXPECT_EQ(t.KouzaiHon[0].Tanka, -1);
    EXPECT_EQ(t.KouzaiHon[10].Tanka, 110);
  }
  {
    // 300: twelve discarded ints, then all twenty-one steel records.
    CTankaKouzai t = Marked();
    const std::string bytes = H({"00000000 00000000 FFFFFFFF", Rep("00000000", 12), Rep(kEmptyKouzai, 20),
                                 "01 4D 00 00", kD1, "2C010000"});
    LoadOld(t, bytes, 300);
    EXPECT_EQ(t.KouzaiHon[19].Tanka, -1);
    EXPECT_EQ(t.KouzaiM.Tanka, 300);
    EXPECT_EQ(t.Fuzoku[CTankaKouzai::kSheath].Meisyou, CString("S"));
  }
}

TEST(TankaKouzai, IsSameIgnoresTheSteelPricesOnly) {
  CTankaKouzai a = Marked();
  CTankaKouzai b = a;
  b.KouzaiHon[3].Tanka = 1;
  b.KouzaiM.Tanka = 2;
  EXPECT_EQ(a.IsSame(b), 1);
  b.Fuzoku[12].Tanka = 3;
  EXPECT_EQ(a.IsSame(b), 0);
  b = a;
  b.Yobi = 0;
  EXPECT_EQ(a.IsSame(b), 0);
}

TEST(TankaKouzai, InitDataKeepsTheSteelPrices) {
  CTankaKouzai t = Marked();
  t.KouzaiType = 2;
  t.InitData();
  EXPECT_EQ(t.KouzaiType, 0);
  EXPECT_EQ(t.Yobi, -1);
  EXPECT_TRUE(t.Fuzoku[CTankaKouzai::kSheath].Meisyou.IsEmpty());
  EXPECT_EQ(t.KouzaiHon[5].Tanka, 105);
  EXPECT_EQ(t.KouzaiM.Tanka, 900);
}

}  // namespace TALUSK_UNITY_ID
