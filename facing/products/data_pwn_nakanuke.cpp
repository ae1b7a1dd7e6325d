#include "facing/products/data_pwn_nakanuke.h"

#include <cmath>

#include "facing/products/collapse_math.h"
#include "facing/products/data_pwn.h"

using talverd::HalfUpOrNone;
using talverd::IsSet;
using talverd::Rad;

namespace {

// Half up to 0.001, or no value.
double Half(double v) { return HalfUpOrNone(v, 0.001); }

// A force the net must take: half up to 0.001, never negative; no value stays so.
double Force(double v) {
  const double r = Half(v);
  return (IsSet(r) && r < 0.0) ? 0.0 : r;
}

// The soil values of the row both mechanisms use.
struct Soil {
  double theta, gamma, tanPhi, cDash, zd;
};

Soil SoilOf(const CDataPwn& p) {
  return {p.KoubaiTheta, p.SoilGamma, std::tan(Rad(p.Get_fai_Dash())), p.Get_c_Dash(), p.m_Ami.GetZd()};
}

// The force on the lower wedge: its weight down the slip line, less the pull
// of the net force Z parallel to the slope and the cohesion on the slip line,
// over the component of the member angle.
double WedgeForce(const Soil& s, double beta, double delta, double w, double z, double side) {
  if (!IsSet(w) || !IsSet(z) || !IsSet(side)) return NO_VALUE;
  const double b = Rad(beta);
  const double tb = Rad(s.theta - beta);
  const double bd = Rad(beta + delta);
  return Force(((std::sin(b) - s.tanPhi * std::cos(b)) * w - (std::cos(tb) - s.tanPhi * std::sin(tb)) * z -
                s.cDash * side) /
               (s.tanPhi * std::sin(bd) + std::cos(bd)));
}

}  // namespace

void CDataPwnNakanuke::InitData() {
  Beta = Sa = Sb = Wa = Wb = La = Lb = Aa = Ab = Hw = Pab = Lt = Lr = PA = PB = NO_VALUE;
}

void CDataPwnNakanuke::CalcA(const CDataPwn* row, const CDataNiji* /*product*/, double a, double beta, double c,
                             double delta) {
  Beta = beta;
  if (!row || !(beta < row->KoubaiTheta)) return;
  const Soil s = SoilOf(*row);
  const double tb = Rad(s.theta - beta);
  Hw = Half(std::sin(Rad(s.theta + delta)) * std::sin(tb) * a / std::sin(Rad(beta + delta)));
  La = IsSet(Hw) ? Half(Hw / std::sin(tb)) : NO_VALUE;
  Aa = IsSet(Hw) ? Half(a * Hw / 2.0) : NO_VALUE;
  Sa = IsSet(La) ? Half(c * La) : NO_VALUE;
  Wa = IsSet(Aa) ? Half(c * Aa * s.gamma) : NO_VALUE;
  PA = WedgeForce(s, beta, delta, Wa, s.zd, Sa);
}

void CDataPwnNakanuke::CalcB(const CDataPwn* row, const CDataNiji* /*product*/, double a, double beta, double c,
                             double delta, double t) {
  Beta = beta;
  if (!row || !(beta < row->KoubaiTheta)) return;
  const Soil s = SoilOf(*row);
  const double th = Rad(s.theta);
  const double tb = Rad(s.theta - beta);
  Lr = Half(t / std::tan(tb));
  if (IsSet(Lr) && Lr > a) Lr = a;
  Lt = IsSet(Lr) ? Half(a - Lr) : NO_VALUE;
  Lb = Half(t / std::sin(tb));
  La = IsSet(Lt) ? Half(t / std::tan(Rad(s.theta + delta)) + Lt) : NO_VALUE;
  Ab = IsSet(Lr) ? Half(t * Lr / 2.0) : NO_VALUE;
  Aa = (IsSet(Lt) && IsSet(La)) ? Half((Lt + La) * t / 2.0) : NO_VALUE;
  Sb = IsSet(Lb) ? Half(c * Lb) : NO_VALUE;
  Sa = IsSet(La) ? Half(c * La) : NO_VALUE;
  Wb = IsSet(Ab) ? Half(c * Ab * s.gamma) : NO_VALUE;
  Wa = IsSet(Aa) ? Half(c * Aa * s.gamma) : NO_VALUE;
  Pab = (IsSet(Wa) && IsSet(Sa)) ? Force((std::sin(th) - s.tanPhi * std::cos(th)) * Wa - s.cDash * Sa) : NO_VALUE;
  PB = (IsSet(Pab) && IsSet(s.zd)) ? WedgeForce(s, beta, delta, Wb, s.zd - Pab, Sb) : NO_VALUE;
}
