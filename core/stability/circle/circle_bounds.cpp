#include "core/stability/circle/circle_bounds.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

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
  // The ends of each arc (their points, GetStart and GetEnd, and the
  // cosines and sines of their angles), worked out when first asked.
  ArcEnds ends[kMax];
  bool endsReady[kMax];
  // A box around each arc beyond which no crossing with a segment can lie.
  double boxL[kMax], boxR[kMax], boxB[kMax], boxT[kMax];
  double margin[kMax];
  bool lower[kMax];    // a lower arc, whose box is between its ends
  double inner2[kMax];  // (r - margin)^2, 0 when not to be used
  double outer2[kMax];  // (r + margin)^2

  const CArc* ArcAt(int i) const { return arcOf[i] >= 0 ? &arcs[arcOf[i]] : nullptr; }

  // CArc::GetMinMax(0).x and GetMinMax(1).x of arc k with one working out
  // of its ends (those Ends keeps); false where ArcExtremes cannot answer.
  bool ExtentX(int k, double& lo, double& hi) {
    const CArc& arc = arcs[k];
    if (!(arc.m_start >= 0 && arc.m_end >= 0)) return false;
    Ends(k);
    CDPoint e[4];
    if (!ArcExtremes(arc, ends[k], e)) return false;
    lo = e[0].x;
    hi = e[1].x;
    return true;
  }

  void Ends(int a) {
    if (endsReady[a]) return;
    ends[a] = ArcEndsOf(arcs[a]);
    endsReady[a] = true;
  }

  // The working slip's records, for slip::Y.
  int Count() const { return n; }
  const CDPoint& Point(int i) const { return pts[i]; }
  int ArcIndex(int i) const { return arcOf[i]; }
  const CDPoint& Start(int a) {
    Ends(a);
    return ends[a].start.p;
  }
  const CDPoint& End(int a) {
    Ends(a);
    return ends[a].end.p;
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
  // on the segment and on the arc, so inside both boxes. CrossAL's steps,
  // with the directions of the arc's ends at hand for the sweep test (it
  // works an angle out only for a crossing too near an end to tell).
  // Each crossing's x goes to take(x), in CrossAL's order.
  template <class Take>
  [[gnu::always_inline]] void AppendCrossX(const CDPoint* a, const CDPoint* b, const EdgeBox& e, Take take) {
    for (int i = 0; i + 1 < n; ++i) {
      const int k = arcOf[i];
      if (k >= 0) {
        // (A segment with a NaN end has no crossing either way.)
        if (e.xMax < boxL[k] || e.xMin > boxR[k] || e.yMax < boxB[k] || e.yMin > boxT[k]) continue;
        // A segment inside the circle, both ends clear of it by the margin:
        // the line's crossings lie beyond its ends by that much at least.
        if (Inside(k, *a) && Inside(k, *b)) continue;
        if (Outside(k, *a, *b)) continue;
        CDPoint p1, p2, c1, c2;
        bool on1 = false, on2 = false;
        const CArc& arc = arcs[k];
        if (!arc.CrossLinePoints(a, b, 0, p1, p2, on1, on2)) continue;
        Ends(k);
        const ArcEnds* ends = &this->ends[k];
        const double s = arc.m_start, f = arc.m_end;
        const int m = ArcCrossingsOnSweep(
            arc, p1, p2, on1, on2,
            [ends, s, f](double start, double end) { return start == s && end == f ? ends : nullptr; }, c1, c2);
        if (m >= 1) take(c1.x);
        if (m == 2) take(c2.x);
      } else {
        CDPoint c;
        if (CrossLL(0, a, b, &pts[i], &pts[i + 1], c) == kProperCrossing) take(c.x);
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

// The list sorted, where its first existing values are in order and so are
// the rest: the two runs merged (through scratch), as a sort would give them
// when no two values are equal and apart in their bits; a sort where the
// rest turn out not to be in order.
void MergeTail(std::vector<double>& v, size_t existing, std::vector<double>& scratch) {
  if (!std::is_sorted(v.begin() + static_cast<std::ptrdiff_t>(existing), v.end())) {
    std::sort(v.begin(), v.end());
    return;
  }
  scratch.assign(v.begin() + static_cast<std::ptrdiff_t>(existing), v.end());
  size_t i = existing, j = scratch.size(), o = v.size();
  while (j > 0) {
    if (i > 0 && scratch[j - 1] < v[i - 1])
      v[--o] = v[--i];
    else
      v[--o] = scratch[--j];
  }
}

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
  // The same candidates once more, for pieces whose extent leaves x = 0
  // out: then no two boundaries are equal in value and apart in their bits
  // (only +0 and -0 are), so the order in which they are found, and how
  // often, plays no part in the sorted list, and only those within the
  // extent need a look. The stratum and water vertices, each once, by x;
  // the water line's crossings with the strata, by x, each with its edge's
  // extent; the stratum and water edges, by their least x. Not used (byX
  // false) when a number of the section is a NaN.
  bool byX = false;
  std::vector<CDPoint> vertsByX;
  struct KeptAt {
    CDPoint p;
    EdgeBox e;
  };
  std::vector<KeptAt> keptByX;
  struct EdgeAt {
    CDPoint a, b;
    EdgeBox e;
  };
  std::vector<EdgeAt> edgesByX;
  Work work;
  CDPoint slip[2 * kMax];
  int slipCount = 0;  // the entries of slip the last Build filled
  std::vector<double> candidates, tail;  // room for every candidate of a piece, and for merging

  void SortByX();
};

void Bounds::Data::SortByX() {
  auto nan = [](const CDPoint& p) { return std::isnan(p.x) || std::isnan(p.y); };
  if (std::any_of(polyPts.begin(), polyPts.end(), nan) || std::any_of(water.begin(), water.end(), nan) ||
      std::any_of(keptPts.begin(), keptPts.end(), nan))
    return;
  auto bits = [](const CDPoint& p) {
    return std::pair(std::bit_cast<std::uint64_t>(p.x), std::bit_cast<std::uint64_t>(p.y));
  };
  vertsByX = polyPts;
  vertsByX.insert(vertsByX.end(), water.begin(), water.end());
  std::sort(vertsByX.begin(), vertsByX.end(),
            [&](const CDPoint& a, const CDPoint& b) { return a.x < b.x || (a.x == b.x && bits(a) < bits(b)); });
  vertsByX.erase(std::unique(vertsByX.begin(), vertsByX.end(),
                             [&](const CDPoint& a, const CDPoint& b) { return bits(a) == bits(b); }),
                 vertsByX.end());
  for (const Poly& poly : polys)
    for (int k = 0; k + 1 < poly.count; ++k) {
      const EdgeBox& e = polyEdges[static_cast<size_t>(poly.first + k)];
      edgesByX.push_back(
          {polyPts[static_cast<size_t>(poly.first + k)], polyPts[static_cast<size_t>(poly.first + k + 1)], e});
      if (!keepWater) continue;
      const size_t edge = static_cast<size_t>(poly.firstEdge + k);
      for (int i = keptFirst[edge]; i < keptFirst[edge + 1]; ++i)
        keptByX.push_back({keptPts[static_cast<size_t>(i)], e});
    }
  for (size_t k = 0; k + 1 < water.size(); ++k) edgesByX.push_back({water[k], water[k + 1], waterEdges[k]});
  std::sort(keptByX.begin(), keptByX.end(), [](const KeptAt& a, const KeptAt& b) { return a.p.x < b.p.x; });
  std::sort(edgesByX.begin(), edgesByX.end(), [](const EdgeAt& a, const EdgeAt& b) { return a.e.xMin < b.e.xMin; });
  tail.reserve(256);
  // At most: every vertex and water crossing, two crossings of every edge
  // with every part of the working slip, the slip surface's vertices and
  // the ends of the loads.
  candidates.resize(vertsByX.size() + keptByX.size() + edgesByX.size() * 2 * kMax + 2 * kMax + loadEnds.size());
  byX = true;
}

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
  d.SortByX();
  d.ok = true;
}

Bounds::~Bounds() = default;

const CDPoint* Bounds::SlipPoints(int* count) const {
  *count = m_data->slipCount;
  return m_data->slip;
}

bool Bounds::WorkEnds(int k, ArcEnds* ends) const {
  const Work& w = m_data->work;
  if (k < 0 || k >= w.nArcs || !w.endsReady[k]) return false;
  *ends = w.ends[k];
  return true;
}

bool Bounds::Build(const Piece& piece, Piece* out, std::vector<double>* xs) {
  Data& d = *m_data;
  if (!d.ok) return false;
  const int n = piece.n;
  if (n < 2 || n > kMax || piece.nArcs > kMax || piece.nStrengths > kMax) return false;

  // ---- The case's working slip (TransSpSlide): every arc becomes a
  // three-point arc through its middle point. ----
  CDPoint* slip = d.slip;
  int count = 0;
  for (int i = 0; i < n; ++i) {
    slip[count++] = piece.pts[i];
    const int a = PieceArc(piece, i);
    if (a < 0) continue;
    // An arc on the last vertex leaves CreateDrawObj half way.
    if (i == n - 1) return false;
    slip[count++] = ArcOf(piece.arcs[a]).GetMid(0.5);
  }
  d.slipCount = count;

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
    const int k = w.arcOf[i];
    if (k < 0) continue;
    CArc& arc = w.arcs[k];
    if (!arc.m_center.IsValidPoint()) continue;
    double lo, hi;
    if (!w.ExtentX(k, lo, hi)) {
      lo = arc.GetMinMax(0).x;
      hi = arc.GetMinMax(1).x;
    }
    if (lo < left) left = lo;
    if (hi > right) right = hi;
  }
  for (int i = 0; i < w.n; ++i)
    if (w.arcOf[i] >= 0) w.SetBox(w.arcOf[i], i);

  auto within = [left, right](double v) { return v >= left && v <= right; };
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
  const int nw = static_cast<int>(d.water.size());
  const auto regular = [&w](double at) { return w.HasArcAt(at); };

  if (d.byX && (left > 0 || right < 0)) {
    // x = 0 lies outside the extent (and neither end is a NaN): every
    // candidate is taken in the order of the sorted lists, only where it
    // can lie within the extent, and each boundary once.
    const auto from = [left](const auto& list, auto xOf) {
      return std::partition_point(list.begin(), list.end(), [&](const auto& v) { return xOf(v) < left; });
    };
    double* const candidates = d.candidates.data();
    size_t m = 0;
    const auto take = [&](double v) {
      if (within(v)) candidates[m++] = v;
    };
    for (auto it = from(d.vertsByX, [](const CDPoint& p) { return p.x; }); it != d.vertsByX.end() && it->x <= right;
         ++it)
      if (underSlip(*it)) candidates[m++] = it->x;
    for (auto it = from(d.keptByX, [](const Data::KeptAt& k) { return k.p.x; });
         it != d.keptByX.end() && it->p.x <= right; ++it)
      if (!edgeBeside(it->e) && atOrAbove(it->p)) candidates[m++] = it->p.x;
    // An edge clear of the box of every arc meets none; a straight part of
    // the slip takes no such box.
    double boxL = HUGE_VAL, boxR = -HUGE_VAL, boxB = HUGE_VAL, boxT = -HUGE_VAL;
    for (int i = 0; i + 1 < w.n; ++i) {
      const int k = w.arcOf[i];
      if (k < 0) {
        boxL = boxB = -HUGE_VAL;
        boxR = boxT = HUGE_VAL;
        break;
      }
      boxL = std::min(boxL, w.boxL[k]), boxR = std::max(boxR, w.boxR[k]);
      boxB = std::min(boxB, w.boxB[k]), boxT = std::max(boxT, w.boxT[k]);
    }
    for (const Data::EdgeAt& edge : d.edgesByX) {
      const EdgeBox& e = edge.e;
      if (e.xMin > right + kBeside) break;
      if (e.xMax < left - kBeside) continue;
      if (e.xMax < boxL || e.xMin > boxR || e.yMax < boxB || e.yMin > boxT) continue;
      w.AppendCrossX(&edge.a, &edge.b, e, take);
    }
    // The working slip's vertices are the slip surface's too.
    for (int k = 0; k < count; ++k) take(slip[k].x);
    for (double e : d.loadEnds) take(e);
    std::sort(candidates, candidates + m);
    x.assign(candidates, candidates + m);
    RemoveSameX(x);
    // The regular boundaries come after the others, each gap's in order
    // and the gaps in order: one merge puts them in place.
    const size_t existing = x.size();
    InsertRegularX(x, CSliceList::GetEnRegDist(), CSliceList::GetRegDist(), regular,
                   [&](std::vector<double>& v) { MergeTail(v, existing, d.tail); });
  } else {
    const auto take = [&x](double v) { x.push_back(v); };
    // Stratum vertices over the slip, the crossings of the slip with the
    // stratum edges and of the water line with them above the slip. A
    // polygon wholly beside the slip has neither.
    for (const Data::Poly& poly : d.polys) {
      if (poly.right < left - kBeside || poly.left > right + kBeside) continue;
      const CDPoint* v = d.polyPts.data() + poly.first;
      for (int k = 0; k < poly.count; ++k)
        if (within(v[k].x) && underSlip(v[k])) x.push_back(v[k].x);
      for (int k = 0; k + 1 < poly.count; ++k) {
        const EdgeBox& e = d.polyEdges[static_cast<size_t>(poly.first + k)];
        if (edgeBeside(e)) continue;
        w.AppendCrossX(&v[k], &v[k + 1], e, take);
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
    for (int k = 0; k < nw; ++k)
      if (within(d.water[k].x) && underSlip(d.water[k])) x.push_back(d.water[k].x);
    for (int k = 0; k + 1 < nw; ++k) {
      if (edgeBeside(d.waterEdges[static_cast<size_t>(k)])) continue;
      w.AppendCrossX(&d.water[k], &d.water[k + 1], d.waterEdges[static_cast<size_t>(k)], take);
    }
    // The vertices of the slip surface and of the working slip.
    for (int k = 0; k < count; ++k) x.push_back(slip[k].x);
    for (int k = 0; k < w.n; ++k) x.push_back(w.pts[k].x);
    // The ends of distributed loads.
    for (double e : d.loadEnds) x.push_back(e);

    RemoveOuterX(x, left, right);
    SortDouble(x);
    RemoveSameX(x);
    InsertRegularX(x, CSliceList::GetEnRegDist(), CSliceList::GetRegDist(), regular,
                   [](std::vector<double>& v) { SortDouble(v); });
  }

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
