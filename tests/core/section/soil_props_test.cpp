/*
 * Checks how the skin friction τp is looked up from ground type, source and N value, and how a
 * soil record is compared, copied, range-checked and archived. CTisoTauP holds the N value and
 * ground type and answers GetTauP from its table. CTisoProp embeds one as m_tauPTable, and
 * CalcTauP puts the result into m_tauP. The archive tests share one record: Sample builds it in
 * memory and Layout builds it as bytes, so the two must be changed together. Which items are
 * present depends on the document version when loading, but not when storing.
 */
#include "core/section/soil_props.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/geometry/unit_filter.h"
#include "platform/core/archive.h"
#include "tests/support/section_test_util.h"

using section_test::DocVersion;
using section_test::Hex;
using section_test::Load;
using section_test::Store;
using section_test::ToHex;

namespace {

// ---- Skin-friction lookup ----

struct TauPCase {
  int tiban;
  int source;
  // NO_VALUE in the rock, hardpan and cohesive rows that still expect a number: those types are
  // answered without looking at N.
  double n;
  double expected;  // NO_VALUE when there is no value
  const char* why;
};

// Between decades the result is interpolated from the two neighbouring table values, with N cut to
// whole units first: 25.9 counts as 25 and gives 0.14 + 5 x 0.04 / 10 = 0.16. An N that misses a
// whole number only by floating-point noise counts as that number, so 49.99999999995 gives the N50
// value 0.24 and not the 0.239 of N = 49.
TEST(TisoTauPTest, LookupByGroundTypeSourceAndN) {
  const TauPCase cases[] = {
      // Sand, source 0: N 10..50 = 0.08, 0.14, 0.18, 0.23, 0.24.
      {TIBAN_SAND, 0, 25, 0.16, "0.14 + 5 x (0.18 - 0.14) / 10"},
      {TIBAN_SAND, 0, 20, 0.14, "whole decade"},
      {TIBAN_SAND, 0, 60, 0.24, "N >= 50 takes the N50 value"},
      {TIBAN_SAND, 0, 50, 0.24, "N50"},
      {TIBAN_SAND, 0, 5, 0.04, "below 10 from 0: 0 + 5 x 0.08 / 10"},
      {TIBAN_SAND, 0, 0, 0.0, "N = 0"},
      {TIBAN_SAND, 0, 25.9, 0.16, "N read in whole units"},
      {TIBAN_SAND, 0, 44, 0.234, "0.23 + 4 x 0.01 / 10"},
      // Sandy gravel, source 3: N 10..50 = 0.1, 0.13, 0.18, 0.28, 0.45.
      {TIBAN_GRAVEL, 3, 35, 0.23, "0.18 + 5 x (0.28 - 0.18) / 10"},
      {TIBAN_GRAVEL, 3, 47, 0.399, "0.28 + 7 x 0.17 / 10 = 0.399"},
      {TIBAN_GRAVEL, 2, 12, 0.114, "0.1 + 2 x 0.07 / 10"},
      // Rock rows and the cohesive factor.
      {TIBAN_HARD_ROCK, 0, NO_VALUE, 1.2, "hard rock"},
      {TIBAN_SOFT_ROCK, 2, NO_VALUE, 1.0, "soft rock, source 2"},
      {TIBAN_WEATHERED, 1, NO_VALUE, 0.48, "weathered rock"},
      {TIBAN_HARDPAN, 2, NO_VALUE, 0.6, "hardpan, source 2"},
      {TIBAN_COHESIVE, 2, NO_VALUE, 1.0, "cohesive factor, source 2"},
      {TIBAN_COHESIVE, 3, NO_VALUE, 0.8, "cohesive factor, source 3"},
      // No value.
      {TIBAN_DIRECT, 0, 20, NO_VALUE, "entered directly"},
      {8, 0, 20, NO_VALUE, "unknown type"},
      {-1, 0, 20, NO_VALUE, "unknown type"},
      {TIBAN_SAND, 0, NO_VALUE, NO_VALUE, "missing N"},
      {TIBAN_SAND, 4, 20, NO_VALUE, "source outside 0-3"},
      {TIBAN_HARD_ROCK, -1, NO_VALUE, NO_VALUE, "source outside 0-3"},
      // A hair below a decade stays in its decade (and never reads past N50).
      {TIBAN_SAND, 0, 19.9999999999, 0.14, "just below 20"},
      {TIBAN_SAND, 0, 49.99999999995, 0.24, "just below 50"},
      {TIBAN_GRAVEL, 0, 49.9999999999, 0.36, "just below 50"},
      {TIBAN_SAND, 0, -5, NO_VALUE, "negative N"},
      {TIBAN_SAND, 0, -15, NO_VALUE, "negative N"},
  };
  for (const TauPCase& c : cases) {
    CTisoTauP t;
    t.m_tiban = c.tiban;
    t.m_nValue = c.n;
    const double got = t.GetTauP(c.source);
    // NO_VALUE is a marker and not a measurement, so it is compared exactly; computed values get a
    // small tolerance.
    if (c.expected == NO_VALUE) {
      EXPECT_EQ(got, NO_VALUE) << c.why << " (type " << c.tiban << ", N " << c.n << ")";
    } else {
      EXPECT_NEAR(got, c.expected, 1e-12) << c.why << " (type " << c.tiban << ", N " << c.n << ")";
    }
  }
}

TEST(TisoTauPTest, InterpolatedValueIsRoundedToThreeDecimals) {
  // Source 2 sand N 10..50 = 0.1, 0.18, 0.23, 0.29, 0.3. N = 23:
  // 0.18 + 3 x (0.23 - 0.18) / 10 = 0.195, rounded by the code of τp.
  CTisoTauP t;
  t.m_tiban = TIBAN_SAND;
  t.m_nValue = 23;
  // The expected side repeats the arithmetic of the lookup, so both sides carry the same binary
  // error and can be compared exactly. The check after it pins the number itself and does not
  // depend on RoundUnit.
  EXPECT_EQ(t.GetTauP(2), CUnitFilter::RoundUnit(0.18 + 3 * (0.23 - 0.18) / 10, 45));
  EXPECT_NEAR(t.GetTauP(2), 0.195, 1e-12);
}

TEST(TisoTauPTest, TableComesFromInitAndCopyTakesGroundDataOnly) {
  CTisoTauP a;
  EXPECT_EQ(a.m_nValue, NO_VALUE);
  EXPECT_EQ(a.m_tiban, 0);
  EXPECT_EQ(a.m_table[3][13], 0.3);
  EXPECT_EQ(a.m_table[2][14], 1.0);
  // Init refills the table: the cell spoiled with 99 returns to 1.2, the value the lookup test
  // expects for hard rock from source 0.
  a.m_table[0][0] = 99;
  a.Init();
  EXPECT_EQ(a.m_table[0][0], 1.2);

  CTisoTauP b;
  b.m_nValue = 33;
  b.m_tiban = TIBAN_GRAVEL;
  // The 7 marks the table of b. If Copy took the table along with the N value and type, a would
  // lose its 1.2.
  b.m_table[0][0] = 7;
  a.Copy(&b);
  EXPECT_EQ(a.m_nValue, 33);
  EXPECT_EQ(a.m_tiban, TIBAN_GRAVEL);
  EXPECT_EQ(a.m_table[0][0], 1.2);
}

TEST(TisoTauPTest, GroundTypeNames) {
  // The position in this list is the ground type number, so the order must follow the TIBAN_
  // codes: 砂 stands at 6, the number archived for TIBAN_SAND.
  const char* names[] = {"指定", "硬岩", "軟岩", "風化岩", "土丹", "砂礫", "砂", "粘性土"};
  CTisoTauP t;
  for (int i = 0; i < 8; ++i) {
    t.m_tiban = i;
    EXPECT_EQ(t.GetTibanNameStr(), names[i]);
  }
  // 8 and -1 are the nearest numbers outside the range on either side; both give an empty string.
  t.m_tiban = 8;
  EXPECT_EQ(t.GetTibanNameStr(), "");
  t.m_tiban = -1;
  EXPECT_EQ(t.GetTibanNameStr(), "");
}

// ---- Soil constants ----

TEST(TisoPropTest, DefaultsAndFieldConstructor) {
  // Numbers start at NO_VALUE and not at 0, because 0 can be a real entry: ChangeValid keeps an
  // m_phi of 0, for instance.
  CTisoProp p;
  EXPECT_TRUE(p.IsEmpty());
  EXPECT_EQ(p.m_color, RGB(255, 255, 255));
  EXPECT_EQ(p.m_gammaT, NO_VALUE);
  EXPECT_EQ(p.m_c0, NO_VALUE);
  EXPECT_EQ(p.m_tauP, NO_VALUE);
  EXPECT_EQ(p.m_bUseCoef, 0);
  EXPECT_EQ(p.m_bNoPass, 0);
  EXPECT_EQ(p.m_estClass, -1);

  // The eight doubles all differ, so two of them stored in each other's field would show up below.
  CTisoProp q("砂質土", "砂", RGB(1, 2, 3), 18, 19, 30, 10, 0.5, 100, 9, 1, 0.2, 1, "memo", 4);
  EXPECT_FALSE(q.IsEmpty());
  EXPECT_EQ(q.m_soilName, "砂");
  EXPECT_EQ(q.m_color, RGB(1, 2, 3));
  EXPECT_EQ(q.m_gammaT, 18);
  EXPECT_EQ(q.m_gammaSat, 19);
  EXPECT_EQ(q.m_phi, 30);
  EXPECT_EQ(q.m_c, 10);
  EXPECT_EQ(q.m_coefK, 0.5);
  EXPECT_EQ(q.m_baseLevel, 100);
  EXPECT_EQ(q.m_c0, 9);
  EXPECT_EQ(q.m_bUseCoef, 1);
  EXPECT_EQ(q.m_tauP, 0.2);
  EXPECT_EQ(q.m_bNoPass, 1);
  EXPECT_EQ(q.m_text, "memo");
  EXPECT_EQ(q.m_estClass, 4);
}

// Leaves m_coefK and m_baseLevel at NO_VALUE so that the archive tests also cover missing numbers.
// The ground data is set afterwards because the constructor takes no arguments for it.
CTisoProp Sample() {
  CTisoProp p("砂質土", "A", RGB(0x12, 0x34, 0x56), 18, 19, 30, 10, NO_VALUE, NO_VALUE, 10, 1, 0.5, 1, "", 3);
  p.m_tauPTable.m_nValue = 25;
  p.m_tauPTable.m_tiban = TIBAN_SAND;
  return p;
}

TEST(TisoPropTest, CompareLooksAtTheConstantsButNotTextOrGroundData) {
  const CTisoProp base = Sample();
  CTisoProp same = Sample();
  EXPECT_EQ(base.Compare(&same), 0);
  same.m_text = "other";
  same.m_tauPTable.m_nValue = 40;
  same.m_tauPTable.m_tiban = TIBAN_GRAVEL;
  EXPECT_EQ(base.Compare(&same), 0);
  // The result only tells equal (0) from different (1), and a null record counts as different.
  EXPECT_EQ(base.Compare(nullptr), 1);

  // Each entry gives one field a value that Sample does not use, so a field left out of Compare
  // fails under its own index. The 18.0000001 against 18 shows that doubles are compared without a
  // tolerance.
  const std::vector<std::function<void(CTisoProp&)>> changes = {
      [](CTisoProp& p) { p.m_name = "x"; },        [](CTisoProp& p) { p.m_soilName = "x"; },
      [](CTisoProp& p) { p.m_color = 0; },         [](CTisoProp& p) { p.m_gammaT = 18.0000001; },
      [](CTisoProp& p) { p.m_gammaSat = 1; },      [](CTisoProp& p) { p.m_phi = 1; },
      [](CTisoProp& p) { p.m_c = 1; },             [](CTisoProp& p) { p.m_coefK = 1; },
      [](CTisoProp& p) { p.m_baseLevel = 1; },     [](CTisoProp& p) { p.m_c0 = 1; },
      [](CTisoProp& p) { p.m_bUseCoef = 0; },      [](CTisoProp& p) { p.m_tauP = 1; },
      [](CTisoProp& p) { p.m_bNoPass = 0; },       [](CTisoProp& p) { p.m_estClass = 0; },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    // A fresh sample per change keeps an earlier difference from hiding a field that is not
    // compared.
    CTisoProp other = Sample();
    changes[i](other);
    EXPECT_EQ(base.Compare(&other), 1) << "change " << i;
  }
}

TEST(TisoPropTest, CopyTakesEveryFieldAndTheGroundData) {
  const CTisoProp src = Sample();
  CTisoProp dst;
  // A marker in the destination table, checked after the copy to show that the table stays as it
  // was.
  dst.m_tauPTable.m_table[1][1] = 5;
  // Compare ignores the text and the ground data, so the text gets a value of its own here and
  // both are checked separately below.
  CTisoProp withText = src;
  withText.m_text = "備考";
  dst.Copy(&withText);
  EXPECT_EQ(dst.Compare(&src), 0);
  EXPECT_EQ(dst.m_text, "備考");
  EXPECT_EQ(dst.m_tauPTable.m_nValue, 25);
  EXPECT_EQ(dst.m_tauPTable.m_tiban, TIBAN_SAND);
  // The table is not copied; it is the same reference table everywhere.
  EXPECT_EQ(dst.m_tauPTable.m_table[1][1], 5);
  // A null source is ignored and the earlier contents stay.
  dst.Copy(nullptr);
  EXPECT_EQ(dst.m_name, "砂質土");
}

TEST(TisoPropTest, ChangeValidKeepsAndRoundsInRangeAndDropsTheRest) {
  struct Case {
    // A pointer to member lets one loop drive the checks of different fields.
    double CTisoProp::*field;
    double in;
    // The rounded value if the input is in range, otherwise NO_VALUE. An out-of-range input is not
    // clamped to the limit, nor rescued by rounding: 99.991 is dropped although it would round to
    // 99.99.
    double out;
  } cases[] = {
      {&CTisoProp::m_phi, 85, NO_VALUE},       {&CTisoProp::m_phi, 84, 84},
      {&CTisoProp::m_phi, 0, 0},               {&CTisoProp::m_phi, -0.1, NO_VALUE},
      {&CTisoProp::m_phi, 30.12346, 30.1235},  // code 10: four decimals
      {&CTisoProp::m_gammaT, 99.99, 99.99},    {&CTisoProp::m_gammaT, 100, NO_VALUE},
      {&CTisoProp::m_gammaT, 18.456, 18.46},   // code 15: two decimals
      {&CTisoProp::m_gammaSat, 99.991, NO_VALUE},
      {&CTisoProp::m_gammaSat, 19.004, 19.0},  // code 16: two decimals
      {&CTisoProp::m_c, 9999, 9999},           {&CTisoProp::m_c, 10000, NO_VALUE},
      {&CTisoProp::m_c, 12.346, 12.35},        // code 3: two decimals
      {&CTisoProp::m_c, NO_VALUE, NO_VALUE},
  };
  for (const Case& c : cases) {
    CTisoProp p;
    p.*c.field = c.in;
    p.m_coefK = 1.23456789;  // not validated
    p.ChangeValid();
    if (c.out == NO_VALUE) {
      EXPECT_EQ(p.*c.field, NO_VALUE) << c.in;
    } else {
      EXPECT_NEAR(p.*c.field, c.out, 1e-9) << c.in;
    }
    EXPECT_EQ(p.m_coefK, 1.23456789);
  }
}

TEST(TisoPropTest, CalcTauPByGroundType) {
  CTisoProp p;
  // The same record is used throughout, so each step starts from the m_tauP left by the one
  // before; 0.7 is the entered value that type 0 must not overwrite.
  p.m_tauP = 0.7;
  p.m_c = 50;
  p.CalcTauP(2);  // type 0: entered value stays
  EXPECT_EQ(p.m_tauP, 0.7);

  p.m_tauPTable.m_tiban = TIBAN_COHESIVE;
  p.CalcTauP(2);  // 1.0 x 50 / 1000
  EXPECT_NEAR(p.m_tauP, 0.05, 1e-15);
  p.CalcTauP(0);  // 0.8 x 50 / 1000
  EXPECT_NEAR(p.m_tauP, 0.04, 1e-15);
  // A missing m_c must also clear the 0.04 of the previous call, not leave it standing as if it
  // were current.
  p.m_c = NO_VALUE;
  p.CalcTauP(2);
  EXPECT_EQ(p.m_tauP, NO_VALUE);
  p.m_c = 50;
  p.CalcTauP(9);  // no source: no value, never NO_VALUE x c
  EXPECT_EQ(p.m_tauP, NO_VALUE);

  p.m_tauPTable.m_tiban = TIBAN_SAND;
  // For sand the looked-up value is the result as it is; m_c is still 50 but plays no part.
  p.m_tauPTable.m_nValue = 25;
  p.CalcTauP(0);
  EXPECT_NEAR(p.m_tauP, 0.16, 1e-12);
  // The N value of 25 is still set, and hard rock ignores it.
  p.m_tauPTable.m_tiban = TIBAN_HARD_ROCK;
  p.CalcTauP(2);
  EXPECT_EQ(p.m_tauP, 1.5);
}

// ---- Archive ----

// name "砂質土", colour, soil name "A", the seven doubles 18, 19, 30, 10,
// no value, no value, 10, use 1, τp 0.5, [no-pass 1], text "", [class 3],
// [N 25, type 6].
const char* kHead =
    "06 8d bb 8e bf 93 79"
    " 12 34 56 00"
    " 01 41"
    " 00 00 00 00 00 00 32 40"
    " 00 00 00 00 00 00 33 40"
    " 00 00 00 00 00 00 3e 40"
    " 00 00 00 00 00 00 24 40"
    " da 1b a6 6b cc 2f c6 c6"
    " da 1b a6 6b cc 2f c6 c6"
    " 00 00 00 00 00 00 24 40"
    " 01 00 00 00"
    " 00 00 00 00 00 00 e0 3f";
const char* kNoPass = "01 00 00 00";
// An empty string is a single zero length byte; in the head, "01 41" is length 1 followed by "A".
const char* kText = "00";
const char* kClass = "03 00 00 00";
// The N value 25 as an eight-byte double, then type 6 as a four-byte integer, both low byte first.
const char* kTauP = "00 00 00 00 00 00 39 40 06 00 00 00";

// The optional parts sit between fixed ones, so the order of these lines is the order of the
// stream: the text comes after the no-pass flag and before the class.
std::string Layout(bool noPass, bool estClass, bool tauP) {
  std::string s = Hex(kHead);
  if (noPass) s += Hex(kNoPass);
  s += Hex(kText);
  if (estClass) s += Hex(kClass);
  if (tauP) s += Hex(kTauP);
  return s;
}

TEST(TisoPropTest, WritesEveryItemWhateverTheVersion) {
  for (int v : {100, 700, 1303}) {
    DocVersion dv(v);
    CTisoProp p = Sample();
    EXPECT_EQ(ToHex(Store(p)), ToHex(Layout(true, true, true))) << "version " << v;
  }
}

TEST(TisoPropTest, ReadsEachVersionsLayout) {
  struct Case {
    // The versions sit in pairs on either side of each change: the class is read from 159, the
    // ground data from 751 and the no-pass flag from 765.
    int version;
    bool noPass, estClass, tauP;
  } cases[] = {
      {1303, true, true, true}, {765, true, true, true},  {764, false, true, true},
      {751, false, true, true}, {750, false, true, false}, {700, false, true, false},
      {159, false, true, false}, {158, false, false, false}, {0, false, false, false},
  };
  for (const Case& c : cases) {
    DocVersion dv(c.version);
    CTisoProp p;
    p.m_bNoPass = 1;  // overwritten by the defaults of an older layout
    // Neither the default -1 nor the stored 3, so a load that leaves the field alone is noticed.
    p.m_estClass = 7;
    Load(p, Layout(c.noPass, c.estClass, c.tauP));
    SCOPED_TRACE(c.version);
    EXPECT_EQ(p.m_name, "砂質土");
    EXPECT_EQ(p.m_color, RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(p.m_soilName, "A");
    EXPECT_EQ(p.m_gammaT, 18);
    EXPECT_EQ(p.m_gammaSat, 19);
    EXPECT_EQ(p.m_phi, 30);
    EXPECT_EQ(p.m_c, 10);
    EXPECT_EQ(p.m_coefK, NO_VALUE);
    EXPECT_EQ(p.m_baseLevel, NO_VALUE);
    EXPECT_EQ(p.m_c0, 10);
    EXPECT_EQ(p.m_bUseCoef, 1);
    EXPECT_EQ(p.m_tauP, 0.5);
    EXPECT_EQ(p.m_bNoPass, c.noPass ? 1 : 0);
    EXPECT_EQ(p.m_text, "");
    EXPECT_EQ(p.m_estClass, c.estClass ? 3 : -1);
    EXPECT_EQ(p.m_tauPTable.m_nValue, c.tauP ? 25 : NO_VALUE);
    EXPECT_EQ(p.m_tauPTable.m_tiban, c.tauP ? TIBAN_SAND : 0);
  }
}

TEST(TisoPropTest, ShortStreamThrowsAndLeavesTheRecordAsItWas) {
  DocVersion dv(1303);
  const std::string full = Layout(true, true, true);
  for (size_t n = 0; n < full.size(); ++n) {
    // Each constructor argument differs from the stored sample, so a field assigned before the
    // stream runs out is caught. Loading must therefore read the whole record before changing it.
    CTisoProp p("old", "old soil", RGB(9, 9, 9), 1, 2, 3, 4, 5, 6, 7, 0, 8, 0, "t", 2);
    const CTisoProp before = p;
    // The full record is 102 bytes, so the cuts run from an empty stream to one lacking only the
    // last byte of the ground type.
    CMemFile f(full.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(p.Serialize(ar), CArchiveException) << "prefix " << n;
    EXPECT_EQ(p.Compare(&before), 0) << "prefix " << n;
    // Checked on its own because Compare does not look at the text.
    EXPECT_EQ(p.m_text, "t");
  }
}

TEST(TisoTauPTest, ArchiveIsNValueThenGroundType) {
  // Twelve bytes in all: the table is not archived, since the constructor and Init supply it.
  CTisoTauP t;
  t.m_nValue = 12.5;
  t.m_tiban = 5;
  EXPECT_EQ(ToHex(Store(t)), ToHex(Hex("00 00 00 00 00 00 29 40 05 00 00 00")));
  CTisoTauP u;
  Load(u, Hex("00 00 00 00 00 00 f4 3f 02 00 00 00"));
  EXPECT_EQ(u.m_nValue, 1.25);
  EXPECT_EQ(u.m_tiban, 2);
}

}  // namespace
