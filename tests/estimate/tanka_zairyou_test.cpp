// The material block of the unit-price table: factory values, the block
// layout written out by hand, and a special part applied to a priced record.
#include <gtest/gtest.h>

#include "estimate/model/data_parts.h"
#include "estimate/model/data_zairyou.h"
#include "estimate/model/tanka_zairyou.h"
#include "tests/estimate/estimate_test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using namespace esttest;
using talcost::NO_VALUE;

namespace {

const std::string kEmptyZairyou = "00 00 00 FFFFFFFF " + kNV + " 00 ";
// "セメントミルク" in CP932 (14 bytes), 28536 yen; "内径16mm×外径20mm" (18
// bytes), 97 yen, 1.0 m; fuel 115 yen, water 0.
const std::string kFactoryBlock =
    "0E 83 5A 83 81 83 93 83 67 83 7E 83 8B 83 4E 78 6F 00 00 "
    "12 93 E0 8C 61 31 36 6D 6D 81 7E 8A 4F 8C 61 32 30 6D 6D 61 00 00 00 " +
    kD1 + " 73 00 00 00 00 00 00 00";

}  // namespace

TEST(TankaZairyou, FactoryGroutBlockAndHeadCapList) {
  CTankaZairyou t;
  EXPECT_EQ(t.TyuunyuuKikaku, CString("セメントミルク"));
  // 1230 kg/m3 / 25 kg x 580 yen = 49.2 x 580 = 28536 yen per m3.
  EXPECT_EQ(t.TyuunyuuTanka, 28536);
  EXPECT_EQ(t.PipeKikaku, CString("内径16mm×外径20mm"));
  EXPECT_EQ(t.PipeTanka, 97);
  EXPECT_EQ(t.PipeYotyou, 1.0);
  EXPECT_EQ(t.NenryouTanka, 115);
  EXPECT_EQ(t.YousuiTanka, 0);

  // InitData empties the head-cap list only.
  for (int g = 0; g < CTankaZairyou::kGroups; ++g) t.ZairyouList[g][49].SetData("M", "", "", g, 1.0, "");
  t.TyuunyuuTanka = 1;
  t.InitData();
  EXPECT_EQ(t.TyuunyuuTanka, 28536);
  for (int g = 0; g < CTankaZairyou::kGroups; ++g) {
    if (g == CTankaZairyou::kHeadCapGroup) {
      EXPECT_TRUE(t.ZairyouList[g][49].IsSame(CDataZairyou())) << g;
    } else {
      EXPECT_EQ(t.ZairyouList[g][49].Tanka, g) << g;
    }
  }
}

TEST(TankaZairyou, BlockLayoutByHand) {
  CTankaZairyou t;
  const std::string factory = Hex(Rep(kEmptyZairyou, 600) + kFactoryBlock);
  ASSERT_EQ(factory.size(), 600u * 16 + 15 + 4 + 19 + 4 + 8 + 4 + 4);
  EXPECT_EQ(ToHex(Store(t)), ToHex(factory));

  // Group 1 record 0 is the 51st record; group 11 record 49 the last.
  t.ZairyouList[1][0].SetData("A", "", "", 10, NO_VALUE, "");
  t.ZairyouList[11][49].SetData("B", "", "", 11, NO_VALUE, "");
  const std::string filled = Hex(Rep(kEmptyZairyou, 50) + "01 41 00 00 0A000000 " + kNV + " 00 " +
                                 Rep(kEmptyZairyou, 548) + "01 42 00 00 0B000000 " + kNV + " 00 " + kFactoryBlock);
  EXPECT_EQ(ToHex(Store(t)), ToHex(filled));
  CTankaZairyou back;
  Load(back, filled);
  EXPECT_EQ(back.ZairyouList[1][0].Meisyou, CString("A"));
  EXPECT_EQ(back.ZairyouList[11][49].Tanka, 11);
  EXPECT_EQ(Store(back), filled);
}

TEST(TankaZairyou, AShortBlockChangesNothing) {
  const std::string bytes = Hex(Rep(kEmptyZairyou, 600) + kFactoryBlock);
  CTankaZairyou start;
  start.ZairyouList[0][0].SetData("keep", "", "", 1, NO_VALUE, "");
  start.NenryouTanka = 1;
  const std::string before = Store(start);
  // Cuts inside the first record, across the lists and inside the grout block.
  for (size_t n : {size_t{0}, size_t{5}, size_t{16 * 300 + 7}, size_t{16 * 600}, size_t{16 * 600 + 20},
                   bytes.size() - 1}) {
    CTankaZairyou t = start;
    CMemFile f(bytes.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(t.Serialize(ar), CArchiveException) << n;
    EXPECT_EQ(Store(t), before) << n;
  }
}

TEST(DataZairyou, AssignedSpecialPart) {
  CDataZairyou r;
  r.SetData("ナット", "M20", "個", 150, 2.0, "r");
  CDataParts off;
  off.SetData(0, "X", "Y", "Z", 1, "W");
  r = off;  // not applied: unchanged
  EXPECT_EQ(r.Meisyou, CString("ナット"));
  EXPECT_EQ(r.Tanka, 150);

  CDataParts removed;
  removed.SetData(1, "", "", "", -1, "");
  r = removed;  // applied and empty: the place is emptied, the value stays
  EXPECT_TRUE(r.Meisyou.IsEmpty() && r.Kikaku.IsEmpty() && r.Tani.IsEmpty() && r.Bikou.IsEmpty());
  EXPECT_EQ(r.Tanka, -1);
  EXPECT_EQ(r.Suuti, 2.0);

  CDataParts plate;
  plate.SetData(2, "プレート", "150×150", "枚", 800, "special");
  r = plate;  // any non-zero flag applies
  EXPECT_EQ(r.Meisyou, CString("プレート"));
  EXPECT_EQ(r.Kikaku, CString("150×150"));
  EXPECT_EQ(r.Tani, CString("枚"));
  EXPECT_EQ(r.Tanka, 800);
  EXPECT_EQ(r.Bikou, CString("special"));
  EXPECT_EQ(r.Suuti, 2.0);
}

}  // namespace TALUSK_UNITY_ID
