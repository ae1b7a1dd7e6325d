// CSlice: the water level over a slice, the pore-water force on its base
// and the water-related areas.
#include <cmath>

#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/geometry/unit_filter.h"
#include "core/geometry/unit_round.h"
#include "core/stability/circle/slice_formulas.h"
#include "core/stability/slice.h"
#include "core/stability/slice_lines.h"

namespace {

// Serves both for heights and, in SetWaterLevCrWL, for the distance of a point from a slice edge.
constexpr double kTol = 1e-5;

// a at or above b at both edges, within the tolerance.
bool AtOrAbove(double aL, double aR, double bL, double bR) { return aL >= bL - kTol && aR >= bR - kTol; }

}  // namespace

// ---- Water level ----

void CSlice::TakeWaterLine(CPtrArray* lines) {
  // Cleared before the list is tested, so a missing or empty list leaves the slice without water
  // instead of with its former level. Only the first line of the list is used.
  m_water.leftY = m_water.rightY = NO_VALUE;
  m_water.shape = nullptr;
  m_water.hang = false;
  if (!lines || lines->GetSize() == 0) return;
  const DEVY* w = static_cast<const DEVY*>(lines->GetAt(0));
  m_water.leftY = w->leftY;
  m_water.rightY = w->rightY;
  m_water.shape = w->shape;
}

void CSlice::SetLevelWater(double level) {
  m_water.leftY = m_water.rightY = level;
  // The null shape is what IsExtendedWater goes by to tell a level set here from a line taken out
  // of the list.
  m_water.shape = nullptr;
}

bool CSlice::SplitAtWater() {
  slice_lines::DevyLines lines(m_lines, m_ownsLines);
  return slice_lines::SplitAtWater(lines, m_water.leftY, m_water.rightY);
}

void CSlice::SetWaterLev(CPtrArray* lines) {
  // The line must be taken first, because the split cuts the layers at the heights held in
  // m_water.
  TakeWaterLine(lines);
  SplitAtWater();
}

void CSlice::GetWaterLev(double* left, double* right) const {
  if (left) *left = m_water.leftY;
  if (right) *right = m_water.rightY;
}

bool CSlice::IsSuibotu() const {
  if (m_water.leftY == NO_VALUE || m_water.rightY == NO_VALUE || GetDEVYsize() == 0) return false;
  // Both edges must be covered, with the tolerance in favour of water: over a top at 5, water at
  // 4.999995 still counts as covering it.
  return m_water.leftY - GetLeftTopY() > -kTol && m_water.rightY - GetRightTopY() > -kTol;
}

bool CSlice::IsExtendedWater() const {
  return !m_water.shape && m_water.leftY != NO_VALUE && m_water.rightY != NO_VALUE;
}

// ---- Pore-water force ----

double CSlice::GetDepthWtoS() const {
  // A negative depth means no water force; GetU returns 0 for it.
  if (GetDEVYsize() == 0) return -1;
  return slice_formula::DepthWtoS(m_water.leftY, m_water.rightY, GetLeftBottomY(), GetRightBottomY(), m_leftX,
                                  m_rightX, m_pArc != nullptr, GetKoArea());
}

double CSlice::GetU(CCase* c) const {
  if (!c || GetWidth() == 0) return 0;
  const double h = GetDepthWtoS();
  if (h < 0 || !c->IsSuiatuStg()) return 0;
  return slice_formula::PoreWater(
      c->GetKeisanSiki(), CCase::GetGammaW(), h, GetWidth(), [&] { return GetLength(); },
      [&] { return GetBottomAngle(c); });
}

// ---- Water-related areas ----

double CSlice::GetTansuiArea() const { return IsSuibotu() ? GetArea(0) : 0; }

// Area of the slice between the levels bottom and top, above the water and the base and below the
// ground. With ground 10, base 2, water 5, width 2, top 8 and bottom 4, the lower bound rises to 5
// and the area is 2 * (3 + 3) / 2 = 6.
void CSlice::SetRemainArea(double top, double bottom) {
  // Reset first, so that each early return below leaves an area of 0.
  m_remainArea = 0;
  const int n = GetDEVYsize();
  if (n < 2 || top <= bottom || IsSuibotu()) return;
  const double topL = GetLeftTopY(), topR = GetRightTopY();
  const double baseL = GetLeftBottomY(), baseR = GetRightBottomY();
  const bool water = m_water.leftY != NO_VALUE && m_water.rightY != NO_VALUE;

  double upL = top, upR = top;
  // A bound is exchanged for both edges together, and only when the test holds at both.
  if (AtOrAbove(top, top, topL, topR)) upL = topL, upR = topR;
  if (water && AtOrAbove(m_water.leftY, m_water.rightY, upL, upR)) return;
  if (AtOrAbove(baseL, baseR, upL, upR)) return;

  if (AtOrAbove(bottom, bottom, topL, topR)) return;
  double loL = bottom, loR = bottom;
  if (water && AtOrAbove(m_water.leftY, m_water.rightY, loL, loR)) loL = m_water.leftY, loR = m_water.rightY;
  double segment = 0;
  if (AtOrAbove(baseL, baseR, loL, loR)) {
    loL = baseL, loR = baseR;
    // The trapezoid ends at the straight line between the base ends, so the part GetKoArea gives
    // is added when the base is the lower bound.
    segment = GetKoArea();
  }
  m_remainArea = GetWidth() * ((upL - loL) + (upR - loR)) / 2 + segment;
}

void CSlice::SetWaterLevStWL(CPtrArray* lines, double level, bool insert) {
  TakeWaterLine(lines);
  const bool empty = !lines || lines->GetSize() == 0;
  if (empty && level == NO_VALUE) return;
  bool moved = false;
  // The level replaces the line if an edge has no water or if it is at least as high at both
  // edges. Over a line at 3 and 4, a level of 4 replaces it and 3.5 does not.
  if (level != NO_VALUE &&
      (m_water.leftY == NO_VALUE || m_water.rightY == NO_VALUE || (level >= m_water.leftY && level >= m_water.rightY))) {
    SetLevelWater(level);
    moved = true;
  }
  // Comes after the replacement, so the cut is made at the final water heights.
  const bool split = SplitAtWater();
  const int n = GetDEVYsize();
  if (n == 0 || level == NO_VALUE) return;
  const DEVY* first = m_lines.GetAt(0);
  if (!split) {
    const bool below = first->leftY < level || first->rightY < level;
    if (below && first->shape && first->shape->WhatKind() == SHAPE_STRATUM_POLY) {
      SetLevelWater(level);
      if (insert) InsertDEVY(-1, level, level, nullptr, false);
    }
    return;
  }
  // After a move the split has already used this level, so no second line is needed.
  if (insert || moved) return;
  if (!(level >= GetLeftBottomY() && level >= GetRightBottomY())) return;
  // Starts above the base and goes up, so the lowest line at or above the level at both edges is
  // found. The new line takes that line's shape and hang flag, since it divides the same layer.
  for (int i = GetDEVYsize() - 2; i >= 0; --i) {
    const DEVY* d = m_lines.GetAt(i);
    if (d->leftY >= level && d->rightY >= level) {
      InsertDEVY(i, level, level, d->shape, d->hang);
      return;
    }
  }
}

void CSlice::SetWaterLevCrWL(CPtrArray* lines, CDPoint* point) {
  TakeWaterLine(lines);
  const bool empty = !lines || lines->GetSize() == 0;
  if (!point || (empty && point->y == NO_VALUE)) return;
  // flag chooses the edge, 0 for the right and anything else for the left. For a right edge at 10,
  // a point at 9.999995 qualifies, and so does one beyond the edge.
  const bool atRight = point->flag == 0 && m_rightX - point->x < kTol;
  const bool atLeft = point->flag != 0 && point->x - m_leftX < kTol;
  if (atRight || atLeft) SetLevelWater(point->y);
  SplitAtWater();
}
