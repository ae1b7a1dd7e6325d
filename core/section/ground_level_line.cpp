// The ground line of an intermediate excavation level: the planned ground
// above the level, the level itself across the excavated bench and the present
// ground below it.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/geometry/numeric_text.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"

namespace {

constexpr double kCrossTol = 0.00001;
constexpr double kSamePoint = 0.0001;

// A horizontal probe across the x-range of line at the given level.
std::unique_ptr<CShape> LevelProbe(CShape* line, double level) {
  double left = NO_VALUE;
  double right = NO_VALUE;
  line->RangeX(left, right);
  auto probe = std::make_unique<CShape>();
  probe->Add(left, level);
  probe->Add(right, level);
  return probe;
}

std::unique_ptr<CShape> LeftToRightCopy(CShape* shape) {
  std::unique_ptr<CShape> copy(shape->Copy());
  copy->LeftToRight();
  return copy;
}

// Drops the leading vertices that stand on one vertical with the first vertex
// (keeping the last of them), and likewise the trailing ones.
void TrimVerticalEnds(CShape& g) {
  if (g.GetSize() < 2) return;
  const double x0 = g.GetAt(0)->x;
  int lead = 0;
  while (lead + 1 < g.GetSize() && g.GetAt(lead + 1)->x == x0) ++lead;
  for (int i = 0; i < lead; ++i) g.RemoveAt(0);
  if (g.GetSize() < 2) return;
  const double xn = g.GetAt(g.GetSize() - 1)->x;
  int first = g.GetSize() - 1;
  while (first - 1 >= 0 && g.GetAt(first - 1)->x == xn) --first;
  while (g.GetSize() > first + 1) g.RemoveAt(g.GetSize() - 1);
}

void AppendPoints(CShape& to, CShape* from, int begin, int end) {
  for (int i = begin; i < end; ++i) to.Add(from->GetAt(i)->x, from->GetAt(i)->y);
}

}  // namespace

CSpTikei* CSpTikei::CreateLevelLine(CSpTikei* plan, double level, bool rightUpper) {
  if (!plan || GetSize() < 2 || plan->GetSize() < 2) return nullptr;

  // 1-2. Where the present ground leaves the planned one; a level above all of
  // that leaves the ground as it is.
  CDPoint p1;
  CDPoint p2;
  GetShapeNotOverlapRange(plan, &p1, &p2);
  const double h = std::max(p1.y, p2.y);
  if (h != NO_VALUE && level > h + 0.001) return static_cast<CSpTikei*>(Copy());

  // 3. Crossings of the planned ground with the level inside the parting range.
  std::unique_ptr<CShape> probe = LevelProbe(this, level);
  CShape planCross;
  plan->GetCrossPointArray(probe.get(), &planCross, kCrossTol);
  planCross.SortX(true);
  for (int i = planCross.GetSize() - 1; i >= 0; --i) {
    if (!IsInRange(p1.x, p2.x, planCross.GetAt(i)->x, 0)) planCross.RemoveAt(i);
  }

  // 4. Does the planned ground leave the level between two of its crossings?
  bool complex = false;
  for (int k = 0; k + 1 < planCross.GetSize(); ++k) {
    const double mid = (planCross.GetAt(k)->x + planCross.GetAt(k + 1)->x) / 2;
    if (std::fabs(level - plan->GetY(mid)) > 0.0001) {
      complex = true;
      break;
    }
  }

  // 5. A bench of the level under the present ground, reached by the planned
  // ground where it departs from the present one, needs the general method.
  if (complex) {
    CShape own;
    GetCrossPointArray(probe.get(), &own, kCrossTol);
    own.Add(probe->GetAt(0)->x, probe->GetAt(0)->y);
    own.Add(probe->GetAt(1)->x, probe->GetAt(1)->y);
    own.SortX(true);
    own.DelSamePoint(kSamePoint);
    const int segments = own.GetSize() - 1;
    std::vector<char> under(segments > 0 ? static_cast<size_t>(segments) : 0, 0);
    for (int j = 0; j < segments; ++j) {
      const double mid = (own.GetAt(j)->x + own.GetAt(j + 1)->x) / 2;
      const double y = GetY(mid);
      under[static_cast<size_t>(j)] = (y != NO_VALUE && y - level > 0.0001) ? 1 : 0;
    }
    bool bench = false;
    for (int c = 0; c < planCross.GetSize() && !bench; ++c) {
      const double cx = planCross.GetAt(c)->x;
      if (std::fabs(GetY(cx) - plan->GetY(cx)) <= 0.00001) continue;
      for (int j = 0; j < segments; ++j) {
        if (under[static_cast<size_t>(j)] && IsInRange(own.GetAt(j)->x, own.GetAt(j + 1)->x, cx, 0)) {
          bench = true;
          break;
        }
      }
    }
    if (bench) return CreateLevelLine2(plan, level);
  }

  // 6. Left-to-right copies; the vertical ends of the present ground do not count.
  std::unique_ptr<CShape> G = LeftToRightCopy(this);
  std::unique_ptr<CShape> P = LeftToRightCopy(plan);
  TrimVerticalEnds(*G);

  // 7. The first pair of crossings with the level at which the two lines differ.
  bool found = false;
  double xg = 0, xp = 0;
  int g = 0, p = 0;
  int posG = 0, posP = 0;
  for (;;) {
    double cg = 0, cp = 0;
    if (!G->GetNextX(level, &posG, cg) || !P->GetNextX(level, &posP, cp)) break;
    const bool first = !found;
    if (first || cg != cp) {
      xg = cg;
      xp = cp;
      g = posG;
      p = posP;
      found = true;
    }
    if (cg != cp) break;
  }
  if (!found) return nullptr;

  // 8. The new line.
  auto result = std::make_unique<CSpTikei>();
  if (rightUpper) {
    AppendPoints(*result, G.get(), 0, g);
    result->Add(xg, level);
    result->Add(xp, level);
    AppendPoints(*result, P.get(), p, P->GetSize());
  } else {
    AppendPoints(*result, P.get(), 0, p);
    result->Add(xp, level);
    result->Add(xg, level);
    AppendPoints(*result, G.get(), g, G->GetSize());
  }
  result->DelSamePoint(kSamePoint);

  // 9. The strata under it.
  if (m_pTisoPolyArray) result->SetPolyArray(m_pTisoPolyArray->CreatePlanPolygon(result.get()));
  return result.release();
}

CSpTikei* CSpTikei::CreateLevelLine2(CSpTikei* plan, double level) {
  if (!plan || GetSize() < 2 || plan->GetSize() < 2) return nullptr;

  // 1. Crossings of both lines with the level.
  std::unique_ptr<CShape> probe = LevelProbe(this, level);
  CShape planCross;
  CShape ownCross;
  const int nA = plan->GetCrossPointArray(probe.get(), &planCross, kCrossTol);
  const int nB = GetCrossPointArray(probe.get(), &ownCross, kCrossTol);

  // 2. The first and last crossing of the planned ground away from the present one.
  CDPoint F;
  CDPoint L;
  for (int i = 0; i < planCross.GetSize(); ++i) {
    const CDPoint* c = planCross.GetAt(i);
    if (std::fabs(GetY(c->x) - plan->GetY(c->x)) <= 0.00001) continue;
    if (!F.IsValidPoint()) F = CDPoint(c->x, c->y);
    L = CDPoint(c->x, c->y);
  }
  // Without such a crossing the level cuts no bench out of the present ground.
  if (!F.IsValidPoint()) return nullptr;

  // 3. The bench: the lower of the level segment F-L and the present ground.
  std::unique_ptr<CShape> G = LeftToRightCopy(this);
  std::unique_ptr<CShape> P = LeftToRightCopy(plan);
  CShape bench;
  bench.Add(F.x, F.y);
  bench.Add(L.x, L.y);
  std::unique_ptr<CShape> B(bench.GetMinimumShape(G.get()));

  // 4. Planned ground up to F, the bench, planned ground from L.
  auto result = std::make_unique<CSpTikei>();
  std::unique_ptr<CShape> head(P->GetKukanShape(P->GetFirstPt(), &F));
  std::unique_ptr<CShape> tail(P->GetKukanShape(&L, P->GetLastPt()));
  if (head) AppendPoints(*result, head.get(), 0, head->GetSize());
  if (B) AppendPoints(*result, B.get(), 0, B->GetSize());
  if (tail) AppendPoints(*result, tail.get(), 0, tail->GetSize());
  result->DelSamePoint(kSamePoint);

  // 5. The strata under it, cut again until their outline is the new line.
  if (m_pTisoPolyArray) {
    result->SetPolyArray(m_pTisoPolyArray->CreatePlanPolygon(result.get()));
    const int rounds = std::max(nA, nB) - 1;
    for (int r = 0; r < rounds && result->GetPolyArray(); ++r) {
      std::unique_ptr<CSpTikei> topo(result->GetPolyArray()->CreateTopoFromStratum());
      if (topo && topo->IsSameShape(result.get())) break;
      result->SetPolyArray(result->GetPolyArray()->CreatePlanPolygon(result.get()));
    }
  }
  return result.release();
}
