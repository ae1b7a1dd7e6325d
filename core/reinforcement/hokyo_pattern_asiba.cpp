// The scaffolding of a reinforcement pattern: one closed outline per member
// row, a platform of the scaffold width at a level below the row's head,
// standing on the ground or on the platform of the tier below, and its
// drawing.
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "estimate/model/esty_manager.h"

CDPoint CHokyoPattern::GetAsibaPointTop(double y, double x, CShape* ground) {
  CDPoint found;
  if (!ground) return found;
  double best = 0.0;
  auto consider = [&](double cx) {
    const double d = std::fabs(cx - x);
    // Only a strictly nearer crossing replaces the first one found.
    if (!found.IsValidPoint() || d < best) {
      found = CDPoint(cx, y);
      best = d;
    }
  };
  for (int i = 0; i + 1 < ground->GetSize(); ++i) {
    const CDPoint* a = ground->GetAt(i);
    const CDPoint* b = ground->GetAt(i + 1);
    if (a->y == y && b->y == y) {
      consider(a->x);
      consider(b->x);
    } else if ((a->y - y) * (b->y - y) <= 0.0) {
      consider(a->x + (y - a->y) * (b->x - a->x) / (b->y - a->y));
    }
  }
  return found;
}

CDPoint CHokyoPattern::GetAsibaPointBottom(double x, CShape* ground) {
  if (!ground) return CDPoint();
  int index = -1;
  double y = NO_VALUE;
  if (ground->GetMaxY(x, index, y)) return CDPoint(x, y);
  return CDPoint(x, ground->Bottom().y);
}

CDPoint CHokyoPattern::GetAsibaPointEdge() const {
  for (const CShape* s : m_aryAsiba)
    if (s && s->GetSize() > 1) return *s->GetAt(1);
  return CDPoint();
}

void CHokyoPattern::CreateAsiba(CCase* c) {
  m_aryAsiba.DeleteAll();
  if (!c) return;
  const CJoukenGaisan& jouken = c->GetEstyManager()->GetJoukenGaisanCalc();
  if (!jouken.IsAsiba || !jouken.IsAsibaDetail()) return;
  CShape* ground = c->GetActiveShape(SHAPE_PLANNED_GROUND);
  if (!ground || ground->GetSize() < 2) return;
  const bool rightUpper = c->IsRightUpper();
  // The scaffold always extends away from the slope.
  const double w = rightUpper ? -jouken.AsibaHaba : jouken.AsibaHaba;
  const double h = jouken.AsibaHikou;
  if (w == NO_VALUE || h == NO_VALUE || !std::isfinite(w) || !std::isfinite(h)) return;
  double previousLevel = NO_VALUE;
  CDPoint previousCorner;
  std::vector<CShape*> made;
  for (int i = GetSize() - 1; i >= 0; --i) {
    const CDPoint head = m_aryHokyozai.GetAt(i)->GetTopPoint();
    if (!head.IsValidPoint()) continue;
    const CDPoint p1 = GetAsibaPointTop(head.y - h, head.x, ground);
    if (!p1.IsValidPoint()) continue;  // the ground never reaches the level
    CDPoint p2 = GetAsibaPointBottom(p1.x + w, ground);
    auto outline = std::make_unique<CShape>();
    outline->Add(p1.x, p1.y);
    outline->Add(p1.x + w, p1.y);
    const bool awayFromSlope = rightUpper ? p2.x <= p1.x : p2.x >= p1.x;
    if (previousLevel != NO_VALUE && p2.y < previousLevel && awayFromSlope) {
      // Stand on the platform of the tier below instead of the ground.
      outline->Add(p2.x, previousLevel);
      p2 = previousCorner;
    }
    outline->Add(p2.x, p2.y);
    CDPoint from = p1;
    CDPoint to = p2;
    std::unique_ptr<CShape> part(ground->GetKukanShape(&from, &to));
    if (part && part->GetSize() > 0) {
      const CDPoint* first = part->GetFirstPt();
      const CDPoint* last = part->GetLastPt();
      if (std::hypot(first->x - p2.x, first->y - p2.y) > std::hypot(last->x - p2.x, last->y - p2.y)) part->Reverse();
      for (int k = 0; k < part->GetSize(); ++k) outline->Add(part->GetAt(k)->x, part->GetAt(k)->y);
    }
    outline->DelSamePoint(0.0001);
    made.push_back(outline.release());
    previousLevel = p1.y;
    previousCorner = p1;
  }
  // From the first tier to the last.
  for (auto it = made.rbegin(); it != made.rend(); ++it) m_aryAsiba.Add(*it);
}

void CHokyoPattern::DrawAsiba(ViewInf* view) {
  for (CShape* s : m_aryAsiba)
    if (s) s->DrawLine(view, 1);
}
