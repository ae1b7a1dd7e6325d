// CSpSuberiWork: content, persistence, the geometric queries, reversal,
// conversion back to a slip surface and drawing. The fitting to the ground is
// in suberi_fit.cpp.
#include "core/section/suberi_work.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/case/view_inf.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_array.h"
#include "core/section/slip_height.h"
#include "core/section/suberi.h"
#include "platform/core/archive.h"
#include "platform/core/dc.h"

namespace {

constexpr double kProbe = 10000;           // half height of the vertical probe line
constexpr double kEndNear = 0.0001;        // an arc end this close in x counts as at x
constexpr double kRayLength = 1000;        // length of a ray from a point and an angle
constexpr int kProperCrossing = 3;         // CrossLL: inside both segments
// Given as the strength of a conversion, this value keeps the type of each segment instead of
// setting one type for all.
constexpr UINT kKeepStrengths = 0xFFFFFFFFu;
constexpr size_t kFewVertices = 8;          // room of a piece built by AddNewPoint

// Bytes of one archived vertex (x, y, flag), strength entry and arc.
constexpr size_t kVertexBytes = 2 * sizeof(double) + sizeof(std::int32_t);
// Serialize passes these sizes to CheckCount together with each count read, before room is made
// for that many items.
constexpr size_t kStrengthBytes = sizeof(std::uint32_t);
constexpr size_t kArcBytes = 5 * sizeof(double);

// The strength entry of AddNewPoint and InsertNewPoint: the low 16 bits of
// the number in both halves.
UINT BothHalves(UINT strength) {
  // A strength of 5 becomes 0x00050005. Higher bits of the number are dropped, so 0x00020007
  // becomes 0x00070007.
  UINT v = strength & 0xFFFFu;
  return (v << 16) | v;
}

// The vertical line at x.
struct Vertical {
  // The probe is a finite segment, so points farther than 10000 above or below zero are not hit.
  CDPoint lo;
  CDPoint hi;
  explicit Vertical(double x) : lo(x, -kProbe), hi(x, kProbe) {}
};

}  // namespace

CSpSuberiWork::CSpSuberiWork() = default;

// The surface owns its arcs through bare pointers, so they are deleted here.
CSpSuberiWork::~CSpSuberiWork() {
  DeleteArcs();
  m_strengths.RemoveAll();
}

// Vertex flags are not reset. They do no harm with an empty list, because GetArcFromPointIndex
// checks them against the list's size, but they would name new arcs as soon as some are added.
void CSpSuberiWork::DeleteArcs() {
  for (CArc* arc : m_arcs) delete arc;
  m_arcs.RemoveAll();
}

// ---- Lifetime and content ----

void CSpSuberiWork::Init() {
  // Empties vertices, arcs and strengths; the name and the line info stay.
  DeleteArcs();
  DeleteAll();
  m_strengths.RemoveAll();
}

// A deep copy that the caller owns: vertices and arcs are new objects, so either surface can
// change or go without touching the other.
CShape* CSpSuberiWork::Copy() {
  auto copy = std::make_unique<CSpSuberiWork>();
  copy->m_name = m_name;
  copy->m_points.vec().reserve(static_cast<size_t>(GetSize()));
  for (CDPoint* p : m_points) {
    auto v = std::make_unique<CDPoint>(p);
    copy->m_points.Add(v.get());
    v.release();
  }
  copy->m_arcs.vec().reserve(static_cast<size_t>(m_arcs.GetSize()));
  for (CArc* arc : m_arcs) {
    // An empty slot gets a default arc rather than being left out, since vertex flags count
    // positions in this list and would otherwise name the wrong arc.
    std::unique_ptr<CArc> a(arc ? arc->Copy() : new CArc);
    copy->m_arcs.Add(a.get());
    a.release();
  }
  copy->m_strengths.Copy(m_strengths);
  copy->m_lineInfo = m_lineInfo;
  return copy.release();
}

// Appends a vertex that starts a segment: curved if an arc is given, straight if not. The flag of
// p is ignored. The returned vertex still belongs to the surface.
CDPoint* CSpSuberiWork::AddNewPoint(CDPoint p, CArc* arc, UINT strength) {
  // The arc is the surface's from here on, whatever happens next (the
  // memory running out included).
  std::unique_ptr<CArc> owned(arc);
  // A piece of a trial surface is built vertex by vertex: its lists get room
  // for a few at the first, rather than growing one step at a time.
  if (m_points.vec().capacity() == 0) m_points.vec().reserve(kFewVertices);
  if (m_strengths.vec().capacity() == 0) m_strengths.vec().reserve(kFewVertices);
  if (arc && m_arcs.vec().capacity() == 0) m_arcs.vec().reserve(kFewVertices / 2);
  auto v = std::make_unique<CDPoint>(p.x, p.y);
  v->flag = -1;
  if (arc) {
    // The flag stores the arc's position in the list, and that link is all that ties a segment to
    // its curve.
    v->flag = m_arcs.Add(owned.get());
    owned.release();
  }
  int index = m_points.Add(v.get());
  CDPoint* added = v.release();
  // The entry is written at the vertex's own index, which keeps both lists parallel even if the
  // strength list was shorter before.
  m_strengths.SetAtGrow(index, BothHalves(strength));
  return added;
}

// Puts a vertex in front that starts a straight segment to the old first one. The other flags need
// no change, as they count arcs and not vertices, but the strength list must shift along.
void CSpSuberiWork::InsertNewPoint(CDPoint p, UINT strength) {
  auto v = std::make_unique<CDPoint>(p.x, p.y);
  v->flag = -1;
  m_points.InsertAt(0, v.get());
  v.release();
  m_strengths.InsertAt(0, BothHalves(strength));
}

void CSpSuberiWork::YcoordPrimitive(double dy) {
  // Only the vertices move. An arc keeps its centre, so after this its ends differ from the
  // vertices by dy.
  for (CDPoint* p : m_points) p->y += dy;
}

// The type is the upper half of an entry and the index the lower one. Setting type 7 in 0x00020005
// gives 0x00070005. An index outside the list is ignored without notice.
void CSpSuberiWork::SetStrengthType(int i, WORD type) {
  if (i < 0 || i >= m_strengths.GetSize()) return;
  UINT& e = m_strengths.ElementAt(i);
  e = (static_cast<UINT>(type) << 16) | (e & 0xFFFFu);
}

// An index outside the list gives 0, which the caller cannot tell from a stored type of 0.
WORD CSpSuberiWork::GetStrengthType(int i) const {
  if (i < 0 || i >= m_strengths.GetSize()) return 0;
  return static_cast<WORD>(m_strengths.GetAt(i) >> 16);
}

// Writes the lower half only; the type above it stays. As with the type, an index outside the list
// changes nothing.
void CSpSuberiWork::SetStrengthIndex(int i, WORD index) {
  if (i < 0 || i >= m_strengths.GetSize()) return;
  UINT& e = m_strengths.ElementAt(i);
  e = (e & 0xFFFF0000u) | index;
}

WORD CSpSuberiWork::GetStrengthIndex(int i) const {
  if (i < 0 || i >= m_strengths.GetSize()) return 0;
  return static_cast<WORD>(m_strengths.GetAt(i) & 0xFFFFu);
}

// ---- Archive ----

void CSpSuberiWork::Serialize(CArchive& ar) {
  // The order is name, vertices, strengths, arcs, each list led by its count. The reading part
  // below must follow the same order and widths. The line info is not stored.
  if (ar.IsStoring()) {
    ar << m_name;
    ar << static_cast<std::int32_t>(GetSize());
    for (const CDPoint* p : m_points) ar << p->x << p->y << static_cast<std::int32_t>(p->flag);
    ar << static_cast<std::int32_t>(m_strengths.GetSize());
    for (UINT e : m_strengths) ar << static_cast<std::uint32_t>(e);
    ar << static_cast<std::int32_t>(m_arcs.GetSize());
    for (const CArc* a : m_arcs) {
      // A null slot is written as a default arc, so that the count and the positions named by the
      // flags still hold after reading.
      CArc none;
      if (!a) a = &none;
      ar << a->m_center.x << a->m_center.y << a->m_radius << a->m_start << a->m_end;
    }
    return;
  }

  // Everything is read into new objects first; the surface changes only once
  // the whole block has been read.
  CString name;
  ar >> name;
  std::int32_t count = 0;
  ar >> count;
  // The count comes from the archive, so it passes through CheckCount before any room is reserved
  // for it.
  const int n = ar.CheckCount(count, kVertexBytes);
  std::vector<std::unique_ptr<CDPoint>> points;
  points.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    double x = 0, y = 0;
    std::int32_t flag = 0;
    ar >> x >> y >> flag;
    points.push_back(std::make_unique<CDPoint>(x, y));
    points.back()->flag = flag;
  }

  ar >> count;
  const int m = ar.CheckCount(count, kStrengthBytes);
  std::vector<UINT> strengths(static_cast<size_t>(m));
  for (UINT& e : strengths) {
    std::uint32_t v = 0;
    ar >> v;
    e = v;
  }

  ar >> count;
  const int k = ar.CheckCount(count, kArcBytes);
  std::vector<std::unique_ptr<CArc>> arcs;
  arcs.reserve(static_cast<size_t>(k));
  for (int i = 0; i < k; ++i) {
    double cx = 0, cy = 0, r = 0, start = 0, end = 0;
    ar >> cx >> cy >> r >> start >> end;
    arcs.push_back(std::make_unique<CArc>(cx, cy, r, start, end));
  }

  // A vertex flag that names no arc of the block makes the segment straight.
  for (auto& p : points) {
    if (p->flag < 0 || p->flag >= k) p->flag = -1;
  }

  // The old content is freed only here, after the last read, so an exception while reading leaves
  // the surface as it was.
  Init();
  m_name = name;
  // After release nothing owns the vertex until Add has stored it. With the room made beforehand,
  // Add need not allocate in between. The arcs follow the same pattern.
  m_points.vec().reserve(points.size());
  for (auto& p : points) m_points.Add(p.release());
  m_arcs.vec().reserve(arcs.size());
  for (auto& a : arcs) m_arcs.Add(a.release());
  m_strengths.vec().assign(strengths.begin(), strengths.end());
}

// ---- Queries ----

CArc* CSpSuberiWork::GetArcFromPointIndex(int i) const {
  // Null means a straight segment, the last vertex or an index out of range. Both the index and
  // the flag are checked, so callers can ask for any i. The arc stays the surface's.
  if (i < 0 || i >= GetSize()) return nullptr;
  int flag = GetAt(i)->flag;
  if (flag < 0 || flag >= m_arcs.GetSize()) return nullptr;
  return m_arcs.GetAt(flag);
}

// First in the order of the vertices, not of the arc list: the two can differ, as Strech appends
// an arc whose vertex goes to the front.
CArc* CSpSuberiWork::GetFirstArc() const {
  if (m_arcs.IsEmpty()) return nullptr;
  for (int i = 0; i < GetSize(); ++i) {
    if (CArc* arc = GetArcFromPointIndex(i)) return arc;
  }
  return nullptr;
}

// Unlike GetFirstArc this goes by the arc list, so it gives the arc added last, which need not be
// the last one along the surface.
CArc* CSpSuberiWork::GetLastArc() const {
  if (m_arcs.IsEmpty()) return nullptr;
  return m_arcs.GetAt(m_arcs.GetSize() - 1);
}

// The first arc along the surface that the vertical at x meets, or null. It is a pointer into the
// surface, not a copy.
CArc* CSpSuberiWork::GetArc(double x) {
  for (int i = 0; i < GetSize(); ++i) {
    CArc* arc = GetArcFromPointIndex(i);
    if (!arc) continue;
    CDPoint c1, c2;
    if (arc->CrossVertical(x, c1, c2) > 0) return arc;
  }
  return nullptr;
}

namespace {

// A working slip surface as slip::Y asks it.
class WorkHeights {
 public:
  explicit WorkHeights(const CSpSuberiWork& w) : m_w(w) {}
  int Count() const { return m_w.GetSize(); }
  const CDPoint& Point(int i) const { return *m_w.GetAt(i); }
  // A segment's arc is named by its vertex index rather than its place in the arc list. Cross,
  // Start and End look it up again without a null check, so they may only be given an index that
  // was returned here and is not -1.
  int ArcIndex(int i) const { return m_w.GetArcFromPointIndex(i) ? i : -1; }
  int Cross(int a, int, double x, CDPoint& c1, CDPoint& c2) const {
    return m_w.GetArcFromPointIndex(a)->CrossVertical(x, c1, c2);
  }
  CDPoint Start(int a) const { return m_w.GetArcFromPointIndex(a)->GetStart(); }
  CDPoint End(int a) const { return m_w.GetArcFromPointIndex(a)->GetEnd(); }

 private:
  const CSpSuberiWork& m_w;
};

}  // namespace

double CSpSuberiWork::GetY(double x) {
  WorkHeights h(*this);
  return slip::Y(h, x);
}

// The index of the first segment met by the vertical at x, or -1. Where segments lie above each
// other the earlier one wins.
int CSpSuberiWork::GetPointIndex(double x) {
  const int n = GetSize();
  const Vertical v(x);
  for (int i = 0; i + 1 < n; ++i) {
    const CDPoint* p = GetAt(i);
    const CDPoint* q = GetAt(i + 1);
    if (const CArc* arc = GetArcFromPointIndex(i)) {
      CDPoint c1, c2;
      if (arc->CrossVertical(x, c1, c2) > 0) return i;
      // A vertical through the very end of an arc may miss it by rounding. An x within 0.0001 of
      // either end therefore still counts.
      if (std::fabs(arc->GetStart().x - x) <= kEndNear || std::fabs(arc->GetEnd().x - x) <= kEndNear) return i;
    } else {
      // The start vertex belongs to its segment by exact comparison, as the crossing test below
      // accepts only points inside both lines.
      if (p->x == x) return i;
      CDPoint c;
      if (CrossLL(0, &v.lo, &v.hi, p, q, c) == kProperCrossing) return i;
    }
  }
  return -1;
}

// The heights are optional outputs. The arc is the one met halfway, so for 10 and 12 it is looked
// up at 11; if no arc lies there the result is null although the heights are set.
CArc* CSpSuberiWork::GetSlideBottom(double x1, double x2, double* y1, double* y2) {
  if (y1) *y1 = GetY(x1);
  if (y2) *y2 = GetY(x2);
  const CArc* arc = GetArc((x1 + x2) / 2);
  return arc ? arc->TrimCopy(x1, x2) : nullptr;
}

int CSpSuberiWork::GetStrengthOfPosition(double x, double y, CSpSuberi* src) {
  const int n = GetSize();
  // Gives 0 for an empty surface, as it does when no segment is found at x.
  if (n == 0) return 0;
  // A vertical straight segment at x whose height range holds y.
  for (int i = 0; i + 1 < n; ++i) {
    if (GetArcFromPointIndex(i)) continue;
    const CDPoint* p = GetAt(i);
    const CDPoint* q = GetAt(i + 1);
    // Vertical segments come first because a vertical probe does not properly cross them, and only
    // for them does y decide. At x = 5 a segment from y = 2 to y = 8 answers for y = 6; for y = 9
    // the search goes on below.
    if (p->x == q->x && p->x == x && p->y != q->y && IsInRange(p->y, q->y, y, 0)) return TypeAt(i);
  }
  const Vertical v(x);
  for (int i = 0; i + 1 < n; ++i) {
    const CDPoint* p = GetAt(i);
    const CDPoint* q = GetAt(i + 1);
    if (const CArc* arc = GetArcFromPointIndex(i)) {
      UINT type = 0;
      // A source surface has precedence as soon as an arc segment is reached, even before it is
      // known whether x lies under that arc. Without a source, or with another answer than 1, the
      // arc's own entry decides.
      if (src && src->Get3PStrength(x, type) == 1) return static_cast<int>(type);
      CDPoint c1, c2;
      if (arc->CrossVertical(x, c1, c2) > 0) return TypeAt(i);
      if (std::fabs(arc->GetStart().x - x) <= kEndNear || std::fabs(arc->GetEnd().x - x) <= kEndNear)
        return TypeAt(i);
    } else {
      if (p->x == x) return TypeAt(i);
      CDPoint c;
      if (CrossLL(0, &v.lo, &v.hi, p, q, c) == kProperCrossing) return TypeAt(i);
    }
  }
  return 0;
}

double CSpSuberiWork::GetStartAngle() {
  // The direction leading outwards from the first vertex, away from the surface. It needs at least
  // one segment; otherwise the result is NO_VALUE.
  if (GetSize() < 2) return NO_VALUE;
  double theta;
  if (const CArc* arc = GetArcFromPointIndex(0))
    theta = arc->m_start + QUARTER_TURN;
  else
    theta = MyAtan(GetAt(0), GetAt(1));
  // The angle so far points along the surface; the half turn makes it point back out. An arc
  // starting at 200 degrees has the tangent 290, and outwards that is 470, the same direction as
  // 110. The sum is not normalized again, which does not matter to cosine and sine.
  return NormalizeAngle(theta) + HALF_TURN;
}

// The direction leading outwards at the last vertex. Travel along the surface already points out
// here, so no half turn is added: an arc ending at 330 degrees gives 420, normalized to 60.
double CSpSuberiWork::GetEndAngle() {
  const int n = GetSize();
  if (n < 2) return NO_VALUE;
  double theta;
  if (const CArc* arc = GetArcFromPointIndex(n - 2))
    theta = arc->m_end + QUARTER_TURN;
  else
    theta = MyAtan(GetAt(n - 2), GetAt(n - 1));
  return NormalizeAngle(theta);
}

// The slope of the surface at x: the chord's angle on a straight segment, the tangent on an arc,
// NO_VALUE where no segment is found.
double CSpSuberiWork::GetBottomAngle(double x) {
  const int n = GetSize();
  int i = GetPointIndex(x);
  if (i < 0) return NO_VALUE;
  if (i >= n - 1) i = n - 2;
  const CDPoint* p = GetAt(i);
  const CDPoint* q = GetAt(i + 1);
  const CArc* arc = GetArcFromPointIndex(i);
  if (!arc) return MyAtan(p, q);
  CDPoint c1, c2;
  int k = arc->CrossVertical(x, c1, c2);
  // GetPointIndex also accepts an x just beside an arc's end, where the vertical may miss the
  // circle. The angle between the two vertices stands in then.
  if (k <= 0) return MyAtan(p, q);
  double py = c1.y;
  // The vertical can meet the arc twice; the lower point is the bottom.
  if (k == 2 && c2.y < py) py = c2.y;
  const CDPoint at(x, py);
  // The tangent is at right angles to the radius. Straight below the centre the radius points down
  // and the tangent is horizontal.
  return MyAtan(&arc->m_center, &at) + QUARTER_TURN;
}

namespace {

// The deepest point of the circle below the segments of one line, kept in depth.
void DepthBelow(const CArc& arc, double a0, double a1, const CShape* line, bool limitX, double left, double right,
                double& depth) {
  if (!line) return;
  // For each segment the foot of the perpendicular from the centre is found; the depth is the
  // radius less the distance to that foot. With a radius of 10 and a foot 7 from the centre the
  // arc reaches 3 below the line.
  const CDPoint& c = arc.m_center;
  for (int j = 0; j + 1 < line->GetSize(); ++j) {
    const CDPoint* p = line->GetAt(j);
    const CDPoint* q = line->GetAt(j + 1);
    if (limitX && !(left <= p->x && p->x <= right) && !(left <= q->x && q->x <= right)) continue;
    CDPoint foot;
    // When CrossLP finds no foot, the segment's start takes its place.
    if (CrossLP(p, q, &c, foot) == 0) foot = *p;
    double phi = NormalizeAngle(MyAtan(&c, &foot));
    // The arc's end may have been raised beyond a full turn by the caller, so angles in the first
    // quarter are raised too. For an arc of 200 to 380 degrees a foot at 10 counts as 370 and is
    // inside.
    if (0 <= phi && phi < QUARTER_TURN) phi += FULL_TURN;
    if (a0 < phi && phi < a1) {
      double d = arc.m_radius - Hypot(&foot, &c);
      // The largest value wins. NO_VALUE marks that nothing has been found yet and must be tested
      // apart, since it is no depth to compare with.
      if (depth == NO_VALUE || d > depth) depth = d;
    }
  }
}

}  // namespace

// Only the first arc of the surface is measured. The result is NO_VALUE without an arc or shapes,
// and also when no foot falls within the arc's angles.
double CSpSuberiWork::GetDepth(CShapeArray* shapes, bool limitX) {
  const CArc* arc = GetFirstArc();
  if (!arc || !shapes) return NO_VALUE;
  double a0 = NormalizeAngle(arc->m_start);
  double a1 = NormalizeAngle(arc->m_end);
  // Makes the end larger than the start for an arc across the zero angle: 200 to 20 degrees
  // becomes 200 to 380.
  if (a1 < a0) a1 += FULL_TURN;
  const double left = Left().x, right = Right().x;
  double depth = NO_VALUE;
  // The same depth variable runs through all lines, so the result is the greatest depth over the
  // whole list.
  for (int s = 0; s < shapes->GetSize(); ++s) DepthBelow(*arc, a0, a1, shapes->GetAt(s), limitX, left, right, depth);
  return depth;
}

double CSpSuberiWork::GetDepth(CShape* shape, bool limitX) {
  const CArc* arc = GetFirstArc();
  if (!arc || !shape) return NO_VALUE;
  double a0 = NormalizeAngle(arc->m_start);
  double a1 = NormalizeAngle(arc->m_end);
  if (a1 < a0) a1 += FULL_TURN;
  const double left = Left().x, right = Right().x;
  double depth = NO_VALUE;
  // The same measure for a single line; both versions must prepare the angles alike, as DepthBelow
  // relies on an end not smaller than the start.
  DepthBelow(*arc, a0, a1, shape, limitX, left, right, depth);
  return depth;
}

double CSpSuberiWork::GetLength() {
  const int n = GetSize();
  double length = 0;
  for (int i = 0; i < n; ++i) {
    // An arc brings its own length, so it counts on any vertex that carries one; a straight
    // segment needs a following vertex.
    if (const CArc* arc = GetArcFromPointIndex(i))
      length += arc->GetLength();
    else if (i + 1 < n)
      length += Hypot(GetAt(i), GetAt(i + 1));
  }
  return length;
}

CDPoint CSpSuberiWork::GetMid(int i) {
  // The last vertex starts no segment, so it gives a default point like any index out of range.
  if (i < 0 || i + 1 >= GetSize()) return CDPoint();
  if (const CArc* arc = GetArcFromPointIndex(i)) return arc->GetMid(0.5);
  const CDPoint* p = GetAt(i);
  const CDPoint* q = GetAt(i + 1);
  return CDPoint((p->x + q->x) / 2, (p->y + q->y) / 2);
}

// Extreme points: the vertices' first, then any arc point strictly beyond.
// Arcs without a centre (never built) have no points and are passed over.
CDPoint CSpSuberiWork::Left() {
  CDPoint r = CShape::Left();
  for (int i = 0; i < GetSize(); ++i) {
    CArc* arc = GetArcFromPointIndex(i);
    if (!arc || !arc->m_center.IsValidPoint()) continue;
    // The argument of GetMinMax picks the side: 0 left, 1 right, 2 bottom, 3 top, as used in these
    // four methods. The arc can bulge beyond its vertices, as at the bottom of a slip circle, so
    // the vertices alone are not enough.
    CDPoint p = arc->GetMinMax(0);
    if (p.x < r.x) r = p;
  }
  return r;
}

CDPoint CSpSuberiWork::Right() {
  CDPoint r = CShape::Right();
  for (int i = 0; i < GetSize(); ++i) {
    CArc* arc = GetArcFromPointIndex(i);
    if (!arc || !arc->m_center.IsValidPoint()) continue;
    CDPoint p = arc->GetMinMax(1);
    if (p.x > r.x) r = p;
  }
  return r;
}

CDPoint CSpSuberiWork::Bottom() {
  CDPoint r = CShape::Bottom();
  for (int i = 0; i < GetSize(); ++i) {
    CArc* arc = GetArcFromPointIndex(i);
    if (!arc || !arc->m_center.IsValidPoint()) continue;
    CDPoint p = arc->GetMinMax(2);
    if (p.y < r.y) r = p;
  }
  return r;
}

CDPoint CSpSuberiWork::Top() {
  CDPoint r = CShape::Top();
  for (int i = 0; i < GetSize(); ++i) {
    CArc* arc = GetArcFromPointIndex(i);
    if (!arc || !arc->m_center.IsValidPoint()) continue;
    CDPoint p = arc->GetMinMax(3);
    if (p.y > r.y) r = p;
  }
  return r;
}

// Tells whether the right end is higher than the left, whichever way the vertices run. Equal
// heights and an empty surface give false.
bool CSpSuberiWork::IsRightUpper() {
  const int n = GetSize();
  if (n == 0) return false;
  const CDPoint* f = GetFirstPt();
  const CDPoint* l = GetLastPt();
  const CArc* af = GetArcFromPointIndex(0);
  const CArc* al = GetArcFromPointIndex(n - 1);
  CDPoint leftEnd, rightEnd;
  if (f->x < l->x) {
    // Where an end vertex carries an arc, the arc's own end is used instead of the vertex.
    leftEnd = af ? af->GetStart() : *f;
    rightEnd = al ? al->GetEnd() : *l;
  } else {
    // The vertices run from right to left here. The arcs keep their own direction when the surface
    // is reversed, so the left end is an arc's start and the right end an arc's end in this case
    // too.
    leftEnd = al ? al->GetStart() : *l;
    rightEnd = af ? af->GetEnd() : *f;
  }
  return leftEnd.y < rightEnd.y;
}

bool CSpSuberiWork::GetCrossPoint(CDPoint* a, CDPoint* b, CDPoint* out, double tol) {
  CDPoint none;
  // A missing out is replaced by a local point, so the code below can write without asking. On
  // failure a given out holds NO_VALUE in both coordinates.
  if (!out) out = &none;
  out->x = NO_VALUE;
  out->y = NO_VALUE;
  if (!a || !b) return false;
  for (int i = 0; i + 1 < GetSize(); ++i) {
    if (const CArc* arc = GetArcFromPointIndex(i)) {
      CDPoint c1, c2;
      // The first segment with a crossing ends the search, so the result is first along the
      // surface and not necessarily nearest to a. Of two crossings with one arc only the first is
      // given.
      if (arc->CrossAL(a, b, c1, c2, tol) > 0) {
        out->x = c1.x;
        out->y = c1.y;
        return true;
      }
    } else {
      CDPoint c;
      if (CrossLL(tol, a, b, GetAt(i), GetAt(i + 1), c) == kProperCrossing) {
        out->x = c.x;
        out->y = c.y;
        return true;
      }
    }
  }
  return false;
}

bool CSpSuberiWork::GetCrossPoint(CDPoint* p, double angle, CDPoint* out, double tol) {
  // Passed on with null points so that out is still set to NO_VALUE.
  if (!p) return GetCrossPoint(nullptr, nullptr, out, tol);
  // The ray is a segment of length 1000; crossings beyond that are not found.
  CDPoint q(p->x + kRayLength * std::cos(angle), p->y + kRayLength * std::sin(angle));
  return GetCrossPoint(p, &q, out, tol);
}

bool CSpSuberiWork::GetCrossPoint(CShape* shape, CDPoint* out, double tol) {
  if (!shape) return false;
  // Goes by the order of the shape's segments. A null shape, or one with fewer than two points,
  // leaves out untouched, unlike the version for two points.
  for (int j = 0; j + 1 < shape->GetSize(); ++j) {
    if (GetCrossPoint(shape->GetAt(j), shape->GetAt(j + 1), out, tol)) return true;
  }
  return false;
}

int CSpSuberiWork::AppendCrossX(CDPoint* a, CDPoint* b, std::vector<double>* out, CShape* /*unused*/) {
  // Adds to whatever out holds and returns only the number added now. The values follow the
  // surface's segments and are neither sorted nor rid of duplicates. Out must not be null.
  if (!a || !b) return 0;
  int added = 0;
  auto put = [&](double x) {
    out->push_back(x);
    ++added;
  };
  for (int i = 0; i + 1 < GetSize(); ++i) {
    if (const CArc* arc = GetArcFromPointIndex(i)) {
      CDPoint c1, c2;
      // An arc can give two values, a straight segment one at most.
      int k = arc->CrossAL(a, b, c1, c2, 0);
      if (k >= 1) put(c1.x);
      if (k == 2) put(c2.x);
    } else {
      CDPoint c;
      if (CrossLL(0, a, b, GetAt(i), GetAt(i + 1), c) == kProperCrossing) put(c.x);
    }
  }
  return added;
}

// ---- Conversion, order and drawing ----

CSpSuberi* CSpSuberiWork::TransSpSlide(UINT strength) {
  // The result is a new object that the caller owns; TransSpSlideInto fills an existing one after
  // renewing it.
  auto slip = std::make_unique<CSpSuberi>();
  FillSpSlide(strength, slip.get());
  return slip.release();
}

void CSpSuberiWork::TransSpSlideInto(UINT strength, CSpSuberi* slip) {
  if (!slip) return;
  slip->Renew();
  FillSpSlide(strength, slip);
}

void CSpSuberiWork::FillSpSlide(UINT strength, CSpSuberi* slip) {
  for (int i = 0; i < GetSize(); ++i) {
    auto v = std::make_unique<CDPoint>(GetAt(i));
    int at = slip->Add(v.get());
    v.release();
    const CArc* arc = GetArcFromPointIndex(i);
    // A slip surface has no arc objects: an arc is stored as its start with style 1, followed by
    // its middle point with style 0, and the next vertex closes it. An arc from A to B becomes A,
    // middle, B with the styles 1, 0, 0.
    slip->SetStyle(at, arc ? 1 : 0);
    if (arc) {
      auto mid = std::make_unique<CDPoint>(arc->GetMid(0.5));
      at = slip->Add(mid.get());
      mid.release();
      slip->SetStyle(at, 0);
    }
  }
  const int count = slip->GetSize();
  for (int q = 0; q + 1 < count; ++q) {
    WORD type;
    if (strength != kKeepStrengths) {
      type = static_cast<WORD>(strength & 0xFFFFu);
    } else {
      // A point of the result that is found among the vertices takes its segment's type. Others,
      // such as the arc middles added above, give a negative index.
      int i = PointToIndex(slip->GetAt(q));
      if (i >= 0) {
        type = GetStrengthType(i);
      } else {
        // The type is looked up halfway to the next point, clear of the ends, where two segments
        // meet. For points at 10 and 14 this asks at 12.
        double x = (slip->GetAt(q)->x + slip->GetAt(q + 1)->x) / 2;
        type = static_cast<WORD>(GetStrengthOfPosition(x, GetY(x), nullptr));
      }
    }
    slip->SetStrengthType(q, type);
  }
  // The slip surface holds one circle, so with several arcs the first along the surface supplies
  // it.
  if (const CArc* arc = GetFirstArc()) slip->SetOR(arc->m_center.x, arc->m_center.y, arc->m_radius);
  slip->m_lineInfo = m_lineInfo;
}

void CSpSuberiWork::Reverse() {
  const int n = GetSize();
  for (int i = 0; i < n / 2; ++i) std::swap(*GetAt(i), *GetAt(n - 1 - i));
  // A flag belongs to the segment after its vertex, so after the swap each sits one place too
  // late. Flags 0, 1, -1 are swapped to -1, 1, 0 and shifted to 1, 0, -1. The arcs themselves are
  // not turned round.
  for (int i = 0; i + 1 < n; ++i) GetAt(i)->flag = GetAt(i + 1)->flag;
  if (n > 0) GetAt(n - 1)->flag = -1;

  const int m = m_strengths.GetSize();
  for (int i = 0; i < m / 2; ++i) std::swap(m_strengths.ElementAt(i), m_strengths.ElementAt(m - 1 - i));
  // The entries belong to the following segment as well and shift in the same way. The last one is
  // left repeated: a, b, c becomes b, a, a.
  for (int i = 0; i + 1 < m; ++i) m_strengths.ElementAt(i) = m_strengths.GetAt(i + 1);
}

void CSpSuberiWork::LeftToRight() {
  if (GetSize() < 2) return;
  // Equal abscissas also cause a reversal, so a second call would turn such a surface back again.
  if (GetFirstPt()->x >= GetLastPt()->x) Reverse();
}

void CSpSuberiWork::Draw(ViewInf* view, int radii, int /*a*/, int /*b*/, int /*c*/) {
  // Draws straight runs as one pen line and lets arcs draw themselves. An empty surface, or a view
  // without a device context, draws nothing.
  if (GetSize() == 0 || !view || !view->m_pDC) return;
  CDC* dc = view->m_pDC;
  bool penDown = false;
  for (int i = 0; i < GetSize(); ++i) {
    const CDPoint* p = GetAt(i);
    if (const CArc* arc = GetArcFromPointIndex(i)) {
      // The straight segment before the arc ends at this vertex and must be drawn first, because
      // the pen's line is given up afterwards.
      if (i > 0 && penDown) dc->LineTo(view->LPtoDP(p));
      arc->Draw(view, radii != 0);
      // Where the pen stands after the arc is not relied on: the next straight vertex starts with
      // a move instead of a line.
      penDown = false;
    } else if (p->IsValidPoint()) {
      CPoint d = view->LPtoDP(p);
      if (penDown) {
        dc->LineTo(d);
      } else {
        dc->MoveTo(d);
        penDown = true;
      }
    } else {
      // An invalid vertex breaks the line, so its neighbours are not joined across the gap.
      penDown = false;
    }
  }
}
