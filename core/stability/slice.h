// One vertical slice of the sliding mass above a slip surface: the strength
// of its base, its edges, the section lines that cross it, the water level
// over it and its forces after a calculation.
#pragma once

#include "core/stability/devy.h"
#include "core/stability/result_slice.h"
#include "platform/core/arrays.h"
#include "platform/core/no_value.h"

class CArc;
class CCase;

class CSlice {
 public:
  CSlice() = default;
  ~CSlice();
  CSlice(const CSlice&) = delete;
  CSlice& operator=(const CSlice&) = delete;

  double GetLeftX() const { return m_leftX; }
  double GetRightX() const { return m_rightX; }
  // Length of the base, height of the base at x, and height of the slice
  // above its base at its left and right edges.
  double GetLength() const;
  double GetBottomY(double x) const;
  double GetDepthLeft() const;
  double GetDepthRight() const;

  // ---- Members (declaration order) ----
  double m_C = NO_VALUE;    // cohesion of the base
  double m_Fai = NO_VALUE;  // friction angle of the base (degrees)
  int m_strengthKind = 0;
  int m_strengthKindCopy = 0;
  CArc* m_pArc = nullptr;  // owned; null for a straight base
  RESULTSLICE m_result;
  double m_leftX = NO_VALUE;
  double m_rightX = NO_VALUE;
  CTypedPtrArray<CPtrArray, DEVY*> m_lines;  // owned when m_ownsLines
  DEVY m_water;
  double m_remainArea = NO_VALUE;
  bool m_ownsLines = true;
};
