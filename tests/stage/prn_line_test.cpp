/*
 * Checks the slope and intercept CPrnLine derives from two points, and the NO_VALUE pair it
 * reports for a vertical line.
 */
#include <gtest/gtest.h>

#include "core/geometry/dpoint.h"
#include "platform/core/no_value.h"
#include "stage/controller/prn_line.h"

namespace {

TEST(PrnLine, SlopeAndIntercept) {
  // Through (2, 1) and (6, 3): a = 2 / 4 = 0.5, b = 1 - 0.5 * 2 = 0.
  double a = 0, b = 0;
  CPrnLine(CDPoint(2, 1), CDPoint(6, 3)).GetEquation(&a, &b);
  EXPECT_DOUBLE_EQ(a, 0.5);
  EXPECT_DOUBLE_EQ(b, 0.0);
}

TEST(PrnLine, VerticalLineHasNoEquation) {
  double a = 0, b = 0;
  // Both points share x = 4, so the run is 4 - 4 = 0 and no slope exists.
  CPrnLine line(CDPoint(4, 1), CDPoint(4, 7));
  EXPECT_TRUE(line.IsVertical());
  line.GetEquation(&a, &b);
  EXPECT_EQ(a, NO_VALUE);
  EXPECT_EQ(b, NO_VALUE);
}

}  // namespace
