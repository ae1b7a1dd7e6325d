// One slip angle β of the power-net check: mechanism A (a wedge sliding out
// between two member rows) or mechanism B (a slip layer of thickness t, with
// the block above the member row pushing on the wedge below). Each fills the
// areas, weights, lengths and the net force it needs (PA, PB; never negative).
//
// A value whose formula would divide by zero stays NO_VALUE, and so does every
// value formed from it; such a force never counts in the check.
#pragma once

#include "platform/core/no_value.h"

class CDataPwn;
class CDataNiji;

class CDataPwnNakanuke {
 public:
  CDataPwnNakanuke() { InitData(); }
  virtual ~CDataPwnNakanuke() = default;
  CDataPwnNakanuke(const CDataPwnNakanuke&) = default;
  CDataPwnNakanuke& operator=(const CDataPwnNakanuke&) = default;

  // Every value back to NO_VALUE.
  void InitData();
  // a: member spacing along the slope (m), beta: slip angle (degrees), c:
  // width across the slope (m), delta: member angle (degrees), t: slip-layer
  // thickness (m). The product row is not read. An angle not below the slope
  // angle sets only Beta.
  void CalcA(const CDataPwn* row, const CDataNiji* product, double a, double beta, double c, double delta);
  void CalcB(const CDataPwn* row, const CDataNiji* product, double a, double beta, double c, double delta,
             double t);

  double Beta = NO_VALUE;
  double Sa = NO_VALUE;
  double Sb = NO_VALUE;
  double Wa = NO_VALUE;
  double Wb = NO_VALUE;
  double La = NO_VALUE;
  double Lb = NO_VALUE;
  double Aa = NO_VALUE;
  double Ab = NO_VALUE;
  double Hw = NO_VALUE;
  double Pab = NO_VALUE;
  double Lt = NO_VALUE;
  double Lr = NO_VALUE;
  double PA = NO_VALUE;
  double PB = NO_VALUE;
};
