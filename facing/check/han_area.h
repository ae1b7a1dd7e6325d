// One facing range as the stage-2 layout builds it: its length along the
// slope, the spacing of the member rows in it, the overhangs above the top
// row and below the first row, and the number of rows placed. The layout
// keeps ten, one per reinforcement area; the facing results copy them.
#pragma once

#include "platform/core/no_value.h"

class CHanArea {
 public:
  CHanArea() { InitData(); }
  virtual ~CHanArea() = default;
  CHanArea(const CHanArea&) = default;
  CHanArea& operator=(const CHanArea&) = default;

  // Every member back to its factory value (range not in use).
  void InitData() { SetData(NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, -1, 0); }
  void SetData(double L, double tateKankaku, double hariU, double hariD, int hokyoNum, int areaFlag);
  // The upper overhang for the given row spacing. Without rows it is
  // NO_VALUE, or the length less the lower overhang when the area's flag is
  // 1; with rows, what is left above the top row.
  void CalcHariU(double spacing);

  double m_dL = NO_VALUE;           // length of the range along the slope
  double m_dTateKankaku = NO_VALUE; // spacing of the member rows
  double m_dHariU = NO_VALUE;       // upper overhang
  double m_dHariD = NO_VALUE;       // lower overhang (to the first row)
  int m_nHokyoNum = -1;             // rows placed; -1 range not in use
  int m_nAreaFlag = 0;              // placement flag of the area setting
};
