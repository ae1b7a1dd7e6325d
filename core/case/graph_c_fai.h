// The C-tanφ graph of the stage-1 back-calculation: for every back-calculated
// slip surface the line of the (tan φ, C) pairs at which it just reaches the
// target safety factor, and the pair finally adopted. The horizontal axis is
// tan φ, the vertical axis C (kN/m2). The back-analysis dialog, the printed
// report and the Word report draw it: SetClientArea (or SetClientArea2 for a
// bitmap), then PaintFrame, then PaintData.
#pragma once

#include "platform/core/types.h"

class CCase;
class CDC;

class CGraphCFai {
 public:
  CGraphCFai() = default;
  CGraphCFai(const CGraphCFai&) = default;
  CGraphCFai& operator=(const CGraphCFai&) = default;
  virtual ~CGraphCFai() = default;

  // Scale and plot rectangle for a window or a printer: in the text mapping
  // mode y grows downward and labels are 12 high, otherwise y grows upward
  // and labels are 200 high. The axes reach 1.1 times the given maxima.
  void SetClientArea(CDC* dc, CRect rect, double tanMax, double cMax);
  // The same for a bitmap: y grows downward and labels are 14 high.
  void SetClientArea2(CDC* dc, CRect rect, double tanMax, double cMax);
  // Frame, grid, ticks, tick labels and axis titles.
  void PaintFrame(CDC* dc);
  // The lines of the back-calculated surfaces and the adopted point.
  void PaintData(CDC* dc, CCase* c);

  // The tick step of an axis whose fifth part is s: the entry t_i of
  // 0.01, 0.02, 0.05, ... 100 with t_i < s < t_(i+1); 1 when no such pair
  // holds; whole hundreds above 100.
  static double TickStep(double s);

  // ---- Fields (declaration order) ----
  double m_tanMax = 0;  // upper end of the tan φ axis
  double m_cMax = 0;    // upper end of the C axis
  CRect m_plot;         // plot rectangle in logical units
  double m_ySign = 1;   // +1 when the logical y axis points down
  int m_fontH = 12;     // label font height

 private:
  void SetArea(CRect rect, double tanMax, double cMax);
  // Logical y of a C value and x of a tan φ value.
  int YOf(double c) const;
  int XOf(double tanPhi) const;
};
