// The table of RT-frame sections: five rows.
#pragma once

#include "facing/products/data_rtf.h"

class CArchive;

class CAryRtf {
 public:
  static constexpr int kRows = 5;

  CAryRtf() = default;
  virtual ~CAryRtf() = default;
  CAryRtf(const CAryRtf&) = default;
  CAryRtf& operator=(const CAryRtf&) = default;

  int GetSize() const { return kRows; }
  CDataRtf* GetDataRtf(int i) { return &m_Data[i]; }
  const CDataRtf* GetDataRtf(int i) const { return &m_Data[i]; }
  void Default();
  // The five rows, nothing else.
  int Serialize(CArchive& ar, int version);
  bool IsValidRtf() const;
  bool IsKentouStirrup() const;
  // Index of the first row with the same name; 0 when none has it.
  int GetID(const CDataRtf* row) const;

  CDataRtf m_Data[kRows];
};
