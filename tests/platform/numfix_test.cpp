#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/numfix.h"

namespace {

struct NumfixCase {
  double value;
  double step;
  double halfUp;   // f8_45
  double up;       // RoundUp
  double down;     // RoundDown
  double halfEven; // RoundJIS
};

// Expected results worked by hand from the decimal values. Negative values
// round on their magnitude. Results on steps below 1 are the doubles nearest
// the decimal multiples, so they compare exactly with the literals.
const NumfixCase kCases[] = {
    // 1.2345 / 0.001 = 1234.5 (a hair below in binary, still a half)
    {1.2345, 0.001, 1.235, 1.235, 1.234, 1.234},
    {1.2355, 0.001, 1.236, 1.236, 1.235, 1.236},
    {1.2341, 0.001, 1.234, 1.235, 1.234, 1.234},
    // within the hair of a multiple: 1.2399999999 is taken as 1.24
    {1.2399999999, 0.001, 1.24, 1.24, 1.24, 1.24},
    {1.2399, 0.001, 1.24, 1.24, 1.239, 1.24},
    // 0.70710678 / 0.0001 = 7071.0678
    {0.70710678, 0.0001, 0.7071, 0.7072, 0.7071, 0.7071},
    {0.12345, 0.0001, 0.1235, 0.1235, 0.1234, 0.1234},
    // 2.675 / 0.01 = 267.5 (2.67499999... in binary)
    {2.675, 0.01, 2.68, 2.68, 2.67, 2.68},
    {12.345, 0.01, 12.35, 12.35, 12.34, 12.34},
    {33.3333, 0.01, 33.33, 33.34, 33.33, 33.33},
    // whole steps
    {3.0, 1.0, 3.0, 3.0, 3.0, 3.0},
    {2.5, 1.0, 3.0, 3.0, 2.0, 2.0},
    {3.5, 1.0, 4.0, 4.0, 3.0, 4.0},
    {7.2, 1.0, 7.0, 8.0, 7.0, 7.0},
    // 0.29 * 24600 = 7133.999999999999 in binary: the decimal 7134
    {0.29 * 24600, 1.0, 7134.0, 7134.0, 7134.0, 7134.0},
    // the range of the Tpa graph: steps of 50 and 100
    {523.0, 50.0, 500.0, 550.0, 500.0, 500.0},   // 10.46 steps
    {575.0, 50.0, 600.0, 600.0, 550.0, 600.0},   // 11.5 steps: even is 12
    {625.0, 50.0, 650.0, 650.0, 600.0, 600.0},   // 12.5 steps: even is 12
    {1234.0, 100.0, 1200.0, 1300.0, 1200.0, 1200.0},
    {1250.0, 100.0, 1300.0, 1300.0, 1200.0, 1200.0},
    {1300.0, 100.0, 1300.0, 1300.0, 1300.0, 1300.0},
    // negative values: up is the smallest multiple not below the value,
    // down the largest not above it; halves of f8_45 go away from zero
    {-1.2345, 0.001, -1.235, -1.234, -1.235, -1.234},
    {-1.2341, 0.001, -1.234, -1.234, -1.235, -1.234},
    {-2.5, 1.0, -3.0, -2.0, -3.0, -2.0},
    {-7.2, 1.0, -7.0, -7.0, -8.0, -7.0},
    {-523.0, 50.0, -500.0, -500.0, -550.0, -500.0},  // -10.46 steps
    // -0.29 * 24600 = -7133.999999999999: within the hair of -7134 both ways
    {-0.29 * 24600, 1.0, -7134.0, -7134.0, -7134.0, -7134.0},
    {-1.15 * 7000, 1.0, -8050.0, -8050.0, -8050.0, -8050.0},
    // zero and values that round to zero
    {0.0, 0.001, 0.0, 0.0, 0.0, 0.0},
    {0.0004, 0.001, 0.0, 0.001, 0.0, 0.0},
    {-0.0004, 0.001, 0.0, 0.0, -0.001, 0.0},
};

TEST(Numfix, RoundsToMultiplesOfTheStep) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value << " step " << c.step);
    EXPECT_EQ(f8_45(c.value, c.step), c.halfUp);
    EXPECT_EQ(RoundUp(c.value, c.step), c.up);
    EXPECT_EQ(RoundDown(c.value, c.step), c.down);
    EXPECT_EQ(RoundJIS(c.value, c.step), c.halfEven);
  }
}

TEST(Numfix, ZeroResultIsNeverNegative) {
  // A negative zero would print as "-0.000" in a report.
  EXPECT_FALSE(std::signbit(RoundUp(-0.0004, 0.001)));
  EXPECT_FALSE(std::signbit(f8_45(-0.0004, 0.001)));
  EXPECT_FALSE(std::signbit(RoundJIS(-0.0005, 0.001)));
  EXPECT_FALSE(std::signbit(RoundUp(-0.9, 1.0)));
}

TEST(Numfix, HairIsRelativeToTheValue) {
  // 1e-10 off a multiple of 0.001 is within the hair (1e-9 of the value)...
  EXPECT_EQ(RoundUp(1.2340000001, 0.001), 1.234);
  EXPECT_EQ(RoundDown(1.2349999999, 0.001), 1.235);
  // ...a thousandth of a step is not.
  EXPECT_EQ(RoundUp(1.234001, 0.001), 1.235);
  EXPECT_EQ(RoundDown(1.234999, 0.001), 1.234);
  // An estimate product that lands a hair below a whole number of yen.
  EXPECT_EQ(RoundDown(1.15 * 7000, 1.0), 8050.0);  // 8049.999999999999 in binary
  EXPECT_EQ(RoundUp(0.1 * 3, 0.1), 0.3);             // 0.30000000000000004
}

TEST(Numfix, InvalidStepOrValueReturnsTheValue) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double step : {0.0, -0.001, -50.0, nan, inf}) {
    SCOPED_TRACE(step);
    EXPECT_EQ(f8_45(1.2345, step), 1.2345);
    EXPECT_EQ(RoundUp(1.2345, step), 1.2345);
    EXPECT_EQ(RoundDown(-1.2345, step), -1.2345);
    EXPECT_EQ(RoundJIS(1.2345, step), 1.2345);
  }
  EXPECT_TRUE(std::isnan(RoundUp(nan, 0.001)));
  EXPECT_EQ(RoundDown(inf, 0.001), inf);
  EXPECT_EQ(RoundUp(-inf, 1.0), -inf);
  // Too large to hold a fraction of a step: unchanged, no overflow.
  EXPECT_EQ(RoundUp(1e20, 1.0), 1e20);
  EXPECT_EQ(f8_45(-9e32, 0.001), -9e32);
}

TEST(Numfix, HairNeverSwallowsARealFractionOfAStep) {
  // A cost of some ten million yen: 0.005 yen is a real fraction, not binary
  // error (1e-9 of the value would be 0.012 yen).
  EXPECT_EQ(RoundDown(12345678.995, 1.0), 12345678.0);
  EXPECT_EQ(RoundUp(12345678.005, 1.0), 12345679.0);
  EXPECT_EQ(f8_45(12345678.4999, 1.0), 12345678.0);
  EXPECT_EQ(RoundJIS(12345678.5001, 1.0), 12345679.0);
  // Binary error of a large product is still absorbed: 0.29 * 24600000 is
  // 7133999.999999999 in binary.
  EXPECT_EQ(RoundDown(0.29 * 24600000, 1.0), 7134000.0);
}

TEST(Numfix, LargeQuotientsBeyondThirtyTwoBits) {
  // 5e6 / 0.001 = 5e9 steps.
  EXPECT_EQ(RoundUp(5000000.0004, 0.001), 5000000.001);
  EXPECT_EQ(RoundDown(5000000.0006, 0.001), 5000000.0);
  EXPECT_EQ(f8_45(5000000.0006, 0.001), 5000000.001);
}

}  // namespace

TEST(Numfix, NumToStrWritesTheDigitsOfTheStep) {
  struct Case {
    double value;
    double step;
    const char* text;
  };
  // The resolution a report number is written at: 10^-(11 - t), t the
  // truncated decimal logarithm of the magnitude (about 11 significant digits).
  const Case cases[] = {
      {12.3456, 1e-10, "12.3456000000"},  // t = 1: ten decimals
      {0.05, 1e-11, "0.05000000000"},     // t = 0: eleven decimals
      {-2.5, 1e-11, "-2.50000000000"},
      {7.0, 1e-11, "7.00000000000"},
      {1.2345, 0.001, "1.235"},  // rounded half up at the step
      {-1.2345, 0.001, "-1.235"},
      {0.0004, 0.001, "0.000"},  // never "-0.000"
      {-0.0004, 0.001, "0.000"},
      {1234.5, 1.0, "1235"},  // a step of 1: no point
      {1250.0, 100.0, "1300"},
      {0.29 * 24600, 1.0, "7134"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    char buffer[256];
    EXPECT_STREQ(NumToStr(c.value, c.step, buffer), c.text);
  }
  char buffer[256];
  EXPECT_STREQ(NumToStr(1.0, 0.0, buffer), "#");
  EXPECT_STREQ(NumToStr(std::numeric_limits<double>::infinity(), 0.001, buffer), "#");
  EXPECT_STREQ(NumToStr(1e300, 1.0, buffer), "#");  // more digits than the buffer holds
}

TEST(Numfix, NumberTextsInAField) {
  struct Case {
    double value;
    int width;
    int points;  // decimals + 1 for the point
    const char* text;
  };
  const Case cases[] = {
      {12.3456, 9, 4, "   12.346"},  // three decimals, half up
      {-2.5, 6, 1, "   -3."},       // the point and no decimals; halves away from zero
      {2.5, 4, 0, "   3"},          // no point at all
      {0.0004, 7, 4, "  0.000"},    // never "-0.000"
      {-0.0004, 7, 4, "  0.000"},
      {1.26, 5, 2, "  1.3"},
      // 123456.7 with width 5 and two decimals: "123456.70" is 9 long
      {123456.7, 5, 3, "#####"},
      {1234.5, 6, 1, " 1235."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    char buffer[256];
    EXPECT_STREQ(AdjustPointNum(c.value, c.width, c.points, buffer), c.text);
  }
  char buffer[256];
  // The blank value is an empty text; any other value is formatted.
  EXPECT_STREQ(AdjustPointNumBlank(-9e32, 10, 5, -9e32, buffer), "");
  EXPECT_STREQ(AdjustPointNumBlank(1.5, 10, 5, -9e32, buffer), "    1.5000");
  EXPECT_STREQ(AdjustPointInt(42, 4, 0, buffer), "  42");
  EXPECT_STREQ(AdjustPointInt(-7, 3, 1, buffer), " -7");
  EXPECT_STREQ(AdjustPointInt(12345, 3, 0, buffer), "###");
  // Significant digits: a bar diameter with three, an area with four.
  EXPECT_STREQ(NumToValidStr(19.14, 3, buffer), "19.1");
  EXPECT_STREQ(NumToValidStr(286.48, 4, buffer), "286.5");
  EXPECT_STREQ(NumToValidStr(1.0, 3, buffer), "1.00");
  EXPECT_STREQ(NumToValidStr(1234.5, 3, buffer), "1235");
  EXPECT_STREQ(NumToValidStr(9.996, 3, buffer), "10.0");
  EXPECT_STREQ(NumToValidStr(-0.012345, 3, buffer), "-0.0123");
  EXPECT_STREQ(NumToValidStr(0.0, 3, buffer), "0.00");
  // Zero keeps n - 1 zero decimals, n taken within 1 to 15.
  EXPECT_STREQ(NumToValidStr(0.0, 1, buffer), "0");
  EXPECT_STREQ(NumToValidStr(-0.0, 0, buffer), "0");
  EXPECT_STREQ(NumToValidStr(0.0, 40, buffer), "0.00000000000000");
}

// The report number rule that the facing report builds on NumToStr: the value
// at a resolution of 10^-(11 - t) (t the truncated decimal logarithm of its
// magnitude), cut after d decimals; the no-value mark is an empty text.
TEST(Numfix, ReportNumberTextsOfTheExamples) {
  auto text = [](double value, int digits) -> std::string {
    if (value == -9e32) return "";
    const int t = value == 0.0 ? 0 : static_cast<int>(std::trunc(std::log10(std::fabs(value))));
    char buffer[256];
    std::string s = NumToStr(value, std::pow(10.0, -(11 - t)), buffer);
    const size_t point = s.find('.');
    return digits > 0 ? s.substr(0, point + 1 + static_cast<size_t>(digits)) : s.substr(0, point);
  };
  struct Case {
    double value;
    int digits;
    const char* text;
  };
  const Case cases[] = {
      {12.3456, 3, "12.345"},  // cut, not rounded
      {0.05, 3, "0.050"},
      {-2.5, 0, "-2"},
      {7.0, 1, "7.0"},
      {-9e32, 3, ""},
      {18.0, 3, "18.000"},
      {1234567.891, 2, "1234567.89"},
  };
  for (const auto& c : cases) EXPECT_EQ(text(c.value, c.digits), c.text) << c.value;
}
