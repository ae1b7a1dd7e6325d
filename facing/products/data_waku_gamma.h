// Unit weights of the frame materials (group 0) and of the in-frame fill
// materials (group 1), ten rows each (kN/m3); a reference table of the
// unit-weight picker, never stored.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CDataWakuGamma {
 public:
  CDataWakuGamma() = default;
  virtual ~CDataWakuGamma() = default;
  CDataWakuGamma(const CDataWakuGamma&) = default;
  CDataWakuGamma& operator=(const CDataWakuGamma&) = default;

  void InitData();

  CString m_strName;
  double m_dGamma = NO_VALUE;
};

class CAryWakuGamma {
 public:
  static constexpr int kGroups = 2;
  static constexpr int kRows = 10;

  CAryWakuGamma() { Default(); }
  virtual ~CAryWakuGamma() = default;
  CAryWakuGamma(const CAryWakuGamma&) = default;
  CAryWakuGamma& operator=(const CAryWakuGamma&) = default;

  void Default();
  // Group 0 or 1 (others are ignored), row 0-9.
  void SetData(int group, int index, const CString& name, double unitWeight);
  // Null for a group other than 0 and 1 or a row outside 0-9.
  CDataWakuGamma* GetDataWakuGamma(int group, int index);

  CDataWakuGamma m_Data[kGroups][kRows];
};
