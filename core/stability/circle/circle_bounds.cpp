#include "core/stability/circle/circle_bounds.h"

#include <cmath>

#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/stability/slice_list.h"

namespace circle {

namespace {

constexpr int kMax = Piece::kMaxPoints;
using slip::kBig;
using slip::kEndNear;
using slip::kProperCrossing;
// Edges wholly this far beside the slip give no boundary (SetXArray).
constexpr double kBeside = 1.0;

// The extent of a segment, worked out once per section.
struct EdgeBox {
  double xMin, xMax, yMin, yMax;
};

EdgeBox BoxOf(const CDPoint& a, const CDPoint& b) {
  // As std::min and std::max choose (the first operand unless the second is
  // beyond it), so that a NaN end gives the values the slice list's tests see.
  return {b.x < a.x ? b.x : a.x, a.x < b.x ? b.x : a.x, b.y < a.y ? b.y : a.y, a.y < b.y ? b.y : a.y};
}

// The working slip surface of one piece as CSpSuberi::CreateDrawObj builds
// it, and its questions, asked as CSpSuberiWork asks them: the same calls on
// the same values in the same order.
struct Work {
  int n = 0;
  CDPoint pts[kMax];
  int arcOf[kMax];  // index into arcs, or -1 for a straight segment
  int nArcs = 0;
  CArc arcs[kMax];
  // The ends of each arc, worked out when first asked.
  CDPoint start[kMax], end[kMax];
  bool endsReady[kMax];
  // A box around each arc beyond which no crossing with a segment can lie.
  double boxL[kMax], boxR[kMax], boxB[kMax], boxT[kMax];
  double margin[kMax];
  bool lower[kMax];    // a lower arc, whose box is between its ends
  double inner2[kMax];  // (r - margin)^2, 0 when not to be used
  double outer2[kMax];  // (r + margin)^2

  const CArc* ArcAt(int i) const { return arcOf[i] >= 0 ? &arcs[arcOf[i]] : nullptr; }

  void Ends(int a) {
    if (endsReady[a]) return;
    start[a] = arcs[a].GetStart();
    end[a] = arcs[a].GetEnd();
    endsReady[a] = true;
  }

  // The working slip's records, for slip::Y.
  int Count() const { return n; }
  const CDPoint& Point(int i) const { return pts[i]; }
  int ArcIndex(int i) const { return arcOf[i]; }
  const CDPoint& Start(int a) {
    Ends(a);
    return start[a];
  }
  const CDPoint& End(int a) {
    Ends(a);
    return end[a];
  }
  // Beside the box the vertical meets nothing of the arc; only an end within
  // kEndNear of x can count, and the ends lie at the vertices.
  int Cross(int a, int i, double x, CDPoint& c1, CDPoint& c2) const {
    if (x < boxL[a] || x > boxR[a]) {
      if (!(std::fabs(pts[i].x - x) <= kEndNear + margin[a]) && !(std::fabs(pts[i + 1].x - x) <= kEndNear + margin[a]))
        return slip::kNothingNear;
    }
    return arcs[a].CrossVertical(x, c1, c2);
  }

  // CSpSuberiWork::GetY.
  double GetY(double x) { return slip::Y(*this, x); }

  // CSpSuberiWork::GetArc(x) != null. Where the box of a lower arc decides
  // the answer, CrossVertical is not asked: the vertical's crossings lie at
  // x, and a crossing on the arc lies between its ends in x.
  bool HasArcAt(double x) const {
    for (int i = 0; i < n; ++i) {
      const int k = arcOf[i];
      if (k < 0) continue;
      if (x < boxL[k] || x > boxR[k]) continue;
      if (lower[k] && x > boxL[k] + 2 * margin[k] && x < boxR[k] - 2 * margin[k]) return true;
      CDPoint c1, c2;
      if (arcs[k].CrossVertical(x, c1, c2) > 0) return true;
    }
    return false;
  }

  // CSpSuberiWork::AppendCrossX(a, b, out, nullptr). An arc is asked only
  // when the segment reaches its box: any crossing CrossAL could give lies
  // on the segment and on the arc, so inside both boxes.
  [[gnu::always_inline]] void AppendCrossX(const CDPoint* a, const CDPoint* b, const EdgeBox& e,
                                           std::vector<double>& out) const {
    for (int i = 0; i + 1 < n; ++i) {
      const int k = arcOf[i];
      if (k >= 0) {
        // (A segment with a NaN end has no crossing either way.)
        if (e.xMax < boxL[k] || e.xMin > boxR[k] || e.yMax < boxB[k] || e.yMin > boxT[k]) continue;
        // A segment inside the circle, both ends clear of it by the margin:
        // the line's crossings lie beyond its ends by that much at least.
        if (Inside(k, *a) && Inside(k, *b)) continue;
        if (Outside(k, *a, *b)) continue;
        CDPoint c1, c2;
        const int m = arcs[k].CrossAL(a, b, c1, c2, 0);
        if (m >= 1) out.push_back(c1.x);
        if (m == 2) out.push_back(c2.x);
      } else {
        CDPoint c;
        if (CrossLL(0, a, b, &pts[i], &pts[i + 1], c) == kProperCrossing) out.push_back(c.x);
      }
    }
  }

  // Whether GetY(p.x) finds the slip at or below p (1) or not (0), where a
  // surface of one lower arc decides it without asking the arc: between its
  // ends GetY gives the circle's lower crossing with the vertical, which
  // lies within far less than the margin of cy - sqrt(r^2 - dx^2); and
  // nothing it gives lies below the circle. -1 when p is too near to tell.
  int UnderSlipKnown(const CDPoint& p) const {
    if (n != 2 || arcOf[0] != 0 || !lower[0]) return -1;
    const double m = margin[0];
    if (p.y < boxB[0] - m) return 0;
    if (!(p.x > boxL[0] + 2 * m && p.x < boxR[0] - 2 * m)) return -1;
    const CArc& arc = arcs[0];
    const double dx = p.x - arc.m_center.x, q = arc.m_radius * arc.m_radius - dx * dx;
    if (!(q > 0)) return -1;
    const double y = arc.m_center.y - std::sqrt(q);
    if (p.y > y + m) return 1;
    if (p.y < y - m) return 0;
    return -1;
  }

  // Whether p lies inside the circle of arc k, clear of it by the margin.
  bool Inside(int k, const CDPoint& p) const {
    const double dx = p.x - arcs[k].m_center.x, dy = p.y - arcs[k].m_center.y;
    return dx * dx + dy * dy < inner2[k];
  }

  // Whether the segment a-b passes clear of the circle of arc k by the
  // margin: then the line's crossings with it lie off the segment.
  bool Outside(int k, const CDPoint& a, const CDPoint& b) const {
    if (!(inner2[k] > 0)) return false;
    const double cx = arcs[k].m_center.x, cy = arcs[k].m_center.y;
    const double vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
    double t = len2 > 0 ? ((cx - a.x) * vx + (cy - a.y) * vy) / len2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const double dx = a.x + t * vx - cx, dy = a.y + t * vy - cy;
    return dx * dx + dy * dy > outer2[k];
  }

  // The box of arc k (its segment starts at vertex i): a lower arc (a sweep
  // within pi..2 pi) lies between its ends in x and below the higher end;
  // any other within its circle's square. The margin is far beyond the
  // rounding of a crossing's and of the arc's ends.
  void SetBox(int k, int i) {
    const CArc& arc = arcs[k];
    const double cx = arc.m_center.x, cy = arc.m_center.y, r = arc.m_radius;
    const double s = arc.m_start, e = arc.m_end;
    lower[k] = false;
    inner2[k] = 0;
    // Far out (the vertical probe reaches 10000) nothing is decided here.
    if (!(std::isfinite(cx) && std::isfinite(cy) && std::isfinite(r) && r > 0 && r < 1000 &&
          std::fabs(cx) < 1000 && std::fabs(cy) < 1000)) {
      boxL[k] = boxB[k] = -HUGE_VAL;
      boxR[k] = boxT[k] = HUGE_VAL;
      margin[k] = 0;
      return;
    }
    const double m = 1e-5 * (1 + r + std::fabs(cx) + std::fabs(cy));
    margin[k] = m;
    if (r > 2 * m) inner2[k] = (r - m) * (r - m);
    outer2[k] = (r + m) * (r + m);
    const CDPoint& p = pts[i];
    const CDPoint& q = pts[i + 1];
    boxB[k] = cy - r - m;
    if (s >= HALF_TURN && e <= FULL_TURN && s < e) {
      lower[k] = true;
      boxL[k] = std::fmin(p.x, q.x) - m;
      boxR[k] = std::fmax(p.x, q.x) + m;
      boxT[k] = std::fmax(p.y, q.y) + m;
    } else {
      boxL[k] = cx - r - m;
      boxR[k] = cx + r + m;
      boxT[k] = cy + r + m;
    }
  }
};

// A piece's arc as CArc: the values stored, unchanged.
CArc ArcOf(const Arc& a) { return CArc(a.cx, a.cy, a.r, a.start, a.end); }

// CSpSuberiWork::GetArcFromPointIndex's index check.
int PieceArc(const Piece& p, int i) {
  const int flag = p.pts[i].flag;
  return flag >= 0 && flag < p.nArcs ? flag : -1;
}

}  // namespace

void WaterCrossingsOfEdges(const CShapeArray& polygons, const CShape& water, std::vector<int>* first,
                           std::vector<CDPoint>* points) {
  for (CShape* poly : polygons) {
    for (int k = 0; poly && k + 1 < poly->GetSize(); ++k) {
      first->push_back(static_cast<int>(points->size()));
      for (int i = 0; i + 1 < water.GetSize(); ++i) {
        CDPoint x;
        if (CrossLL(1e-5, poly->GetAt(k), poly->GetAt(k + 1), water.GetAt(i), water.GetAt(i + 1), x) ==
            kProperCrossing)
          points->push_back(x);
      }
    }
  }
  first->push_back(static_cast<int>(points->size()));
}

struct Bounds::Data {
  bool ok = false;
  // The stratum polygons (those that are there), their vertices in one list.
  struct Poly {
    int first = 0, count = 0;
    int firstEdge = 0;  // index of its first edge among all polygons' edges
    double left = 0, right = 0;
  };
  std::vector<Poly> polys;
  std::vector<CDPoint> polyPts;
  std::vector<EdgeBox> polyEdges;  // edge k of a polygon: polyEdges[first + k]
  // The water line (empty without one of two points or more).
  std::vector<CDPoint> water;
  std::vector<EdgeBox> waterEdges;
  // The water line's crossings with each stratum edge, as the slice list
  // keeps them with a steady section: edge e's are keptPts[keptFirst[e] ..
  // keptFirst[e + 1]).
  bool keepWater = false;
  std::vector<int> keptFirst;
  std::vector<CDPoint> keptPts;
  // The ends of the distributed loads, in the order the list files them.
  std::vector<double> loadEnds;
  Work work;
  std::vector<double> found;
};

Bounds::Bounds(CCase* c) : m_data(new Data) {
  Data& d = *m_data;
  if (!c) return;
  CShape* ground = c->GetActiveShape(SHAPE_PLANNED_GROUND);
  // CreateSlice makes no slice without a ground line of two points.
  if (!ground || ground->GetSize() < 2) return;
  auto* tikei = dynamic_cast<CSpTikei*>(ground);
  CShapeArray* polygons = tikei ? tikei->GetPolyArray() : nullptr;
  CShape* waterLine = c->GetActiveShape(SHAPE_WATER);
  if (waterLine && waterLine->GetSize() < 2) waterLine = nullptr;

  if (polygons) {
    int edges = 0;
    for (CShape* poly : *polygons) {
      if (!poly) continue;
      Data::Poly p;
      p.first = static_cast<int>(d.polyPts.size());
      p.count = poly->GetSize();
      p.firstEdge = edges;
      p.left = HUGE_VAL;
      p.right = -HUGE_VAL;
      for (int k = 0; k < poly->GetSize(); ++k) {
        const CDPoint* v = poly->GetAt(k);
        d.polyPts.push_back(*v);
        // A NaN makes the polygon one that is always looked at.
        p.left = std::isnan(v->x) ? -HUGE_VAL : std::fmin(p.left, v->x);
        p.right = std::isnan(v->x) ? HUGE_VAL : std::fmax(p.right, v->x);
      }
      for (int k = 0; k < poly->GetSize(); ++k)
        d.polyEdges.push_back(k + 1 < poly->GetSize() ? BoxOf(*poly->GetAt(k), *poly->GetAt(k + 1)) : EdgeBox{});
      edges += std::max(p.count - 1, 0);
      d.polys.push_back(p);
    }
  }
  if (waterLine)
    for (int k = 0; k < waterLine->GetSize(); ++k) {
      d.water.push_back(*waterLine->GetAt(k));
      d.waterEdges.push_back(k + 1 < waterLine->GetSize() ? BoxOf(*waterLine->GetAt(k), *waterLine->GetAt(k + 1))
                                                          : EdgeBox{});
    }

  d.keepWater = waterLine && polygons;
  if (d.keepWater) WaterCrossingsOfEdges(*polygons, *waterLine, &d.keptFirst, &d.keptPts);

  if (CShapeArray* loads = c->GetSpArray(SHAPE_LOAD)) {
    for (CShape* shape : *loads) {
      auto* load = dynamic_cast<CSpKaju*>(shape);
      if (!load || !load->IsBunpu()) continue;
      if (load->m_x1 != NO_VALUE) d.loadEnds.push_back(load->m_x1);
      if (load->m_x2 != NO_VALUE) d.loadEnds.push_back(load->m_x2);
    }
  }
  d.found.reserve(16);
  d.ok = true;
}

Bounds::~Bounds() { delete m_data; }

bool Bounds::Build(const Piece& piece, Piece* out, std::vector<double>* xs) {
  Data& d = *m_data;
  if (!d.ok) return false;
  const int n = piece.n;
  if (n < 2 || n > kMax || piece.nArcs > kMax || piece.nStrengths > kMax) return false;

  // ---- The case's working slip (TransSpSlide): every arc becomes a
  // three-point arc through its middle point. ----
  CDPoint slip[2 * kMax];
  int count = 0;
  for (int i = 0; i < n; ++i) {
    slip[count++] = piece.pts[i];
    const int a = PieceArc(piece, i);
    if (a < 0) continue;
    // An arc on the last vertex leaves CreateDrawObj half way.
    if (i == n - 1) return false;
    slip[count++] = ArcOf(piece.arcs[a]).GetMid(0.5);
  }

  // ---- Its working surface (CreateDrawObj): the strength type of each
  // vertex is that of the first piece vertex at its place (PointToIndex);
  // the last vertex has none. ----
  Work& w = d.work;
  w.n = 0;
  w.nArcs = 0;
  for (int i = 0, j = 0; i < n; ++i) {
    WORD type = 0;
    if (j + 1 < count) {
      int at = 0;
      while (at < n && !(piece.pts[at] == piece.pts[i])) ++at;
      if (at == n) return false;  // not at its own place: a NaN
      type = at < piece.nStrengths ? static_cast<WORD>(piece.strengths[at] >> 16) : 0;
    }
    CDPoint& v = w.pts[w.n];
    v = CDPoint(piece.pts[i].x, piece.pts[i].y);
    v.flag = -1;
    out->strengths[w.n] = static_cast<UINT>(type) << 16;
    if (PieceArc(piece, i) >= 0) {
      CArc& arc = w.arcs[w.nArcs];
      if (!arc.Set3P(&slip[j], &slip[j + 1], &slip[j + 2])) return false;
      w.endsReady[w.nArcs] = false;
      v.flag = w.nArcs++;
      j += 2;
    } else {
      ++j;
    }
    w.arcOf[w.n] = v.flag;
    ++w.n;
  }
  // LeftToRight would turn the surface round.
  if (!(w.pts[0].x < w.pts[w.n - 1].x)) return false;

  // ---- The boundaries (SetXArray). ----
  // The extent: the vertices', then any arc point beyond.
  double left = kBig, right = NO_VALUE;
  for (int i = 0; i < w.n; ++i) {
    if (w.pts[i].x < left) left = w.pts[i].x;
    if (w.pts[i].x > right) right = w.pts[i].x;
  }
  for (int i = 0; i < w.n; ++i) {
    if (w.arcOf[i] < 0) continue;
    CArc& arc = w.arcs[w.arcOf[i]];
    if (!arc.m_center.IsValidPoint()) continue;
    const double x = arc.GetMinMax(0).x;
    if (x < left) left = x;
  }
  for (int i = 0; i < w.n; ++i) {
    if (w.arcOf[i] < 0) continue;
    CArc& arc = w.arcs[w.arcOf[i]];
    if (!arc.m_center.IsValidPoint()) continue;
    const double x = arc.GetMinMax(1).x;
    if (x > right) right = x;
  }
  for (int i = 0; i < w.n; ++i)
    if (w.arcOf[i] >= 0) w.SetBox(w.arcOf[i], i);

  auto within = [left, right](const CDPoint& p) { return p.x >= left && p.x <= right; };
  auto edgeBeside = [left, right](const EdgeBox& e) { return e.xMax < left - kBeside || e.xMin > right + kBeside; };
  auto underSlip = [&w](const CDPoint& p) {
    const int known = w.UnderSlipKnown(p);
    if (known >= 0) return known == 1;
    const double y = w.GetY(p.x);
    return y != NO_VALUE && y <= p.y;
  };
  // The same for a water crossing (the list's own test; a NaN height counts).
  auto atOrAbove = [&w](const CDPoint& p) {
    const int known = w.UnderSlipKnown(p);
    if (known >= 0) return known == 1;
    const double y = w.GetY(p.x);
    return y != NO_VALUE && !(p.y < y);
  };

  std::vector<double>& x = *xs;
  if (x.capacity() < 256) x.reserve(256);
  x.clear();
  std::vector<double>& found = d.found;
  auto fileFound = [&]() {
    for (double v : found) x.push_back(v);
    found.clear();
  };

  // Stratum vertices over the slip, the crossings of the slip with the
  // stratum edges and of the water line with them above the slip. A polygon
  // wholly beside the slip has neither.
  for (const Data::Poly& poly : d.polys) {
    if (poly.right < left - kBeside || poly.left > right + kBeside) continue;
    const CDPoint* v = d.polyPts.data() + poly.first;
    for (int k = 0; k < poly.count; ++k)
      if (within(v[k]) && underSlip(v[k])) x.push_back(v[k].x);
    for (int k = 0; k + 1 < poly.count; ++k) {
      const EdgeBox& e = d.polyEdges[static_cast<size_t>(poly.first + k)];
      if (edgeBeside(e)) continue;
      w.AppendCrossX(&v[k], &v[k + 1], e, found);
      fileFound();
      if (d.keepWater) {
        const int edge = poly.firstEdge + k;
        for (int i = d.keptFirst[static_cast<size_t>(edge)]; i < d.keptFirst[static_cast<size_t>(edge) + 1]; ++i) {
          const CDPoint& p = d.keptPts[static_cast<size_t>(i)];
          if (atOrAbove(p)) x.push_back(p.x);
        }
      }
    }
  }
  // Water line vertices over the slip and its crossings with the slip.
  const int nw = static_cast<int>(d.water.size());
  for (int k = 0; k < nw; ++k)
    if (within(d.water[k]) && underSlip(d.water[k])) x.push_back(d.water[k].x);
  for (int k = 0; k + 1 < nw; ++k) {
    if (edgeBeside(d.waterEdges[static_cast<size_t>(k)])) continue;
    w.AppendCrossX(&d.water[k], &d.water[k + 1], d.waterEdges[static_cast<size_t>(k)], found);
    fileFound();
  }
  // The vertices of the slip surface and of the working slip.
  for (int k = 0; k < count; ++k) x.push_back(slip[k].x);
  for (int k = 0; k < w.n; ++k) x.push_back(w.pts[k].x);
  // The ends of distributed loads.
  for (double e : d.loadEnds) x.push_back(e);

  RemoveOuterX(x, left, right);
  SortDouble(x);
  RemoveSameX(x);
  InsertRegularX(
      x, CSliceList::GetEnRegDist(), CSliceList::GetRegDist(), [&w](double at) { return w.HasArcAt(at); },
      [](std::vector<double>& v) { SortDouble(v); });

  // ---- The working slip's records. ----
  out->n = w.n;
  for (int i = 0; i < w.n; ++i) out->pts[i] = w.pts[i];
  out->nStrengths = w.n;
  out->nArcs = w.nArcs;
  for (int k = 0; k < w.nArcs; ++k) {
    const CArc& a = w.arcs[k];
    out->arcs[k] = Arc{a.m_center.x, a.m_center.y, a.m_radius, a.m_start, a.m_end};
  }
  out->lineInfo = piece.lineInfo;
  return true;
}

}  // namespace circle
