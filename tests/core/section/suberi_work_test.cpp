#include "core/section/suberi_work.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry/arc.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_array.h"
#include "core/section/suberi.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/gdi.h"
#include "tests/support/section_test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using section_test::Hex;
using section_test::Load;
using section_test::Store;
using section_test::TestView;
using section_test::ToHex;

namespace {

// Half the chord of the slip circle below: 10 * cos 30°.
const double S = 10 * std::cos(HALF_TURN / 6);  // 8.660254...
const double kArcStart = 7 * HALF_TURN / 6;      // 210°
const double kArcEnd = 11 * HALF_TURN / 6;       // 330°

// A slip circle between two straight ends:
//   vertex 0 (-2, 20)      straight, strength 1
//   vertex 1 (10 - S, 15)  arc: centre (10, 20), radius 10, 210° .. 330°, strength 2
//   vertex 2 (10 + S, 15)  straight, strength 3
//   vertex 3 (22, 21)      last, strength 0
// The arc's ends are the points of the circle at 210° and 330°: (10 -+ S, 15);
// its lowest point is (10, 10).
std::unique_ptr<CSpSuberiWork> Circle() {
  auto w = std::make_unique<CSpSuberiWork>();
  w->AddNewPoint(CDPoint(-2, 20), nullptr, 1);
  w->AddNewPoint(CDPoint(10 - S, 15), new CArc(10, 20, 10, kArcStart, kArcEnd), 2);
  w->AddNewPoint(CDPoint(10 + S, 15), nullptr, 3);
  w->AddNewPoint(CDPoint(22, 21), nullptr, 0);
  return w;
}

// Only the arc of the circle above.
std::unique_ptr<CSpSuberiWork> ArcOnly() {
  auto w = std::make_unique<CSpSuberiWork>();
  w->AddNewPoint(CDPoint(10 - S, 15), new CArc(10, 20, 10, kArcStart, kArcEnd), 2);
  w->AddNewPoint(CDPoint(10 + S, 15), nullptr, 2);
  return w;
}

struct Pt {
  double x;
  double y;
};

// A polyline of straight segments; strength i + 1 on vertex i unless given.
std::unique_ptr<CSpSuberiWork> Poly(std::initializer_list<Pt> pts, std::vector<UINT> strengths = {}) {
  auto w = std::make_unique<CSpSuberiWork>();
  int i = 0;
  for (const Pt& p : pts) {
    UINT s = i < static_cast<int>(strengths.size()) ? strengths[static_cast<size_t>(i)] : static_cast<UINT>(i + 1);
    w->AddNewPoint(CDPoint(p.x, p.y), nullptr, s);
    ++i;
  }
  return w;
}

// The slope-cut polyline (0,0)-(5,-2)-(10,-2)-(15,3).
std::unique_ptr<CSpSuberiWork> Cut() { return Poly({{0, 0}, {5, -2}, {10, -2}, {15, 3}}); }

bool IsNumberOrNoValue(double v) { return std::isfinite(v); }

// ---- Height at x ----

TEST(SpSuberiWorkQuery, HeightAtX) {
  auto circle = Circle();
  auto cut = Cut();
  auto arc = ArcOnly();
  // Two arcs crossing x = 0: the lower half of the circle of radius 5 about
  // the origin (y = -5 there) and the upper half of the circle of radius 3
  // (y = 3), in either order.
  auto twoArcs = [](bool lowerFirst) {
    auto w = std::make_unique<CSpSuberiWork>();
    CArc* lower = new CArc(0, 0, 5, HALF_TURN, FULL_TURN);
    CArc* upper = new CArc(0, 0, 3, 0, HALF_TURN);
    w->AddNewPoint(CDPoint(lowerFirst ? -5 : 3, 0), lowerFirst ? lower : upper, 0);
    w->AddNewPoint(CDPoint(lowerFirst ? 5 : -3, 0), lowerFirst ? upper : lower, 0);
    w->AddNewPoint(CDPoint(lowerFirst ? -3 : -5, 0), nullptr, 0);
    return w;
  };
  auto lowerFirst = twoArcs(true);
  auto upperFirst = twoArcs(false);
  // Tall and thin: a vertical start and a vertical middle step.
  auto vertical = Poly({{0, 10}, {0, 0}, {10, 0}, {10, 5}});

  struct Case {
    const char* what;
    CSpSuberiWork* w;
    double x;
    double y;
  };
  const Case cases[] = {
      // The vertical at 10 meets the circle at (10, 10) and (10, 30); only the
      // first lies on the arc (angle 270°).
      {"circle bottom", circle.get(), 10, 10},
      // 20 - sqrt(10² - 5²) = 20 - 8.660254
      {"on the arc", circle.get(), 5, 20 - std::sqrt(75.0)},
      // 20 - sqrt(10² - 6²) = 12
      {"on the arc right", circle.get(), 16, 12},
      // first segment (-2,20)-(10-S,15): y = 20 - 5 * (0 + 2) / (12 - S)
      {"first segment", circle.get(), 0, 20 - 5 * 2 / (12 - S)},
      // last segment (10+S,15)-(22,21): y = 15 + 6 * (21 - 10 - S) / (12 - S)
      {"last segment", circle.get(), 21, 15 + 6 * (11 - S) / (12 - S)},
      {"first vertex exactly", circle.get(), -2, 20},
      {"last vertex exactly", circle.get(), 22, 21},
      {"right of the surface", circle.get(), 22.5, NO_VALUE},
      {"left of the surface", circle.get(), -3, NO_VALUE},
      // Only the arc: 0.00005 beyond its end the end point still counts
      // (within 0.0001), 0.0002 beyond it nothing is there.
      {"just beyond the arc's end", arc.get(), 10 + S + 0.00005, 15},
      {"just before the arc's start", arc.get(), 10 - S - 0.00005, 15},
      {"beyond the arc's reach", arc.get(), 10 + S + 0.0002, NO_VALUE},
      // Two arcs over x = 0: the lower crossing, whichever comes first.
      {"two arcs, lower first", lowerFirst.get(), 0, -5},
      {"two arcs, upper first", upperFirst.get(), 0, -5},
      // On a vertical segment: both its ends count, the lower wins.
      {"vertical start", vertical.get(), 0, 0},
      {"vertical last step", vertical.get(), 10, 0},
      {"flat middle", vertical.get(), 5, 0},
      // Polyline: interior vertex, a flat run, the rising end.
      {"cut vertex", cut.get(), 5, -2},
      {"cut flat", cut.get(), 7, -2},
      {"cut rising", cut.get(), 12, 0},  // -2 + 5 * (12 - 10) / 5
  };
  for (const Case& c : cases) {
    double y = c.w->GetY(c.x);
    if (c.y == NO_VALUE)
      EXPECT_EQ(y, NO_VALUE) << c.what;
    else
      EXPECT_NEAR(y, c.y, 1e-6) << c.what;
  }
}

TEST(SpSuberiWorkQuery, SegmentIndexAtX) {
  auto circle = Circle();
  auto cut = Cut();
  struct Case {
    CSpSuberiWork* w;
    double x;
    int index;
  };
  const Case cases[] = {
      {circle.get(), -2, 0},  // the first vertex's own x
      {circle.get(), 0, 0},
      {circle.get(), 5, 1},   // the arc
      {circle.get(), 21, 2},
      // The last vertex starts no segment, and a crossing at a segment's end
      // point does not count.
      {circle.get(), 22, -1},
      {circle.get(), 30, -1},
      // At an interior vertex between two straight segments: the segment that
      // starts there.
      {cut.get(), 5, 1},
      {cut.get(), 10, 2},
      {cut.get(), 2, 0},
      {cut.get(), -1, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.w->GetPointIndex(c.x), c.index) << c.x;
}

// ---- Directions ----

TEST(SpSuberiWorkQuery, DirectionAtX) {
  auto circle = Circle();
  auto cut = Cut();
  struct Case {
    CSpSuberiWork* w;
    double x;
    double angle;
  };
  const Case cases[] = {
      // Straight segments: the direction from their first to their second vertex.
      {cut.get(), 2, std::atan2(-2.0, 5.0)},
      {cut.get(), 5, 0},  // the flat segment that starts at x = 5
      {cut.get(), 12, std::atan2(5.0, 5.0)},
      {cut.get(), 15, NO_VALUE},  // no segment contains the last vertex's x
      {cut.get(), 20, NO_VALUE},
      // On the arc at x = 5: P = (5, 20 - 8.660254); the radius to P points
      // at -120°, the tangent of the counterclockwise arc at -120° + 90° = -30°.
      {circle.get(), 5, std::atan2(-std::sqrt(75.0), -5.0) + QUARTER_TURN},
      // At x = 16: radius towards (16, 12) at atan2(-8, 6), tangent rising 36.87°.
      {circle.get(), 16, std::atan2(-8.0, 6.0) + QUARTER_TURN},
      {circle.get(), 0, std::atan2(-5.0, 12 - S)},
  };
  for (const Case& c : cases) {
    double a = c.w->GetBottomAngle(c.x);
    if (c.angle == NO_VALUE)
      EXPECT_EQ(a, NO_VALUE) << c.x;
    else
      EXPECT_NEAR(a, c.angle, 1e-9) << c.x;
  }
  // The arc's tangent at x = 5 is the slope -5 / sqrt(75) of y = 20 - sqrt(100 - (x-10)²).
  EXPECT_NEAR(std::tan(circle->GetBottomAngle(5)), -5 / std::sqrt(75.0), 1e-9);
}

TEST(SpSuberiWorkQuery, EndDirections) {
  auto cut = Cut();
  auto arc = ArcOnly();
  auto steep = Poly({{0, 10}, {0, 0}, {10, 0}});
  struct Case {
    const char* what;
    CSpSuberiWork* w;
    double start;
    double end;
  };
  const Case cases[] = {
      // Start: normalised direction of the first segment (atan2(-2, 5) + one
      // turn) plus a half turn, not normalised again. End: atan2(5, 5).
      {"polyline", cut.get(), FULL_TURN + std::atan2(-2.0, 5.0) + HALF_TURN, std::atan2(5.0, 5.0)},
      // Arc 210°..330°: start 210° + 90° = 300° (5.2359877560), plus 180°;
      // end 330° + 90° = 420° normalised to 60°.
      {"arc", arc.get(), 5 * HALF_TURN / 3 + HALF_TURN, 7 * HALF_TURN / 3 - FULL_TURN},
      // Vertical start straight down: -90° normalised to 270°, plus 180°.
      {"vertical start", steep.get(), THREE_QUARTER_TURN + HALF_TURN, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.w->GetStartAngle(), c.start, 1e-9) << c.what;
    EXPECT_NEAR(c.w->GetEndAngle(), c.end, 1e-9) << c.what;
  }
}

// ---- Strength at a position ----

TEST(SpSuberiWorkQuery, StrengthAtPosition) {
  // (0,10) down to (0,0), across to (10,0), up to (10,5); types 2, 4, 5.
  auto w = Poly({{0, 10}, {0, 0}, {10, 0}, {10, 5}}, {2, 4, 5, 0});
  struct Case {
    double x;
    double y;
    int type;
  };
  const Case cases[] = {
      {0, 5, 2},   // on the vertical start
      {0, 0, 2},   // its lower end: the vertical segment is asked first
      {10, 2, 5},  // on the vertical end
      {10, 0, 5},
      {5, 0, 4},   // the flat bottom
      // Off every vertical segment, at a height that both vertical segments
      // span: the segment below x answers, not a vertical one elsewhere.
      {5, 3, 4},
      {5, 8, 4},
      {20, 0, 0},  // nothing at x
  };
  for (const Case& c : cases) EXPECT_EQ(w->GetStrengthOfPosition(c.x, c.y, nullptr), c.type) << c.x << "," << c.y;

  EXPECT_EQ(CSpSuberiWork().GetStrengthOfPosition(0, 0, nullptr), 0);
}

TEST(SpSuberiWorkQuery, StrengthOnArcAsksTheSlipSurface) {
  auto circle = Circle();  // arc segment type 2
  // The slip surface the arc came from: a three-point arc on vertex 0, its
  // second half (10 .. 10+S) marked with type 3 on vertex 1.
  CSpSuberi src;
  src.Add(10 - S, 15);
  src.Add(10, 10);
  src.Add(10 + S, 15);
  src.SetStyle(0, 1);
  src.SetStrengthType(0, 1);
  src.SetStrengthType(1, 3);
  EXPECT_EQ(circle->GetStrengthOfPosition(15, 12.5, &src), 3);
  // On the first half the slip surface has nothing to say: the arc's own type.
  EXPECT_EQ(circle->GetStrengthOfPosition(5, 11.3, &src), 2);
  EXPECT_EQ(circle->GetStrengthOfPosition(15, 12.5, nullptr), 2);
  EXPECT_EQ(circle->GetStrengthOfPosition(0, 17, nullptr), 1);
  EXPECT_EQ(circle->GetStrengthOfPosition(21, 19, nullptr), 3);
}

// ---- Depth of the slip circle ----

TEST(SpSuberiWorkQuery, DepthBelowGroundLines) {
  auto circle = Circle();  // centre (10, 20), radius 10, 210°..330°; x range -2..22
  struct Case {
    const char* what;
    Pt p;
    Pt q;
    bool limitX;
    double depth;
  };
  const Case cases[] = {
      // Foot of the perpendicular (10, 16) at 270°, inside the arc: 10 - 4.
      {"flat ground", {0, 16}, {20, 16}, false, 6},
      {"flat ground within the x range", {0, 16}, {20, 16}, true, 6},
      // The foot (10, 14) lies off the segment: its first end (12, 14) is
      // taken, at atan2(-6, 2) = 288.4°: 10 - sqrt(2² + 6²).
      {"foot off the segment", {12, 14}, {30, 14}, false, 10 - std::sqrt(40.0)},
      // Foot (19, 20) at 0°, read as 360°, beyond the arc's 330°: ignored.
      {"outside the angular range", {19, 0}, {19, 40}, false, NO_VALUE},
      // (25, 5) at 315°, inside the arc's range: 10 - sqrt(15² + 15²) < 0,
      // but with limitX both ends lie right of the surface.
      {"beyond the surface", {25, 5}, {40, 5}, false, 10 - std::sqrt(450.0)},
      {"beyond the surface, limited", {25, 5}, {40, 5}, true, NO_VALUE},
  };
  for (const Case& c : cases) {
    CShape ground;
    ground.Add(c.p.x, c.p.y);
    ground.Add(c.q.x, c.q.y);
    double d = circle->GetDepth(&ground, c.limitX);
    if (c.depth == NO_VALUE)
      EXPECT_EQ(d, NO_VALUE) << c.what;
    else
      EXPECT_NEAR(d, c.depth, 1e-9) << c.what;
  }

  // Over an array: the deepest of all lines.
  CShapeArray lines;
  auto* a = new CShape;
  a->Add(12, 14);
  a->Add(30, 14);
  auto* b = new CShape;
  b->Add(0, 16);
  b->Add(20, 16);
  lines.Add(a);
  lines.Add(b);
  EXPECT_NEAR(circle->GetDepth(&lines, false), 6, 1e-9);
  CShapeArray none;
  EXPECT_EQ(circle->GetDepth(&none, false), NO_VALUE);
}

TEST(SpSuberiWorkQuery, DepthWithoutArcHasNoValue) {
  auto cut = Cut();
  CShape ground;
  ground.Add(0, 16);
  ground.Add(20, 16);
  CShapeArray lines;
  lines.Add(ground.Copy());
  EXPECT_EQ(cut->GetDepth(&ground, false), NO_VALUE);
  EXPECT_EQ(cut->GetDepth(&lines, true), NO_VALUE);
  EXPECT_EQ(CSpSuberiWork().GetDepth(&lines, false), NO_VALUE);
  EXPECT_EQ(Circle()->GetDepth(static_cast<CShape*>(nullptr), false), NO_VALUE);
}

// ---- Crossings ----

TEST(SpSuberiWorkQuery, CrossingWithASegment) {
  auto circle = Circle();
  // y = 18 meets the first segment at x = -2 + (12 - S) * 2 / 5 and the last
  // at x = 10 + S + (12 - S) * 3 / 6; the arc (y <= 15) not at all.
  const double first18 = -2 + (12 - S) * 2 / 5;
  const double last18 = 10 + S + (12 - S) * 3 / 6;
  struct Case {
    const char* what;
    Pt a;
    Pt b;
    bool found;
    Pt out;
  };
  const Case cases[] = {
      {"vertical through the arc", {5, 0}, {5, 30}, true, {5, 20 - std::sqrt(75.0)}},
      // The first segment in the surface's order wins, not the nearest crossing.
      {"horizontal from the left", {-10, 18}, {30, 18}, true, {first18, 18}},
      {"horizontal from the right", {30, 18}, {-10, 18}, true, {first18, 18}},
      {"only the last segment", {15, 18}, {30, 18}, true, {last18, 18}},
      {"below everything", {-10, 5}, {30, 5}, false, {NO_VALUE, NO_VALUE}},
  };
  for (const Case& c : cases) {
    CDPoint a(c.a.x, c.a.y), b(c.b.x, c.b.y), out(1, 1);
    EXPECT_EQ(circle->GetCrossPoint(&a, &b, &out, 0), c.found) << c.what;
    if (c.found) {
      EXPECT_NEAR(out.x, c.out.x, 1e-9) << c.what;
      EXPECT_NEAR(out.y, c.out.y, 1e-9) << c.what;
    } else {
      EXPECT_EQ(out.x, NO_VALUE) << c.what;
      EXPECT_EQ(out.y, NO_VALUE) << c.what;
    }
  }

  // A ray straight up from (5, 0), 1000 long.
  CDPoint from(5, 0), out;
  ASSERT_TRUE(circle->GetCrossPoint(&from, QUARTER_TURN, &out, 0));
  EXPECT_NEAR(out.x, 5, 1e-9);
  EXPECT_NEAR(out.y, 20 - std::sqrt(75.0), 1e-9);

  // A shape's edges in order: the first edge misses, the second crosses.
  CShape probe;
  probe.Add(0, -5);
  probe.Add(0, -1);
  probe.Add(16, -1);
  probe.Add(16, 40);
  ASSERT_TRUE(circle->GetCrossPoint(&probe, &out, 0));
  EXPECT_NEAR(out.x, 16, 1e-9);
  EXPECT_NEAR(out.y, 12, 1e-9);
  CShape far;
  far.Add(100, 0);
  far.Add(100, 10);
  EXPECT_FALSE(circle->GetCrossPoint(&far, &out, 0));
}

TEST(SpSuberiWorkQuery, CrossingAbscissae) {
  auto circle = Circle();
  struct Case {
    Pt a;
    Pt b;
    std::vector<double> xs;
  };
  const Case cases[] = {
      // y = 18: the two straight ends (see CrossingWithASegment).
      {{-10, 18}, {30, 18}, {-2 + (12 - S) * 2 / 5, 10 + S + (12 - S) * 3 / 6}},
      // y = 12: (x - 10)² = 100 - 64, both crossings x = 4 and 16 on the arc
      // (angles 233.1° and 306.9°), the one nearer a first.
      {{-10, 12}, {30, 12}, {4, 16}},
      {{30, 12}, {-10, 12}, {16, 4}},
      {{-10, 5}, {30, 5}, {}},
  };
  for (const Case& c : cases) {
    CDPoint a(c.a.x, c.a.y), b(c.b.x, c.b.y);
    CPtrArray list;
    int n = circle->GetCrossX(&a, &b, &list, nullptr, nullptr);
    ASSERT_EQ(n, static_cast<int>(c.xs.size()));
    ASSERT_EQ(list.GetSize(), n);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(*static_cast<double*>(list.GetAt(i)), c.xs[static_cast<size_t>(i)], 1e-9);
    for (void* p : list) delete static_cast<double*>(p);
  }

  // With a counter the values go to the counter's slots and it moves on.
  CPtrArray list;
  list.Add(new double(-1));
  int counter = 1;
  CDPoint a(-10, 12), b(30, 12);
  EXPECT_EQ(circle->GetCrossX(&a, &b, &list, &counter, nullptr), 2);
  EXPECT_EQ(counter, 3);
  ASSERT_EQ(list.GetSize(), 3);
  EXPECT_EQ(*static_cast<double*>(list.GetAt(0)), -1);
  EXPECT_NEAR(*static_cast<double*>(list.GetAt(1)), 4, 1e-9);
  EXPECT_NEAR(*static_cast<double*>(list.GetAt(2)), 16, 1e-9);
  for (void* p : list) delete static_cast<double*>(p);
}

// ---- The arc at x ----

TEST(SpSuberiWorkQuery, ArcAtX) {
  auto circle = Circle();
  EXPECT_EQ(circle->GetArc(5), circle->m_arcs.GetAt(0));
  EXPECT_EQ(circle->GetArc(0), nullptr);
  EXPECT_EQ(circle->GetArc(21), nullptr);
  EXPECT_EQ(CSpSuberiWork().GetArc(5), nullptr);

  // Between x = 4 and 16 the lower part of the circle: y = 12 at both ends,
  // from atan2(-8, -6) = 233.13° to atan2(-8, 6) = 306.87°.
  double y1 = 0, y2 = 0;
  std::unique_ptr<CArc> bottom(circle->GetSlideBottom(4, 16, &y1, &y2));
  ASSERT_NE(bottom, nullptr);
  EXPECT_NEAR(y1, 12, 1e-9);
  EXPECT_NEAR(y2, 12, 1e-9);
  EXPECT_NEAR(bottom->m_start, std::atan2(-8.0, -6.0) + 2 * M_PI, 1e-9);
  EXPECT_NEAR(bottom->m_end, std::atan2(-8.0, 6.0) + 2 * M_PI, 1e-9);
  EXPECT_EQ(bottom->m_radius, 10);
  // No arc at the middle abscissa.
  EXPECT_EQ(circle->GetSlideBottom(-1, 1, &y1, &y2), nullptr);
  EXPECT_NEAR(y1, 20 - 5 * 1 / (12 - S), 1e-9);

  // First arc in vertex order, last arc of the list.
  CSpSuberiWork w;
  CArc* a = new CArc(0, 0, 1, 0, 1);
  CArc* b = new CArc(0, 0, 2, 0, 1);
  CArc* c = new CArc(0, 0, 3, 0, 1);
  w.AddNewPoint(CDPoint(0, 0), a, 0);
  w.AddNewPoint(CDPoint(1, 0), b, 0);
  w.AddNewPoint(CDPoint(2, 0), c, 0);
  w.AddNewPoint(CDPoint(3, 0), nullptr, 0);
  w.GetAt(0)->flag = -1;
  w.GetAt(1)->flag = 1;
  w.GetAt(2)->flag = 0;
  EXPECT_EQ(w.GetFirstArc(), b);
  EXPECT_EQ(w.GetLastArc(), c);
  EXPECT_EQ(w.GetArcFromPointIndex(2), a);
  EXPECT_EQ(w.GetArcFromPointIndex(3), nullptr);
  EXPECT_EQ(w.GetArcFromPointIndex(4), nullptr);
  EXPECT_EQ(w.GetArcFromPointIndex(-1), nullptr);
  EXPECT_EQ(CSpSuberiWork().GetFirstArc(), nullptr);
  EXPECT_EQ(CSpSuberiWork().GetLastArc(), nullptr);
}

// ---- Length, middles and extremes ----

TEST(SpSuberiWorkQuery, LengthMiddleAndExtremes) {
  auto circle = Circle();
  // sqrt((12-S)² + 5²) + 10 * 120° in radians + sqrt((12-S)² + 6²)
  const double d = 12 - S;
  EXPECT_NEAR(circle->GetLength(), std::sqrt(d * d + 25) + 10 * (kArcEnd - kArcStart) + std::sqrt(d * d + 36), 1e-9);

  CDPoint m = circle->GetMid(1);  // 270°: the circle's lowest point
  EXPECT_NEAR(m.x, 10, 1e-9);
  EXPECT_NEAR(m.y, 10, 1e-9);
  m = circle->GetMid(0);
  EXPECT_NEAR(m.x, (-2 + 10 - S) / 2, 1e-12);
  EXPECT_NEAR(m.y, 17.5, 1e-12);
  EXPECT_FALSE(circle->GetMid(3).IsValidPoint());
  EXPECT_FALSE(circle->GetMid(-1).IsValidPoint());

  // The arc's lowest point lies below every vertex.
  CDPoint p = circle->Bottom();
  EXPECT_NEAR(p.x, 10, 1e-9);
  EXPECT_NEAR(p.y, 10, 1e-9);
  EXPECT_EQ(circle->Left().x, -2);
  EXPECT_EQ(circle->Right().x, 22);
  EXPECT_EQ(circle->Top().y, 21);

  // The left half of the circle from the top (10, 30) to the bottom (10, 10):
  // its leftmost point (0, 20) lies beyond both vertices.
  CSpSuberiWork half;
  half.AddNewPoint(CDPoint(10, 30), new CArc(10, 20, 10, QUARTER_TURN, THREE_QUARTER_TURN), 0);
  half.AddNewPoint(CDPoint(10, 10), nullptr, 0);
  p = half.Left();
  EXPECT_NEAR(p.x, 0, 1e-9);
  EXPECT_NEAR(p.y, 20, 1e-9);
  EXPECT_NEAR(half.Right().x, 10, 1e-9);  // no point of the left half lies further right
  EXPECT_EQ(half.Top().y, 30);
  EXPECT_EQ(half.Bottom().y, 10);

  // An arc that was never built (no centre) adds no extreme point.
  CSpSuberiWork unbuilt;
  unbuilt.AddNewPoint(CDPoint(0, 0), new CArc, 0);
  unbuilt.AddNewPoint(CDPoint(5, 5), nullptr, 0);
  EXPECT_EQ(unbuilt.Left().x, 0);
  EXPECT_EQ(unbuilt.Right().x, 5);
  EXPECT_EQ(unbuilt.Bottom().y, 0);
  EXPECT_EQ(unbuilt.Top().y, 5);
}

// ---- Orientation ----

TEST(SpSuberiWorkOrder, RisingToTheRight) {
  // The first vertex's arc, not the vertex, gives the left end: an arc about
  // (0, 10) from 270° through 0°, starting at (0, 0). With the first vertex
  // high at (0, 50) the surface still rises to (10, 10); with it low at
  // (0, -50) it still falls to (10, -5).
  auto arcStart = [](double firstY, double lastY) {
    auto w = std::make_unique<CSpSuberiWork>();
    w->AddNewPoint(CDPoint(0, firstY), new CArc(0, 10, 10, THREE_QUARTER_TURN, 0), 0);
    w->AddNewPoint(CDPoint(10, lastY), nullptr, 0);
    return w;
  };
  struct Case {
    const char* what;
    std::unique_ptr<CSpSuberiWork> w;
    bool up;
  };
  Case cases[] = {
      {"rising", Cut(), true},
      {"falling", Poly({{0, 3}, {5, 0}, {10, 0}}), false},
      {"ends level", Poly({{0, 0}, {5, -1}, {10, 0}}), false},
      {"right to left, rising", Poly({{10, 5}, {0, 0}}), true},
      {"right to left, falling", Poly({{10, 0}, {0, 5}}), false},
      {"arc start below the last vertex", arcStart(50, 10), true},
      {"arc start above the last vertex", arcStart(-50, -5), false},
      {"one point", Poly({{1, 1}}), false},
      {"empty", std::make_unique<CSpSuberiWork>(), false},
  };
  for (Case& c : cases) EXPECT_EQ(c.w->IsRightUpper(), c.up) << c.what;
}

TEST(SpSuberiWorkOrder, ReverseKeepsArcsOnTheirSegments) {
  auto w = Circle();
  auto before = Circle();
  w->Reverse();
  ASSERT_EQ(w->GetSize(), 4);
  EXPECT_EQ(w->GetAt(0)->x, 22);
  EXPECT_NEAR(w->GetAt(1)->x, 10 + S, 1e-12);
  EXPECT_NEAR(w->GetAt(2)->x, 10 - S, 1e-12);
  EXPECT_EQ(w->GetAt(3)->x, -2);
  // The arc now belongs to segment 1, from (10+S, 15) to (10-S, 15).
  EXPECT_EQ(w->GetAt(0)->flag, -1);
  EXPECT_EQ(w->GetAt(1)->flag, 0);
  EXPECT_EQ(w->GetAt(2)->flag, -1);
  EXPECT_EQ(w->GetAt(3)->flag, -1);
  EXPECT_EQ(w->m_arcs.GetAt(0)->m_start, kArcStart);
  EXPECT_EQ(w->m_arcs.GetAt(0)->m_end, kArcEnd);
  // Strengths 1, 2, 3, 0 per segment become 3, 2, 1 and the last entry keeps
  // its value after the shift (1).
  EXPECT_EQ(w->GetStrengthType(0), 3);
  EXPECT_EQ(w->GetStrengthType(1), 2);
  EXPECT_EQ(w->GetStrengthType(2), 1);
  EXPECT_EQ(w->GetStrengthType(3), 1);
  // The same geometry and the same segment strengths wherever asked.
  for (double x : {-1.0, 0.0, 5.0, 10.0, 16.0, 21.0}) {
    EXPECT_NEAR(w->GetY(x), before->GetY(x), 1e-12) << x;
    EXPECT_EQ(w->GetStrengthOfPosition(x, w->GetY(x), nullptr), before->GetStrengthOfPosition(x, before->GetY(x), nullptr))
        << x;
  }
  EXPECT_NEAR(w->GetLength(), before->GetLength(), 1e-12);

  // LeftToRight turns it back, and leaves a left-to-right surface alone.
  w->LeftToRight();
  EXPECT_EQ(w->GetAt(0)->x, -2);
  EXPECT_EQ(w->GetAt(1)->flag, 0);
  EXPECT_EQ(w->GetStrengthType(0), 1);
  w->LeftToRight();
  EXPECT_EQ(w->GetAt(0)->x, -2);

  // Equal x at both ends counts as not left to right: reversed on every call.
  auto loop = Poly({{0, 0}, {5, -3}, {0, 1}});
  loop->LeftToRight();
  EXPECT_EQ(loop->GetAt(0)->y, 1);
  loop->LeftToRight();
  EXPECT_EQ(loop->GetAt(0)->y, 0);
}

// ---- Content ----

TEST(SpSuberiWorkContent, AddInsertAndStrengthHalves) {
  CSpSuberiWork w;
  EXPECT_EQ(w.WhatKind(), 8);
  CDPoint p(1, 2);
  p.flag = 7;
  CDPoint* v = w.AddNewPoint(p, nullptr, 0x12345);
  EXPECT_EQ(v, w.GetAt(0));
  EXPECT_EQ(v->flag, -1);
  EXPECT_EQ(w.m_strengths.GetAt(0), 0x23452345u);  // low 16 bits in both halves
  CArc* arc = new CArc(0, 0, 1, 0, 1);
  v = w.AddNewPoint(CDPoint(3, 4), arc, 6);
  EXPECT_EQ(v->flag, 0);
  EXPECT_EQ(w.m_arcs.GetAt(0), arc);
  EXPECT_EQ(w.m_strengths.GetAt(1), 0x00060006u);

  w.InsertNewPoint(CDPoint(0, 0), 0x10007);
  ASSERT_EQ(w.GetSize(), 3);
  EXPECT_EQ(w.GetAt(0)->x, 0);
  EXPECT_EQ(w.GetAt(0)->flag, -1);
  EXPECT_EQ(w.GetAt(2)->flag, 0);  // the arc stays with its vertex
  ASSERT_EQ(w.GetStrengthSize(), 3);
  EXPECT_EQ(w.m_strengths.GetAt(0), 0x00070007u);
  EXPECT_EQ(w.m_strengths.GetAt(1), 0x23452345u);

  w.SetStrengthType(1, 9);
  EXPECT_EQ(w.m_strengths.GetAt(1), 0x00092345u);
  w.SetStrengthIndex(1, 0xABCD);
  EXPECT_EQ(w.m_strengths.GetAt(1), 0x0009ABCDu);
  EXPECT_EQ(w.GetStrengthType(1), 9);
  EXPECT_EQ(w.GetStrengthIndex(1), 0xABCD);
  // Outside the list: nothing read, nothing written, nothing grown.
  EXPECT_EQ(w.GetStrengthType(3), 0);
  EXPECT_EQ(w.GetStrengthIndex(-1), 0);
  w.SetStrengthType(5, 1);
  w.SetStrengthIndex(-1, 1);
  EXPECT_EQ(w.GetStrengthSize(), 3);

  w.YcoordPrimitive(1e-8);
  EXPECT_EQ(w.GetAt(1)->y, 2 + 1e-8);
  EXPECT_EQ(arc->m_center.y, 0);  // arcs are not moved

  w.Init();
  EXPECT_EQ(w.GetSize(), 0);
  EXPECT_TRUE(w.m_arcs.IsEmpty());
  EXPECT_EQ(w.GetStrengthSize(), 0);
}

TEST(SpSuberiWorkContent, CopyIsDeep) {
  auto w = Circle();
  w->SetName("作業");
  w->m_lineInfo.m_angle1 = 30;
  w->m_lineInfo.m_pt2 = CDPoint(4, 5);
  std::unique_ptr<CShape> c(w->Copy());
  auto* copy = dynamic_cast<CSpSuberiWork*>(c.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->WhatKind(), 8);
  EXPECT_STREQ(copy->GetName(), "作業");
  ASSERT_EQ(copy->GetSize(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(copy->GetAt(i)->x, w->GetAt(i)->x);
    EXPECT_EQ(copy->GetAt(i)->y, w->GetAt(i)->y);
    EXPECT_EQ(copy->GetAt(i)->flag, w->GetAt(i)->flag);
    EXPECT_NE(copy->GetAt(i), w->GetAt(i));
  }
  ASSERT_EQ(copy->m_arcs.GetSize(), 1);
  EXPECT_NE(copy->m_arcs.GetAt(0), w->m_arcs.GetAt(0));
  EXPECT_EQ(copy->m_arcs.GetAt(0)->m_radius, 10);
  EXPECT_EQ(copy->m_strengths.vec(), w->m_strengths.vec());
  EXPECT_EQ(copy->m_lineInfo.m_angle1, 30);
  EXPECT_EQ(copy->m_lineInfo.m_pt2.x, 4);
  w->m_arcs.GetAt(0)->m_radius = 1;
  EXPECT_EQ(copy->m_arcs.GetAt(0)->m_radius, 10);
}

// ---- Back to a slip surface ----

TEST(SpSuberiWorkConvert, ArcsBecomeThreePointArcs) {
  auto w = Circle();
  w->m_lineInfo.m_angle2 = 45;
  // Keeping the strengths: (-2,20) s0 type 1; (10-S,15) s1 type 2; the arc's
  // middle (10,10) s0 - not a vertex of the working surface, so the type at
  // x = (10 + 10+S)/2 on the arc: 2; (10+S,15) s0 type 3; (22,21).
  std::unique_ptr<CSpSuberi> s(w->TransSpSlide(0xFFFFFFFFu));
  ASSERT_EQ(s->GetSize(), 5);
  const double xs[] = {-2, 10 - S, 10, 10 + S, 22};
  const double ys[] = {20, 15, 10, 15, 21};
  const UINT styles[] = {0, 1, 0, 0, 0};
  const WORD types[] = {1, 2, 2, 3};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(s->GetAt(i)->x, xs[i], 1e-9) << i;
    EXPECT_NEAR(s->GetAt(i)->y, ys[i], 1e-9) << i;
    EXPECT_EQ(s->GetStyle(i), styles[i]) << i;
    if (i < 4) {
      EXPECT_EQ(s->GetStrengthType(i), types[i]) << i;
      EXPECT_EQ(s->GetStrengthIndex(i), 0) << i;
    }
  }
  double cx = 0, cy = 0, r = 0;
  s->GetOR(&cx, &cy, &r);
  EXPECT_EQ(cx, 10);
  EXPECT_EQ(cy, 20);
  EXPECT_EQ(r, 10);
  EXPECT_EQ(s->m_lineInfo.m_angle2, 45);
  // Its own working surface is the same surface again.
  for (double x : {0.0, 5.0, 10.0, 16.0, 21.0}) EXPECT_NEAR(s->GetY(x), w->GetY(x), 1e-9) << x;

  // One strength for every segment.
  std::unique_ptr<CSpSuberi> same(w->TransSpSlide(0x30005));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(same->GetStrengthType(i), 5) << i;

  // Without an arc the circle stays unset.
  std::unique_ptr<CSpSuberi> straight(Cut()->TransSpSlide(0xFFFFFFFFu));
  ASSERT_EQ(straight->GetSize(), 4);
  straight->GetOR(&cx, &cy, &r);
  EXPECT_EQ(r, NO_VALUE);
  EXPECT_EQ(straight->GetStrengthType(2), 3);
}

// Filling a surface that held another one leaves nothing of the old one:
// the result is what a new surface gets, list sizes included.
TEST(SpSuberiWorkConvert, FillingAnExistingSurfaceMatchesANewOne) {
  auto arc = Circle();
  arc->m_lineInfo.m_angle1 = 30;
  auto straight = Cut();
  for (CSpSuberiWork* from : {arc.get(), straight.get()}) {
    std::unique_ptr<CSpSuberi> fresh(from->TransSpSlide(0xFFFFFFFFu));
    // The old content: the arc surface, marks past its end, another name.
    std::unique_ptr<CSpSuberi> reused(arc->TransSpSlide(0xFFFFFFFFu));
    reused->SetStyle(1200, 4);
    reused->SetStrengthIndex(3, 7);
    reused->SetName("old");
    from->TransSpSlideInto(0xFFFFFFFFu, reused.get());
    ASSERT_EQ(reused->GetSize(), fresh->GetSize());
    for (int i = 0; i < fresh->GetSize(); ++i) {
      EXPECT_EQ(reused->GetAt(i)->x, fresh->GetAt(i)->x) << i;
      EXPECT_EQ(reused->GetAt(i)->y, fresh->GetAt(i)->y) << i;
    }
    EXPECT_EQ(reused->GetStyleSize(), CSpSuberi::kInitialListSize);
    EXPECT_EQ(reused->m_styles.vec(), fresh->m_styles.vec());
    EXPECT_EQ(reused->m_strengths.vec(), fresh->m_strengths.vec());
    EXPECT_STREQ(reused->GetName(), fresh->GetName());
    double r1 = 0, r2 = 0, x = 0, y = 0;
    reused->GetOR(&x, &y, &r1);
    fresh->GetOR(&x, &y, &r2);
    EXPECT_EQ(r1, r2);
    EXPECT_EQ(reused->m_lineInfo.m_angle1, fresh->m_lineInfo.m_angle1);
  }
}

// ---- Drawing ----

TEST(SpSuberiWorkDraw, LinesAndArcsWithThePenUpAfterEachArc) {
  auto w = Circle();
  for (int radii : {0, 1}) {
    TestView tv;
    w->Draw(&tv.view, radii, 0, 0, 0);
    CDPoint v[4] = {*w->GetAt(0), *w->GetAt(1), *w->GetAt(2), *w->GetAt(3)};
    const auto lines = tv.dc.OpsOf(DrawOp::Kind::Line);
    const auto arcs = tv.dc.OpsOf(DrawOp::Kind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    // The line to the arc's vertex, then the arc; after it the pen is up, so
    // the last segment starts with a move: no line from vertex 1 to vertex 2.
    ASSERT_EQ(lines.size(), radii ? 4u : 2u) << radii;
    EXPECT_EQ(lines[0].pts[0], tv.view.LPtoDP(&v[0]));
    EXPECT_EQ(lines[0].pts[1], tv.view.LPtoDP(&v[1]));
    const auto& last = lines.back();
    EXPECT_EQ(last.pts[0], tv.view.LPtoDP(&v[2]));
    EXPECT_EQ(last.pts[1], tv.view.LPtoDP(&v[3]));
    if (radii) {
      // Two dotted radii from the arc's start to the centre and on to its end.
      CDPoint centre(10, 20);
      EXPECT_EQ(lines[1].pen.style, PS_DOT);
      EXPECT_EQ(lines[1].pts[1], tv.view.LPtoDP(&centre));
      EXPECT_EQ(lines[2].pts[0], tv.view.LPtoDP(&centre));
    }
  }

  // An invalid vertex lifts the pen.
  auto broken = Poly({{1, 1}, {2, 2}, {NO_VALUE, NO_VALUE}, {3, 3}, {4, 4}});
  TestView tv;
  broken->Draw(&tv.view, 0, 0, 0, 0);
  const auto lines = tv.dc.OpsOf(DrawOp::Kind::Line);
  ASSERT_EQ(lines.size(), 2u);
  CDPoint p3(3, 3);
  EXPECT_EQ(lines[1].pts[0], tv.view.LPtoDP(&p3));

  TestView empty;
  CSpSuberiWork().Draw(&empty.view, 1, 0, 0, 0);
  Poly({{1, 1}})->Draw(&empty.view, 1, 0, 0, 0);
  EXPECT_TRUE(empty.dc.Ops().empty());
}

// ---- Archive ----

const std::string D0 = "00 00 00 00 00 00 00 00 ";
const std::string D1 = "00 00 00 00 00 00 f0 3f ";
const std::string D2 = "00 00 00 00 00 00 00 40 ";
const std::string D2_5 = "00 00 00 00 00 00 04 40 ";
const std::string D3 = "00 00 00 00 00 00 08 40 ";
const std::string D4 = "00 00 00 00 00 00 10 40 ";
const std::string D6 = "00 00 00 00 00 00 18 40 ";

// "作業" (CP932 8D EC 8B C6, length 4); two vertices (1, 2) carrying arc 0
// and (3, 4) straight (flag -1); two strength entries 0x00020002 and 0; one
// arc: centre (2, 0), radius 2.5, start 3, end 6.
std::string Block(const std::string& flag0 = "00 00 00 00 ", const std::string& count = "02 00 00 00 ") {
  return Hex("04 8d ec 8b c6 " + count +       //
             D1 + D2 + flag0 +                 //
             D3 + D4 + "ff ff ff ff " +        //
             "02 00 00 00 02 00 02 00 00 00 00 00 " +  //
             "01 00 00 00 " + D2 + D0 + D2_5 + D3 + D6);
}

TEST(SpSuberiWorkArchive, LayoutByHand) {
  const std::string bytes = Block();
  ASSERT_EQ(bytes.size(), 5u + 4 + 2 * 20 + 4 + 8 + 4 + 40);

  CSpSuberiWork w;
  w.SetName("作業");
  w.AddNewPoint(CDPoint(1, 2), new CArc(2, 0, 2.5, 3, 6), 2);
  w.AddNewPoint(CDPoint(3, 4), nullptr, 0);
  w.m_lineInfo.m_angle1 = 12;  // not stored
  EXPECT_EQ(ToHex(Store(w)), ToHex(bytes));

  CSpSuberiWork r;
  Load(r, bytes);
  EXPECT_STREQ(r.GetName(), "作業");
  ASSERT_EQ(r.GetSize(), 2);
  EXPECT_EQ(r.GetAt(0)->x, 1);
  EXPECT_EQ(r.GetAt(0)->y, 2);
  EXPECT_EQ(r.GetAt(0)->flag, 0);
  EXPECT_EQ(r.GetAt(1)->flag, -1);
  ASSERT_EQ(r.GetStrengthSize(), 2);
  EXPECT_EQ(r.m_strengths.GetAt(0), 0x00020002u);
  ASSERT_EQ(r.m_arcs.GetSize(), 1);
  const CArc* a = r.GetArcFromPointIndex(0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->m_center.x, 2);
  EXPECT_EQ(a->m_center.y, 0);
  EXPECT_EQ(a->m_radius, 2.5);
  EXPECT_EQ(a->m_start, 3);
  EXPECT_EQ(a->m_end, 6);
  EXPECT_EQ(r.m_lineInfo.m_angle1, NO_VALUE);
  EXPECT_EQ(ToHex(Store(r)), ToHex(bytes));

  // An empty surface: empty name and three zero counts.
  EXPECT_EQ(ToHex(Store(*std::make_unique<CSpSuberiWork>())), ToHex(Hex("00 00 00 00 00 00 00 00 00 00 00 00 00")));
}

TEST(SpSuberiWorkArchive, InAShapeArrayUnderKind8) {
  CShapeArray list;
  list.Add(Circle().release());
  std::string bytes = Store(list);
  // Count 1, kind 8, then the surface's own block.
  EXPECT_EQ(ToHex(bytes.substr(0, 8)), "01 00 00 00 08 00 00 00");
  CShapeArray back;
  Load(back, bytes);
  ASSERT_EQ(back.GetSize(), 1);
  auto* w = dynamic_cast<CSpSuberiWork*>(back.GetAt(0));
  ASSERT_NE(w, nullptr);
  EXPECT_NEAR(w->GetY(10), 10, 1e-9);
  EXPECT_EQ(w->GetStrengthType(1), 2);
}

TEST(SpSuberiWorkArchive, FlagNamingNoArcGivesAStraightSegment) {
  // Flag 1 with one arc stored, and flag -7: neither names an arc.
  for (const char* flag : {"01 00 00 00 ", "f9 ff ff ff ", "ff ff ff 7f "}) {
    CSpSuberiWork w;
    Load(w, Block(flag));
    ASSERT_EQ(w.GetSize(), 2);
    EXPECT_EQ(w.GetAt(0)->flag, -1) << flag;
    EXPECT_EQ(w.GetArcFromPointIndex(0), nullptr);
    EXPECT_EQ(w.m_arcs.GetSize(), 1);  // the arc itself is kept
    // Every question treats the segment as straight: (1,2)-(3,4) at x = 2.
    EXPECT_EQ(w.GetY(2), 3);
    EXPECT_EQ(w.GetPointIndex(2), 0);
    EXPECT_NEAR(w.GetLength(), std::sqrt(8.0), 1e-12);
    EXPECT_EQ(w.GetFirstArc(), nullptr);
    EXPECT_EQ(w.GetDepth(static_cast<CShape*>(&w), false), NO_VALUE);
  }
}

TEST(SpSuberiWorkArchive, ShortAndHostileStreamsAreRefused) {
  const std::string full = Block();
  for (size_t n = 0; n < full.size(); ++n) {
    // A surface that already holds data keeps it when the load fails.
    auto w = Cut();
    CMemFile f(full.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(w->Serialize(ar), CArchiveException) << n << " bytes";
    ASSERT_EQ(w->GetSize(), 4) << n;
    EXPECT_EQ(w->GetAt(1)->x, 5) << n;
    EXPECT_EQ(w->GetStrengthSize(), 4) << n;
    EXPECT_TRUE(w->m_arcs.IsEmpty()) << n;
  }

  // Counts far beyond what the stream holds, and negative counts.
  const std::string name = "00 ";
  const std::vector<std::string> hostile = {
      name + "ff ff ff 7f",                                   // 2^31 - 1 vertices
      name + "ff ff ff ff",                                   // -1 vertices
      name + "00 00 00 00 ff ff ff 7f",                       // huge strength count
      name + "00 00 00 00 fe ff ff ff",                       // negative strength count
      name + "00 00 00 00 00 00 00 00 00 00 00 10",           // 2^28 arcs
      name + "00 00 00 00 00 00 00 00 ff ff ff ff",           // -1 arcs
      name + "02 00 00 00 " + D1 + D2 + "00 00 00 00",        // 2 vertices, 1 there
  };
  for (const std::string& h : hostile) {
    CSpSuberiWork w;
    CMemFile f(Hex(h));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(w.Serialize(ar), CArchiveException) << h;
    EXPECT_EQ(w.GetSize(), 0);
  }
}

// ---- Degenerate surfaces ----

TEST(SpSuberiWorkDegenerate, NoDivisionByZeroNaNOrHang) {
  // A zero-radius arc at (5, 5) between two straight segments.
  auto zero = std::make_unique<CSpSuberiWork>();
  zero->AddNewPoint(CDPoint(0, 0), nullptr, 1);
  zero->AddNewPoint(CDPoint(5, 5), new CArc(5, 5, 0, 0, HALF_TURN), 2);
  zero->AddNewPoint(CDPoint(5, 5), nullptr, 3);
  zero->AddNewPoint(CDPoint(10, 0), nullptr, 4);

  struct Case {
    const char* what;
    std::unique_ptr<CSpSuberiWork> w;
  };
  Case cases[] = {
      {"empty", std::make_unique<CSpSuberiWork>()},
      {"one point", Poly({{3, 4}})},
      {"two equal points", Poly({{3, 4}, {3, 4}})},
      {"all vertical", Poly({{5, 0}, {5, 10}, {5, 20}})},
      {"vertical steps", Poly({{0, 10}, {0, 0}, {10, 0}, {10, 5}})},
      {"zero radius", std::move(zero)},
  };
  CShape ground;
  ground.Add(-5, 8);
  ground.Add(15, 8);
  for (Case& c : cases) {
    CSpSuberiWork* w = c.w.get();
    for (double x : {-1.0, 0.0, 3.0, 5.0, 7.0, 10.0}) {
      EXPECT_TRUE(IsNumberOrNoValue(w->GetY(x))) << c.what << " " << x;
      EXPECT_TRUE(IsNumberOrNoValue(w->GetBottomAngle(x))) << c.what << " " << x;
      EXPECT_GE(w->GetPointIndex(x), -1);
      EXPECT_GE(w->GetStrengthOfPosition(x, 4, nullptr), 0);
      CDPoint a(x, -100), b(x, 100), out;
      w->GetCrossPoint(&a, &b, &out, 0);
      CPtrArray list;
      w->GetCrossX(&a, &b, &list, nullptr, nullptr);
      for (void* p : list) {
        EXPECT_TRUE(std::isfinite(*static_cast<double*>(p))) << c.what;
        delete static_cast<double*>(p);
      }
    }
    EXPECT_TRUE(IsNumberOrNoValue(w->GetStartAngle())) << c.what;
    EXPECT_TRUE(IsNumberOrNoValue(w->GetEndAngle())) << c.what;
    EXPECT_TRUE(std::isfinite(w->GetLength())) << c.what;
    EXPECT_TRUE(IsNumberOrNoValue(w->GetDepth(&ground, true))) << c.what;
    w->IsRightUpper();
    w->Left();
    w->Bottom();
    std::unique_ptr<CSpSuberi> s(w->TransSpSlide(0xFFFFFFFFu));
    TestView tv;
    w->Draw(&tv.view, 1, 0, 0, 0);
    w->LeftToRight();
    w->Reverse();
  }

  // With fewer than two vertices there is no direction and no height.
  auto one = Poly({{3, 4}});
  EXPECT_EQ(one->GetStartAngle(), NO_VALUE);
  EXPECT_EQ(one->GetEndAngle(), NO_VALUE);
  EXPECT_EQ(one->GetY(3), NO_VALUE);
  EXPECT_EQ(one->GetBottomAngle(3), NO_VALUE);
  EXPECT_EQ(one->GetLength(), 0);

  // All vertical: the lowest vertex; the first segment at that x, pointing up.
  auto up = Poly({{5, 0}, {5, 10}, {5, 20}});
  EXPECT_EQ(up->GetY(5), 0);
  EXPECT_EQ(up->GetPointIndex(5), 0);
  EXPECT_NEAR(up->GetBottomAngle(5), QUARTER_TURN, 1e-9);
  EXPECT_EQ(up->GetLength(), 20);

  // The zero-radius arc: its single point at x = 5, no length.
  auto& z = cases[5].w;
  z->LeftToRight();  // the loop above left it reversed
  EXPECT_EQ(z->GetAt(0)->x, 0);
  EXPECT_EQ(z->GetY(5), 5);
  EXPECT_NEAR(z->GetLength(), std::sqrt(50.0) + std::sqrt(50.0), 1e-12);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
