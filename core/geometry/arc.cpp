#include "core/geometry/arc.h"

#include <cmath>
#include <utility>

#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/geometry/plane_geometry.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"

namespace {

constexpr double kDegToRad = HALF_TURN / 180.0;

double ToRadians(double angle, bool degrees) { return degrees ? angle * kDegToRad : angle; }

// A line on which the centre of a construction lies: y = slope * x + intercept,
// or x = constant when vertical.
struct CentreLine {
  bool vertical = false;
  double x = 0;
  double slope = 0;
  double intercept = 0;
};

CentreLine VerticalLine(double x) {
  CentreLine l;
  l.vertical = true;
  l.x = x;
  return l;
}

// The line through p perpendicular to the direction (dx, dy); dy must not be 0.
CentreLine NormalThrough(const CDPoint& p, double dx, double dy) {
  CentreLine l;
  l.slope = -dx / dy;
  l.intercept = p.y - l.slope * p.x;
  return l;
}

// The crossing of the two lines. False for parallel lines, and for lines so
// nearly parallel or steep that the crossing does not come out as a number.
bool CrossCentreLines(const CentreLine& l1, const CentreLine& l2, double& cx, double& cy) {
  if (l1.vertical && l2.vertical) return false;
  if (l1.vertical) {
    cx = l1.x;
    cy = l2.slope * cx + l2.intercept;
  } else if (l2.vertical) {
    cx = l2.x;
    cy = l1.slope * cx + l1.intercept;
  } else {
    double s1 = l1.slope, s2 = l2.slope;
    if (std::fabs(std::fabs(s1) - std::fabs(s2)) < 1e-6 && s1 * s2 > 0) return false;
    cx = (l2.intercept - l1.intercept) / (s1 - s2);
    cy = s1 * cx + l1.intercept;
  }
  return std::isfinite(cx) && std::isfinite(cy);
}

CDPoint Midpoint(const CDPoint& a, const CDPoint& b) { return CDPoint((a.x + b.x) / 2, (a.y + b.y) / 2); }

// The perpendicular bisector of a-b; vertical when a and b are at one height.
CentreLine Bisector(const CDPoint& a, const CDPoint& b) {
  CDPoint m = Midpoint(a, b);
  if (a.y == b.y) return VerticalLine(m.x);
  return NormalThrough(m, b.x - a.x, b.y - a.y);
}

// Start and end angles such that the counterclockwise sweep from the start
// to the end contains the direction m; a and b are the angles of the ends.
void OrderAngles(double a, double m, double b, double& start, double& end) {
  if (a > b) std::swap(a, b);
  if (a > m || m > b) std::swap(a, b);
  start = NormalizeAngle(a);
  end = NormalizeAngle(b);
}

// Hypot(&p, &q) <= tol: a component beyond tol puts the distance beyond it.
bool Within(const CDPoint& p, const CDPoint& q, double tol) {
  if (std::fabs(q.x - p.x) > tol || std::fabs(q.y - p.y) > tol) return false;
  return Hypot(&p, &q) <= tol;
}

// Adds full turns while the angle is negative. An angle many turns below
// zero is first reduced in one step, so the loop stays short; one that is
// not a number is returned as it is.
double RaisedToNonNegative(double angle) {
  if (!std::isfinite(angle)) return angle;
  if (angle < -1000 * FULL_TURN) angle = std::fmod(angle, FULL_TURN);
  while (angle < 0) angle += FULL_TURN;
  return angle;
}

// The directions of the ends of a lower-half sweep start..end (raised angles),
// for ArcSweepHolds: kept for a few sweeps, so that an arc asked about twice
// has them worked out for the later questions (a slip surface is asked at
// every slice boundary); null on the first question about a sweep, which the
// angle then decides.
const ArcEnds* KeptEnds(double start, double end) {
  struct Sweep {
    double start = 0, end = 0;
    ArcEnds ends;
    bool ready = false;
  };
  constexpr int kKept = 4;
  [[gnu::tls_model("initial-exec")]] static thread_local Sweep kept[kKept];
  [[gnu::tls_model("initial-exec")]] static thread_local int nextSlot = 0;
  Sweep* found = nullptr;
  for (Sweep& k : kept)
    if (k.start == start && k.end == end) found = &k;
  if (!found) {
    Sweep& k = kept[nextSlot];
    nextSlot = (nextSlot + 1) % kKept;
    k = Sweep{start, end, ArcEnds{}, false};
    return nullptr;
  }
  if (!found->ready) {
    found->ends.start.cos = std::cos(start);
    found->ends.start.sin = std::sin(start);
    found->ends.end.cos = std::cos(end);
    found->ends.end.sin = std::sin(end);
    found->ready = true;
  }
  return &found->ends;
}

}  // namespace

CArc::CArc(CPoint center, double r, double start, double end, bool degrees)
    : CArc(CDPoint(center), r, start, end, degrees) {}

CArc::CArc(CDPoint center, double r, double start, double end, bool degrees)
    : CArc(center.x, center.y, r, start, end, degrees) {}

CArc::CArc(double x, double y, double r, double start, double end, bool degrees)
    : m_center(x, y), m_radius(r), m_start(ToRadians(start, degrees)), m_end(ToRadians(end, degrees)) {}

CArc::CArc(const CArc* src) : CArc(*src) {}

CArc* CArc::Copy() const { return new CArc(*this); }

CArc* CArc::TrimCopy(double x1, double x2) const {
  double start = 0, end = 0;
  if (!ArcLowerAngleAt(*this, x1, start) || !ArcLowerAngleAt(*this, x2, end)) return nullptr;
  CArc* arc = new CArc(*this);
  arc->m_start = start;
  arc->m_end = end;
  return arc;
}

bool CArc::Set3P(const CDPoint* p1, const CDPoint* p2, const CDPoint* p3) {
  if (!p1 || !p2 || !p3) return false;
  if (p1->y == p2->y && p2->y == p3->y) return false;
  if (p1->x == p2->x && p2->x == p3->x) return false;
  double cx = 0, cy = 0;
  if (!CrossCentreLines(Bisector(*p1, *p2), Bisector(*p2, *p3), cx, cy)) return false;
  m_center.x = cx;
  m_center.y = cy;
  m_radius = Hypot(p1, &m_center);
  OrderAngles(MyAtan(&m_center, p1), MyAtan(&m_center, p2), MyAtan(&m_center, p3), m_start, m_end);
  return true;
}

bool CArc::Set1L1P(const CDPoint* a, const CDPoint* b, const CDPoint* c) {
  if (!a || !b || !c) return false;
  if (a->y == b->y && b->y == c->y) return false;
  if (a->x == b->x && b->x == c->x) return false;
  // The normal to a-b at b, and the bisector of b-c.
  CentreLine normal = a->y == b->y ? VerticalLine(b->x) : NormalThrough(*b, b->x - a->x, b->y - a->y);
  double cx = 0, cy = 0;
  if (!CrossCentreLines(normal, Bisector(*b, *c), cx, cy)) return false;
  m_center.x = cx;
  m_center.y = cy;
  m_radius = Hypot(b, &m_center);
  CDPoint mbc = Midpoint(*b, *c);
  OrderAngles(MyAtan(&m_center, b), MyAtan(&m_center, &mbc), MyAtan(&m_center, c), m_start, m_end);
  return true;
}

bool CArc::Set2L(const CDPoint* a, const CDPoint* b, const CDPoint* c, const CDPoint* d, int mode) {
  if (mode == 2) return a && b && c && Set1L1P(a, b, c);
  if (mode == 3) return b && c && d && Set1L1P(d, c, b);
  if (!a || !b || !c || !d) return false;
  if (a->y == b->y && b->y == c->y) return false;
  if (a->x == b->x && b->x == c->x) return false;

  // The corner where the two lines meet. Parallel lines and zero-length
  // lines have no corner and no fillet.
  CDPoint corner;
  if (CrossLL(0, a, b, c, d, corner) == -1) return false;

  // Tangent points at equal distance from the corner.
  CDPoint t1, t2, measured;
  if (mode == 0) {
    if (corner == *d) return false;  // no direction from the corner along c-d
    t1 = *b;
    OnLineP(&corner, d, Hypot(&corner, b), t2);
    measured = t2;
  } else {
    if (corner == *a) return false;  // no direction from the corner along a-b
    t2 = *c;
    OnLineP(&corner, a, Hypot(&corner, c), t1);
    measured = t1;
  }

  // The normals to both lines at the tangent points. Their directions are
  // those of the lines themselves, which stay defined when a tangent point
  // falls on a line's far vertex.
  CentreLine n1 = a->y == b->y ? VerticalLine(t1.x) : NormalThrough(t1, b->x - a->x, b->y - a->y);
  CentreLine n2 = d->y == c->y ? VerticalLine(t2.x) : NormalThrough(t2, c->x - d->x, c->y - d->y);
  double cx = 0, cy = 0;
  if (!CrossCentreLines(n1, n2, cx, cy)) return false;
  m_center.x = cx;
  m_center.y = cy;
  m_radius = Hypot(&m_center, &measured);
  OrderAngles(MyAtan(&m_center, &t1), MyAtan(&m_center, &corner), MyAtan(&m_center, &t2), m_start, m_end);
  return true;
}

bool CArc::Set2PR(const CDPoint* p, const CDPoint* q, double r, bool upper) {
  if (!p || !q) return false;
  double d = Hypot(p, q);
  if (r == 0 || d == 0 || 2 * r < d) return false;

  CDPoint m = Midpoint(*p, *q);
  double k = std::sqrt(r * r - (d / 2) * (d / 2));
  double theta = MyAtan(p, q) + QUARTER_TURN;
  CDPoint offset(k * std::cos(theta), k * std::sin(theta));
  CDPoint c1 = m + offset;
  CDPoint c2 = m - offset;
  CDPoint center;
  if (upper)
    center = c1.y < c2.y ? c2 : c1;
  else
    center = c2.y < c1.y ? c2 : c1;

  double alpha = NormalizeAngle(MyAtan(&center, p));
  double beta = NormalizeAngle(MyAtan(&center, q));
  CDPoint midAB = CArc(center, r, alpha, beta).GetMid(0.5);
  CDPoint midBA = CArc(center, r, beta, alpha).GetMid(0.5);
  m_center.x = center.x;
  m_center.y = center.y;
  m_radius = r;
  if (midAB.y < midBA.y) {
    m_start = alpha;
    m_end = beta;
  } else {
    m_start = beta;
    m_end = alpha;
  }
  return true;
}

void CArc::SetParam(const CDPoint* center, double r, double start, double end) {
  m_center.x = center->x;
  m_center.y = center->y;
  m_radius = r;
  m_start = start;
  m_end = end;
}

void CArc::Draw(ViewInf* view, bool radii) const {
  if (!view || !view->m_pDC) return;
  CDC* dc = view->m_pDC;
  const double cx = m_center.x, cy = m_center.y, r = m_radius;
  CDPoint topLeft(cx - r, cy + r), bottomRight(cx + r, cy - r);
  CDPoint start = GetStart(), end = GetEnd();
  CPoint A = view->LPtoDP(&topLeft);
  CPoint B = view->LPtoDP(&bottomRight);
  CPoint S = view->LPtoDP(&start);
  CPoint E = view->LPtoDP(&end);
  if (S != E) dc->Arc(A.x, A.y, B.x + 1, B.y + 1, S.x, S.y, E.x, E.y);
  if (radii) {
    CPen pen(PS_DOT, 1, RGB(255, 0, 0));
    CPen* old = dc->SelectObject(&pen);
    CPoint C = view->LPtoDP(&m_center);
    // Each stops at a slip's letter written before it.
    DrawViewRadius(dc, S, C);
    DrawViewRadius(dc, C, E);
    dc->SelectObject(old);
  }
}

CDPoint CArc::GetStart() const { return ArcEndAt(*this, m_start).p; }

CDPoint CArc::GetEnd() const { return ArcEndAt(*this, m_end).p; }

CDPoint CArc::GetMid(double t) const {
  double end = m_start >= m_end ? m_end + FULL_TURN : m_end;
  double phi = m_start + t * (end - m_start);
  return ArcPoint(m_center, m_radius, std::cos(phi), std::sin(phi));
}

bool CArc::IsSameGroup(const CArc* other) const {
  if (!other) return false;
  return (m_center == other->m_center) && std::fabs(m_radius - other->m_radius) <= 0.00001;
}

bool CArc::CrossLinePoints(const CDPoint* a, const CDPoint* b, double tol, CDPoint& p1, CDPoint& p2, bool& on1,
                           bool& on2) const {
  if (*a == *b) return false;
  const double cx = m_center.x, cy = m_center.y, r = m_radius;
  const double vx = b->x - a->x, vy = b->y - a->y;
  const double len = std::sqrt(vx * vx + vy * vy);
  // Distance of the centre from the line.
  const double dist = std::fabs((vx * (cy - a->y) - vy * (cx - a->x)) / len);
  if (dist > r) return false;

  const double h = (vx * (cx - a->x) + vy * (cy - a->y)) / len;
  const CDPoint foot(a->x + h / len * vx, a->y + h / len * vy);
  const double w = std::sqrt(r * r - dist * dist);
  p1 = CDPoint(foot.x - w / len * vx, foot.y - w / len * vy);
  p2 = CDPoint(foot.x + w / len * vx, foot.y + w / len * vy);

  // Within the segment's range along its longer axis, or at an end within
  // tol (the range is tested first: it is cheaper and mostly decides).
  auto onSegment = [&](const CDPoint& p) {
    const bool inRange = std::fabs(vy) >= std::fabs(vx)
                             ? std::fmin(a->y, b->y) <= p.y && p.y <= std::fmax(a->y, b->y)
                             : std::fmin(a->x, b->x) <= p.x && p.x <= std::fmax(a->x, b->x);
    return inRange || Within(p, *a, tol) || Within(p, *b, tol);
  };
  on1 = onSegment(p1);
  on2 = onSegment(p2);
  return true;
}

int CArc::CrossAL(const CDPoint* a, const CDPoint* b, CDPoint& first, CDPoint& second, double tol) const {
  CDPoint p1, p2;
  bool on1 = false, on2 = false;
  if (!CrossLinePoints(a, b, tol, p1, p2, on1, on2)) return -1;
  return ArcCrossingsOnSweep(*this, p1, p2, on1, on2, ArcNoEnds, first, second);
}

int CArc::CrossVertical(double x, CDPoint& first, CDPoint& second) const {
  return ArcCrossVertical(*this, x, KeptEnds, first, second);
}

double CArc::GetKoArea() const { return ArcSegmentArea(*this); }

double CArc::GetLength() const { return ArcLength(*this); }

CDPoint CArc::Juushin() const { return ArcCentroid(*this, ArcEndsOf(*this)); }

CDPoint CArc::GetMinMax(int which) {
  m_start = RaisedToNonNegative(m_start);
  m_end = RaisedToNonNegative(m_end);
  CDPoint extremes[4];
  ArcExtremePoints(*this, ArcEndsOf(*this), extremes);
  return extremes[which >= 1 && which <= 3 ? which : 0];
}
