// The vertical probe's crossing with an arc (CrossVertical) and the
// point-in-polygon ray that skips edges to one side of it give exactly what
// the general steps give: the slices and the search results are built on
// both, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "core/geometry/arc.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape.h"

namespace {

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

TEST(ArcProbe, VerticalCrossingEqualsTheGeneralOneBitForBit) {
  std::mt19937_64 random(2026);
  std::uniform_real_distribution<double> coord(-80, 80), radius(0.5, 60), angle(0, 2 * HALF_TURN);
  int crossed = 0;
  for (int i = 0; i < 20000; ++i) {
    const CDPoint centre(coord(random), coord(random));
    const double r = radius(random);
    // Lower half arcs as the search makes them, and arcs of any sweep.
    const bool lower = i % 2 == 0;
    double start = lower ? HALF_TURN + angle(random) / 2 : angle(random);
    double end = lower ? HALF_TURN + angle(random) / 2 : angle(random);
    if (lower && end < start) std::swap(start, end);
    const CArc arc(centre, r, start, end);
    // Abscissae inside, at and beside the circle, at its ends and centre.
    std::vector<double> xs = {centre.x + coord(random) * r / 80, centre.x - r, centre.x + r, centre.x,
                              arc.GetStart().x, arc.GetEnd().x, centre.x + r * 1.5, -0.0};
    // Across the circle and a hair either side of the arc's ends, as the
    // slice boundaries ask one arc again and again.
    for (int k = 0; k <= 24; ++k) xs.push_back(centre.x - r + 2 * r * k / 24);
    for (double hair : {1e-13, 1e-11, 1e-9, 1e-7})
      for (double end : {arc.GetStart().x, arc.GetEnd().x}) {
        xs.push_back(end - hair * r);
        xs.push_back(end + hair * r);
      }
    // The slice formulas decide the sweep by the directions of the ends
    // from the first question on (CrossVertical only from the second).
    const ArcEnds ends = ArcEndsOf(arc);
    auto byEnds = [&](double, double) { return &ends; };
    for (double x : xs) {
      const CDPoint lo(x, -10000), hi(x, 10000);
      CDPoint a1, a2, b1, b2, e1, e2;
      const int general = arc.CrossAL(&lo, &hi, a1, a2, 0);
      const int probe = arc.CrossVertical(x, b1, b2);
      const int sides = ArcCrossVertical(arc, x, byEnds, e1, e2);
      ASSERT_EQ(general, probe) << "arc " << i << " x " << x;
      ASSERT_EQ(general, sides) << "arc " << i << " x " << x;
      if (general < 1) continue;
      ++crossed;
      for (const CDPoint* p : {&b1, &e1}) {
        ASSERT_EQ(Bits(a1.x), Bits(p->x));
        ASSERT_EQ(Bits(a1.y), Bits(p->y));
      }
      for (const CDPoint* p : {&b2, &e2}) {
        ASSERT_EQ(Bits(a2.x), Bits(p->x));
        ASSERT_EQ(Bits(a2.y), Bits(p->y));
      }
    }
  }
  EXPECT_GT(crossed, 200000);
  // Abscissae that are not numbers or infinite take the general steps.
  const CArc arc(CDPoint(0, 0), 5, HALF_TURN, 2 * HALF_TURN);
  for (double x : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    const CDPoint lo(x, -10000), hi(x, 10000);
    CDPoint a, b;
    EXPECT_EQ(arc.CrossVertical(x, a, b), arc.CrossAL(&lo, &hi, a, b, 0));
  }
}

// The crossing count of the ray against every edge without the skip: the
// rule PolyRgn had before edges to one side of the ray were passed over.
bool CountedInside(CShape& poly, const CDPoint& p) {
  const int n = poly.GetSize();
  const CDPoint q(p.x + 30000.0 * std::cos(0.33), p.y + 30000.0 * std::sin(0.33));
  int count = 0;
  for (int i = 0; i < n; ++i) {
    const CDPoint* a = poly.GetAt(i);
    const CDPoint* b = poly.GetAt((i + 1) % n);
    if (i == n - 1 && *a == *b) continue;
    CDPoint x;
    if (CrossLL(0, a, b, &p, &q, x) == 3) ++count;
  }
  return count % 2 == 1;
}

TEST(ArcProbe, PolygonTestEqualsTheFullCount) {
  // A cut's strata: a stepped ground over a sloping layer, with vertical and
  // horizontal edges and an edge parallel to the ray.
  CShape poly;
  const double pts[][2] = {{0, 0},  {60, 0},   {60, 20},  {40, 20}, {40, 20 + 20 * std::tan(0.33)},
                           {30, 20}, {20, 35}, {10, 35},  {0, 30}};
  for (const auto& p : pts) poly.Add(p[0], p[1]);
  poly.Add(0, 0);
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> x(-5, 65), y(-5, 40);
  int inside = 0;
  for (int i = 0; i < 20000; ++i) {
    CDPoint p(x(random), y(random));
    // Points on vertices and on the extension of the parallel edge too.
    if (i % 100 == 0) p = *poly.GetAt(i / 100 % poly.GetSize());
    if (i % 100 == 1) p = CDPoint(40 - 10 * (i % 7), 20 - 10 * (i % 7) * std::tan(0.33));
    const bool want = CountedInside(poly, p);
    ASSERT_EQ(poly.PolyRgn(&p), want) << p.x << ", " << p.y;
    inside += want;
  }
  EXPECT_GT(inside, 5000);
}

}  // namespace
