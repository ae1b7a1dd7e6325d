// One cast-frame section of the section table: candidate flag, width, height,
// effective height, bar placement (entered length or centre cover), the range
// of main bars, the stirrups, prices and the daily construction rate.
#pragma once

#include "facing/products/data_frame_section.h"
#include "facing/products/data_stirrup.h"
#include "platform/core/no_value.h"

class CArchive;

class CDataWaku : public CDataFrameSection {
 public:
  CDataWaku() = default;
  CDataWaku(const CDataWaku&) = default;
  CDataWaku& operator=(const CDataWaku&) = default;

  void InitData();
  void SetWaku(int check, double b, double h, double d, double placementLength, double centreCover);
  void SetTekkin(int smallest, int largest, int largestCount);
  void SetStirrup(int use, int bar, int count, double smallest, double largest);

  // The construction rate is read only from version 902 on (older files keep it).
  int Serialize(CArchive& ar, int version);
  // placementMode 0: the placement length is needed, 1: the centre cover, other: neither.
  bool IsValid(int placementMode) const;
  bool CheckStirrup() const;
  double CalcDanmenA() const;
  double GetHaitiL(int placementMode, double barDiameter) const;

  double m_dB = NO_VALUE;
  int m_nHonsuMax = -1;
  CDataStirrup m_Stirrup;
};
