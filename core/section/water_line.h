// The water line of a cross-section. It is stored and drawn as a plain shape
// (the shape draws its kind blue and dash-dotted); it can be fitted under a
// new ground line so that the water never stands above the ground.
#pragma once

#include "core/geometry/shape.h"

class CSpTikei;

class CSpSuii : public CShape {
 public:
  CSpSuii();
  ~CSpSuii() override;
  int WhatKind() const override { return SHAPE_WATER; }

  // Replaces the vertices by copies of the source's.
  void CopySuii(CSpSuii* source);
  // True when the water line crosses the ground or stands above it.
  bool CheckCrossWithTopo(CSpTikei* ground);
  // Fills this line with the water line fitted under the ground. False (and
  // this line left empty) without a ground, when the water needs no change,
  // or when nothing is left of it.
  bool CreateFitSuii(CSpTikei* ground, CSpSuii* water);
};
