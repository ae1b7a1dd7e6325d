// CShapeArray: ownership, the archive form, drawing, extreme points and the
// lookups that span all shapes of the list.
#include "core/geometry/shape_array.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/case/view_inf.h"
#include "core/geometry/arc.h"
#include "core/geometry/plane_geometry.h"
#include "platform/core/archive.h"

namespace {

// Start value of the searches for a least value, and negated for a greatest one. A shape whose
// extreme point still carries it has no point to offer and is passed over; a list without a usable
// shape hands it on, so callers can test for it.
constexpr double kFar = 9e32;

// Smallest archive block of one entry: the kind, the name's length prefix
// and the vertex count.
constexpr size_t kMinEntryBytes = 4 + 1 + 4;

}  // namespace

CShapeArray::~CShapeArray() {
  // With the flag cleared the list only borrows its shapes. CShape::CutPolyWithLine does this to
  // take pieces out of a list one by one without a second delete.
  if (m_deleteContents) {
    for (CShape* s : *this) delete s;
  }
}

// Deletes the shapes whatever the delete-contents flag says, so it must not be called on a list
// that only borrows them. The active id stays as it was.
void CShapeArray::DeleteAll() {
  for (CShape* s : *this) delete s;
  RemoveAll();
  // The remembered polygon may have been one of the shapes just deleted.
  m_lastFound = nullptr;
}

CShape* CShapeArray::GetActiveShapePtr() const {
  // The id is not adjusted when the list shrinks, so a stale one is caught here; the default 0 on
  // an empty list also gives null.
  if (m_activeId < 0 || m_activeId >= GetSize()) return nullptr;
  return GetAt(m_activeId);
}

// ---- Persistence ----

void CShapeArray::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // A null slot has no kind to write; it is left out so the count matches.
    std::int32_t count = 0;
    for (CShape* s : *this)
      if (s) ++count;
    ar << count;
    for (CShape* s : *this) {
      if (!s) continue;
      // The kind stands ahead of the block because loading must create an object of the right
      // class before its virtual Serialize can read the rest.
      ar << static_cast<std::int32_t>(s->WhatKind());
      s->Serialize(ar);
    }
    return;
  }

  // Loading appends. The entries are read into a list of their own and join
  // the array only when all of them have been read, so a failed load leaves
  // the array as it was and frees what it had read.
  std::int32_t count = 0;
  ar >> count;
  const int n = ar.CheckCount(count, kMinEntryBytes);
  std::vector<std::unique_ptr<CShape>> loaded;
  loaded.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    std::int32_t kind = 0;
    ar >> kind;
    std::unique_ptr<CShape> shape(CShape::CreateNewElement(kind));
    if (!shape) CArchive::ThrowBadSchema("unknown shape kind in file");
    shape->Serialize(ar);
    loaded.push_back(std::move(shape));
  }
  // With the room reserved, Add need not grow the list after release() has given up ownership, so
  // no shape is lost between the two.
  vec().reserve(vec().size() + loaded.size());
  for (auto& s : loaded) Add(s.release());
}

// ---- Order and drawing ----

void CShapeArray::Reverse() { std::reverse(begin(), end()); }

void CShapeArray::Draw(ViewInf* view, bool showActive, int id1, int id2, int mode) {
  if (!view) return;
  view->CalcScale();
  for (int i = 0; i < GetSize(); ++i) {
    CShape* s = GetAt(i);
    if (!s) continue;
    // The active id is a list index that counts null slots too. Only that shape receives id1 and
    // id2; the others get -1 for both.
    if (showActive && i == m_activeId)
      s->Draw(view, 1, id1, id2, mode);
    else
      s->Draw(view, 0, -1, -1, mode);
  }
}

void CShapeArray::DrawSimple(ViewInf* view) {
  for (CShape* s : *this)
    if (s) s->DrawSimpleShape(view);
}

void CShapeArray::DrawName(ViewInf* view) {
  for (CShape* s : *this)
    if (s) s->DrawName(view);
}

// ---- Extreme points ----

CDPoint CShapeArray::Left() {
  CDPoint best;
  best.x = kFar;
  for (CShape* s : *this) {
    if (!s) continue;
    CDPoint p = s->Left();
    if (p.x == kFar) continue;
    // The strict comparison keeps the first of equal points: leftmost x values of 3, 1 and 1 give
    // the second shape's point.
    if (p.x < best.x) best = p;
  }
  return best;
}

CDPoint CShapeArray::Right() {
  CDPoint best;
  best.x = -kFar;
  for (CShape* s : *this) {
    if (!s) continue;
    CDPoint p = s->Right();
    if (p.x == -kFar) continue;
    if (p.x > best.x) best = p;
  }
  return best;
}

CDPoint CShapeArray::Bottom() {
  CDPoint best;
  best.y = kFar;
  for (CShape* s : *this) {
    if (!s) continue;
    CDPoint p = s->Bottom();
    if (p.y == kFar) continue;
    if (p.y < best.y) best = p;
  }
  return best;
}

CDPoint CShapeArray::Top() {
  CDPoint best;
  best.y = -kFar;
  for (CShape* s : *this) {
    if (!s) continue;
    CDPoint p = s->Top();
    if (p.y == -kFar) continue;
    if (p.y > best.y) best = p;
  }
  return best;
}

// ---- Copies ----

CShapeArray* CShapeArray::Copy() {
  auto copy = std::make_unique<CShapeArray>();
  copy->vec().reserve(static_cast<size_t>(GetSize()));
  // Null slots are copied as null, so an index means the same in both lists. The copy owns its
  // shapes even when this list does not, and starts with active id 0.
  for (CShape* s : *this) copy->Add(s ? s->Copy() : nullptr);
  return copy.release();
}

// Replaces the contents with plain shapes that hold vertices only: kind and name are not carried
// over. A null slot becomes an empty shape, and a null source just empties the array.
void CShapeArray::CopyPoints(CShapeArray* source) {
  // The copies are made first, so an array may copy itself.
  std::vector<std::unique_ptr<CShape>> copies;
  if (source) {
    for (CShape* s : *source) {
      auto plain = std::make_unique<CShape>();
      if (s) plain->CopyPoints(s);
      copies.push_back(std::move(plain));
    }
  }
  // Room for them first: none is let go of before the array holds it.
  vec().reserve(copies.size());
  DeleteAll();
  for (auto& c : copies) Add(c.release());
}

// ---- Lookups ----

CShape* CShapeArray::FindPolygon(CDPoint* p) {
  if (!p) return nullptr;
  // Searched from the end, so where polygons overlap the one drawn last wins. A hit also changes
  // the active id and the last found polygon; a miss leaves both alone.
  for (int i = GetSize() - 1; i >= 0; --i) {
    CShape* s = GetAt(i);
    if (s && s->PolyRgn(p)) {
      m_activeId = i;
      m_lastFound = s;
      return s;
    }
  }
  return nullptr;
}

void CShapeArray::SetProperty(CShape* shape) {
  for (CShape* s : *this)
    if (s) s->SetProperty(shape);
}

CDPoint CShapeArray::GetOnlineNear(CDPoint* p, double& distance) {
  distance = kFar;
  CDPoint best;
  for (CShape* s : *this) {
    if (!s) continue;
    double d = kFar;
    int segment = -1;
    CDPoint c = s->GetOnlineNear(p, d, segment);
    if (d < distance) {
      distance = d;
      best = c;
    }
  }
  return best;
}

CShape* CShapeArray::FindNearShape(CDPoint* p, double& distance) {
  distance = kFar;
  CShape* best = nullptr;
  for (CShape* s : *this) {
    if (!s) continue;
    double d = kFar;
    int segment = -1;
    s->GetOnlineNear(p, d, segment);
    if (d < distance) {
      distance = d;
      best = s;
    }
  }
  return best;
}

CDPoint CShapeArray::FindNearPoint(CDPoint* p, double& distance, CShape* excluded) {
  distance = kFar;
  // Without a candidate the result is p itself with distance 9e32, so the distance tells whether a
  // vertex was found.
  CDPoint best = p ? *p : CDPoint();
  for (CShape* s : *this) {
    if (!s || s == excluded) continue;
    double d = kFar;
    int index = 0;
    CDPoint c = s->FindNearPoint(p, d, index);
    if (d < distance) {
      distance = d;
      best = c;
      if (d == 0) break;
    }
  }
  return best;
}

bool CShapeArray::GetCrossPoint(CDPoint* a, CDPoint* b, CDPoint* out, bool farthest, double tol) {
  bool found = false;
  double best = farthest ? -kFar : kFar;
  for (CShape* s : *this) {
    if (!s) continue;
    CDPoint x;
    // The base shape reports just its crossing nearest to a, and the choice is made among those.
    // With one shape crossed at distances 2 and 8 and another at 5, nearest gives 2 and farthest
    // gives 5.
    if (!s->GetCrossPoint(a, b, &x, tol)) continue;
    found = true;
    double d = Hypot(a, &x);
    if (farthest ? d > best : d < best) {
      best = d;
      if (out) *out = x;
    }
  }
  return found;
}

// Finds how far the arc runs inside the polygons from one of its ends. CutArc splits it into
// pieces, and a piece counts as inside when its middle lies in a polygon. For pieces inside,
// inside, outside, inside, the walk from the start stops at the end of the second, the walk from
// the end at the start of the fourth. If the first piece tried is outside, the arc's own end is
// the result, still with true. The FindPolygon calls may change the active shape.
bool CShapeArray::GetCrossPoint(CArc* arc, CDPoint* out, bool fromStart) {
  if (!arc) return false;
  std::unique_ptr<CPtrArray> pieces(arc->CutArc(this));
  if (!pieces) return false;
  std::vector<std::unique_ptr<CArc>> arcs;
  for (void* v : *pieces) arcs.emplace_back(static_cast<CArc*>(v));
  // The arcs now belong to the vector; the list gives up its pointers to them.
  pieces->RemoveAll();
  if (arcs.empty()) return false;

  CDPoint result;
  const int n = static_cast<int>(arcs.size());
  if (fromStart) {
    CDPoint mid = arcs[0]->GetMid(0.5);
    if (FindPolygon(&mid)) {
      result = arcs[0]->GetEnd();
      for (int i = 1; i < n; ++i) {
        mid = arcs[static_cast<size_t>(i)]->GetMid(0.5);
        if (!FindPolygon(&mid)) break;
        result = arcs[static_cast<size_t>(i)]->GetEnd();
      }
    } else {
      result = arcs[0]->GetStart();
    }
  } else {
    CDPoint mid = arcs[static_cast<size_t>(n - 1)]->GetMid(0.5);
    if (FindPolygon(&mid)) {
      result = arcs[static_cast<size_t>(n - 1)]->GetStart();
      for (int i = n - 2; i >= 0; --i) {
        mid = arcs[static_cast<size_t>(i)]->GetMid(0.5);
        if (!FindPolygon(&mid)) break;
        result = arcs[static_cast<size_t>(i)]->GetStart();
      }
    } else {
      result = arcs[static_cast<size_t>(n - 1)]->GetEnd();
    }
  }
  if (out) *out = result;
  return true;
}

// Returns 1 when a-b first enters the polygons, 2 when it first leaves them, 0 when neither
// happens. With a at 0, b at 10 and a polygon crossed at 4 and 7, the middles 2 and 5.5 are
// outside and inside, so out is the point at 4 and the result 1. FindPolygon may change the active
// shape on the way.
int CShapeArray::FirstInOutPoint(CDPoint* a, CDPoint* b, CDPoint* out) {
  if (!a || !b) return 0;
  CShape collected;
  for (CShape* s : *this) {
    if (!s) continue;
    CShape segment;
    segment.Add(a->x, a->y);
    segment.Add(b->x, b->y);
    // Not mutual, so s gains no vertices, though a vertex it shares with a or b is flagged.
    segment.InsCrossPoint(s, false);
    if (segment.GetSize() <= 2) continue;  // no crossing was inserted
    for (CDPoint* p : segment.m_points) collected.Add(new CDPoint(p));
  }
  collected.Sort(*a);
  // Must follow the sort, since only neighbours are compared. It merges the copies of a and b that
  // each crossed shape contributed.
  collected.DelSamePoint(0.0001);

  bool startInside = false;
  for (int i = 0; i + 1 < collected.GetSize(); ++i) {
    // The middle of a stretch is tested because its ends lie on outlines. A border between two
    // adjoining polygons is passed over, as both sides count as inside.
    CDPoint mid = (*collected.GetAt(i) + *collected.GetAt(i + 1)) / 2.0;
    bool inside = FindPolygon(&mid) != nullptr;
    if (i == 0) {
      startInside = inside;
    } else if (inside != startInside) {
      if (out) *out = *collected.GetAt(i);
      return startInside ? 2 : 1;
    }
  }
  return 0;
}
