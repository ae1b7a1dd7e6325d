// One segment of a contour line of a result mesh: two points, the colour of
// its level and the level itself.
#pragma once

#include "core/geometry/shape.h"
#include "platform/core/types.h"

class ViewInf;

class CRepContour : public CShape {
 public:
  CRepContour() = default;
  ~CRepContour() override;

  int WhatKind() const override { return SHAPE_PLAIN; }
  // A solid line 2 pixels wide in the segment's colour through its points.
  // The four ints are not used.
  void Draw(ViewInf* view, int a, int b, int c, int d) override;
  void DrawName(ViewInf*) override {}

  COLORREF m_color = 0;
  double m_value = 0.0;

  // Whether the planned ground rises to the right; it decides how a saddle
  // cell is split.
  static bool bRightup;
};
