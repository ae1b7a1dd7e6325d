#include <gtest/gtest.h>

#include "facing/check/han_area.h"

// The upper overhang of a facing range, worked by hand: L = 10, lower
// overhang 1, spacing 2.
TEST(HanArea, UpperOverhang) {
  struct Case {
    int rows;
    int flag;
    double expected;
  } cases[] = {
      {3, 0, 10.0 - 1.0 - 2 * 2.0},  // three rows: 5 left above the top row
      {1, 0, 9.0},                    // one row: all above it
      {0, 0, NO_VALUE},               // no rows, flag off: no overhang
      {0, 1, 9.0},                    // no rows, flag on: length less lower overhang
      {-1, 0, NO_VALUE},              // range not in use
  };
  for (const Case& c : cases) {
    CHanArea a;
    a.SetData(10.0, 2.0, NO_VALUE, 1.0, c.rows, c.flag);
    a.CalcHariU(2.0);
    EXPECT_DOUBLE_EQ(a.m_dHariU, c.expected) << "rows " << c.rows << " flag " << c.flag;
  }
}

TEST(HanArea, FactoryValuesAndUnsetLength) {
  CHanArea a;
  EXPECT_EQ(a.m_nHokyoNum, -1);
  EXPECT_EQ(a.m_nAreaFlag, 0);
  EXPECT_EQ(a.m_dL, NO_VALUE);
  // Rows placed but the length never set: no arithmetic on the no-value mark.
  a.SetData(NO_VALUE, 2.0, NO_VALUE, 1.0, 3, 1);
  a.CalcHariU(2.0);
  EXPECT_EQ(a.m_dHariU, NO_VALUE);
}
