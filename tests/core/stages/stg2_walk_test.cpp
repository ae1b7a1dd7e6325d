// The stage-2 trial walk: the values of each range, the odometer over the
// four dimensions, the counters at the start of a walk, the count of
// specifications, the walk's stop at a range the catalogue lacks (with the
// message naming it) and the head-part predicates.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "core/reinforcement/kikaku.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "tests/core/reinforcement/catalogue_test_util.h"

namespace {

std::vector<double> SpacingValues(const CStg2Engine& e) {
  std::vector<double> v;
  for (int i = 0; i < e.GetPatternSize(0, 0); ++i) v.push_back(e.GetKankakuPtrn(i));
  return v;
}

}  // namespace

TEST(Stg2Walk, ValuesOfARangeEndWithItsEnd) {
  struct Range {
    double from, to, pitch;
    std::vector<double> values;
  };
  const Range ranges[] = {
      // from, from + pitch, ... below the end by at least 1e-5, then the end.
      {1.0, 2.0, 0.5, {1.0, 1.5, 2.0}},
      {1.0, 1.7, 0.5, {1.0, 1.5, 1.7}},            // 2.0 would pass 1.7: the end closes the list
      {1.0, 2.000005, 0.5, {1.0, 1.5, 2.000005}},  // |2.000005 - 2.0| < 1e-5: 2.0 is the end itself
      {1.5, 1.5, 0.0, {1.5}},
      {2.0, 1.0, 0.5, {2.0, 1.0}},  // not in order: both ends only
  };
  for (const Range& r : ranges) {
    CStg2Engine e;
    e.KankakuFrom = r.from;
    e.KankakuTo = r.to;
    e.KankakuPitch = r.pitch;
    EXPECT_EQ(SpacingValues(e), r.values) << r.from << " to " << r.to;
    EXPECT_EQ(e.GetKankakuPtrn(static_cast<int>(r.values.size())), NO_VALUE);
    EXPECT_EQ(e.GetKankakuPtrn(-1), NO_VALUE);
    // The same rule for the lengths, by the length mode.
    e.LFrom = r.from;
    e.LTo = r.to;
    e.LPitch = r.pitch;
    e.KakudoFrom = r.from;
    e.KakudoTo = r.to;
    e.KakudoPitch = r.pitch;
    for (size_t i = 0; i < r.values.size(); ++i) {
      EXPECT_EQ(e.GetNagasaPtrn(static_cast<int>(i)), r.values[i]);
      EXPECT_EQ(e.GetAnglePtrn(static_cast<int>(i)), r.values[i]);
    }
    e.NagasaMode = 1;  // L2 mode reads the L2 range, not set here
    EXPECT_EQ(e.GetNagasaPtrn(0), NO_VALUE);
  }

  // Rows 3 to 6 by 2: 3, 5, then the end 6; past the end -1.
  CStg2Engine e;
  e.DanFrom = 3;
  e.DanTo = 6;
  e.DanPitch = 2;
  EXPECT_EQ(e.GetDanPtrn(0), 3);
  EXPECT_EQ(e.GetDanPtrn(1), 5);
  EXPECT_EQ(e.GetDanPtrn(2), 6);
  EXPECT_EQ(e.GetDanPtrn(3), -1);
  // The default rows (-1 to -1) give none.
  EXPECT_EQ(CStg2Engine().GetDanPtrn(0), -1);

  // The spacing list takes only its positive entries.
  e.KankakuNini = 1;
  const double list[5] = {1.0, 0.0, 1.5, NO_VALUE, 2.0};
  for (int i = 0; i < 5; ++i) e.KankakuList[i] = list[i];
  EXPECT_EQ(SpacingValues(e), (std::vector<double>{1.0, 1.5, 2.0}));
  EXPECT_EQ(e.GetKankakuPtrn(3), NO_VALUE);

  // An angle perpendicular to the face: one trial whose angle is found later.
  e.KakudoFrom = 10.0;
  e.KakudoTo = 20.0;
  e.KakudoPitch = 5.0;
  e.KakudoChokkaku = 1;
  EXPECT_EQ(e.GetPatternSize(2, 0), 1);
  EXPECT_EQ(e.GetAnglePtrn(0), NO_VALUE);
}

TEST(Stg2Walk, ValuesOfAHugeRangeAreComputedNotWalked) {
  // A damaged file: a range of more values than an int counts. Value i is
  // from + i * pitch wherever it lies, and the last index gives the end.
  CStg2Engine e;
  e.LFrom = 1.0;
  e.LTo = 1e30;
  e.LPitch = 1e-10;
  ASSERT_EQ(e.GetPatternSize(3, 0), INT_MAX);
  EXPECT_DOUBLE_EQ(e.GetNagasaPtrn(1000000000), 1.0 + 1000000000 * 1e-10);  // 1.1
  EXPECT_EQ(e.GetNagasaPtrn(INT_MAX - 1), 1e30);
  e.DanFrom = 1;
  e.DanTo = INT_MAX;
  e.DanPitch = 1;
  EXPECT_EQ(e.GetDanPtrn(INT_MAX - 2), INT_MAX - 1);  // 1 + (INT_MAX - 2)
  EXPECT_EQ(e.GetDanPtrn(INT_MAX - 1), INT_MAX);
}

TEST(Stg2Walk, OdometerTurnsTheLengthFirstAndTheSpacingLast) {
  CStg2Engine e;
  e.KankakuFrom = 1.0;  // SH 1.0, 1.5
  e.KankakuTo = 1.5;
  e.KankakuPitch = 0.5;
  e.DanFrom = 3;  // rows 3, 4
  e.DanTo = 4;
  e.DanPitch = 1;
  e.KakudoFrom = e.KakudoTo = 10.0;  // angle 10 only
  e.LFrom = 3.0;                     // L 3.0, 4.0
  e.LTo = 4.0;
  e.LPitch = 1.0;
  ASSERT_EQ(e.GetPatternSizeTotal(0), 2 * 2 * 1 * 2);

  e.ResetPattern(0, 0);
  std::string walked;
  double sh, alpha, len;
  int rows;
  int count = 0;
  while (e.GetNextPattern(&sh, &rows, &alpha, &len)) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f/%d/%.0f/%.1f ", sh, rows, alpha, len);
    walked += buf;
    ASSERT_LT(++count, 100);
  }
  // Every combination once, the first one first: the length innermost,
  // then the angle, the rows and the spacing.
  EXPECT_EQ(walked,
            "1.0/3/10/3.0 1.0/3/10/4.0 1.0/4/10/3.0 1.0/4/10/4.0 "
            "1.5/3/10/3.0 1.5/3/10/4.0 1.5/4/10/3.0 1.5/4/10/4.0 ");
  EXPECT_EQ(count, e.GetPatternSizeTotal(0));

  // Three angles between: each spacing and row count walks every angle
  // before the next row count.
  e.KakudoTo = 20.0;
  e.KakudoPitch = 5.0;
  e.LTo = 3.0;
  e.DanTo = 3;
  e.KankakuTo = 1.0;
  e.ResetPattern(0, 0);
  std::vector<double> angles;
  while (e.GetNextPattern(&sh, &rows, &alpha, &len)) angles.push_back(alpha);
  EXPECT_EQ(angles, (std::vector<double>{10.0, 15.0, 20.0}));

  // No row values: nothing to try.
  e.DanFrom = e.DanTo = -1;
  e.ResetPattern(0, 0);
  EXPECT_FALSE(e.GetNextPattern(&sh, &rows, &alpha, &len));
}

TEST(Stg2Walk, CountersAtTheStartOfAWalk) {
  struct Case {
    int method, sub;
    int counters[5];  // spacing, rows, angle, length, method value
  };
  const Case cases[] = {
      {0, 0, {0, 0, 0, -1, 0}},   // the standard walk starts before its first length
      {1, 5, {0, 0, 0, -1, 0}},   // every method but 3 and 6 alike, whatever sub
      {6, 0, {-1, 0, 0, 0, 0}},   // non-frame: before the first spacing
      {3, 0, {0, 0, 0, 0, -1}},   // SERAC, sub 0 or 1: before the first method value
      {3, 1, {0, 0, 0, 0, -1}},
      {3, 2, {-1, 0, 0, 0, 0}},   // SERAC, other subs: before the first spacing
  };
  for (const Case& k : cases) {
    CStg2Engine e;
    e.KankakuIdx = e.DanIdx = e.KakudoIdx = e.NagasaIdx = e.ExtraIdx = 7;
    e.ResetPattern(k.method, k.sub);
    const int got[5] = {e.KankakuIdx, e.DanIdx, e.KakudoIdx, e.NagasaIdx, e.ExtraIdx};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(got[i], k.counters[i]) << "method " << k.method << " sub " << k.sub;
  }
}

// ---- Specifications ----

namespace {

// Kind "K" with material "A" (sizes S0-S5) and material "B" (sizes T0-T2).
struct Catalogue {
  Catalogue() {
    a = cattest::NewZai("A", {"S0", "S1", "S2", "S3", "S4", "S5"});
    b = cattest::NewZai("B", {"T0", "T1", "T2"});
    a->m_nUseFushoku = 0;
    b->m_nUseFushoku = 1;
    cattest::AddSyu(specs, cattest::NewSyu("K", {a, b}));
  }
  CKikaku specs;
  CKikakuZai* a;
  CKikakuZai* b;
};

std::string Walk(CStg2Engine& e, CKikaku& specs) {
  std::string walked;
  KikakuPac pack;
  e.ResetKikakuCount();
  int guard = 0;
  while (e.GetNextKikaku(&specs, nullptr, &pack) && ++guard < 100) walked += pack.Kei.m_strName.str() + " ";
  return walked;
}

}  // namespace

TEST(Stg2Walk, SpecificationsOfTwoRangesInCatalogueOrder) {
  plat::ScopedHeadlessUi ui;
  Catalogue cat;
  CStg2Engine e;
  e.SetSakukouSelect(1);  // the engine's drilling diameter for every size
  e.SetSakukouVal(90.0);
  e.AddMatName("K", "A", "S3", "S5");
  e.AddMatName("K", "B", "T0", "T1");
  // 3 sizes S3-S5, then 2 sizes T0-T1: 5.
  EXPECT_EQ(e.GetKikakuPatternSizeTotal(&cat.specs), 5);
  EXPECT_EQ(Walk(e, cat.specs), "S3 S4 S5 T0 T1 ");
  EXPECT_TRUE(ui->Shown().empty());  // the normal end says nothing
  EXPECT_EQ(e.GetKikakuFusyoku(&cat.specs), 0);  // material A's corrosion setting

  // The sizes' own drilling diameters: a size without one is not counted.
  e.SetSakukouSelect(0);
  cat.a->GetPtrFromID(4)->m_dSakkou = 0.0;
  EXPECT_EQ(e.GetKikakuPatternSizeTotal(&cat.specs), 2 + 2);  // S3, S5; T0, T1
}

TEST(Stg2Walk, ARangeTheCatalogueLacksStopsTheWalkAndIsNamed) {
  Catalogue cat;
  struct Case {
    const char* what;
    const char* kind;
    const char* material;
    const char* first;
    const char* last;
    const char* walked;  // A S1-S2 first, the damaged range second, B T0 third
    const char* message;
    int count;  // GetKikakuPatternSizeTotal: the damaged range counts nothing
  };
  const Case cases[] = {
      {"unknown kind", "X", "A", "S0", "S1", "S1 S2 ",
       "補強材の規格範囲 2 の種別「X」が補強材の規格にありません。\nこの範囲とそれ以降の範囲の規格は検討されません。", 3},
      {"unknown material", "K", "Z", "S0", "S1", "S1 S2 ",
       "補強材の規格範囲 2 の材質「Z」が補強材の規格にありません。\nこの範囲とそれ以降の範囲の規格は検討されません。", 3},
      {"unknown first size", "K", "A", "S9", "S1", "S1 S2 ",
       "補強材の規格範囲 2 の呼び径「S9」が補強材の規格にありません。\nこの範囲とそれ以降の範囲の規格は検討されません。", 3},
      // The first size of the range is handed out before its last is looked up.
      {"unknown last size", "K", "A", "S0", "S9", "S1 S2 S0 ",
       "補強材の規格範囲 2 の呼び径「S9」が補強材の規格にありません。\nこの範囲とそれ以降の範囲の規格は検討されません。", 3},
  };
  for (const Case& k : cases) {
    plat::ScopedHeadlessUi ui;
    CStg2Engine e;
    e.AddMatName("K", "A", "S1", "S2");
    e.AddMatName(k.kind, k.material, k.first, k.last);
    e.AddMatName("K", "B", "T0", "T0");
    EXPECT_EQ(Walk(e, cat.specs), k.walked) << k.what;
    ASSERT_EQ(ui->Shown().size(), 1u) << k.what;
    EXPECT_EQ(ui->Shown()[0].text, CString(k.message)) << k.what;
    // The count never goes negative and leaves out only the damaged range.
    e.SetSakukouSelect(1);
    EXPECT_EQ(e.GetKikakuPatternSizeTotal(&cat.specs), k.count) << k.what;
  }

  // The first range unknown: no specification at all, and the user is told.
  plat::ScopedHeadlessUi ui;
  CStg2Engine e;
  e.AddMatName("Q", "A", "S0", "S0");
  e.AddMatName("K", "B", "T0", "T2");
  EXPECT_EQ(Walk(e, cat.specs), "");
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_NE(ui->Shown()[0].text.Find("規格範囲 1 の種別「Q」"), -1);
  EXPECT_EQ(e.GetKikakuFusyoku(&cat.specs), 0);
  EXPECT_EQ(e.GetKikakuPatternSizeTotal(&cat.specs), 3);  // T0-T2 (sizes of their own diameter 65)
  // Without ranges or catalogue: nothing.
  EXPECT_EQ(CStg2Engine().GetKikakuFusyoku(&cat.specs), 0);
  EXPECT_EQ(e.GetKikakuPatternSizeTotal(nullptr), 0);
  // The corrosion setting of a known first range's material.
  CStg2Engine f;
  f.AddMatName("K", "B", "T0", "T2");
  EXPECT_EQ(f.GetKikakuFusyoku(&cat.specs), 1);
}

TEST(Stg2Walk, HeadPartPredicates) {
  CStg2Engine e;
  // Not in use: every predicate 0 whatever the part.
  for (int part = -1; part <= 4; ++part) {
    e.SetUseParts(0);
    e.SetPartsSelect(part);
    EXPECT_EQ(e.IsPartsUfo() + e.IsPartsNavel() + e.IsPartsFlat() + e.IsPartsBell(), 0);
  }
  e.SetUseParts(1);
  const int expected[6][4] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {0, 0, 0, 0}};
  for (int part = -1; part <= 4; ++part) {
    e.SetPartsSelect(part);
    const int got[4] = {e.IsPartsUfo(), e.IsPartsNavel(), e.IsPartsFlat(), e.IsPartsBell()};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(got[k], expected[part + 1][k]) << "part " << part << " predicate " << k;
  }
}
