// Numbering of the base strata and the carry-over of soil constants between
// the polygons of the existing and the planned ground.
#include "core/case/case.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/stability/rep_engine.h"

// Numbers the base polygons from 1 in array order, then passes the count to the engines and stage
// 1 as an array size. Other shapes take no number: in polygon, other, polygon, the last gets 2.
// Soil constants are carried over in a separate call.
void CCase::SetStgEngineTiso() {
  CShapeArray* base = GetBaseTiso();
  int n = 0;
  if (base) {
    for (CShape* s : *base) {
      auto* poly = dynamic_cast<CSpTisoPoly*>(s);
      if (poly) poly->m_tisoId = ++n;
    }
  }
  auto* planned = dynamic_cast<CSpTikei*>(GetActiveShape(SHAPE_PLANNED_GROUND));
  auto* existing = dynamic_cast<CSpTikei*>(GetActiveShape(SHAPE_EXISTING_GROUND));
  if (planned && existing) planned->SetIDtoTiso(existing);
  for (CRepEngine* e : {GetStg1RepEng(), GetStg1RepGyakuEng(), GetStg3RepEng(), GetStg4RepEng()})
    if (e) e->SetAryFutuukaSouSize(n);
  // With no base array n is still 0, so the sizes are set to 0, not left as they were.
  m_stg1.SetAryGyakuSouSize(n);
}

void CCase::CopyTisoPropToPlan() {
  auto* planned = dynamic_cast<CSpTikei*>(GetActiveShape(SHAPE_PLANNED_GROUND));
  auto* existing = dynamic_cast<CSpTikei*>(GetActiveShape(SHAPE_EXISTING_GROUND));
  if (!planned || !existing || !planned->GetPolyArray() || !existing->GetPolyArray()) return;
  // The flag decides the direction: the two calls swap receiver and argument.
  if (m_enableHaraTikei)
    planned->GetPolyArray()->CopyStratumProp(existing->GetPolyArray(), false);
  else
    existing->GetPolyArray()->CopyStratumProp(planned->GetPolyArray(), false);
}
