// The line that one segment of a shape makes across the vertical strip of a
// slice (CShape::GetDEVYArray): its heights at the strip's two edges. Shared
// by the slice list and the circle path of the search, so that both find the
// same heights from the same operations.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/geometry/dpoint.h"

namespace strip_line {

// The heights of segment p-q at x1 and x2 (x1 < x2) into left and right;
// false when the segment gives no line: it does not span the whole strip
// (ends within 1 mm of an edge are put on it; a vertical segment never spans
// it), its heights are not finite, or their mean lies below yMin.
inline bool Across(const CDPoint* p, const CDPoint* q, double x1, double x2, double yMin, double* left,
                   double* right) {
  // A segment whose ends both lie right of the strip's left edge, or both
  // left of its right edge, by more than twice the millimetre below cannot span it.
  if (std::min(p->x, q->x) >= x1 + 0.003 || std::max(p->x, q->x) <= x2 - 0.003) return false;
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
  const double m = (b.y - a.y) / (b.x - a.x);
  const double c = a.y - m * a.x;
  const double l = (a.x == x1) ? a.y : m * x1 + c;
  const double r = (b.x == x2) ? b.y : m * x2 + c;
  // A segment so short that its slope overflows gives no usable height.
  if (!std::isfinite(l) || !std::isfinite(r)) return false;
  if ((l + r) / 2 < yMin) return false;
  *left = l;
  *right = r;
  return true;
}

}  // namespace strip_line
