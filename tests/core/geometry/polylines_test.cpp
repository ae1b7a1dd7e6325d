#include "core/geometry/polylines.h"

#include <gtest/gtest.h>

namespace {

TEST(PolyLine2D, OwnsAndDeepCopiesItsPoints) {
  PolyLine2D line;
  line.AddPoint(1, 2);
  line.AddPoint(3, 4);
  PolyLine2D copy;
  copy.AddPoint(9, 9);
  copy.Copy(line);
  ASSERT_EQ(2, copy.GetSize());
  EXPECT_NE(line.GetAt(0), copy.GetAt(0));
  EXPECT_EQ(3, copy.GetAt(1)->x);
  copy.GetAt(1)->x = 30;
  EXPECT_EQ(3, line.GetAt(1)->x);
  copy.Copy(copy);  // onto itself: unchanged
  EXPECT_EQ(2, copy.GetSize());
  line.Init();
  EXPECT_EQ(0, line.GetSize());
}

TEST(PolyLine2D, RangesSkipUnsetPoints) {
  PolyLine2D line;
  double min = 0, max = 0;
  line.GetRangeX(min, max);
  EXPECT_EQ(NO_VALUE, min);
  EXPECT_EQ(NO_VALUE, max);

  line.AddPoint(NO_VALUE, 50);  // not defined: skipped although its y is real
  line.AddPoint(2, -1);
  line.AddPoint(-3, 4);
  line.AddPoint(5, NO_VALUE);  // skipped although its x is real
  line.AddPoint(1, 7);
  line.GetRangeX(min, max);
  EXPECT_EQ(-3, min);
  EXPECT_EQ(2, max);
  line.GetRangeY(min, max);
  EXPECT_EQ(-1, min);
  EXPECT_EQ(7, max);
}

TEST(PolyLine2D, BottomIsTheFirstLowestDefinedPoint) {
  PolyLine2D line;
  EXPECT_FALSE(line.Bottom().IsDefined(NO_VALUE));
  line.AddPoint(0, 3);
  line.AddPoint(5, NO_VALUE);
  line.AddPoint(1, 1);
  line.AddPoint(2, 1);
  Point2D b = line.Bottom();
  EXPECT_EQ(1, b.x);
  EXPECT_EQ(1, b.y);
}

TEST(PolyLine2D, GetYReadsLeftToRightAndTheLaterSegmentWins) {
  // (0,0)-(2,2)-(4,0)-(4,5)-(6,5)
  PolyLine2D line;
  line.AddPoint(0, 0);
  line.AddPoint(2, 2);
  line.AddPoint(4, 0);
  line.AddPoint(4, 5);
  line.AddPoint(6, 5);
  struct Case {
    double x, y;
  } cases[] = {
      {1, 1},                // first segment
      {2, 2},                // shared abscissa: second segment gives 2 as well
      {3, 1},                // second segment
      {4, 5},                // 4 matches (2,2)-(4,0), the vertical pair, then (4,5)-(6,5): the last decides
      {5, 5},                // vertical pair does not match 5; last segment
      {6 + 5e-10, 5},        // within 1e-9 of the end
      {-1e-10, 1e-10 * -1},  // within 1e-9 of the start: extrapolated slightly
      {6 + 2e-9, NO_VALUE},  // outside the range
      {-2e-9, NO_VALUE},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.y, line.GetY(c.x)) << c.x;

  // Just right of the shared vertex both neighbours match within 1e-9: the
  // rising one would give 2 + 5e-10, the later falling one gives 2 - 5e-10.
  EXPECT_DOUBLE_EQ(2 - 5e-10, line.GetY(2 + 5e-10));

  PolyLine2D verticalLast;
  verticalLast.AddPoint(0, 0);
  verticalLast.AddPoint(3, 3);
  verticalLast.AddPoint(3, 6);
  EXPECT_EQ(NO_VALUE, verticalLast.GetY(3));  // the vertical pair matches last

  PolyLine2D leftward;  // falling x never matches
  leftward.AddPoint(5, 0);
  leftward.AddPoint(0, 5);
  EXPECT_EQ(NO_VALUE, leftward.GetY(2));

  EXPECT_EQ(NO_VALUE, PolyLine2D().GetY(0));
}

TEST(PolyLine2D, SegmentsWithUnsetEndsHaveNoHeight) {
  // (0,0)-(2,2)-unset-(4,4)-(6,6): between 2 and 4 there is no segment.
  PolyLine2D line;
  line.AddPoint(0, 0);
  line.AddPoint(2, 2);
  line.AddPoint(NO_VALUE, NO_VALUE);
  line.AddPoint(4, 4);
  line.AddPoint(6, 6);
  EXPECT_DOUBLE_EQ(1, line.GetY(1));
  EXPECT_EQ(NO_VALUE, line.GetY(3));
  EXPECT_DOUBLE_EQ(5, line.GetY(5));
}

TEST(PolyLine3Dand4D, AddCopyAndInit) {
  PolyLine3D p3;
  p3.AddPoint(1, 2, 3);
  PolyLine3D c3;
  c3.Copy(p3);
  ASSERT_EQ(1, c3.GetSize());
  EXPECT_EQ(3, c3.GetAt(0)->z);
  EXPECT_NE(p3.GetAt(0), c3.GetAt(0));
  p3.Init();
  EXPECT_EQ(0, p3.GetSize());

  PolyLine4D p4;
  p4.AddPoint(1, 2, 3, 4);
  p4.AddPoint(5, 6, 7, 8);
  PolyLine4D c4;
  c4.AddPoint(0, 0, 0, 0);
  c4.Copy(p4);
  ASSERT_EQ(2, c4.GetSize());
  EXPECT_EQ(8, c4.GetAt(1)->w);
  c4.Init();
  EXPECT_EQ(0, c4.GetSize());
}

TEST(PolyLineArray2D, OwnsTheAddedPolylines) {
  PolyLineArray2D lines;
  auto* a = new PolyLine2D;
  a->AddPoint(1, 1);
  lines.Add(a);
  lines.Add(new PolyLine2D);
  EXPECT_EQ(2, lines.GetSize());
  EXPECT_DOUBLE_EQ(1, lines.GetAt(0)->Bottom().y);
  lines.Init();  // deletes both (the leak checker watches)
  EXPECT_EQ(0, lines.GetSize());
  lines.Add(new PolyLine2D);  // deleted by the destructor
}

}  // namespace
