// The slope face at a member row's head: its inclination within the
// arrangement areas and the outline of the head plate on it.
#include <cmath>
#include <utility>

#include "core/case/case.h"
#include "core/geometry/plane_geometry.h"
#include "core/reinforcement/hokyozai.h"
#include "core/stages/hokyo_area.h"

// Works out the slope face at the row's head, once as an inclination and once as the plate outline
// lying on it. Both methods find the ground segment nearest the head and take its angle, though
// the inclination uses an area's own end points unless that area follows the ground. The
// inclination comes from the first area that accepts the head, so the order of the area ids
// matters.
double CHokyozai::Calc_SyamenKoubai(CCase* c) const {
  if (!c || !m_ptTop.IsValidPoint()) return NO_VALUE;
  CStg2Engine* e = c->GetStg2EnginePtr();
  for (int id = 0; id < CStg2Engine::AREA_COUNT; ++id) {
    const CHokyoArea* area = e->GetAreaPtrFromID(id);
    if (!area || !area->UpperPt.IsValidPoint() || !area->LowerPt.IsValidPoint()) continue;
    // The head must project onto the face between the area's end points.
    CDPoint foot;
    if (CrossLP(&area->UpperPt, &area->LowerPt, &m_ptTop, foot) != 1) continue;
    CDPoint a = area->UpperPt;
    CDPoint b = area->LowerPt;
    if (area->LineType == CHokyoArea::LINE_GROUND) {
      if (CShape* ground = c->GetActiveShape(SHAPE_PLANNED_GROUND)) {
        CDPoint top = m_ptTop;
        double distance = 0;
        int segment = -1;
        ground->GetOnlineNear(&top, distance, segment);
        // Without a usable segment, the area's end points stay in a and b.
        if (segment >= 0 && segment + 1 < ground->GetSize()) {
          a = *ground->GetAt(segment);
          b = *ground->GetAt(segment + 1);
        }
      }
    }
    // Ordering the points upwards makes the result independent of the drawing direction: a face at
    // 120 degrees is returned as 60.
    if (b.y < a.y) std::swap(a, b);
    const double angle = MyAtan(&a, &b);
    return angle > QUARTER_TURN ? HALF_TURN - angle : angle;
  }
  return NO_VALUE;
}

void CHokyozai::GetHanPoint(CShape* ground, CDPoint out[7], double T, double W, const CDPoint* head,
                            double T2) const {
  // Every early return below leaves invalid or default points, never those of a previous call.
  for (int i = 0; i < 7; ++i) out[i] = CDPoint();
  if (!ground) return;
  CShape line;
  line.CopyPoints(ground);
  // The direction decides which side the plate is on: on level ground t is 0 and the normal points
  // straight up. Working on a copy keeps the caller's line unchanged.
  line.LeftToRight();
  CDPoint at = head ? *head : m_ptTop;
  if (!at.IsValidPoint()) return;
  double distance = 0;
  int segment = -1;
  line.GetOnlineNear(&at, distance, segment);
  if (segment < 0 || segment + 1 >= line.GetSize()) return;
  double t = MyAtan(line.GetAt(segment), line.GetAt(segment + 1));
  // A vertical face: the plate faces the way the member comes from.
  if (std::fabs(std::fabs(t) - QUARTER_TURN) < 1e-8) t = GetAngleRad() > -QUARTER_TURN ? QUARTER_TURN : -QUARTER_TURN;
  const double n = t + QUARTER_TURN;
  if (T == NO_VALUE || W == NO_VALUE) return;
  const CDPoint along(std::cos(t), std::sin(t));
  const CDPoint outward(std::cos(n), std::sin(n));
  out[0] = at + along * (W / 2);
  out[3] = at - along * (W / 2);
  out[1] = out[0] + outward * T;
  out[2] = out[3] + outward * T;
  // Repeats the first corner to close the outline.
  out[4] = out[0];
  if (T2 != NO_VALUE) {
    out[5] = out[0] + outward * T2;
    out[6] = out[3] + outward * T2;
  }
}
