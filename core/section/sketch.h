// A sketch (shape kind 99): a polyline (the vertex list) or a circle in a
// colour of its own, drawn on the section for illustration only.
#pragma once

#include "core/geometry/shape.h"
#include "platform/core/types.h"

class CArchive;
class ViewInf;

class CSpCartoon : public CShape {
 public:
  enum { TYPE_POLYLINE = 0, TYPE_CIRCLE = 1 };

  CSpCartoon();
  ~CSpCartoon() override;

  // The shape block, then colour, type, centre x, centre y, diameter.
  void Serialize(CArchive& ar) override;
  void Draw(ViewInf* view, int selected, int from, int to, int mode) override;
  int WhatKind() const override { return SHAPE_SKETCH; }
  CShape* Copy() override;
  bool IsEmptyShape() override;

  static void SetShow(int show) { m_bShow = show; }
  bool IsSame(CSpCartoon* other);
  // Takes colour, type, centre and diameter (not name and vertices).
  void Copy(CSpCartoon* source);

  int m_type = TYPE_POLYLINE;  // 0 polyline, anything else a circle
  COLORREF m_color = RGB(0, 0, 0);
  CDPoint m_center;
  double m_diameter = NO_VALUE;

  static int m_bShow;
};
