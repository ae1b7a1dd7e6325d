// The forces of a member row in the non-frame method: the angle θi between
// member and slip normal, the force a row carries for the restraining force,
// the anchored resistance Pb and Tb, the resistance in the moving layer Pm
// and Tm, and the shear stress of the bar.
#include <cmath>

#include "core/case/case.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "platform/core/numfix.h"

namespace {

bool IsSet(double v) { return v != NO_VALUE; }
double Round(double v, int code) { return CUnitFilter::RoundUnit(v, code); }
double ToDeg(double rad) { return rad * 180.0 / HALF_TURN; }
double ToRad(double deg) { return deg * HALF_TURN / 180.0; }

}  // namespace

// Leaves out the limit and the zero clamp of Calc_Thetai, so the angle can be negative. Rounding
// is done in degrees, in steps of 0.01, before going back to radians.
double CHokyozai::Calc_ThetaiReal(int n, CShape* surface, bool round) const {
  const double beta = Calc_Beta(n, surface);
  if (!IsSet(beta)) return NO_VALUE;
  const double theta = QUARTER_TURN - beta;
  return round ? ToRad(f8_45(ToDeg(theta), 0.01)) : theta;
}

double CHokyozai::Calc_Thetai(int n, CShape* surface, bool round) const {
  const double beta = Calc_Beta(n, surface);
  if (!IsSet(beta)) return NO_VALUE;
  double deg = ToDeg(QUARTER_TURN - beta);
  if (round) deg = f8_45(deg, 0.01);
  // Members too close to the slip normal's limit give no force.
  if (m_nHokyoHosei && IsSet(m_dHoseiAngle) && m_dHoseiAngle + 1e-9 > deg) return NO_VALUE;
  // The limit is tested first, so the clamp cannot lift a negative angle past it: with both
  // settings on and a limit of 5 degrees, -2 gives NO_VALUE, not 0.
  if (m_nZeroHosei && deg < 0) deg = 0.0;
  return ToRad(deg);
}

// Both the angle and tanF must be set, even where the chosen type uses only one of them. For 30
// degrees and tanF 0.5, type 1 gives 0.5, type 2 gives 0.433 and the default their sum, 0.933.
double CHokyozai::NonFrameFactor(int n, CCase* c) const {
  if (!c) return NO_VALUE;
  const double theta = Calc_Thetai(n, nullptr, true);
  const double tanF = GetTanFaiCross(n, c);
  if (!IsSet(theta) || !IsSet(tanF)) return NO_VALUE;
  switch (c->GetStg2TeikoType()) {
    case 1:
      return std::sin(theta);
    case 2:
      return tanF * std::cos(theta);
    default:
      return std::cos(theta) * tanF + std::sin(theta);
  }
}

// Reverses the step of Calc_Tb: dividing by the factor finds the row force that yields P, so a
// factor of 0 has no answer. P 93.3 with factor 0.933 gives 100.
double CHokyozai::Calc_Pri(int n, CCase* c, double P) const {
  const double e = NonFrameFactor(n, c);
  if (!IsSet(P) || !IsSet(e) || e == 0) return NO_VALUE;
  return Round(P / e, 63);
}

double CHokyozai::Calc_Sigma_Pb1(int n, int i, CCase* c) const { return Calc_Sigma_L2_tca(n, i, c); }

double CHokyozai::Calc_Sigma_Pb2(int n, int i) const { return Calc_Sigma_L2_tpa(n, i); }

double CHokyozai::Calc_Pb(int n, int i, CCase* c) const { return Calc_T2pa(n, i, c); }

double CHokyozai::Calc_Tb(int n, int i, CCase* c) const {
  const double pb = Calc_Pb(n, i, c);
  const double e = NonFrameFactor(n, c);
  if (!IsSet(pb) || !IsSet(e)) return NO_VALUE;
  return Round(pb * e, 51);
}

double CHokyozai::Calc_Sigma_Pm1(int n, int i, CCase* c) const { return Calc_Sigma_L1_tca(n, i, c); }

double CHokyozai::Calc_Sigma_Pm2(int n, int i) const { return Calc_Sigma_L1_tpa(n, i); }

// The smaller of the two resistances governs; if either is unset there is no result, rather than
// the other standing alone.
double CHokyozai::Calc_Pm(int n, int i, CCase* c) const {
  const double pm1 = Calc_Sigma_Pm1(n, i, c);
  const double pm2 = Calc_Sigma_Pm2(n, i);
  if (!IsSet(pm1) || !IsSet(pm2)) return NO_VALUE;
  return Round(pm1 < pm2 ? pm1 : pm2, 51);
}

// SetCalcParam takes m_dNnfKeisu from the current trial; SetStageSettings unsets it for stage 4,
// and the result is then NO_VALUE.
double CHokyozai::Calc_Tm_NonFrame(int n, int i, CCase* c) const {
  const double pm = Calc_Pm(n, i, c);
  const double e = NonFrameFactor(n, c);
  if (!IsSet(m_dNnfKeisu) || !IsSet(pm) || !IsSet(e)) return NO_VALUE;
  return Round(m_dNnfKeisu * pm * e, 51);
}

double CHokyozai::Calc_tau_NonFrame(int n, int i, CCase* c, double P) const {
  const double beta = Calc_Beta(n, nullptr);
  if (!IsSet(GetTauSa(i)) || !IsSet(beta)) return NO_VALUE;
  if (m_nHokyoHosei) {
    const double u = Round(90.0 - ToDeg(beta), 64);
    if (IsSet(m_dHoseiAngle) && m_dHoseiAngle + 1e-9 > u) return NO_VALUE;
  }
  if (!IsSet(P)) return NO_VALUE;
  const double as = GetBarArea(c, false);
  if (!(as > 0)) return NO_VALUE;
  // The divisor is 100 times the bar area, as when kN over cm² become N/mm²: P 50 on area 5 gives
  // 50000 / 500 = 100.
  return Round(1000.0 * P / (1e6 * as / 10000.0), 58);
}
