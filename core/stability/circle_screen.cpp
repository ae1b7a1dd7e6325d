#include "core/stability/circle_screen.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/shape_array.h"
#include "platform/core/no_value.h"

namespace {

// Coordinates within this of a decision bound are too near to tell: far
// beyond the rounding of the fitting's crossings, its 1e-8 raise and the
// three-point construction of its arc.
constexpr double kMargin = 1e-6;
// Crossings closer than this along the circle (in m) are too near to tell
// whether the fitting keeps the piece between them (it drops pieces under
// 0.1 mm).
constexpr double kNearAlong = 1e-3;
// Crossings closer than this along the circle (in m) are one crossing found
// on two edges that coincide.
constexpr double kSameCrossing = 1e-7;
// A circle touching an edge's line this far (in m) beyond the edge's ends
// does not cross the edge.
constexpr double kBesideTouch = 0.1;

}  // namespace

CircleScreen::CircleScreen(CShape* ground, CShapeArray* strata, const CDPoint& bottom, const CDPoint& left,
                           const CDPoint& right)
    : m_bottom(bottom.y), m_left(left.x), m_right(right.x) {
  if (!ground || !strata || strata->GetSize() == 0) return;
  for (int k = 0; k < ground->GetSize(); ++k) m_groundVertices.push_back(*ground->GetAt(k));
  for (CShape* poly : *strata) {
    if (!poly) continue;
    m_firstEdge.push_back(m_edges.size());
    for (int k = 0; k + 1 < poly->GetSize(); ++k) {
      const CDPoint* a = poly->GetAt(k);
      const CDPoint* b = poly->GetAt(k + 1);
      m_edges.push_back({a->x, a->y, b->x, b->y, std::min(a->x, b->x), std::max(a->x, b->x), std::min(a->y, b->y),
                         std::max(a->y, b->y)});
    }
    // The closing edge of a polygon whose last vertex does not repeat the first.
    const int n = poly->GetSize();
    if (n > 2 && *poly->GetAt(n - 1) != *poly->GetAt(0)) {
      const CDPoint* a = poly->GetAt(n - 1);
      const CDPoint* b = poly->GetAt(0);
      m_edges.push_back({a->x, a->y, b->x, b->y, std::min(a->x, b->x), std::max(a->x, b->x), std::min(a->y, b->y),
                         std::max(a->y, b->y)});
    }
  }
  m_firstEdge.push_back(m_edges.size());
  m_usable = !m_edges.empty() && std::isfinite(m_bottom) && std::isfinite(m_left) && std::isfinite(m_right);
  m_angles.reserve(64);
}

bool CircleScreen::NearGroundVertex(double x, double y) const {
  constexpr double kNear = 1e-4;
  for (const CDPoint& v : m_groundVertices)
    if (std::fabs(v.x - x) < kNear && std::fabs(v.y - y) < kNear) return true;
  return false;
}

int CircleScreen::Inside(double x, double y) const {
  for (const Edge& e : m_edges) {
    if (x < e.minX - kMargin || x > e.maxX + kMargin || y < e.minY - kMargin || y > e.maxY + kMargin) continue;
    // Distance from the point to the edge.
    const double vx = e.bx - e.ax, vy = e.by - e.ay;
    const double len2 = vx * vx + vy * vy;
    double t = len2 > 0 ? ((x - e.ax) * vx + (y - e.ay) * vy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double dx = e.ax + t * vx - x, dy = e.ay + t * vy - y;
    if (dx * dx + dy * dy < kMargin * kMargin) return -1;
  }
  // Clear of every edge: a horizontal ray to the right crosses the edges of
  // a polygon that holds the point an odd number of times (an edge counts
  // when one end lies above the ray and the other at or below it).
  for (size_t k = 0; k + 1 < m_firstEdge.size(); ++k) {
    bool inside = false;
    for (size_t i = m_firstEdge[k]; i < m_firstEdge[k + 1]; ++i) {
      const Edge& e = m_edges[i];
      if ((e.ay > y) == (e.by > y)) continue;
      if (e.ax + (y - e.ay) * (e.bx - e.ax) / (e.by - e.ay) > x) inside = !inside;
    }
    if (inside) return 1;
  }
  return 0;
}

bool CircleScreen::Rejects(const CDPoint& centre, double r, double levelBottom) {
  ++m_asked;
  if (!m_usable || !(r > 0) || !std::isfinite(r)) return false;
  const double cx = centre.x, cy = centre.y;
  constexpr double kPi = 3.14159265358979323846;

  // The crossings of the lower half circle with every edge, as angles in
  // pi..2pi.
  std::vector<double>& angles = m_angles;
  angles.clear();
  angles.push_back(kPi);
  for (const Edge& e : m_edges) {
    // Edges wholly above the half circle, or wholly beside or below the
    // circle, cannot cross it.
    if (e.minY > cy + kMargin || e.maxX < cx - r - kMargin || e.minX > cx + r + kMargin ||
        e.maxY < cy - r - kMargin)
      continue;
    const double vx = e.bx - e.ax, vy = e.by - e.ay;
    const double len2 = vx * vx + vy * vy;
    if (!(len2 > 0)) continue;
    const double len = std::sqrt(len2);
    // Signed distance of the centre from the edge's line, and the foot.
    const double dist = (vx * (cy - e.ay) - vy * (cx - e.ax)) / len;
    if (std::fabs(dist) > r + kMargin) continue;
    const double h = (vx * (cx - e.ax) + vy * (cy - e.ay)) / len;
    if (std::fabs(std::fabs(dist) - r) <= kMargin) {
      // Touching the edge's line: too near to tell unless well beside the
      // edge (the two crossings lie within 2 sqrt(r kMargin) of the foot).
      if (h > -kBesideTouch && h < len + kBesideTouch) return false;
      continue;
    }
    const double w = std::sqrt(r * r - dist * dist);
    for (double along : {h - w, h + w}) {
      // Near an end of the edge: too near to tell.
      if (std::fabs(along) <= kMargin || std::fabs(along - len) <= kMargin) return false;
      if (along < 0 || along > len) continue;
      const double x = e.ax + along / len * vx, y = e.ay + along / len * vy;
      if (std::fabs(y - cy) <= kMargin) return false;  // at an end of the half circle
      if (y > cy) continue;
      if (NearGroundVertex(x, y)) return false;
      double a = std::atan2(y - cy, x - cx);
      if (a < 0) a += 2 * kPi;
      angles.push_back(a);
    }
  }
  angles.push_back(2 * kPi);
  std::sort(angles.begin(), angles.end());
  // One crossing found twice (an edge that two polygons share) is one; two
  // crossings apart by less than a millimetre along the circle are too near
  // to tell.
  size_t kept = 0;
  for (size_t i = 1; i < angles.size(); ++i) {
    const double gap = (angles[i] - angles[kept]) * r;
    if (gap < kSameCrossing && i + 1 < angles.size() && kept > 0) continue;
    if (gap < kNearAlong) return false;
    angles[++kept] = angles[i];
  }
  angles.resize(kept + 1);

  // The pieces: runs of arcs between crossings whose middles lie inside.
  bool inRun = false;
  double runStart = 0;
  auto pieceKept = [&](double a0, double a1) {
    const double xl = cx + r * std::cos(a0), xr = cx + r * std::cos(a1);
    const double low = (a0 <= 1.5 * kPi && 1.5 * kPi <= a1) ? cy - r
                                                              : std::min(cy + r * std::sin(a0), cy + r * std::sin(a1));
    const bool dropped = low < m_bottom + 0.01 - kMargin || xl < m_left + 0.01 - kMargin ||
                         xr > m_right - 0.01 + kMargin ||
                         (levelBottom != NO_VALUE && low < levelBottom - 0.1 - kMargin);
    return !dropped;
  };
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    const double a0 = angles[i], a1 = angles[i + 1];
    const double am = (a0 + a1) / 2;
    const int inside = Inside(cx + r * std::cos(am), cy + r * std::sin(am));
    if (inside < 0) return false;
    if (inside == 1 && !inRun) {
      inRun = true;
      runStart = a0;
    } else if (inside == 0 && inRun) {
      inRun = false;
      if (pieceKept(runStart, a0)) return false;
    }
  }
  if (inRun && pieceKept(runStart, angles.back())) return false;
  ++m_rejected;
  return true;
}
