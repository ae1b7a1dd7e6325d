// Water line: copying, the crossing check against the ground and the fitting
// of the water under a new ground line.
#include "core/section/water_line.h"

#include <memory>

#include "core/geometry/plane_geometry.h"
#include "core/geometry/unit_filter.h"
#include "core/section/ground_line.h"

namespace {

// Inserts a copy of p before the first point of line whose x is greater than
// p.x (or greater or equal when orEqual); nothing when there is no such point.
bool InsertBeforeX(CShape& line, const CDPoint& p, bool orEqual) {
  for (int i = 0; i < line.GetSize(); ++i) {
    const double x = line.GetAt(i)->x;
    if (x > p.x || (orEqual && x == p.x)) {
      line.InsertAt(i, new CDPoint(p));
      return true;
    }
  }
  return false;
}

std::unique_ptr<CShape> LeftToRightCopy(CShape* shape) {
  std::unique_ptr<CShape> copy(shape->Copy());
  copy->LeftToRight();
  return copy;
}

}  // namespace

CSpSuii::CSpSuii() { m_name = "水位線"; }

CSpSuii::~CSpSuii() = default;

void CSpSuii::CopySuii(CSpSuii* source) {
  if (source == this) return;
  if (!source) {
    DeleteAll();
    return;
  }
  CopyPoints(source);
}

bool CSpSuii::CheckCrossWithTopo(CSpTikei* ground) {
  const int n = GetSize();
  if (n <= 1 || !ground) return false;
  CDPoint cross;
  for (int u = 0; u + 1 < ground->GetSize(); ++u) {
    if (CheckCross(ground->GetAt(u), ground->GetAt(u + 1), cross)) return true;
  }
  const CDPoint* mid = GetAt(n / 2);
  const double y = ground->GetY(mid->x);
  return y != NO_VALUE && y < mid->y;
}

bool CSpSuii::CreateFitSuii(CSpTikei* ground, CSpSuii* water) {
  if (!ground || !water || water->GetSize() == 0) return false;
  std::unique_ptr<CShape> W = LeftToRightCopy(water);
  std::unique_ptr<CShape> T = LeftToRightCopy(ground);
  // The result replaces whatever this line held (it is normally new and empty).
  DeleteAll();
  const bool ascending = W->GetFirstPt()->x < W->GetLastPt()->x;

  CShape S;
  bool changed = false;
  // Water standing above the ground is lowered onto it.
  for (int k = 0; k < W->GetSize(); ++k) {
    const CDPoint* w = W->GetAt(k);
    int pos = 0;
    double y = 0;
    if (T->GetNextY(w->x, &pos, y) && w->y > y) {
      S.Add(w->x, CUnitFilter::RoundUnit2(y, 34));
      changed = true;
    } else {
      S.Add(new CDPoint(*w));
    }
  }
  // Ground vertices at or below the water become water vertices.
  for (int u = 0; u < T->GetSize(); ++u) {
    const CDPoint* t = T->GetAt(u);
    int pos = 0;
    double y = 0;
    if (W->GetNextY(t->x, &pos, y) && !(t->y > y)) {
      InsertBeforeX(S, *t, false);
      changed = true;
    }
  }
  if (!changed) return false;

  // Where the water crosses the ground, the crossing becomes a water vertex.
  for (int u = 0; u + 1 < T->GetSize(); ++u) {
    const CDPoint* a = T->GetAt(u);
    const CDPoint* b = T->GetAt(u + 1);
    const bool risingVertical = a->x == b->x && a->y < b->y;
    for (int k = 0; k + 1 < W->GetSize(); ++k) {
      const CDPoint* c = W->GetAt(k);
      CDPoint end = StretchPrimitive(c, W->GetAt(k + 1), 0.001);
      CDPoint x;
      if (CrossLL(0, a, b, c, &end, x) != 3) continue;
      CDPoint p(CUnitFilter::RoundUnit2(x.x, 33), CUnitFilter::RoundUnit2(x.y, 34));
      InsertBeforeX(S, p, !risingVertical);
    }
  }
  S.DelSamePoint(0.0001);
  if (S.GetSize() == 0) return false;
  const int n = S.GetSize();
  for (int i = 0; i < n; ++i) {
    const CDPoint* p = S.GetAt(ascending ? i : n - 1 - i);
    Add(p->x, p->y);
  }
  return true;
}
