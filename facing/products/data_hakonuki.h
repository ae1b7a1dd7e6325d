// One box-out pipe size: nominal size, inner and outer diameter (mm).
#pragma once

#include "platform/core/no_value.h"

class CArchive;

class CDataHakonuki {
 public:
  CDataHakonuki() = default;
  virtual ~CDataHakonuki() = default;
  CDataHakonuki(const CDataHakonuki&) = default;
  CDataHakonuki& operator=(const CDataHakonuki&) = default;

  void SetData(double nominal, double inner, double outer);
  // Three doubles; every version.
  int Serialize(CArchive& ar, int version);

  double m_dNominal = NO_VALUE;
  double m_dInner = NO_VALUE;
  double m_dOuter = NO_VALUE;
};
