// The connection check of the prest net: the force on the connecting steel bar
// or wire between the members against its allowable force, and against the
// shear capacity of its fixing pin.
#pragma once

#include "facing/products/data_psn.h"
#include "platform/core/no_value.h"

class CArchive;
class CDataNiji;

class CHanResPsn {
 public:
  CHanResPsn() { InitData(); }
  virtual ~CHanResPsn() = default;
  CHanResPsn(const CHanResPsn&) = default;
  CHanResPsn& operator=(const CHanResPsn&) = default;

  void InitData();
  void InitKekka();
  // The condition row only.
  int Serialize(CArchive& ar, int version);

  // product: the connection (its designation and diameter Phi); To: the force
  // on the facing (kN); kasetu: a temporary structure raises the allowables.
  void CalcBar(const CDataNiji* product, double To, int kasetu);
  void CalcWire(const CDataNiji* product, double To, int kasetu);
  bool IsJudge() const { return BarOk && PinOk; }

  CDataPsn PsnRow;
  double T = NO_VALUE;
  double Pc = NO_VALUE;
  double BarCap = NO_VALUE;
  double BarPhi = NO_VALUE;
  double BarLoss = 1.0;
  double BarSigma = NO_VALUE;
  bool BarOk = false;
  double PinCap = NO_VALUE;
  double PinPhi = 22.0;
  double PinLoss = 1.0;
  double PinTau = NO_VALUE;
  bool PinOk = false;

 private:
  // The steps both connections share; wire: the allowable is a breaking load.
  void Calc(const CDataNiji* product, double To, int kasetu, bool wire);
};
