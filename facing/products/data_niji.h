// One row of a secondary (precast) facing product: a pressure plate or panel,
// the beam of the LL method, or the plate, ring or net of a net method, with
// its dimensions, bearing area, allowable load, weight, cost items and daily
// rates, and the family-specific values.
#pragma once

#include <climits>

#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;

class CDataNiji {
 public:
  CDataNiji() { CDataNiji::InitData(); }
  virtual ~CDataNiji() = default;
  CDataNiji(const CDataNiji&) = default;
  CDataNiji& operator=(const CDataNiji&) = default;

  virtual void InitData();
  // The current layout; versions below 756 go to Serialize7.
  virtual int Serialize(CArchive& ar, int version);
  virtual int Serialize7(CArchive& ar, int version);
  // The dimension text of the row, by shape code.
  virtual CString GetSunpou() const;
  // The thickness that counts on the slope face (mm).
  virtual double GetNoriAtusa() const;

  // Note the order: the work rates come before the costs.
  void SetData(int productNo, const CString& hanName, const CString& kikakuName, int keijou, double tate,
               double yoko, double atusa, int intPrm, double a, double ta0, double ta1, double w, double phi,
               const CString& tekkinKikaku, double sekou1, double sekou2, double sekou3, int cost1, int cost2,
               int cost3, int cost4, int cost5, double netPhi, double tun);

  int ProductNo = 0;
  CString HanName;
  CString KikakuName;
  int Keijou = 0;
  double Tate = NO_VALUE;
  double Yoko = NO_VALUE;
  double Atusa = NO_VALUE;
  int IntPrm = INT_MIN;
  double A = NO_VALUE;
  double TA[2] = {NO_VALUE, NO_VALUE};
  double W = NO_VALUE;
  double Phi = NO_VALUE;
  CString TekkinKikaku;
  int Cost1 = -1;
  int Cost2 = -1;
  int Cost3 = -1;
  int Cost4 = -1;
  int Cost5 = -1;
  double Sekou1 = NO_VALUE;
  double Sekou2 = NO_VALUE;
  double Sekou3 = NO_VALUE;
  double NetPhi = NO_VALUE;
  double TUN = NO_VALUE;
};
