// What the member rows of an arrangement ask of the stage-2 engine: the area
// of the slope face that holds a row's head and the distance along it, the
// facing thickness at a point of the face, and the rules of the special head
// part (where it applies, the extra length it needs).
#include <memory>

#include "core/case/case.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_manager.h"
#include "platform/core/numfix.h"

namespace {

// Whether the point lies on the face (within 0.001).
bool OnFace(CShape* face, const CDPoint& p) {
  CDPoint q = p;
  double distance = NO_VALUE;
  int segment = -1;
  face->GetOnlineNear(&q, distance, segment);
  return distance != NO_VALUE && distance <= 0.001;
}

}  // namespace

int CStg2Engine::GetHanAreaID(CCase* c, CHokyoPattern* p, int j, double* dist, CShape* ground) {
  if (dist) *dist = NO_VALUE;
  if (!ground && c) ground = c->GetActiveShape(SHAPE_PLANNED_GROUND);
  const CHokyozai* row = p ? p->GetHokyozaiPtr(j) : nullptr;
  if (!ground || !row) return -1;
  CDPoint head = row->GetTopPoint();
  if (!head.IsValidPoint()) return -1;
  for (int i = 0; i < AREA_COUNT; ++i) {
    const CHokyoArea& area = Area[i];
    std::unique_ptr<CShape> face(area.GetNoriShape(ground));
    if (!face || !OnFace(face.get(), head)) continue;
    if (dist) {
      CDPoint start = area.UpperPt;
      if (area.LineType == CHokyoArea::LINE_GROUND) {
        double d = NO_VALUE;
        int segment = -1;
        CDPoint p0 = ground->GetOnlineNear(&start, d, segment);
        *dist = f8_45(face->GetKukanlength(&p0, &head, 1), 0.001);
      } else {
        *dist = Hypot(&start, &head);
      }
    }
    return i;
  }
  return -1;
}

double CStg2Engine::GetHanAtusa(CCase* c, CHokyoPattern* p, CDPoint* point) {
  if (!c || !point || !c->GetHanManager()->IsCalc(0)) return 0.0;
  CShape* ground = c->GetActiveShape(SHAPE_PLANNED_GROUND);
  double t = 0.0;
  if (!ground || !p) return t;
  for (int i = 0; i < AREA_COUNT; ++i) {
    std::unique_ptr<CShape> face(Area[i].GetNoriShape(ground));
    if (face && OnFace(face.get(), *point)) t = p->GetHanAtusa(i);
  }
  return t;
}

void CStg2Engine::SetHanAtusa(CCase* c, CHokyoPattern* p) {
  if (!c || !p || !c->GetHanManager()->IsCalc(0)) return;
  CShape* ground = c->GetActiveShape(SHAPE_PLANNED_GROUND);
  if (!ground) return;
  for (int i = 0; i < AREA_COUNT; ++i) {
    std::unique_ptr<CShape> face(Area[i].GetNoriShape(ground));
    if (!face) continue;
    for (int j = 0; j < p->GetSize(); ++j) {
      CHokyozai* row = p->GetHokyozaiPtr(j);
      if (!OnFace(face.get(), row->GetTopPoint())) continue;
      double t = NO_VALUE;
      double w = NO_VALUE;
      p->GetHanAtusaHaba(i, t, w, 0);
      row->SetHanAtusa(t);
      row->SetHanHaba(w);
    }
  }
}

int CStg2Engine::IsPartsTekiyo(double y) const {
  if (!UseParts || PartsSelect == -1) return 0;
  switch (PartsHani) {
    case 0:
      return 1;
    case 1:
      return y >= PartsHaniY2 ? 1 : 0;
    case 2:
      return PartsHaniY2 <= y && y <= PartsHaniY1 ? 1 : 0;
    case 3:
      return y <= PartsHaniY1 ? 1 : 0;
    default:
      return 0;
  }
}

double CStg2Engine::GetPartsYocho(int part) const {
  switch (part) {
    case 0:
      return 0.04;
    case 1:
      return 0.03;
    case -1:
      return YochoOn ? YochoVal : 0.0;
    default:
      return 0.0;
  }
}
