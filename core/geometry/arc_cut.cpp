// CArc::CutArc: the pieces of an arc between its crossings with the edges of
// the shapes of an array.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/geometry/arc.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_array.h"
#include "platform/core/arrays.h"

CPtrArray* CArc::CutArc(const CShapeArray* shapes) const {
  auto pieces = std::make_unique<CPtrArray>();
  const double start = m_start;
  if (!std::isfinite(start) || !std::isfinite(m_end) || !std::isfinite(m_radius)) return pieces.release();

  std::vector<double> angles;
  angles.push_back(start);
  // Every angle is taken on the sweep that begins at the start angle.
  double end = CutArcOnSweep(start, m_end);
  if (end <= start) end = start + FULL_TURN;  // start == end: the whole circle
  angles.push_back(end);

  // An edge whose box lies wholly beside the circle's box (by a metre, far
  // beyond any rounding of a crossing) cannot cross the arc.
  const double reach = std::fabs(m_radius) + 1.0;
  auto beside = [&](const CDPoint* a, const CDPoint* b) {
    return std::max(a->x, b->x) < m_center.x - reach || std::min(a->x, b->x) > m_center.x + reach ||
           std::max(a->y, b->y) < m_center.y - reach || std::min(a->y, b->y) > m_center.y + reach;
  };

  if (shapes) {
    for (CShape* s : *shapes) {
      if (!s) continue;
      for (int i = 0; i + 1 < s->GetSize(); ++i) {
        if (beside(s->GetAt(i), s->GetAt(i + 1))) continue;
        CDPoint first, second;
        const int found = CrossAL(s->GetAt(i), s->GetAt(i + 1), first, second, kCutArcTol);
        if (found < 1) continue;
        angles.push_back(CutArcAngle(start, m_center, first));
        if (found == 2) angles.push_back(CutArcAngle(start, m_center, second));
      }
    }
  }
  std::sort(angles.begin(), angles.end());

  // Neighbouring angles closer than about 0.1 mm along the arc make no piece.
  const double gap = CutArcGap(m_radius);

  // The pieces are held here until the list takes them all, so that none is
  // lost when the memory runs out half-way.
  std::vector<std::unique_ptr<CArc>> made;
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    if (angles[i + 1] - angles[i] < gap) continue;
    made.push_back(std::make_unique<CArc>(m_center, m_radius, angles[i], angles[i + 1]));
  }
  pieces->vec().reserve(made.size());
  for (std::unique_ptr<CArc>& arc : made) pieces->Add(arc.release());
  return pieces.release();
}
