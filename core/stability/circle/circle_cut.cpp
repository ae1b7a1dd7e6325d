// The cutting of a trial circle by the ground, on the ground and strata
// flattened once. Every number that ends up in a piece comes from the same
// functions the fitting calls, in the same order (CArc::Set3P, CrossAL, the
// cut angle and gap of CutArc, GetStart/GetEnd/GetMid, CrossLL, the point
// comparison); only yes/no questions (does this edge cross the circle, is this
// point inside a stratum) are answered by cheaper tests, and only where they
// are clear by a wide margin: otherwise the general function answers.
#include "core/stability/circle/circle_cut.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

#include "core/geometry/arc.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/suberi_work.h"
#include "core/stability/circle/circle_bounds.h"

namespace circle {

namespace {

// The trial surface of the search: the half circle from this angle to 0.
constexpr double kTrialStart = 3.1415926536;
// The fitting's steps (suberi_fit.cpp): arcs of one circle whose ends are
// this close join; a piece end this close to a terrain vertex closes there.
constexpr double kSame = 1e-6;
// disposeOverArc: the vertical from an end of the circle, this long, and the
// tolerance of its crossings.
constexpr double kRay = 1000;
constexpr double kRayTol = 1e-5;

// Margins of the yes/no tests: far beyond the rounding of any of the
// numbers they stand for (and of the three-point rebuild of the circle).
constexpr double kEdgeMargin = 1e-6;    // plus 1e-8 r: an edge clear of the circle
constexpr double kInsideMargin = 1e-7;  // a point clear of a polygon's edges and vertices
constexpr double kVertexNear = 2e-4;    // CrossLL takes points closer than 1e-4 as one
constexpr double kNearVertex = 1e-5;    // a piece end near a terrain vertex: the general way
// A vertex this close across the probe's line, ahead of the point or beside
// it, may be near the probe or the point (kVertexNear in either direction
// is less than 1.3 kVertexNear across).
constexpr double kProbeClear = 3e-4;

// The probe of CShape::PolyRgn: a 30000-long segment at 0.33 rad.
const double kRayDirX = std::cos(0.33), kRayDirY = std::sin(0.33);
constexpr double kProbeLength = 30000;

constexpr int kMaxAngles = 64;

// A cut of the trial circle: an end of the half circle or a crossing with an
// edge (the point CrossAL gives); its cut angle is worked out only where a
// piece needs it.
struct Mark {
  double x, y;
  double key;    // grows with the angle along the lower half: -1 at its left end, 1 at its right
  double angle;  // the cut angle, once known
  bool known;
  int poly;  // the polygon whose edge made it, -1 for an end
};

}  // namespace

struct Cutter::Data {
  WORD strength = 0;
  UINT entry = 0;  // the strength entry of every vertex of a piece
  bool usable = false;
  CShapeArray* polygons = nullptr;
  CSuberiLineInfo lineInfo;
  // The directions of the trial half circle's start, middle and end.
  CDPoint unitStart, unitMid, unitEnd;

  // The edges the fitting cuts the circle with: vertex i to i + 1 of every
  // polygon, in polygon order.
  struct Edge {
    CDPoint a, b;
    double minX, maxX, minY, maxY;
    int poly;  // the polygon (in polys) it belongs to
  };
  std::vector<Edge> edges;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;  // of all edges
  // The edges of each polygon (edges[first, last)) and their extent: a
  // polygon clear of the circle is passed over as a whole.
  struct Group {
    int first, last;
    double minX, maxX, minY, maxY;
  };
  std::vector<Group> groups;

  // The polygons for the inside test: vertices, and per edge i (to i + 1,
  // the last back to the first) whether the test passes over it.
  struct Poly {
    int first = 0, n = 0;
    double minX, maxX, minY, maxY;
    double minW, maxW;
    CShape* shape = nullptr;
  };
  std::vector<Poly> polys;
  std::vector<CDPoint> verts;
  // Per vertex, its coordinates across (w) and along (u) the probe's
  // direction; and all of them in the order of w, to find at once whether
  // the probe from a point passes near a vertex.
  std::vector<double> vw, vu;
  struct Across {
    double w, u;
  };
  std::vector<Across> byW;
  enum : unsigned char { kSkip = 1, kNearlyParallel = 2 };
  std::vector<unsigned char> edgeFlags;

  std::vector<CDPoint> groundVerts;

  int InsidePoly(const Poly& p, double x, double y) const;
  int InsidePolyClear(const Poly& p, double x, double y, double w, double u) const;
  int InsideClear(double x, double y, int likely1 = -1, int likely2 = -1) const;
  bool Inside(CDPoint m) const;
  bool NearGroundVertex(const CDPoint& p) const;
  bool CrossUp(const CDPoint& from, CDPoint* x) const;
  void Dispose(Piece& piece) const;
};

Cutter::Cutter(CSpTikei* ground, WORD strength) : m_data(new Data) {
  Data& d = *m_data;
  d.strength = strength;
  d.entry = (static_cast<UINT>(strength) << 16) | strength;
  d.polygons = ground ? ground->GetPolyArray() : nullptr;
  CArc unit;
  const CDPoint origin(0, 0);
  unit.SetParam(&origin, 1, kTrialStart, 0);
  d.unitStart = unit.GetStart();
  d.unitMid = unit.GetMid(0.5);
  d.unitEnd = unit.GetEnd();
  if (!d.polygons) return;
  for (int i = 0; i < ground->GetSize(); ++i) d.groundVerts.push_back(*ground->GetAt(i));
  const double rayM = kRayDirY / kRayDirX;
  bool any = false;
  for (CShape* s : *d.polygons) {
    if (!s) continue;
    const int n = s->GetSize();
    Data::Group g{static_cast<int>(d.edges.size()), 0, 1e300, -1e300, 1e300, -1e300};
    bool nan = false;
    for (int i = 0; i + 1 < n; ++i) {
      const CDPoint a = *s->GetAt(i), b = *s->GetAt(i + 1);
      d.edges.push_back({a, b, std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y),
                         static_cast<int>(d.polys.size())});
      const Data::Edge& e = d.edges.back();
      g.minX = std::min(g.minX, e.minX), g.maxX = std::max(g.maxX, e.maxX);
      g.minY = std::min(g.minY, e.minY), g.maxY = std::max(g.maxY, e.maxY);
      nan = nan || std::isnan(a.x) || std::isnan(a.y) || std::isnan(b.x) || std::isnan(b.y);
    }
    // (An edge with a NaN end is always looked at.)
    if (nan) g.minX = g.minY = -HUGE_VAL, g.maxX = g.maxY = HUGE_VAL;
    g.last = static_cast<int>(d.edges.size());
    if (g.last > g.first) d.groups.push_back(g);
    Data::Poly p;
    p.first = static_cast<int>(d.verts.size());
    p.n = n;
    p.shape = s;
    p.minX = p.minY = 1e300;
    p.maxX = p.maxY = -1e300;
    for (int i = 0; i < n; ++i) {
      const CDPoint& a = *s->GetAt(i);
      const CDPoint& b = *s->GetAt((i + 1) % n);
      d.verts.push_back(CDPoint(a.x, a.y));
      d.vw.push_back(kRayDirX * a.y - kRayDirY * a.x);
      d.vu.push_back(kRayDirX * a.x + kRayDirY * a.y);
      d.byW.push_back({d.vw.back(), d.vu.back()});
      p.minX = std::min(p.minX, a.x), p.maxX = std::max(p.maxX, a.x);
      p.minY = std::min(p.minY, a.y), p.maxY = std::max(p.maxY, a.y);
      unsigned char f = 0;
      // PolyRgn passes over a closing edge that repeats the first vertex;
      // CrossLL gives nothing for an edge shorter than 1e-4, and nothing
      // for one nearly parallel to the probe.
      if (a == b) f |= Data::kSkip;
      if (std::fabs(a.x - b.x) >= 1e-8) {
        const double m = (b.y - a.y) / (b.x - a.x);
        if (m > 0 && std::fabs(m - rayM) < 1e-5) f |= Data::kNearlyParallel;
      }
      d.edgeFlags.push_back(f);
    }
    p.minW = n > 0 ? *std::min_element(d.vw.end() - n, d.vw.end()) : 0;
    p.maxW = n > 0 ? *std::max_element(d.vw.end() - n, d.vw.end()) : 0;
    if (n > 0) d.polys.push_back(p);
    any = any || n > 1;
  }
  std::sort(d.byW.begin(), d.byW.end(), [](const Data::Across& a, const Data::Across& b) { return a.w < b.w; });
  if (!any || d.edges.empty()) return;
  d.minX = d.minY = 1e300;
  d.maxX = d.maxY = -1e300;
  for (const Data::Edge& e : d.edges) {
    d.minX = std::min(d.minX, e.minX), d.maxX = std::max(d.maxX, e.maxX);
    d.minY = std::min(d.minY, e.minY), d.maxY = std::max(d.maxY, e.maxY);
  }
  d.usable = std::isfinite(d.minX) && std::isfinite(d.maxX) && std::isfinite(d.minY) && std::isfinite(d.maxY);
}

Cutter::~Cutter() = default;

// PolyRgn's answer for one polygon, where it is clear: the probe from the
// point crosses edges of the polygon an odd number of times. 1 inside, 0
// outside, -1 when the point lies near an edge or a vertex, or the probe
// passes near a vertex or along an edge, where the count could go either way.
int Cutter::Data::InsidePoly(const Poly& p, double x, double y) const {
  // Every edge wholly left of or below the point by a metre is passed over.
  if (p.maxX < x - 1.0 || p.maxY < y - 1.0) return 0;
  const double w = kRayDirX * y - kRayDirY * x, u = kRayDirX * x + kRayDirY * y;
  for (int i = p.first; i < p.first + p.n; ++i) {
    const CDPoint& v = verts[static_cast<size_t>(i)];
    const double s = vw[static_cast<size_t>(i)] - w, t = vu[static_cast<size_t>(i)] - u;
    if ((std::fabs(s) <= kInsideMargin && t >= -kInsideMargin) ||
        (std::fabs(v.x - x) < kVertexNear && std::fabs(v.y - y) < kVertexNear))
      return -1;
  }
  return InsidePolyClear(p, x, y, w, u);
}

// InsidePoly for a point whose probe passes clear of every vertex (by
// kInsideMargin across it, or behind the point) and which lies clear of the
// vertices: only the edges the probe's line separates need a look. w and u
// are the point's coordinates across and along the probe's direction.
int Cutter::Data::InsidePolyClear(const Poly& p, double x, double y, double w, double u) const {
  constexpr double M = kInsideMargin;
  if (p.maxX < x - 1.0 || p.maxY < y - 1.0) return 0;
  if (p.minW - w > M || p.maxW - w < -M) return 0;  // every vertex on one side of the probe's line
  const double* vwp = &vw[static_cast<size_t>(p.first)];
  const double* vup = &vu[static_cast<size_t>(p.first)];
  const unsigned char* flags = &edgeFlags[static_cast<size_t>(p.first)];
  const int n = p.n;
  bool odd = false;
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 == n ? 0 : i + 1;
    const double sa = vwp[i] - w, sb = vwp[j] - w;
    if ((sa > M && sb > M) || (sa < -M && sb < -M) || (flags[i] & kSkip)) continue;
    const double ta = vup[i] - u, tb = vup[j] - u;
    if (ta < -M && tb < -M) continue;  // wholly behind the point
    if (std::fabs(sa) <= M || std::fabs(sb) <= M || (flags[i] & kNearlyParallel)) return -1;
    const double tx = ta + (tb - ta) * (sa / (sa - sb));
    if (tx < -M) continue;
    if (tx <= M || tx >= kProbeLength - 1) return -1;
    odd = !odd;
  }
  return odd ? 1 : 0;
}

// Whether some polygon holds the point, as FindPolygon finds it: 1, 0, or -1
// when that is not clear. likely1 and likely2 are asked first.
int Cutter::Data::InsideClear(double x, double y, int likely1, int likely2) const {
  // Whether the probe passes near a vertex (or the point lies near one),
  // for all polygons at once: then each is asked the careful way. Worked
  // out when a polygon first needs it.
  const double w = kRayDirX * y - kRayDirY * x, u = kRayDirX * x + kRayDirY * y;
  int careful = -1;
  auto isCareful = [&] {
    if (careful < 0) {
      careful = 0;
      for (auto it = std::lower_bound(byW.begin(), byW.end(), w - kProbeClear,
                                      [](const Across& a, double v) { return a.w < v; });
           it != byW.end() && it->w <= w + kProbeClear; ++it)
        if (it->u >= u - kProbeClear) careful = 1;
    }
    return careful == 1;
  };
  // (The first test of both, left of the call: most polygons end there.)
  auto ask = [&](const Poly& p) {
    if (p.maxX < x - 1.0 || p.maxY < y - 1.0) return 0;
    return isCareful() ? InsidePoly(p, x, y) : InsidePolyClear(p, x, y, w, u);
  };
  // The polygons whose edges bound the arc are the likeliest to hold it.
  bool unsure = false;
  if (likely2 == likely1) likely2 = -1;
  for (int k : {likely1, likely2}) {
    if (k < 0) continue;
    const int r = ask(polys[static_cast<size_t>(k)]);
    if (r == 1) return 1;
    if (r < 0) unsure = true;
  }
  for (size_t k = 0; k < polys.size(); ++k) {
    if (static_cast<int>(k) == likely1 || static_cast<int>(k) == likely2) continue;
    const int r = ask(polys[k]);
    if (r == 1) return 1;
    if (r < 0) unsure = true;
  }
  return unsure ? -1 : 0;
}

// The same, exact: where the clear test cannot tell, the polygon's own test.
bool Cutter::Data::Inside(CDPoint m) const {
  for (const Poly& p : polys) {
    const int r = InsidePoly(p, m.x, m.y);
    if (r == 1 || (r < 0 && p.shape->PolyRgn(&m))) return true;
  }
  return false;
}

bool Cutter::Data::NearGroundVertex(const CDPoint& p) const {
  for (const CDPoint& v : groundVerts)
    if (std::fabs(v.x - p.x) < kNearVertex && std::fabs(v.y - p.y) < kNearVertex) return true;
  return false;
}

// CShapeArray::GetCrossPoint(top, from, x, false, 1e-5) with top 1000 above
// from: the crossing nearest to top, the first of equal ones in polygon and
// edge order. Only edges within reach of the vertical can give one.
bool Cutter::Data::CrossUp(const CDPoint& from, CDPoint* x) const {
  CDPoint top(from.x, from.y + kRay), low = from;
  double best = 9e32;
  bool found = false;
  for (const Edge& e : edges) {
    if (from.x < e.minX - kVertexNear || from.x > e.maxX + kVertexNear) continue;
    CDPoint c;
    CDPoint ea = e.a, eb = e.b;
    if (CrossLL(kRayTol, &top, &low, &ea, &eb, c) != 3) continue;
    const double dist = Hypot(&top, &c);
    if (dist < best) {
      best = dist;
      *x = c;
      found = true;
    }
  }
  if (found && *x != top) return true;
  return false;
}

// CSpSuberiWork::disposeOverArc on the records.
void Cutter::Data::Dispose(Piece& piece) const {
  if (piece.n < 2) return;
  int f = piece.pts[0].flag;
  if (f >= 0 && f < piece.nArcs) {
    Arc& a = piece.arcs[f];
    if (std::fabs(std::fabs(a.start) - HALF_TURN) < kSame) {
      a.start = HALF_TURN;
      const CDPoint s = CArc(a.cx, a.cy, a.r, a.start, a.end).GetStart();
      CDPoint x;
      if (CrossUp(s, &x)) {
        for (int i = piece.n; i > 0; --i) piece.pts[i] = piece.pts[i - 1];
        piece.pts[0] = CDPoint(x.x, x.y);
        piece.pts[0].flag = -1;
        ++piece.n;
      }
    }
  }
  f = piece.pts[piece.n - 2].flag;
  if (f >= 0 && f < piece.nArcs) {
    const Arc& a = piece.arcs[f];
    if (std::fabs(a.end - FULL_TURN) < kSame || a.end < kSame) {
      const CDPoint end = CArc(a.cx, a.cy, a.r, a.start, a.end).GetEnd();
      CDPoint x;
      if (CrossUp(end, &x)) {
        piece.pts[piece.n] = CDPoint(x.x, x.y);
        piece.pts[piece.n].flag = -1;
        ++piece.n;
      }
    }
  }
}

int Cutter::Cut(const CDPoint& centre, double r, std::vector<Piece>* out) {
  const Data& d = *m_data;
  if (!d.usable || !out) return -1;
  const double cx = centre.x, cy = centre.y;
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r) || !(r > 0)) return -1;

  // ---- The edges that may cross the lower half circle ----
  // An edge is passed over when it lies wholly above the centre, beside or
  // below the circle, away from the circle's line or wholly inside it: then
  // CrossAL finds no crossing on the lower half for it.
  const double M = kEdgeMargin + 1e-8 * r;
  int cand[kMaxAngles];
  int nCand = 0;
  if (!(cx + r < d.minX - M || cx - r > d.maxX + M || cy - r > d.maxY + M || cy + M < d.minY)) {
    const double rOut = (r + M) * (r + M), rIn = (r - M) * (r - M);
    const double top = cy + M, low = cy - r - M, west = cx - r - M, east = cx + r + M;
    for (const Data::Group& g : d.groups) {
      if (g.minY > top || g.maxX < west || g.minX > east || g.maxY < low) continue;
      for (int i = g.first; i < g.last; ++i) {
        const Data::Edge& e = d.edges[static_cast<size_t>(i)];
        if (e.minY > top || e.maxX < west || e.minX > east || e.maxY < low) continue;
        const double ax = e.a.x - cx, ay = e.a.y - cy, bx = e.b.x - cx, by = e.b.y - cy;
        const double da = ax * ax + ay * ay, db = bx * bx + by * by;
        if (r > M && da < rIn && db < rIn) continue;  // wholly inside the circle
        // The point of the edge nearest to the centre.
        const double vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
        double t = len2 > 0 ? -(ax * vx + ay * vy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double nx = ax + t * vx, ny = ay + t * vy;
        if (nx * nx + ny * ny > rOut) continue;  // wholly outside
        if (nCand == kMaxAngles) return -1;
        cand[nCand++] = i;
      }
    }
  }
  if (nCand == 0) {
    // The half circle crosses no edge: it lies wholly inside or wholly
    // outside the ground, as its lowest point does.
    const int inside = d.InsideClear(cx, cy - r);
    if (inside == 0) {
      out->clear();
      return 0;
    }
  }

  // ---- The trial surface, rebuilt from three points ----
  // The start, middle and end of the half circle (the directions are the
  // same for every circle: worked out once).
  const CDPoint p0 = ArcPoint(centre, r, d.unitStart.x, d.unitStart.y);
  const CDPoint p1 = ArcPoint(centre, r, d.unitMid.x, d.unitMid.y);
  const CDPoint p2 = ArcPoint(centre, r, d.unitEnd.x, d.unitEnd.y);
  if (!(p0.x < p2.x)) return -1;  // the working surface would be reversed
  CArc arc;
  if (!arc.Set3P(&p0, &p1, &p2)) return -1;
  const CDPoint c = arc.m_center;
  const double rr = arc.m_radius;
  const double start = arc.m_start;
  double end = CutArcOnSweep(start, arc.m_end);
  if (end <= start) end = start + FULL_TURN;

  // ---- CutArc: the cut marks along the half circle ----
  // The two ends, and every crossing CrossAL finds on the lower half. A
  // crossing clearly below the centre lies on the half circle's sweep;
  // one near the level of the centre is left to CrossAL itself.
  Mark marks[kMaxAngles + 2];
  int nm = 0;
  marks[nm++] = {c.x - rr, c.y, -2, start, true, -1};
  const double level = 1e-8 * rr + 1e-9;
  auto keyOf = [&](const CDPoint& q) {
    const double dx = q.x - c.x, dy = q.y - c.y, sum = std::fabs(dx) + std::fabs(dy);
    return sum > 0 ? dx / sum : 0.0;
  };
  for (int k = 0; k < nCand; ++k) {
    const Data::Edge& e = d.edges[static_cast<size_t>(cand[k])];
    CDPoint q1, q2;
    bool on1 = false, on2 = false;
    if (!arc.CrossLinePoints(&e.a, &e.b, kCutArcTol, q1, q2, on1, on2)) continue;
    const double dy1 = q1.y - c.y, dy2 = q2.y - c.y;
    if (nm + 2 > kMaxAngles + 1) return -1;
    if ((on1 && std::fabs(dy1) <= level) || (on2 && std::fabs(dy2) <= level)) {
      CDPoint first, second;
      const int found = arc.CrossAL(&e.a, &e.b, first, second, kCutArcTol);
      if (found >= 1) marks[nm++] = {first.x, first.y, keyOf(first), CutArcAngle(start, c, first), true, e.poly};
      if (found == 2) marks[nm++] = {second.x, second.y, keyOf(second), CutArcAngle(start, c, second), true, e.poly};
      continue;
    }
    if (on1 && dy1 < 0) marks[nm++] = {q1.x, q1.y, keyOf(q1), 0, false, e.poly};
    if (on2 && dy2 < 0) marks[nm++] = {q2.x, q2.y, keyOf(q2), 0, false, e.poly};
  }
  marks[nm++] = {c.x + rr, c.y, 2, end, true, -1};
  // In order along the half circle (the key grows with the angle).
  for (int i = 2; i + 1 < nm; ++i) {
    if (!(marks[i].key < marks[i - 1].key)) continue;
    const Mark m = marks[i];
    int j = i;
    for (; j > 1 && m.key < marks[j - 1].key; --j) marks[j] = marks[j - 1];
    marks[j] = m;
  }

  // Marks closer than half the gap of CutArc make no piece between them
  // (a cluster); marks farther apart than the gap (and than the distance
  // at which two vertices are one) make a piece; between, the general way.
  const double gap = CutArcGap(rr);
  const double tight = 0.5 * gap * rr;
  const double apart = std::max(gap * rr, 1e-4) * (1 + 1e-6) + 1e-8;
  auto dist2 = [&](int i, int j) {
    const double dx = marks[i].x - marks[j].x, dy = marks[i].y - marks[j].y;
    return dx * dx + dy * dy;
  };
  int first[kMaxAngles + 2], last[kMaxAngles + 2];
  int nc = 0;
  first[0] = 0;
  for (int i = 0; i + 1 < nm; ++i) {
    const double ch = dist2(i, i + 1);
    if (ch < tight * tight) continue;
    if (ch <= apart * apart) return -1;
    last[nc] = i;
    first[++nc] = i + 1;
  }
  last[nc++] = nm - 1;
  if (nc < 2) {
    out->clear();
    return 0;
  }
  // The exact cut angles at the ends of a cluster, worked out when needed.
  auto angleOf = [&](int i) {
    Mark& mk = marks[i];
    if (!mk.known) {
      mk.angle = CutArcAngle(start, c, CDPoint(mk.x, mk.y));
      mk.known = true;
    }
    return mk.angle;
  };
  auto clusterMin = [&](int k) {
    double v = angleOf(first[k]);
    for (int i = first[k] + 1; i <= last[k]; ++i) v = std::min(v, angleOf(i));
    return v;
  };
  auto clusterMax = [&](int k) {
    double v = angleOf(first[k]);
    for (int i = first[k] + 1; i <= last[k]; ++i) v = std::max(v, angleOf(i));
    return v;
  };
  // Whether the cut arc from cluster j to cluster j + 1 lies in the ground,
  // as its middle point tells.
  auto insideOf = [&](int j) {
    const Mark &a = marks[last[j]], &b = marks[first[j + 1]];
    // The middle of the arc lies square to its chord, on the right of it.
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    const int clear = d.InsideClear(c.x + rr * dy / len, c.y - rr * dx / len, a.poly, b.poly);
    if (clear >= 0) return clear == 1;
    return d.Inside(CArc(c, rr, clusterMax(j), clusterMin(j + 1)).GetMid(0.5));
  };

  // ---- CorrectSlideObj: the pieces inside the ground ----
  // The cut arc j runs from cluster j to cluster j + 1; its first vertex is
  // at the last angle of cluster j.
  int count = 0;
  Piece* piece = nullptr;
  int previous = -1;                  // the piece's last arc
  int endCluster[Piece::kMaxPoints];  // per arc of the piece: the cluster it ends at
  auto addVertex = [&](const CDPoint& p, int flag) {
    if (piece->n == Piece::kMaxPoints - 2) return false;  // room for the two ends of disposeOverArc
    piece->pts[piece->n] = CDPoint(p.x, p.y);
    piece->pts[piece->n].flag = flag;
    ++piece->n;
    return true;
  };
  auto startOf = [&](int j) { return CArc(c, rr, clusterMax(j), 0).GetStart(); };
  auto resolve = [&]() {
    for (int i = 0; i < piece->nArcs; ++i) piece->arcs[i].end = clusterMin(endCluster[i]);
  };
  auto finish = [&]() {
    resolve();
    d.Dispose(*piece);
    piece->nStrengths = piece->n;
    std::fill(piece->strengths, piece->strengths + piece->n, d.entry);
    piece->lineInfo = d.lineInfo;
    ++count;
    piece = nullptr;
    previous = -1;
  };
  for (int j = 0; j + 1 < nc; ++j) {
    if (insideOf(j)) {
      if (piece && previous >= 0) {
        // An arc that ended on a terrain vertex would close the piece there.
        if (d.NearGroundVertex(CDPoint(marks[first[j]].x, marks[first[j]].y))) return -1;
      }
      if (!piece) {
        if (static_cast<int>(out->size()) <= count) out->emplace_back();
        piece = &(*out)[static_cast<size_t>(count)];
        piece->n = 0;
        piece->nArcs = 0;
      }
      bool same = false;  // the same circle goes on
      if (previous >= 0) {
        constexpr double kSpan = 0.5 * kSame;
        same = dist2(first[j], last[j]) < kSpan * kSpan * rr * rr || std::fabs(clusterMax(j) - clusterMin(j)) < kSame;
      }
      if (same) {
        endCluster[previous] = j + 1;
      } else {
        previous = piece->nArcs++;
        piece->arcs[previous] = {c.x, c.y, rr, clusterMax(j), 0};
        endCluster[previous] = j + 1;
        if (!addVertex(startOf(j), previous)) return -1;
      }
    } else if (piece) {
      if (!addVertex(startOf(j), -1)) return -1;
      finish();
    }
  }
  if (piece) {
    resolve();
    const Arc& pa = piece->arcs[piece->pts[piece->n - 1].flag];
    if (!addVertex(CArc(pa.cx, pa.cy, pa.r, pa.start, pa.end).GetEnd(), -1)) return -1;
    finish();
  }
  out->resize(static_cast<size_t>(count));
  return count;
}

CSpSuberiWork* MakeWork(const Piece& piece) {
  auto w = std::make_unique<CSpSuberiWork>();
  for (int i = 0; i < piece.nArcs; ++i) {
    const Arc& a = piece.arcs[i];
    auto arc = std::make_unique<CArc>(a.cx, a.cy, a.r, a.start, a.end);
    w->m_arcs.Add(arc.get());
    arc.release();
  }
  // The vertex list at its size at once (one allocation, not one per
  // doubling).
  w->CShape::SetSize(piece.n);
  for (int i = 0; i < piece.n; ++i) {
    auto p = std::make_unique<CDPoint>(piece.pts[i].x, piece.pts[i].y);
    p->flag = piece.pts[i].flag;
    w->CShape::SetAt(i, p.release());
  }
  w->SetStrengthSize(piece.nStrengths);
  for (int i = 0; i < piece.nStrengths; ++i) w->m_strengths.SetAt(i, piece.strengths[i]);
  w->m_lineInfo = piece.lineInfo;
  return w.release();
}

namespace {

// The arcs of the piece that its vertices refer to, in vertex order, with a
// centre (CSpSuberiWork's extreme points look at no other).
template <class F>
void ForEachArc(const Piece& piece, F f) {
  for (int i = 0; i < piece.n; ++i) {
    const int k = piece.pts[i].flag;
    if (k < 0 || k >= piece.nArcs) continue;
    const Arc& a = piece.arcs[k];
    CArc arc(a.cx, a.cy, a.r, a.start, a.end);
    if (!arc.m_center.IsValidPoint()) continue;
    f(arc);
  }
}

constexpr double kBig = 9e32;

CDPoint Corner(double x, double y) {
  CDPoint r;
  r.x = x;
  r.y = y;
  return r;
}

}  // namespace

// CShape's extreme vertex first (ties in x to the higher vertex), then any
// arc point strictly beyond, as CSpSuberiWork::Left and the others.
namespace {

// The four extremes of an arc (GetMinMax's, ArcExtremes) kept for the last
// few arcs asked about, by the bits of their numbers: the filters ask for
// the left, right and bottom of one piece in turn. Null for an arc that
// ArcExtremes cannot answer.
const CDPoint* KeptExtremes(const CArc& arc) {
  struct Kept {
    std::uint64_t key[5];
    CDPoint e[4];
  };
  constexpr int kKept = 4;
  [[gnu::tls_model("initial-exec")]] static thread_local Kept kept[kKept];
  [[gnu::tls_model("initial-exec")]] static thread_local int used = 0, next = 0;
  auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  const std::uint64_t key[5] = {bits(arc.m_center.x), bits(arc.m_center.y), bits(arc.m_radius), bits(arc.m_start),
                                bits(arc.m_end)};
  for (int i = 0; i < used; ++i)
    if (std::equal(key, key + 5, kept[i].key)) return kept[i].e;
  Kept& k = kept[next];
  if (!ArcExtremes(arc, ArcEndsOf(arc), k.e)) return nullptr;
  std::copy(key, key + 5, k.key);
  next = (next + 1) % kKept;
  used = std::max(used, next == 0 ? kKept : next);
  return k.e;
}

// The extreme point of a piece in GetMinMax's terms (0 leftmost, 1
// rightmost, 2 lowest, 3 highest), as CSpSuberiWork finds it: the first
// vertex beyond all before it (of two leftmost or rightmost ones the higher),
// then each arc's own extreme where it lies further out.
CDPoint Extreme(const Piece& piece, int which) {
  const bool horizontal = which < 2;
  const bool low = which == 0 || which == 2;
  auto key = [horizontal](const CDPoint& p) { return horizontal ? p.x : p.y; };
  auto beyond = [low](double a, double b) { return low ? a < b : a > b; };
  CDPoint r;
  (horizontal ? r.x : r.y) = low ? kBig : NO_VALUE;
  for (int i = 0; i < piece.n; ++i) {
    const CDPoint& p = piece.pts[i];
    if (beyond(key(p), key(r)) || (horizontal && key(p) == key(r) && p.y > r.y)) r = Corner(p.x, p.y);
  }
  ForEachArc(piece, [&](CArc& a) {
    const CDPoint* kept = KeptExtremes(a);
    const CDPoint p = kept ? kept[which] : a.GetMinMax(which);
    if (beyond(key(p), key(r))) r = p;
  });
  return r;
}

}  // namespace

CDPoint PieceLeft(const Piece& piece) { return Extreme(piece, 0); }
CDPoint PieceRight(const Piece& piece) { return Extreme(piece, 1); }
CDPoint PieceBottom(const Piece& piece) { return Extreme(piece, 2); }
CDPoint PieceTop(const Piece& piece) { return Extreme(piece, 3); }

}  // namespace circle
