// One row of a ground-bearing table: allowable bearing in the normal and the
// earthquake condition (kN/m2) with the guide N value and unconfined
// compressive strength as the table prints them.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;

class CDataSijiryoku {
 public:
  CDataSijiryoku() = default;
  virtual ~CDataSijiryoku() = default;
  CDataSijiryoku(const CDataSijiryoku&) = default;
  CDataSijiryoku& operator=(const CDataSijiryoku&) = default;

  void SetData(double normal, double earthquake, const CString& nValue, const CString& unconfinedStrength);
  // Two doubles, two texts; every version.
  int Serialize(CArchive& ar, int version);

  double m_dJouji = NO_VALUE;
  double m_dJisin = NO_VALUE;
  CString m_strN;
  CString m_strQu;
};
