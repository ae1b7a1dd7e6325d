// One trapezoid-frame section: candidate flag, the widths of the trapezoidal
// horizontal member and of the vertical member, height, effective height, bar
// placement, main bars, prices and the daily construction rate (mm, yen/m, m/day).
#pragma once

#include "facing/products/data_frame_section.h"
#include "platform/core/no_value.h"

class CArchive;

class CDataDaik : public CDataFrameSection {
 public:
  CDataDaik() { InitData(); }
  CDataDaik(const CDataDaik&) = default;
  CDataDaik& operator=(const CDataDaik&) = default;

  void InitData();
  void SetDaik(int check, double top, double bottom, double verticalWidth, double h, double d,
               double placementLength, double centreCover);
  void SetTekkin(int smallest, int largest, int count);
  // The rate is read only from version 902 on; older files keep it.
  int Serialize(CArchive& ar, int version);
  bool IsValid(int placementMode) const;
  double CalcDanmenA() const;
  double GetHaitiL(int placementMode, double barDiameter) const;
  // Width of the trapezoid at depth h - d below the upper face.
  double Get_bd() const;

  double m_dJoumen = NO_VALUE;    // top width
  double m_dKamen = NO_VALUE;     // bottom width
  double m_dTateHaba = NO_VALUE;  // vertical-member width
  int m_nHonsu = 2;
};
