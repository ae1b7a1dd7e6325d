// One size of the long-life reinforced-soil facing (vegetation or
// mortar-spray type), and one of the Bask repair spraying: thickness (cm)
// and three cost items with their daily work rates. The two rows share
// their fields and record; they differ in their size text.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;

namespace talverd {

// The fields and record of both rows.
class CostRow3 {
 public:
  CostRow3() { CostRow3::InitData(); }
  virtual ~CostRow3() = default;
  CostRow3(const CostRow3&) = default;
  CostRow3& operator=(const CostRow3&) = default;

  virtual void InitData();
  // Every field in order; the same in every version.
  virtual int Serialize(CArchive& ar, int version);
  virtual CString GetSunpou() const = 0;
  // The thickness on the slope face, mm.
  virtual double GetNoriAtusa() const { return Atusa * 10.0; }

  void SetData(int productNo, const CString& hanName, const CString& kikakuName, double atusa, int cost1, int cost2,
               int cost3, double sekou1, double sekou2, double sekou3);

  int ProductNo = 0;
  CString HanName;
  CString KikakuName;
  double Atusa = NO_VALUE;  // cm
  int Cost1 = -1;
  int Cost2 = -1;
  int Cost3 = -1;
  double Sekou1 = NO_VALUE;
  double Sekou2 = NO_VALUE;
  double Sekou3 = NO_VALUE;
};

}  // namespace talverd

// Long-life facing: spraying (yen/m2), laying of the wire mesh (yen/m2) and
// head work (yen per member), with their rates per day.
class CDataCjm : public talverd::CostRow3 {
 public:
  // "長寿命( %.0lfcm )"
  CString GetSunpou() const override;
};

// Bask method: washing (yen/m2), crack widening and repair (yen/m of crack)
// and base and surface treatment (yen/m2), with their rates per day.
class CDataBask : public talverd::CostRow3 {
 public:
  // "バスク( %.1lfcm )"
  CString GetSunpou() const override;
};
