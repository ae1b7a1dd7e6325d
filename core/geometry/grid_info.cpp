/*
 * Keeps a grid's ranges, cell counts and pitches exactly as the setters receive them, and answers
 * questions on size, containment and equality from them on demand. Nothing derived is stored, so
 * the setters may be called in any order and a change shows in the next answer.
 */
#include "core/geometry/grid_info.h"

#include <cmath>

namespace {

constexpr double kEdge = 1e-9;

}  // namespace

void GridInfo::Init() { *this = GridInfo(); }

void GridInfo::SetRangeX(double start, double end) {
  m_startX = start;
  m_endX = end;
}

void GridInfo::SetRangeY(double start, double end) {
  m_startY = start;
  m_endY = end;
}

void GridInfo::SetPitch(double px, double py) {
  m_pitchX = px;
  m_pitchY = py;
}

void GridInfo::SetMeshCount(long nx, long ny) {
  m_meshX = nx;
  m_meshY = ny;
}

long GridInfo::GetMeshSize() const { return m_meshX * m_meshY; }

double GridInfo::GetWidthX() const { return std::fabs(m_endX - m_startX); }

double GridInfo::GetWidthY() const { return std::fabs(m_endY - m_startY); }

double GridInfo::GetMaxWidth() const {
  double wx = GetWidthX();
  double wy = GetWidthY();
  return wy >= wx ? wy : wx;
}

Point2D GridInfo::GetLeftBottom() const { return Point2D(m_startX, m_startY); }

Point2D GridInfo::GetRightTop() const { return Point2D(m_endX, m_endY); }

// Needs start not above end on both axes, unlike the widths, which take the absolute difference: a
// range from 10 to 4 is still 6 wide.
bool GridInfo::IsPointInnerGrid(double x, double y) const {
  return m_startX - kEdge <= x && x <= m_endX + kEdge && m_startY - kEdge <= y && y <= m_endY + kEdge;
}

bool GridInfo::IsPointInnerGrid(const Point2D& p) const { return IsPointInnerGrid(p.x, p.y); }

// The edge allowance plays no part here: edges of 0.1 + 0.2 and 0.3 count as different.
bool GridInfo::IsMeshPosisionSame(const GridInfo& other) const {
  return m_startX == other.m_startX && m_startY == other.m_startY && m_endX == other.m_endX &&
         m_endY == other.m_endY && m_meshX == other.m_meshX && m_meshY == other.m_meshY;
}

bool GridInfo::operator==(const GridInfo& other) const {
  return IsMeshPosisionSame(other) && m_pitchX == other.m_pitchX && m_pitchY == other.m_pitchY;
}
