// The table of trapezoid-frame sections: ten rows in ascending size and the
// minimum cover (mm).
#pragma once

#include "facing/products/data_daik.h"
#include "platform/core/no_value.h"

class CArchive;

class CAryDaik {
 public:
  static constexpr int kRows = 10;

  CAryDaik() = default;
  virtual ~CAryDaik() = default;
  CAryDaik(const CAryDaik&) = default;
  CAryDaik& operator=(const CAryDaik&) = default;

  int GetSize() const { return kRows; }
  CDataDaik* GetDataDaik(int i) { return &m_Data[i]; }
  const CDataDaik* GetDataDaik(int i) const { return &m_Data[i]; }
  void Default();
  // The ten rows, then the minimum cover.
  int Serialize(CArchive& ar, int version);
  bool IsValidDaik(int placementMode) const;

  CDataDaik m_Data[kRows];
  double m_dKaburiMin = NO_VALUE;
};
