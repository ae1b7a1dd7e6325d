#include "core/geometry/arc.h"

#include <cmath>
#include <utility>

#include "core/case/view_inf.h"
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

double RaisedIfNegative(double angle) { return angle < 0 ? angle + FULL_TURN : angle; }

// Adds full turns while the angle is negative. An angle many turns below
// zero is first reduced in one step, so the loop stays short; one that is
// not a number is returned as it is.
double RaisedToNonNegative(double angle) {
  if (!std::isfinite(angle)) return angle;
  if (angle < -1000 * FULL_TURN) angle = std::fmod(angle, FULL_TURN);
  while (angle < 0) angle += FULL_TURN;
  return angle;
}

// Whether the counterclockwise sweep start..end contains the angle; start >=
// end means the sweep passes through 0.
bool SweepContains(double start, double end, double angle) {
  if (start < end) return start <= angle && angle <= end;
  return start <= angle || angle <= end;
}

// Whether the direction (dx, dy), below the centre (dy < 0), lies on the
// sweep start..end of a lower-half arc (start at about pi or beyond, end up to
// about 2 pi, or end 0 for a sweep to 2 pi), decided from the cross products
// with the directions of the ends when it is clear of both by far more than
// any rounding: 1 on the sweep, 0 off it, -1 too near an end to tell (the
// angle must then be worked out). The directions of the ends are kept for a
// few sweeps: an arc asked about twice has them worked out for the later
// questions (a slip surface is asked at every slice boundary).
int LowerSweepBySides(double start, double end, double dx, double dy) {
  struct Sweep {
    double start = 0, end = 0;
    double cs = 0, ss = 0, ce = 0, se = 0;
    bool ready = false;
  };
  constexpr int kKept = 4;
  [[gnu::tls_model("initial-exec")]] static thread_local Sweep kept[kKept];
  [[gnu::tls_model("initial-exec")]] static thread_local int nextSlot = 0;
  // Both ends within pi and the full turn, so that an angle of the lower half
  // lies less than half a turn (and the margin) from either.
  constexpr double kHalf = 3.1415926535, kFull = FULL_TURN;
  if (!(start >= kHalf && start <= kFull && (end == 0 || (start < end && end <= kFull)))) return -1;
  Sweep* found = nullptr;
  for (Sweep& k : kept)
    if (k.start == start && k.end == end) found = &k;
  if (!found) {
    Sweep& k = kept[nextSlot];
    nextSlot = (nextSlot + 1) % kKept;
    k = Sweep{start, end};
    return -1;
  }
  if (!found->ready) {
    found->cs = std::cos(start);
    found->ss = std::sin(start);
    found->ce = std::cos(end);
    found->se = std::sin(end);
    found->ready = true;
  }
  // |v| sin(angle - end angle); angles a thousand-millionth of a radian
  // apart are far beyond the rounding of the products and of the angle's
  // own working out (and the full turn's last digits).
  const double margin = 1e-9 * (std::fabs(dx) + std::fabs(dy));
  if (!(margin > 0)) return -1;
  const double fromStart = found->cs * dy - found->ss * dx;
  if (fromStart < -margin) return 0;
  if (fromStart <= margin) return -1;
  if (end == 0) return 1;
  const double toEnd = found->ce * dy - found->se * dx;
  if (toEnd > margin) return 0;
  if (toEnd >= -margin) return -1;
  return 1;
}

// The crossings p1 and p2 of a line with the arc's circle that lie on the
// segment (on1, on2) and on the arc's sweep: their number, the first of them
// in first (else p2), p2 in second. bySides: a lower arc may decide the sweep
// from the sides of its ends' directions (LowerSweepBySides).
int OnArcCrossings(const CArc& arc, const CDPoint& p1, const CDPoint& p2, bool on1, bool on2, bool bySides,
                   CDPoint& first, CDPoint& second) {
  const double cx = arc.m_center.x, cy = arc.m_center.y, r = arc.m_radius;
  const double start = RaisedIfNegative(arc.m_start), end = RaisedIfNegative(arc.m_end);
  // A point of the circle clearly above its centre lies at an angle below
  // pi by far more than any rounding: off an arc that starts at pi or beyond
  // and does not pass angle 0 (every arc of a slip circle's lower half),
  // without working the angle out.
  constexpr double kNearlyPi = 3.1415926535;
  const bool lowerArc = r > 0 && start >= kNearlyPi && (start < end || end == 0);
  auto onArc = [&](const CDPoint& p) {
    const double dy = p.y - cy;
    if (lowerArc && dy > 1e-9 * r) return false;
    if (bySides && lowerArc && dy < 0) {
      const int side = LowerSweepBySides(start, end, p.x - cx, dy);
      if (side >= 0) return side == 1;
    }
    return SweepContains(start, end, RaisedIfNegative(std::atan2(dy, p.x - cx)));
  };
  const bool ok1 = on1 && onArc(p1);
  const bool ok2 = on2 && onArc(p2);
  first = ok1 ? p1 : p2;
  second = p2;
  return (ok1 ? 1 : 0) + (ok2 ? 1 : 0);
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
  const double cx = m_center.x, cy = m_center.y, r = m_radius;
  // The lower crossing of the vertical at x with the circle.
  auto lowY = [&](double x, double& y) {
    double e = std::fabs(x - cx);
    if (e - r > 1e-8) return false;
    double q = r * r - e * e;
    y = cy - (q > 0 ? std::sqrt(q) : 0.0);
    return true;
  };
  double y1 = 0, y2 = 0;
  if (!lowY(x1, y1) || !lowY(x2, y2)) return nullptr;
  CArc* arc = new CArc(*this);
  arc->m_start = NormalizeAngle(std::atan2(y1 - cy, x1 - cx));
  arc->m_end = NormalizeAngle(std::atan2(y2 - cy, x2 - cx));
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
    dc->MoveTo(S);
    dc->LineTo(C);
    dc->LineTo(E);
    dc->SelectObject(old);
  }
}

CDPoint CArc::GetStart() const { return ArcPoint(m_center, m_radius, std::cos(m_start), std::sin(m_start)); }

CDPoint CArc::GetEnd() const { return ArcPoint(m_center, m_radius, std::cos(m_end), std::sin(m_end)); }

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
  return OnArcCrossings(*this, p1, p2, on1, on2, false, first, second);
}

int CArc::CrossVertical(double x, CDPoint& first, CDPoint& second) const {
  const double cx = m_center.x, cy = m_center.y, r = m_radius;
  constexpr double kProbe = 10000;
  if (!std::isfinite(x) || !std::isfinite(cx) || !std::isfinite(cy)) {
    const CDPoint lo(x, -kProbe), hi(x, kProbe);
    return CrossAL(&lo, &hi, first, second, 0);
  }
  // CrossAL's numbers for a = (x, -10000), b = (x, 10000): vx = 0, vy = len =
  // 20000 exactly. A product with vx is a zero, which leaves a sum as it is
  // and only the sign of a difference, which the absolute value drops.
  const double vx = 0, vy = 2 * kProbe, len = 2 * kProbe;
  const double dist = std::fabs(vy * (cx - x) / len);
  if (dist > r) return -1;
  const double h = vy * (cy + kProbe) / len;
  const CDPoint foot(x + h / len * vx, -kProbe + h / len * vy);
  const double w = std::sqrt(r * r - dist * dist);
  const CDPoint p1(foot.x - w / len * vx, foot.y - w / len * vy);
  const CDPoint p2(foot.x + w / len * vx, foot.y + w / len * vy);
  // On the segment: within its height (off it only at an end, which is
  // within the height too).
  auto onSegment = [](const CDPoint& p) { return -kProbe <= p.y && p.y <= kProbe; };
  return OnArcCrossings(*this, p1, p2, onSegment(p1), onSegment(p2), true, first, second);
}

double CArc::GetKoArea() const {
  double theta = m_end - m_start;
  if (theta < 0) theta += FULL_TURN;
  double r2 = m_radius * m_radius;
  return r2 * theta / 2 - r2 * std::sin(theta / 2) * std::cos(theta / 2);
}

double CArc::GetLength() const {
  double theta = NormalizeAngle(m_end) - NormalizeAngle(m_start);
  if (theta < 0) theta += FULL_TURN;
  return m_radius * theta;
}

CDPoint CArc::Juushin() const {
  const double r = m_radius;
  double theta = m_end - m_start;
  if (theta < 0) theta += FULL_TURN;
  // Half a turn or more: the chord passes through or beyond the centre, so
  // the ray from the centre through the chord's midpoint no longer points to
  // the arc (nor exists at all for a half circle). The centroid lies on the
  // arc's own bisecting radius at 4 r sin^3(theta/2) / (3 (theta - sin theta)),
  // which for a shorter arc is the distance computed below.
  auto onBisector = [&]() {
    double half = theta / 2;
    double sh = std::sin(half);
    double g = 4 * r * sh * sh * sh / (3 * (theta - std::sin(theta)));
    double phi = m_start + half;
    return CDPoint(m_center.x + g * std::cos(phi), m_center.y + g * std::sin(phi));
  };
  if (theta >= HALF_TURN) return onBisector();

  CDPoint m = Midpoint(GetStart(), GetEnd());
  double dist = Hypot(&m_center, &m);
  if (r - dist < 0.0001) return m;
  if (dist < 1e-9) return onBisector();
  double sector = r * r * theta / 2;
  double q = r * r - dist * dist;
  double triangle = std::sqrt(q) * dist;
  if (!(sector > triangle)) return m;
  double g = (2.0 / 3.0) * std::pow(q, 1.5) / (sector - triangle);
  CDPoint out;
  OnLineP(&m_center, &m, g, out);
  return CDPoint(out.x, out.y);
}

CDPoint CArc::GetMinMax(int which) {
  m_start = RaisedToNonNegative(m_start);
  m_end = RaisedToNonNegative(m_end);
  const double cx = m_center.x, cy = m_center.y, r = m_radius;

  CDPoint candidates[6];
  int n = 0;
  if (m_start >= m_end) candidates[n++] = CDPoint(cx + r, cy);
  if (SweepContains(m_start, m_end, QUARTER_TURN)) candidates[n++] = CDPoint(cx, cy + r);
  if (SweepContains(m_start, m_end, HALF_TURN)) candidates[n++] = CDPoint(cx - r, cy);
  if (SweepContains(m_start, m_end, THREE_QUARTER_TURN)) candidates[n++] = CDPoint(cx, cy - r);
  candidates[n++] = GetStart();
  candidates[n++] = GetEnd();

  CDPoint left = candidates[0], right = candidates[0], low = candidates[0], high = candidates[0];
  for (int i = 1; i < n; ++i) {
    const CDPoint& p = candidates[i];
    if (p.x < left.x) left = p;
    if (p.x > right.x) right = p;
    if (p.y < low.y) low = p;
    if (p.y > high.y) high = p;
  }
  switch (which) {
    case 1: return right;
    case 2: return low;
    case 3: return high;
    default: return left;
  }
}
