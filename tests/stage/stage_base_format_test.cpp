#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/no_value.h"
#include "stage/controller/stage_base.h"

namespace {

TEST(StageBaseRound45, PartExamples) {
  struct Row {
    double value;
    int digits;
    double expected;
  };
  const Row rows[] = {
      {2.346, 2, 2.35},      // 234.6 + 0.5 -> 235 steps of 0.01
      {7.5, 0, 8.0},         // step 1: 7.5 + 0.5 -> 8
      {7.6, -1, 8.0},        // no rounding to tens: step 1
      {-2.345, 2, -2.35},    // negative halves go away from zero
      {0.0049, 2, 0.0},      // 0.49 + 0.5 -> 0
      {NO_VALUE, 2, NO_VALUE},
      {9e32, 3, 9e32},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.value);
    EXPECT_NEAR(CStageBase::Round45(r.value, r.digits, false), r.expected, 1e-12);
  }
  EXPECT_EQ(CStageBase::Round45(NO_VALUE, 2, false), NO_VALUE);
}

TEST(StageBaseAngles, TangentAndBack) {
  EXPECT_NEAR(CStageBase::TanFai(45.0), 1.0, 1e-10);
  EXPECT_EQ(CStageBase::TanFai(9e32), 9e32);
  EXPECT_EQ(CStageBase::ATanFai(NO_VALUE), NO_VALUE);
  EXPECT_NEAR(CStageBase::ATanFai(1.0), 45.0, 1e-9);
}

// The field texts of the report values. Points are the digits argument as it
// stands (unit false): points 3 is two decimals, 1 a bare point (removed), 0
// or less an integer.
TEST(StageBaseFormat, FieldTexts) {
  struct Row {
    const char* what;
    double value;
    int width;
    int digits;
    std::string expected;
  };
  const Row rows[] = {
      {"two decimals", 2.346, 8, 3, "    2.35"},   // rounded at 3 decimals: 2.346, shown at 2: 2.35
      {"bare point removed", 12.0, 6, 1, "   12"},  // "   12." without its point
      {"integer", 12.4, 5, 0, "   12"},
      {"negative digits give an integer", 12.4, 5, -1, "   12"},
      {"too wide: written whole, wider than the width", 123456.0, 4, 3, "123456.00"},
      {"from 1e15 on: the exponent form", 1.234e15, 4, 3, "1.23E15"},
      {"negative", -1.005, 8, 3, "   -1.01"},  // f8_45 at 0.001 -> -1.005, then 2 decimals away from zero
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    char buffer[256];
    EXPECT_EQ(std::string(CStageBase::AdjustPointNum45(r.value, r.width, r.digits, buffer, false)), r.expected);
  }
}

TEST(StageBaseFormat, BlankVariants) {
  char buffer[256];
  // The blank value goes to the library unrounded and gives no text.
  EXPECT_EQ(std::string(CStageBase::AdjustPointNumBlank45(NO_VALUE, 8, 3, NO_VALUE, buffer, false)), "");
  EXPECT_EQ(std::string(CStageBase::AdjustPointNumBlank45(1.5, 8, 2, NO_VALUE, buffer, false)), "     1.5");
  // Too wide: the value whole, wider than the width (an Fsp of 99 at three
  // decimals, a required force past 100,000 kN/m read as numbers).
  EXPECT_EQ(std::string(CStageBase::AdjustPointNumBlank45(123456.0, 8, 3, NO_VALUE, buffer, false)),
            "123456.00");
  EXPECT_EQ(std::string(CStageBase::AdjustPointNumBlank45(99.0, 5, 4, NO_VALUE, buffer, false)), "99.000");
  // The floor forms cut at the decimals shown: 987654.009 -> 987654.00, and
  // the half-up forms round: 987654.005 -> 987654.01.
  EXPECT_EQ(std::string(CStageBase::AdjustPointNumBlankFloor(987654.009, 8, 3, NO_VALUE, buffer, false)),
            "987654.00");
  EXPECT_EQ(std::string(CStageBase::AdjustPointNumFloor(987654.009, 4, 3, buffer, false)), "987654.00");
  EXPECT_EQ(std::string(CStageBase::AdjustPointNum45(987654.005, 4, 3, buffer, false)), "987654.01");
  // From 1e15 on (no input nor section gives one) the exponent form stays,
  // right-aligned in the width; the high mark of no value prints empty.
  EXPECT_EQ(std::string(CStageBase::AdjustPointNumBlank45(-9.87e15, 9, 3, NO_VALUE, buffer, false)), " -9.87E15");
  EXPECT_EQ(std::string(CStageBase::AdjustPointNumBlank45(9e32, 8, 3, NO_VALUE, buffer, false)), "        ");
  // A negative value is cut toward zero at the decimals shown: -1.239 -> -1.2.
  EXPECT_EQ(std::string(CStageBase::AdjustPointNumFloor(-1.239, 6, 2, buffer, false)), "  -1.2");
}

// The cut forms cut toward zero at the decimals shown (digits 4 without unit:
// three decimals) and never round up, whatever the sign.
TEST(StageBaseFormat, CutFormsCutTowardZero) {
  struct Row {
    double value;
    const char* expected;
  };
  const Row rows[] = {
      {12.3456, "   12.345"},    // not 12.346
      {-12.3456, "  -12.345"},   // toward zero, not -12.346
      {12.345, "   12.345"},     // stored a hair below 12.345: stays
      {2.0, "    2.000"},
      {9.9995, "    9.999"},     // not 10.000
      {9.99999, "    9.999"},
      {-9.9995, "   -9.999"},
      {-0.0004, "    0.000"},    // no "-0.000"
      {0.29 * 24600, " 7134.000"},  // 7133.9999…: a hair below a whole step
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.value);
    char buffer[256];
    EXPECT_EQ(std::string(CStageBase::AdjustPointNumFloor(r.value, 9, 4, buffer, false)), r.expected);
    EXPECT_EQ(std::string(CStageBase::AdjustPointNumBlankFloor(r.value, 9, 4, NO_VALUE, buffer, false)),
              r.expected);
  }
  char buffer[256];
  EXPECT_EQ(std::string(CStageBase::AdjustPointNumBlankFloor(NO_VALUE, 9, 4, NO_VALUE, buffer, false)), "");
  // A value that does not fit is written whole, cut.
  EXPECT_EQ(std::string(CStageBase::AdjustPointNumBlankFloor(98765432.1239, 9, 4, NO_VALUE, buffer, false)),
            "98765432.123");
}

}  // namespace
