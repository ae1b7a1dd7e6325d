// One cast-frame section of the section table: candidate flag, width, height,
// effective height, bar placement (entered length or centre cover), the range
// of main bars, the stirrups, prices and the daily construction rate.
#pragma once

#include "facing/products/data_stirrup.h"
#include "platform/core/no_value.h"

class CArchive;

class CDataWaku {
 public:
  CDataWaku() = default;
  virtual ~CDataWaku() = default;
  CDataWaku(const CDataWaku&) = default;
  CDataWaku& operator=(const CDataWaku&) = default;

  void InitData();
  void SetWaku(int check, double b, double h, double d, double placementLength, double centreCover);
  void SetTekkin(int smallest, int largest, int largestCount);
  void SetStirrup(int use, int bar, int count, double smallest, double largest);
  void SetTanka(int correction, int cost);
  void SetSekouryou(double rate);

  // The construction rate is read only from version 902 on (older files keep it).
  int Serialize(CArchive& ar, int version);
  // placementMode 0: the placement length is needed, 1: the centre cover, other: neither.
  bool IsValid(int placementMode) const;
  bool Check_hd(double allowance) const;
  bool CheckTekkin() const;
  bool CheckStirrup() const;
  double CalcDanmenA() const;
  double GetHaitiL(int placementMode, double barDiameter) const;

  int m_bKentou = 0;
  double m_dB = NO_VALUE;
  double m_dH = NO_VALUE;
  double m_dD = NO_VALUE;
  double m_dHaitiL = NO_VALUE;
  double m_dSinKaburi = NO_VALUE;
  int m_nTekkinMin = -1;
  int m_nTekkinMax = -1;
  int m_nHonsuMax = -1;
  CDataStirrup m_Stirrup;
  int m_nHosei = -1;   // price correction, yen/m
  int m_nKouji = -1;   // construction cost, yen/m
  double m_dSekou = NO_VALUE;  // m/day
};
