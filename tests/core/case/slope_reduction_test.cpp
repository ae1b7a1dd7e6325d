/*
 * Checks how CSlopeReduction resets, copies and stores itself: one int mode and seven doubles,
 * with the same bytes at each version tried. Store turns a record into bytes, and ExpectFields
 * compares a record with an expected row. The expected streams are assembled by hand, so a save
 * and a load that were wrong in the same way would still be caught.
 */
#include "core/case/slope_reduction.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/support/test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using testutil::Bytes;
using testutil::Cat;
using testutil::Int;
using testutil::kNoValue;
using testutil::ToHex;

namespace {

std::string Str(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Little-endian doubles written out by hand.
const Bytes k3 = {0, 0, 0, 0, 0, 0, 0x08, 0x40};     // 3.0
const Bytes k6 = {0, 0, 0, 0, 0, 0, 0x18, 0x40};     // 6.0
const Bytes k05 = {0, 0, 0, 0, 0, 0, 0xE0, 0x3F};    // 0.5
const Bytes k15 = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};    // 1.5
const Bytes k2 = {0, 0, 0, 0, 0, 0, 0x00, 0x40};     // 2.0
const Bytes k025 = {0, 0, 0, 0, 0, 0, 0xD0, 0x3F};   // 0.25
const Bytes k225 = {0, 0, 0, 0, 0, 0, 0x02, 0x40};   // 2.25

// The inner block ends the archive's life before the bytes are read, so nothing it may still hold
// back is missed.
std::string Store(CSlopeReduction& r, int version) {
  CMemFile f;
  {
    CArchive ar(&f, CArchive::store);
    r.Serialize(ar, version);
  }
  return f.GetBytes();
}

void ExpectFields(const CSlopeReduction& r, int mode, const double (&v)[7]) {
  EXPECT_EQ(r.m_mode, mode);
  // Listed in stream order, so the index in a failure message is also the position of the double
  // in the stream.
  const double got[7] = {r.m_lenFrom, r.m_lenTo, r.m_lenPitch, r.m_spanFrom, r.m_spanTo, r.m_spanPitch, r.m_area};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(got[i], v[i]) << "field " << i;
}

const double kUnset[7] = {NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE};
const double kFilled[7] = {3.0, 6.0, 0.5, 1.5, 2.0, 0.25, 2.25};

// The seven doubles all differ, so two swapped fields or one left out would show.
CSlopeReduction Filled() {
  CSlopeReduction r;
  r.m_mode = 1;
  r.m_lenFrom = 3.0;
  r.m_lenTo = 6.0;
  r.m_lenPitch = 0.5;
  r.m_spanFrom = 1.5;
  r.m_spanTo = 2.0;
  r.m_spanPitch = 0.25;
  r.m_area = 2.25;
  return r;
}

TEST(SlopeReductionTest, DefaultsInitDataAndCopy) {
  CSlopeReduction r;
  ExpectFields(r, 0, kUnset);
  CSlopeReduction f = Filled();
  CSlopeReduction copy(f);
  ExpectFields(copy, 1, kFilled);
  r = f;
  ExpectFields(r, 1, kFilled);
  r.InitData();
  ExpectFields(r, 0, kUnset);
}

TEST(SlopeReductionTest, LayoutIsTheSameAtEveryVersion) {
  // int mode, then L from, L to, L pitch, S from, S to, S pitch, A.
  const Bytes defaults = Cat({Int(0), kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, kNoValue});
  const Bytes filled = Cat({Int(1), k3, k6, k05, k15, k2, k025, k225});
  // 4 bytes for the mode and 7 * 8 for the doubles make 60.
  ASSERT_EQ(defaults.size(), 60u);
  for (int version : {0, 906, 907, 1000, 1209}) {
    SCOPED_TRACE(version);
    CSlopeReduction d;
    EXPECT_EQ(ToHex(Store(d, version)), ToHex(Str(defaults)));
    CSlopeReduction f = Filled();
    EXPECT_EQ(ToHex(Store(f, version)), ToHex(Str(filled)));

    CSlopeReduction back;
    CMemFile file(Str(filled));
    CArchive ar(&file, CArchive::load);
    back.Serialize(ar, version);
    EXPECT_EQ(ar.Remaining(), 0u);
    ExpectFields(back, 1, kFilled);
  }
}

TEST(SlopeReductionTest, UnversionedSerializeStoresNothing) {
  CSlopeReduction r = Filled();
  CMemFile out;
  {
    CArchive ar(&out, CArchive::store);
    // The cast to CObject selects the one-argument Serialize. It must neither write nor read: of
    // the 4 + 8 = 12 bytes offered below, all 12 remain.
    static_cast<CObject&>(r).Serialize(ar);
  }
  EXPECT_EQ(out.GetLength(), 0u);
  CMemFile in(Str(Cat({Int(0), kNoValue})));
  CArchive ar(&in, CArchive::load);
  static_cast<CObject&>(r).Serialize(ar);
  EXPECT_EQ(ar.Remaining(), 12u);
  ExpectFields(r, 1, kFilled);
}

TEST(SlopeReductionTest, ShortStreamLeavesTheRecordUnchanged) {
  const std::string full = Str(Cat({Int(0), kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, kNoValue}));
  // Cuts from 0 to 59 bytes must all throw. The stream holds mode 0 and unset values while the
  // record is filled, so a field assigned before the throw would show: at n = 4 the mode is
  // complete in the stream, yet m_mode must still be 1.
  for (size_t n = 0; n < full.size(); ++n) {
    CSlopeReduction r = Filled();
    CMemFile f(full.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(r.Serialize(ar, 1209), CArchiveException) << "cut at " << n;
    ExpectFields(r, 1, kFilled);
  }
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
