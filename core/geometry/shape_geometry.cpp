// CShape: measuring and lookup. Extreme vertices and extents, the height at an
// abscissa and the abscissa at a height, the nearest point on the line, the
// segment a point lies on, lengths, directions and area, pieces of the line,
// walking along it, inside tests for polygons and the shape comparisons.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "core/geometry/numeric_text.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape.h"
#include "platform/core/format.h"

namespace {

// The far side of the not-set range: the start value of minimum searches.
constexpr double kBig = 9e32;
// Degrees from radians with the program's circle constant.
double ToDegrees(double radians) { return radians / HALF_TURN * 180.0; }

// The angle between two directions, in 0 .. half a turn, whichever way round
// the circle the two lie.
double AngleBetween(double a, double b) {
  double d = std::fabs(a - b);
  // Directions of 350 and 10 degrees differ by 340 one way round and by 20 the other; the smaller
  // is kept.
  if (d > HALF_TURN) d = FULL_TURN - d;
  return d;
}

// A working copy of a shape through its own Copy; a plain copy of the
// vertices when its class cannot make one.
std::unique_ptr<CShape> WorkCopy(CShape* s) {
  // The unique_ptr deletes whatever Copy returns. Callers reorder or trim the copy, and the shape
  // itself keeps its vertices as they were.
  CShape* c = s->Copy();
  if (!c) {
    c = new CShape;
    c->CopyPoints(s);
  }
  return std::unique_ptr<CShape>(c);
}

// Highest (wantMax) or lowest crossing of the line key = v with the shape,
// where key and val are the two coordinates: (x, y) for a vertical line,
// (y, x) for a horizontal one. index is one past the segment that gave it.
bool ExtremeCrossing(const CShape& s, double v, double CDPoint::*key, double CDPoint::*val, bool wantMax,
                     int& index, double& out) {
  // These values stay when nothing crosses, so a false return comes with out at NO_VALUE and index
  // at -1.
  out = NO_VALUE;
  index = -1;
  int n = s.GetSize();
  for (int i = 0; i + 1 < n; ++i) {
    const CDPoint* a = s.GetAt(i);
    const CDPoint* b = s.GetAt(i + 1);
    const CDPoint* lo = a;
    const CDPoint* hi = b;
    // Ordering the ends by key lets the tests below serve segments drawn in either direction. The
    // swap touches the local pointers, not the shape.
    if (a->*key > b->*key) std::swap(lo, hi);
    double cand;
    // The whole segment lies on the line, so both of its ends are candidates and interpolation
    // would divide by zero.
    if (lo->*key == v && hi->*key == v) {
      cand = wantMax ? std::max(lo->*val, hi->*val) : std::min(lo->*val, hi->*val);
    } else if (lo->*key == v) {
      cand = lo->*val;
    } else if (i == n - 2 && hi->*key == v) {
      // In a run of rising key an upper end on the line is picked up by the next segment, which
      // starts there. The last segment has no successor, so its upper end is tested here.
      cand = hi->*val;
    } else if (lo->*key < v && v < hi->*key) {
      // Keys 0 to 10 with values 2 to 6 give 2 + 5 * 4 / 10 = 4 for v = 5. The strict comparisons
      // keep the divisor above zero.
      cand = lo->*val + (v - lo->*key) * (hi->*val - lo->*val) / (hi->*key - lo->*key);
    } else {
      continue;
    }
    // The first candidate replaces NO_VALUE; later ones must be strictly better, so on a tie the
    // earlier segment keeps the index.
    if (out == NO_VALUE || (wantMax ? cand > out : cand < out)) {
      out = cand;
      index = i + 1;
    }
  }
  return out != NO_VALUE;
}

// One walk of GetKukanShapeDist along w from f (the projection on segment k)
// over the length d, toward the last vertex or toward the first. A walk that
// runs out of line ends at the end vertex; an end within snap of the vertices
// of its last step is moved onto them.
CDPoint WalkFrom(const CShape& w, const CDPoint& f, int k, double d, bool towardLast, double snap) {
  int n = w.GetSize();
  double sum = 0;
  if (towardLast) {
    for (int j = k; j <= n - 2; ++j) {
      const CDPoint* a = w.GetAt(j);
      const CDPoint* b = w.GetAt(j + 1);
      // The first step starts at the projection f, not at vertex k; later steps run from vertex to
      // vertex.
      const CDPoint& from = (j == k) ? f : *a;
      double s = Hypot(&from, b);
      // sum is the length already walked. With steps of 4 and 5 and d = 6, the first step leaves
      // sum at 4 and the end falls 2 into the second.
      if (sum + s >= d) {
        CDPoint end = from + GetUnitVector(MyAtan(&from, b)) * (d - sum);
        if (Hypot(a, &end) < snap) return CDPoint(a->x, a->y);
        if (Hypot(b, &end) < snap) return CDPoint(b->x, b->y);
        return end;
      }
      sum += s;
    }
    const CDPoint* last = w.GetAt(n - 1);
    return CDPoint(last->x, last->y);
  }
  // Walking back, segment k is entered from its far end, so j starts at k + 1 with f standing in
  // for that vertex, and the first step leads to vertex k.
  for (int j = k + 1; j >= 1; --j) {
    const CDPoint* a = w.GetAt(j);
    const CDPoint* b = w.GetAt(j - 1);
    const CDPoint& from = (j == k + 1) ? f : *a;
    double s = Hypot(&from, b);
    if (sum + s >= d) {
      CDPoint end = from + GetUnitVector(MyAtan(&from, b)) * (d - sum);
      if (Hypot(a, &end) < snap) return CDPoint(a->x, a->y);
      if (Hypot(b, &end) < snap) return CDPoint(b->x, b->y);
      return end;
    }
    sum += s;
  }
  const CDPoint* first = w.GetAt(0);
  return CDPoint(first->x, first->y);
}

}  // namespace

// ---- Extreme vertices ----

CDPoint CShape::Left() {
  // The search starts above any real abscissa, so the first vertex replaces it. Among vertices of
  // equal x the higher one wins. An empty shape returns x = kBig.
  CDPoint r;
  r.x = kBig;
  for (const CDPoint* p : m_points) {
    if (p->x < r.x || (p->x == r.x && p->y > r.y)) {
      r.x = p->x;
      r.y = p->y;
    }
  }
  return r;
}

CDPoint CShape::Right() {
  CDPoint r;
  // NO_VALUE lies below real coordinates and so serves as the start of a maximum search; an empty
  // shape returns it as x.
  r.x = NO_VALUE;
  for (const CDPoint* p : m_points) {
    if (p->x > r.x || (p->x == r.x && p->y > r.y)) {
      r.x = p->x;
      r.y = p->y;
    }
  }
  return r;
}

CDPoint CShape::Bottom() {
  CDPoint r;
  r.y = kBig;
  for (const CDPoint* p : m_points) {
    // The strict comparison keeps the first of several equally low vertices.
    if (p->y < r.y) {
      r.x = p->x;
      r.y = p->y;
    }
  }
  return r;
}

CDPoint CShape::Top() {
  CDPoint r;
  r.y = NO_VALUE;
  for (const CDPoint* p : m_points) {
    if (p->y > r.y) {
      r.x = p->x;
      r.y = p->y;
    }
  }
  return r;
}

// ---- Extents ----

void CShape::RangeX(double& left, double& right) {
  // Coordinates without a value are skipped, since NO_VALUE would otherwise win the minimum. If
  // none has a value, both results stay NO_VALUE.
  left = right = NO_VALUE;
  for (const CDPoint* p : m_points) {
    if (p->x == NO_VALUE) continue;
    if (left == NO_VALUE) {
      left = right = p->x;
      continue;
    }
    left = std::min(left, p->x);
    right = std::max(right, p->x);
  }
}

void CShape::RangeY(double& top, double& bottom) {
  top = bottom = NO_VALUE;
  for (const CDPoint* p : m_points) {
    if (p->y == NO_VALUE) continue;
    if (top == NO_VALUE) {
      top = bottom = p->y;
      continue;
    }
    top = std::max(top, p->y);
    bottom = std::min(bottom, p->y);
  }
}

// The axes are gathered independently, so a vertex with a value in just one coordinate still
// widens that axis. The result is true when each axis has had at least one value.
bool CShape::RangeRect(double& left, double& right, double& top, double& bottom) {
  left = right = top = bottom = NO_VALUE;
  for (const CDPoint* p : m_points) {
    if (p->x != NO_VALUE) {
      if (left == NO_VALUE) {
        left = right = p->x;
      } else {
        left = std::min(left, p->x);
        right = std::max(right, p->x);
      }
    }
    if (p->y != NO_VALUE) {
      if (top == NO_VALUE) {
        top = bottom = p->y;
      } else {
        top = std::max(top, p->y);
        bottom = std::min(bottom, p->y);
      }
    }
  }
  return left != NO_VALUE && top != NO_VALUE;
}

CDPoint CShape::MiddleX() {
  double left;
  double right;
  RangeX(left, right);
  if (left != right) {
    double x = (left + right) / 2;
    return CDPoint(x, GetY(x));
  }
  // On a vertical line GetY would give the height of one end, so the middle is taken from the
  // height range instead.
  double top;
  double bottom;
  RangeY(top, bottom);
  return CDPoint(left, (top + bottom) / 2);
}

// ---- Heights and abscissae ----

double CShape::GetY(double x) {
  int n = GetSize();
  if (n < 2) return NO_VALUE;
  // Segments are tried in drawing order and the first hit is returned, so on a line that doubles
  // back this need not be the highest or lowest crossing; GetMaxY and GetMinY serve for those.
  for (int i = 0; i + 1 < n; ++i) {
    const CDPoint* l = GetAt(i);
    const CDPoint* r = GetAt(i + 1);
    if (l->x > r->x) std::swap(l, r);
    if (x == l->x) return l->y;
    if (x <= l->x) continue;
    // From (0, 10) to (4, 12), x = 1 gives 10 + 1 * 2 / 4 = 10.5. A vertical segment cannot get
    // here, as no x lies strictly between equal ends.
    if (x < r->x) return l->y + (x - l->x) * (r->y - l->y) / (r->x - l->x);
  }
  // The loop does not test the right end of a segment, so the last vertex needs its own check.
  // Outside the line the result is NO_VALUE.
  const CDPoint* last = GetAt(n - 1);
  return x == last->x ? last->y : NO_VALUE;
}

double CShape::GetX(double y) {
  int n = GetSize();
  for (int i = 0; i + 1 < n; ++i) {
    const CDPoint* a = GetAt(i);
    const CDPoint* b = GetAt(i + 1);
    // Testing the start vertex first lets a horizontal segment answer with its start, and the
    // strict test below then guarantees a height difference to divide by.
    if (a->y == y) return a->x;
    const CDPoint* lo = a;
    const CDPoint* hi = b;
    if (lo->y > hi->y) std::swap(lo, hi);
    if (lo->y < y && y < hi->y) {
      if (lo->x == hi->x) return lo->x;
      return lo->x + (y - lo->y) * (hi->x - lo->x) / (hi->y - lo->y);
    }
  }
  return NO_VALUE;
}

// The member pointers choose the axes: x is held fixed and y is sought. index becomes one past the
// crossed segment, the position of that segment's end vertex.
bool CShape::GetMaxY(double x, int& index, double& y) {
  return ExtremeCrossing(*this, x, &CDPoint::x, &CDPoint::y, true, index, y);
}

bool CShape::GetMinY(double x, int& index, double& y) {
  return ExtremeCrossing(*this, x, &CDPoint::x, &CDPoint::y, false, index, y);
}

// The same search with the two members exchanged, so y is held fixed and the largest x is sought.
bool CShape::GetMaxX(double y, int& index, double& x) {
  return ExtremeCrossing(*this, y, &CDPoint::y, &CDPoint::x, true, index, x);
}

bool CShape::GetMinX(double y, int& index, double& x) {
  return ExtremeCrossing(*this, y, &CDPoint::y, &CDPoint::x, false, index, x);
}

// position is a cursor owned by the caller: start it at 0 and pass it back unchanged to get the
// next crossing. A hit on segment i leaves i + 1, and running out leaves n, so further calls also
// return false.
bool CShape::GetNextX(double y, int* position, double& x) {
  int n = GetSize();
  for (int i = *position; i + 1 < n; ++i) {
    const CDPoint* a = GetAt(i);
    const CDPoint* b = GetAt(i + 1);
    // A vertex on the line is reported by the segment that starts there. The end of a segment is
    // not tested, so a shared vertex does not come up twice.
    if (a->y == y) {
      x = a->x;
      *position = i + 1;
      return true;
    }
    const CDPoint* lo = a;
    const CDPoint* hi = b;
    if (lo->y > hi->y) std::swap(lo, hi);
    if (lo->y < y && y < hi->y) {
      x = (lo->x == hi->x) ? lo->x : lo->x + (y - lo->y) * (hi->x - lo->x) / (hi->y - lo->y);
      *position = i + 1;
      return true;
    }
  }
  *position = n;
  return false;
}

bool CShape::GetNextY(double x, int* position, double& y) {
  int n = GetSize();
  // Stays null when no segment is left to visit, which keeps the final check from reporting the
  // same end again on a later call.
  const CDPoint* lastR = nullptr;
  for (int i = *position; i + 1 < n; ++i) {
    const CDPoint* l = GetAt(i);
    const CDPoint* r = GetAt(i + 1);
    if (l->x > r->x) std::swap(l, r);
    lastR = r;
    if (x == l->x) {
      y = l->y;
      *position = i + 1;
      return true;
    }
    if (l->x < x && x < r->x) {
      y = l->y + (x - l->x) * (r->y - l->y) / (r->x - l->x);
      *position = i + 1;
      return true;
    }
  }
  // The loop tests left ends and interiors, so the right end of the last segment is tested here.
  // Setting position to n ends the enumeration.
  if (lastR && x == lastR->x) {
    y = lastR->y;
    *position = n;
    return true;
  }
  return false;
}

// Lays a long probe line through v, collects its crossings with the shape and returns the first
// after sorting. vertical with ascending gives the lowest crossing at x = v, and without ascending
// the highest. The probe spans -100000 to 100000, so crossings beyond that are not met. No
// crossing gives a default point.
CDPoint CShape::GetOtherAxis(bool vertical, double v, bool ascending) {
  CShape probe;
  if (vertical) {
    probe.Add(v, 100000.0);
    probe.Add(v, -100000.0);
  } else {
    probe.Add(-100000.0, v);
    probe.Add(100000.0, v);
  }
  CShape crossings;
  GetCrossPointArray(&probe, &crossings, 1e-5);
  if (crossings.GetSize() == 0) return CDPoint();
  if (vertical) {
    crossings.SortY(ascending);
  } else {
    crossings.SortX(ascending);
  }
  return CDPoint(crossings.GetAt(0));
}

// ---- Nearest points and lookup ----

CDPoint CShape::GetOnlineNear(CDPoint* p, double& distance, int& segment) {
  int n = GetSize();
  distance = kBig;
  segment = -1;
  CDPoint best;
  // Callers recognise a line without segments by segment = -1; distance stays kBig.
  if (n < 2) return best;
  for (int i = 0; i + 1 < n; ++i) {
    CDPoint foot;
    // Without a foot on the segment its start vertex stands in. The end vertex is covered as the
    // start of the next segment, and the last vertex after the loop.
    CDPoint c = CrossLP(GetAt(i), GetAt(i + 1), p, foot) ? foot : *GetAt(i);
    double d = Hypot(&c, p);
    // The strict comparison leaves a tie with the earlier segment, so a point at a vertex may be
    // credited to the segment that ends there. GetSection does more work for that case.
    if (d < distance) {
      best = c;
      distance = d;
      segment = i;
      if (d == 0) return best;
    }
  }
  const CDPoint* last = GetAt(n - 1);
  double d = Hypot(last, p);
  if (d < distance) {
    best = *last;
    distance = d;
    // The last vertex is credited to the segment ending in it, so segment + 1 remains a valid
    // vertex index for callers.
    segment = n - 2;
  }
  return best;
}

// Considers vertices, not the line between them. An empty shape returns p itself with index 0, so
// distance, still kBig, is what shows that nothing was found.
CDPoint CShape::FindNearPoint(CDPoint* p, double& distance, int& index) {
  distance = kBig;
  index = 0;
  CDPoint result(p);
  for (int i = 0; i < GetSize(); ++i) {
    double d = Hypot(GetAt(i), p);
    if (d < distance) {
      distance = d;
      index = i;
      result = *GetAt(i);
    }
  }
  return result;
}

int CShape::FindJustPoint(CDPoint* p) {
  for (int i = 0; i < GetSize(); ++i) {
    if (*GetAt(i) == *p) return i;
  }
  return -1;
}

int CShape::PointToIndex(CDPoint* p) { return FindJustPoint(p); }

int CShape::FindJustPointStr(CDPoint* p) {
  CString px = Format("%.3lf", p->x);
  CString py = Format("%.3lf", p->y);
  for (int i = 0; i < GetSize(); ++i) {
    const CDPoint* v = GetAt(i);
    if (Format("%.3lf", v->x) == px && Format("%.3lf", v->y) == py) return i;
  }
  return -1;
}

bool CShape::IsOnline(CDPoint* p) {
  // Needed because a shape of fewer than two vertices has no segment to lie on, even if p equals
  // its one vertex.
  if (GetSize() < 2) return false;
  double d;
  int k;
  GetOnlineNear(p, d, k);
  return d < 1e-6;
}

// Returns the segment holding p, with distance measured from that segment's start vertex. A point
// more than 1e-5 off the line gives -1 and NO_VALUE.
int CShape::GetSection(CDPoint p, double& distance) {
  distance = NO_VALUE;
  if (GetSize() < 2) return -1;
  double d;
  int k;
  GetOnlineNear(&p, d, k);
  if (d > 1e-5 || k < 0) return -1;
  // Segment 0 has no predecessor to compare with, so the direction test below, which reads vertex
  // k - 1, is bypassed.
  if (k == 0) {
    distance = Hypot(GetAt(0), &p);
    return 0;
  }
  // Near a vertex the point belongs to the segment whose direction, seen from
  // that vertex, lies closer to the point's own direction.
  double b = MyAtan(GetAt(k), &p);
  double c = MyAtan(GetAt(k), GetAt(k - 1));
  double dd = MyAtan(GetAt(k), GetAt(k + 1));
  // Suppose that from vertex k the next vertex lies at 0 degrees, the previous at 180 and the
  // point at 170. The differences are 170 and 10, so the point goes to segment k - 1.
  if (AngleBetween(dd, b) > AngleBetween(c, b)) {
    distance = Hypot(GetAt(k - 1), &p);
    return k - 1;
  }
  distance = Hypot(GetAt(k), &p);
  return k;
}

// ---- Lengths, directions, area ----

double CShape::GetShapeLength() {
  double sum = 0;
  for (int i = 0; i + 1 < GetSize(); ++i) {
    const CDPoint* a = GetAt(i);
    const CDPoint* b = GetAt(i + 1);
    // A segment touching a vertex without a value adds nothing, so a gap in the line is not
    // counted as length.
    if (a->IsValidPoint() && b->IsValidPoint()) sum += Hypot(a, b);
  }
  return sum;
}

double CShape::GetKukanlength(CDPoint* p1, CDPoint* p2, int along) {
  if (along == 0) return Hypot(p1, p2);
  double d;
  int k1;
  int k2;
  CDPoint f1 = GetOnlineNear(p1, d, k1);
  CDPoint f2 = GetOnlineNear(p2, d, k2);
  // Line order makes the length independent of the order of p1 and p2.
  if (k2 < k1) {
    std::swap(k1, k2);
    std::swap(f1, f2);
  }
  if (k1 == k2) return Hypot(&f1, &f2);
  // For projections on segments 1 and 3 the sum is f1 to vertex 2, vertex 2 to 3, and vertex 3 to
  // f2.
  double len = Hypot(&f1, GetAt(k1 + 1));
  for (int j = k1 + 1; j < k2; ++j) len += Hypot(GetAt(j), GetAt(j + 1));
  return len + Hypot(GetAt(k2), &f2);
}

double CShape::Get_Angle(CDPoint* p, int unused, bool absolute) {
  double d;
  int k;
  GetOnlineNear(p, d, k);
  if (k < 0) return NO_VALUE;
  double a = ToDegrees(MyAtan(GetAt(k), GetAt(k + 1)));
  return absolute ? std::fabs(a) : a;
}

double CShape::GetR_Angle(CDPoint* p, int mode) {
  double d;
  int k;
  GetOnlineNear(p, d, k);
  if (k < 0) return NO_VALUE;
  const CDPoint* first = GetFirstPt();
  const CDPoint* last = GetLastPt();
  // In both branches up is set when the left end of the whole line is at least as high as its
  // right end, whichever end was drawn first.
  bool up;
  double a;
  // The direction of the segment is taken toward increasing x.
  if (last->x <= first->x) {
    up = first->y <= last->y;
    a = ToDegrees(MyAtan(GetAt(k + 1), GetAt(k)));
  } else {
    up = last->y <= first->y;
    a = ToDegrees(MyAtan(GetAt(k), GetAt(k + 1)));
  }
  // Mode 0 keeps the side found from the slope, 1 forces minus 90 degrees, and other values force
  // plus 90.
  if (mode == 1) {
    up = false;
  } else if (mode != 0) {
    up = true;
  }
  // A segment at 30 degrees gives 120 when up is set and 60 otherwise; the sign is dropped.
  return up ? std::fabs(a + 90) : std::fabs(a - 90);
}

double CShape::GetArea() {
  double sum = 0;
  for (int i = 0; i + 1 < GetSize(); ++i) {
    const CDPoint* a = GetAt(i);
    const CDPoint* b = GetAt(i + 1);
    // Each edge adds twice a signed trapezoid down to the x-axis. The closed unit square run
    // counterclockwise gives +1, clockwise -1. No edge from the last vertex back to the first is
    // added.
    sum += (a->y + b->y) * (a->x - b->x);
  }
  return sum / 2;
}

// ---- Pieces of the line and walking along it ----

CShape* CShape::GetKukanShape(CDPoint* p1, CDPoint* p2) {
  double d;
  int k1;
  int k2;
  CDPoint f1 = GetOnlineNear(p1, d, k1);
  CDPoint f2 = GetOnlineNear(p2, d, k2);
  if (k2 < k1) {
    std::swap(k1, k2);
    std::swap(f1, f2);
  }
  // The unique_ptr holds the piece while vertices are added; release then hands it to the caller,
  // who must delete it.
  auto result = std::make_unique<CShape>();
  result->Add(f1.x, f1.y);
  // Adds the vertices strictly between the two segments' outer ends. If both points project onto
  // one segment the loop is empty, and the two projections stand in the order of p1 and p2.
  for (int j = k1 + 1; j <= k2; ++j) result->Add(GetAt(j)->x, GetAt(j)->y);
  result->Add(f2.x, f2.y);
  return result.release();
}

CShape* CShape::GetKukanShapeDist(bool towardEnd, CDPoint p, double d1, double d2, double snap) {
  // A negative length counts as zero, so the piece then ends at the projection of p on that side.
  if (d1 < 0) d1 = 0;
  if (d2 < 0) d2 = 0;
  auto result = std::make_unique<CShape>();
  // A line without a segment has no part to give.
  if (GetSize() < 2) return result.release();
  std::unique_ptr<CShape> w = WorkCopy(this);
  w->LeftToRight();
  double dist;
  int k;
  CDPoint f = w->GetOnlineNear(&p, dist, k);
  if (k < 0) return result.release();

  // The two walks leave f in opposite directions. With f 10 along the copy, towardEnd set, d1 = 3
  // and d2 = 2, a lies at 13 and b at 8.
  CDPoint a = WalkFrom(*w, f, k, d1, towardEnd, snap);
  CDPoint b = WalkFrom(*w, f, k, d2, !towardEnd, snap);

  double da;
  double db;
  int ia = GetSection(a, da);
  int ib = GetSection(b, db);
  if (ia == ib) {
    // da and db are both measured from the start of the shared segment, so the end nearer that
    // start is added first.
    if (da < db) {
      result->Add(a.x, a.y);
      result->Add(b.x, b.y);
    } else {
      result->Add(b.x, b.y);
      result->Add(a.x, a.y);
    }
    return result.release();
  }
  result.reset(w->GetKukanShape(&a, &b));
  // A walk end moved onto a vertex can repeat that vertex in the piece, so the same snap is used
  // to remove the doubles.
  result->DelSamePoint(snap);
  return result.release();
}

CDPoint CShape::GetMoveOnlinePt(CDPoint* p, double distance, bool backward) {
  // A negative distance means the same walk in the other direction, so the loops deal with lengths
  // of zero or more.
  if (distance < 0) {
    distance = -distance;
    backward = !backward;
  }
  double d;
  int k;
  CDPoint f = GetOnlineNear(p, d, k);
  if (k == -1) return CDPoint();
  int n = GetSize();
  bool onVertex = (f == *GetAt(k)) != 0;
  CDPoint out;
  if (backward) {
    // From inside segment k the first target going back is vertex k, so j has to start at k + 1.
    // If f already is vertex k, the first target is k - 1 and k stays.
    if (!onVertex) ++k;
    for (int j = k; j >= 1; --j) {
      const CDPoint* from = (j == k) ? &f : GetAt(j);
      const CDPoint* to = GetAt(j - 1);
      double step = Hypot(from, to);
      // A zero-length step never takes this branch, so OnLineP always has a
      // segment to divide by.
      if (distance < step) {
        OnLineP(from, to, distance, out);
        return CDPoint(out.x, out.y);
      }
      // What remains is carried to the next segment: 6 over steps of 4 and 5 leaves 2 to go on the
      // second.
      distance -= step;
    }
    return CDPoint();
  }
  for (int j = k; j <= n - 2; ++j) {
    const CDPoint* from = (j == k) ? &f : GetAt(j);
    const CDPoint* to = GetAt(j + 1);
    double step = Hypot(from, to);
    if (distance < step) {
      OnLineP(from, to, distance, out);
      return CDPoint(out.x, out.y);
    }
    distance -= step;
  }
  // Unlike WalkFrom, a walk that runs out of line yields a default point, not the end vertex.
  return CDPoint();
}

CDPoint CShape::GetKukanDistPoint(bool towardStart, CDPoint p, bool unused, double distance) {
  // The walk runs on a reordered copy, so towardStart refers to the first vertex of that copy and
  // not to the drawing order of this shape.
  std::unique_ptr<CShape> w = WorkCopy(this);
  w->LeftToRight();
  bool backward = towardStart;
  if (distance < 0) {
    distance = -distance;
    backward = !backward;
  }
  return w->GetMoveOnlinePt(&p, distance, backward);
}

// ---- Polygons ----

bool CShape::PolyRgn(CDPoint* p) {
  int n = GetSize();
  // The ray is 30000 long and oblique, so horizontal and vertical edges are not parallel to it.
  // The parity test relies on the ray leaving the polygon within that length.
  CDPoint q(p->x + 30000.0 * std::cos(0.33), p->y + 30000.0 * std::sin(0.33));
  // The ray runs up and to the right: an edge wholly left of the point or
  // wholly below it (by a metre, far beyond any rounding of the crossing)
  // cannot cross it.
  const double left = p->x - 1.0, below = p->y - 1.0;
  // Nor can an edge whose ends both lie more than a metre to one side of the
  // ray's line: the lines cross beyond the edge's end.
  static const double dirX = std::cos(0.33), dirY = std::sin(0.33);
  // The direction has unit length, so this is the signed distance of v from the ray's line, and
  // the limits of 1.0 below are plain distances.
  auto side = [&](const CDPoint* v) { return dirX * (v->y - p->y) - dirY * (v->x - p->x); };
  int count = 0;
  for (int i = 0; i < n; ++i) {
    const CDPoint* a = GetAt(i);
    const CDPoint* b = GetAt((i + 1) % n);
    if (std::max(a->x, b->x) < left || std::max(a->y, b->y) < below) continue;
    const double sa = side(a), sb = side(b);
    if ((sa > 1.0 && sb > 1.0) || (sa < -1.0 && sb < -1.0)) continue;
    // The modulo supplies the closing edge; if the first vertex is repeated at the end, that edge
    // has no length and is left out.
    if (i == n - 1 && *a == *b) continue;
    CDPoint x;
    if (CrossLL(0, a, b, p, &q, x) == 3) ++count;
  }
  // From inside a convex polygon the ray leaves once, giving 1; from outside it enters and leaves,
  // giving 2, or misses it, giving 0.
  return count % 2 == 1;
}

CDPoint CShape::CalcInnerPoint() {
  CDPoint l = Left();
  CDPoint r = Right();
  CDPoint t = Top();
  CDPoint b = Bottom();
  // The scan line runs from 10 above the top to 10 below the bottom, slightly slanted so that it
  // is not parallel to vertical edges. For x from 0 to 100 it goes from about 51.32 to 50.73.
  CDPoint s(l.x + (r.x - l.x) * 0.51323453, t.y + 10);
  CDPoint e(l.x + (r.x - l.x) * 0.50732167, b.y - 10);
  CShape crossings;
  for (int i = 0; i + 1 < GetSize(); ++i) {
    CDPoint x;
    if (CrossLL(0, &s, &e, GetAt(i), GetAt(i + 1), x) == 3) crossings.Add(x.x, x.y);
  }
  // All crossings lie on one line starting at s, so sorting by distance from s puts them in order
  // along it.
  crossings.Sort(s);
  CDPoint best;
  double longest = 0;
  // Starting outside, the line enters at crossings 0, 2, 4 and leaves at 1, 3, 5, so pairs are
  // taken in steps of two. Crossings 10, 12, 15 and 19 from s give spans of 2 and 4, and the point
  // lies at 17.
  for (int i = 0; i + 1 < crossings.GetSize(); i += 2) {
    const CDPoint* c0 = crossings.GetAt(i);
    const CDPoint* c1 = crossings.GetAt(i + 1);
    double len = Hypot(c0, c1);
    if (len > longest) {
      longest = len;
      best = CDPoint((c0->x + c1->x) / 2, (c0->y + c1->y) / 2);
    }
  }
  // Stored even if no pair was found, in which case the member and the result are a default point.
  m_innerPoint = best;
  return best;
}

// ---- Shape tests ----

bool CShape::IsRightUpper() {
  int n = GetSize();
  if (n < 2) return true;
  // Skip a vertical run at either end.
  int ia = 0;
  while (ia + 1 <= n - 2 && GetAt(ia + 1)->x == GetAt(ia)->x) ++ia;
  int ib = n - 1;
  while (ib - 1 >= 2 && GetAt(ib - 1)->x == GetAt(ib)->x) --ib;
  const CDPoint* a = GetAt(ia);
  const CDPoint* b = GetAt(ib);
  // Both drawing directions count: (0, 0) to (5, 3) and the reverse are true. Ends of equal height
  // or equal x give false.
  return (a->x < b->x && a->y < b->y) || (b->x < a->x && b->y < a->y);
}

bool CShape::IsOverHung() {
  if (GetSize() < 3) return false;
  std::unique_ptr<CShape> w = WorkCopy(this);
  w->DeleteInvalidPoint(false);
  w->LeftToRight();
  // A repeated vertex shows no change in x and would pass for a vertical step, so doubles must go
  // before the loop.
  w->DelSamePoint(0.0001);
  double minX;
  double maxX;
  w->RangeX(minX, maxX);
  constexpr double kTol = 0.0005;
  // Looks at three neighbours at a time. Abscissae 0, 3, 3, 5 count as overhung because the step
  // at 3 is inside the range; 0, 0, 5 do not, as the step is at the left end.
  for (int i = 0; i + 2 < w->GetSize(); ++i) {
    double ax = w->GetAt(i)->x;
    double bx = w->GetAt(i + 1)->x;
    double cx = w->GetAt(i + 2)->x;
    // The line turns back to the left.
    if (ax - bx > kTol || bx - cx > kTol) return true;
    // A vertical step away from both ends of the x-range.
    if (std::fabs(ax - bx) < kTol && std::fabs(ax - minX) > kTol && std::fabs(ax - maxX) > kTol) return true;
    if (std::fabs(bx - cx) < kTol && std::fabs(cx - minX) > kTol && std::fabs(cx - maxX) > kTol) return true;
  }
  return false;
}

bool CShape::IsSameShape(CShape* other) {
  if (!other) return false;
  // The test runs one way: vertices of this shape are checked against the other line, and the
  // other's own vertices are not visited.
  for (const CDPoint* v : m_points) {
    double y = other->GetY(v->x);
    if (std::fabs(y - v->y) <= 0.0001) continue;
    // The vertex may still lie on a vertical part of the other line.
    int index;
    double lo;
    double hi;
    other->GetMinY(v->x, index, lo);
    other->GetMaxY(v->x, index, hi);
    // Equal lo and hi mean a single crossing or, with both at NO_VALUE, none. If the other line
    // rises at x = 5 from 0 to 4, GetY may answer 0 for a vertex (5, 3), yet 3 lies between lo and
    // hi and is accepted.
    if (lo == hi || !IsInRange(lo, hi, v->y, 0)) return false;
  }
  return true;
}

bool CShape::IsSamePolygon(CShape* other) {
  if (!other) return false;
  // The areas are signed, so polygons run in opposite directions are turned away here unless the
  // area is next to nothing.
  if (std::fabs(GetArea() - other->GetArea()) > 0.001) return false;
  std::unique_ptr<CShape> mine = WorkCopy(this);
  std::unique_ptr<CShape> theirs = WorkCopy(other);
  for (CShape* s : {mine.get(), theirs.get()}) {
    // The closing vertex is dropped from both copies so that the modulo below wraps from the last
    // distinct vertex to the first.
    if (s->GetSize() > 0 && *s->GetFirstPt() == *s->GetLastPt()) s->RemoveAt(s->GetSize() - 1);
  }
  int size = mine->GetSize();
  // The lists may start at different vertices. For A B C D against C D A B, k is 2, and i = 2
  // compares C with entry (2 + 2) % 4 = 0. Two empty shapes give k = -1 and so count as different.
  int k = size > 0 ? theirs->FindJustPoint(mine->GetAt(0)) : -1;
  if (size != theirs->GetSize() || k == -1) return false;
  for (int i = 0; i < size; ++i) {
    if (*mine->GetAt(i) != *theirs->GetAt((k + i) % size)) return false;
  }
  return true;
}

// ---- Sorting ----

void CShape::Sort(CDPoint reference) {
  int n = GetSize();
  for (int i = 0; i < n - 1; ++i) {
    for (int j = i + 1; j < n; ++j) {
      // Nearest to the reference comes first. The swap exchanges vertex contents, not the stored
      // pointers, so a pointer from GetAt may show another vertex afterwards.
      if (Hypot(GetAt(i), &reference) > Hypot(GetAt(j), &reference)) std::swap(*GetAt(i), *GetAt(j));
    }
  }
}

void CShape::SortX(bool ascending) {
  int n = GetSize();
  for (int i = 0; i < n - 1; ++i) {
    for (int j = i + 1; j < n; ++j) {
      double a = GetAt(i)->x;
      double b = GetAt(j)->x;
      // Whole vertices move, so y stays with its x. Vertices of equal x keep no guaranteed order:
      // 2, 2, 1 ends with the two equal ones exchanged.
      if (ascending ? a > b : a < b) std::swap(*GetAt(i), *GetAt(j));
    }
  }
}

void CShape::SortY(bool ascending) {
  int n = GetSize();
  for (int i = 0; i < n - 1; ++i) {
    for (int j = i + 1; j < n; ++j) {
      double a = GetAt(i)->y;
      double b = GetAt(j)->y;
      // Descending order puts the highest vertex at index 0, which is where GetOtherAxis reads its
      // answer.
      if (ascending ? a > b : a < b) std::swap(*GetAt(i), *GetAt(j));
    }
  }
}
