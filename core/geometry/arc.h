// The circular arc of the plane geometry: a centre, a radius and a start and
// end angle in radians. The arc runs counterclockwise from the start angle to
// the end angle; when start >= end the sweep passes through angle 0.
//
// Slip circles, the arc parts of working slip surfaces and the arc bases of
// slices carry one. It is a plain value class; its owners store its fields.
#pragma once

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
  // the same numbers worked out without the general segment's steps.
  int CrossVertical(double x, CDPoint& first, CDPoint& second) const;
  // Area between the arc and its chord.
  double GetKoArea() const;
  double GetLength() const;
  // Centroid of the area between the arc and its chord.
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
