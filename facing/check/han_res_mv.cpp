/*
 * Turns the force on the facing into line loads, moments and shears of the two member directions,
 * then runs three separate checks that take the force directly. Toubunpu fills m_dL and m_dW. Mmax
 * and Smax read m_dW, let CalcMoment or CalcSendan work out each direction, and pass the parts to
 * Governing for the maxima and design values. Toubunpu must therefore run first, while Mmax and
 * Smax use nothing of each other's. NO_VALUE marks whatever could not be worked out and is tested
 * before most steps.
 */
#include "facing/check/han_res_mv.h"

#include <algorithm>
#include <cmath>

#include "facing/check/frame_math.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_res_frame.h"

using namespace talverd::frame;

namespace {

void Unset(double (&v)[2]) { v[0] = v[1] = NO_VALUE; }

// The cast comes before the division, so 1 over 8 gives 0.125 and not the integer 0.
double Fraction(int num, int den) { return den != 0 ? static_cast<double>(num) / den : NO_VALUE; }

// No span and no overhang: the direction rests on one support with nothing
// either side of it.
bool Beamless(const CHanResFrame& g, int dir) {
  const double la = g.Getla(dir);
  const double lb = g.Getlb(dir);
  // Unset overhangs do not count as zero, so a direction with incomplete geometry is not taken for
  // an idle one.
  return g.GetSpan(dir) == 0 && IsSet(la) && IsSet(lb) && la == 0.0 && lb == 0.0;
}

}  // namespace

// ---- Member forces ----

void CHanResMV::InitData() {
  // The arrays have no initialisers in the class, so one left out of this list would start with
  // indeterminate values.
  for (double* v : {m_dL, m_dW, m_dM1, m_dM2, m_dS1, m_dS2, m_dMmax, m_dSmax, m_dMDash, m_dVDash, m_dMd, m_dVd})
    v[0] = v[1] = NO_VALUE;
  m_dX = NO_VALUE;
}

void CHanResMV::Toubunpu(double To, CHanJoukenFrm* j, CHanResFrame* g) {
  if (!j || !g) return;
  m_dL[0] = g->CalcFutanL(0, j->m_nBunpuTate == 0);
  m_dL[1] = g->CalcFutanL(1, j->m_nBunpuYoko == 0);
  const double l0 = m_dL[0];
  const double l1 = m_dL[1];
  const bool set = IsSet(To) && IsSet(l0) && IsSet(l1);
  // A load over no length is no load at all, not an infinite one.
  auto per = [&](double force, double length) { return set && length > 0.0 ? R45(force / length, 0.01) : NO_VALUE; };
  // With To = 100, lengths 2 and 3 and b = 500, mode 0 gives 100 / 5 = 20 for both directions,
  // mode 1 gives 100 / 4.5 = 22.22 for both, mode 2 gives 50 and 33.33, and mode 3 gives 25 and
  // 16.67.
  switch (j->m_nToubunpu) {
    case 0:
      m_dW[0] = m_dW[1] = per(To, l0 + l1);
      break;
    case 1: {
      // b is in mm and the lengths are in m; it is taken off the summed length once.
      const double b = g->Get_b();
      m_dW[0] = m_dW[1] = IsSet(b) ? per(To, l0 + l1 - b / 1000.0) : NO_VALUE;
      break;
    }
    case 2:
      m_dW[0] = per(To, l0);
      m_dW[1] = per(To, l1);
      break;
    case 3:
      m_dW[0] = set ? per(To / 2.0, l0) : NO_VALUE;
      m_dW[1] = set ? per(To / 2.0, l1) : NO_VALUE;
      break;
    default:
      return;
  }
  // A direction that carries nothing takes no share of To: the other
  // direction carries it whole, whichever way the shares were to be taken.
  for (int dir = 0; dir < 2; ++dir) {
    // At most one direction can be idle, so a second pass cannot undo the first. In mode 3 with To
    // = 100 and a length of 3 left over, the load rises from 16.67 to 33.33.
    if (!IsIdle(*g, dir)) continue;
    m_dW[dir] = NO_VALUE;
    m_dW[1 - dir] = per(To, m_dL[1 - dir]);
  }
}

bool CHanResMV::IsIdle(const CHanResFrame& g, int dir) {
  const int d = Dir(dir);
  // Two beamless directions are both not idle, so an idle one has a partner with a span, an
  // overhang or an unset overhang.
  return Beamless(g, d) && !Beamless(g, 1 - d);
}

// M1 is the span moment and M2 the cantilever moment beside it; without a span the cantilever
// moment goes into M1. With w = 10, l = 2, both overhangs 0.5 and a coefficient of 1/8, M1 is
// 0.125 / 4 * 10 * 6 * 2 = 3.75 and M2 is 10 * 0.25 / 2 = 1.25.
void CHanResMV::CalcMoment(int dir, CHanJoukenFrm* j, int n, double l, double la, double lb) {
  // Cleared before the tests, so an early return leaves no moments from a previous run.
  m_dM1[dir] = m_dM2[dir] = NO_VALUE;
  const double w = m_dW[dir];
  if (!IsSet(w) || n < 0 || !IsSet(l) || !IsSet(la) || !IsSet(lb)) return;
  // Sorting the overhangs makes the result independent of which side is longer; the longer one
  // gives the cantilever moment.
  const double a = std::max(la, lb);
  const double c = std::min(la, lb);
  const double km = Fraction(j->GetMmaxBunsi(n), j->GetMmaxBunbo(n));
  const bool overhang = j->m_bHaridasi != 0;
  const double cantilever = R45(std::fabs(w * a * a / 2.0), 0.01);
  if (n == 0) {
    m_dM1[dir] = cantilever;
  } else if (n == 1 && overhang) {
    m_dM1[dir] =
        R45(std::fabs(km / (l * l) * w * ((l + a) * (l + a) - c * c) * ((l - a) * (l - a) - c * c)), 0.01);
    m_dM2[dir] = cantilever;
  } else if (n == 1) {
    // A single span without overhang is a simple beam, w * l² / 8, and does not use the
    // coefficient from the conditions.
    m_dM1[dir] = R45(std::fabs(0.125 * w * l * l), 0.01);
  } else {
    m_dM1[dir] = R45(std::fabs(km * w * l * l), 0.01);
    if (overhang) m_dM2[dir] = cantilever;
  }
}

// The shear is taken at the distance x from the support, so w * x comes off the value at the
// support. With w = 10, l = 2, both overhangs 0.5, a coefficient of 1/2 and x = 0.1, S1 is 10 - 1
// = 9 and S2 is 5 - 1 = 4.
void CHanResMV::CalcSendan(int dir, CHanJoukenFrm* j, int n, double l, double la, double lb, double b, double h) {
  switch (j->m_nSendanIti) {
    case 0:
      m_dX = j->m_dSendanX;
      break;
    case 1:
      // Half of b, turned from mm into m: b = 200 gives 0.1. Both directions share m_dX, and Smax
      // passes the same b and h for each.
      m_dX = IsSet(b) ? R45(b / 2.0 / 1000.0, 0.001) : NO_VALUE;
      break;
    case 2:
      m_dX = IsSet(b) && IsSet(h) ? R45((b / 2.0 + h / 2.0) / 1000.0, 0.001) : NO_VALUE;
      break;
    default:
      break;
  }
  m_dS1[dir] = m_dS2[dir] = NO_VALUE;
  const double w = m_dW[dir];
  const double x = m_dX;
  if (!IsSet(w) || !IsSet(x) || n < 0 || !IsSet(l) || !IsSet(la) || !IsSet(lb)) return;
  const double a = std::max(la, lb);
  const double c = std::min(la, lb);
  const double ks = Fraction(j->GetSmaxBunsi(n), j->GetSmaxBunbo(n));
  const bool overhang = j->m_bHaridasi != 0;
  // The overhang carries no shear beyond its end.
  const double cantilever = x < a ? R45(w * a - w * x, 0.01) : 0.0;
  if (n == 0) {
    m_dS1[dir] = cantilever;
  } else if (n == 1 && overhang) {
    m_dS1[dir] = R45(ks / l * w * (l * l + a * a - c * c) - w * x, 0.01);
    m_dS2[dir] = cantilever;
  } else if (n == 1) {
    m_dS1[dir] = R45(0.5 * w * l - w * x, 0.01);
  } else {
    m_dS1[dir] = R45(ks * w * l - w * x, 0.01);
    if (overhang) m_dS2[dir] = cantilever;
  }
}

void CHanResMV::Governing(double (&part1)[2], double (&part2)[2], double (&max)[2], double (&dash)[2],
                          double (&design)[2], CHanJoukenFrm* j, bool common, const bool (&idle)[2]) {
  for (int dir = 0; dir < 2; ++dir) {
    max[dir] = NO_VALUE;
    if (IsSet(part1[dir])) max[dir] = std::fabs(part1[dir]);
    // Only magnitudes count. A second part can win over an unset first one only if NO_VALUE sorts
    // below real forces.
    if (IsSet(part2[dir]) && std::fabs(part2[dir]) > max[dir]) max[dir] = std::fabs(part2[dir]);
  }
  // A direction without forces has none of its own to take part in the
  // common maximum; checked on its own, it carries nothing.
  for (int dir = 0; dir < 2; ++dir)
    if (idle[dir]) max[dir] = common ? max[1 - dir] : 0.0;
  // Maxima of 3.75 and 5 become 5 for both directions.
  if (common) {
    if (max[1] > max[0]) max[0] = max[1];
    max[1] = max[0];
  }
  Unset(dash);
  Unset(design);
  if (!j->IsCalcSeinou()) return;
  const double gf = j->m_Anzen.m_dGammaF;
  const double ga = j->m_Anzen.m_dGammaA;
  for (int dir = 0; dir < 2; ++dir) {
    // The common maxima are equal by now, so the values of direction 0 serve for both, unset ones
    // included.
    if (common && dir == 1) {
      dash[1] = dash[0];
      design[1] = design[0];
      break;
    }
    if (!IsSet(max[dir]) || !IsSet(gf) || !IsSet(ga)) continue;
    // The second product starts from the rounded first one. A maximum of 3.37 with factors 1.25
    // and 1.3 gives 4.21 and then 5.47, where unrounded steps would give 5.48.
    dash[dir] = R45(max[dir] * gf, 0.01);
    design[dir] = R45(dash[dir] * ga, 0.01);
  }
}

void CHanResMV::Mmax(CHanJoukenFrm* j, CHanResFrame* g, bool common) {
  if (!j || !g) return;
  for (int dir = 0; dir < 2; ++dir)
    CalcMoment(dir, j, g->GetSpan(dir), g->m_dSpan[dir], g->Getla(dir), g->Getlb(dir));
  const bool idle[2] = {IsIdle(*g, 0), IsIdle(*g, 1)};
  Governing(m_dM1, m_dM2, m_dMmax, m_dMDash, m_dMd, j, common, idle);
}

void CHanResMV::Smax(CHanJoukenFrm* j, CHanResFrame* g, bool common) {
  if (!j || !g) return;
  for (int dir = 0; dir < 2; ++dir)
    CalcSendan(dir, j, g->GetSpan(dir), g->m_dSpan[dir], g->Getla(dir), g->Getlb(dir), g->Get_b(), g->Get_h());
  const bool idle[2] = {IsIdle(*g, 0), IsIdle(*g, 1)};
  Governing(m_dS1, m_dS2, m_dSmax, m_dVDash, m_dVd, j, common, idle);
}

bool CHanResMV::IsMmaxSmax() const {
  return IsSet(m_dMmax[0]) && IsSet(m_dMmax[1]) && IsSet(m_dSmax[0]) && IsSet(m_dSmax[1]);
}

// ---- Ground, bearing and plate ----

void CHanResJiban::InitData() {
  m_dQ = m_dA = NO_VALUE;
  m_nJudge = 0;
}

void CHanResJiban::Calc(double To, CHanResFrame* g) {
  InitData();
  // A check that is switched off counts as passed; InitData alone leaves the judgement at 0.
  m_nJudge = 1;
  if (!g || g->m_bJiban == 0) return;
  m_dA = g->CalcJibanA();
  // No area to bear on, or nothing to judge against, fails the check.
  m_dQ = IsSet(To) && IsSet(m_dA) && m_dA > 0.0 ? RUp(To / m_dA, 1.0) : NO_VALUE;
  // The pressure was rounded up to a whole number first: 100 over 0.7 is 142.86 and is judged as
  // 143.
  m_nJudge = AtMost(m_dQ, g->m_dQa) ? 1 : 0;
}

void CHanResSiatu::InitData() {
  m_dSigmaB = m_dSigmaBa = m_dSigmaBa1 = m_dSigmaBa2 = m_dA = m_dAa = NO_VALUE;
  m_nJudge = 0;
}

void CHanResSiatu::Calc(double To, CHanJoukenFrm* j, CHanResFrame* g) {
  InitData();
  m_nJudge = 1;
  if (!j || !g || g->m_bSiatu == 0) return;
  const double ck = j->GetKijun_ck();
  m_dA = g->CalcSiatuA();
  m_dAa = g->CalcSiatuAa();
  if (IsSet(m_dA) && IsSet(m_dAa) && m_dAa > 0.0 && IsSet(ck)) {
    // The allowable grows with the ratio of the areas until the cap of 0.5 * ck takes over at a
    // ratio of 5. With ck = 24, a ratio of 4 gives 10.8, while a ratio of 6 gives 13.2 and is held
    // at 12.
    m_dSigmaBa1 = R45((0.05 * m_dA / m_dAa + 0.25) * ck, 0.01);
    m_dSigmaBa2 = R45(0.5 * ck, 0.01);
    m_dSigmaBa = m_dSigmaBa1 >= m_dSigmaBa2 ? m_dSigmaBa2 : m_dSigmaBa1;
    // The factor 1000 turns kN into N, so the stress comes out in N/mm².
    if (IsSet(To)) m_dSigmaB = R45(To * 1000.0 / m_dAa, 0.01);
  }
  m_nJudge = AtMost(m_dSigmaB, m_dSigmaBa) ? 1 : 0;
}

void CHanResPlate::InitData() { m_dN = m_dM = m_dT = NO_VALUE; }

void CHanResPlate::Calc(double To, CHanResFrame* g) {
  InitData();
  if (!g || g->m_bPlate == 0 || !IsSet(To)) return;
  m_dN = R45(To * 1000.0 / 2.0, 1.0);
  if (IsSet(g->m_dPlateD1)) m_dM = R45(m_dN * g->m_dPlateD1 / 4.0, 1.0);
  const double u = g->m_dPlateU;
  const double sa = g->m_dPlateSigma;
  // The thickness solves M = sigma * u * t² / 6 for t, and the tests keep the divisor and the root
  // valid. To = 100 gives N = 50000; D1 = 40 then gives M = 500000, and u = 100 with sigma = 140
  // gives 14.64, rounded up to 14.7.
  if (IsSet(m_dM) && IsSet(u) && IsSet(sa) && u * sa > 0.0 && m_dM >= 0.0)
    m_dT = RUp(std::sqrt(6.0 * m_dM / (u * sa)), 0.1);
}
