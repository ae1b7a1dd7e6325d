/*
 * Turns pitch settings or a reinforcement pattern into a list of points. MakePitchPoints gives
 * Walk a length and a rule that maps a distance to a point, one rule for each kind of range. For
 * the ground kind, EndsOnGround first brings the ends onto the line; the pitch dialog calls it
 * too, for its preview. MakeMemberPoints does not use Walk but derives at most one point from each
 * member. Both empty the output first, so input they turn down leaves no old points behind.
 */
#include "stage/search/point_fill.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "platform/core/numfix.h"

namespace search {
namespace point_fill_detail {
// The ground point at x nearest in y to the point (the higher on a tie).
bool GroundAtX(CShape* ground, const CDPoint& p, CDPoint* out) {
  int index = 0;
  double hi = NO_VALUE, lo = NO_VALUE;
  const bool hasHi = ground->GetMaxY(p.x, index, hi);
  const bool hasLo = ground->GetMinY(p.x, index, lo);
  if (!hasHi && !hasLo) return false;
  double y = hasHi ? hi : lo;
  // Of several crossings the one nearer the point wins: for a point at height 4 with ground at 2
  // and 10, it is 2.
  if (hasHi && hasLo && std::fabs(lo - p.y) < std::fabs(hi - p.y)) y = lo;
  *out = CDPoint(p.x, y);
  return true;
}

CDPoint Snap(CShape* ground, const CDPoint& p) {
  CDPoint q = p;
  double d = 0;
  int segment = 0;
  CDPoint on = ground->GetOnlineNear(&q, d, segment);
  return on.IsValidPoint() ? on : p;
}

// The point at distance s along the polyline from its first point (its last
// point beyond the end).
CDPoint PointAlong(CShape* path, double s) {
  // Takes whole segments off s until the rest fits into one. With segments of 3 and 4, s = 5
  // leaves 2 in the second, so t is 0.5.
  const int n = path->GetSize();
  if (n == 0) return CDPoint();
  for (int i = 0; i + 1 < n; ++i) {
    const CDPoint* a = path->GetAt(i);
    const CDPoint* b = path->GetAt(i + 1);
    const double len = Hypot(a, b);
    if (s <= len) {
      // A segment of no length yields its first point instead of a division by zero.
      const double t = len > 0 ? s / len : 0.0;
      return CDPoint(a->x + (b->x - a->x) * t, a->y + (b->y - a->y) * t);
    }
    s -= len;
  }
  return *path->GetAt(n - 1);
}

double PathLength(CShape* path) {
  double len = 0;
  for (int i = 0; i + 1 < path->GetSize(); ++i) len += Hypot(path->GetAt(i), path->GetAt(i + 1));
  return len;
}

// The distances 0, p, 2p, ... below D + p - 1e-6, each at most D.
template <class At>
void Walk(double length, double pitch, CShape* out, At at) {
  // The far end is included even when the pitch does not divide the length: 10 by 3 gives 0, 3, 6,
  // 9 and 10. The 1e-6 prevents a second end point when it does: 9 by 3 stops after 9. Multiplying
  // k avoids summing up rounding errors. The pitch must be above 0, which MakePitchPoints checks.
  for (long k = 0;; ++k) {
    const double s = static_cast<double>(k) * pitch;
    if (!(s < length + pitch - 1e-6)) break;
    const CDPoint p = at(std::min(s, length));
    if (p.IsValidPoint()) out->Add(p.x, p.y);
    if (k > 100000) break;  // a pitch far below the range's length
  }
}
}  // namespace point_fill_detail

bool EndsOnGround(CShape* ground, const CDPoint& upper, const CDPoint& lower, CDPoint* onUpper, CDPoint* onLower) {
  using namespace point_fill_detail;
  if (!ground || ground->GetSize() < 2 || !upper.IsValidPoint() || !lower.IsValidPoint()) return false;
  CDPoint u = upper, l = lower;
  // If either end is off the line, both are looked up again at their original x. The outputs are
  // written only on success.
  if (!(ground->IsOnline(&u) && ground->IsOnline(&l))) {
    if (!GroundAtX(ground, upper, &u) || !GroundAtX(ground, lower, &l)) return false;
  }
  *onUpper = Snap(ground, u);
  *onLower = Snap(ground, l);
  return true;
}

void MakePitchPoints(const CMultiPointSet& set, CShape* ground, CShape* out) {
  using namespace point_fill_detail;
  out->DeleteAll();
  const double p = set.m_pitch;
  // The form !(p > 0) also turns away a NaN.
  if (p == NO_VALUE || !(p > 0) || !set.m_upper.IsValidPoint() || !set.m_lower.IsValidPoint()) return;
  // Any value but 1, including the -1 of an unchecked group, starts from the upper end.
  const bool fromLower = set.m_allocStart == 1;
  const CDPoint& upper = set.m_upper;
  const CDPoint& lower = set.m_lower;
  if (set.m_rangeKind == 0) {
    const double length = std::fabs(upper.y - lower.y);
    Walk(length, p, out, [&](double s) {
      return fromLower ? CDPoint(upper.x, lower.y + s) : CDPoint(upper.x, upper.y - s);
    });
  } else if (set.m_rangeKind == 1) {
    const CDPoint start = fromLower ? lower : upper;
    const CDPoint end = fromLower ? upper : lower;
    const double length = Hypot(&start, &end);
    const double angle = MyAtan(&start, &end);
    Walk(length, p, out, [&](double s) {
      // The end is returned as given, free of the rounding of cosine and sine.
      if (s >= length) return end;
      return CDPoint(start.x + s * std::cos(angle), start.y + s * std::sin(angle));
    });
  } else {
    CDPoint u, l;
    if (!EndsOnGround(ground, upper, lower, &u, &l)) return;
    CDPoint start = fromLower ? l : u;
    CDPoint end = fromLower ? u : l;
    std::unique_ptr<CShape> path(ground->GetKukanShape(&start, &end));
    if (!path || path->GetSize() == 0) return;
    // The section may run either way, so it is turned if its last point is nearer the start;
    // distances must count from there.
    if (Hypot(path->GetAt(0), &start) > Hypot(path->GetAt(path->GetSize() - 1), &start)) path->Reverse();
    const double length = PathLength(path.get());
    Walk(length, p, out, [&](double s) {
      if (s <= 0) return start;
      if (s >= length) return end;
      return PointAlong(path.get(), s);
    });
  }
  // A length of 9.00005 by 3 yields points at 9 and at 9.00005, a gap within this tolerance.
  out->DelSamePoint(0.0001);
}

// False means that the case, ground or members are missing. True does not promise a point for each
// member, since one without a usable offset is skipped.
bool MakeMemberPoints(CCase* c, CHokyoPattern* pattern, const CMultiPointSet& set, CShape* out) {
  out->DeleteAll();
  CShape* ground = c ? c->GetActiveShape(1) : nullptr;
  if (!pattern || !ground || ground->GetSize() < 2) return false;
  const int n = pattern->GetSize();
  if (n <= 0) return false;
  std::unique_ptr<CShape> sorted(ground->Copy());
  sorted->LeftToRight();
  const CDPoint a0 = pattern->GetHokyozaiPtr(0)->GetTopPoint();
  const CDPoint an = pattern->GetHokyozaiPtr(n - 1)->GetTopPoint();
  CDPoint p0(a0.x, ground->GetY(a0.x));
  CDPoint pn(an.x, ground->GetY(an.x));
  // The ground from the first member towards the last one.
  std::unique_ptr<CShape> part;
  if (p0.IsValidPoint() && p0.x != pn.x) {
    // The ground is followed to its end on the side of the last member: from x 20 towards 5 that
    // is the left end, the first point of the sorted copy.
    CDPoint end = p0.x > pn.x ? *sorted->GetAt(0) : *sorted->GetAt(sorted->GetSize() - 1);
    part.reset(ground->GetKukanShape(&p0, &end));
  } else {
    // Members in one vertical line, or a first member with no ground at its x, give no direction,
    // so the whole ground is used.
    part.reset(ground->Copy());
  }
  constexpr double kPi = 3.1415926536;
  for (int i = 0; i < n; ++i) {
    CHokyozai* row = pattern->GetHokyozaiPtr(i);
    CDPoint a = row->GetTopPoint();
    const CDPoint b = row->GetBottomPoint();
    double y = NO_VALUE;
    bool atHead = false;
    // Goes down the slope from the member's top by m_slantL, away from its bottom end: 2 at 45
    // degrees lowers y by 1.414. If the height misses the ground or no slant is given, the
    // vertical offset below is tried.
    if (set.m_offsetKind == 1 && ground->GetX(a.y) != NO_VALUE && set.m_slantL != NO_VALUE) {
      const double angle = sorted->Get_Angle(&a, c->GetSlopeUp(), true) * kPi / 180.0;
      const double px = a.x < b.x ? a.x - set.m_slantL * std::cos(angle) : a.x + set.m_slantL * std::cos(angle);
      CDPoint q(px, a.y - set.m_slantL * std::sin(angle));
      y = q.y;
      // When the point meets a vertex of the ground, the vertex's own height replaces the computed
      // one.
      const int vertex = part->FindJustPoint(&q);
      if (vertex >= 0) y = part->GetAt(vertex)->y;
    } else if (set.m_heightH != NO_VALUE) {
      y = a.y - set.m_heightH;
      // Here the slant was wanted but could not be used, so the point keeps the x of the member's
      // top.
      atHead = set.m_offsetKind == 1;
    }
    if (y == NO_VALUE) continue;
    // With a step of 0.5, a height of 3.7 becomes 3.5.
    if (set.m_roundStep > 0) y = RoundDown(y / set.m_roundStep, 1.0) * set.m_roundStep;
    double x = a.x;
    int index = 0;
    double xMin = NO_VALUE, xMax = NO_VALUE;
    // Finds x on the stretch at the final height, so it has to follow the rounding. Of the
    // outermost crossings the one nearer the member is taken, the left one on a tie; with no
    // crossing the member's x stays.
    if (!atHead && part->GetMinX(y, index, xMin) && part->GetMaxX(y, index, xMax)) {
      if (std::fabs(xMax - xMin) > 0.0001)
        x = std::fabs(xMax - a.x) < std::fabs(xMin - a.x) ? xMax : xMin;
      else
        x = xMin;
    }
    out->Add(x, y);
  }
  return true;
}

}  // namespace search
