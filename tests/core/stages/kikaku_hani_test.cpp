/*
 * Tests a range record made of four texts: kind, material, first diameter and last diameter. The
 * tests set the texts through the constructor and setters, then send them through an archive in
 * both directions and compare the bytes with hand-built ones. ExpectNames checks the object after
 * each step, including after a failed load, which must leave the earlier values in place.
 */
#include "core/stages/kikaku_hani.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/archive.h"
#include "tests/support/section_test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using section_test::Load;
using section_test::Store;
using section_test::ToHex;
using testutil::Bytes;
using testutil::Cat;

namespace {

std::string Str(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Length-prefixed CP932 texts.
const Bytes kNejifusi = {0x0A, 0x83, 0x6C, 0x83, 0x57, 0x90, 0xDF, 0x96, 0x5F, 0x8D, 0x7C};  // "ネジ節棒鋼"
const Bytes kSD345 = {0x05, 'S', 'D', '3', '4', '5'};
const Bytes kD19 = {0x03, 'D', '1', '9'};
const Bytes kD25 = {0x03, 'D', '2', '5'};

// The checks are non-fatal, so one call reports every field that differs.
void ExpectNames(const CKikakuHani& k, const char* kind, const char* material, const char* first, const char* last) {
  EXPECT_EQ(k.GetSyubetu(), kind);
  EXPECT_EQ(k.GetZaisitu(), material);
  EXPECT_EQ(k.GetYobikei1(), first);
  EXPECT_EQ(k.GetYobikei2(), last);
}

TEST(KikakuHaniTest, NamesAndTheirSetters) {
  CKikakuHani empty;
  ExpectNames(empty, "", "", "", "");

  CKikakuHani k("ネジ節棒鋼", "SD345", "D19", "D25");
  ExpectNames(k, "ネジ節棒鋼", "SD345", "D19", "D25");
  // Kind and material change together; the diameters stay.
  k.SetSyuZai("異形棒鋼", "異形棒鋼（SD345）");
  ExpectNames(k, "異形棒鋼", "異形棒鋼（SD345）", "D19", "D25");
  // Four different values, so a setter that mixed up two fields would fail.
  k.SetNames("a", "b", "c", "d");
  ExpectNames(k, "a", "b", "c", "d");

  // A copy is independent of its source.
  CKikakuHani copy;
  copy = k;
  k.Clear();
  ExpectNames(k, "", "", "", "");
  ExpectNames(copy, "a", "b", "c", "d");
}

TEST(KikakuHaniTest, RecordIsTheFourTextsInOrder) {
  // 11 + 6 + 4 + 4 = 25 bytes, each text counting its length byte.
  const std::string expected = Str(Cat({kNejifusi, kSD345, kD19, kD25}));
  CKikakuHani k("ネジ節棒鋼", "SD345", "D19", "D25");
  // No version gate: the same bytes at any document version.
  for (int version : {0, 403, 1209}) {
    section_test::DocVersion v(version);
    EXPECT_EQ(ToHex(Store(k)), ToHex(expected)) << version;
    CKikakuHani back;
    Load(back, expected);
    ExpectNames(back, "ネジ節棒鋼", "SD345", "D19", "D25");
  }
  CKikakuHani empty;
  // An empty text is just its zero length byte.
  EXPECT_EQ(ToHex(Store(empty)), "00 00 00 00");
}

TEST(KikakuHaniTest, ShortOrHostileRecordLeavesTheRangeAsItWas) {
  const std::string bytes = Str(Cat({kNejifusi, kSD345, kD19, kD25}));
  // Cuts at 0 to 24 bytes. At 11 the kind is complete and the material missing, yet the kind must
  // still be "k", so Serialize may not assign fields as it reads them.
  for (size_t n = 0; n < bytes.size(); ++n) {
    CKikakuHani kept("k", "m", "1", "2");
    CMemFile f(bytes.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(kept.Serialize(ar), CArchiveException) << n;
    ExpectNames(kept, "k", "m", "1", "2");
  }
  // A text claiming 4 GiB - 2 bytes (the 0xFF, 0xFFFF escapes then a 32-bit
  // length) is refused without allocating it.
  CKikakuHani kept("k", "m", "1", "2");
  // The length is little-endian, FE FF FF FF being 0xFFFFFFFE, and only two bytes of text follow.
  CMemFile f(testutil::Hex("FF FF FF FE FF FF FF 41 42"));
  CArchive ar(&f, CArchive::load);
  EXPECT_THROW(kept.Serialize(ar), CArchiveException);
  ExpectNames(kept, "k", "m", "1", "2");
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
