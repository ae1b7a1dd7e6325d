// The priced record and the steel price record: layouts, the unused-name
// placeholder, the older record and exact comparison.
#include <gtest/gtest.h>

#include <cmath>

#include "estimate/model/data_kouzai.h"
#include "estimate/model/data_zairyou.h"
#include "estimate/model/tanka_version.h"
#include "tests/estimate/estimate_test_util.h"

using namespace esttest;
using talcost::NO_VALUE;

namespace {

// Cuts the stream at each length from 0 to one byte short of the whole and loads it into a fresh
// copy of start, so a field changed by one failed load can't hide in the next. The old flag
// matters for CDataZairyou alone, where it picks Serialize_Old.
template <class T>
void ExpectPrefixesRefused(const std::string& bytes, const T& start, bool old = false) {
  for (size_t n = 0; n < bytes.size(); ++n) {
    T r = start;
    CMemFile f(bytes.substr(0, n));
    CArchive ar(&f, CArchive::load);
    // The branch not taken is not instantiated, so a record type without Serialize_Old or IsSame
    // can still use this helper.
    if constexpr (std::is_same_v<T, CDataZairyou>) {
      if (old)
        EXPECT_THROW(r.Serialize_Old(ar), CArchiveException);
      else
        EXPECT_THROW(r.Serialize(ar), CArchiveException);
      EXPECT_EQ(r.IsSame(start), 1) << n;
    } else {
      EXPECT_THROW(r.Serialize(ar), CArchiveException);
      // The name is the first field in the stream and the price the last, so a load that stored
      // fields as it read them would show up in the name.
      EXPECT_EQ(r.Meisyou, start.Meisyou);
      EXPECT_EQ(r.Tanka, start.Tanka);
    }
  }
}

}  // namespace

TEST(DataZairyou, NewRecordIsEmptyAndStoresSixteenBytes) {
  CDataZairyou r;
  EXPECT_EQ(r.Tanka, -1);
  EXPECT_EQ(r.Suuti, NO_VALUE);
  // Three empty texts, price -1, no value, empty remarks.
  EXPECT_EQ(ToHex(Store(r)), ToHex(H({"00 00 00", "FFFFFFFF", kNV, "00"})));
}

TEST(DataZairyou, LayoutIsNameSpecUnitPriceValueRemarks) {
  CDataZairyou r;
  r.SetData("A", "B", "C", 1300, 1.5, "R");
  // Each text is a length byte and its characters. The price is little-endian: 1300 is 0x514,
  // hence 14 05 00 00.
  const std::string bytes = H({"01 41", "01 42", "01 43", "14050000", kD1_5, "01 52"});
  EXPECT_EQ(ToHex(Store(r)), ToHex(bytes));
  CDataZairyou back;
  Load(back, bytes);
  EXPECT_EQ(back.IsSame(r), 1);
  ExpectPrefixesRefused(bytes, CDataZairyou());
}

TEST(DataZairyou, UnusedPlaceholderNameReadsAsEmptyAndKeepsTheRest) {
  // "( 未使用 )" in CP932, price 500, value 1.0, remarks "R".
  const std::string bytes = H({"0A 28 20 96 A2 8E 67 97 70 20 29", "00 00", "F4010000", kD1, "01 52"});
  CDataZairyou r;
  Load(r, bytes);
  EXPECT_TRUE(r.Meisyou.IsEmpty());
  EXPECT_EQ(r.Tanka, 500);
  EXPECT_EQ(r.Suuti, 1.0);
  EXPECT_EQ(r.Bikou, CString("R"));
}

TEST(DataZairyou, IsSameHasNoTolerance) {
  CDataZairyou a;
  a.SetData("A", "", "", 1, 1.0, "");
  CDataZairyou b = a;
  EXPECT_EQ(a.IsSame(b), 1);
  // The nearest double above 1.0, so even a difference in the last bit must make the records
  // unequal.
  b.Suuti = std::nextafter(1.0, 2.0);
  EXPECT_EQ(a.IsSame(b), 0);
  b = a;
  b.Bikou = "x";
  EXPECT_EQ(a.IsSame(b), 0);
}

TEST(DataZairyou, OlderRecordHasAValueOnlyFromUnitPriceVersion79) {
  CDataZairyou keep;
  // The value 2.0 and the remarks "R" are marks: a field the older layout lacks must still hold
  // them after loading.
  keep.SetData("", "", "", -1, 2.0, "R");
  {
    CTankaVerScope v(78);
    const std::string bytes = H({"01 41", "00", "00", "0A000000"});
    CDataZairyou t = keep;
    CMemFile f(bytes);
    CArchive ar(&f, CArchive::load);
    t.Serialize_Old(ar);  // four fields only
    // Nothing left over shows that exactly the three texts and the price were consumed, with no
    // attempt at a value.
    EXPECT_EQ(ar.Remaining(), 0u);
    EXPECT_EQ(t.Meisyou, CString("A"));
    EXPECT_EQ(t.Tanka, 10);
    EXPECT_EQ(t.Suuti, 2.0);
    EXPECT_EQ(t.Bikou, CString("R"));  // no remarks in this layout
  }
  {
    CTankaVerScope v(79);
    CDataZairyou r = keep;
    // Eight bytes longer than the version 78 layout, for the value 3.0. The placeholder name is
    // turned into an empty one on this path too.
    const std::string bytes = H({"0A 28 20 96 A2 8E 67 97 70 20 29", "00", "00", "0A000000", kD3});
    CMemFile f(bytes);
    CArchive ar(&f, CArchive::load);
    r.Serialize_Old(ar);
    EXPECT_EQ(ar.Remaining(), 0u);
    EXPECT_TRUE(r.Meisyou.IsEmpty());
    EXPECT_EQ(r.Suuti, 3.0);
    EXPECT_EQ(r.Bikou, CString("R"));
    // Must run while the version 79 scope is alive. Under 78 the first 17 of these 25 bytes would
    // already be a complete record, and that prefix would load instead of being refused.
    ExpectPrefixesRefused(bytes, keep, true);
  }
  // Writing through the older entry point writes the full record.
  CDataZairyou w;
  w.SetData("A", "B", "C", 1300, 1.5, "R");
  CMemFile f;
  {
    // The inner block destroys the archive before the file's bytes are compared, because a
    // CArchive may hold data in its buffer until it closes.
    CArchive ar(&f, CArchive::store);
    w.Serialize_Old(ar);
  }
  EXPECT_EQ(f.GetBytes(), Store(w));
}

TEST(DataZairyou, UnitPriceVersionStartsCurrentAndScopesRestore) {
  // The version is global state that decides how older records are read, so a scope that failed to
  // restore it would change the layout seen by later tests.
  EXPECT_EQ(_talGetTankaVer(), 1100);
  {
    CTankaVerScope v(78);
    EXPECT_EQ(_talGetTankaVer(), 78);
  }
  EXPECT_EQ(_talGetTankaVer(), 1100);
}

TEST(DataKouzai, RealComesBeforeTheInteger) {
  CDataKouzai r;
  EXPECT_EQ(ToHex(Store(r)), ToHex(H({"00 00 00", kNV, "FFFFFFFF"})));
  r.SetData("A", "B", "C", 500, 2.5);
  // The eight bytes of 2.5 stand before the four of the price 500, the reverse of CDataZairyou.
  // Swapping them keeps the length at 18 bytes, so only the content tells the two orders apart.
  const std::string bytes = H({"01 41", "01 42", "01 43", kD2_5, "F4010000"});
  EXPECT_EQ(ToHex(Store(r)), ToHex(bytes));
  CDataKouzai back;
  Load(back, bytes);
  EXPECT_EQ(back.Nagasa, 2.5);
  EXPECT_EQ(back.Tanka, 500);
  EXPECT_EQ(back.Kikaku, CString("B"));
  ExpectPrefixesRefused(bytes, CDataKouzai());
}
