#include "core/stability/rep_centre_index.h"

#include <algorithm>

#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"

namespace {

// Wider than the equality tolerance of CDPoint, so that no equal point
// falls outside the window that is looked at.
constexpr double kWindow = 0.001;

bool ByX(const CDPoint& a, const CDPoint& b) { return a.x < b.x; }

}  // namespace

void CRepCentreIndex::Add(const CRepMesh& mesh) {
  const size_t before = m_points.size();
  for (int ix = 0; ix < mesh.GetSizeX(); ++ix)
    for (int iy = 0; iy < mesh.GetSizeY(); ++iy)
      if (const CRepPoint* node = mesh.GetRepPoint(ix, iy)) m_points.push_back(node->GetPoint());
  std::sort(m_points.begin() + static_cast<std::ptrdiff_t>(before), m_points.end(), ByX);
  std::inplace_merge(m_points.begin(), m_points.begin() + static_cast<std::ptrdiff_t>(before), m_points.end(), ByX);
}

bool CRepCentreIndex::Contains(const CDPoint& p) const {
  auto it = std::lower_bound(m_points.begin(), m_points.end(), CDPoint(p.x - kWindow, 0.0), ByX);
  for (; it != m_points.end() && it->x <= p.x + kWindow; ++it)
    if (*it == p) return true;
  return false;
}
