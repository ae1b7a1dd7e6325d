// One size of a sprayed facing (mortar, concrete or vegetation base): the
// sprayed thickness (cm), the price correction and construction cost
// (yen/m2) and the daily work rate (m2/day).
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;

class CDataFuki {
 public:
  CDataFuki() { CDataFuki::InitData(); }
  virtual ~CDataFuki() = default;
  CDataFuki(const CDataFuki&) = default;
  CDataFuki& operator=(const CDataFuki&) = default;

  virtual void InitData();
  // The rate is read only from version 902 on; older files keep it.
  virtual int Serialize(CArchive& ar, int version);
  // "吹付工( %.0lfcm )"
  virtual CString GetSunpou() const;
  // The thickness on the slope face, mm.
  virtual double GetNoriAtusa() const;

  void SetData(int productNo, const CString& hanName, const CString& kikakuName, int reserved, double atusa,
               int hosei, int cost, double sekou);

  int ProductNo = 0;
  CString HanName;
  CString KikakuName;
  int Reserved = 0;
  double Atusa = NO_VALUE;
  int Hosei = -1;
  int Cost = -1;
  double Sekou = NO_VALUE;
};
