// The shapes of a case by kind and index, its registered slip surfaces and
// reinforcement patterns, snapping to the nearest point, and the direction
// of the slope.
#include <cfloat>
#include <memory>
#include <new>

#include "core/case/case.h"
#include "core/case/case_holder.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/polylines.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/crack.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/section/water_line.h"
#include "core/stability/arc_set_line.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"

namespace {

// Every search below starts from this value, so the first real distance beats it; a caller that
// gets it back holds a default point and no hit.
constexpr double kFar = 9e32;  // distance of "nothing found"

// The polygon array of a ground line, null when the shape is no ground line.
CShapeArray* PolygonsOf(CShape* shape) {
  // The cast of a null pointer gives null, so callers pass the result of GetShape or
  // GetActiveShape without testing it.
  auto* ground = dynamic_cast<CSpTikei*>(shape);
  return ground ? ground->GetPolyArray() : nullptr;
}

// Gives null for a missing array, an index outside it, or an element that is no stratum polygon,
// so callers need a single test.
CTisoProp* PropOf(CShapeArray* polygons, int i) {
  if (!polygons || i < 0 || i >= polygons->GetSize()) return nullptr;
  auto* poly = dynamic_cast<CSpTisoPoly*>(polygons->GetAt(i));
  return poly ? poly->GetPropPtr() : nullptr;
}

// The kinds snapping walks, in order.
constexpr int kSnapKinds[] = {0, 1, 2, 3, 4};

// The kinds a stage-4 window lends the case shapes of.
constexpr int kLentKinds[2] = {SHAPE_PLANNED_GROUND, SHAPE_WATER};

}  // namespace

// ---- Shape arrays and shapes ----

CShapeArray* CCase::GetSpArray(int kind) {
  if (kind >= 0 && kind < SHAPE_KINDS) return &m_shapes[kind];
  // Stratum polygons have no array in m_shapes; they belong to the first planned ground. The
  // result is null while that ground has none, and recognition replaces the array, so fetch it
  // again afterwards. The call back through GetShape ends after one level because the planned
  // ground is an ordinary kind.
  if (kind == SHAPE_STRATUM_POLY) return PolygonsOf(GetShape(SHAPE_PLANNED_GROUND, 0));
  if (kind == SHAPE_SKETCH) return &m_sketches;
  return nullptr;
}

bool CCase::IsValidShapeID(int kind, int index) {
  if (!(kind >= 0 && kind <= SHAPE_STRATUM_POLY) && kind != SHAPE_SKETCH) return false;
  CShapeArray* a = GetSpArray(kind);
  return a && index >= 0 && index < a->GetSize();
}

CShape* CCase::GetShape(int kind, int index) {
  if (kind == SHAPE_STRATUM_POLY) {
    // Entry 0 is read, not the active ground. While shapes are lent, entry 0 may be the lent
    // ground, and the strata found are then that ground's.
    CShape* ground = m_shapes[SHAPE_PLANNED_GROUND].GetSize() > 0 ? m_shapes[SHAPE_PLANNED_GROUND].GetAt(0) : nullptr;
    CShapeArray* polygons = PolygonsOf(ground);
    if (!polygons || index < 0 || index >= polygons->GetSize()) return nullptr;
    return polygons->GetAt(index);
  }
  if (!IsValidShapeID(kind, index)) return nullptr;
  return GetSpArray(kind)->GetAt(index);
}

// Copies pointers only; the shapes stay with the case, so out should be a borrowing array. With
// nothing to list it returns 0 and leaves out as it was, so go by the return value and not by the
// contents of out.
int CCase::GetShapeList(int kind, CShapeArray* out) {
  CShapeArray* a = GetSpArray(kind);
  if (!out || !a || a->GetSize() < 1) return 0;
  out->RemoveAll();
  for (CShape* s : *a) out->Add(s);
  return out->GetSize();
}

CShape* CCase::GetActiveShape(int kind) {
  // A representative slip surface, once set, hides the slip array from callers asking for
  // SHAPE_SLIP.
  if (kind == SHAPE_SLIP && m_suberiRep) return m_suberiRep;
  if (kind == -1) kind = m_curShapeKind;
  CShapeArray* a = GetSpArray(kind);
  if (!a || a->GetSize() == 0) return nullptr;
  return a->GetActiveShapePtr();
}

CShapeArray* CCase::GetTisoPolyArray() {
  return PolygonsOf(GetActiveShape(m_enableHaraTikei ? SHAPE_EXISTING_GROUND : SHAPE_PLANNED_GROUND));
}

// Ignores m_enableHaraTikei, unlike GetTisoPolyArray: the existing ground wins whenever it has a
// polygon array, even one with no elements.
CShapeArray* CCase::GetBaseTiso() {
  CShapeArray* existing = PolygonsOf(GetActiveShape(SHAPE_EXISTING_GROUND));
  if (existing) return existing;
  return PolygonsOf(GetActiveShape(SHAPE_PLANNED_GROUND));
}

int CCase::GetTisoPropCount() {
  CShapeArray* a = GetSpArray(SHAPE_STRATUM_POLY);
  return a ? a->GetSize() : 0;
}

CTisoProp* CCase::GetTisoProp(int i) { return PropOf(GetSpArray(SHAPE_STRATUM_POLY), i); }

int CCase::GetBaseTisoPropCount() {
  CShapeArray* a = GetBaseTiso();
  return a ? a->GetSize() : 0;
}

CTisoProp* CCase::GetBaseTisoProp(int i) { return PropOf(GetBaseTiso(), i); }

int CCase::AddShape(int kind, const CString& name) {
  if (!(kind >= 0 && kind < SHAPE_KINDS) && kind != SHAPE_SKETCH) return -1;
  CShapeArray* a = GetSpArray(kind);
  CShape* active = a->GetActiveShapePtr();
  int index;
  // An active shape that is still empty is reused, so repeated calls do not pile up blank shapes.
  if (active && active->IsEmptyShape()) {
    index = a->GetActiveShapeId();
  } else {
    index = a->Add(CShape::CreateNewElement(kind));
    a->SetActiveShapeId(index);
  }
  a->GetAt(index)->SetName(name);
  // The point selection referred to the shape edited before; its indices would mean nothing in
  // this one.
  m_curPointId1 = 0;
  m_curPointId2 = -1;
  return index;
}

void CCase::SetShape(int kind, CShape* shape, int index, bool deleteOld) {
  if (kind < 0 || kind >= SHAPE_KINDS || index < 0) return;
  CShapeArray& a = m_shapes[kind];
  // While lent, a shape set in place of the case's own is the case's own
  // from now on (one set over a lent shape stands in for it a while).
  if (m_bLent && index == 0 && shape && a.GetSize() > 0)
    for (int i : {0, 1})
      if (kind == kLentKinds[i] && a.GetAt(0) == m_ownShapes[i]) m_ownShapes[i] = shape;
  // With deleteOld false the previous shape is only dropped from the array, and the caller must
  // already hold it.
  if (deleteOld && index < a.GetSize()) {
    CShape* old = a.GetAt(index);
    if (old != shape) {
      // Stage 4 may hold this very shape as its saved terrain or water line; it has to let go
      // before the delete, or it would keep a dangling pointer.
      if (old == m_stg4.GetTikeiBackup() || old == m_stg4.GetSuiiBackup()) m_stg4.ForgetTikeiBackup();
      delete old;
    }
  }
  a.SetAtGrow(index, shape);
}

// ---- Shapes lent to a stage-4 window ----

void CCase::LendShapes(CShape* ground, CShape* water) {
  // The case's own shapes are noted on the first lending only. A second call while lent would find
  // the lent ground in entry 0 and record that as the own one, losing the real shape.
  if (!m_bLent) {
    for (int i : {0, 1}) m_ownShapes[i] = GetShape(kLentKinds[i], 0);
    m_bLent = true;
  }
  m_lentShapes[0] = ground;
  m_lentShapes[1] = water;
  FitLentShapes();
}

void CCase::GiveBackShapes() {
  if (!m_bLent) return;
  // Must run before the pointers are cleared: PutLentShapes skips an entry whose own pointer is
  // null, which would leave the lent shape in the array.
  PutLentShapes(false);
  m_bLent = false;
  for (int i : {0, 1}) m_lentShapes[i] = m_ownShapes[i] = nullptr;
}

// Must be called again whenever the stage shown changes: at stage 4 the arrays hold the lent
// shapes, at stage 3 the case's own.
void CCase::FitLentShapes() {
  // A case no stage window shows stands as its lender left it.
  if (m_bLent) PutLentShapes(!m_pCurStage || *m_pCurStage == 4);
}

void CCase::PutLentShapes(bool lent) {
  for (int i : {0, 1}) {
    CShapeArray& a = m_shapes[kLentKinds[i]];
    CShape* own = m_ownShapes[i];
    // A null own shape means the array was empty when lending began, so there is nothing to swap.
    if (!own || a.GetSize() == 0) continue;
    // Only pointers move here and nothing is deleted. A null lent shape leaves the own one in
    // place, so ground or water can be lent alone.
    a.SetAt(0, lent && m_lentShapes[i] ? m_lentShapes[i] : own);
  }
}

namespace {
// A new shape of a kind every case holds; none made is the memory run out.
std::unique_ptr<CShape> NewBasicShape(int kind) {
  std::unique_ptr<CShape> s(CShape::CreateNewElement(kind));
  if (!s) throw std::bad_alloc();
  return s;
}
}  // namespace

void CCase::CreateBasicShapeSet() {
  for (int k = 0; k < SHAPE_KINDS; ++k) {
    std::unique_ptr<CShape> s = NewBasicShape(k);
    if (k == SHAPE_CRACK) static_cast<CSpKiretu*>(s.get())->m_bUse = 0;
    if (k == SHAPE_STRATUM_LINE && m_shapes[k].GetSize() == 0) s->SetName("No.1");
    // The pointer is released only after Add has returned. If Add throws, the unique_ptr still
    // frees the shape; released earlier, it would leak.
    m_shapes[k].Add(s.get());
    s.release();
  }
  std::unique_ptr<CShape> sketch = NewBasicShape(SHAPE_SKETCH);
  sketch->SetName("No.1");
  m_sketches.Add(sketch.get());
  sketch.release();
}

// A load flagged {0, 1, 0} is taken by selectors -1, 1 and 2, but not by 0 or 3. Selector 2 means
// either of the first two flags, and 3 reads the third flag. Other selectors leave out empty. The
// loads remain the case's.
void CCase::GetKajuShapeArray(CShapeArray& out, int selector) {
  out.RemoveAll();
  for (CShape* s : m_shapes[SHAPE_LOAD]) {
    auto* load = dynamic_cast<CSpKaju*>(s);
    if (!load) continue;
    bool take = false;
    switch (selector) {
      case -1: take = true; break;
      case 0: take = load->m_bCase[0] != 0; break;
      case 1: take = load->m_bCase[1] != 0; break;
      case 2: take = load->m_bCase[0] != 0 || load->m_bCase[1] != 0; break;
      case 3: take = load->m_bCase[2] != 0; break;
      default: break;
    }
    if (take) out.Add(load);
  }
}

void CCase::ChangeValidShape() {
  for (int k : {0, 1, 2, 4, 3, 5})
    for (CShape* s : m_shapes[k])
      if (s) s->ChangeValid();
  for (int i = 0; i < GetTisoPropCount(); ++i)
    if (CTisoProp* p = GetTisoProp(i)) p->ChangeValid();
  for (CShape* s : m_sketches)
    if (s) s->ChangeValid();
}

void CCase::AppendVertexZCmn(CShape* dst, CShape* src) {
  if (!dst || !src) return;
  for (int i = 0; i < src->GetSize(); ++i) {
    CDPoint p = *src->GetAt(i);
    // Points added earlier in this loop are compared too, so a vertex repeated in src is added
    // once.
    if (dst->FindJustPointStr(&p) == -1) dst->Add(p);
  }
}

// ---- Slip surfaces ----

CSpSuberi* CCase::GetSuberi(int type) {
  // Types 3 to 5 are the stage-3 slots and 6 is the representative surface; any other number goes
  // to the ST1 access.
  if (type == 6) return GetSuberiRep();
  if (type >= 3 && type <= 5) return GetSuberiST3(type);
  return GetSuberiST1(type);
}

void CCase::SetSuberi(int type, CSpSuberi* s) {
  if (type == 6)
    SetSuberiRep(s);
  else if (type >= 3 && type <= 5)
    SetSuberiST3(type, s);
  else
    SetSuberiST1(type, s, true);
}

CSpSuberi* CCase::GetSuberiST1(int i) {
  // Outside a repeat case the index is ignored and the first drawn slip shape is returned.
  if (IsRepeatCase()) return m_stg1.GetEnkoABC(i);
  return dynamic_cast<CSpSuberi*>(GetShape(SHAPE_SLIP, 0));
}

void CCase::SetSuberiST1(int i, CSpSuberi* s, bool flag) {
  // Outside a repeat case nothing takes s, and it stays the caller's.
  if (IsRepeatCase()) m_stg1.SetEnkoABC(i, s, flag);
}

namespace {
// Maps 3, 4, 5 to slots 0, 1, 2. Any other type falls to slot 0, so the index stays inside the
// array.
int ST3Entry(int type) { return type >= 3 && type <= 5 ? type - 3 : 0; }
}  // namespace

CSpSuberi* CCase::GetSuberiST3(int type) { return m_suberiST3[ST3Entry(type)]; }

void CCase::SetSuberiST3(int type, CSpSuberi* s) {
  CSpSuberi*& slot = m_suberiST3[ST3Entry(type)];
  // The slot owns its surface. Setting the same pointer again must not delete it; setting null
  // empties the slot.
  if (slot != s) delete slot;
  slot = s;
}

void CCase::SetNullSuberiST3() {
  for (CSpSuberi*& s : m_suberiST3) {
    delete s;
    s = nullptr;
  }
}

void CCase::SetSuberiRep(CSpSuberi* s) {
  if (m_suberiRep != s) delete m_suberiRep;
  m_suberiRep = s;
}

void CCase::SetSelectRepST1(int i) {
  CPtrArray* list = m_stg1.GetEnkoSerial();
  if (!list || i < 0 || i >= list->GetSize()) return;
  auto* point = static_cast<CRepPoint*>(list->GetAt(i));
  if (!point || !point->GetSlide()) return;
  // The case takes over the converted surface and deletes the previous representative, so pointers
  // from an earlier GetSuberiRep are no longer valid.
  SetSuberiRep(point->GetSlide()->TransSpSlide(static_cast<UINT>(-1)));
}

double CCase::GetDep(int type) {
  if (GetCurStage() == 3) {
    CSpSuberi* surface = GetSuberi(type);
    if (!surface) return NO_VALUE;
    // The stage-3 evaluation works on a copy so that nothing of this case
    // changes while it runs.
    CCase copy;
    copy.Copy(this);
    CRepPointHokyo point;
    // The copy supplies the case data and the pattern, while the surface is still this case's own.
    GetStg3RepEng()->KeisanSinglePoint(&point, surface, &copy, copy.GetHkPattern(3), 3, type);
    return point.GetDepth();
  }
  if (IsRepeatCase()) {
    // Outside stage 3 only the three registered arcs, types 0 to 2, have a depth; others give
    // NO_VALUE.
    if (type < 0 || type > 2 || !m_stg1.GetEnkoABC(type)) return NO_VALUE;
    CRepPointHokyo point;
    GetStg1RepEng()->KeisanSinglePoint(&point, m_stg1.GetEnkoABC(type), this, GetHkPattern(2), 2, type);
    return point.GetDepth();
  }
  return NO_VALUE;
}

void CCase::SetRepeatStrengthType(int type) {
  for (CRepEngine* e : {GetStg1RepEng(), GetStg1RepGyakuEng(), GetStg3RepEng(), GetStg4RepEng()}) {
    // An engine may be absent, and its arc set 6 may be of another class; both are passed over.
    if (!e) continue;
    if (auto* line = dynamic_cast<CArcSetLine1*>(e->GetArcSet(6))) line->ResetRepeatStrengthType(type);
  }
}

// ---- Patterns ----

CHokyoPattern* CCase::GetHkPattern(int selector) {
  switch (selector) {
    case 2: {
      // The pattern selected in stage 2 comes first, with the case's own as the fallback.
      CHokyoPattern* p = m_stg2.GetSelectedHkPattern();
      return p ? p : m_hkPattern;
    }
    case 3: return m_hkPattern;
    case 4: return m_stg4.GetWorkHkPattern();
    default: return nullptr;
  }
}

int CCase::GetHkPatternSize(int selector) {
  CHokyoPattern* p = GetHkPattern(selector);
  // -1 tells a missing pattern from an empty one, which gives 0.
  return p ? p->GetSize() : -1;
}

void CCase::SetHkPattern(CHokyoPattern* p, bool deleteOld) {
  // Holders are told while the old pattern still exists, so the notice must stay ahead of the
  // delete. Setting the same pointer again neither notifies nor deletes.
  if (deleteOld && m_hkPattern && m_hkPattern != p) CCaseHolder::TellAllOfPart(this, CaseLoss{5, true});
  if (deleteOld && m_hkPattern != p) delete m_hkPattern;
  m_hkPattern = p;
}

void CCase::SetHanHaitiKettei(int n) {
  // Set 0 is the one being overwritten, so choosing it changes nothing.
  if (n < 1 || !m_hkPattern) return;
  CHanResultArray* chosen = m_hkPattern->GetHanResultArray(n);
  CHanResultArray* first = m_hkPattern->GetHanResultArray(0);
  if (!chosen || !first) return;
  // For method 9 the two Pr values travel with the set: choosing n = 2 copies entry 2 over entry 0
  // in both rows.
  if (m_kohoType == 9) {
    m_hkPattern->SetPr(0, 0, m_hkPattern->GetPr(0, n));
    m_hkPattern->SetPr(1, 0, m_hkPattern->GetPr(1, n));
  }
  // Set 0 becomes a copy of set n, its six facing results included.
  first->CopyPtrDB(chosen);
  *first = *chosen;
}

// ---- Snapping ----

CDPoint CCase::FindNearPoint(CDPoint* p, double& dist, int filter) {
  CDPoint best;
  dist = kFar;
  bool found = false;
  for (int k : kSnapKinds) {
    CShapeArray& a = m_shapes[k];
    for (int i = 0; i < a.GetSize(); ++i) {
      // The filter is an index within each array, not a kind: 0 tries the first shape of all five
      // kinds.
      if (filter != -1 && i != filter) continue;
      CShape* s = a.GetAt(i);
      if (!s || s->GetSize() == 0) continue;
      double d = kFar;
      int index = -1;
      CDPoint near = s->FindNearPoint(p, d, index);
      // The strict comparison keeps the earlier candidate on a tie, so the order of kSnapKinds
      // decides between coinciding points.
      if (!found || d < dist) {
        best = near;
        dist = d;
        found = true;
      }
    }
  }
  return best;
}

CDPoint CCase::GetOnlineNear(CDPoint* p, double& dist, int filter) {
  CDPoint best;
  dist = kFar;
  for (int k : kSnapKinds) {
    CShapeArray& a = m_shapes[k];
    for (int i = 0; i < a.GetSize(); ++i) {
      if (filter != -1 && i != filter) continue;
      CShape* s = a.GetAt(i);
      if (!s) continue;
      double d = kFar;
      int segment = -1;
      CDPoint near = s->GetOnlineNear(p, d, segment);
      // An invalid point means the shape offered no place on its lines, so its distance is not
      // considered.
      if (near.IsValidPoint() && d < dist) {
        best = near;
        dist = d;
      }
    }
  }
  return best;
}

CDPoint CCase::FindNearPointWithHokyoPattern(CDPoint* p, double& dist, int& kind, int selector, int filter) {
  CDPoint best;
  dist = kFar;
  kind = 0;
  // A negative k moves the best point but leaves kind alone. With a vertex at 0.8, a pattern top
  // at 0.5 and a first-set line end at 0.3, kind goes 0, 1, 2.
  auto offer = [&](const CDPoint& q, double d, int k) {
    if (d < dist) {
      best = q;
      dist = d;
      if (k >= 0) kind = k;
    }
  };
  auto vertexOf = [&](CShape* s, int k) {
    if (!s || s->GetSize() == 0) return;
    double d = kFar;
    int index = -1;
    CDPoint near = s->FindNearPoint(p, d, index);
    if (index >= 0) offer(near, d, k);
  };
  for (int k : kSnapKinds) {
    CShapeArray& a = m_shapes[k];
    for (int i = 0; i < a.GetSize(); ++i)
      if (filter == -1 || i == filter) vertexOf(a.GetAt(i), -1);
  }
  // The terrain saved by stage 4 lies outside m_shapes, so it is offered separately and the filter
  // does not apply to it.
  vertexOf(m_stg4.GetTikeiBackup(), -1);
  CHokyoPattern* pattern = GetHkPattern(selector);
  // The distances below are measured from p directly, hence the test for it.
  if (pattern && p) {
    for (int i = 0; i < pattern->GetSize(); ++i) {
      CDPoint top = pattern->GetTopPoint(i);
      if (top.IsValidPoint()) offer(top, Hypot(top, *p), 1);
    }
    PolyLineArray2D first, second;
    pattern->GetHanryokuLines(this, first, second);
    for (PolyLine2D* line : first) {
      if (!line || line->GetSize() == 0) continue;
      Point2D b = line->Bottom();
      CDPoint q(b.x, b.y);
      if (q.IsValidPoint()) offer(q, Hypot(q, *p), 2);
    }
    // The second set keeps the kind the earlier candidates gave.
    for (PolyLine2D* line : second) {
      if (!line || line->GetSize() == 0) continue;
      Point2D b = line->Bottom();
      CDPoint q(b.x, b.y);
      if (q.IsValidPoint()) offer(q, Hypot(q, *p), -1);
    }
  }
  return best;
}

// ---- Slope direction ----

bool CCase::IsRightUpper() {
  // 1 fixes the slope as rising to the right and 0 leaves it to the planned ground; any other
  // value gives false, as does 0 without a planned ground.
  if (m_slopeUp == 1) return true;
  if (m_slopeUp != 0) return false;
  CShape* ground = GetActiveShape(SHAPE_PLANNED_GROUND);
  return ground ? ground->IsRightUpper() : false;
}
