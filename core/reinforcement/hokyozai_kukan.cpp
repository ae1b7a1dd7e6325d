// Building a member row's intervals: the axis cut at the stratum polygons
// (the master list), and per slip surface the same intervals cut once more
// at the crossing and marked as in the sliding mass (L1) or beyond (L2), with
// the no-effect zone at the head.
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"

namespace {

CShapeArray* PlannedStrata(CCase* c) {
  if (!c) return nullptr;
  auto* ground = dynamic_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0));
  return ground ? ground->GetPolyArray() : nullptr;
}

// Adds to the list, which owns the part from then on, the part of the
// interval from start to end on the side; a list that cannot take it leaves
// nothing behind.
void AddIntervalPart(CHkKukanArray& list, const CHkKukan& from, const CDPoint& start, const CDPoint& end, int side) {
  auto k = std::make_unique<CHkKukan>(from);
  k->m_ptStart = CDPoint(start.x, start.y);
  k->m_ptEnd = CDPoint(end.x, end.y);
  k->m_nSide = side;
  k->m_dNoEffect = 0.0;
  list.Add(k.get());
  k.release();
}

}  // namespace

int CHokyozai::SetKukaknMaster(CCase* c, CDPoint head, CDPoint bottom) {
  DeleteKukaknMaster();
  CShape axis;
  axis.Add(head.x, head.y);
  axis.Add(bottom.x, bottom.y);
  CShapeArray* strata = PlannedStrata(c);
  if (strata)
    for (int i = 0; i < strata->GetSize(); ++i) axis.InsCrossPoint(strata->GetAt(i), false);
  axis.DelSamePoint(0.00001);

  for (int i = 0; i + 1 < axis.GetSize(); ++i) {
    auto k = std::make_unique<CHkKukan>();
    const CDPoint* p = axis.GetAt(i);
    const CDPoint* q = axis.GetAt(i + 1);
    k->m_ptStart = CDPoint(p->x, p->y);
    k->m_ptEnd = CDPoint(q->x, q->y);
    k->m_nSide = 0;
    k->m_dNoEffect = 0.0;
    k->m_nTiso = -1;
    k->m_dTauP = 0.0;
    k->m_dTanF = 0.0;
    CDPoint mid((p->x + q->x) / 2, (p->y + q->y) / 2);
    CShape* found = strata ? strata->FindPolygon(&mid) : nullptr;
    if (auto* poly = dynamic_cast<CSpTisoPoly*>(found)) {
      for (int j = 0; j < strata->GetSize(); ++j)
        if (strata->GetAt(j) == found) k->m_nTiso = j;
      const CTisoProp* prop = poly->GetPropPtr();
      k->m_dTauP = prop->m_tauP;
      k->m_dTanF = prop->m_phi == NO_VALUE ? NO_VALUE
                                           : CUnitFilter::RoundUnit(std::tan(prop->m_phi * HALF_TURN / 180.0), 11);
    }
    m_aryKukanMaster.Add(k.get());
    k.release();
  }
  m_ptTop = head;
  m_ptBottom = bottom;
  return m_aryKukanMaster.GetSize();
}

int CHokyozai::SetKukakn(int slip, CDPoint cross, CShape* surface) {
  if (slip < 0 || slip >= kSlipCount) return 0;
  DeleteKukakn(slip);
  CHkKukanArray& list = m_aryKukan[slip];
  // Whether a surface lies under the head: then a member that does not
  // reach it lies wholly in the sliding mass.
  const bool surfaceUnderHead = surface && m_ptTop.IsValidPoint() && surface->GetY(m_ptTop.x) != NO_VALUE;
  const bool crosses = cross.IsValidPoint();
  for (int i = 0; i < m_aryKukanMaster.GetSize(); ++i) {
    const CHkKukan& r = *m_aryKukanMaster.GetAt(i);
    if (crosses && NearDist(&m_ptTop, &r.m_ptStart, &cross) == 1) {
      if (NearDist(&r.m_ptStart, &cross, &r.m_ptEnd) == 1) {
        AddIntervalPart(list, r, r.m_ptStart, cross, 0);
        AddIntervalPart(list, r, cross, r.m_ptEnd, 1);
      } else {
        AddIntervalPart(list, r, r.m_ptStart, r.m_ptEnd, 0);
      }
    } else {
      const int side = (surfaceUnderHead && !crosses) ? 0 : 1;
      AddIntervalPart(list, r, r.m_ptStart, r.m_ptEnd, side);
    }
  }

  // The no-effect zone, measured from the head over the intervals in strata.
  double z = m_NoEffectZone;
  if (z > 0) {
    for (CHkKukan* k : list) {
      if (k->m_nTiso == -1) continue;
      const double len = CUnitFilter::RoundUnit(k->GetLength(), 57);
      if (len >= z) {
        k->m_dNoEffect = z;
        break;
      }
      k->m_dNoEffect = len;
      z -= len;
    }
  }
  return list.GetSize();
}

void CHokyozai::SetKukanAll(CCase* c, CDPoint head, double direction) {
  if (!c) return;
  c->SetNoEffectZone();
  CDPoint cross[6];
  GetDeepestCrossPoint(c, head, direction, cross);
  for (int n = 0; n < 6; ++n)
    if (CSpSuberi* surface = c->GetSuberi(n)) SetKukakn(n, cross[n], surface);
}

double CHokyozai::GetFixGroundLength(CCase* c, int slip) const {
  if (!c || !m_ptTop.IsValidPoint()) return NO_VALUE;
  CDPoint top = m_ptTop;
  CDPoint hit;
  if (!c->GetFixGround()->GetCrossPoint(&top, GetAngleRad(), &hit, 0) || !hit.IsValidPoint()) return NO_VALUE;
  const double L1 = GetMoveLength(slip);
  if (L1 == NO_VALUE) return NO_VALUE;
  return Hypot(&top, &hit) - L1;
}
