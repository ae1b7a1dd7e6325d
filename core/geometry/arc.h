// The circular arc of the plane geometry: a centre, a radius and a start and
// end angle in radians. The arc runs counterclockwise from the start angle to
// the end angle; when start >= end the sweep passes through angle 0.
//
// Slip circles, the arc parts of working slip surfaces and the arc bases of
// slices carry one. It is a plain value class; its owners store its fields.
#pragma once

#include <cmath>
#include <cstddef>

#include "core/geometry/block_pool.h"
#include "core/geometry/dpoint.h"
#include "core/geometry/plane_geometry.h"
#include "platform/core/types.h"

class CPtrArray;
class CShapeArray;
class ViewInf;

class CArc {
 public:
  CDPoint m_center;        // only x and y matter
  double m_radius = 0;     // world units
  double m_start = 0;      // radians
  double m_end = 0;        // radians

  // The centre is the no-value point until a construction or SetParam sets it.
  CArc() = default;
  // With degrees true each angle is converted to radians; else stored as given.
  // The angles are not normalised.
  CArc(CPoint center, double r, double start, double end, bool degrees = false);
  CArc(CDPoint center, double r, double start, double end, bool degrees = false);
  CArc(double x, double y, double r, double start, double end, bool degrees = false);
  explicit CArc(const CArc* src);
  CArc(const CArc&) = default;
  CArc& operator=(const CArc&) = default;

  // The fitting and slicing of every trial surface make and drop arcs.
  static void* operator new(std::size_t n) { return BlockPool<CArc>::Take(n); }
  static void operator delete(void* p, std::size_t n) noexcept { BlockPool<CArc>::Give(p, n); }

  // A new arc owned by the caller.
  CArc* Copy() const;
  // The lower part of the circle between the abscissae x1 and x2, as a new
  // arc owned by the caller; null when either abscissa lies off the circle.
  CArc* TrimCopy(double x1, double x2) const;

  // Constructions. Each returns false when the figure cannot be built; the
  // arc is then left unchanged. Angles are stored normalised to 0..2pi.
  // The arc through three points, passing through them in their order.
  bool Set3P(const CDPoint* p1, const CDPoint* p2, const CDPoint* p3);
  // The arc tangent at b to the line a->b and ending at c (the shorter arc).
  bool Set1L1P(const CDPoint* a, const CDPoint* b, const CDPoint* c);
  // The arc tangent to the lines a-b and c-d. Mode 0: touches at b and meets
  // c-d at the same distance from the corner; mode 1 (and any other mode):
  // touches at c, meets a-b likewise; mode 2: Set1L1P(a, b, c); mode 3:
  // Set1L1P(d, c, b).
  bool Set2L(const CDPoint* a, const CDPoint* b, const CDPoint* c, const CDPoint* d, int mode);
  // The arc of radius r between p and q whose middle point is the lower one;
  // upper chooses the higher of the two possible centres.
  bool Set2PR(const CDPoint* p, const CDPoint* q, double r, bool upper);
  // Stores the four values unchanged.
  void SetParam(const CDPoint* center, double r, double start, double end);

  // Draws the arc on the view's device context with its current pen; with
  // radii, the two radii in a red dotted pen.
  void Draw(ViewInf* view, bool radii) const;

  CDPoint GetStart() const;
  CDPoint GetEnd() const;
  // The point at fraction t of the sweep; start == end is the full circle.
  CDPoint GetMid(double t) const;
  // Same circle: centres closer than 0.0001 and radii within 0.00001.
  bool IsSameGroup(const CArc* other) const;
  // Crossings of the segment a-b with the arc: -1 for a zero-length segment
  // or a line that misses the circle, else the number of crossings on both
  // (0, 1 or 2). With one, it is in first. Crossings within tol of a or b
  // count as on the segment.
  int CrossAL(const CDPoint* a, const CDPoint* b, CDPoint& first, CDPoint& second, double tol) const;
  // The steps of CrossAL before the sweep: false where it gives -1, else
  // the two crossings of the line with the circle and whether each lies on
  // the segment (within tol of an end counts).
  bool CrossLinePoints(const CDPoint* a, const CDPoint* b, double tol, CDPoint& p1, CDPoint& p2, bool& on1,
                       bool& on2) const;
  // CrossAL of the vertical probe from (x, -10000) to (x, 10000) with tol 0,
  // the same numbers worked out without the general segment's steps
  // (ArcCrossVertical).
  int CrossVertical(double x, CDPoint& first, CDPoint& second) const;
  // Area between the arc and its chord (ArcSegmentArea).
  double GetKoArea() const;
  // The length of the arc (ArcLength).
  double GetLength() const;
  // Centroid of the area between the arc and its chord (ArcCentroid).
  CDPoint Juushin() const;
  // Extreme point of the arc: 0 leftmost, 1 rightmost, 2 lowest, 3 highest;
  // other values as 0. Raises negative stored angles by a full turn.
  CDPoint GetMinMax(int which);
  // The pieces of the arc between its crossings with the edges of the
  // shapes, in increasing angle: a new array of new arcs, all owned by the
  // caller. Defined in arc_cut.cpp.
  CPtrArray* CutArc(const CShapeArray* shapes) const;
};

// The point of the circle (centre, r) in the direction whose cosine and sine
// are given: the one formula of GetStart, GetEnd and GetMid.
inline CDPoint ArcPoint(const CDPoint& centre, double r, double cosine, double sine) {
  return CDPoint(centre.x + r * cosine, centre.y + r * sine);
}

// The steps of CArc::CutArc, shared with the circle search's own cutting of
// trial circles (one definition, so the two give the same pieces).
//
// An angle taken on the sweep that begins at start: an angle below the start
// lies a full turn further on. For a start angle in 0..2pi and an angle in
// 0..2pi this is the plain addition of a full turn.
inline double CutArcOnSweep(double start, double angle) {
  if (start >= 0 && start <= FULL_TURN && angle >= 0 && angle <= FULL_TURN)
    return angle < start ? angle + FULL_TURN : angle;
  return start + NormalizeAngle(angle - start);
}
// The crossings of the edges with the arc count within this of an edge's ends.
inline constexpr double kCutArcTol = 1e-12;
// The cut angle of a crossing p of the arc (centre, start angle start).
inline double CutArcAngle(double start, const CDPoint& centre, const CDPoint& p) {
  return CutArcOnSweep(start, NormalizeAngle(MyAtan(&centre, &p)));
}
// Neighbouring cut angles closer than this (about 0.1 mm along an arc of
// radius r) make no piece.
inline double CutArcGap(double r) {
  const double gap = r > 0 ? 0.0001 / r : 1e-6;
  return gap < 1e-6 ? 1e-6 : (gap > 0.0001 ? 0.0001 : gap);
}

// ---- The arithmetic of the arc's measures and crossings ----
//
// GetStart, GetEnd, GetKoArea, GetLength, Juushin and the crossings work
// through these, and so do the slice formulas, which take the ends of
// neighbouring slices' bases once for both: one definition, so that both
// give the same doubles.

// An angle below zero raised by a full turn.
inline double ArcRaisedAngle(double angle) { return angle < 0 ? angle + FULL_TURN : angle; }

// Whether the counterclockwise sweep start..end contains the angle; start >=
// end means the sweep passes through 0.
inline bool ArcSweepContains(double start, double end, double angle) {
  if (start < end) return start <= angle && angle <= end;
  return start <= angle || angle <= end;
}

// The angle the arc sweeps from its start to its end (a full turn added when
// the end angle is the smaller).
inline double ArcSweep(const CArc& arc) {
  double theta = arc.m_end - arc.m_start;
  if (theta < 0) theta += FULL_TURN;
  return theta;
}

// The area between the arc and its chord.
inline double ArcSegmentArea(const CArc& arc) {
  const double theta = ArcSweep(arc);
  const double r2 = arc.m_radius * arc.m_radius;
  return r2 * theta / 2 - r2 * std::sin(theta / 2) * std::cos(theta / 2);
}

// The length of the arc: its normalised end angle less its normalised start
// angle, a full turn added when negative. An angle within 0 and the full turn
// is its own NormalizeAngle and is taken as it is.
inline double ArcLength(const CArc& arc) {
  auto normal = [](double a) { return a >= 0 && a <= FULL_TURN ? a : NormalizeAngle(a); };
  double theta = normal(arc.m_end) - normal(arc.m_start);
  if (theta < 0) theta += FULL_TURN;
  return arc.m_radius * theta;
}

// An end of an arc: the cosine and sine of its angle and its point.
struct ArcEnd {
  double cos = 0, sin = 0;
  CDPoint p;
};
inline ArcEnd ArcEndAt(const CArc& arc, double angle) {
  ArcEnd e;
  e.cos = std::cos(angle);
  e.sin = std::sin(angle);
  e.p = ArcPoint(arc.m_center, arc.m_radius, e.cos, e.sin);
  return e;
}
struct ArcEnds {
  ArcEnd start, end;
};
inline ArcEnds ArcEndsOf(const CArc& arc) { return {ArcEndAt(arc, arc.m_start), ArcEndAt(arc, arc.m_end)}; }

// The leftmost, rightmost, lowest and highest point of an arc (into
// out[0..3]) from its ends (ArcEndsOf): the candidates are the points of the
// circle at 0, pi/2, pi and 3pi/2 that the sweep passes and the two ends, in
// that order, the first of equal ones kept. For angles already raised to
// non-negative (CArc::GetMinMax raises them first): the one choice of
// GetMinMax and of the circle search's own extents.
inline void ArcExtremePoints(const CArc& arc, const ArcEnds& ends, CDPoint out[4]) {
  const double s = arc.m_start, e = arc.m_end;
  const double cx = arc.m_center.x, cy = arc.m_center.y, r = arc.m_radius;
  CDPoint c[6];
  int n = 0;
  if (s >= e) c[n++] = CDPoint(cx + r, cy);
  if (ArcSweepContains(s, e, QUARTER_TURN)) c[n++] = CDPoint(cx, cy + r);
  if (ArcSweepContains(s, e, HALF_TURN)) c[n++] = CDPoint(cx - r, cy);
  if (ArcSweepContains(s, e, THREE_QUARTER_TURN)) c[n++] = CDPoint(cx, cy - r);
  c[n++] = ends.start.p;
  c[n++] = ends.end.p;
  int left = 0, right = 0, low = 0, high = 0;
  for (int i = 1; i < n; ++i) {
    if (c[i].x < c[left].x) left = i;
    if (c[i].x > c[right].x) right = i;
    if (c[i].y < c[low].y) low = i;
    if (c[i].y > c[high].y) high = i;
  }
  out[0] = c[left];
  out[1] = c[right];
  out[2] = c[low];
  out[3] = c[high];
}

// CArc::GetMinMax for all four at once, for an arc neither of whose angles
// is negative (which the raising GetMinMax does first leaves as it is);
// false (out untouched) otherwise.
inline bool ArcExtremes(const CArc& arc, const ArcEnds& ends, CDPoint out[4]) {
  if (!(arc.m_start >= 0 && arc.m_end >= 0)) return false;
  ArcExtremePoints(arc, ends, out);
  return true;
}

// The centroid of the segment of an arc sweeping theta, on its bisecting
// radius at 4 r sin^3(theta/2) / (3 (theta - sin theta)).
inline CDPoint ArcCentroidOnBisector(const CArc& arc, double theta) {
  const double r = arc.m_radius;
  const double half = theta / 2;
  const double sh = std::sin(half);
  const double g = 4 * r * sh * sh * sh / (3 * (theta - std::sin(theta)));
  const double phi = arc.m_start + half;
  return CDPoint(arc.m_center.x + g * std::cos(phi), arc.m_center.y + g * std::sin(phi));
}

// The centroid of the area between the arc and its chord, from the arc's
// ends (ArcEndsOf). Half a turn or more: the chord passes through or beyond
// the centre, so the ray from the centre through the chord's midpoint no
// longer points to the arc (nor exists at all for a half circle); the
// centroid is then taken on the bisecting radius, which for a shorter arc is
// the distance worked out from the chord.
inline CDPoint ArcCentroid(const CArc& arc, const ArcEnds& ends) {
  const double r = arc.m_radius;
  const double theta = ArcSweep(arc);
  if (theta >= HALF_TURN) return ArcCentroidOnBisector(arc, theta);
  const CDPoint m((ends.start.p.x + ends.end.p.x) / 2, (ends.start.p.y + ends.end.p.y) / 2);
  const double dist = Hypot(&arc.m_center, &m);
  if (r - dist < 0.0001) return m;
  if (dist < 1e-9) return ArcCentroidOnBisector(arc, theta);
  const double sector = r * r * theta / 2;
  const double q = r * r - dist * dist;
  const double triangle = std::sqrt(q) * dist;
  if (!(sector > triangle)) return m;
  const double g = (2.0 / 3.0) * std::pow(q, 1.5) / (sector - triangle);
  // The point at g from the centre towards m (OnLineP's steps, m at dist).
  const double cx = arc.m_center.x, cy = arc.m_center.y;
  return CDPoint(cx + (m.x - cx) * g / dist, cy + (m.y - cy) * g / dist);
}

// Where the direction (dx, dy) from the centre, below it (dy < 0), lies on a
// lower-half sweep (start at about pi or beyond, end up to about 2 pi, or end
// 0 for a sweep to 2 pi) by the cross products with the directions of the
// ends (ends), when it is clear of both by far more than any rounding: 1 on
// the sweep, 0 off it, -1 too near an end to tell (the angle must then be
// worked out). end is the sweep's end angle.
inline int ArcSideOfEnds(const ArcEnds& ends, double end, double dx, double dy) {
  // |v| sin(angle - end angle); angles a thousand-millionth of a radian
  // apart are far beyond the rounding of the products and of the angle's
  // own working out (and the full turn's last digits).
  const double margin = 1e-9 * (std::fabs(dx) + std::fabs(dy));
  if (!(margin > 0)) return -1;
  const double fromStart = ends.start.cos * dy - ends.start.sin * dx;
  if (fromStart < -margin) return 0;
  if (fromStart <= margin) return -1;
  if (end == 0) return 1;
  const double toEnd = ends.end.cos * dy - ends.end.sin * dx;
  if (toEnd > margin) return 0;
  if (toEnd >= -margin) return -1;
  return 1;
}

// Whether the point p of the arc's circle lies on the arc's sweep (start and
// end: its angles raised to non-negative, ArcRaisedAngle). A point clearly
// above the centre lies at an angle below pi by far more than any rounding:
// off an arc that starts at pi or beyond and does not pass angle 0 (every arc
// of a slip circle's lower half), without working the angle out. Below the
// centre of such an arc with both ends within the full turn, endsOf(start,
// end) may give the directions of the ends (a const ArcEnds*, null for none)
// for ArcSideOfEnds to decide; else the angle of p decides.
template <class EndsOf>
inline bool ArcSweepHolds(const CArc& arc, double start, double end, const CDPoint& p, EndsOf endsOf) {
  const double cx = arc.m_center.x, cy = arc.m_center.y, r = arc.m_radius;
  constexpr double kNearlyPi = 3.1415926535;
  const bool lowerArc = r > 0 && start >= kNearlyPi && (start < end || end == 0);
  const double dy = p.y - cy;
  if (lowerArc && dy > 1e-9 * r) return false;
  if (lowerArc && dy < 0 && start <= FULL_TURN && (end == 0 || end <= FULL_TURN)) {
    if (const ArcEnds* ends = endsOf(start, end)) {
      const int side = ArcSideOfEnds(*ends, end, p.x - cx, dy);
      if (side >= 0) return side == 1;
    }
  }
  return ArcSweepContains(start, end, ArcRaisedAngle(std::atan2(dy, p.x - cx)));
}

// No directions of the ends: the angle decides every point.
inline const ArcEnds* ArcNoEnds(double, double) { return nullptr; }

// The crossings p1 and p2 of a line with the arc's circle that lie on the
// segment (on1, on2) and on the arc's sweep (ArcSweepHolds with endsOf):
// their number, the first of them in first (else p2), p2 in second.
template <class EndsOf>
inline int ArcCrossingsOnSweep(const CArc& arc, const CDPoint& p1, const CDPoint& p2, bool on1, bool on2,
                               EndsOf endsOf, CDPoint& first, CDPoint& second) {
  const double start = ArcRaisedAngle(arc.m_start), end = ArcRaisedAngle(arc.m_end);
  const bool ok1 = on1 && ArcSweepHolds(arc, start, end, p1, endsOf);
  const bool ok2 = on2 && ArcSweepHolds(arc, start, end, p2, endsOf);
  first = ok1 ? p1 : p2;
  second = p2;
  return (ok1 ? 1 : 0) + (ok2 ? 1 : 0);
}

// The two points where the vertical probe from (x, -10000) to (x, 10000)
// meets the arc's circle, lower first, as CrossAL works them out for that
// segment (x and the centre finite); false when the probe misses the circle.
inline bool ArcProbePoints(const CArc& arc, double x, CDPoint& p1, CDPoint& p2) {
  const double cx = arc.m_center.x, cy = arc.m_center.y, r = arc.m_radius;
  constexpr double kProbe = 10000;
  // vx = 0, vy = len = 20000 exactly. A product with vx is a zero, which
  // leaves a sum as it is and only the sign of a difference, which the
  // absolute value drops.
  const double vx = 0, vy = 2 * kProbe, len = 2 * kProbe;
  const double dist = std::fabs(vy * (cx - x) / len);
  if (dist > r) return false;
  const double h = vy * (cy + kProbe) / len;
  const CDPoint foot(x + h / len * vx, -kProbe + h / len * vy);
  const double w = std::sqrt(r * r - dist * dist);
  p1 = CDPoint(foot.x - w / len * vx, foot.y - w / len * vy);
  p2 = CDPoint(foot.x + w / len * vx, foot.y + w / len * vy);
  return true;
}

// The angle (0..2 pi) of the lower crossing of the vertical at x with the
// arc's circle, one end of TrimCopy; false when x lies off the circle.
inline bool ArcLowerAngleAt(const CArc& arc, double x, double& angle) {
  const double cx = arc.m_center.x, cy = arc.m_center.y, r = arc.m_radius;
  const double e = std::fabs(x - cx);
  if (e - r > 1e-8) return false;
  const double q = r * r - e * e;
  const double y = cy - (q > 0 ? std::sqrt(q) : 0.0);
  angle = NormalizeAngle(std::atan2(y - cy, x - cx));
  return true;
}

// CArc::CrossVertical's steps, the sweep decided as ArcCrossingsOnSweep does
// with endsOf: CrossAL's numbers for a = (x, -10000), b = (x, 10000), tol 0.
// Abscissae and centres that are not numbers take CrossAL itself.
template <class EndsOf>
inline int ArcCrossVertical(const CArc& arc, double x, EndsOf endsOf, CDPoint& first, CDPoint& second) {
  constexpr double kProbe = 10000;
  if (!std::isfinite(x) || !std::isfinite(arc.m_center.x) || !std::isfinite(arc.m_center.y)) {
    const CDPoint lo(x, -kProbe), hi(x, kProbe);
    return arc.CrossAL(&lo, &hi, first, second, 0);
  }
  CDPoint p1, p2;
  if (!ArcProbePoints(arc, x, p1, p2)) return -1;
  // On the segment: within its height (off it only at an end, which is
  // within the height too).
  auto onSegment = [](const CDPoint& p) { return -kProbe <= p.y && p.y <= kProbe; };
  return ArcCrossingsOnSweep(arc, p1, p2, onSegment(p1), onSegment(p2), endsOf, first, second);
}
