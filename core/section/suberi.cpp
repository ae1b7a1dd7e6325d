// Slip surface: per-vertex marks, copy, validation, persistence, the class-wide
// extension settings, the working surface it builds and the geometry asked
// through it, reversal and drawing.
#include "core/section/suberi.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/case/view_inf.h"
#include "core/geometry/arc.h"
#include "core/geometry/shape_array.h"
#include "core/geometry/unit_filter.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi_work.h"
#include "platform/core/archive.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"

namespace {

// Largest size ChangeValid accepts for a centre coordinate, of either sign, and for the radius. A
// value exactly on the limit still passes.
constexpr double kCoordLimit = 9999.999;

// Packs both strength marks into one list entry: type 6 with index 2 gives 0x00060002. The getters
// and setters below split it with the same shift and masks.
UINT MakeStrength(WORD type, WORD index) { return (static_cast<UINT>(type) << 16) | index; }

}  // namespace

// ---- Line record ----

void CSuberiLineInfo::Init() {
  m_pt1.Init();
  m_pt2.Init();
  m_pt3.Init();
  m_angle1 = NO_VALUE;
  m_angle2 = NO_VALUE;
}

void CSuberiLineInfo::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_pt1.x << m_pt1.y << m_pt2.x << m_pt2.y << m_pt3.x << m_pt3.y << m_angle1 << m_angle2;
    return;
  }
  // The values go through a local array, so a read that ends in an exception leaves the record as
  // it was. The array order must match the order of the storing branch.
  double v[8];
  for (double& d : v) ar >> d;
  m_pt1.x = v[0];
  m_pt1.y = v[1];
  m_pt2.x = v[2];
  m_pt2.y = v[3];
  m_pt3.x = v[4];
  m_pt3.y = v[5];
  m_angle1 = v[6];
  m_angle2 = v[7];
}

// ---- Class-wide values ----

int CSpSuberi::stretchTypeTail = -1;
int CSpSuberi::stretchTypeHead = -1;
double CSpSuberi::stretchAngleTail = 0.0;
double CSpSuberi::stretchAngleHead = 90.0;
int CSpSuberi::stretchStrengthTail = -1;
int CSpSuberi::stretchStrengthHead = -1;
int CSpSuberi::m_bShowABC = 1;
// Borrowed through SetTopograph and not freed by this class. Draw uses it whenever it is not null,
// so it has to be reset before the terrain goes away.
CSpTikei* CSpSuberi::m_pTopo = nullptr;
bool CSpSuberi::m_bDrawCorrect = true;
bool CSpSuberi::m_bDrawPure = false;

// The block runs strength, type, angle, and tail before head in each pair. SetStretchParam takes
// head before tail and the types first, so the two orders must not be matched by position.
void CSpSuberi::SerializeStaticMember(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(stretchStrengthTail) << static_cast<std::int32_t>(stretchStrengthHead)
       << static_cast<std::int32_t>(stretchTypeTail) << static_cast<std::int32_t>(stretchTypeHead);
    ar << stretchAngleTail << stretchAngleHead;
    ar << static_cast<std::int32_t>(m_bShowABC);
    return;
  }
  // Everything is read first so that a short block changes no setting.
  std::int32_t strengthTail = 0, strengthHead = 0, typeTail = 0, typeHead = 0, showABC = 0;
  double angleTail = 0, angleHead = 0;
  ar >> strengthTail >> strengthHead >> typeTail >> typeHead >> angleTail >> angleHead >> showABC;
  stretchStrengthTail = strengthTail;
  stretchStrengthHead = strengthHead;
  stretchTypeTail = typeTail;
  stretchTypeHead = typeHead;
  stretchAngleTail = angleTail;
  stretchAngleHead = angleHead;
  m_bShowABC = showABC;
}

// Neighbouring arguments share a type, so swapping head and tail at a call still compiles.
void CSpSuberi::SetStretchParam(int typeHead, int typeTail, double angleHead, double angleTail, int strengthHead,
                                int strengthTail) {
  stretchTypeHead = typeHead;
  stretchTypeTail = typeTail;
  stretchAngleHead = angleHead;
  stretchAngleTail = angleTail;
  stretchStrengthHead = strengthHead;
  stretchStrengthTail = strengthTail;
}

void CSpSuberi::GetStretchParam(int& typeHead, int& typeTail, double& angleHead, double& angleTail,
                                int& strengthHead, int& strengthTail) {
  typeHead = stretchTypeHead;
  typeTail = stretchTypeTail;
  angleHead = stretchAngleHead;
  angleTail = stretchAngleTail;
  strengthHead = stretchStrengthHead;
  strengthTail = stretchStrengthTail;
}

// ---- Construction and copy ----

CSpSuberi::CSpSuberi() {
  m_name = "すべり面";
  // Both lists start longer than the surface, so their size says nothing about the number of
  // vertices; GetSize() does.
  m_styles.SetSize(kInitialListSize);
  m_strengths.SetSize(kInitialListSize);
}

CSpSuberi::~CSpSuberi() = default;

void CSpSuberi::Renew() {
  DeleteAll();
  m_ownsPoints = 1;
  m_joinCount = 0;
  m_innerPoint = CDPoint();
  m_name = "すべり面";
  for (CUIntArray* list : {&m_styles, &m_strengths}) {
    // Going through size zero drops the old marks. Setting the initial size directly would keep
    // the entries already there.
    list->SetSize(0);
    list->SetSize(kInitialListSize);
  }
  m_circleX = m_circleY = m_circleR = NO_VALUE;
  m_lineInfo.Init();
}

CShape* CSpSuberi::Copy() { return CopySuberi(); }

// The caller owns the result. Until it is returned the unique_ptr holds it, so an exception while
// filling it frees it.
CSpSuberi* CSpSuberi::CopySuberi() {
  auto copy = std::make_unique<CSpSuberi>();
  copy->CopySuberi(this);
  return copy.release();
}

void CSpSuberi::CopySuberi(CSpSuberi* src) {
  // Copying onto itself has to stop here, because DeleteAll below would destroy the points of the
  // source.
  if (!src || src == this) return;
  m_name = src->m_name;
  std::vector<std::unique_ptr<CDPoint>> points;
  points.reserve(static_cast<size_t>(src->GetSize()));
  // All points are duplicated before DeleteAll, so running out of memory here leaves the old
  // vertices in place. Base members such as m_innerPoint and m_joinCount are not taken over.
  for (CDPoint* p : src->m_points) points.push_back(std::make_unique<CDPoint>(*p));
  DeleteAll();
  for (auto& p : points) CShape::Add(p.release());
  m_styles.Copy(src->m_styles);
  m_strengths.Copy(src->m_strengths);
  m_circleX = src->m_circleX;
  m_circleY = src->m_circleY;
  m_circleR = src->m_circleR;
  m_lineInfo = src->m_lineInfo;
}

// Looks at each inner vertex b between its neighbours a and a - 2. It is dropped if the segments
// on both sides agree in style and strength type and their bottom angles differ by less than tol.
// The strength index is not compared.
CSpSuberi* CSpSuberi::CopySuberiAndTrimSameGroup(double tol) {
  CSpSuberi* copy = CopySuberi();
  // Walking from the end keeps the indexes still to visit valid. After b is deleted, the old a
  // sits at index b, which is the next a, so a long straight run shrinks to its two ends.
  for (int a = copy->GetSize() - 1; a >= 2; --a) {
    const int b = a - 1;
    if (copy->GetStrengthType(b) != copy->GetStrengthType(a - 2) || copy->GetStyle(b) != copy->GetStyle(a - 2))
      continue;
    const double xa = copy->GetAt(a)->x;
    const double xb = copy->GetAt(b)->x;
    const double xc = copy->GetAt(a - 2)->x;
    // The angles are taken at mid-segment, where the direction is not in doubt as it is at a
    // vertex. For x = 0, 10, 20 they are read at 15 and 5. Each call builds a new working surface
    // from the copy as it stands by then.
    const double angle1 = copy->GetBottomAngle((xa + xb) / 2);
    const double angle2 = copy->GetBottomAngle((xb + xc) / 2);
    if (std::fabs(angle1 - angle2) < tol) copy->DeletePoint(b);
  }
  return copy;
}

// ---- Per-vertex marks ----

void CSpSuberi::SetStyle(int i, UINT code) {
  if (i < 0) return;
  m_styles.SetAtGrow(i, code);
}

UINT CSpSuberi::GetStyle(int i) const {
  if (i < 0 || i >= m_styles.GetSize()) return 0;
  return m_styles.GetAt(i);
}

void CSpSuberi::SetStrengthType(int i, WORD type) {
  if (i < 0) return;
  // The index half is kept: setting type 4 on 0x00060002 gives 0x00040002. An entry beyond the
  // list counts as 0.
  const UINT old = i < m_strengths.GetSize() ? m_strengths.GetAt(i) : 0;
  m_strengths.SetAtGrow(i, MakeStrength(type, static_cast<WORD>(old & 0xFFFF)));
}

WORD CSpSuberi::GetStrengthType(int i) const {
  if (i < 0 || i >= m_strengths.GetSize()) return 0;
  return static_cast<WORD>(m_strengths.GetAt(i) >> 16);
}

void CSpSuberi::SetStrengthIndex(int i, WORD index) {
  if (i < 0) return;
  const UINT old = i < m_strengths.GetSize() ? m_strengths.GetAt(i) : 0;
  // Only the low half changes: index 7 on 0x00060002 gives 0x00060007.
  m_strengths.SetAtGrow(i, (old & 0xFFFF0000u) | index);
}

WORD CSpSuberi::GetStrengthIndex(int i) const {
  if (i < 0 || i >= m_strengths.GetSize()) return 0;
  return static_cast<WORD>(m_strengths.GetAt(i) & 0xFFFF);
}

void CSpSuberi::SetStrengthSize(int n) { m_strengths.SetSize(n); }

CString CSpSuberi::GetStyleString(int i) const {
  // The last vertex starts no segment, so it has no style text.
  if (i < 0 || i >= GetSize() - 1) return "";
  if (GetStyle(i) != SUBERI_LINE) return "円弧";
  // A three-point arc spans two segments but is marked only at its first vertex, so the second is
  // recognised by the mark before it. With four vertices and styles 1, 0, 0 the texts are 円弧, 円弧,
  // 直線.
  if (i > 0 && GetStyle(i - 1) == SUBERI_ARC_3P) return "円弧";
  return "直線";
}

CString CSpSuberi::GetStrengthString(int i, int) const {
  // Indexed directly by the strength type, so the order must follow SuberiStrength, and a new type
  // needs a new text and a new limit below.
  static const char* const kTexts[] = {"逆算", "逆算C=0", "地層値", "地層C=0", "指定1", "指定2", "指定ﾘｽﾄ", "指定C=0"};
  if (i < 0 || i >= GetSize() - 1) return "";
  const WORD type = GetStrengthType(i);
  if (type > 7) return "";
  return kTexts[type];
}

// ---- Vertex editing ----

void CSpSuberi::InsertPoint(int i, CDPoint* p, UINT style, WORD type, WORD index) {
  // An index equal to the vertex count appends. The point is copied, so the caller keeps its own.
  if (!p || i < 0 || i > GetSize()) return;
  CShape::InsertAt(i, new CDPoint(*p));
  m_styles.InsertAt(i, style);
  m_strengths.InsertAt(i, MakeStrength(type, index));
}

void CSpSuberi::DeletePoint(int i) {
  if (i < 0 || i >= GetSize()) return;
  RemoveAt(i);
  // The marks follow their vertices; the lists keep their length.
  for (CUIntArray* list : {&m_styles, &m_strengths}) {
    const int size = list->GetSize();
    if (i >= size) continue;
    // With marks 4, 5, 6 and i = 1 the list becomes 4, 6, 0. Without the shift every later segment
    // would take the marks of its predecessor.
    for (int k = i; k < size - 1; ++k) list->SetAt(k, list->GetAt(k + 1));
    list->SetAt(size - 1, 0);
  }
}

void CSpSuberi::ShapeValidDle() {
  while (GetSize() > 0) {
    const CDPoint* last = GetLastPt();
    // Only a vertex with both coordinates unset is removed; the first one from the end with either
    // coordinate set stops the loop.
    if (last->x != NO_VALUE || last->y != NO_VALUE) break;
    DeletePoint(GetSize() - 1);
  }
}

// Invalid vertices at both ends always go; those in the middle go only when all is set. Everything
// runs through DeletePoint, so the marks stay with their vertices.
void CSpSuberi::DeleteInvalidPoint(bool all) {
  while (GetSize() > 0 && !GetLastPt()->IsValidPoint()) DeletePoint(GetSize() - 1);
  while (GetSize() > 0 && !GetFirstPt()->IsValidPoint()) DeletePoint(0);
  if (!all) return;
  // Backwards, so that a deletion does not move a vertex not yet checked.
  for (int i = GetSize() - 1; i >= 0; --i)
    if (!GetAt(i)->IsValidPoint()) DeletePoint(i);
}

void CSpSuberi::SetOR(double x, double y, double r) {
  m_circleX = x;
  m_circleY = y;
  m_circleR = r;
}

void CSpSuberi::GetOR(double* x, double* y, double* r) const {
  if (x) *x = m_circleX;
  if (y) *y = m_circleY;
  if (r) *r = m_circleR;
}

void CSpSuberi::ChangeValid() {
  CShape::ChangeValid();
  for (int i = 0; i < GetSize(); ++i) {
    // A code above the last known style falls back to a straight segment, so style 6 becomes 0.
    if (GetStyle(i) > SUBERI_FILLET_RIGHT) SetStyle(i, SUBERI_LINE);
    if (GetStrengthType(i) > STRENGTH_SPEC2) SetStrengthType(i, STRENGTH_BACK);
  }
  // NO_VALUE means that no centre is set, so it is tested first and neither range-checked nor
  // rounded. An out-of-range coordinate becomes NO_VALUE; it is not clamped to the limit.
  if (m_circleX != NO_VALUE) {
    if (m_circleX < -kCoordLimit || m_circleX > kCoordLimit)
      m_circleX = NO_VALUE;
    else
      m_circleX = CUnitFilter::RoundUnit(m_circleX, 33);
  }
  if (m_circleY != NO_VALUE) {
    if (m_circleY < -kCoordLimit || m_circleY > kCoordLimit)
      m_circleY = NO_VALUE;
    else
      m_circleY = CUnitFilter::RoundUnit(m_circleY, 34);
  }
  if (m_circleR != NO_VALUE) {
    // Unlike the centre, the radius must be above zero.
    if (m_circleR <= 0 || m_circleR > kCoordLimit)
      m_circleR = NO_VALUE;
    else
      m_circleR = CUnitFilter::RoundUnit(m_circleR, 63);
  }
}

// ---- Queries on the marks ----

bool CSpSuberi::IsIncludeRev() const {
  // The mark of the last vertex belongs to no segment and is left out, as in the queries below. A
  // surface of fewer than two vertices therefore gives false.
  for (int i = 0; i < GetSize() - 1; ++i) {
    const WORD t = GetStrengthType(i);
    if (t == STRENGTH_BACK || t == STRENGTH_BACK_C0) return true;
  }
  return false;
}

// Narrower than IsIncludeRev: if the only back-calculated segments are of type STRENGTH_BACK_C0,
// that one is true and this one false.
bool CSpSuberi::IsCalcRevRelation() const {
  for (int i = 0; i < GetSize() - 1; ++i)
    if (GetStrengthType(i) == STRENGTH_BACK) return true;
  return false;
}

bool CSpSuberi::IsIncludeTisoti() const {
  for (int i = 0; i < GetSize() - 1; ++i) {
    const WORD t = GetStrengthType(i);
    if (t == STRENGTH_STRATUM || t == STRENGTH_STRATUM_C0) return true;
  }
  return false;
}

// k = 0 asks for STRENGTH_SPEC1 and k = 1 for STRENGTH_SPEC2; any other k gives false.
bool CSpSuberi::IsIncludeSiteiti(int k) const {
  WORD wanted = 0;
  if (k == 0)
    wanted = STRENGTH_SPEC1;
  else if (k == 1)
    wanted = STRENGTH_SPEC2;
  else
    return false;
  for (int i = 0; i < GetSize() - 1; ++i)
    if (GetStrengthType(i) == wanted) return true;
  return false;
}

bool CSpSuberi::IsAllLine() const {
  for (int i = 0; i < GetSize(); ++i)
    if (GetStyle(i) != SUBERI_LINE) return false;
  // A surface without vertices also counts as all straight.
  return true;
}

// Finds the strength type of the second half of a three-point arc. CreateDrawObj drops the middle
// vertex together with its strength, so that type has to be read from the entered marks. Returns 1
// when x lies in such a half; otherwise returns 0 and leaves type untouched.
int CSpSuberi::Get3PStrength(double x, UINT& type) const {
  for (int i = 1; i <= GetSize() - 2; ++i) {
    const double x1 = GetAt(i)->x;
    const double x2 = GetAt(i + 1)->x;
    const double lo = x1 < x2 ? x1 : x2;
    const double hi = x1 < x2 ? x2 : x1;
    // The upper bound is excluded, so an x shared by two segments running on in one direction
    // matches only one of them.
    if (lo <= x && x < hi && GetStyle(i - 1) == SUBERI_ARC_3P) {
      type = GetStrengthType(i);
      return 1;
    }
  }
  return 0;
}

// ---- Persistence ----

void CSpSuberi::Serialize(CArchive& ar) {
  // Arcs are stored only as style marks on the vertices; their geometry is built again by
  // CreateDrawObj. The line record is not part of this block and has its own Serialize.
  if (ar.IsStoring()) {
    ar << m_name;
    ar << static_cast<std::int32_t>(GetSize());
    ar << m_circleX << m_circleY << m_circleR;
    for (int i = 0; i < GetSize(); ++i) {
      const CDPoint* p = GetAt(i);
      ar << p->x << p->y << static_cast<std::uint32_t>(GetStyle(i))
         << static_cast<std::uint32_t>(i < m_strengths.GetSize() ? m_strengths.GetAt(i) : 0);
    }
    return;
  }
  ar >> m_name;
  std::int32_t count = 0;
  ar >> count;
  double circleX = 0, circleY = 0, circleR = 0;
  ar >> circleX >> circleY >> circleR;
  // Two doubles and two 32-bit marks per vertex must still be there.
  const int n = ar.CheckCount(count, 2 * sizeof(double) + 2 * sizeof(std::uint32_t));
  // Until the count has been checked only the name has been replaced; the old circle and vertices
  // are still there.
  SetOR(circleX, circleY, circleR);
  DeleteAll();
  m_points.vec().reserve(static_cast<size_t>(n));
  // A vertex joins the surface once its four items are in; the lists grow
  // past their initial length for a long surface.
  for (int i = 0; i < n; ++i) {
    double x = 0;
    double y = 0;
    std::uint32_t style = 0;
    std::uint32_t strength = 0;
    ar >> x >> y >> style >> strength;
    auto p = std::make_unique<CDPoint>(x, y);
    m_points.Add(p.get());
    // Ownership is given up only after Add has returned, so a failing Add does not leak the
    // vertex.
    p.release();
    m_styles.SetAtGrow(i, style);
    m_strengths.SetAtGrow(i, strength);
  }
}

// ---- Working surface ----

CSpSuberiWork* CSpSuberi::CreateDrawObj() {
  // Turns the entered vertices and style marks into explicit geometry. Each arc is stored in
  // m_arcs of the working surface, and the vertex that starts it carries the arc's index in its
  // flag. The entered surface itself is not changed.
  auto work = std::make_unique<CSpSuberiWork>();
  const int n = GetSize();
  work->SetStrengthSize(n);
  work->m_lineInfo = m_lineInfo;
  // True when the vertices were entered from right to left. Left and right fillets, and the two
  // ends of an arc, then change places along the walk.
  const bool reversed = n > 1 && GetLastPt()->x < GetFirstPt()->x;

  int k = 0;
  // Appends a copy of p carrying the arc index (or -1) and the strength type.
  auto addVertex = [&](const CDPoint& p, int flag, WORD type) -> CDPoint* {
    auto v = std::make_unique<CDPoint>(p);
    v->flag = flag;
    CDPoint* raw = v.get();
    work->CShape::Add(raw);
    v.release();
    if (k >= work->GetStrengthSize()) work->SetStrengthSize(k + 1);
    work->SetStrengthType(k, type);
    ++k;
    return raw;
  };
  auto addArc = [&](std::unique_ptr<CArc> arc) -> int {
    const int index = work->m_arcs.Add(arc.get());
    arc.release();
    return index;
  };

  int i = 0;
  while (i < n) {
    // No segment starts at the last vertex, so its mark is ignored.
    const UINT style = i == n - 1 ? SUBERI_LINE : GetStyle(i);
    const CDPoint* vi = GetAt(i);
    if (style == SUBERI_ARC_3P) {
      if (i + 3 > n) return work.release();
      auto arc = std::make_unique<CArc>();
      if (arc->Set3P(vi, GetAt(i + 1), GetAt(i + 2))) {
        addVertex(*vi, addArc(std::move(arc)), GetStrengthType(i));
        // The middle vertex only served to define the circle and is not added. With five vertices
        // and such an arc at vertex 0, the working surface gets vertices 0, 2, 3 and 4.
        i += 2;
        continue;
      }
      // No circle through the three points: the segment stays straight.
      addVertex(*vi, -1, GetStrengthType(i));
      ++i;
      continue;
    }
    if (style >= SUBERI_ARC_TAN_END && style <= SUBERI_FILLET_RIGHT) {
      int mode = 0;
      switch (style) {
        case SUBERI_ARC_TAN_END: mode = 3; break;
        case SUBERI_ARC_TAN_START: mode = 2; break;
        case SUBERI_FILLET_LEFT: mode = 0; break;
        default: mode = 1; break;
      }
      // After the swap, mode 0 keeps vi as a touching point and mode 1 keeps the next vertex,
      // whichever way the walk goes. The tangent modes 2 and 3 follow the vertex order, not the
      // sides, and need no swap.
      if (reversed && mode <= 1) mode = 1 - mode;
      const CDPoint* prev = i > 0 ? GetAt(i - 1) : nullptr;
      const CDPoint* next = i + 1 < n ? GetAt(i + 1) : nullptr;
      const CDPoint* next2 = i + 2 < n ? GetAt(i + 2) : nullptr;
      auto arc = std::make_unique<CArc>();
      if (!arc->Set2L(prev, vi, next, next2, mode)) {
        // A missing neighbour or parallel lines: the segment stays straight.
        addVertex(*vi, -1, GetStrengthType(i));
        ++i;
        continue;
      }
      // Both ends are copied now, because the arc pointer is empty once it has been moved into
      // addArc.
      const CDPoint start = arc->GetStart();
      const CDPoint end = arc->GetEnd();
      CDPoint* added = addVertex(*vi, addArc(std::move(arc)), GetStrengthType(i));
      if (mode == 0) {
        ++i;
        // The arc ends on the next line, not at its vertex, so its far end replaces vertex i + 1
        // and takes that vertex's strength type. The entered vertex i + 1 is then skipped.
        addVertex(reversed ? start : end, -1, GetStrengthType(i));
      } else if (mode == 1) {
        const CDPoint& to = reversed ? end : start;
        // Here the arc begins on the previous line, so the vertex just added moves to that point
        // and the line before it ends there. Only the copy in the working surface moves.
        added->x = to.x;
        added->y = to.y;
      }
      ++i;
      continue;
    }
    addVertex(*vi, -1, GetStrengthType(i));
    ++i;
  }
  // Three-point arcs leave fewer vertices than were entered, so the list is cut to the number
  // really added.
  work->SetStrengthSize(k);
  work->LeftToRight();
  return work.release();
}

double CSpSuberi::GetY(double x) {
  // The working surface is built anew for each query and not cached, so edits to vertices or marks
  // take effect at once. Many queries in a loop pay for that many builds.
  std::unique_ptr<CSpSuberiWork> work(CreateDrawObj());
  return work->GetY(x);
}

double CSpSuberi::GetY_linear(double x) {
  std::unique_ptr<CSpSuberiWork> work(CreateDrawObj());
  CShape chords;
  // Copying the vertices into a plain shape loses the arcs, so each arc is replaced by the chord
  // between its ends.
  for (int i = 0; i < work->GetSize(); ++i) chords.CShape::Add(new CDPoint(*work->GetAt(i)));
  return chords.CShape::GetY(x);
}

CArc* CSpSuberi::GetArc(double x) {
  std::unique_ptr<CSpSuberiWork> work(CreateDrawObj());
  CArc* arc = work->GetArc(x);
  // The arc found belongs to the working surface, which is destroyed on return, so the caller gets
  // a copy.
  return arc ? arc->Copy() : nullptr;
}

int CSpSuberi::AppendCrossX(CDPoint* a, CDPoint* b, std::vector<double>* out, CShape*) {
  std::unique_ptr<CSpSuberiWork> work(CreateDrawObj());
  return work->AppendCrossX(a, b, out, nullptr);
}

bool CSpSuberi::GetCrossPoint(CDPoint* from, double angle, CDPoint* out, double tol) {
  std::unique_ptr<CSpSuberiWork> work(CreateDrawObj());
  return work->GetCrossPoint(from, angle, out, tol);
}

double CSpSuberi::GetBottomAngle(double x) {
  std::unique_ptr<CSpSuberiWork> work(CreateDrawObj());
  return work->GetBottomAngle(x);
}

int CSpSuberi::GetCrossCountTiso(CSpTisoPoly* poly) {
  CShape* polygon = poly;
  if (!polygon || polygon->GetSize() == 0) return 0;
  std::unique_ptr<CSpSuberiWork> work(CreateDrawObj());
  CShape found;
  const int m = polygon->GetSize();
  for (int e = 0; e < m; ++e) {
    CDPoint* from = polygon->GetAt(e);
    // The remainder closes the polygon: with four corners, edge 3 runs from corner 3 back to
    // corner 0.
    CDPoint* to = polygon->GetAt((e + 1) % m);
    CDPoint crossing;
    if (work->GetCrossPoint(from, to, &crossing, 0)) found.CShape::Add(new CDPoint(crossing));
  }
  // A crossing at a corner can be found on both edges that meet there. Merging equal points makes
  // it count once.
  found.DelSamePoint(0.0001);
  return found.GetSize();
}

int CSpSuberi::CorrectSlideObj(CSpTikei* terrain, CShapeArray* out, bool dispose) {
  std::unique_ptr<CSpSuberiWork> work(CreateDrawObj());
  return work->CorrectSlideObj(terrain, out, dispose);
}

// ---- Reversal ----

void CSpSuberi::ReverseSuberi() {
  const int n = GetSize();
  if (n == 0) return;
  CSpSuberi reversed;
  for (int v = n - 1; v >= 0; --v) reversed.CShape::Add(new CDPoint(*GetAt(v)));
  // The lists already hold kInitialListSize entries, so only a longer surface needs this; SetAt
  // below does not grow them.
  if (reversed.m_styles.GetSize() < n) reversed.m_styles.SetSize(n);
  if (reversed.m_strengths.GetSize() < n) reversed.m_strengths.SetSize(n);
  // Marks the new segments already claimed by a three-point arc, so that the second pass does not
  // overwrite their styles.
  std::vector<bool> marked(static_cast<size_t>(n), false);

  for (int i = 0; i < n; ++i) {
    // Old segment i becomes new segment n - 2 - i. With five vertices segment 0 becomes 3 and
    // segment 3 becomes 0; the last vertex gives -1 and is skipped.
    const int j = n - 2 - i;
    if (j < 0) continue;
    reversed.m_strengths.SetAt(j, i < m_strengths.GetSize() ? m_strengths.GetAt(i) : 0);
    // A three-point arc over old segments i and i+1 starts at new vertex j-1.
    if (GetStyle(i) == SUBERI_ARC_3P && j >= 1 && !marked[j] && !marked[j - 1]) {
      reversed.SetStyle(j, SUBERI_LINE);
      // An arc has to be marked at its first vertex in the new order. With five vertices, an arc
      // from old vertex 0 covers new segments 3 and 2, so the mark goes to vertex 2.
      reversed.SetStyle(j - 1, SUBERI_ARC_3P);
      marked[j] = marked[j - 1] = true;
    }
  }
  for (int i = 0; i < n; ++i) {
    const int j = n - 2 - i;
    if (j < 0 || marked[j]) continue;
    const UINT style = GetStyle(i);
    // Reversal turns the end of a segment into its start, so the two tangent styles are exchanged.
    // Fillet styles name a side, left or right, and stay as they are.
    if (style == SUBERI_ARC_TAN_END)
      reversed.SetStyle(j, SUBERI_ARC_TAN_START);
    else if (style == SUBERI_ARC_TAN_START)
      reversed.SetStyle(j, SUBERI_ARC_TAN_END);
    else if (style != SUBERI_ARC_3P)
      reversed.SetStyle(j, style);
  }
  // The surface keeps its own name, circle and line record.
  reversed.m_name = m_name;
  reversed.SetOR(m_circleX, m_circleY, m_circleR);
  reversed.m_lineInfo = m_lineInfo;
  CopySuberi(&reversed);
}

// ---- Drawing ----

void CSpSuberi::Draw(ViewInf* view, int emphasis, int a, int b, int) {
  if (!view || !view->m_pDC || GetSize() == 0) return;
  CDC* dc = view->m_pDC;
  // The condition covers both tests: printing or emphasis alone is enough for width 3.
  CPen pen(PS_SOLID, view->m_bPrint || emphasis ? 3 : 1, RGB(255, 0, 0));
  CPen* old = dc->SelectObject(&pen);

  std::unique_ptr<CSpSuberiWork> work(CreateDrawObj());
  bool drawn = false;
  if (m_pTopo && m_bDrawCorrect) {
    CShapeArray pieces;
    if (work->CorrectSlideObj(m_pTopo, &pieces, false) > 0) {
      // Without m_bDrawPure only the first piece is drawn.
      const int count = m_bDrawPure ? pieces.GetSize() : 1;
      for (int i = 0; i < count; ++i)
        if (pieces[i]) pieces[i]->Draw(view, 1, 0, 0, 0);
      drawn = true;
    }
  }
  // The uncorrected surface is drawn when there is no terrain, when correction is switched off, or
  // when it yields no piece.
  if (!drawn) work->Draw(view, 1, 0, 0, 0);

  if (GetShowHilight()) {
    for (int i = 0; i < GetSize(); ++i) {
      const CDPoint* p = GetAt(i);
      if (!p->IsValidPoint()) continue;
      // b = -1 marks the single vertex a; otherwise the range includes both ends, so a = 2 and b =
      // 4 mark vertices 2, 3 and 4.
      const bool marked = b == -1 ? i == a : (a <= i && i <= b);
      p->Draw(dc, view, marked);
    }
  }
  // The old pen goes back before the local pen is destroyed, since a pen must not be deleted while
  // selected into a device context.
  dc->SelectObject(old);
}

void CSpSuberi::DrawWithColor(ViewInf* view, int emphasis, COLORREF colour) {
  if (!view || !view->m_pDC || GetSize() == 0) return;
  CDC* dc = view->m_pDC;
  // Printing takes precedence over emphasis. The whole working surface is drawn here, without
  // terrain correction or vertex marks.
  const int width = view->m_bPrint ? 3 : (emphasis ? 2 : 1);
  CPen pen(PS_SOLID, width, colour);
  CPen* old = dc->SelectObject(&pen);
  std::unique_ptr<CSpSuberiWork> work(CreateDrawObj());
  work->Draw(view, 0, 0, 0, 0);
  dc->SelectObject(old);
}
