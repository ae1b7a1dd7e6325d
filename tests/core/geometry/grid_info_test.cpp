/*
 * Tests a grid description made of an x range, a y range, mesh counts and pitches. The setters
 * store what they are given without deriving one value from another, and widths, mesh total and
 * the inside test are worked out from the stored values.
 */
#include "core/geometry/grid_info.h"

#include <gtest/gtest.h>

namespace {

// A consistent grid: 40 wide in 8 meshes and 20 high in 4, both with pitch 5.
GridInfo Sample() {
  GridInfo g;
  g.SetRangeX(-10, 30);
  g.SetRangeY(5, 25);
  g.SetMeshCount(8, 4);
  g.SetPitch(5, 5);
  return g;
}

TEST(GridInfo, NewAndInitAreAllZero) {
  GridInfo g;
  EXPECT_EQ(GridInfo(), g);
  EXPECT_EQ(0, g.StartX());
  EXPECT_EQ(0, g.EndY());
  EXPECT_EQ(0, g.GetMeshSize());
  g = Sample();
  g.Init();
  EXPECT_EQ(GridInfo(), g);
  EXPECT_EQ(0, g.PitchX());
  EXPECT_EQ(0, g.MeshCountY());
}

TEST(GridInfo, SettersStoreAsGivenAndWidthsAreAbsolute) {
  GridInfo g = Sample();
  EXPECT_EQ(-10, g.StartX());
  EXPECT_EQ(30, g.EndX());
  EXPECT_EQ(5, g.StartY());
  EXPECT_EQ(25, g.EndY());
  EXPECT_EQ(5, g.PitchY());
  // The mesh size is the total number of meshes, 8 * 4.
  EXPECT_EQ(32, g.GetMeshSize());
  EXPECT_EQ(40, g.GetWidthX());
  EXPECT_EQ(20, g.GetWidthY());
  EXPECT_EQ(40, g.GetMaxWidth());

  g.SetRangeX(30, -10);  // reversed range kept as given
  EXPECT_EQ(30, g.StartX());
  EXPECT_EQ(40, g.GetWidthX());

  g.SetRangeY(0, 60);
  // The height of 60 now exceeds the width of 40, so the larger side changes over.
  EXPECT_EQ(60, g.GetMaxWidth());

  Point2D lb = Sample().GetLeftBottom(), rt = Sample().GetRightTop();
  EXPECT_EQ(-10, lb.x);
  EXPECT_EQ(5, lb.y);
  EXPECT_EQ(30, rt.x);
  EXPECT_EQ(25, rt.y);
}

TEST(GridInfo, MaxWidthOfASquareIsTheWidthUp) {
  GridInfo g;
  g.SetRangeX(0, 10);
  g.SetRangeY(0, 10);
  EXPECT_EQ(g.GetWidthY(), g.GetMaxWidth());
  g.SetRangeY(0, 10.5);
  EXPECT_EQ(10.5, g.GetMaxWidth());
}

TEST(GridInfo, InnerTestAllowsOneBillionth) {
  GridInfo g = Sample();
  // Points 1e-10 outside a bound still count as inside; points 1e-8 outside do not.
  struct Case {
    double x, y;
    bool inside;
  } cases[] = {
      {0, 10, true},           {-10, 5, true},          {30, 25, true},
      {-10 - 1e-10, 10, true}, {30 + 1e-10, 10, true},  {0, 25 + 1e-10, true},
      {-10 - 1e-8, 10, false}, {30 + 1e-8, 10, false},  {0, 5 - 1e-8, false},
      {0, 25 + 1e-8, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.inside, g.IsPointInnerGrid(c.x, c.y)) << c.x << "," << c.y;
    EXPECT_EQ(c.inside, g.IsPointInnerGrid(Point2D(c.x, c.y))) << c.x << "," << c.y;
  }
}

TEST(GridInfo, MeshPositionIgnoresPitchesEqualityDoesNot) {
  GridInfo a = Sample();
  GridInfo b = Sample();
  EXPECT_TRUE(a == b);
  b.SetPitch(1, 2);
  EXPECT_TRUE(a.IsMeshPosisionSame(b));
  EXPECT_FALSE(a == b);
  b = a;
  b.SetMeshCount(8, 5);
  EXPECT_FALSE(a.IsMeshPosisionSame(b));
  b = a;
  // A millionth on one bound is enough to make the positions differ.
  b.SetRangeY(5, 25.000001);
  EXPECT_FALSE(a.IsMeshPosisionSame(b));
}

}  // namespace
