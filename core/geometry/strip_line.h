// The line that one segment of a shape makes across the vertical strip of a
// slice (CShape::GetDEVYArray): its heights at the strip's two edges. Shared
// by the slice list and the circle path of the search, so that both find the
// same heights from the same operations.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/geometry/dpoint.h"

namespace strip_line {

// The slope and intercept of segment a-b (a.x < b.x) and its height at x.
inline double Slope(const CDPoint& a, const CDPoint& b) { return (b.y - a.y) / (b.x - a.x); }
inline double Intercept(const CDPoint& a, double m) { return a.y - m * a.x; }
inline double Height(double m, double c, double x) { return m * x + c; }

// Whether heights l and r make a line: finite, their mean not below yMin.
inline bool Keep(double l, double r, double yMin) { return std::isfinite(l) && std::isfinite(r) && !((l + r) / 2 < yMin); }

// Across's first test on a segment's x range lo..hi: true where it cannot
// span the strip x1..x2.
inline bool OutsideRange(double lo, double hi, double x1, double x2) { return lo >= x1 + 0.003 || hi <= x2 - 0.003; }

// The heights of segment p-q at x1 and x2 (x1 < x2) into left and right;
// false when the segment gives no line: it does not span the whole strip
// (ends within 1 mm of an edge are put on it; a vertical segment never spans
// it), its heights are not finite, or their mean lies below yMin.
inline bool Across(const CDPoint* p, const CDPoint* q, double x1, double x2, double yMin, double* left,
                   double* right) {
  // A segment whose ends both lie right of the strip's left edge, or both
  // left of its right edge, by more than twice the millimetre below cannot span it.
  if (OutsideRange(std::min(p->x, q->x), std::max(p->x, q->x), x1, x2)) return false;
  CDPoint a = *p;
  CDPoint b = *q;
  if (a.x > b.x) std::swap(a, b);
  // Ends within 1 mm of a strip edge are put on it.
  if (std::fabs(x1 - a.x) < 0.001) a.x = x1;
  if (std::fabs(x1 - b.x) < 0.001) b.x = x1;
  if (std::fabs(x2 - a.x) < 0.001) a.x = x2;
  if (std::fabs(x2 - b.x) < 0.001) b.x = x2;
  // Only segments that span the whole strip; vertical ones never do.
  if (!(a.x <= x1 && x2 <= b.x && a.x != b.x)) return false;
  const double m = Slope(a, b);
  const double c = Intercept(a, m);
  const double l = (a.x == x1) ? a.y : Height(m, c, x1);
  const double r = (b.x == x2) ? b.y : Height(m, c, x2);
  // A segment so short that its slope overflows gives no usable height; a
  // line whose mean lies below yMin is not wanted.
  if (!Keep(l, r, yMin)) return false;
  *left = l;
  *right = r;
  return true;
}

// What Across works out of a segment alone, once for many strips: its ends'
// x range as Across's first test takes it, the heights of its ends at lo and
// at hi, and the slope and intercept of its ends in Across's order.
struct Segment {
  double lo = 0, hi = 0;
  double yLo = 0, yHi = 0;
  double m = 0, c = 0;
};

inline Segment SegmentOf(const CDPoint* p, const CDPoint* q) {
  Segment s;
  s.lo = std::min(p->x, q->x);
  s.hi = std::max(p->x, q->x);
  CDPoint a = *p;
  CDPoint b = *q;
  if (a.x > b.x) std::swap(a, b);
  s.yLo = a.y;
  s.yHi = b.y;
  if (a.x != b.x) {
    s.m = Slope(a, b);
    s.c = Intercept(a, s.m);
  }
  return s;
}

// Across's first test on a segment's range: true where it gives no line.
inline bool Outside(const Segment& s, double x1, double x2) { return OutsideRange(s.lo, s.hi, x1, x2); }

// Whether both ends of s lie outside the strip x1 <= x2 by a millimetre or
// more, as Across measures the distance. Then Across moves neither end, the
// segment spans the strip, its lesser end is the one at lo, and its heights
// are Height(m, c, x1) and Height(m, c, x2): the distances to the far edge
// are no smaller than those to the near one, rounding being monotone, and
// lo < x1 <= x2 < hi keeps the ends apart and off the edges.
inline bool Clear(const Segment& s, double x1, double x2) { return x1 - s.lo >= 0.001 && s.hi - x2 >= 0.001; }

// Across's heights, before Keep, of a segment with an end exactly on an edge
// of a strip at least a millimetre wide and any other end clear of it (as
// Clear): that end's own height, and Height at the other edge (Across puts
// the end on the edge where it already is, so its slope is the segment's).
// False where the segment is not so placed. Only for segments that pass
// Across's first test (not Outside).
inline bool EndOnEdge(const Segment& s, double x1, double x2, double* left, double* right) {
  if (!(x2 - x1 >= 0.001)) return false;
  auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  const bool onLeft = bits(s.lo) == bits(x1), onRight = bits(s.hi) == bits(x2);
  if (onLeft) {
    if (!onRight && !(s.hi - x2 >= 0.001)) return false;
  } else if (!onRight || !(x1 - s.lo >= 0.001)) {
    return false;
  }
  *left = onLeft ? s.yLo : Height(s.m, s.c, x1);
  *right = onRight ? s.yHi : Height(s.m, s.c, x2);
  return true;
}

}  // namespace strip_line
