#include "core/section/kyoudo.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/archive.h"
#include "tests/support/section_test_util.h"

using section_test::DocVersion;
using section_test::Load;
using section_test::Store;
using section_test::ToHex;
using testutil::Bytes;
using testutil::Cat;
using testutil::Int;

namespace {

std::string Str(const Bytes& b) { return std::string(b.begin(), b.end()); }

const Bytes k10 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40};     // 10.0
const Bytes k30 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3E, 0x40};     // 30.0
const Bytes k0577 = {0x10, 0x58, 0x39, 0xB4, 0xC8, 0x76, 0xE2, 0x3F};   // 0.577
const Bytes kBikou = {0x04, 0x94, 0xF5, 0x8D, 0x6C};                    // "備考" in CP932

CKyoudo* Make(double c, double fai, double tanFai, const char* bikou) {
  auto* k = new CKyoudo;
  k->SetC(c);
  k->SetFai(fai);
  k->SetTanFai(tanFai);
  k->SetBikou(bikou);
  return k;
}

TEST(KyoudoTest, ElementLayoutPutsTanPhiBeforePhi) {
  // C, tan φ, φ, remark; the same bytes whatever the document version.
  const std::string expected = Str(Cat({k10, k0577, k30, kBikou}));
  for (int version : {0, 1000, 1300}) {
    DocVersion v(version);
    CKyoudo k;
    k.SetC(10);
    k.SetFai(30);
    k.SetTanFai(0.577);
    k.SetBikou("備考");
    EXPECT_EQ(ToHex(Store(k)), ToHex(expected)) << version;

    CKyoudo back;
    Load(back, expected);
    EXPECT_EQ(back.GetC(), 10);
    EXPECT_EQ(back.GetTanFai(), 0.577);
    EXPECT_EQ(back.GetFai(), 30);
    EXPECT_EQ(back.GetBikou(), "備考");
  }
  // A fresh element: every value unset, empty remark.
  CKyoudo fresh;
  EXPECT_EQ(ToHex(Store(fresh)),
            ToHex(Str(Cat({testutil::kNoValue, testutil::kNoValue, testutil::kNoValue, {0x00}}))));
}

TEST(KyoudoArrayTest, ListLayoutAndRoundTrip) {
  CKyoudoArray empty;
  EXPECT_EQ(ToHex(Store(empty)), ToHex(Str(Int(0))));
  CKyoudoArray back;
  Load(back, Str(Int(0)));
  EXPECT_EQ(back.GetSize(), 0);

  CKyoudoArray list;
  list.Add(Make(10, 30, 0.577, "備考"));
  list.Add(Make(1.0, 2.0, 3.0, ""));
  const std::string expected = Str(Cat({Int(2), k10, k0577, k30, kBikou, testutil::kOne, testutil::kThree,
                                        testutil::kTwo, {0x00}}));
  EXPECT_EQ(ToHex(Store(list)), ToHex(expected));
  Load(back, expected);
  ASSERT_EQ(back.GetSize(), 2);
  EXPECT_EQ(back.GetKyoudo(0)->GetBikou(), "備考");
  EXPECT_EQ(back.GetKyoudo(1)->GetFai(), 2.0);
  EXPECT_EQ(back.GetKyoudo(1)->GetTanFai(), 3.0);
  EXPECT_EQ(back.GetKyoudo(2), nullptr);
  EXPECT_EQ(back.GetKyoudo(-1), nullptr);
}

TEST(KyoudoArrayTest, ReadingReplacesTheOldElementsOnlyWhenTheWholeListWasRead) {
  CKyoudoArray source;
  source.Add(Make(10, 30, 0.577, "備考"));
  source.Add(Make(1, 2, 3, "x"));
  const std::string bytes = Store(source);

  // Into a list that holds elements: they are replaced (and released).
  CKyoudoArray list;
  list.Add(Make(9, 9, 9, "old"));
  list.Add(Make(8, 8, 8, "old"));
  list.Add(Make(7, 7, 7, "old"));
  Load(list, bytes);
  ASSERT_EQ(list.GetSize(), 2);
  EXPECT_EQ(list.GetKyoudo(1)->GetBikou(), "x");

  // Every truncation fails and leaves the list as it was.
  for (size_t n = 0; n < bytes.size(); ++n) {
    CKyoudoArray kept;
    kept.Add(Make(9, 9, 9, "old"));
    CMemFile f(bytes.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(kept.Serialize(ar), CArchiveException) << n;
    ASSERT_EQ(kept.GetSize(), 1) << n;
    EXPECT_EQ(kept.GetKyoudo(0)->GetBikou(), "old") << n;
  }

  // A count the stream cannot hold, or a negative one, is refused before anything is allocated.
  for (std::int32_t count : {0x7FFFFFFF, -1, 3}) {
    CKyoudoArray kept;
    CMemFile f(Str(Cat({Int(count), k10, k0577, k30, kBikou})));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(kept.Serialize(ar), CArchiveException) << count;
    EXPECT_EQ(kept.GetSize(), 0);
  }
}

TEST(KyoudoArrayTest, CopyAndDeleteAll) {
  CKyoudo a;
  a.SetC(5);
  a.SetFai(35);
  a.SetTanFai(0.7);
  a.SetBikou("r");
  CKyoudo b;
  b.Copy(&a);
  EXPECT_EQ(ToHex(Store(b)), ToHex(Store(a)));

  CKyoudoArray list;
  list.Add(Make(1, 2, 3, "a"));
  list.Add(Make(4, 5, 6, "b"));
  list.DeleteAll();
  EXPECT_EQ(list.GetSize(), 0);
}

}  // namespace
