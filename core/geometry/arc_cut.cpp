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

  // Every angle is taken on the sweep that begins at the start angle: an
  // angle below the start lies a full turn further on. For a start angle in
  // 0..2pi and an angle in 0..2pi this is the plain addition of a full turn.
  auto onSweep = [start](double angle) {
    if (start >= 0 && start <= FULL_TURN && angle >= 0 && angle <= FULL_TURN)
      return angle < start ? angle + FULL_TURN : angle;
    return start + NormalizeAngle(angle - start);
  };

  std::vector<double> angles;
  angles.push_back(start);
  double end = onSweep(m_end);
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
        const int found = CrossAL(s->GetAt(i), s->GetAt(i + 1), first, second, 1e-12);
        if (found < 1) continue;
        angles.push_back(onSweep(NormalizeAngle(MyAtan(&m_center, &first))));
        if (found == 2) angles.push_back(onSweep(NormalizeAngle(MyAtan(&m_center, &second))));
      }
    }
  }
  std::sort(angles.begin(), angles.end());

  // Neighbouring angles closer than about 0.1 mm along the arc make no piece.
  double gap = m_radius > 0 ? 0.0001 / m_radius : 1e-6;
  gap = std::clamp(gap, 1e-6, 0.0001);

  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    if (angles[i + 1] - angles[i] < gap) continue;
    pieces->Add(new CArc(m_center, m_radius, angles[i], angles[i + 1]));
  }
  return pieces.release();
}
