// The table of cast-frame sections: ten rows in ascending size and three
// detailing settings (minimum cover, minimum clear spacing of the main bars,
// rounding step of the stirrup spacing; mm).
#pragma once

#include "facing/products/data_waku.h"
#include "platform/core/no_value.h"

class CArchive;

class CAryWaku {
 public:
  static constexpr int kRows = 10;

  CAryWaku();
  virtual ~CAryWaku() = default;
  CAryWaku(const CAryWaku&) = default;
  CAryWaku& operator=(const CAryWaku&) = default;

  int GetSize() const { return kRows; }
  // Row i; callers pass 0-9.
  CDataWaku* GetDataWaku(int i) { return &m_Data[i]; }
  const CDataWaku* GetDataWaku(int i) const { return &m_Data[i]; }
  // The factory table.
  void Default();
  void SetData(double minimumCover, double minimumClearSpacing, double stirrupRounding);
  // The ten rows, then the three settings.
  int Serialize(CArchive& ar, int version);
  // Every row valid and h > d, and the three settings set.
  bool IsValidWaku(int placementMode) const;
  // At least one candidate row places stirrups.
  bool IsKentouStirrup() const;

  CDataWaku m_Data[kRows];
  double m_dKaburiMin = NO_VALUE;
  double m_dAkiMin = NO_VALUE;
  double m_dStirrupMarume = NO_VALUE;
};
