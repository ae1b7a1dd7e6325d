// A surface load on the cross-section (shape kind 5): a distributed load over
// a range of x or a concentrated load at one x, acting vertically, to the
// right, to the left or at an entered angle. The stability calculation asks
// every load for its share on each slice (CalcQ). The vertex list is only the
// drawing line, rebuilt on the ground under the load (SetDrawingData).
#pragma once

#include "core/geometry/shape.h"
#include "core/section/frame_load_input.h"

class CArchive;
class ViewInf;

// The components of one load on one slice; NO_VALUE until calculated.
struct tagKAJU {
  double Q = NO_VALUE;       // concentrated: the load Q
  double qLeft = NO_VALUE;   // distributed: intensity at the slice's left edge
  double qRight = NO_VALUE;  // distributed: intensity at the slice's right edge
  double angle = NO_VALUE;   // concentrated: direction from GetFlatAngle (not mirrored)
  double H = NO_VALUE;       // horizontal component
  double VS = NO_VALUE;      // vertical component on the resisting side
  double VT = NO_VALUE;      // vertical component on the sliding side
  double N = NO_VALUE;       // component normal to the slice base
  double T = NO_VALUE;       // component along the slice base
};

class CSpKaju : public CShape {
 public:
  enum { TYPE_BUNPU = 0, TYPE_SYUTYU = 1 };
  enum { DIR_VERTICAL = 0, DIR_RIGHT = 1, DIR_LEFT = 2, DIR_ANGLE = 3 };

  CSpKaju();
  ~CSpKaju() override;

  void Serialize(CArchive& ar) override;
  void ChangeValid() override;
  void Draw(ViewInf* view, int selected, int from, int to, int mode) override;
  int WhatKind() const override { return SHAPE_LOAD; }
  CShape* Copy() override;
  bool IsEmptyShape() override;
  // The layout of documents before version 700: name, q1, x1, x2.
  virtual void Serialize7(CArchive& ar);

  bool IsBunpu() const { return m_type == TYPE_BUNPU; }
  bool IsSyutyu() const { return m_type == TYPE_SYUTYU; }
  bool IsValidSettings() const;
  // True for stage -1 (any stage); false outside 0-4; else the stage flag.
  bool IsStage(int stage) const;
  // Whether the slice [xl, xr] takes a share of this load (inline: it is
  // asked for every load at every slice of a search).
  bool IsInRange(double xl, double xr) const {
    if (IsBunpu()) {
      const double m = (xl + xr) / 2.0;
      return m_x1 - 0.00000001 <= m && m <= m_x2 - 0.00000001;
    }
    if (IsSyutyu()) return xl - 0.00000005 <= m_x1 && m_x1 <= xr - 0.00000005;
    return false;
  }
  // A distributed load entered from right to left is turned round.
  void SwapBunpuX();
  double GetSyutyuAngle() const;
  // The direction of action in degrees from +x, counterclockwise.
  double GetFlatAngle() const;
  // The load's share on the slice [xl, xr] of the given width and base angle
  // alpha (radians); mirror is true for a slope rising to the right.
  bool CalcQ(bool mirror, double xl, double xr, double width, double alpha, tagKAJU& out, int stage);
  // Whether the load stands on that ground line.
  bool IsShapeKaju(CShape* ground);
  // Rebuilds the drawing line on the ground (y raised by yOffset).
  void SetDrawingData(CShape* ground, double yOffset, int stage);
  // Takes every field and the frame input from the source, not the vertices.
  void Copy(CSpKaju* source);
  bool IsSame(CSpKaju* other);

  double m_q1 = NO_VALUE;
  double m_q2 = NO_VALUE;
  double m_x1 = NO_VALUE;
  double m_x2 = NO_VALUE;
  int m_type = TYPE_BUNPU;
  int m_dirType = DIR_VERTICAL;
  double m_angle = 0.0;
  int m_bAddT = 1;
  int m_bAddS = 1;
  int m_bCase[3] = {1, 1, 1};       // normal, earthquake, temporary condition
  int m_bStage[5] = {1, 1, 1, 1, 1};  // design stages 0-4 (not stored)
  sWakuInpKaju m_waku;
};
