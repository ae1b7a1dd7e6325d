#include "core/geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/arrays.h"

namespace {

constexpr double kVerticalLP = 1e-10;  // CrossLP: a line this close to vertical or horizontal is taken as such
constexpr double kVerticalLL = 1e-8;   // CrossLL: nearly vertical segment
constexpr double kParallelLL = 1e-6;   // CrossLL: slopes this close are parallel
constexpr double kSameDistance = 1e-11;  // NearDist

// Beyond this many turns NormalizeAngle reduces in one step.
constexpr double kRepeatLimit = 1024.0 * FULL_TURN;

// Strict range test: lo < v < hi over the two bounds in either order.
bool Between(double v, double b1, double b2) { return std::min(b1, b2) < v && v < std::max(b1, b2); }

// Whether p, the crossing of the carrying lines, lies on segment ab. other1
// and other2 are the ends of the other segment, whose exact orientation picks
// the coordinate tested when p is not within tol of an end.
bool OnSegment(double tol, const CDPoint& a, const CDPoint& b, const CDPoint& other1, const CDPoint& other2,
               const CDPoint& p) {
  if (IsNearerThan(p.x - a.x, p.y - a.y, tol) || IsNearerThan(p.x - b.x, p.y - b.y, tol)) return true;
  bool useX;
  if (other1.x == other2.x)
    useX = true;
  else if (other1.y == other2.y)
    useX = false;
  else
    useX = std::fabs(a.x - b.x) > std::fabs(a.y - b.y);
  return useX ? Between(p.x, a.x, b.x) : Between(p.y, a.y, b.y);
}

template <class At>
double PolygonArea(int n, At at) {
  if (n < 3) return 0.0;
  double sum = 0.0;
  for (int i = 0; i < n - 1; i++) {
    const CDPoint& p = at(i);
    const CDPoint& q = at(i + 1);
    sum += (p.y + q.y) * (p.x - q.x);
  }
  const CDPoint& last = at(n - 1);
  const CDPoint& first = at(0);
  if (last != first) sum += (last.y + first.y) * (last.x - first.x);
  return sum / 2.0;
}

}  // namespace

double MyAtan(const CDPoint* a, const CDPoint* b) { return std::atan2(b->y - a->y, b->x - a->x); }

double Hypot(CDPoint a, CDPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

double Hypot(const CDPoint* a, const CDPoint* b) { return std::hypot(b->x - a->x, b->y - a->y); }

int CrossLP(const CDPoint* a, const CDPoint* b, const CDPoint* p, CDPoint& foot) {
  double dx = b->x - a->x;
  if (std::fabs(dx) < kVerticalLP) {
    foot.x = a->x;
    foot.y = p->y;
    return Between(foot.y, a->y, b->y) ? 1 : 0;
  }
  double dy = b->y - a->y;
  if (std::fabs(dy) < kVerticalLP) {
    foot.x = p->x;
    foot.y = a->y;
  } else {
    double m = dy / dx;
    double n = -1.0 / m;
    double c = a->y - m * a->x;
    double fx = (p->y - n * p->x - c) / (m - n);
    foot.x = fx;
    foot.y = c + m * fx;
  }
  return Between(foot.x, a->x, b->x) ? 1 : 0;
}

double GetDistLP(const CDPoint* a, const CDPoint* b, const CDPoint* p) {
  CDPoint foot;
  CrossLP(a, b, p, foot);
  return Hypot(p, &foot);
}

int IsPointInVect(double tol, const CDPoint* a, const CDPoint* b, const CDPoint* p) {
  if (Hypot(a, p) < tol || Hypot(b, p) < tol) return 1;
  if (Between(p->x, a->x, b->x)) return 1;
  if (Between(p->y, a->y, b->y)) return 1;
  return 0;
}

int CrossLL(double tol, const CDPoint* a, const CDPoint* b, const CDPoint* c, const CDPoint* d, CDPoint& p) {
  // Degenerate segments and shared end points.
  if (*a == *b || *c == *d) return -1;
  if (*a == *c || *a == *d) {
    p = *a;
    return tol != 0 ? 3 : 0;
  }
  if (*b == *c || *b == *d) {
    p = *b;
    return tol != 0 ? 3 : 0;
  }
  // Both exactly vertical or both exactly horizontal, or both nearly vertical.
  if ((a->x == b->x && c->x == d->x) || (a->y == b->y && c->y == d->y)) return -1;
  const bool abSteep = std::fabs(a->x - b->x) < kVerticalLL;
  const bool cdSteep = std::fabs(c->x - d->x) < kVerticalLL;
  if (abSteep && cdSteep) return -1;

  // The crossing of the carrying lines.
  CDPoint q;
  if (abSteep) {
    double m = (d->y - c->y) / (d->x - c->x);
    q.x = a->x;
    q.y = (c->y - m * c->x) + m * q.x;
  } else if (cdSteep) {
    double m = (b->y - a->y) / (b->x - a->x);
    q.x = c->x;
    q.y = (a->y - m * a->x) + m * q.x;
  } else {
    double m1 = (b->y - a->y) / (b->x - a->x);
    double m2 = (d->y - c->y) / (d->x - c->x);
    if (std::fabs(std::fabs(m1) - std::fabs(m2)) < kParallelLL && m1 * m2 > 0) return -1;
    double k1 = a->y - m1 * a->x;
    double k2 = c->y - m2 * c->x;
    q.x = (k2 - k1) / (m1 - m2);
    q.y = k1 + m1 * q.x;
  }
  if (a->y == b->y)
    q.y = a->y;
  else if (c->y == d->y)
    q.y = c->y;

  p.x = q.x;
  p.y = q.y;
  int result = 0;
  if (OnSegment(tol, *a, *b, *c, *d, q)) result += 1;
  if (OnSegment(tol, *c, *d, *a, *b, q)) result += 2;
  return result;
}

double GetSubAngle(const CDPoint* o, const CDPoint* p1, const CDPoint* p2) {
  double angle = MyAtan(o, p1) - MyAtan(o, p2);
  if (angle < 0) angle += FULL_TURN;
  return angle;
}

double CoordArea(const CDPoint* points, int n) {
  return PolygonArea(n, [points](int i) -> const CDPoint& { return points[i]; });
}

double CoordArea(CDPoint* const* points, int n) {
  return PolygonArea(n, [points](int i) -> const CDPoint& { return *points[i]; });
}

int OnLineP(const CDPoint* a, const CDPoint* b, double dist, CDPoint& p) {
  double len = Hypot(a, b);
  if (len == 0) {
    // No direction: the only point at a distance from a is a itself.
    p.x = a->x;
    p.y = a->y;
    return dist == 0 ? 1 : 0;
  }
  p.x = a->x + (b->x - a->x) * dist / len;
  p.y = a->y + (b->y - a->y) * dist / len;
  return (0 <= dist && dist <= len) ? 1 : 0;
}

CDPoint StretchPrimitive(const CDPoint* a, const CDPoint* b, double len) {
  if (*a == *b) return CDPoint(b);
  double l = Hypot(a, b);
  return CDPoint(b->x + (b->x - a->x) * len / l, b->y + (b->y - a->y) * len / l);
}

unsigned int NearDist(const CDPoint* o, const CDPoint* p1, const CDPoint* p2, double& d1, double& d2) {
  d1 = Hypot(o, p1);
  d2 = Hypot(o, p2);
  if (std::fabs(d1 - d2) < kSameDistance) return 0;
  return d1 >= d2 ? 2 : 1;
}

unsigned int NearDist(const CDPoint* o, const CDPoint* p1, const CDPoint* p2) {
  double d1, d2;
  return NearDist(o, p1, p2, d1, d2);
}

CDPoint GetUnitVector(double angle) { return CDPoint(std::cos(angle), std::sin(angle)); }

double NormalizeAngle(double angle) {
  // NaN and the infinities have no direction: handed back as they came.
  if (!std::isfinite(angle)) return angle;
  // Far outside a few turns one step of the remainder brings the value near
  // the range; the loops below then settle it as for any other value.
  if (std::fabs(angle) > kRepeatLimit) angle = std::fmod(angle, FULL_TURN);
  while (angle < 0) angle += FULL_TURN;
  while (angle > FULL_TURN) angle -= FULL_TURN;
  return angle;
}

void SortDouble(std::vector<double>& values) {
  if (std::any_of(values.begin(), values.end(), [](double v) { return std::isnan(v); })) {
    // NaN orders with nothing: keep the exchange order, which leaves it alone.
    const size_t n = values.size();
    for (size_t i = 0; i + 1 < n; i++)
      for (size_t j = i + 1; j < n; j++)
        if (values[j] < values[i]) std::swap(values[i], values[j]);
  } else {
    std::sort(values.begin(), values.end());
  }
}

void SortDouble(CPtrArray* list) {
  if (list == nullptr) return;
  const int n = list->GetSize();
  if (n < 2) return;
  std::vector<double> values(static_cast<size_t>(n));
  for (int i = 0; i < n; i++) values[static_cast<size_t>(i)] = *static_cast<double*>(list->GetAt(i));
  SortDouble(values);
  for (int i = 0; i < n; i++) *static_cast<double*>(list->GetAt(i)) = values[static_cast<size_t>(i)];
}
