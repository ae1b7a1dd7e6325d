// The C-tanφ relation graph: every pair (C, tanφ) that gives the assumed
// safety factor lies on one straight line between the two intercepts; the
// adopted pair is marked by dotted lines to both axes. Drawn by the printed
// report, a stage-1 dialog and the Word report; built on the stack, the four
// values filled by the caller before Paint.
#pragma once

#include "platform/core/types.h"

class CDC;

class CCFaiRelationGraph {
 public:
  CCFaiRelationGraph();
  ~CCFaiRelationGraph() = default;

  // A screen or printer context: the text sign and font height follow its
  // mapping mode (MM_TEXT +1 and 12, any other -1 and 200).
  void SetClientArea(CDC* dc, CRect rect);
  // The memory context of a bitmap: always +1 and 14.
  void SetClientArea2(CDC* dc, CRect rect);
  // Draws nothing while one of the four values is missing, or when an axis
  // maximum is not positive.
  void Paint();

  // The tick step of an axis for a fifth of its maximum.
  static double TickStep(double fifth, bool strictAbove500);

  CDC* m_pDC = nullptr;
  CRect m_rcPlot;
  double m_dTextSign = 1.0;
  int m_nFontHeight = 12;
  double m_dC0;       // C at tanφ = 0
  double m_dTanFai0;  // tanφ at C = 0
  double m_dC;        // the adopted C
  double m_dTanFai;   // the adopted tanφ

 private:
  void SetPlotArea(double* cMax, double* tanMax);
  void DrawScale(double cMax, double tanMax);
};
