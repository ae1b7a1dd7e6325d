// The height of a working slip surface at an abscissa, one definition for
// CSpSuberiWork::GetY and the circle path of the search, which asks the same
// question of a surface's plain records.
#pragma once

#include <cmath>

#include "core/geometry/dpoint.h"
#include "core/geometry/plane_geometry.h"
#include "platform/core/no_value.h"

namespace slip {

// Half height of the vertical probe.
inline constexpr double kProbe = 10000;
// An arc end this close in x counts as at x.
inline constexpr double kEndNear = 0.0001;
// The start of a running minimum.
inline constexpr double kBig = 9e32;
// CrossLL: the crossing lies inside both segments.
inline constexpr int kProperCrossing = 3;
// What a slip's Cross gives when neither a crossing nor an end of the arc
// can lie at x.
inline constexpr int kNothingNear = -3;

// CSpSuberiWork::GetY(x): the lowest height of the slip at x, NO_VALUE for
// none; the same steps on the same values. s gives Count(), Point(i),
// ArcIndex(i) (-1 for a straight segment from vertex i), Cross(a, i, x, c1,
// c2) (arc a's CrossVertical, or kNothingNear) and Start(a), End(a).
template <class Slip>
double Y(Slip& s, double x) {
  const int n = s.Count();
  if (n == 0) return NO_VALUE;
  double best = kBig;
  bool found = false;
  auto take = [&](double y) {
    found = true;
    if (y < best) best = y;
  };
  for (int i = 0; i + 1 < n; ++i) {
    const CDPoint* p = &s.Point(i);
    const CDPoint* q = &s.Point(i + 1);
    const int a = s.ArcIndex(i);
    if (a >= 0) {
      CDPoint c1, c2;
      const int k = s.Cross(a, i, x, c1, c2);
      if (k == kNothingNear) continue;
      if (k > 0) {
        take(c1.y);
        if (k == 2) take(c2.y);
      } else {
        const CDPoint& start = s.Start(a);
        const CDPoint& end = s.End(a);
        if (std::fabs(start.x - x) <= kEndNear) take(start.y);
        if (std::fabs(end.x - x) <= kEndNear) take(end.y);
      }
    } else {
      if (p->x == x) take(p->y);
      // (A vertical segment never crosses the vertical probe: CrossLL gives
      // -1 for two of them.)
      if (p->x != q->x) {
        const CDPoint lo(x, -kProbe), hi(x, kProbe);
        CDPoint c;
        if (CrossLL(0, &lo, &hi, p, q, c) == kProperCrossing) take(c.y);
      }
    }
  }
  if (n >= 2 && s.ArcIndex(n - 2) < 0 && s.Point(n - 1).x == x) take(s.Point(n - 1).y);
  return found ? best : NO_VALUE;
}

}  // namespace slip
