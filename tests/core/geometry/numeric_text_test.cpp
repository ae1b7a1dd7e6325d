#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/geometry/dpoint.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/unit_filter.h"
#include "platform/core/ui.h"

namespace {

TEST(RoundValue, HalvesGoTowardsPlusInfinity) {
  // Worked by hand: t = x * 10^n + 0.5 (magnitude for negatives), floor, / 10^n.
  const struct {
    double x;
    long n;
    double expected;
  } cases[] = {
      {1.25, 1, 1.3},     {-1.25, 1, -1.2},   {-1.26, 1, -1.3},   {1234.5, -1, 1230.0},
      {2.5, 0, 3.0},      {-2.5, 0, -2.0},    {-1.5, 0, -1.0},    {1234.5678, 3, 1234.568},
      {0.05, 1, 0.1},     {1.0049, 2, 1.0},   {-1.015, 2, -1.01}, {0.0, 3, 0.0},
      // a hair below a half in binary is still raised: 2.675 * 100 + 0.5
      // = 267.99999999999997, its fraction above 0.999999999 gets the allowance
      {2.675, 2, 2.68},   {1.005, 2, 1.01},   {0.015, 2, 0.02},
      // and on the negative side a value that is a half in decimal goes up
      {-2.675, 2, -2.67}, {-1.005, 2, -1.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundValue(c.x, c.n), c.expected) << c.x << " at " << c.n;
  }
}

TEST(RoundValue, TinyNegativeValuesGivePlusZero) {
  for (double x : {-0.04, -0.05, -1e-20}) {
    const double r = RoundValue(x, 1);
    EXPECT_EQ(r, 0.0) << x;
    EXPECT_FALSE(std::signbit(r)) << x;
  }
  EXPECT_FALSE(std::signbit(RoundValue(-0.0, 2)));
}

TEST(RoundAnyValue, HalfUpToAnyStep) {
  const struct {
    double x;
    double step;
    double expected;
  } cases[] = {
      {7.3, 0.5, 7.5},   {7.2, 0.5, 7.0},     {7.25, 0.5, 7.5},   {-7.25, 0.5, -7.0},
      {-7.3, 0.5, -7.5}, {0.2, 0.5, 0.0},     {-0.2, 0.5, 0.0},   {2.675, 0.01, 2.68},
      {1.005, 0.01, 1.01}, {12.34, 0.25, 12.25}, {125.0, 50.0, 150.0}, {-125.0, 50.0, -100.0},
      {0.0, 0.0, 0.0},   {0.0, -1.0, 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundAnyValue(c.x, c.step), c.expected) << c.x << " step " << c.step;
  }
  EXPECT_FALSE(std::signbit(RoundAnyValue(-0.2, 0.5)));
  for (double x : {1.0, -3.5, 1e-9}) {
    EXPECT_EQ(RoundAnyValue(x, 0.0), NO_VALUE);
    EXPECT_EQ(RoundAnyValue(x, -1.0), NO_VALUE);
  }
}

TEST(RangeHelpers, InclusiveBoundsInEitherOrder) {
  EXPECT_TRUE(IsInRange(5, 1, 5.05, 0.1));
  EXPECT_FALSE(IsInRange(1, 5, 0.8, 0.1));
  EXPECT_TRUE(IsInRange(1, 5, 0.9, 0.1));   // on the lower bound with the tolerance
  EXPECT_TRUE(IsInRange(5, 1, 5.0, 0.0));   // on the upper bound
  EXPECT_TRUE(IsInRange(5, 1, 1.0, 0.0));
  EXPECT_FALSE(IsInRange(5, 1, 5.0001, 0.0));
  EXPECT_TRUE(IsInRange(2, 2, 2, 0));

  EXPECT_EQ(ClampInRange(10, 0, 12), 10);
  EXPECT_EQ(ClampInRange(0, 10, -3), 0);
  EXPECT_EQ(ClampInRange(0, 10, 4), 4);
  EXPECT_EQ(ClampInRange(10, 0, -3), 0);
  EXPECT_EQ(ClampInRange(-2, -8, -5), -5);
}

TEST(TextHelpers, IntStrTrimGetSpace) {
  EXPECT_EQ(IntStr(0), "0");
  EXPECT_EQ(IntStr(-42), "-42");
  EXPECT_EQ(IntStr(2147483647), "2147483647");
  EXPECT_EQ(Trim(" \t 土質 A\r\n"), "土質 A");
  EXPECT_EQ(Trim("\v\f"), "");
  EXPECT_EQ(Trim("　全角"), "　全角");  // a full-width space is not C-locale white space
  EXPECT_EQ(GetSpace(3, "ab"), "ababab");
  EXPECT_EQ(GetSpace(2, "　"), "　　");
  EXPECT_EQ(GetSpace(0, "ab"), "");
  EXPECT_EQ(GetSpace(-4, "x"), "");
}

TEST(TextHelpers, ExpStrExamples) {
  const struct {
    double value;
    int digits;
    const char* truncated;
    const char* rounded;
  } cases[] = {
      {12345.678, 2, "1.23E4", "1.23E4"},
      {0.000123456, 2, "1.23E-4", "1.23E-4"},
      {-98765.0, 1, "-9.8E4", "-9.9E4"},
      {0.0, 2, "0.00E0", "0.00E0"},
      {9.99, 1, "9.9E0", "1.0E1"},
      {12345.678, 0, "1E4", "1E4"},
      {1e100, 2, "1.00E100", "1.00E100"},
      {-2.5e-300, 3, "-2.500E-300", "-2.500E-300"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExpStr(c.value, c.digits, true), c.truncated) << c.value;
    EXPECT_EQ(ExpStr(c.value, c.digits, false), c.rounded) << c.value;
  }
}

TEST(TextHelpers, ExpStrEmptyForMarkersAndNonNumbers) {
  const double inf = std::numeric_limits<double>::infinity();
  for (bool truncate : {true, false}) {
    EXPECT_EQ(ExpStr(9e32, 2, truncate), "");
    EXPECT_EQ(ExpStr(-9e32, 2, truncate), "");
    EXPECT_EQ(ExpStr(inf, 2, truncate), "");
    EXPECT_EQ(ExpStr(-inf, 2, truncate), "");
    EXPECT_EQ(ExpStr(std::numeric_limits<double>::quiet_NaN(), 2, truncate), "");
  }
  // A value beside the markers is an ordinary number.
  EXPECT_EQ(ExpStr(8e32, 1, true), "8.0E32");
  // More decimals than "%.13e" holds are not invented.
  EXPECT_EQ(ExpStr(12345.678, 20, true), "1.2345678000000E4");
}

// The number texts of the pages never read "inf" or "nan": a value that is
// no number leaves its field empty, as an unset one does; a large finite
// value is still printed.
TEST(TextHelpers, NumberTextsAreEmptyForNonNumbers) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double v : {inf, -inf, nan, -nan}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(FixedStr(v, 2), "");
    EXPECT_EQ(FixedStrInBrackets(v, 2), "");
    EXPECT_EQ(CUnitFilter::ValidValStr(v, 13), "");
    EXPECT_EQ(CUnitFilter::DblToStr(v), "");
  }
  EXPECT_EQ(FixedStr(1.5, 2), "1.50");
  EXPECT_EQ(FixedStr(1e20, 0), "100000000000000000000");
  EXPECT_EQ(CUnitFilter::DblToStr(2.5), "2.5");
}

TEST(TextHelpers, RightStrCountsShiftJisBytes) {
  // Two double-byte characters take four bytes: two spaces fill a width of 6.
  EXPECT_EQ(RightStr("日本", 6), "  日本");
  EXPECT_EQ(RightStr("日本", -6), "日本  ");
  EXPECT_EQ(RightStr("日本", 3), "日本");  // longer than the field: whole
  EXPECT_EQ(RightStr("ｱｲ", 4), "  ｱｲ");    // half-width katakana: one byte each
  EXPECT_EQ(RightStr("12.5", 6), "  12.5");
  EXPECT_EQ(RightStr("%d%s", 5), " %d%s");  // the text is never a format
  EXPECT_EQ(RightStr("", 0), "");
}

TEST(TextHelpers, FloatFmtStrBuildsAFormat) {
  EXPECT_EQ(FloatFmtStr(8, 2, "m"), "%8.2fm");
  EXPECT_EQ(FloatFmtStr(-1, 0, ""), "%.0f");
  EXPECT_EQ(FloatFmtStr(10, 3, " kN/m2"), "%10.3f kN/m2");
  EXPECT_EQ(Format(FloatFmtStr(8, 2, "m").c_str(), 3.14159), "    3.14m");
}

TEST(DoEventsVC, DispatchesWaitingEventsAndKeepsAQuitPending) {
  plat::ScopedHeadlessUi ui;
  std::vector<int> seen;
  ui->PostEvent([&] { seen.push_back(1); });
  ui->PostEvent([&] { seen.push_back(2); });
  ui->PostQuitMessage(0);
  DoEventsVC();
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  // The quit request is the main loop's to act on: the pump must not eat it.
  EXPECT_TRUE(ui->IsQuitPending());
  DoEventsVC();  // an empty queue returns at once
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(ui->PumpCount(), 2);
}

}  // namespace
