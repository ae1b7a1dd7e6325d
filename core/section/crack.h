// A tension crack (shape kind 6): a straight crack from a point of the ground
// surface running down at an angle for a given depth. The vertex list of the
// shape is not used.
#pragma once

#include "core/geometry/shape.h"

class CArchive;
class ViewInf;

class CSpKiretu : public CShape {
 public:
  CSpKiretu();
  ~CSpKiretu() override;

  // Name, top x, top y, bottom x, bottom y, angle, depth, strength type, use flag.
  void Serialize(CArchive& ar) override;
  void Draw(ViewInf* view, int selected, int from, int to, int mode) override;
  int WhatKind() const override { return SHAPE_CRACK; }
  CShape* Copy() override;

  // Computes, stores and returns the bottom: towards smaller x on a slope
  // rising to the right (rightUpper 1), towards larger x otherwise.
  CDPoint CalcBottomPos(int rightUpper);
  int IsValidSetting() const;
  bool IsSame(CSpKiretu* other);
  void Copy(CSpKiretu* source);

  CDPoint m_top;
  CDPoint m_bottom;
  double m_angle = NO_VALUE;  // from the horizontal, degrees
  double m_depth = NO_VALUE;  // length along the crack
  int m_strengthType = 3;     // strength type of the crack part of a slip surface
  int m_bUse = 1;
};
