// One trapezoid-frame section: candidate flag, the widths of the trapezoidal
// horizontal member and of the vertical member, height, effective height, bar
// placement, main bars, prices and the daily construction rate (mm, yen/m, m/day).
#pragma once

#include "platform/core/no_value.h"

class CArchive;

class CDataDaik {
 public:
  CDataDaik() { InitData(); }
  virtual ~CDataDaik() = default;
  CDataDaik(const CDataDaik&) = default;
  CDataDaik& operator=(const CDataDaik&) = default;

  void InitData();
  void SetDaik(int check, double top, double bottom, double verticalWidth, double h, double d,
               double placementLength, double centreCover);
  void SetTekkin(int smallest, int largest, int count);
  void SetTanka(int correction, int cost);
  void SetSekouryou(double rate);
  // The rate is read only from version 902 on; older files keep it.
  int Serialize(CArchive& ar, int version);
  bool IsValid(int placementMode) const;
  bool Check_hd(double hd) const;
  bool CheckTekkin() const;
  double CalcDanmenA() const;
  double GetHaitiL(int placementMode, double barDiameter) const;
  // Width of the trapezoid at depth h - d below the upper face.
  double Get_bd() const;

  int m_bKentou = 0;
  double m_dJoumen = NO_VALUE;    // top width
  double m_dKamen = NO_VALUE;     // bottom width
  double m_dTateHaba = NO_VALUE;  // vertical-member width
  double m_dH = NO_VALUE;
  double m_dD = NO_VALUE;
  double m_dHaitiL = NO_VALUE;
  double m_dSinKaburi = NO_VALUE;
  int m_nTekkinMin = -1;
  int m_nTekkinMax = -1;
  int m_nHonsu = 2;
  int m_nHosei = -1;
  int m_nKouji = -1;
  double m_dSekou = NO_VALUE;
};
