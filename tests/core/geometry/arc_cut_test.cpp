#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/geometry/arc.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_array.h"
#include "platform/core/arrays.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

struct XY {
  double x;
  double y;
};

struct Span {
  double start;
  double end;
};

void AddLine(CShapeArray& a, std::initializer_list<XY> pts) {
  auto* s = new CShape;
  for (const XY& p : pts) s->Add(p.x, p.y);
  a.Add(s);
}

// The pieces as (start, end) pairs; the arcs are freed.
std::vector<Span> Cut(const CArc& arc, const CShapeArray* shapes) {
  std::unique_ptr<CPtrArray> list(arc.CutArc(shapes));
  std::vector<Span> out;
  for (void* v : *list) {
    std::unique_ptr<CArc> piece(static_cast<CArc*>(v));
    EXPECT_EQ(piece->m_center.x, arc.m_center.x);
    EXPECT_EQ(piece->m_center.y, arc.m_center.y);
    EXPECT_EQ(piece->m_radius, arc.m_radius);
    out.push_back({piece->m_start, piece->m_end});
  }
  return out;
}

void ExpectSpans(const std::vector<Span>& got, const std::vector<Span>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].start, want[i].start, 1e-9) << what << " piece " << i;
    EXPECT_NEAR(got[i].end, want[i].end, 1e-9) << what << " piece " << i;
  }
}

const double kPi = std::acos(-1.0);

}  // namespace

TEST(ArcCutArc, WithoutCrossingsTheArcItself) {
  CShapeArray none;
  CShapeArray far;
  AddLine(far, {{100, 100}, {200, 100}});
  // Lower half circle: start and end as stored.
  const CArc lower(0, 10, 10, HALF_TURN, FULL_TURN);
  ExpectSpans(Cut(lower, &none), {{HALF_TURN, FULL_TURN}}, "empty array");
  ExpectSpans(Cut(lower, &far), {{HALF_TURN, FULL_TURN}}, "far line");
  ExpectSpans(Cut(lower, nullptr), {{HALF_TURN, FULL_TURN}}, "no array");
  // An arc that passes angle 0: the end lies a full turn further on.
  const CArc wrapping(0, 0, 10, THREE_QUARTER_TURN, 0.5);
  ExpectSpans(Cut(wrapping, &none), {{THREE_QUARTER_TURN, 0.5 + FULL_TURN}}, "wrapping");
}

// Circle of radius 10 about (0,10); the line y = 5 meets it where
// sin(angle) = -1/2: at 7pi/6 (x = -8.66) and 11pi/6 (x = 8.66).
TEST(ArcCutArc, PiecesBetweenCrossingsInAngleOrder) {
  const CArc lower(0, 10, 10, HALF_TURN, FULL_TURN);
  CShapeArray a;
  AddLine(a, {{20, 5}, {-20, 5}});
  ExpectSpans(Cut(lower, &a), {{HALF_TURN, 7 * kPi / 6}, {7 * kPi / 6, 11 * kPi / 6}, {11 * kPi / 6, FULL_TURN}},
              "y = 5");

  // A polyline vertex on the arc is reported by both its edges: the equal
  // angles make no empty piece. (0,0) is the bottom, angle 3pi/2.
  CShapeArray v;
  AddLine(v, {{-5, -5}, {0, 0}, {5, -5}});
  ExpectSpans(Cut(lower, &v), {{HALF_TURN, 1.5 * kPi}, {1.5 * kPi, FULL_TURN}}, "vertex on the arc");

  // Crossings closer than 0.0001/r = 1e-5 rad make no piece between them;
  // 2e-5 rad apart they do.
  CShapeArray close;
  AddLine(close, {{0, -5}, {0, 5}});
  AddLine(close, {{0.00005, -5}, {0.00005, 5}});
  EXPECT_EQ(Cut(lower, &close).size(), 2u);
  CShapeArray apart;
  AddLine(apart, {{0, -5}, {0, 5}});
  AddLine(apart, {{0.0002, -5}, {0.0002, 5}});
  EXPECT_EQ(Cut(lower, &apart).size(), 3u);
}

// Circle of radius 10 about the origin, arc from 3pi/2 through 0 to pi/4.
// x = 5 meets it at -pi/3 (5pi/3, on the arc) and pi/3 (beyond its end);
// y = 5 for x >= 0 meets it at pi/6, which lies after the turn through 0.
TEST(ArcCutArc, CrossingsAfterTheTurnThroughZeroComeLast) {
  const CArc arc(0, 0, 10, THREE_QUARTER_TURN, kPi / 4);
  CShapeArray a;
  AddLine(a, {{5, -20}, {5, 20}});
  AddLine(a, {{0, 5}, {20, 5}});
  ExpectSpans(Cut(arc, &a),
              {{THREE_QUARTER_TURN, 5 * kPi / 3},
               {5 * kPi / 3, kPi / 6 + FULL_TURN},
               {kPi / 6 + FULL_TURN, kPi / 4 + FULL_TURN}},
              "wrapping arc");
}

// Arcs that start before the quarter turn, and the full circle, are cut on
// their own sweep: each piece stays within the arc.
TEST(ArcCutArc, ArcsStartingBeforeTheQuarterTurnAndTheFullCircle) {
  const CArc arc(0, 0, 10, 0.2, 1.2);
  CShapeArray ray;
  AddLine(ray, {{0, 0}, {20 * std::cos(0.7), 20 * std::sin(0.7)}});
  ExpectSpans(Cut(arc, &ray), {{0.2, 0.7}, {0.7, 1.2}}, "first quadrant");

  const CArc over(0, 0, 10, 1.0, 2.5);  // passes the top of the circle
  CShapeArray vertical;
  AddLine(vertical, {{0, 0}, {0, 20}});
  ExpectSpans(Cut(over, &vertical), {{1.0, kPi / 2}, {kPi / 2, 2.5}}, "over the top");

  // start = end: the whole circle, cut by the diameter y = 10 at 0 and pi.
  const CArc circle(0, 10, 10, kPi, kPi);
  CShapeArray diameter;
  AddLine(diameter, {{-20, 10}, {20, 10}});
  ExpectSpans(Cut(circle, &diameter), {{kPi, 2 * kPi}, {2 * kPi, 3 * kPi}}, "full circle");
}

TEST(ArcCutArc, DegenerateArcsGiveFiniteResults) {
  CShapeArray a;
  AddLine(a, {{-5, 0}, {5, 0}});
  AddLine(a, {{0, -5}, {0, 5}});
  AddLine(a, {{1, 1}, {1, 1}});  // zero-length edge
  const CArc point(0, 0, 0, HALF_TURN, FULL_TURN);
  for (const Span& s : Cut(point, &a)) {
    EXPECT_TRUE(std::isfinite(s.start));
    EXPECT_TRUE(std::isfinite(s.end));
  }
  const CArc bad(0, 0, NAN, 1, 2);
  EXPECT_TRUE(Cut(bad, &a).empty());
}

}  // namespace TALUSK_UNITY_ID
