// Measuring and lookup on CShape: extremes, heights and abscissae, nearest
// points, segments, lengths, directions, areas, pieces of a line, walking along
// it, polygon tests and comparisons. Expected values are worked by hand in the
// comments next to each case.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape.h"

namespace {

using Pts = std::vector<std::pair<double, double>>;

std::unique_ptr<CShape> MakeShape(const Pts& pts) {
  auto s = std::make_unique<CShape>();
  for (const auto& [x, y] : pts) s->Add(x, y);
  return s;
}

void ExpectPoint(const CDPoint& p, double x, double y, const std::string& what, double tol = 1e-9) {
  EXPECT_NEAR(p.x, x, tol) << what;
  EXPECT_NEAR(p.y, y, tol) << what;
}

void ExpectNoValue(const CDPoint& p, const std::string& what) {
  EXPECT_EQ(p.x, NO_VALUE) << what;
  EXPECT_EQ(p.y, NO_VALUE) << what;
}

void ExpectPoints(CShape* s, const Pts& expected, const std::string& what, double tol = 1e-9) {
  ASSERT_NE(s, nullptr) << what;
  ASSERT_EQ(s->GetSize(), static_cast<int>(expected.size())) << what;
  for (int i = 0; i < s->GetSize(); ++i) {
    EXPECT_NEAR(s->GetAt(i)->x, expected[i].first, tol) << what << " vertex " << i;
    EXPECT_NEAR(s->GetAt(i)->y, expected[i].second, tol) << what << " vertex " << i;
  }
}

const Pts kStep = {{0, 0}, {10, 0}, {10, 5}, {20, 5}};
const Pts kSlope = {{0, 0}, {20, 5}};
const Pts kClosedSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};

}  // namespace

// ---- Extreme vertices and extents ----

TEST(ShapeGeometryExtremes, LeftRightBottomTopChooseAndBreakTies) {
  struct Case {
    Pts pts;
    std::pair<double, double> left, right, bottom, top;
  };
  const Case cases[] = {
      // Leftmost ties to the highest; lowest ties to the first in order.
      {{{0, 0}, {0, 5}, {3, 1}}, {0, 5}, {3, 1}, {0, 0}, {0, 5}},
      {{{0, 0}, {5, 0}}, {0, 0}, {5, 0}, {0, 0}, {0, 0}},
      // Rightmost ties to the highest; highest ties to the first.
      {{{2, 7}, {9, 1}, {9, 4}, {5, 7}}, {2, 7}, {9, 4}, {9, 1}, {2, 7}},
  };
  for (const Case& c : cases) {
    auto s = MakeShape(c.pts);
    ExpectPoint(s->Left(), c.left.first, c.left.second, "Left");
    ExpectPoint(s->Right(), c.right.first, c.right.second, "Right");
    ExpectPoint(s->Bottom(), c.bottom.first, c.bottom.second, "Bottom");
    ExpectPoint(s->Top(), c.top.first, c.top.second, "Top");
    EXPECT_EQ(s->Left().flag, 0);
  }
}

TEST(ShapeGeometryExtremes, EmptyShapeGivesStartValues) {
  CShape s;
  CDPoint l = s.Left();
  EXPECT_EQ(l.x, 9e32);
  EXPECT_EQ(l.y, NO_VALUE);
  CDPoint b = s.Bottom();
  EXPECT_EQ(b.x, NO_VALUE);
  EXPECT_EQ(b.y, 9e32);
  ExpectNoValue(s.Right(), "Right");
  ExpectNoValue(s.Top(), "Top");
}

TEST(ShapeGeometryExtremes, RangesSkipMissingCoordinatesAndPutTopFirst) {
  auto s = MakeShape({{3, -2}, {NO_VALUE, 50}, {-1, 4}, {7, NO_VALUE}});
  double left, right, top, bottom;
  s->RangeX(left, right);
  EXPECT_EQ(left, -1);
  EXPECT_EQ(right, 7);
  s->RangeY(top, bottom);
  EXPECT_EQ(top, 50);  // the larger y goes to the first argument
  EXPECT_EQ(bottom, -2);
  double l2, r2, t2, b2;
  EXPECT_TRUE(s->RangeRect(l2, r2, t2, b2));
  EXPECT_EQ(l2, -1);
  EXPECT_EQ(r2, 7);
  EXPECT_EQ(t2, 50);
  EXPECT_EQ(b2, -2);

  // No usable x: the x-range stays unset and RangeRect fails.
  auto noX = MakeShape({{NO_VALUE, 1}, {NO_VALUE, 3}});
  noX->RangeX(left, right);
  EXPECT_EQ(left, NO_VALUE);
  EXPECT_EQ(right, NO_VALUE);
  EXPECT_FALSE(noX->RangeRect(l2, r2, t2, b2));
  EXPECT_EQ(t2, 3);
  CShape empty;
  EXPECT_FALSE(empty.RangeRect(l2, r2, t2, b2));
}

TEST(ShapeGeometryExtremes, MiddleXOnTheLineOrOnAVerticalLine) {
  // (0,0)-(10,4): x = 5, y = GetY(5) = 2.
  ExpectPoint(MakeShape({{0, 0}, {10, 4}})->MiddleX(), 5, 2, "slanted");
  // Vertical (3,0)-(3,8): x = 3, y = (8 + 0) / 2 = 4.
  ExpectPoint(MakeShape({{3, 0}, {3, 8}})->MiddleX(), 3, 4, "vertical");
  // One point: its own x and y.
  ExpectPoint(MakeShape({{2, 9}})->MiddleX(), 2, 9, "one point");
  ExpectNoValue(CShape().MiddleX(), "empty");
}

// ---- Heights and abscissae ----

TEST(ShapeGeometryHeights, GetYTable) {
  struct Case {
    Pts pts;
    double x;
    double y;
  };
  const Case cases[] = {
      {kStep, 10, 0},   // the vertical segment gives its first vertex
      {kStep, 5, 0},    // 0 + 5 * 0 / 10
      {kStep, 15, 5},   // 5 + 5 * 0 / 10
      {kStep, 20, 5},   // the last vertex
      {kSlope, 20, 5},  // the last vertex after the scan
      {kSlope, 8, 2},   // 0 + 8 * 5 / 20
      {kSlope, 21, NO_VALUE},
      {kSlope, -1, NO_VALUE},
      // A line folded back: the first segment in list order spanning x decides.
      {{{0, 0}, {10, 10}, {0, 20}}, 5, 5},
      // Right to left: 4 + (3 - 2) * (0 - 4) / (6 - 2) = 3.
      {{{6, 0}, {2, 4}}, 3, 3},
      // Degenerate lines: nothing to divide by zero.
      {{}, 0, NO_VALUE},
      {{{1, 1}}, 1, NO_VALUE},
      {{{1, 1}, {1, 1}}, 1, 1},
      {{{0, 0}, {0, 0}, {10, 10}}, 5, 5},
      {{{5, 0}, {5, 10}}, 5, 0},
      {{{5, 0}, {5, 10}}, 4, NO_VALUE},
  };
  for (const Case& c : cases) {
    auto s = MakeShape(c.pts);
    double y = s->GetY(c.x);
    if (c.y == NO_VALUE) {
      EXPECT_EQ(y, NO_VALUE) << "x=" << c.x;
    } else {
      EXPECT_NEAR(y, c.y, 1e-12) << "x=" << c.x;
    }
  }
}

TEST(ShapeGeometryHeights, GetXTable) {
  struct Case {
    Pts pts;
    double y;
    double x;
  };
  const Case cases[] = {
      {kSlope, 5, NO_VALUE},  // met only at the last vertex
      {kSlope, 0, 0},         // the first vertex
      {kSlope, 2.5, 10},      // 0 + 2.5 * 20 / 5
      {kStep, 5, 10},         // vertex 2 is the first vertex of segment 2
      {kStep, 2, 10},         // inside the vertical segment: its x
      {kStep, 0, 0},
      // A horizontal segment below the height does not match.
      {{{0, 1}, {10, 1}}, 2, NO_VALUE},
      {{}, 0, NO_VALUE},
      {{{3, 3}}, 3, NO_VALUE},
      {{{3, 3}, {3, 3}}, 3, 3},
      {{{3, 3}, {3, 3}}, 2, NO_VALUE},
  };
  for (const Case& c : cases) {
    auto s = MakeShape(c.pts);
    double x = s->GetX(c.y);
    if (c.x == NO_VALUE) {
      EXPECT_EQ(x, NO_VALUE) << "y=" << c.y;
    } else {
      EXPECT_NEAR(x, c.x, 1e-12) << "y=" << c.y;
    }
  }
}

TEST(ShapeGeometryHeights, ExtremeCrossingsOfVerticalAndHorizontalLines) {
  enum Op { MAXY, MINY, MAXX, MINX };
  struct Case {
    Pts pts;
    Op op;
    double v;
    bool found;
    int index;
    double result;
  };
  const Pts zig = {{0, 0}, {4, 8}, {8, 2}, {12, 6}};
  const Case cases[] = {
      {kStep, MAXY, 10, true, 2, 5},  // vertical segment 1: max(0, 5), index 2
      {kStep, MINY, 10, true, 2, 0},
      {kStep, MAXY, 20, true, 3, 5},  // the last segment's right end
      {kStep, MAXY, 25, false, -1, NO_VALUE},
      // x = 6 crosses segment 1 only: 8 + (6 - 4) * (2 - 8) / 4 = 5.
      {zig, MAXY, 6, true, 2, 5},
      // y = 4 crosses seg 0 at 0 + 4 * 4 / 8 = 2; seg 1 (Lo (8,2), Hi (4,8))
      // at 8 + (4 - 2) * (4 - 8) / (8 - 2) = 6.6667; seg 2 (Lo (8,2), Hi (12,6))
      // at 8 + 2 * 4 / 4 = 10.
      {zig, MAXX, 4, true, 3, 10},
      {zig, MINX, 4, true, 1, 2},
      // A horizontal segment at y: its larger or smaller x.
      {{{0, 0}, {2, 3}, {7, 3}, {9, 0}}, MAXX, 3, true, 2, 7},
      {{{0, 0}, {2, 3}, {7, 3}, {9, 0}}, MINX, 3, true, 2, 2},
      // Only the last vertex at that height: taken on the last segment.
      {kSlope, MAXX, 5, true, 1, 20},
      {{}, MAXY, 0, false, -1, NO_VALUE},
      {{{1, 1}}, MINY, 1, false, -1, NO_VALUE},
      {{{1, 1}, {1, 1}}, MAXY, 1, true, 1, 1},
  };
  for (const Case& c : cases) {
    auto s = MakeShape(c.pts);
    int index = 99;
    double r = 0;
    bool found = false;
    switch (c.op) {
      case MAXY: found = s->GetMaxY(c.v, index, r); break;
      case MINY: found = s->GetMinY(c.v, index, r); break;
      case MAXX: found = s->GetMaxX(c.v, index, r); break;
      case MINX: found = s->GetMinX(c.v, index, r); break;
    }
    EXPECT_EQ(found, c.found) << "op " << c.op << " v " << c.v;
    EXPECT_EQ(index, c.index) << "op " << c.op << " v " << c.v;
    EXPECT_NEAR(r, c.result, 1e-12) << "op " << c.op << " v " << c.v;
  }
}

TEST(ShapeGeometryHeights, GetNextXStepsThroughEveryCrossing) {
  // y = 1 on (0,0)-(2,2)-(4,0)-(6,2): x = 1 (seg 0), 4 + 1 * (2 - 4) / 2 = 3
  // (seg 1), 4 + 1 * 2 / 2 = 5 (seg 2).
  auto s = MakeShape({{0, 0}, {2, 2}, {4, 0}, {6, 2}});
  int pos = 0;
  double x = 0;
  std::vector<std::pair<double, int>> seen;
  while (s->GetNextX(1, &pos, x)) seen.emplace_back(x, pos);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[0].first, 1, 1e-12);
  EXPECT_EQ(seen[0].second, 1);
  EXPECT_NEAR(seen[1].first, 3, 1e-12);
  EXPECT_EQ(seen[1].second, 2);
  EXPECT_NEAR(seen[2].first, 5, 1e-12);
  EXPECT_EQ(seen[2].second, 3);
  EXPECT_EQ(pos, 4);  // the end: n

  // A vertex exactly at the height is found through the segment it starts.
  pos = 0;
  ASSERT_TRUE(s->GetNextX(2, &pos, x));
  EXPECT_EQ(x, 2);
  EXPECT_EQ(pos, 2);
  EXPECT_FALSE(s->GetNextX(2, &pos, x));  // (6,2) is only the last vertex

  CShape empty;
  pos = 0;
  EXPECT_FALSE(empty.GetNextX(0, &pos, x));
  EXPECT_EQ(pos, 0);
}

TEST(ShapeGeometryHeights, GetNextYStepsAndTakesTheLastRightEnd) {
  // x = 5 on (0,0)-(10,10)-(0,20): y = 5 (seg 0), then L=(0,20), R=(10,10):
  // 20 + 5 * (10 - 20) / 10 = 15 (seg 1).
  auto fold = MakeShape({{0, 0}, {10, 10}, {0, 20}});
  int pos = 0;
  double y = 0;
  ASSERT_TRUE(fold->GetNextY(5, &pos, y));
  EXPECT_NEAR(y, 5, 1e-12);
  EXPECT_EQ(pos, 1);
  ASSERT_TRUE(fold->GetNextY(5, &pos, y));
  EXPECT_NEAR(y, 15, 1e-12);
  EXPECT_EQ(pos, 2);
  y = -1;
  EXPECT_FALSE(fold->GetNextY(5, &pos, y));
  EXPECT_EQ(pos, 2);  // unchanged on failure
  EXPECT_EQ(y, -1);

  // The right end of the last segment examined: y = 10, position n.
  auto line = MakeShape({{0, 0}, {10, 10}});
  pos = 0;
  ASSERT_TRUE(line->GetNextY(10, &pos, y));
  EXPECT_EQ(y, 10);
  EXPECT_EQ(pos, 2);
  EXPECT_FALSE(line->GetNextY(10, &pos, y));
  EXPECT_EQ(pos, 2);
  pos = 0;
  EXPECT_FALSE(line->GetNextY(11, &pos, y));
  EXPECT_EQ(pos, 0);
}

TEST(ShapeGeometryHeights, GetOtherAxisSortsTheProbeCrossings) {
  // V (0,10)-(5,0)-(10,10) at y = 5: crossings x = 2.5 and 7.5.
  auto v = MakeShape({{0, 10}, {5, 0}, {10, 10}});
  ExpectPoint(v->GetOtherAxis(false, 5, true), 2.5, 5, "leftmost at y=5", 1e-9);
  ExpectPoint(v->GetOtherAxis(false, 5, false), 7.5, 5, "rightmost at y=5", 1e-9);
  ExpectPoint(v->GetOtherAxis(true, 2.5, true), 2.5, 5, "lowest at x=2.5", 1e-9);
  ExpectNoValue(v->GetOtherAxis(true, 20, true), "no crossing");
  // A fold: x = 5 on (0,0)-(10,10)-(0,20) meets y = 5 and y = 15.
  auto fold = MakeShape({{0, 0}, {10, 10}, {0, 20}});
  ExpectPoint(fold->GetOtherAxis(true, 5, true), 5, 5, "lowest", 1e-9);
  ExpectPoint(fold->GetOtherAxis(true, 5, false), 5, 15, "highest", 1e-9);
  ExpectNoValue(CShape().GetOtherAxis(true, 0, true), "empty");
}

// ---- Nearest points and lookup ----

TEST(ShapeGeometryNearest, GetOnlineNearTable) {
  const Pts corner = {{0, 0}, {10, 0}, {10, 10}};
  struct Case {
    Pts pts;
    std::pair<double, double> p;
    int segment;
    double distance;
    std::pair<double, double> best;
  };
  const Case cases[] = {
      {corner, {4, 3}, 0, 3, {4, 0}},        // foot inside segment 0
      {corner, {13, 6}, 1, 3, {10, 6}},      // foot inside segment 1
      {corner, {10, 0}, 1, 0, {10, 0}},      // on vertex 1: found at segment 1, scan stops
      {corner, {0, 0}, 0, 0, {0, 0}},        // on vertex 0
      {corner, {12, 14}, 1, std::hypot(2.0, 4.0), {10, 10}},  // beyond the last vertex
      {corner, {-3, -4}, 0, 5, {0, 0}},      // before the first vertex
      // A zero-length first segment gives its vertex, then the foot on (0,0)-(10,0).
      {{{0, 0}, {0, 0}, {10, 0}}, {5, 3}, 1, 3, {5, 0}},
      {{{2, 2}, {2, 2}}, {5, 6}, 0, 5, {2, 2}},
  };
  for (const Case& c : cases) {
    auto s = MakeShape(c.pts);
    CDPoint p(c.p.first, c.p.second);
    double d = -1;
    int k = -5;
    CDPoint best = s->GetOnlineNear(&p, d, k);
    EXPECT_EQ(k, c.segment) << c.p.first << "," << c.p.second;
    EXPECT_NEAR(d, c.distance, 1e-12) << c.p.first << "," << c.p.second;
    ExpectPoint(best, c.best.first, c.best.second, "best");
  }
  for (const Pts& few : {Pts{}, Pts{{1, 1}}}) {
    auto s = MakeShape(few);
    CDPoint p(1, 1);
    double d = 0;
    int k = 0;
    ExpectNoValue(s->GetOnlineNear(&p, d, k), "fewer than two vertices");
    EXPECT_EQ(k, -1);
    EXPECT_EQ(d, 9e32);
  }
}

TEST(ShapeGeometryNearest, FindNearPointAndVertexLookups) {
  auto s = MakeShape({{0, 0}, {1, 2}, {5, 5}, {1, 2}});
  s->GetAt(2)->flag = 7;
  CDPoint p(4, 4);
  double d = 0;
  int index = -1;
  CDPoint r = s->FindNearPoint(&p, d, index);
  EXPECT_EQ(index, 2);
  EXPECT_NEAR(d, std::sqrt(2.0), 1e-12);
  ExpectPoint(r, 5, 5, "nearest vertex");
  EXPECT_EQ(r.flag, 7);  // a copy of the vertex

  CShape empty;
  CDPoint q(3, 4);
  q.flag = 2;
  r = empty.FindNearPoint(&q, d, index);
  ExpectPoint(r, 3, 4, "copy of p");
  EXPECT_EQ(r.flag, 2);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(d, 9e32);

  // Equal means closer than 0.0001; the first equal vertex is returned.
  CDPoint near(1.00009, 2);
  CDPoint far(1.0001, 2.0001);
  EXPECT_EQ(s->FindJustPoint(&near), 1);
  EXPECT_EQ(s->PointToIndex(&near), 1);
  EXPECT_EQ(s->FindJustPoint(&far), -1);
  EXPECT_EQ(empty.FindJustPoint(&near), -1);

  // Three-decimal texts: 1.0004 prints as 1.000, 1.0006 as 1.001.
  CDPoint sameText(1.0004, 1.9996);
  CDPoint otherText(1.0006, 2);
  EXPECT_EQ(s->FindJustPointStr(&sameText), 1);
  EXPECT_EQ(s->FindJustPointStr(&otherText), -1);
  // -0.0001 prints as -0.000, which is not the text 0.000 of the origin.
  CDPoint minusZero(-0.0001, 0);
  EXPECT_EQ(s->FindJustPointStr(&minusZero), -1);
  CDPoint plusZero(0.0004, 0);
  EXPECT_EQ(s->FindJustPointStr(&plusZero), 0);
}

TEST(ShapeGeometryNearest, IsOnlineUsesAMicrometre) {
  auto s = MakeShape({{0, 0}, {10, 0}, {10, 10}});
  struct Case {
    double x, y;
    bool online;
  };
  const Case cases[] = {{5, 0, true},  {5, 5e-7, true},  {5, 2e-6, false},
                        {10, 4, true}, {11, 4, false},   {10, 10, true}};
  for (const Case& c : cases) {
    CDPoint p(c.x, c.y);
    EXPECT_EQ(s->IsOnline(&p), c.online) << c.x << "," << c.y;
  }
  CDPoint p(1, 1);
  EXPECT_FALSE(MakeShape({{1, 1}})->IsOnline(&p));
}

TEST(ShapeGeometryNearest, GetSectionTable) {
  const Pts z = {{0, 0}, {10, 0}, {10, 10}, {20, 10}};
  struct Case {
    Pts pts;
    std::pair<double, double> p;
    int segment;
    double distance;
  };
  const Case cases[] = {
      {z, {5, 0}, 0, 5},
      {z, {10, 3}, 1, 3},    // from vertex 1
      {z, {15, 10}, 2, 5},   // from vertex 2
      // On vertex 1: b = 0, c = pi, d = pi/2; |d - b| = pi/2 is not more than
      // |c - b| = pi, so segment 1 at distance 0.
      {z, {10, 0}, 1, 0},
      {z, {5, 0.001}, -1, NO_VALUE},  // farther than 1e-5 from the line
      // (20,0)-(10,0)-(10,10) on vertex 1: c = 0 (toward vertex 0), d = pi/2,
      // b = 0; |d - b| > |c - b|, so the previous segment, 10 from vertex 0.
      {{{20, 0}, {10, 0}, {10, 10}}, {10, 0}, 0, 10},
      // (10,10)-(10,0)-(0,0), p 1e-7 below segment 1: b is just above -pi
      // while d = pi. Measured round the circle the point's direction is that
      // of segment 1: segment 1, 5 from vertex 1 (not segment 0, 11.18 away).
      {{{10, 10}, {10, 0}, {0, 0}}, {5, -1e-7}, 1, 5},
      {{{0, 0}}, {0, 0}, -1, NO_VALUE},
      {{}, {0, 0}, -1, NO_VALUE},
  };
  for (const Case& c : cases) {
    auto s = MakeShape(c.pts);
    double d = 0;
    int k = s->GetSection(CDPoint(c.p.first, c.p.second), d);
    EXPECT_EQ(k, c.segment) << c.p.first << "," << c.p.second;
    if (c.distance == NO_VALUE) {
      EXPECT_EQ(d, NO_VALUE);
    } else {
      EXPECT_NEAR(d, c.distance, 1e-6) << c.p.first << "," << c.p.second;
    }
  }
}

// ---- Lengths, directions, area ----

TEST(ShapeGeometryMeasures, LengthsSkipInvalidVerticesAndWalkAlongTheLine) {
  // 3-4-5 segment, a break, then (10,0)-(10,2): 5 + 2 = 7.
  auto broken = MakeShape({{0, 0}, {3, 4}, {NO_VALUE, NO_VALUE}, {10, 0}, {10, 2}});
  EXPECT_NEAR(broken->GetShapeLength(), 7, 1e-12);
  EXPECT_EQ(CShape().GetShapeLength(), 0);
  EXPECT_EQ(MakeShape({{4, 4}, {4, 4}})->GetShapeLength(), 0);

  auto corner = MakeShape({{0, 0}, {10, 0}, {10, 10}});
  CDPoint p1(2, 1);   // foot (2,0) on segment 0
  CDPoint p2(11, 7);  // foot (10,7) on segment 1
  // Straight: hypot(9, 6).
  EXPECT_NEAR(corner->GetKukanlength(&p1, &p2, 0), std::hypot(9.0, 6.0), 1e-12);
  // Along: (2,0) -> (10,0) -> (10,7) = 8 + 7, either order.
  EXPECT_NEAR(corner->GetKukanlength(&p1, &p2, 1), 15, 1e-12);
  EXPECT_NEAR(corner->GetKukanlength(&p2, &p1, 1), 15, 1e-12);
  // Both on segment 0: |(2,0) - (7,0)|.
  CDPoint p3(7, -2);
  EXPECT_NEAR(corner->GetKukanlength(&p1, &p3, 1), 5, 1e-12);
  // Without a segment both projections are the no-value point: length 0.
  EXPECT_EQ(MakeShape({{1, 1}})->GetKukanlength(&p1, &p2, 1), 0);
}

TEST(ShapeGeometryMeasures, DirectionsInDegrees) {
  auto roof = MakeShape({{0, 0}, {10, 10}, {20, 0}});
  CDPoint up(5, 5);
  CDPoint down(15, 5);
  // atan2(10, 10) = pi/4 -> 45 degrees (by 3.1415926536, so within 1e-8).
  EXPECT_NEAR(roof->Get_Angle(&up, 0, false), 45, 1e-8);
  EXPECT_NEAR(roof->Get_Angle(&down, 0, false), -45, 1e-8);
  EXPECT_NEAR(roof->Get_Angle(&down, 0, true), 45, 1e-8);

  struct Case {
    Pts pts;
    std::pair<double, double> p;
    int mode;
    double angle;
  };
  const double c30 = 10 * std::cos(HALF_TURN / 6);
  const double s30 = 10 * std::sin(HALF_TURN / 6);
  const Case cases[] = {
      // (0,10)->(10,0): left to right, up = (0 <= 10); a = -45; |a + 90| = 45.
      {{{0, 10}, {10, 0}}, {5, 5}, 0, 45},
      // mode 1: up = false; |-45 - 90| = 135.
      {{{0, 10}, {10, 0}}, {5, 5}, 1, 135},
      // Rising at 30: up = (s30 <= 0) = false; |30 - 90| = 60.
      {{{0, 0}, {c30, s30}}, {c30 / 2, s30 / 2}, 0, 60},
      // mode 2 forces up: |30 + 90| = 120.
      {{{0, 0}, {c30, s30}}, {c30 / 2, s30 / 2}, 2, 120},
      // Falling to the right at 30 but listed right to left: up = (0 <= s30);
      // direction from vertex 1 to vertex 0 = -30; |-30 + 90| = 60.
      {{{c30, 0}, {0, s30}}, {c30 / 2, s30 / 2}, 0, 60},
  };
  for (const Case& c : cases) {
    auto s = MakeShape(c.pts);
    CDPoint p(c.p.first, c.p.second);
    EXPECT_NEAR(s->GetR_Angle(&p, c.mode), c.angle, 1e-7) << "mode " << c.mode;
  }
  // Without a segment there is no direction.
  CDPoint p(0, 0);
  EXPECT_EQ(MakeShape({{0, 0}})->Get_Angle(&p, 0, true), NO_VALUE);
  EXPECT_EQ(CShape().GetR_Angle(&p, 0), NO_VALUE);
}

TEST(ShapeGeometryMeasures, SignedAreaTable) {
  struct Case {
    Pts pts;
    double area;
  };
  const Case cases[] = {
      // (0+0)(0-1) + (0+1)(1-1) + (1+1)(1-0) + (1+0)(0-0) = 2; / 2 = 1.
      {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1},
      {{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, -1},
      // 0 + (0+2)(2-2) + (2+0)(2-0) = 4; / 2 = 2.
      {{{0, 0}, {2, 0}, {2, 2}, {0, 0}}, 2},
      // Open: the closing edge is not added: 0 + 0 = 0.
      {{{0, 0}, {2, 0}, {2, 2}}, 0},
      {{}, 0},
      {{{3, 3}}, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(MakeShape(c.pts)->GetArea(), c.area, 1e-12);
}

// ---- Pieces of the line and walking along it ----

TEST(ShapeGeometryPieces, GetKukanShapeRunsFromTheEarlierProjection) {
  auto corner = MakeShape({{0, 0}, {10, 0}, {10, 10}});
  corner->GetAt(1)->flag = 1;
  CDPoint p1(11, 7);
  CDPoint p2(2, 1);
  std::unique_ptr<CShape> piece(corner->GetKukanShape(&p1, &p2));
  ExpectPoints(piece.get(), {{2, 0}, {10, 0}, {10, 7}}, "exchanged");
  EXPECT_EQ(piece->WhatKind(), SHAPE_PLAIN);
  for (int i = 0; i < piece->GetSize(); ++i) EXPECT_EQ(piece->GetAt(i)->flag, 0);
  // One segment: F1 then F2 in the order given.
  CDPoint q1(8, 0);
  CDPoint q2(3, 0);
  piece.reset(corner->GetKukanShape(&q1, &q2));
  ExpectPoints(piece.get(), {{8, 0}, {3, 0}}, "same segment");
}

TEST(ShapeGeometryPieces, GetMoveOnlinePtTable) {
  const Pts line = {{0, 0}, {10, 0}};
  const Pts corner = {{0, 0}, {10, 0}, {10, 10}};
  const Pts doubled = {{0, 0}, {5, 0}, {5, 0}, {10, 0}};
  struct Case {
    Pts pts;
    std::pair<double, double> p;
    double distance;
    bool backward;
    std::pair<double, double> expected;  // NO_VALUE x for the no-value point
  };
  const Case cases[] = {
      {line, {2, 0}, 8, false, {NO_VALUE, NO_VALUE}},  // lands on the last vertex
      {line, {2, 0}, 7.9, false, {9.9, 0}},
      {line, {2, 0}, 2, true, {NO_VALUE, NO_VALUE}},  // lands on the first vertex
      {line, {2, 0}, 1, true, {1, 0}},
      {line, {2, 0}, -1, false, {1, 0}},  // negative walks the other way
      {line, {2, 3}, 0, false, {2, 0}},   // the projection itself
      // From vertex 1 of the corner: back 3 -> (7,0); forward 3 -> (10,3);
      // forward 12: 10 to (10,10)... passes the end -> no-value.
      {corner, {10, 0}, 3, true, {7, 0}},
      {corner, {10, 0}, 3, false, {10, 3}},
      {corner, {10, 0}, 12, false, {NO_VALUE, NO_VALUE}},
      // From (2,0) forward 13: 8 to (10,0), then 5 up -> (10,5).
      {corner, {2, 0}, 13, false, {10, 5}},
      // A repeated vertex is a step of length 0: from (1,0) forward 6:
      // 4 to (5,0), 0, then 2 more -> (7,0). Backward from (9,0) 6:
      // 4 to (5,0), 0, then 2 more -> (3,0).
      {doubled, {1, 0}, 6, false, {7, 0}},
      {doubled, {9, 0}, 6, true, {3, 0}},
      {{{4, 4}, {4, 4}}, {4, 4}, 0, false, {NO_VALUE, NO_VALUE}},
      {{{4, 4}}, {4, 4}, 1, false, {NO_VALUE, NO_VALUE}},
  };
  for (const Case& c : cases) {
    auto s = MakeShape(c.pts);
    CDPoint p(c.p.first, c.p.second);
    CDPoint r = s->GetMoveOnlinePt(&p, c.distance, c.backward);
    std::string what = std::to_string(c.p.first) + "," + std::to_string(c.p.second) + " d " +
                       std::to_string(c.distance) + (c.backward ? " back" : " fwd");
    if (c.expected.first == NO_VALUE) {
      ExpectNoValue(r, what);
    } else {
      ExpectPoint(r, c.expected.first, c.expected.second, what);
    }
  }
}

TEST(ShapeGeometryPieces, GetKukanDistPointWalksOnALeftToRightCopy) {
  auto s = MakeShape({{10, 0}, {0, 0}});  // listed right to left
  CDPoint p(4, 0);
  ExpectPoint(s->GetKukanDistPoint(true, p, false, 1), 3, 0, "toward the left end");
  ExpectPoint(s->GetKukanDistPoint(false, p, true, 1), 5, 0, "toward the right end");
  ExpectPoint(s->GetKukanDistPoint(true, p, false, -1), 5, 0, "negative: the other way");
  ExpectNoValue(s->GetKukanDistPoint(false, p, false, 6), "past the end");
  ExpectPoints(s.get(), {{10, 0}, {0, 0}}, "the shape itself is unchanged");
}

TEST(ShapeGeometryPieces, GetKukanShapeDistAroundAPoint) {
  const Pts bend = {{0, 0}, {10, 0}, {20, 10}};
  const double r2 = 3 / std::sqrt(2.0);  // 3 m up the 45-degree segment
  struct Case {
    Pts pts;
    bool towardEnd;
    double d1, d2, snap;
    Pts expected;
  };
  const Case cases[] = {
      // From (5,0): A = 3 toward the end (8,0), B = 2 toward the start (3,0);
      // both on segment 0, ordered by the distance from vertex 0: B, A.
      {bend, true, 3, 2, 0.001, {{3, 0}, {8, 0}}},
      // Toward the start with d1: A = (2,0), B = (7,0).
      {bend, false, 3, 2, 0.001, {{2, 0}, {7, 0}}},
      // A = 5 to (10,0) then 3 along 45 degrees: (10 + 3/sqrt2, 3/sqrt2).
      {bend, true, 8, 2, 0.001, {{3, 0}, {10, 0}, {10 + r2, r2}}},
      // Beyond the end: the last vertex.
      {bend, true, 100, 2, 0.001, {{3, 0}, {10, 0}, {20, 10}}},
      // Beyond the start: the first vertex.
      {bend, true, 3, 100, 0.001, {{0, 0}, {8, 0}}},
      // Negative lengths count as 0: both ends at the projection (5,0).
      {bend, true, -1, -2, 0.001, {{5, 0}, {5, 0}}},
      // 4.9995 ends within the snap of vertex 1, so A = (10,0); the repeated
      // (10,0) of the piece is removed.
      {bend, true, 4.9995, 2, 0.001, {{3, 0}, {10, 0}}},
      // Listed right to left: walked on the left-to-right copy, but A (8,0) and
      // B (3,0) are ordered along the shape's own segment 1 from (10,0):
      // A at 2, B at 7.
      {{{20, 10}, {10, 0}, {0, 0}}, true, 3, 2, 0.001, {{8, 0}, {3, 0}}},
  };
  for (const Case& c : cases) {
    auto s = MakeShape(c.pts);
    std::unique_ptr<CShape> piece(s->GetKukanShapeDist(c.towardEnd, CDPoint(5, 0), c.d1, c.d2, c.snap));
    ExpectPoints(piece.get(), c.expected,
                 "d1 " + std::to_string(c.d1) + " d2 " + std::to_string(c.d2) + (c.towardEnd ? " end" : " start"),
                 1e-9);
  }
  // Without a segment there is nothing to walk: an empty piece.
  for (const Pts& few : {Pts{}, Pts{{1, 1}}}) {
    std::unique_ptr<CShape> piece(MakeShape(few)->GetKukanShapeDist(true, CDPoint(1, 1), 1, 1, 0.001));
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->GetSize(), 0);
  }
}

// ---- Polygons ----

TEST(ShapeGeometryPolygons, PolyRgnCountsRayCrossings) {
  const Pts openSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  struct Case {
    Pts pts;
    double x, y;
    bool inside;
  };
  const Case cases[] = {
      {kClosedSquare, 5, 5, true},
      {kClosedSquare, 15, 5, false},
      {kClosedSquare, -5, 5, false},  // in through the left edge, out through the top
      {openSquare, 5, 5, true},
      // Only counted right when the closing edge (0,10)-(0,0) is tested: the
      // ray from (-5,5) enters through it and leaves through the top edge.
      {openSquare, -5, 5, false},
      {openSquare, 1, 9, true},
      {{{0, 0}, {10, 0}, {0, 10}, {0, 0}}, 2, 2, true},
      {{{0, 0}, {10, 0}, {0, 10}, {0, 0}}, 6, 6, false},
      {{}, 0, 0, false},
      {{{1, 1}}, 1, 1, false},
      {{{0, 0}, {10, 0}}, 5, -1, false},
  };
  for (const Case& c : cases) {
    auto s = MakeShape(c.pts);
    CDPoint p(c.x, c.y);
    EXPECT_EQ(s->PolyRgn(&p), c.inside) << c.x << "," << c.y;
  }
}

TEST(ShapeGeometryPolygons, CalcInnerPointTakesTheMidpointOfTheLongestInsideStretch) {
  struct Case {
    Pts pts;
    double x, y;
  };
  const Case cases[] = {
      // Square: S = (0 + 10 * 0.51323453, 10 + 10) = (5.1323453, 20),
      // E = (5.0732167, -10). Crossings at y = 10 and y = 0: midpoint y = 5,
      // x = 5.1323453 + (5 - 20) * (5.0732167 - 5.1323453) / (-30) = 5.102781.
      {kClosedSquare, 5.102781, 5},
      // Notch from the top between x = 4 and 6 down to y = 4: the probe meets
      // the notch floor (y = 4) and the bottom (y = 0); midpoint y = 2,
      // x = 5.1323453 + (2 - 20) * (-0.0591286) / (-30) = 5.09686814.
      {{{0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, 4}, {4, 4}, {4, 10}, {0, 10}, {0, 0}}, 5.09686814, 2},
      // Two stacked arms joined at the left: crossings at y = 9, 5, 2, 0
      // (sorted from S downward); pairs (9,5) of length 4 and (2,0) of length 2.
      // Top is (10,9): S = (5.1323453, 19), E = (5.0732167, -10); midpoint y = 7,
      // x = 5.1323453 + (7 - 19) * (-0.0591286) / (-29) = 5.1078783.
      {{{0, 0}, {10, 0}, {10, 2}, {1, 2}, {1, 5}, {10, 5}, {10, 9}, {0, 9}, {0, 0}}, 5.107878293, 7},
  };
  for (const Case& c : cases) {
    auto s = MakeShape(c.pts);
    CDPoint p = s->CalcInnerPoint();
    ExpectPoint(p, c.x, c.y, "inner point", 1e-8);
    ExpectPoint(s->GetInnerPoint(), c.x, c.y, "cached", 1e-8);
    EXPECT_TRUE(s->PolyRgn(&p));
  }
  // No crossings: the no-value point, also in the cache.
  for (const Pts& few : {Pts{}, Pts{{1, 1}}, Pts{{0, 0}, {0, 10}}}) {
    auto s = MakeShape(few);
    s->m_innerPoint = CDPoint(1, 1);
    ExpectNoValue(s->CalcInnerPoint(), "no crossing");
    ExpectNoValue(s->GetInnerPoint(), "no crossing cached");
  }
}

// ---- Shape tests ----

TEST(ShapeGeometryTests, IsRightUpperSkipsVerticalEnds) {
  struct Case {
    Pts pts;
    bool rising;
  };
  const Case cases[] = {
      {{{0, 0}, {10, 5}}, true},
      {{{0, 5}, {10, 0}}, false},
      {{{10, 5}, {0, 0}}, true},  // right to left, still rising to the right
      // A vertical start is skipped: from (0,5) to (10,3) the line falls.
      {{{0, 0}, {0, 5}, {10, 3}}, false},
      // A vertical end is skipped: (10,4)-(10,-8) is vertical, so b = (10,4)
      // and the line rises from (0,0).
      {{{0, 0}, {5, 2}, {10, 4}, {10, -8}}, true},
      {{{0, 0}, {0, 0}, {10, 5}}, true},
      {{{3, 0}, {3, 5}, {3, 9}, {3, 12}}, false},
      {{{0, 3}, {10, 3}}, false},
      {{}, true},
      {{{1, 1}}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(MakeShape(c.pts)->IsRightUpper(), c.rising) << c.pts.size();
}

TEST(ShapeGeometryTests, IsOverHungFindsTurnsAndInnerVerticalSteps) {
  struct Case {
    Pts pts;
    bool overhung;
  };
  const Case cases[] = {
      {{{0, 0}, {5, 5}, {10, 10}}, false},
      {{{0, 0}, {5, 5}, {4, 8}, {10, 10}}, true},  // turns back by 1
      {{{0, 0}, {5, 0}, {5, 5}, {10, 5}}, true},   // vertical step inside
      {{{0, 0}, {0, 5}, {10, 5}}, false},          // vertical step at the left end
      {{{0, 0}, {10, 0}, {10, 5}}, false},         // vertical step at the right end
      {{{10, 5}, {5, 5}, {0, 0}}, false},          // put left to right first
      // A repeated vertex is merged before testing, so it is no vertical step.
      {{{0, 0}, {5, 5}, {5, 5}, {10, 10}}, false},
      // Turning back by 0.0004 is within the allowance, but it is then a
      // vertical step away from both ends.
      {{{0, 0}, {5, 5}, {4.9996, 6}, {10, 10}}, true},
      // 0.0006 to the right is no longer vertical.
      {{{0, 0}, {5, 5}, {5.0006, 6}, {10, 10}}, false},
      // An invalid vertex at the end is removed first.
      {{{0, 0}, {5, 5}, {10, 10}, {NO_VALUE, NO_VALUE}}, false},
      {{{0, 0}, {5, 5}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(MakeShape(c.pts)->IsOverHung(), c.overhung) << c.pts.size();
}

TEST(ShapeGeometryTests, IsSameShapeAllowsVerticalParts) {
  auto step = MakeShape(kStep);
  struct Case {
    Pts pts;
    bool same;
  };
  const Case cases[] = {
      {{{0, 0}, {5, 0}, {10, 0}, {10, 5}, {15, 5}, {20, 5}}, true},  // extra vertices on the line
      // Only the vertices are tested, not the segments between them: every
      // vertex lies on the step line although (10,2.5)-(20,5) does not.
      {{{0, 0}, {10, 0}, {10, 2.5}, {20, 5}}, true},
      {{{10, 2.5}, {10, 5}}, true},  // on the vertical part: 0 <= 2.5 <= 5
      {{{10, 7}}, false},             // above the vertical part
      {{{5, 0.00009}}, true},
      {{{5, 0.0002}}, false},
      {{{30, 5}}, false},  // the other line has no height there
      {{}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(MakeShape(c.pts)->IsSameShape(step.get()), c.same) << c.pts.size();
  EXPECT_FALSE(step->IsSameShape(nullptr));
}

TEST(ShapeGeometryTests, IsSamePolygonNeedsTheSameCycleAndOrientation) {
  auto square = MakeShape(kClosedSquare);
  struct Case {
    Pts pts;
    bool same;
  };
  const Case cases[] = {
      {kClosedSquare, true},
      {{{10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}}, true},  // another start corner
      {{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}, false},    // reversed: area -100
      {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true},             // open list of the same corners
      {{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, false},  // an extra vertex
      {{{0, 0}, {10, 0}, {10, 10.0005}, {0, 10}, {0, 0}}, false},    // area differs by 0.0025
      // Same area, same size, but another vertex: not found in the other.
      {{{1, 0}, {11, 0}, {11, 10}, {1, 10}, {1, 0}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(MakeShape(c.pts)->IsSamePolygon(square.get()), c.same) << c.pts.size();
  EXPECT_FALSE(CShape().IsSamePolygon(square.get()));
  CShape a;
  CShape b;
  EXPECT_FALSE(a.IsSamePolygon(&b));  // nothing to match
  EXPECT_FALSE(square->IsSamePolygon(nullptr));
  ExpectPoints(square.get(), kClosedSquare, "unchanged");
}

// ---- Sorting ----

TEST(ShapeGeometrySorting, ExchangeSortsKeepEqualKeysInPlace) {
  auto s = MakeShape({{3, 1}, {1, 5}, {3, 2}, {0, 4}});
  for (int i = 0; i < s->GetSize(); ++i) s->GetAt(i)->flag = i + 1;
  CDPoint* slot0 = s->GetAt(0);
  // Exchange sort, pairs (i, j) exchanged when key_i > key_j; from
  // (3,1),(1,5),(3,2),(0,4): i=0: j=1 swap -> (1,5),(3,1),(3,2),(0,4); j=3 swap
  // -> (0,4),(3,1),(3,2),(1,5). i=1: j=3 swap -> (0,4),(1,5),(3,2),(3,1).
  // i=2: 3 > 3 is no exchange. Equal keys are not put in any order of y.
  s->SortX(true);
  ExpectPoints(s.get(), {{0, 4}, {1, 5}, {3, 2}, {3, 1}}, "ascending x");
  EXPECT_EQ(s->GetAt(0)->flag, 4);  // contents move, flags with them
  EXPECT_EQ(s->GetAt(3)->flag, 1);
  EXPECT_EQ(s->GetAt(0), slot0);    // the vertex objects stay in their slots
  // Descending (exchanged when key_i < key_j): i=0: j=1 -> (1,5),(0,4),(3,2),(3,1);
  // j=2 -> (3,2),(0,4),(1,5),(3,1). i=1: j=2 -> (3,2),(1,5),(0,4),(3,1);
  // j=3 -> (3,2),(3,1),(0,4),(1,5). i=2: j=3 -> (3,2),(3,1),(1,5),(0,4).
  s->SortX(false);
  ExpectPoints(s.get(), {{3, 2}, {3, 1}, {1, 5}, {0, 4}}, "descending x");
  s->SortY(true);
  ExpectPoints(s.get(), {{3, 1}, {3, 2}, {0, 4}, {1, 5}}, "ascending y");
  s->SortY(false);
  ExpectPoints(s.get(), {{1, 5}, {0, 4}, {3, 2}, {3, 1}}, "descending y");

  s->Sort(CDPoint(3, 3));
  // Distances: (1,5) 2.83, (0,4) 3.16, (3,2) 1, (3,1) 2.
  ExpectPoints(s.get(), {{3, 2}, {3, 1}, {1, 5}, {0, 4}}, "by distance");
  CShape empty;
  empty.SortX(true);
  empty.Sort(CDPoint(0, 0));
  EXPECT_EQ(empty.GetSize(), 0);
}

// ---- Degenerate lines ----

TEST(ShapeGeometryDegenerate, NoNaNFromEmptyShortOrRepeatedLines) {
  const Pts shapes[] = {{}, {{2, 3}}, {{2, 3}, {2, 3}}, {{2, 3}, {2, 3}, {2, 3}}, {{4, 0}, {4, 9}},
                        {{0, 0}, {0, 0}, {5, 5}, {5, 5}}};
  for (const Pts& pts : shapes) {
    auto s = MakeShape(pts);
    CDPoint p(2, 3);
    CDPoint q(4, 5);
    double d = 0;
    int k = 0;
    double v = 0;
    auto notNaN = [&](double value, const char* what) { EXPECT_FALSE(std::isnan(value)) << what << " n=" << pts.size(); };
    auto pointNotNaN = [&](const CDPoint& r, const char* what) {
      notNaN(r.x, what);
      notNaN(r.y, what);
    };
    pointNotNaN(s->MiddleX(), "MiddleX");
    notNaN(s->GetY(2), "GetY");
    notNaN(s->GetY(4), "GetY");
    notNaN(s->GetX(3), "GetX");
    s->GetMaxY(4, k, v);
    notNaN(v, "GetMaxY");
    s->GetMinX(3, k, v);
    notNaN(v, "GetMinX");
    pointNotNaN(s->GetOnlineNear(&q, d, k), "GetOnlineNear");
    notNaN(d, "GetOnlineNear distance");
    s->GetSection(p, d);
    notNaN(d, "GetSection distance");
    notNaN(s->GetShapeLength(), "GetShapeLength");
    notNaN(s->GetKukanlength(&p, &q, 1), "GetKukanlength");
    notNaN(s->Get_Angle(&q, 0, false), "Get_Angle");
    notNaN(s->GetR_Angle(&q, 0), "GetR_Angle");
    notNaN(s->GetArea(), "GetArea");
    for (double dist : {0.0, 1.0, -1.0, 100.0}) {
      pointNotNaN(s->GetMoveOnlinePt(&p, dist, false), "GetMoveOnlinePt");
      pointNotNaN(s->GetMoveOnlinePt(&q, dist, true), "GetMoveOnlinePt back");
      pointNotNaN(s->GetKukanDistPoint(true, q, false, dist), "GetKukanDistPoint");
    }
    std::unique_ptr<CShape> piece(s->GetKukanShapeDist(true, q, 1, 2, 0.001));
    for (int i = 0; i < piece->GetSize(); ++i) pointNotNaN(*piece->GetAt(i), "GetKukanShapeDist");
    pointNotNaN(s->CalcInnerPoint(), "CalcInnerPoint");
    s->PolyRgn(&p);
    s->IsRightUpper();
    s->IsOverHung();
    s->IsSameShape(s.get());
    s->IsSamePolygon(s.get());
  }
}
