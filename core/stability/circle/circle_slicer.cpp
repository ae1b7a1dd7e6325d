#include "core/stability/circle/circle_slicer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_array.h"
#include "core/geometry/strip_line.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/stability/circle/circle_bounds.h"
#include "core/stability/slice.h"
#include "core/stability/circle/slice_formulas.h"
#include "core/stability/slice_lines.h"

namespace circle {

namespace {

using slip::kEndNear;
using slip::kProbe;
using slip::kProperCrossing;
constexpr double kFarAway = 1e300;     // the extent of a polygon before its vertices
constexpr double kMargin = 1.0;        // CreateSlice's extent filter
constexpr UINT kStyleArc3P = SUBERI_ARC_3P;

// A vertical segment, which CrossLL never finds crossing the vertical probe
// (two vertical segments give -1, and with tol 0 a shared end gives 0).
bool Vertical(const CDPoint* p, const CDPoint* q) { return p->x == q->x; }

// One end of CArc::TrimCopy(x1, x2) at x (x1 or x2): the angle of the lower
// crossing of the vertical at x with the arc's circle, the same steps on the
// same values; not ok where TrimCopy gives no arc. Neighbouring slices share
// a boundary, so each boundary's angle is worked out once.
struct TrimEnd {
  bool ok = false;
  double angle = 0;
};

TrimEnd TrimEndAt(const CArc& arc, double x) {
  TrimEnd t;
  t.ok = ArcLowerAngleAt(arc, x, t.angle);
  return t;
}

// Room for a value that is set before it is read: a PieceView is made for
// every trial piece, and most of its per-arc room stays unused.
template <class T>
union SlicerRoom {
  SlicerRoom() {}
  T v;
};

void SetArc(CArc* out, const Arc& a) {
  out->m_center = CDPoint(a.cx, a.cy);
  out->m_radius = a.r;
  out->m_start = a.start;
  out->m_end = a.end;
}

// The questions CSpSuberiWork answers about itself, asked of its records:
// the same steps on the same values (GetArcFromPointIndex, GetY, GetArc,
// GetStrengthOfPosition, IsRightUpper), with the arcs on the stack.
class PieceView {
 public:
  explicit PieceView(const Piece& p) : m_p(p), m_arcs(reinterpret_cast<CArc*>(m_arcRoom)) {
    for (int k = 0; k < p.nArcs; ++k) SetArc(::new (static_cast<void*>(m_arcs + k)) CArc, p.arcs[k]);
    for (int i = 0; i < p.n; ++i) {
      const int flag = p.pts[i].flag;
      m_arcOf[i] = flag < 0 || flag >= p.nArcs ? -1 : flag;
    }
  }

  PieceView(const PieceView&) = delete;
  PieceView& operator=(const PieceView&) = delete;

  const CArc* ArcAt(int i) const {
    if (i < 0 || i >= m_p.n) return nullptr;
    const int a = m_arcOf[i];
    return a < 0 ? nullptr : &m_arcs[a];
  }
  int TypeAt(int i) const { return i >= 0 && i < m_p.nStrengths ? static_cast<int>(m_p.strengths[i] >> 16) : 0; }

  const CDPoint& Start(int k) {
    if (!(m_have[k] & 1)) m_start[k].v = m_arcs[k].GetStart(), m_have[k] |= 1;
    return m_start[k].v;
  }
  const CDPoint& End(int k) {
    if (!(m_have[k] & 2)) m_end[k].v = m_arcs[k].GetEnd(), m_have[k] |= 2;
    return m_end[k].v;
  }
  int IndexOf(const CArc* a) const { return static_cast<int>(a - m_arcs); }
  // The points of arc k's ends, known already (GetStart and GetEnd).
  void SetEnds(int k, const CDPoint& start, const CDPoint& end) {
    m_start[k].v = start;
    m_end[k].v = end;
    m_have[k] |= 3;
  }

  // arc->CrossVertical(x, c1, c2), kept for the last x asked of each arc:
  // the middle of a slice is asked about three times (GetArc, GetY and
  // GetStrengthOfPosition), with the same answer every time.
  int Cross(const CArc* arc, double x, CDPoint& c1, CDPoint& c2) { return Cross(IndexOf(arc), x, c1, c2); }
  int Cross(int a, double x, CDPoint& c1, CDPoint& c2) {
    Crossing& m = m_cross[a];
    if (!m.valid || !(m.x == x)) {
      // The crossings start as no-value points, and an answer that leaves
      // them keeps the last ones.
      if (!m.valid) m.c1.v = m.c2.v = CDPoint();
      m.k = CrossBetweenEnds(a, x, m.c1.v, m.c2.v);
      if (m.k == kUndecided) m.k = m_arcs[a].CrossVertical(x, m.c1.v, m.c2.v);
      m.x = x;
      m.valid = true;
    }
    c1 = m.c1.v;
    c2 = m.c2.v;
    return m.k;
  }

  // arc k's CrossVertical(x, first, second) for a lower arc (a sweep within
  // pi..2 pi) where x lies between its ends' x by the margin: the same
  // crossings from the same steps; the lower one lies on the arc, clear of
  // its ends by far more than any rounding of its angle, and the upper one
  // above the centre, where CrossVertical looks no further. kUndecided
  // elsewhere.
  int CrossBetweenEnds(int k, double x, CDPoint& first, CDPoint& second) {
    if (m_between[k] == 0) SetBetween(k);
    if (m_between[k] != 1 || !(x >= m_lo[k] && x <= m_hi[k])) return kUndecided;
    const CArc& arc = m_arcs[k];
    const double cy = arc.m_center.y, r = arc.m_radius;
    CDPoint p1, p2;
    if (!ArcProbePoints(arc, x, p1, p2)) return kUndecided;
    // CrossVertical's own test of the upper crossing; the lower one clearly
    // below the centre.
    if (!(p2.y - cy > 1e-9 * r) || !(p1.y - cy < -m_margin[k])) return kUndecided;
    const bool ok1 = -kProbe <= p1.y && p1.y <= kProbe;
    first = ok1 ? p1 : p2;
    second = p2;
    return ok1 ? 1 : 0;
  }

  // The records for slip::Y.
  int Count() const { return m_p.n; }
  const CDPoint& Point(int i) const { return m_p.pts[i]; }
  int ArcIndex(int i) const { return m_arcOf[i]; }
  int Cross(int a, int, double x, CDPoint& c1, CDPoint& c2) { return Cross(a, x, c1, c2); }

  double GetY(double x) { return slip::Y(*this, x); }

  // The index of the arc, or -1.
  int GetArc(double x) {
    for (int i = 0; i < m_p.n; ++i) {
      const int a = m_arcOf[i];
      if (a < 0) continue;
      CDPoint c1, c2;
      if (Cross(a, x, c1, c2) > 0) return a;
    }
    return -1;
  }
  const CArc& ArcOf(int a) const { return m_arcs[a]; }

  // With halves: those of the slip surface the piece was made from.
  int StrengthOfPosition(double x, double y, const ArcHalves* halves) {
    const int n = m_p.n;
    if (n == 0) return 0;
    for (int i = 0; i + 1 < n; ++i) {
      if (ArcAt(i)) continue;
      const CDPoint* p = &m_p.pts[i];
      const CDPoint* q = &m_p.pts[i + 1];
      if (p->x == q->x && p->x == x && p->y != q->y && IsInRange(p->y, q->y, y, 0)) return TypeAt(i);
    }
    for (int i = 0; i + 1 < n; ++i) {
      const CDPoint* p = &m_p.pts[i];
      const CDPoint* q = &m_p.pts[i + 1];
      if (const CArc* arc = ArcAt(i)) {
        if (halves) {
          for (int h = 0; h < halves->n; ++h) {
            const ArcHalves::Half& half = halves->halves[h];
            if (half.lo <= x && x < half.hi) return half.type;
          }
        }
        CDPoint c1, c2;
        if (Cross(arc, x, c1, c2) > 0) return TypeAt(i);
        const int a = IndexOf(arc);
        if (std::fabs(Start(a).x - x) <= kEndNear || std::fabs(End(a).x - x) <= kEndNear) return TypeAt(i);
      } else {
        if (p->x == x) return TypeAt(i);
        if (Vertical(p, q)) continue;
        const CDPoint lo(x, -kProbe), hi(x, kProbe);
        CDPoint c;
        if (CrossLL(0, &lo, &hi, p, q, c) == kProperCrossing) return TypeAt(i);
      }
    }
    return 0;
  }

  bool IsRightUpper() {
    const int n = m_p.n;
    if (n <= 0) return false;
    const CDPoint* f = &m_p.pts[0];
    const CDPoint* l = &m_p.pts[n - 1];
    const CArc* af = ArcAt(0);
    const CArc* al = ArcAt(n - 1);
    CDPoint leftEnd, rightEnd;
    if (f->x < l->x) {
      leftEnd = af ? Start(IndexOf(af)) : *f;
      rightEnd = al ? End(IndexOf(al)) : *l;
    } else {
      leftEnd = al ? Start(IndexOf(al)) : *l;
      rightEnd = af ? End(IndexOf(af)) : *f;
    }
    return leftEnd.y < rightEnd.y;
  }

 private:
  static constexpr int kUndecided = -2;

  // Whether arc k is a lower arc whose crossings CrossBetweenEnds gives
  // between m_lo and m_hi (1) or not (2).
  void SetBetween(int k) {
    const CArc& arc = m_arcs[k];
    const double cx = arc.m_center.x, cy = arc.m_center.y, r = arc.m_radius;
    m_between[k] = 2;
    // Far out (the vertical probe reaches 10000) nothing is decided here.
    if (!(std::isfinite(cx) && std::isfinite(cy) && r > 0 && r < 1000 && std::fabs(cx) < 1000 &&
          std::fabs(cy) < 1000))
      return;
    if (!(arc.m_start >= HALF_TURN && arc.m_end <= FULL_TURN && arc.m_start < arc.m_end)) return;
    const double m = 1e-5 * (1 + r + std::fabs(cx) + std::fabs(cy));
    m_margin[k] = m;
    m_lo[k] = Start(k).x + m;
    m_hi[k] = End(k).x - m;
    if (m_lo[k] < m_hi[k]) m_between[k] = 1;
  }

  const Piece& m_p;
  // The piece's arcs (the first nArcs made).
  alignas(CArc) unsigned char m_arcRoom[sizeof(CArc) * Piece::kMaxPoints];
  CArc* m_arcs;
  int m_arcOf[Piece::kMaxPoints];  // per vertex the arc it starts, or -1
  unsigned char m_between[Piece::kMaxPoints] = {};
  double m_lo[Piece::kMaxPoints], m_hi[Piece::kMaxPoints], m_margin[Piece::kMaxPoints];
  SlicerRoom<CDPoint> m_start[Piece::kMaxPoints], m_end[Piece::kMaxPoints];
  unsigned char m_have[Piece::kMaxPoints] = {};
  struct Crossing {
    bool valid = false;
    double x = 0;
    int k = 0;
    SlicerRoom<CDPoint> c1, c2;  // set when valid is first set
  };
  Crossing m_cross[Piece::kMaxPoints];
};

// The lines of one slice in a buffer of the run (room for every edge of the
// section, the slip and the water line), for slice_lines.
class BufferLines {
 public:
  explicit BufferLines(Line* lines) : m_lines(lines) {}
  int Size() const { return m_count; }
  double Left(int i) const { return m_lines[i].left; }
  double Right(int i) const { return m_lines[i].right; }
  const CShape* Shape(int i) const { return m_lines[i].shape; }
  void Swap(int i, int j) {
    Line& a = m_lines[i];
    Line& b = m_lines[j];
    std::swap(a.left, b.left);
    std::swap(a.right, b.right);
    std::swap(a.shape, b.shape);
  }
  void Remove(int i) {
    for (int k = i; k + 1 < m_count; ++k) m_lines[k] = m_lines[k + 1];
    --m_count;
  }
  void Insert(int i, double left, double right, const CShape* shape) {
    for (int k = m_count; k > i + 1; --k) m_lines[k] = m_lines[k - 1];
    m_lines[i + 1] = Line{left, right, shape, false};
    ++m_count;
  }
  void Add(double left, double right, const CShape* shape) { m_lines[m_count++] = Line{left, right, shape, false}; }
  Line* Data() const { return m_lines; }

 private:
  Line* m_lines;
  int m_count = 0;
};

}  // namespace

// ---- Arc halves ----

void ArcHalvesOf(const CSpSuberi& surface, ArcHalves* out) {
  out->n = 0;
  for (int i = 1; i <= surface.GetSize() - 2 && out->n < Piece::kMaxPoints; ++i) {
    if (surface.GetStyle(i - 1) != kStyleArc3P) continue;
    const double x1 = surface.GetAt(i)->x, x2 = surface.GetAt(i + 1)->x;
    ArcHalves::Half& h = out->halves[out->n++];
    h.lo = x1 < x2 ? x1 : x2;
    h.hi = x1 < x2 ? x2 : x1;
    h.type = surface.GetStrengthType(i);
  }
}

bool ArcHalvesOf(const Piece& piece, ArcHalves* out) {
  // The vertices of the slip surface: each vertex of the piece, and after
  // one that starts an arc the arc's middle point.
  PieceView view(piece);
  constexpr int kMax = 2 * Piece::kMaxPoints;
  CDPoint pts[kMax];
  int count = 0;
  for (int i = 0; i < piece.n; ++i) {
    const CArc* arc = view.ArcAt(i);
    pts[count++] = piece.pts[i];
    if (arc) pts[count++] = arc->GetMid(0.5);
  }
  return ArcHalvesOf(piece, pts, count, out);
}

bool ArcHalvesOf(const Piece& piece, const CDPoint* pts, int count, ArcHalves* out) {
  out->n = 0;
  PieceView view(piece);
  // Whether each point starts an arc (a vertex of the piece that does; the
  // middle point after it does not).
  constexpr int kMax = 2 * Piece::kMaxPoints;
  bool arcStyle[kMax];
  for (int i = 0, k = 0; i < piece.n && k < count; ++i) {
    const bool arc = view.ArcAt(i) != nullptr;
    arcStyle[k++] = arc;
    if (arc && k < count) arcStyle[k++] = false;
  }
  for (int i = 1; i <= count - 2; ++i) {
    if (!arcStyle[i - 1]) continue;
    if (out->n == Piece::kMaxPoints) return false;
    // The type of segment i: that of the piece's vertex there, else the
    // piece's strength at the segment's middle.
    int type = -1;
    for (int k = 0; k < piece.n && type < 0; ++k)
      if (piece.pts[k] == pts[i]) type = static_cast<WORD>(view.TypeAt(k));
    if (type < 0) {
      const double x = (pts[i].x + pts[i + 1].x) / 2;
      type = static_cast<WORD>(view.StrengthOfPosition(x, view.GetY(x), nullptr));
    }
    const double x1 = pts[i].x, x2 = pts[i + 1].x;
    ArcHalves::Half& h = out->halves[out->n++];
    h.lo = x1 < x2 ? x1 : x2;
    h.hi = x1 < x2 ? x2 : x1;
    h.type = type;
  }
  return true;
}

// ---- The flattened section ----

namespace {

// A stratum polygon of the section: its vertices, its extent as CreateSlice
// finds it and what the strength of a base over it needs.
struct Polygon {
  CShape* shape = nullptr;  // null for an empty entry of the array
  int first = 0, count = 0;  // its vertices in Data::points
  double left = kFarAway, right = -kFarAway, top = -kFarAway;
  bool stratum = false, marked = false, useCoef = false;
  double phi = NO_VALUE, c = NO_VALUE;
  bool ringByRight = false;  // its ring edges sorted by their right ends, rightmost first
};

// The strict range test of CrossLL: lo < v < hi over the bounds in either
// order.
bool StrictlyBetween(double v, double b1, double b2) { return std::min(b1, b2) < v && v < std::max(b1, b2); }

// CDPoint's == (points within a tenth of a millimetre), asked only of points
// less than a metre apart in both coordinates.
bool Same(const CDPoint& a, const CDPoint& b) {
  return std::fabs(a.x - b.x) < 1.0 && std::fabs(a.y - b.y) < 1.0 && a == b;
}

// CrossLL(0, a, b, &p, &q, c) == 3 for PolyRgn's ray p-q, which is neither
// vertical, horizontal nor steep: CrossLL's steps for such a second segment,
// with its slope m2 = (q.y - p.y) / (q.x - p.x) and k2 = p.y - m2 * p.x
// worked out once for all edges; degenerate is a == b.
bool RayCrosses(const CDPoint& a, const CDPoint& b, bool degenerate, const CDPoint& p, const CDPoint& q, double m2,
                double k2) {
  CDPoint c;
  if (std::fabs(a.x - b.x) < 1e-8) {
    c.x = a.x;
    c.y = k2 + m2 * c.x;
  } else {
    const double m1 = (b.y - a.y) / (b.x - a.x);
    if (std::fabs(std::fabs(m1) - std::fabs(m2)) < 1e-6 && m1 * m2 > 0) return false;
    const double k1 = a.y - m1 * a.x;
    c.x = (k2 - k1) / (m1 - m2);
    c.y = k1 + m1 * c.x;
  }
  if (a.y == b.y) c.y = a.y;
  // On the edge (by its longer extent), and on the ray (by x; by y for a
  // horizontal edge).
  const bool onEdge =
      std::fabs(a.x - b.x) > std::fabs(a.y - b.y) ? StrictlyBetween(c.x, a.x, b.x) : StrictlyBetween(c.y, a.y, b.y);
  if (!onEdge) return false;
  if (!(a.x != b.x && a.y == b.y ? StrictlyBetween(c.y, p.y, q.y) : StrictlyBetween(c.x, p.x, q.x))) return false;
  // A degenerate edge gives -1 and a shared end 0 (with tol 0), whatever
  // the crossing: asked last, as only a crossing found can be undone.
  return !(degenerate || Same(a, p) || Same(a, q) || Same(b, p) || Same(b, q));
}

// An edge of a polygon's ring as PolyRgn walks it (the last from the last
// vertex back to the first), with what does not depend on the point.
struct RingEdge {
  CDPoint a, b;
  double maxX = 0, maxY = 0;
  bool degenerate = false;  // a == b
  bool closing = false;     // the last edge
};

RingEdge RingEdgeOf(const CDPoint& a, const CDPoint& b, bool closing) {
  RingEdge e;
  e.a = a;
  e.b = b;
  e.maxX = std::max(a.x, b.x);
  e.maxY = std::max(a.y, b.y);
  e.degenerate = a == b;
  e.closing = closing;
  return e;
}

// CShape::PolyRgn(&p) on the polygon's ring: the same ray, the same tests
// edge by edge and the same crossings, counted in any order. With
// byRight, the edges come rightmost end first, so that the first edge wholly
// left of the ray's start ends the count.
bool InPolygon(const RingEdge* ring, int n, bool byRight, CDPoint& p) {
  CDPoint q(p.x + 30000.0 * std::cos(0.33), p.y + 30000.0 * std::sin(0.33));
  // The ray as RayCrosses takes it (else CrossLL itself).
  const bool plainRay = p.x != q.x && p.y != q.y && !(std::fabs(p.x - q.x) < 1e-8) &&
                        std::fabs(p.x - q.x) > std::fabs(p.y - q.y);
  const double m2 = (q.y - p.y) / (q.x - p.x);
  const double k2 = p.y - m2 * p.x;
  const double left = p.x - 1.0, below = p.y - 1.0;
  static const double dirX = std::cos(0.33), dirY = std::sin(0.33);
  auto side = [&](const CDPoint& u) { return dirX * (u.y - p.y) - dirY * (u.x - p.x); };
  int count = 0;
  for (int i = 0; i < n; ++i) {
    const RingEdge& e = ring[i];
    if (e.maxX < left) {
      if (byRight) break;
      continue;
    }
    if (e.maxY < below) continue;
    const double sa = side(e.a), sb = side(e.b);
    if ((sa > 1.0 && sb > 1.0) || (sa < -1.0 && sb < -1.0)) continue;
    if (e.closing && e.degenerate) continue;
    CDPoint x;
    if (plainRay ? RayCrosses(e.a, e.b, e.degenerate, p, q, m2, k2)
                 : CrossLL(0, &e.a, &e.b, &p, &q, x) == kProperCrossing)
      ++count;
  }
  return count % 2 == 1;
}

// The two lines of a layer, as the slice formulas read a slice's lines.
struct LayerYs {
  int n = 2;
  const Line* lines;
  double L(int k) const { return lines[k].left; }
  double R(int k) const { return lines[k].right; }
};

// The lines of a slice in the records, from a pointer (for Hang).
class SliceLines {
 public:
  SliceLines(Line* lines, int count) : m_lines(lines), m_count(count) {}
  int Size() const { return m_count; }
  double Left(int i) const { return m_lines[i].left; }
  double Right(int i) const { return m_lines[i].right; }
  const CShape* Shape(int i) const { return m_lines[i].shape; }
  void SetShape(int i, const CShape* shape) { m_lines[i].shape = shape; }
  void SetHang(int i, bool on) { m_lines[i].hang = on; }

 private:
  Line* m_lines;
  int m_count;
};

}  // namespace

struct Slicer::Data {
  explicit Data(CCase* cs) : c(cs), bounds(cs) {}
  CCase* c;
  Bounds bounds;
  bool ready = false;  // a case with a planned ground of two points or more
  CShapeArray* polygons = nullptr;
  bool deferActive = false;
  int activeId = -1;  // deferred: the last polygon found
  std::vector<Polygon> polys;
  std::vector<CDPoint> points;
  // Per polygon from its first vertex on: the edges of its ring (PolyRgn's),
  // rightmost end first where it is ringByRight.
  std::vector<RingEdge> ring;
  // Per vertex: the x range and the top of the edge it starts.
  std::vector<double> edgeLo, edgeHi, edgeTop;
  // The edges by abscissa: the sorted ends of the edges' x ranges cut the
  // axis into cells, and each cell lists, in the order of the polygons and
  // their edges, the edges over the whole of it (the first vertex of each in
  // points). Any edge whose range holds an abscissa strictly inside lies
  // over the cell of that abscissa.
  bool indexed = false;
  std::vector<double> cellEnds;
  std::vector<int> cellFirst;  // per cell its first entry in cellEdges, and the end
  struct Edge {
    strip_line::Segment seg;  // lo and hi as edgeLo and edgeHi
    double top;               // as edgeTop
    const CDPoint* v;         // its first vertex
    const CShape* shape;
  };
  std::vector<Edge> cellEdges;
  // The lines of the slice being built.
  std::vector<Line> buffer;
  const CShape* water = nullptr;
  std::vector<CDPoint> waterPoints;
  std::vector<strip_line::Segment> waterSegs;  // per segment of the water line
  slice_formula::StrengthSource strength;
  // Reused per piece.
  Piece work;
  ArcHalves halves;
  std::vector<double> xs, bottoms;
  // A slice object over the records, for what only a slice works out.
  CSlice scratch{false};
  std::vector<DEVY> scratchLines;
  CArc scratchArc;
  // While Build slices the working surface that bounds made: its arcs' ends
  // are known.
  bool endsFromBounds = false;
  long long slow = 0, fallBacks = 0;

  // The polygon of a line's shape; null for any other shape.
  const Polygon* PolygonOf(const CShape* s) const {
    if (!s) return nullptr;
    for (const Polygon& p : polys)
      if (p.shape == s) return &p;
    return nullptr;
  }
  // The edges by abscissa (indexed stays false where a range is not a
  // number).
  void BuildIndex();
  // The scratch slice holds the slice's records.
  void Load(const Slice& r, const Line* lines, int count);
  // The slice's strength (GetCF and the copy of its kind) into r.
  void Strength(Slice& r, Line* lines, int count);
  // The void layers and the polygons below lines of one polygon (SetHang).
  void Hang(Slice& r, Line* lines, int count);
};

void Slicer::Data::BuildIndex() {
  std::vector<strip_line::Segment> segs(points.size());
  for (const Polygon& p : polys)
    for (int k = 0; k + 1 < p.count; ++k) {
      const size_t e = static_cast<size_t>(p.first + k);
      segs[e] = strip_line::SegmentOf(&points[e], &points[e + 1]);
    }
  for (const Polygon& p : polys) {
    for (int k = 0; k + 1 < p.count; ++k) {
      const double lo = edgeLo[static_cast<size_t>(p.first + k)], hi = edgeHi[static_cast<size_t>(p.first + k)];
      if (std::isnan(lo) || std::isnan(hi)) return;
      cellEnds.push_back(lo);
      cellEnds.push_back(hi);
    }
  }
  std::sort(cellEnds.begin(), cellEnds.end());
  cellEnds.erase(std::unique(cellEnds.begin(), cellEnds.end()), cellEnds.end());
  for (size_t cell = 0; cell + 1 < cellEnds.size(); ++cell) {
    cellFirst.push_back(static_cast<int>(cellEdges.size()));
    for (size_t i = 0; i < polys.size(); ++i) {
      const Polygon& p = polys[i];
      if (!p.shape) continue;
      for (int k = 0; k + 1 < p.count; ++k) {
        const size_t e = static_cast<size_t>(p.first + k);
        if (edgeLo[e] <= cellEnds[cell] && edgeHi[e] >= cellEnds[cell + 1])
          cellEdges.push_back(Edge{segs[e], edgeTop[e], points.data() + e, p.shape});
      }
    }
  }
  cellFirst.push_back(static_cast<int>(cellEdges.size()));
  indexed = true;
}

void Slicer::Data::Load(const Slice& r, const Line* lines, int count) {
  if (scratchLines.size() < static_cast<size_t>(count)) scratchLines.resize(static_cast<size_t>(count) * 2);
  scratch.m_lines.RemoveAll();
  for (int k = 0; k < count; ++k) {
    DEVY& d = scratchLines[static_cast<size_t>(k)];
    d.leftY = lines[k].left;
    d.rightY = lines[k].right;
    d.shape = const_cast<CShape*>(lines[k].shape);
    d.hang = lines[k].hang;
    scratch.m_lines.Add(&d);
  }
  scratch.m_leftX = r.xL;
  scratch.m_rightX = r.xR;
  scratch.m_water.leftY = r.water.left;
  scratch.m_water.rightY = r.water.right;
  scratch.m_water.shape = const_cast<CShape*>(r.water.shape);
  scratch.m_water.hang = r.water.hang;
  scratch.m_pArc = nullptr;
  if (r.hasArc) {
    SetArc(&scratchArc, r.arc);
    scratch.m_pArc = &scratchArc;
  }
  scratch.m_strengthKind = r.strengthKind;
  scratch.m_strengthKindCopy = r.strengthKindCopy;
  scratch.m_C = r.C;
  scratch.m_Fai = r.fai;
}

void Slicer::Data::Strength(Slice& r, Line* lines, int count) {
  // SearchDevyStratum(count - 2): from the last layer up, the first line on
  // a stratum polygon.
  const Polygon* p = nullptr;
  for (int k = count - 2; k >= 0 && !p; --k) {
    const Polygon* q = PolygonOf(lines[k].shape);
    if (q && q->stratum) p = q;
  }
  const bool marked = p && p->marked;
  double cv = NO_VALUE, fv = NO_VALUE;
  bool ok;
  if (p && p->useCoef && !marked && r.strengthKind == 2) {
    // The cohesion at the base under the slice's centroid: the slice works
    // it out.
    ++slow;
    Load(r, lines, count);
    ok = scratch.GetCF(c, &cv, &fv);
    r.strengthKindCopy = scratch.m_strengthKindCopy;
  } else {
    bool clearCopy = false;
    // Without the strength increase the stratum's own cohesion.
    slice_formula::StratumStrength s;
    if (p) {
      s.present = true;
      s.marked = marked;
      s.c = p->c;
      s.phi = p->phi;
    }
    ok = slice_formula::Strength(r.strengthKind, strength, s, [] { return NO_VALUE; }, &cv, &fv, &clearCopy);
    if (clearCopy) r.strengthKindCopy = 0;
  }
  if (ok) {
    r.C = cv;
    r.fai = fv;
  }
}

void Slicer::Data::Hang(Slice& r, Line* lines, int count) {
  SliceLines l(lines, count);
  // The centroid of layer i: the slice's own (DaikeiJuushin) on a slice of
  // its two lines.
  auto centroid = [&](int i) { return slice_formula::Trapezoid<true>(LayerYs{2, lines + i}, 0, r.xL, r.xR); };
  // CShapeArray::FindPolygon: the last polygon that holds the point. One
  // wholly left of the point or wholly below it by more than PolyRgn's metre
  // passes over every edge, so it cannot hold it.
  auto find = [&](CDPoint& g) -> const CShape* {
    if (!polygons) return nullptr;
    for (int k = static_cast<int>(polys.size()) - 1; k >= 0; --k) {
      const Polygon& p = polys[static_cast<size_t>(k)];
      if (!p.shape || p.right < g.x - 1.0 || p.top < g.y - 1.0) continue;
      if (InPolygon(ring.data() + p.first, p.count, p.ringByRight, g)) {
        if (deferActive)
          activeId = k;
        else
          polygons->SetActiveShapeId(k);
        return p.shape;
      }
    }
    return nullptr;
  };
  slice_lines::Hang(l, centroid, find);
}

void Slicer::SetDeferActive(bool on) { m_data->deferActive = on; }

int Slicer::TakeActiveId() {
  const int id = m_data->activeId;
  m_data->activeId = -1;
  return id;
}

Slicer::Slicer(CCase* c) : m_data(new Data(c)) {
  Data& d = *m_data;
  if (!c) return;
  CShape* ground = c->GetActiveShape(SHAPE_PLANNED_GROUND);
  if (!ground || ground->GetSize() < 2) return;
  d.ready = true;
  {
    auto* tikei = dynamic_cast<CSpTikei*>(ground);
    d.polygons = tikei ? tikei->GetPolyArray() : nullptr;
  }
  if (d.polygons) {
    for (CShape* poly : *d.polygons) {
      Polygon p;
      p.shape = poly;
      p.first = static_cast<int>(d.points.size());
      for (int k = 0; poly && k < poly->GetSize(); ++k) {
        const CDPoint* v = poly->GetAt(k);
        d.points.push_back(*v);
        p.left = std::min(p.left, v->x);
        p.right = std::max(p.right, v->x);
        p.top = std::max(p.top, v->y);
      }
      p.count = static_cast<int>(d.points.size()) - p.first;
      for (int k = 0; k < p.count; ++k) {
        const CDPoint& a = d.points[static_cast<size_t>(p.first + k)];
        const CDPoint& b = k + 1 < p.count ? d.points[static_cast<size_t>(p.first + k + 1)] : a;
        d.edgeLo.push_back(std::min(a.x, b.x));
        d.edgeHi.push_back(std::max(a.x, b.x));
        d.edgeTop.push_back(std::max(a.y, b.y));
        d.ring.push_back(RingEdgeOf(a, d.points[static_cast<size_t>(p.first + (k + 1 < p.count ? k + 1 : 0))],
                                    k + 1 == p.count));
      }
      const auto ringBegin = d.ring.begin() + p.first;
      if (std::none_of(ringBegin, d.ring.end(), [](const RingEdge& e) { return std::isnan(e.maxX); })) {
        std::sort(ringBegin, d.ring.end(), [](const RingEdge& a, const RingEdge& b) { return a.maxX > b.maxX; });
        p.ringByRight = true;
      }
      if (poly && poly->WhatKind() == SHAPE_STRATUM_POLY) {
        const auto* t = static_cast<const CSpTisoPoly*>(poly);
        p.stratum = true;
        p.marked = t->m_bGyaku != 0;
        p.useCoef = t->UseCoef() != 0;
        p.phi = t->GetPropValue(TISO_PROP_PHI);
        p.c = t->GetPropValue(TISO_PROP_C);
      }
      d.polys.push_back(p);
    }
  }
  CShape* water = c->GetActiveShape(SHAPE_WATER);
  if (water && water->GetSize() >= 2) {
    d.water = water;
    for (int k = 0; k < water->GetSize(); ++k) d.waterPoints.push_back(*water->GetAt(k));
    for (size_t k = 0; k + 1 < d.waterPoints.size(); ++k)
      d.waterSegs.push_back(strip_line::SegmentOf(&d.waterPoints[k], &d.waterPoints[k + 1]));
  }
  d.buffer.resize(d.points.size() + 3);
  d.BuildIndex();
  if (c) d.strength = slice_formula::StrengthSourceOf(c);
}

Slicer::~Slicer() = default;

long long Slicer::SlowSlices() const { return m_data->slow; }
long long Slicer::FallBacks() const { return m_data->fallBacks; }

int Slicer::Build(const Piece& piece, Slices* out) {
  Data& d = *m_data;
  out->clear();
  if (!d.bounds.Build(piece, &d.work, &d.xs)) {
    ++d.fallBacks;
    return -1;
  }
  // The halves from the slip surface the boundaries were found on (its
  // arcs' middle points worked out once).
  int slipCount = 0;
  const CDPoint* slip = d.bounds.SlipPoints(&slipCount);
  if (!ArcHalvesOf(piece, slip, slipCount, &d.halves)) {
    ++d.fallBacks;
    return -1;
  }
  if (d.work.n == 0) return 0;
  d.endsFromBounds = true;
  const int n = BuildFrom(d.work, d.halves, d.xs, out);
  d.endsFromBounds = false;
  return n;
}

int Slicer::BuildFrom(const Piece& work, const ArcHalves& halves, const std::vector<double>& xs, Slices* out) {
  Data& d = *m_data;
  out->clear();
  if (!d.ready) {
    ++d.fallBacks;
    return -1;
  }
  PieceView w(work);
  if (d.endsFromBounds) {
    ArcEnds e;
    for (int k = 0; k < work.nArcs; ++k)
      if (d.bounds.WorkEnds(k, &e)) w.SetEnds(k, e.start.p, e.end.p);
  }
  out->rightUpper = w.IsRightUpper();
  const int nx = static_cast<int>(xs.size());
  if (nx < 2) return 0;
  d.bottoms.resize(xs.size());
  for (int i = 0; i < nx; ++i) d.bottoms[static_cast<size_t>(i)] = w.GetY(xs[static_cast<size_t>(i)]);

  std::vector<Line>& lines = out->lines;
  // The end of the last base arc: its arc, its x and its angle.
  struct {
    int arc = -1;
    double x = 0;
    TrimEnd end;
  } ends;
  for (int i = 0; i + 1 < nx; ++i) {
    const double xL = xs[static_cast<size_t>(i)], xR = xs[static_cast<size_t>(i) + 1];
    Slice r;
    r.xL = xL;
    r.xR = xR;
    const double xm = (xL + xR) / 2;
    // The base arc (GetSlideBottom): arc->TrimCopy(xL, xR), its ends' angles
    // taken from the slice before where it ended on the same arc at xL.
    if (const int a = w.GetArc(xm); a >= 0) {
      const CArc* arc = &w.ArcOf(a);
      TrimEnd left;
      if (ends.arc == a && ends.x == xL)
        left = ends.end;
      else
        left = TrimEndAt(*arc, xL);
      const TrimEnd right = TrimEndAt(*arc, xR);
      ends = {a, xR, right};
      if (left.ok && right.ok) {
        r.hasArc = true;
        r.arc = Arc{arc->m_center.x, arc->m_center.y, arc->m_radius, left.angle, right.angle};
      }
    }
    const double yBL = d.bottoms[static_cast<size_t>(i)], yBR = d.bottoms[static_cast<size_t>(i) + 1];
    const double ym = w.GetY(xm);
    if (yBL == NO_VALUE || yBR == NO_VALUE || ym == NO_VALUE) continue;
    r.strengthKind = w.StrengthOfPosition(xm, ym, &halves);
    r.strengthKindCopy = r.strengthKind;

    BufferLines l(d.buffer.data());
    const double spanL = xL + 0.003, spanR = xR - 0.003;
    // A line's heights lie within its edge's heights (it spans the strip
    // from edge end to edge end, rounded far below a millimetre), so an edge
    // wholly a millimetre below the slip's middle gives a line whose mean
    // lies below it, which Across drops.
    const double below = ym - 0.001;
    // The line of the edge from v[0] to v[1] (x range lo..hi, top top),
    // where it gives one.
    auto take = [&](double lo, double hi, double top, const CDPoint* v, const CShape* shape) {
      // strip_line::Across's first test, on the edge's stored range.
      if (top < below || lo >= spanL || hi <= spanR) return;
      double left = 0, right = 0;
      if (strip_line::Across(v, v + 1, xL, xR, ym, &left, &right)) l.Add(left, right, shape);
    };
    if (d.indexed && spanL <= spanR) {
      // An edge that passes the first test lies over spanL (lo < spanL and
      // spanR < hi), so over its cell; the others the test would drop.
      const auto end = d.cellEnds.end();
      const auto at = std::lower_bound(d.cellEnds.begin(), end, spanL);
      if (at != d.cellEnds.begin() && at != end) {
        const size_t cell = static_cast<size_t>(at - d.cellEnds.begin()) - 1;
        const Data::Edge* e = d.cellEdges.data() + d.cellFirst[cell];
        const Data::Edge* eEnd = d.cellEdges.data() + d.cellFirst[cell + 1];
        for (; e != eEnd; ++e) {
          if (e->top < below) continue;
          // Ends clear of the strip's edges (xL < xR here), or one exactly
          // on an edge: Across's line from the edge's own slope and intercept.
          const strip_line::Segment& s = e->seg;
          double left, right;
          if (strip_line::Clear(s, xL, xR)) {
            left = strip_line::Height(s.m, s.c, xL);
            right = strip_line::Height(s.m, s.c, xR);
          } else if (s.lo >= spanL || s.hi <= spanR) {
            continue;
          } else if (!strip_line::EndOnEdge(s, xL, xR, &left, &right)) {
            if (strip_line::Across(e->v, e->v + 1, xL, xR, ym, &left, &right)) l.Add(left, right, e->shape);
            continue;
          }
          if (strip_line::Keep(left, right, ym)) l.Add(left, right, e->shape);
        }
      }
    } else {
      for (const Polygon& p : d.polys) {
        if (!p.shape) continue;
        if (p.left > xL + kMargin || p.right < xR - kMargin || p.top < ym - kMargin) continue;
        for (size_t e = static_cast<size_t>(p.first); e + 1 < static_cast<size_t>(p.first + p.count); ++e)
          take(d.edgeLo[e], d.edgeHi[e], d.edgeTop[e], d.points.data() + e, p.shape);
      }
    }
    slice_lines::Sort(l);
    slice_lines::DelSame(l, r.hasArc);
    l.Add(yBL, yBR, kSlipShape);
    // The water level: the first segment of the water line over the slice.
    for (size_t k = 0; d.water && k < d.waterSegs.size(); ++k) {
      const strip_line::Segment& s = d.waterSegs[k];
      if (strip_line::Outside(s, xL, xR)) continue;
      double left = 0, right = 0;
      if (xL <= xR && strip_line::Clear(s, xL, xR)) {
        left = strip_line::Height(s.m, s.c, xL);
        right = strip_line::Height(s.m, s.c, xR);
        if (!strip_line::Keep(left, right, NO_VALUE)) continue;
      } else if (!strip_line::Across(&d.waterPoints[k], &d.waterPoints[k + 1], xL, xR, NO_VALUE, &left, &right)) {
        continue;
      }
      r.water = Line{left, right, d.water, false};
      break;
    }
    slice_lines::SplitAtWater(l, r.water.left, r.water.right);
    const int count = l.Size();
    // The slip surface lies above every stratum here.
    if (count < 2) continue;
    d.Strength(r, l.Data(), count);
    d.Hang(r, l.Data(), count);
    r.firstLine = static_cast<int>(lines.size());
    r.lineCount = count;
    lines.insert(lines.end(), l.Data(), l.Data() + count);
    out->slices.push_back(r);
  }
  return static_cast<int>(out->slices.size());
}

}  // namespace circle
