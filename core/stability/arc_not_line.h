// Lines that accepted slip surfaces must cross (pass lines) or must avoid
// (no-pass lines).
#pragma once

#include "core/geometry/shape_array.h"
#include "core/stability/arc_set.h"
#include "platform/core/types.h"

class CArcNotLine : public CArcSet {
 public:
  CArcNotLine();
  CArcNotLine(const CArcNotLine&) = delete;
  CArcNotLine& operator=(const CArcNotLine&) = delete;
  ~CArcNotLine() override = default;

  int WhatKind() const override { return -1; }
  // Writing: the lines as a shape array, then int all-lines switch. Reading
  // by document version: above 1140 the same; above 1030 a list of line
  // segments; up to 1030 one segment as four doubles (dropped when not
  // valid). All-or-nothing: a failed read leaves the lines as they were.
  void Serialize(CArchive& ar) override;
  // Switch 0, no lines, colour RGB(175, 100, 100).
  void InitData() override;
  // Every line in the set's colour, two pixels wide.
  void Draw(ViewInf* view) override;
  // true: RGB(0, 100, 100) (pass lines); false: RGB(175, 100, 100).
  void SetColorType(bool pass);
  // Copies the switch, the lines' points and the colour.
  void Copy(CArcNotLine* src);
  bool IsValidPoint() const { return m_Lines.GetSize() > 0; }
  int GetLineSize() const { return m_Lines.GetSize(); }

  int m_nAllMode = 0;
  CShapeArray m_Lines;
  COLORREF m_crColor = 0;
};
