#include "core/geometry/arc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <ostream>

#include "core/case/view_inf.h"
#include "core/geometry/plane_geometry.h"
#include "platform/core/recording_dc.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

constexpr double kTol = 1e-9;
constexpr double kDoublePi = std::numbers::pi;  // the double nearest pi, as atan2 gives it

void ExpectPoint(const CDPoint& p, double x, double y, double tol = kTol) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
}

void ExpectArc(const CArc& arc, double cx, double cy, double r, double start, double end) {
  EXPECT_NEAR(arc.m_center.x, cx, kTol);
  EXPECT_NEAR(arc.m_center.y, cy, kTol);
  EXPECT_NEAR(arc.m_radius, r, kTol);
  EXPECT_NEAR(arc.m_start, start, kTol);
  EXPECT_NEAR(arc.m_end, end, kTol);
}

// Angles worked out once: the full turn is 6.2831853072.
constexpr double kFullMinus3QuarterPi = 3.9269908170;  // 6.2831853072 - 2.3561944902
constexpr double kFullMinusQuarterPi = 5.4977871438;   // 6.2831853072 - 0.7853981634
constexpr double kFullMinusHalfPi = 4.7123889804;      // 6.2831853072 - 1.5707963268

// ---------------------------------------------------------------------------
// Construction from values

TEST(CArcValues, DefaultHasNoCentre) {
  CArc arc;
  EXPECT_FALSE(arc.m_center.IsValidPoint());
}

TEST(CArcValues, ConstructorsStoreAnglesAsGivenOrConvertDegrees) {
  // 180 degrees times 3.1415926536/180 is the decimal half turn itself.
  CArc deg(CDPoint(1, 2), 3, 180, 90, true);
  EXPECT_EQ(deg.m_start, 3.1415926536);
  EXPECT_DOUBLE_EQ(deg.m_end, 1.5707963268);
  EXPECT_EQ(deg.m_center.x, 1);
  EXPECT_EQ(deg.m_center.y, 2);
  EXPECT_EQ(deg.m_radius, 3);

  // Radians are stored without normalisation.
  CArc rad(4.5, -1.5, 2, 400, -7, false);
  EXPECT_EQ(rad.m_start, 400);
  EXPECT_EQ(rad.m_end, -7);

  CArc fromInt(CPoint(3, 4), 5, -90, 360, true);
  EXPECT_EQ(fromInt.m_center.x, 3);
  EXPECT_EQ(fromInt.m_center.y, 4);
  EXPECT_DOUBLE_EQ(fromInt.m_start, -1.5707963268);
  EXPECT_DOUBLE_EQ(fromInt.m_end, 6.2831853072);

  CDPoint c(7, 8);
  CArc set;
  set.SetParam(&c, 2, -1, 9);
  EXPECT_EQ(set.m_start, -1);
  EXPECT_EQ(set.m_end, 9);
  EXPECT_EQ(set.m_center.x, 7);
}

TEST(CArcValues, CopiesCarryAllFourFields) {
  CArc src(1, 2, 3, 0.25, 4.5);
  CArc byPtr(&src);
  std::unique_ptr<CArc> copy(src.Copy());
  CArc assigned;
  assigned = src;
  for (const CArc* a : {&byPtr, copy.get(), &assigned}) ExpectArc(*a, 1, 2, 3, 0.25, 4.5);
  EXPECT_NE(copy.get(), &src);
}

// ---------------------------------------------------------------------------
// Points on the arc

TEST(CArcPoints, StartEndAndMid) {
  CArc arc(0, 0, 2, 0, 1.5707963268);
  ExpectPoint(arc.GetStart(), 2, 0);
  ExpectPoint(arc.GetEnd(), 0, 2);
  // Middle of 0..pi/2 at pi/4.
  ExpectPoint(arc.GetMid(0.5), std::sqrt(2.0), std::sqrt(2.0));

  // A sweep through angle 0: 3pi/2 .. 0 runs to 0 + full turn; the middle is
  // 4.7123889804 + 0.5 * 1.5707963268 = 5.4977871438, at (sqrt2, -sqrt2).
  CArc wrap(0, 0, 2, 4.7123889804, 0);
  ExpectPoint(wrap.GetMid(0.5), std::sqrt(2.0), -std::sqrt(2.0));
}

TEST(CArcPoints, StartEqualEndIsTheFullCircleForMid) {
  // phi = 0 + t * 6.2831853072: t = 0.25 the top, t = 0.5 the leftmost point.
  CArc arc(1, 1, 3, 0, 0);
  ExpectPoint(arc.GetMid(0.25), 1, 4);
  ExpectPoint(arc.GetMid(0.5), -2, 1);
}

TEST(CArcPoints, SameGroup) {
  CArc a(10, 20, 5, 0, 1);
  CArc near(10.00005, 20, 5.00001, 2, 3);  // centres 0.00005 apart, radii 0.00001 apart
  CArc farRadius(10, 20, 5.00002, 0, 1);
  CArc farCentre(10.00011, 20, 5, 0, 1);
  EXPECT_TRUE(a.IsSameGroup(&near));
  EXPECT_FALSE(a.IsSameGroup(&farRadius));
  EXPECT_FALSE(a.IsSameGroup(&farCentre));
  EXPECT_FALSE(a.IsSameGroup(nullptr));
}

// ---------------------------------------------------------------------------
// Three points

TEST(CArcSet3P, CircleThroughThreePointsInOrder) {
  // Points on the circle about (2, 3) of radius 5: (-1,-1), (2,-2), (6,0).
  // Bisector of p1-p2: through (0.5,-1.5), slope -(3)/(-1) = 3, y = 3x - 3.
  // Bisector of p2-p3: through (4,-1), slope -(4)/(2) = -2, y = -2x + 7.
  // cx = (7 + 3)/(3 + 2) = 2, cy = 3. Angles atan2 -2.2143, -1.5708, -0.6435
  // are already in order; normalised: 4.0688878716 and 5.6396841984.
  CArc arc;
  CDPoint p1(-1, -1), p2(2, -2), p3(6, 0);
  ASSERT_TRUE(arc.Set3P(&p1, &p2, &p3));
  ExpectArc(arc, 2, 3, 5, 4.0688878716, 5.6396841984);
}

TEST(CArcSet3P, ClockwisePointsAreSwapped) {
  // Left, top, right of the unit circle about (1,0): angles pi, pi/2, 0. a > b
  // swaps to 0..pi, which contains pi/2: start 0, end pi.
  CArc arc;
  CDPoint left(0, 0), top(1, 1), right(2, 0);
  ASSERT_TRUE(arc.Set3P(&left, &top, &right));
  ExpectArc(arc, 1, 0, 1, 0, kDoublePi);
  // The same points counterclockwise give the same arc.
  CArc ccw;
  ASSERT_TRUE(ccw.Set3P(&right, &top, &left));
  ExpectArc(ccw, 1, 0, 1, 0, kDoublePi);

  // Left, bottom, right: angles pi, -pi/2, 0. Swapped to 0..pi, which misses
  // -pi/2, so swapped back: start pi, end 0 (the sweep through 3pi/2).
  CDPoint bottom(1, -1);
  CArc low;
  ASSERT_TRUE(low.Set3P(&left, &bottom, &right));
  ExpectArc(low, 1, 0, 1, kDoublePi, 0);
  ExpectPoint(low.GetMid(0.5), 1, -1);
}

TEST(CArcSet3P, Refusals) {
  CDPoint a(0, 1), b(1, 1), c(2, 1);  // one height
  CDPoint d(1, 0), e(1, 1), f(1, 2);  // one abscissa
  CDPoint g(0, 0), h(1, 1), i(2, 2);  // sloped line: bisectors of slope -1 and -1
  CDPoint j(0, 0), k(2, 1);           // p1 = p3: both bisectors the same line
  struct Case {
    const CDPoint *p1, *p2, *p3;
  } cases[] = {{&a, &b, &c}, {&d, &e, &f}, {&g, &h, &i}, {&j, &k, &j},
               {nullptr, &b, &c}, {&a, nullptr, &c}, {&a, &b, nullptr}};
  for (const auto& t : cases) {
    CArc arc(9, 9, 9, 1, 2);
    EXPECT_FALSE(arc.Set3P(t.p1, t.p2, t.p3));
    ExpectArc(arc, 9, 9, 9, 1, 2);  // left as it was
  }
}

TEST(CArcSet3P, NearlyCoincidentPointsDoNotGiveInfiniteCentre) {
  // The bisector slopes come out 1e-309 and 2e-309: their product is too
  // small to tell them from crossing lines, and 1/(s1 - s2) overflows, which
  // would put the centre at infinity.
  CDPoint p1(0, 0), p2(-1e-309, 1), p3(-3e-309, 2);
  CArc arc(9, 9, 9, 1, 2);
  EXPECT_FALSE(arc.Set3P(&p1, &p2, &p3));
  EXPECT_EQ(arc.m_radius, 9);
}

// ---------------------------------------------------------------------------
// Tangent line and end point

TEST(CArcSet1L1P, TangentAtTheSecondPoint) {
  // a->b horizontal: the normal at b is x = 0. Bisector of b-c through
  // (0.5, 0.5), slope -1: y = -x + 1. Centre (0, 1), radius 1. Angles of b,
  // of the chord middle and of c: -pi/2, -pi/4, 0: start 4.7123889804, end 0.
  CDPoint a(-1, 0), b(0, 0), c(1, 1);
  CArc arc;
  ASSERT_TRUE(arc.Set1L1P(&a, &b, &c));
  ExpectArc(arc, 0, 1, 1, kFullMinusHalfPi, 0);

  // a->b of slope 1: normal at b y = -x + 2; b-c horizontal, bisector x = 2.
  // Centre (2, 0), radius sqrt2. Angles of b, (2,1), c: 3pi/4, pi/2, pi/4:
  // swapped to pi/4 .. 3pi/4, the shorter arc over the top.
  CDPoint a2(0, 0), b2(1, 1), c2(3, 1);
  CArc arc2;
  ASSERT_TRUE(arc2.Set1L1P(&a2, &b2, &c2));
  ExpectArc(arc2, 2, 0, std::sqrt(2.0), kDoublePi / 4, 3 * kDoublePi / 4);
}

TEST(CArcSet1L1P, Refusals) {
  CDPoint a(0, 0), b(1, 0), c(2, 0);  // one height
  CDPoint d(0, 0), e(0, 1), f(0, 2);  // one abscissa
  CDPoint g(0, 0), h(1, 1), i(2, 2);  // c on the line: normal and bisector parallel
  CArc arc;
  EXPECT_FALSE(arc.Set1L1P(&a, &b, &c));
  EXPECT_FALSE(arc.Set1L1P(&d, &e, &f));
  EXPECT_FALSE(arc.Set1L1P(&g, &h, &i));
  EXPECT_FALSE(arc.Set1L1P(nullptr, &h, &i));
  EXPECT_FALSE(arc.Set1L1P(&g, &h, nullptr));
}

// ---------------------------------------------------------------------------
// Two lines

// A V-shaped corner: a-b on y = 10 - x, c-d on y = x - 10, meeting at (10, 0).
struct Fillet {
  CDPoint a, b, c, d;
};

TEST(CArcSet2L, Mode0TouchesAtBAndMeetsTheOtherLineAtTheSameDistance) {
  // Corner X = (10, 0); L = |X - b| = sqrt50; T2 = X + (10,10)/sqrt200 * sqrt50
  // = (15, 5). Normal at T1 = (5,5): slope -(5)/(-5) = 1, y = x. Normal at
  // T2: slope -(-5)/(-5) = -1, y = -x + 20. Centre (10, 10), radius sqrt50.
  // Angles of T1, X, T2: -3pi/4, -pi/2, -pi/4.
  Fillet f{{0, 10}, {5, 5}, {15, 5}, {20, 10}};
  CArc arc;
  ASSERT_TRUE(arc.Set2L(&f.a, &f.b, &f.c, &f.d, 0));
  ExpectArc(arc, 10, 10, std::sqrt(50.0), kFullMinus3QuarterPi, kFullMinusQuarterPi);
  ExpectPoint(arc.GetEnd(), 15, 5);
}

TEST(CArcSet2L, Mode1TouchesAtCAndMeetsTheFirstLineAtTheSameDistance) {
  // c = (13, 3) on y = x - 10. L = |X - c| = 3 sqrt2; T1 = X + (-10,10)/sqrt200
  // * 3 sqrt2 = (7, 3). Normal at T1 slope 1: y = x - 4; normal at T2 = c
  // slope -1: y = -x + 16. Centre (10, 6), radius 3 sqrt2.
  // Any mode other than 0, 2 and 3 behaves so.
  Fillet f{{0, 10}, {5, 5}, {13, 3}, {20, 10}};
  for (int mode : {1, 7, -1}) {
    CArc arc;
    ASSERT_TRUE(arc.Set2L(&f.a, &f.b, &f.c, &f.d, mode)) << mode;
    ExpectArc(arc, 10, 6, 3 * std::sqrt(2.0), kFullMinus3QuarterPi, kFullMinusQuarterPi);
    ExpectPoint(arc.GetStart(), 7, 3);
  }
}

TEST(CArcSet2L, TangentPointOnTheFarVertex) {
  // |X - c| = |X - a| = sqrt200: the tangent point on a-b falls exactly on a.
  // The normal there is that of the line a-b (slope 1): y = x + 10; at c =
  // (20, 10) on c-d the normal of slope -1: y = -x + 30. Centre (10, 20),
  // radius sqrt200, running from a around the corner to c.
  Fillet f{{0, 10}, {5, 5}, {20, 10}, {25, 15}};
  CArc arc;
  ASSERT_TRUE(arc.Set2L(&f.a, &f.b, &f.c, &f.d, 1));
  ExpectArc(arc, 10, 20, std::sqrt(200.0), kFullMinus3QuarterPi, kFullMinusQuarterPi);
  EXPECT_TRUE(std::isfinite(arc.m_center.x));
}

TEST(CArcSet2L, Modes2And3AreTheTangentLineConstruction) {
  CDPoint a(-1, 0), b(0, 0), c(1, 1), d(5, 5);
  CArc expected;
  ASSERT_TRUE(expected.Set1L1P(&a, &b, &c));
  CArc mode2;
  ASSERT_TRUE(mode2.Set2L(&a, &b, &c, nullptr, 2));  // d is not needed
  ExpectArc(mode2, expected.m_center.x, expected.m_center.y, expected.m_radius, expected.m_start,
            expected.m_end);
  EXPECT_FALSE(mode2.Set2L(&a, &b, nullptr, &d, 2));

  // Mode 3 takes the points backwards: Set1L1P(d, c, b).
  CDPoint p(0, 0), q(1, 1), r(3, 1), s(4, 0);
  CArc reversed;
  ASSERT_TRUE(reversed.Set1L1P(&s, &r, &q));
  CArc mode3;
  ASSERT_TRUE(mode3.Set2L(nullptr, &q, &r, &s, 3));  // a is not needed
  ExpectArc(mode3, reversed.m_center.x, reversed.m_center.y, reversed.m_radius, reversed.m_start,
            reversed.m_end);
  EXPECT_FALSE(mode3.Set2L(&p, &q, &r, nullptr, 3));
}

TEST(CArcSet2L, Refusals) {
  struct Case {
    CDPoint a, b, c, d;
    int mode;
  } cases[] = {
      {{0, 0}, {1, 0}, {2, 0}, {3, 1}, 0},    // a, b, c at one height
      {{0, 0}, {0, 1}, {0, 2}, {1, 3}, 1},    // a, b, c on one vertical
      {{0, 0}, {1, 0}, {3, 2}, {4, 2}, 0},    // two horizontal lines: no corner
      {{0, 0}, {0, 1}, {3, 2}, {3, 5}, 1},    // two vertical lines
      {{0, 0}, {1, 1}, {3, 0}, {4, 1}, 0},    // parallel sloped lines
      {{0, 0}, {0, 0}, {3, 1}, {4, 2}, 1},    // a-b of no length
      {{0, 10}, {5, 5}, {15, 5}, {10, 0}, 0}, // d is the corner: no direction along c-d
      {{10, 0}, {5, 5}, {13, 3}, {20, 10}, 1} // a is the corner: no direction along a-b
  };
  for (const auto& t : cases) {
    CArc arc(9, 9, 9, 1, 2);
    EXPECT_FALSE(arc.Set2L(&t.a, &t.b, &t.c, &t.d, t.mode)) << t.a.x << "," << t.a.y << " mode " << t.mode;
    ExpectArc(arc, 9, 9, 9, 1, 2);
  }
  CDPoint p(0, 0);
  CArc arc;
  EXPECT_FALSE(arc.Set2L(&p, &p, &p, nullptr, 0));
  EXPECT_FALSE(arc.Set2L(nullptr, &p, &p, &p, 1));
}

// ---------------------------------------------------------------------------
// Two points and a radius

TEST(CArcSet2PR, ChoosesTheCentreAndTheArcWithTheLowerMiddle) {
  // p = (0,0), q = (6,0), r = 5: d = 6, M = (3,0), k = sqrt(25 - 9) = 4,
  // theta = 0 + 1.5707963268: C1 = (3, 4), C2 = (3, -4).
  CDPoint p(0, 0), q(6, 0);

  // Upper centre (3,4): alpha = atan2(-4,-3) + turn = 4.0688878716, beta =
  // atan2(-4,3) + turn = 5.3558900892. The middle of alpha..beta is at
  // 4.7123889804, (3,-1); of beta..alpha at (3,9). The first is lower.
  CArc up;
  ASSERT_TRUE(up.Set2PR(&p, &q, 5, true));
  ExpectArc(up, 3, 4, 5, 4.0688878716, 5.3558900892);

  // Lower centre (3,-4): alpha = atan2(4,-3) = 2.2142974356, beta = atan2(4,3)
  // = 0.9272952180. alpha..beta runs through angle 0, its middle at
  // 4.7123889804 is (3,-9); beta..alpha has its middle at (3,1). The long arc
  // below wins.
  CArc down;
  ASSERT_TRUE(down.Set2PR(&p, &q, 5, false));
  ExpectArc(down, 3, -4, 5, 2.2142974356, 0.9272952180);
}

TEST(CArcSet2PR, DiameterChordGivesTheLowerHalfCircle) {
  // 2r = d: k = 0, both centres at M = (1,0). alpha = pi, beta = 0; the
  // middle of pi..0 (through 3pi/2) is (1,-1), lower than (1,1).
  CDPoint p(0, 0), q(2, 0);
  for (bool upper : {true, false}) {
    CArc arc;
    ASSERT_TRUE(arc.Set2PR(&p, &q, 1, upper));
    ExpectArc(arc, 1, 0, 1, kDoublePi, 0);
  }
}

TEST(CArcSet2PR, Refusals) {
  CDPoint p(0, 0), q(6, 0);
  CArc arc(9, 9, 9, 1, 2);
  EXPECT_FALSE(arc.Set2PR(&p, &q, 0, true));
  EXPECT_FALSE(arc.Set2PR(&p, &p, 5, true));
  EXPECT_FALSE(arc.Set2PR(&p, &q, 2.9999, true));  // 2r < 6
  ExpectArc(arc, 9, 9, 9, 1, 2);
}

// ---------------------------------------------------------------------------
// Trimming

TEST(CArcTrimCopy, LowerCircleBetweenTwoAbscissae) {
  // Circle about (0,0) of radius 5: at x = -3 the lower point is (-3,-4), at
  // x = 4 it is (4,-3). Angles atan2(-4,-3) + turn = 4.0688878716 and
  // atan2(-3,4) + turn = 5.6396841984.
  CArc arc(0, 0, 5, 0.1, 0.2);
  std::unique_ptr<CArc> t(arc.TrimCopy(-3, 4));
  ASSERT_TRUE(t);
  ExpectArc(*t, 0, 0, 5, 4.0688878716, 5.6396841984);
  EXPECT_EQ(arc.m_start, 0.1);  // the source is untouched

  // Within 1e-8 beyond the circle the height is taken as the centre's.
  std::unique_ptr<CArc> edge(arc.TrimCopy(-3, 5.000000005));
  ASSERT_TRUE(edge);
  EXPECT_NEAR(edge->m_end, 0, kTol);

  EXPECT_EQ(arc.TrimCopy(-3, 5.00000002), nullptr);
  EXPECT_EQ(arc.TrimCopy(-5.1, 0), nullptr);
}

// ---------------------------------------------------------------------------
// Crossing with a segment

struct CrossCase {
  const char* what;
  double start, end;         // arc about (0,0) of radius 5
  CDPoint a, b;
  double tol;
  int result;
  CDPoint first, second;     // checked when the result is above 0
};

void PrintTo(const CrossCase& c, std::ostream* os) { *os << c.what; }

class CArcCrossAL : public ::testing::TestWithParam<CrossCase> {};

TEST_P(CArcCrossAL, Crossings) {
  const CrossCase& c = GetParam();
  CArc arc(0, 0, 5, c.start, c.end);
  CDPoint first, second;
  int n = arc.CrossAL(&c.a, &c.b, first, second, c.tol);
  EXPECT_EQ(n, c.result) << c.what;
  if (n >= 1) ExpectPoint(first, c.first.x, c.first.y);
  if (n == 2) ExpectPoint(second, c.second.x, c.second.y);
}

// Vertical x = 3 from (3,-10) to (3,10): v = (0,20), D = |0 - 20(0 - 3)|/20 = 3,
// h = 10, foot (3,0), half chord 4: P1 = (3,-4) (angle 5.356), P2 = (3,4)
// (angle 0.927). Horizontal y = -3: P1 = (-4,-3), P2 = (4,-3).
const double kPi = 3.1415926536;
INSTANTIATE_TEST_SUITE_P(
    Table, CArcCrossAL,
    ::testing::Values(
        CrossCase{"lower half: only the lower crossing", kPi, 0, {3, -10}, {3, 10}, 0, 1, {3, -4}, {}},
        CrossCase{"full circle (start = end): both", 0, 0, {3, -10}, {3, 10}, 0, 2, {3, -4}, {3, 4}},
        CrossCase{"quarter 0..pi/2: P1 fails, first is P2", 0, kPi / 2, {3, -10}, {3, 10}, 0, 1, {3, 4}, {}},
        CrossCase{"negative start raised: -pi/2..0", -kPi / 2, 0, {3, -10}, {3, 10}, 0, 1, {3, -4}, {}},
        CrossCase{"segment stops short of P2", 0, 0, {3, -10}, {3, 0}, 0, 1, {3, -4}, {}},
        CrossCase{"horizontal chord, x decides", kPi, 0, {-10, -3}, {10, -3}, 0, 2, {-4, -3}, {4, -3}},
        CrossCase{"reversed segment: first nearer a", kPi, 0, {10, -3}, {-10, -3}, 0, 2, {4, -3}, {-4, -3}},
        CrossCase{"tangent: two equal crossings", kPi, 0, {5, -10}, {5, 10}, 0, 2, {5, 0}, {5, 0}},
        CrossCase{"just beyond the end, within tol", kPi, 0, {3, -10}, {3, -4.0005}, 0.001, 1, {3, -4}, {}},
        CrossCase{"just beyond the end, no tol", kPi, 0, {3, -10}, {3, -4.0005}, 0, 0, {}, {}},
        CrossCase{"line misses the circle", 0, 0, {6, -10}, {6, 10}, 0, -1, {}, {}},
        CrossCase{"zero-length segment", 0, 0, {3, 0}, {3, 0.00005}, 0, -1, {}, {}}));

// ---------------------------------------------------------------------------
// Measures

TEST(CArcMeasures, SegmentAreaAndLength) {
  // r = 2, sweep theta = 1.5707963268: area = 4 theta/2 - 4 sin(theta/2) cos(theta/2)
  // = 2 theta - 2 sin(theta) = 3.1415926536 - 2 = 1.1415926536; length 2 theta.
  CArc quarter(0, 0, 2, 0, 1.5707963268);
  EXPECT_NEAR(quarter.GetKoArea(), 1.1415926536, 1e-10);
  EXPECT_NEAR(quarter.GetLength(), 3.1415926536, 1e-10);

  // The same sweep through angle 0: 4.7123889804 .. 0, theta = -4.71.. + turn.
  CArc wrap(0, 0, 2, 4.7123889804, 0);
  EXPECT_NEAR(wrap.GetKoArea(), 1.1415926536, 1e-10);
  EXPECT_NEAR(wrap.GetLength(), 3.1415926536, 1e-10);

  // Length normalises the stored angles: -1.5707963268 .. 0 is the same
  // quarter; 7 .. 7.5 is half a radian.
  CArc negative(0, 0, 2, -1.5707963268, 0);
  EXPECT_NEAR(negative.GetLength(), 3.1415926536, 1e-10);
  CArc turned(0, 0, 2, 7, 7.5);
  EXPECT_NEAR(turned.GetLength(), 1.0, 1e-10);

  // Start = end: nothing.
  CArc none(0, 0, 2, 1.25, 1.25);
  EXPECT_EQ(none.GetKoArea(), 0);
  EXPECT_EQ(none.GetLength(), 0);
}

TEST(CArcMeasures, CentroidOfTheSegment) {
  // Quarter of r = 2: chord middle M = (1,1), e = sqrt2, sector = 3.1415926536,
  // triangle = sqrt(4 - 2) sqrt2 = 2. g = (2/3) 2^1.5 / 1.1415926536
  // = 1.6517433580; on the ray through (1,1): (1.1679589292, 1.1679589292).
  CArc quarter(0, 0, 2, 0, 1.5707963268);
  ExpectPoint(quarter.Juushin(), 1.1679589292, 1.1679589292, 1e-9);

  // A sliver (r - e < 0.0001): the chord middle. r = 10, sweep 0.001:
  // e = 10 cos(0.0005), r - e = 1.25e-6.
  CArc sliver(0, 0, 10, 0, 0.001);
  CDPoint m = (sliver.GetStart() + sliver.GetEnd()) * 0.5;
  ExpectPoint(sliver.Juushin(), m.x, m.y, 1e-12);
  // Start = end: the start point.
  CArc none(0, 0, 10, 1, 1);
  ExpectPoint(none.Juushin(), 10 * std::cos(1.0), 10 * std::sin(1.0), 1e-12);
}

TEST(CArcMeasures, CentroidOfHalfCircleAndMore) {
  // A half circle of r = 3 about (1,1), 0 .. 3.1415926536: the centroid lies
  // on the middle radius (angle pi/2) at 4r/(3 pi) = 1.2732395447.
  CArc half(1, 1, 3, 0, 3.1415926536);
  ExpectPoint(half.Juushin(), 1, 2.2732395447, 1e-9);
  // With the sweep exactly the double pi (a hair below the decimal) the chord
  // middle sits on the centre: the same point.
  CArc halfPi(1, 1, 3, 0, kDoublePi);
  ExpectPoint(halfPi.Juushin(), 1, 2.2732395447, 1e-9);

  // Three quarters of the unit circle, 0 .. 4.7123889804: g = 4 sin^3(3pi/4)
  // / (3 (3pi/2 + 1)) = 0.0825231829 along angle 3pi/4. (Check: the disc's
  // centroid balances the missing quarter segment, area pi/4 - 1/2 at 0.8259.)
  CArc big(0, 0, 1, 0, 4.7123889804);
  ExpectPoint(big.Juushin(), -0.0583527023, 0.0583527023, 1e-9);
}

TEST(CArcMeasures, ExtremePoints) {
  // Centre (10,5), r = 2, start -0.5 (raised to 5.7831853072), end 2.0. The
  // sweep passes 0 (candidate (12,5)) and pi/2 ((10,7)), not pi nor 3pi/2.
  // Start point (11.7551651238, 4.0411489228), end (9.1677063269, 6.8185948537).
  CArc arc(10, 5, 2, -0.5, 2.0);
  ExpectPoint(arc.GetMinMax(0), 9.1677063269, 6.8185948537);
  EXPECT_NEAR(arc.m_start, 5.7831853072, 1e-12);  // the field itself is raised
  EXPECT_EQ(arc.m_end, 2.0);
  ExpectPoint(arc.GetMinMax(1), 12, 5);
  ExpectPoint(arc.GetMinMax(2), 11.7551651238, 4.0411489228);
  ExpectPoint(arc.GetMinMax(3), 10, 7);
  ExpectPoint(arc.GetMinMax(7), 9.1677063269, 6.8185948537);  // other values as 0

  // Lower half pi .. 0: candidates (12,5), (8,5), (10,3), start (8,5), end
  // (12,5). The highest is a tie at y = 5: the first candidate, (12,5).
  CArc low(10, 5, 2, 3.1415926536, 0);
  ExpectPoint(low.GetMinMax(3), 12, 5);
  ExpectPoint(low.GetMinMax(0), 8, 5);
  ExpectPoint(low.GetMinMax(2), 10, 3);
  // The leftmost is a tie at x = 8 (cos 3.1415926536 is -1 to the last bit)
  // between the half-turn candidate (8, 5) and the start, 2 sin(3.1415926536)
  // = -2.0e-11 below it: the first, exactly (8, 5).
  EXPECT_EQ(low.GetMinMax(0).y, 5.0);
  EXPECT_LT(low.GetStart().y, 5.0);
}

TEST(CArcMeasures, ExtremePointsOfHugeNegativeAngleReturn) {
  CArc arc(0, 0, 1, -1e300, 0.5);
  CDPoint p = arc.GetMinMax(1);
  EXPECT_GE(arc.m_start, 0);
  EXPECT_LE(arc.m_start, 6.2831853072);
  EXPECT_TRUE(p.IsValidPoint());
}

// ---------------------------------------------------------------------------
// Drawing

class CArcDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    // World (0..30) x (0..30) centred on (150,150) at 10 units a metre:
    // X = 10 x, Y = 300 - 10 y.
    view.m_pDC = &dc;
    view.m_scale = 10;
    view.m_centerX = 150;
    view.m_centerY = 150;
  }
  CRecordingDC dc;
  ViewInf view;
};

TEST_F(CArcDraw, ArcWithRadii) {
  // Centre (10,10), r = 5, upper half 0 .. pi: box from (5,15) -> (50,150) to
  // (15,5) -> (150,250), widened by one; S = (15,10) -> (150,200),
  // E = (5,10) -> (50,200); centre -> (100,200).
  CArc arc(10, 10, 5, 0, 3.1415926536);
  CPen black(PS_SOLID, 2, RGB(0, 0, 255));
  CPen* before = dc.SelectObject(&black);
  arc.Draw(&view, true);

  auto arcs = dc.OpsOf(DrawOp::Kind::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].pts, (std::vector<CPoint>{{50, 150}, {151, 251}, {150, 200}, {50, 200}}));
  EXPECT_EQ(arcs[0].pen, (LOGPEN{PS_SOLID, 2, RGB(0, 0, 255)}));

  auto lines = dc.OpsOf(DrawOp::Kind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].pts, (std::vector<CPoint>{{150, 200}, {100, 200}}));
  EXPECT_EQ(lines[1].pts, (std::vector<CPoint>{{100, 200}, {50, 200}}));
  for (const auto& l : lines) EXPECT_EQ(l.pen, (LOGPEN{PS_DOT, 1, RGB(255, 0, 0)}));
  EXPECT_EQ(dc.GetCurrentPen(), &black);  // the caller's pen is back
  dc.SelectObject(before);
}

TEST_F(CArcDraw, NoArcWhenEndsMeetOnTheDevice) {
  // Start = end: S = E, only the radii.
  CArc closed(10, 10, 5, 0, 0);
  closed.Draw(&view, false);
  EXPECT_TRUE(dc.Ops().empty());
  closed.Draw(&view, true);
  EXPECT_TRUE(dc.OpsOf(DrawOp::Kind::Arc).empty());
  EXPECT_EQ(dc.OpsOf(DrawOp::Kind::Line).size(), 2u);

  // 0.0001 .. 0.0005 on r = 5: S = (14.999999975, 10.0005) and
  // E = (14.999999375, 10.0025) both truncate to (149, 199).
  dc.Clear();
  CArc tiny(10, 10, 5, 0.0001, 0.0005);
  tiny.Draw(&view, false);
  EXPECT_TRUE(dc.Ops().empty());

  // Without a device context nothing happens.
  ViewInf bare;
  tiny.Draw(&bare, true);
  tiny.Draw(nullptr, true);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
