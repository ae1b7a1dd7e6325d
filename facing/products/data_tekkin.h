// One deformed-bar size of the frame database's bar table: name, unit mass
// (kg/m), nominal diameter (mm), nominal area (cm2) and perimeter (cm).
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;

class CDataTekkin {
 public:
  CDataTekkin() = default;
  virtual ~CDataTekkin() = default;
  CDataTekkin(const CDataTekkin&) = default;
  CDataTekkin& operator=(const CDataTekkin&) = default;

  void SetData(const CString& name, double unitMass, double diameter, double area, double perimeter);
  // The name, then the four doubles; every version.
  int Serialize(CArchive& ar, int version);

  CString m_strName;
  double m_dMass = NO_VALUE;       // kg/m
  double m_dPhi = NO_VALUE;        // mm
  double m_dArea = NO_VALUE;       // cm2
  double m_dPerimeter = NO_VALUE;  // cm
};
