// Degenerate sections: every calculation gives a safety factor or no value,
// never a number that is not one, and never fails on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/geometry/arc.h"
#include "core/stability/calc_driver.h"
#include "tests/core/stability/slope_case.h"

namespace {

using namespace slope_test;

// Set, or a finite number.
bool Sound(double v) { return v == NO_VALUE || std::isfinite(v); }

// Checks the totals first, then every slice. NO_VALUE passes, while NaN or an infinity fails, so a
// bad slice term is reported even where the totals hide it.
void ExpectSound(Calc& calc) {
  for (double v : {calc.fs, calc.fse, calc.pr, calc.pre, calc.fsR, calc.fseR}) EXPECT_TRUE(Sound(v)) << v;
  for (int i = 0; i < calc.list.GetSize(); ++i) {
    const RESULTSLICE& r = calc.R(i);
    for (double v : {r.A, r.W, r.Alpha, r.L, r.T, r.Tq, r.Te, r.N, r.Nq, r.Ne, r.U, r.S, r.Se})
      EXPECT_TRUE(Sound(v)) << "slice " << i << ": " << v;
  }
}

TEST(CalcDegenerate, SectionsGiveAValueOrNone) {
  SettingsGuard guard;
  Soil soil;
  Soil noWeight;
  noWeight.gammaT = NO_VALUE;
  Soil noStrength;
  noStrength.phi = NO_VALUE;
  // Closed outline of the ground and the soil below it: flat at 10, falling 1 in 1 from x = 10 to
  // x = 20, flat at 0, with the bottom at -10.
  const Points slope = {{0, 10}, {10, 10}, {20, 0}, {30, 0}, {30, -10}, {0, -10}};
  struct Row {
    const char* what;
    // Changes a default Section in place. Some rows capture the soils and the outline by
    // reference, so the table must not outlive these locals.
    std::function<void(Section&)> shape;
    bool value;  // a safety factor is expected
  } rows[] = {
      {"slip surface above the ground", [](Section& s) { s.slip = {{0, 20}, {30, 15}}; }, false},
      {"slip surface touching the ground at one point",
       [](Section& s) { s.slip = {{5, 15}, {10, 10}, {15, 15}}; }, false},
      {"slip surface along the ground surface", [](Section& s) { s.slip = {{2, 10}, {10, 10}, {16, 4}}; }, false},
      {"slip surface of one point twice", [](Section& s) { s.slip = {{5, 5}, {5, 5}}; }, false},
      {"vertical slip surface", [](Section& s) { s.slip = {{5, 10}, {5, 0}}; }, false},
      {"vertical segment at the head", [](Section& s) { s.slip = {{4, 10}, {4, 6}, {16, 4}}; }, true},
      {"vertical segment in the middle", [](Section& s) { s.slip = {{4, 10}, {8, 8}, {8, 6}, {16, 4}}; }, true},
      {"overhanging slip surface", [](Section& s) { s.slip = {{4, 10}, {12, 4}, {8, 2}, {18, 2}}; }, true},
      {"stratum of no thickness",
       [&](Section& s) {
         // The middle stratum has only two points and so no area. It lies at height 6, where the
         // strata above and below it meet.
         s.strata = {{{{0, 10}, {10, 10}, {14, 6}, {0, 6}}, soil},
                     {{{0, 6}, {14, 6}}, soil},
                     {{{0, 6}, {14, 6}, {20, 0}, {30, 0}, {30, -10}, {0, -10}}, soil}};
         // The slip falls 1 in 2, so it crosses height 6 at x = 12, right through the stratum of
         // no thickness.
         s.slip = {{4, 10}, {16, 4}};
       },
       true},
      {"no strata under part of the slip",
       [&](Section& s) {
         // The soil ends at x = 12 but the slip runs on to x = 16, so the part from 12 to 16 has
         // no stratum. The rest still has to give a safety factor.
         s.strata = {{{{0, 10}, {10, 10}, {12, 8}, {12, -10}, {0, -10}}, soil}};
         s.slip = {{4, 10}, {16, 4}};
       },
       true},
      {"no strata at all",
       [](Section& s) {
         s.strata.clear();
         s.slip = {{4, 10}, {16, 4}};
       },
       false},
      {"slip surface below every stratum", [](Section& s) { s.slip = {{0, -20}, {30, -25}}; }, true},
      {"stratum without unit weight",
       [&](Section& s) {
         s.strata = {{slope, noWeight}};
         s.slip = {{4, 10}, {16, 4}};
       },
       false},
      {"stratum without strength",
       [&](Section& s) {
         // Only phi is unset; the result must be no value, not a safety factor from the remaining
         // strength.
         s.strata = {{slope, noStrength}};
         s.slip = {{4, 10}, {16, 4}};
       },
       false},
      {"water line of one point",
       [](Section& s) {
         s.slip = {{4, 10}, {16, 4}};
         s.water = {{0, 6}};
       },
       true},
      {"arc touching the ground",
       [](Section& s) {
         // The arc dips 0.0001 below the crest over a chord of 2, so its radius is about 1 / (2 ·
         // 0.0001) = 5000 and the area it cuts off only about 0.00013.
         s.slip = {{5, 10}, {6, 9.9999}, {7, 10}};
         s.styles = {1};
       },
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Section s;
    r.shape(s);
    SlopeCase c(s);
    c->SetQuake(1);
    // Rows that expect a value also expect fse, which needs both the earthquake check and a
    // coefficient.
    c->SetKh(0.2);
    Calc calc(c.get());
    ExpectSound(calc);
    if (r.value) {
      EXPECT_NE(calc.fs, NO_VALUE);
      EXPECT_NE(calc.fse, NO_VALUE);
    } else {
      EXPECT_EQ(calc.fs, NO_VALUE);
      EXPECT_EQ(calc.fse, NO_VALUE);
      EXPECT_EQ(calc.pr, NO_VALUE);
    }
    // A back-calculation on the same slices is sound too.
    EXPECT_TRUE(Sound(calc.driver.KeisanTFFromC(&calc.list, 0, 1.2, 0)));
    // The last argument 1 asks for the earthquake condition; the call above uses 0, the ordinary
    // one.
    EXPECT_TRUE(Sound(calc.driver.KeisanCFromTF(&calc.list, 0, 1.2, 1)));
  }
}

// A slice whose base arc has no radius ends the calculation with no value,
// with or without the seismic terms (which divide by the radius).
TEST(CalcDegenerate, ArcBaseWithoutRadius) {
  SettingsGuard guard;
  Section s;
  s.slip = {{4, 10}, {16, 4}};
  SlopeCase c(s);
  for (int quake : {0, 1}) {
    SCOPED_TRACE(quake);
    c->SetQuake(quake);
    c->SetKh(quake ? 0.2 : NO_VALUE);
    CSliceList list;
    // The crest vertex at x = 10 splits the slip into slices 4..10 and 10..16, so index 1 below
    // exists.
    ASSERT_EQ(list.CreateSlice(c.get(), nullptr, nullptr, nullptr), 2);
    CSlice* slice = list.GetSlicePtr(1);
    // Centred on the middle of the straight base from (10, 7) to (16, 4), with radius 0. Slice 0
    // stays ordinary, so one such slice must be enough to void the whole result.
    slice->m_pArc = new CArc(13, 5.5, 0, 3.5, 5.9);
    CCalcDriver driver;
    // Without a calculator the driver returns NO_VALUE for everything, and the checks below would
    // pass without ever reaching the arc.
    driver.CreateCalc(c.get());
    // Starting from 0 shows that the call itself writes NO_VALUE.
    double fs = 0, fse = 0, pr = 0, pre = 0;
    driver.KeisanFsPr(&fs, &fse, &pr, &pre, 1.2, 1.0, &list, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(fs, NO_VALUE);
    EXPECT_EQ(fse, NO_VALUE);
    EXPECT_EQ(pr, NO_VALUE);
    EXPECT_EQ(driver.KeisanTFFromC(&list, 0, 1.2, 0), NO_VALUE);
  }
}

}  // namespace
