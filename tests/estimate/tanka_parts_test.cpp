// The parts list of a special head-part size: its record layout, the name of
// an unused place, the two layouts that carry the same bytes, and refusal of
// short records.
#include <gtest/gtest.h>

#include "estimate/model/tanka_parts.h"
#include "tests/estimate/estimate_test_util.h"

using namespace esttest;

namespace {

std::string StorePats(CTankaParts& t) {
  CMemFile f;
  {
    CArchive ar(&f, CArchive::store);
    t.SerializePats(ar, 102);
  }
  return f.GetBytes();
}

}  // namespace

TEST(TankaParts, NewListAndItsRecordLayout) {
  CTankaParts t;
  EXPECT_EQ(t.Parts[12].Tekiyou, 0);
  EXPECT_EQ(t.Parts[0].Tanka, -1);
  t.Parts[11].SetData(1, "UFOキャップ", "", "個", 1600, "");
  // Flag, name, specification, unit, price, remarks; "UFOキャップ" is 11 CP932 bytes.
  const std::string record11 = "01000000 0B 55464F834C838383628376 00 02 8C C2 40060000 00";
  const std::string expected = H({Rep("00000000 00 00 00 FFFFFFFF 00", 11), record11, "00000000 00 00 00 FFFFFFFF 00"});
  EXPECT_EQ(ToHex(StoreV(t, 1209)), ToHex(expected));
  EXPECT_EQ(StorePats(t), expected);

  CTankaParts back;
  LoadV(back, expected, 0);
  EXPECT_EQ(back.IsSame(t), 1);
  back.Parts[3].Bikou = "x";
  EXPECT_EQ(back.IsSame(t), 0);
}

TEST(TankaParts, UnusedNameReadsEmptyAndShortRecordsAreRefused) {
  CTankaParts t;
  t.Parts[0].SetData(1, "( 未使用 )", "s", "u", 5, "r");
  const std::string bytes = StoreV(t, 1209);
  CTankaParts back;
  LoadV(back, bytes, 1209);
  EXPECT_EQ(back.Parts[0].Meisyou, CString(""));
  EXPECT_EQ(back.Parts[0].Tekiyou, 1);
  EXPECT_EQ(back.Parts[0].Kikaku, CString("s"));
  ExpectEveryTruncationRefused<CTankaParts>(
      bytes, 1209, [](CTankaParts& x) { x.Parts[5].Tanka = 42; },
      [](CTankaParts& x) { return StoreV(x, 1209); });
}
