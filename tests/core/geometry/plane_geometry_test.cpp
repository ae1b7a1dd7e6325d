#include "core/geometry/plane_geometry.h"

#include <gtest/gtest.h>

#include <string>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/arrays.h"

namespace {

const double kPi = 3.14159265358979323846;

TEST(PlaneGeometry, DirectionDistanceAndUnitVector) {
  CDPoint o(1, 1);
  CDPoint up(1, 3), left(-2, 1), down(1, -5);
  EXPECT_DOUBLE_EQ(kPi / 2, MyAtan(&o, &up));
  EXPECT_DOUBLE_EQ(kPi, MyAtan(&o, &left));
  EXPECT_DOUBLE_EQ(-kPi / 2, MyAtan(&o, &down));
  CDPoint far(4, 5);
  EXPECT_DOUBLE_EQ(5, Hypot(o, far));
  EXPECT_DOUBLE_EQ(5, Hypot(&o, &far));
  CDPoint u = GetUnitVector(kPi / 3);
  EXPECT_DOUBLE_EQ(0.5, u.x);
  EXPECT_DOUBLE_EQ(std::sqrt(3.0) / 2, u.y);
  EXPECT_EQ(0, u.flag);
}

TEST(PlaneGeometry, CrossLPFootAndStrictRange) {
  struct Case {
    const char* what;
    CDPoint a, b, p;
    int result;
    double fx, fy;
  } cases[] = {
      // Vertical line: foot (a.x, p.y), range on y.
      {"vertical inside", {2, 0}, {2, 4}, {5, 1}, 1, 2, 1},
      {"vertical on end", {2, 0}, {2, 4}, {5, 4}, 0, 2, 4},
      {"vertical outside", {2, 4}, {2, 0}, {5, -1}, 0, 2, -1},
      // Horizontal line: foot (p.x, a.y).
      {"horizontal inside", {0, 3}, {4, 3}, {1, 7}, 1, 1, 3},
      {"horizontal on end", {0, 3}, {4, 3}, {4, 0}, 0, 4, 3},
      // y = x: m = 1, n = -1, c = 0; foot.x = (p.y + p.x) / 2.
      {"sloped inside", {0, 0}, {4, 4}, {0, 2}, 1, 1, 1},
      {"sloped beyond a", {0, 0}, {4, 4}, {-2, 0}, 0, -1, -1},
      {"sloped on a", {0, 0}, {4, 4}, {-1, 1}, 0, 0, 0},
      // y = 2x + 1 from (0,1) to (2,5), p = (4,1): m = 2, n = -0.5, c = 1,
      // foot.x = (1 + 2 - 1) / 2.5 = 0.8, foot.y = 2.6.
      {"sloped steep", {0, 1}, {2, 5}, {4, 1}, 1, 0.8, 2.6},
  };
  for (const auto& c : cases) {
    CDPoint foot;
    foot.SetFlag(8);
    EXPECT_EQ(c.result, CrossLP(&c.a, &c.b, &c.p, foot)) << c.what;
    EXPECT_DOUBLE_EQ(c.fx, foot.x) << c.what;
    EXPECT_DOUBLE_EQ(c.fy, foot.y) << c.what;
    EXPECT_EQ(8, foot.flag) << c.what;
  }
}

TEST(PlaneGeometry, DistanceToTheUnboundedLine) {
  CDPoint a(0, 0), b(4, 4);
  CDPoint inside(0, 2), beyond(-2, 0);
  EXPECT_DOUBLE_EQ(std::sqrt(2.0), GetDistLP(&a, &b, &inside));
  EXPECT_DOUBLE_EQ(std::sqrt(2.0), GetDistLP(&a, &b, &beyond));  // foot (-1,-1) off the segment
  CDPoint v1(2, 0), v2(2, 4), side(5, 9);
  EXPECT_DOUBLE_EQ(3, GetDistLP(&v1, &v2, &side));
}

TEST(PlaneGeometry, IsPointInVectTestsProjections) {
  CDPoint a(0, 0), b(4, 2);
  struct Case {
    double tol;
    CDPoint p;
    int result;
  } cases[] = {
      {0.01, {2, 100}, 1},     // x between the ends, far from the segment
      {0.01, {5, 1}, 1},       // y between
      {0.01, {5, 5}, 0},
      {0.01, {4.005, 2}, 1},   // within tol of b
      {0.001, {4.005, 2}, 0},
      {0, {0, 0}, 0},          // an end with tol 0: the ranges are strict
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, IsPointInVect(c.tol, &a, &b, &c.p)) << c.p.x << "," << c.p.y;
}

struct CrossCase {
  const char* what;
  double tol;
  CDPoint a, b, c, d;
  int result;
  double px, py;  // NO_VALUE: p must stay untouched
};

class CrossLLTest : public ::testing::TestWithParam<CrossCase> {};

TEST_P(CrossLLTest, ResultAndCrossing) {
  const CrossCase& c = GetParam();
  CDPoint p(-77, -77);
  p.SetFlag(4);
  EXPECT_EQ(c.result, CrossLL(c.tol, &c.a, &c.b, &c.c, &c.d, p));
  if (c.px == NO_VALUE) {
    EXPECT_EQ(-77, p.x);
    EXPECT_EQ(-77, p.y);
  } else {
    EXPECT_NEAR(c.px, p.x, 1e-12);
    EXPECT_NEAR(c.py, p.y, 1e-12);
    EXPECT_EQ(4, p.flag);  // only x and y are written
  }
}

INSTANTIATE_TEST_SUITE_P(
    PlaneGeometry, CrossLLTest,
    ::testing::Values(
        // y = x against y = 4 - x: crossing (2, 2) inside both.
        CrossCase{"interior", 0.001, {0, 0}, {4, 4}, {0, 4}, {4, 0}, 3, 2, 2},
        // y = x (0..1) against y = 4 - x (3..4): crossing (2, 2) beyond both.
        CrossCase{"beyond both", 0.001, {0, 0}, {1, 1}, {4, 0}, {3, 1}, 0, 2, 2},
        CrossCase{"on ab only", 0.001, {0, 0}, {4, 4}, {0, 4}, {1, 3}, 1, 2, 2},
        CrossCase{"on cd only", 0.001, {0, 4}, {1, 3}, {0, 0}, {4, 4}, 2, 2, 2},
        // Slopes 1 and 1.0000005 count as parallel.
        CrossCase{"nearly parallel", 0.001, {0, 0}, {1, 1}, {0, 1}, {1, 2.0000005}, -1, NO_VALUE, NO_VALUE},
        CrossCase{"both horizontal", 0.001, {0, 0}, {1, 0}, {0, 1}, {1, 1}, -1, NO_VALUE, NO_VALUE},
        CrossCase{"both vertical", 0.001, {0, 0}, {0, 1}, {1, 0}, {1, 1}, -1, NO_VALUE, NO_VALUE},
        CrossCase{"both nearly vertical", 0.001, {0, 0}, {5e-9, 1}, {1, 0}, {1 + 5e-9, 1}, -1, NO_VALUE, NO_VALUE},
        CrossCase{"zero length ab", 0.001, {1, 1}, {1.00005, 1}, {0, 0}, {4, 4}, -1, NO_VALUE, NO_VALUE},
        CrossCase{"zero length cd", 0.001, {0, 0}, {4, 4}, {3, 3}, {3, 3}, -1, NO_VALUE, NO_VALUE},
        // Vertical ab x = 1 against y = x: crossing (1, 1).
        CrossCase{"vertical ab", 0.001, {1, -1}, {1, 3}, {0, 0}, {2, 2}, 3, 1, 1},
        // y = x against vertical cd x = 3 (0..1): (3, 3) on ab only.
        CrossCase{"vertical cd", 0.001, {0, 0}, {4, 4}, {3, 0}, {3, 1}, 1, 3, 3},
        // Horizontal ab y = 0 (0..2), vertical cd x = 2.0005: the crossing
        // (2.0005, 0) is 0.0005 beyond b, inside tol 0.001 but not tol 0.0001.
        CrossCase{"within tol of an end", 0.001, {0, 0}, {2, 0}, {2.0005, -1}, {2.0005, 1}, 3, 2.0005, 0},
        CrossCase{"beyond tol of an end", 0.0001, {0, 0}, {2, 0}, {2.0005, -1}, {2.0005, 1}, 2, 2.0005, 0},
        // Horizontal cd: p.y is taken from it exactly. y = 3x - 1 meets y = 0.5 at x = 0.5.
        CrossCase{"horizontal cd", 0.001, {0, -1}, {1, 2}, {-1, 0.5}, {3, 0.5}, 3, 0.5, 0.5}),
    [](const ::testing::TestParamInfo<CrossCase>& info) { return "case" + std::to_string(info.index); });

TEST(PlaneGeometry, CrossLLSharedEndCopiesThePointWithItsFlag) {
  CDPoint a(0, 0), b(2, 2), c(0.00005, 0), d(3, -1);
  a.SetFlag(5);
  CDPoint p;
  EXPECT_EQ(0, CrossLL(0, &a, &b, &c, &d, p));
  EXPECT_EQ(0, p.x);
  EXPECT_EQ(5, p.flag);
  CDPoint q;
  EXPECT_EQ(3, CrossLL(0.001, &a, &b, &c, &d, q));
  EXPECT_EQ(5, q.flag);

  // b shared with d.
  CDPoint e(5, 0), f(2, 2.00001);
  b.SetFlag(6);
  CDPoint r;
  EXPECT_EQ(3, CrossLL(1e-6, &a, &b, &e, &f, r));
  EXPECT_EQ(2, r.y);
  EXPECT_EQ(6, r.flag);
}

TEST(PlaneGeometry, SubAngleIsCounterclockwiseFromP2ToP1) {
  CDPoint o(0, 0), east(1, 0), north(0, 1), ne1(1, 1), ne2(3, 3);
  EXPECT_DOUBLE_EQ(kPi / 2, GetSubAngle(&o, &north, &east));
  // atan2 gives -pi/2, lifted by the program's full turn 6.2831853072.
  EXPECT_DOUBLE_EQ(6.2831853072 - kPi / 2, GetSubAngle(&o, &east, &north));
  EXPECT_EQ(0, GetSubAngle(&o, &ne1, &ne2));
}

TEST(PlaneGeometry, CoordAreaSignedAndClosedOnce) {
  std::vector<CDPoint> ccw = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<CDPoint> cw(ccw.rbegin(), ccw.rend());
  std::vector<CDPoint> ccwClosed = ccw;
  ccwClosed.push_back(CDPoint(0, 0));
  std::vector<CDPoint> cwClosed = cw;
  cwClosed.push_back(cw.front());
  // Triangle (0,0) (4,0) (0,3): terms 0, (0+3)(4-0) = 12, closing (3+0)(0-0) = 0 -> 6.
  std::vector<CDPoint> tri = {{0, 0}, {4, 0}, {0, 3}};
  struct Case {
    const std::vector<CDPoint>* pts;
    double area;
  } cases[] = {{&ccw, 1}, {&cw, -1}, {&ccwClosed, 1}, {&cwClosed, -1}, {&tri, 6}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(c.area, CoordArea(c.pts->data(), static_cast<int>(c.pts->size())));
    std::vector<CDPoint*> ptrs;
    for (const CDPoint& p : *c.pts) ptrs.push_back(const_cast<CDPoint*>(&p));
    EXPECT_DOUBLE_EQ(c.area, CoordArea(ptrs.data(), static_cast<int>(ptrs.size())));
  }
  EXPECT_EQ(0, CoordArea(ccw.data(), 2));
  EXPECT_EQ(0, CoordArea(static_cast<const CDPoint*>(nullptr), 0));
}

TEST(PlaneGeometry, OnLinePAndStretch) {
  CDPoint a(1, 1), b(4, 5);  // length 5, unit (0.6, 0.8)
  struct Case {
    double dist;
    int result;
    double x, y;
  } cases[] = {{2.5, 1, 2.5, 3}, {0, 1, 1, 1}, {5, 1, 4, 5}, {6, 0, 4.6, 5.8}, {-1, 0, 0.4, 0.2}};
  for (const auto& c : cases) {
    CDPoint p;
    p.SetFlag(3);
    EXPECT_EQ(c.result, OnLineP(&a, &b, c.dist, p)) << c.dist;
    EXPECT_DOUBLE_EQ(c.x, p.x) << c.dist;
    EXPECT_DOUBLE_EQ(c.y, p.y) << c.dist;
    EXPECT_EQ(3, p.flag);
  }

  CDPoint flagged(4, 5);
  flagged.SetFlag(9);
  CDPoint s = StretchPrimitive(&a, &flagged, 5);  // (4,5) + (3,4) * 5/5
  EXPECT_DOUBLE_EQ(7, s.x);
  EXPECT_DOUBLE_EQ(9, s.y);
  EXPECT_EQ(0, s.flag);
  CDPoint back = StretchPrimitive(&a, &b, -5);
  EXPECT_DOUBLE_EQ(1, back.x);
  EXPECT_DOUBLE_EQ(1, back.y);
  CDPoint same = StretchPrimitive(&flagged, &flagged, 5);
  EXPECT_EQ(4, same.x);
  EXPECT_EQ(9, same.flag);
}

TEST(PlaneGeometry, NearDistPicksTheNearerPoint) {
  CDPoint o(0, 0), p1(3, 4), five(0, 5), six(0, 6), four(0, 4);
  double d1 = 0, d2 = 0;
  EXPECT_EQ(0u, NearDist(&o, &p1, &five, d1, d2));
  EXPECT_EQ(5, d1);
  EXPECT_EQ(5, d2);
  EXPECT_EQ(1u, NearDist(&o, &p1, &six, d1, d2));
  EXPECT_EQ(6, d2);
  EXPECT_EQ(2u, NearDist(&o, &p1, &four));
}

TEST(PlaneGeometry, NormalizeAngle) {
  const double T = 6.2831853072;
  struct Case {
    double in, out;
  } cases[] = {
      {-0.5, T - 0.5}, {T, T}, {7, 7 - T}, {0, 0}, {-T, 0}, {1, 1}, {20, 20 - T - T - T}, {-20, -20 + T + T + T + T},
  };
  for (const auto& c : cases) EXPECT_EQ(c.out, NormalizeAngle(c.in)) << c.in;

  // No direction at all: handed back, and the call returns.
  EXPECT_TRUE(std::isnan(NormalizeAngle(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(std::numeric_limits<double>::infinity(), NormalizeAngle(std::numeric_limits<double>::infinity()));
  EXPECT_EQ(-std::numeric_limits<double>::infinity(), NormalizeAngle(-std::numeric_limits<double>::infinity()));
  // Huge finite angles come back in range without turning for ever.
  for (double big : {1e300, -1e300, 1e20, -1e20, 1e6, -std::numeric_limits<double>::max()}) {
    double r = NormalizeAngle(big);
    EXPECT_GE(r, 0) << big;
    EXPECT_LE(r, T) << big;
  }
}

TEST(PlaneGeometry, SortDoubleSortsValuesBehindFixedPointers) {
  double v[] = {3, -1, 2, -1, 0.5};
  CPtrArray list;
  for (double& d : v) list.Add(&d);
  SortDouble(&list);
  const double expected[] = {-1, -1, 0.5, 2, 3};
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(&v[i], list.GetAt(i));
    EXPECT_EQ(expected[i], v[i]);
  }

  CPtrArray empty;
  SortDouble(&empty);
  double one = 4;
  CPtrArray single;
  single.Add(&one);
  SortDouble(&single);
  EXPECT_EQ(4, one);

  // A NaN never compares less, so the exchange order leaves it in its slot:
  // {3, NaN, 1} -> i=0: swap with 1 -> {1, NaN, 3}; nothing else moves.
  double n[] = {3, std::numeric_limits<double>::quiet_NaN(), 1};
  CPtrArray withNaN;
  for (double& d : n) withNaN.Add(&d);
  SortDouble(&withNaN);
  EXPECT_EQ(1, n[0]);
  EXPECT_TRUE(std::isnan(n[1]));
  EXPECT_EQ(3, n[2]);
}

}  // namespace
