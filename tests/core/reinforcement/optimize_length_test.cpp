/*
 * Checks how COptimizeLength copies, resets and stores its nine settings. MakeRange builds an
 * object that matches kRange, Store turns an object into bytes, and Expect compares the settings
 * one by one, so copies, stored bytes and loaded values are held against the same numbers. The
 * call and row counts are run state: they are not stored, and neither assignment nor the copy
 * constructor carries them over. A load either succeeds as a whole or leaves the settings as they
 * were.
 */
#include "core/reinforcement/optimize_length.h"

#include <gtest/gtest.h>

#include <string>

#include "core/geometry/library_globals.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/support/doc_version.h"
#include "tests/support/test_util.h"

using testutil::Bytes;
using testutil::Cat;
using testutil::Int;
using testutil::kNoValue;
using testutil::ToHex;

namespace {

using testutil::DocVersion;

std::string Str(const Bytes& b) { return std::string(b.begin(), b.end()); }

const Bytes k05 = {0, 0, 0, 0, 0, 0, 0xE0, 0x3F};   // 0.5
const Bytes k15 = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};   // 1.5
const Bytes k3 = {0, 0, 0, 0, 0, 0, 0x08, 0x40};    // 3.0

std::string Store(COptimizeLength& o) {
  CMemFile f;
  {
    // The archive lives in its own block so that it is closed, and its buffer written out, before
    // the bytes are taken.
    CArchive ar(&f, CArchive::store);
    o.Serialize(ar);
  }
  return f.GetBytes();
}

struct Settings {
  int method, unit, dir, from, to, spare;
  double pitch, minL2, minTotal;
};

void Expect(const COptimizeLength& o, const Settings& s) {
  EXPECT_EQ(o.m_nChangeMethod, s.method);
  EXPECT_EQ(o.m_nChangeUnit, s.unit);
  EXPECT_EQ(o.m_nAdjustDir, s.dir);
  EXPECT_EQ(o.m_nRangeFrom, s.from);
  EXPECT_EQ(o.m_nRangeTo, s.to);
  EXPECT_EQ(o.m_nSpare, s.spare);
  EXPECT_EQ(o.m_dCalcPitch, s.pitch);
  EXPECT_EQ(o.m_dMinL2Opt, s.minL2);
  EXPECT_EQ(o.m_dMinTotal, s.minTotal);
}

const Settings kDefaults = {0, 1, 0, -1, -1, 0, NO_VALUE, NO_VALUE, NO_VALUE};
// Every value distinct, so a field read into the wrong place shows.
const Settings kRange = {1, 2, 2, 4, 2, 9, 0.5, 1.5, 3.0};

COptimizeLength MakeRange() {
  COptimizeLength o;
  o.m_nChangeMethod = 1;
  o.m_nChangeUnit = 2;
  o.m_nAdjustDir = 2;
  o.m_nRangeFrom = 4;
  o.m_nRangeTo = 2;
  o.m_nSpare = 9;
  o.m_dCalcPitch = 0.5;
  o.m_dMinL2Opt = 1.5;
  o.m_dMinTotal = 3.0;
  return o;
}

TEST(OptimizeLengthTest, DefaultsInitAndCopy) {
  COptimizeLength o;
  Expect(o, kDefaults);
  EXPECT_EQ(o.m_nCallCount, 0);
  EXPECT_EQ(o.m_nRowCount, 0);

  // Assignment copies the nine settings and leaves the run state alone.
  COptimizeLength src = MakeRange();
  src.m_nCallCount = 5;
  src.m_nRowCount = 8;
  // Source and target counts all differ (5 and 8 against 1 and 3), so both an overwrite and a
  // reset to zero would show.
  o.m_nCallCount = 1;
  o.m_nRowCount = 3;
  o = src;
  Expect(o, kRange);
  EXPECT_EQ(o.m_nCallCount, 1);
  EXPECT_EQ(o.m_nRowCount, 3);
  // A copy starts with a fresh run state.
  COptimizeLength copy(src);
  Expect(copy, kRange);
  EXPECT_EQ(copy.m_nCallCount, 0);
  EXPECT_EQ(copy.m_nRowCount, 0);

  // Init restores the settings; the row count belongs to the dialog.
  o.Init();
  Expect(o, kDefaults);
  EXPECT_EQ(o.m_nRowCount, 3);
}

TEST(OptimizeLengthTest, LayoutIsSixIntsThenThreeDoublesAtEveryVersion) {
  const Bytes defaults = Cat({Int(0), Int(1), Int(0), Int(-1), Int(-1), Int(0), kNoValue, kNoValue, kNoValue});
  const Bytes range = Cat({Int(1), Int(2), Int(2), Int(4), Int(2), Int(9), k05, k15, k3});
  // Six 4-byte integers and three 8-byte doubles make 48 bytes, with no version number or padding.
  ASSERT_EQ(defaults.size(), 48u);
  for (int version : {151, 700, 999, 1000, 1209}) {
    SCOPED_TRACE(version);
    DocVersion v(version);
    COptimizeLength d;
    EXPECT_EQ(ToHex(Store(d)), ToHex(Str(defaults)));
    COptimizeLength r = MakeRange();
    r.m_nCallCount = 3;  // never stored
    r.m_nRowCount = 6;
    EXPECT_EQ(ToHex(Store(r)), ToHex(Str(range)));

    COptimizeLength back;
    CMemFile f(Str(range));
    CArchive ar(&f, CArchive::load);
    back.Serialize(ar);
    // Nothing may be left over, or whatever follows these settings in a larger stream would be
    // read from the wrong place.
    EXPECT_EQ(ar.Remaining(), 0u);
    Expect(back, kRange);
  }
}

TEST(OptimizeLengthTest, ShortStreamLeavesTheSettingsUnchanged) {
  const std::string full = Str(Cat({Int(0), Int(1), Int(0), Int(-1), Int(-1), Int(0), kNoValue, kNoValue, kNoValue}));
  // The stream holds the defaults while the object holds the range values, so a partly applied
  // load is visible. Cut at 4 bytes, for example, the method 0 is complete but must not replace
  // the 1 held.
  for (size_t n = 0; n < full.size(); ++n) {
    COptimizeLength o = MakeRange();
    CMemFile f(full.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(o.Serialize(ar), CArchiveException) << "cut at " << n;
    Expect(o, kRange);
  }
}

}  // namespace
