/*
 * Derives the connection force Pc from the force on the facing and compares it with the capacities
 * of the connection and of its pin. CalcBar and CalcWire both run Calc, which first resets the
 * results, so the fields describe the latest run only.
 */
#include "facing/check/han_res_psn.h"

#include "facing/products/collapse_math.h"
#include "facing/products/data_niji.h"

using talverd::HalfUpOrNone;

namespace {
// π / 4 as the check takes it.
constexpr double kQuarterPi = 0.7853981634;

bool Has(const CDataNiji* product, const char* text) { return product && product->KikakuName.Find(text) >= 0; }

// An allowable check: a force of no value never passes.
bool NotAbove(double force, double cap) { return force != NO_VALUE && cap != NO_VALUE && force <= cap; }
}  // namespace

void CHanResPsn::InitData() {
  PsnRow.InitData();
  InitKekka();
}

void CHanResPsn::InitKekka() {
  T = NO_VALUE;
  Pc = NO_VALUE;
  BarCap = NO_VALUE;
  BarPhi = NO_VALUE;
  BarLoss = 1.0;
  BarSigma = NO_VALUE;
  BarOk = false;
  PinCap = NO_VALUE;
  PinPhi = 22.0;
  PinLoss = 1.0;
  PinTau = NO_VALUE;
  PinOk = false;
}

int CHanResPsn::Serialize(CArchive& ar, int version) { return PsnRow.Serialize(ar, version); }

void CHanResPsn::CalcBar(const CDataNiji* product, double To, int kasetu) { Calc(product, To, kasetu, false); }

void CHanResPsn::CalcWire(const CDataNiji* product, double To, int kasetu) { Calc(product, To, kasetu, true); }

void CHanResPsn::Calc(const CDataNiji* product, double To, int kasetu, bool wire) {
  InitKekka();
  const bool temporary = kasetu != 0;
  // The temporary values are 1.5 times the permanent ones. A null product or another designation
  // takes the lower pair.
  if (wire)
    BarSigma = Has(product, "WRφ12") ? (temporary ? 98.85 : 65.9) : (temporary ? 68.7 : 45.8);
  else
    BarSigma = Has(product, "SNR490") ? (temporary ? 277.5 : 185.0) : (temporary ? 210.0 : 140.0);
  PinTau = temporary ? 120.0 : 80.0;
  T = To;
  // With Seal set, Tpr is the least force used: To = 30 and Tpr = 50 give T = 50.
  if (To != NO_VALUE && PsnRow.Seal != 0 && To < PsnRow.Tpr) T = PsnRow.Tpr;
  BarPhi = product ? product->Phi : NO_VALUE;
  Pc = T != NO_VALUE && PsnRow.FutanF != NO_VALUE ? HalfUpOrNone(PsnRow.FutanF * T, 0.01) : NO_VALUE;
  // The wire takes a third of its load, 65.9 giving 21.97, whatever its diameter. A bar without a
  // diameter keeps BarCap unset and fails.
  if (wire)
    BarCap = HalfUpOrNone(BarSigma / 3.0, 0.01);
  else if (BarPhi != NO_VALUE)
    BarCap = HalfUpOrNone((BarPhi - BarLoss) * (BarPhi - BarLoss) * kQuarterPi * BarSigma / 1000.0, 0.01);
  // The pin does not depend on the product: 21² * π / 4 * 80 / 1000 = 27.71.
  PinCap = HalfUpOrNone((PinPhi - PinLoss) * (PinPhi - PinLoss) * kQuarterPi * PinTau / 1000.0, 0.01);
  BarOk = NotAbove(Pc, BarCap);
  PinOk = NotAbove(Pc, PinCap);
}
