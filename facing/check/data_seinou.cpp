/*
 * Works out ultimate bending and shear capacities of facing members and the ratio of factored
 * demand to each. Calc_pb comes first, because the web limit, Calc_Mud and Calc_Vyd read the
 * design strengths it stores; Calc_p must likewise precede Calc_Mud and Calc_Vyd, which read its
 * steel ratios. Results come in pairs: the Waku and Rtf overloads give both entries the same
 * value, while the Daik overloads work out two different sections. Missing input travels on as
 * NO_VALUE. Some early returns leave fields as they were, so InitData belongs before a record is
 * reused.
 */
#include "facing/check/data_seinou.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "facing/check/frame_math.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_res_daik.h"
#include "facing/check/han_res_rtf.h"
#include "facing/check/han_res_waku.h"
#include "facing/products/data_daik_yoko_syousa.h"

using namespace talverd::frame;

namespace {

// NO_VALUE is an ordinary double, so arithmetic on it would yield a number that no longer reads as
// unset. Formulas with several inputs therefore test them here first.
bool All(std::initializer_list<double> values) {
  for (double v : values)
    if (!IsSet(v)) return false;
  return true;
}

// a / b when both are set and b is not zero.
double Div(double a, double b) { return IsSet(a) && IsSet(b) && b != 0.0 ? a / b : NO_VALUE; }

}  // namespace

// ---- Range values ----

void CDataSeinouJudge::InitData() {
  m_dAlpha = m_dEcu = m_dFcd = m_dFyd = m_dPb = m_dFwcd = m_dVwcd = NO_VALUE;
}

// Alpha and ecu are stored unlimited; the limits are applied in the getters. For fck 24 the
// formulas give 0.784 and 0.00437, which Get_alpha and Get_ecu bring to 0.68 and 0.0035. Div may
// hand NO_VALUE to R45 here, so the code counts on R45 passing it through.
void CDataSeinouJudge::Calc_pb(const CHanJoukenFrm* j) {
  if (!j) return;
  const double fck = j->m_Tokusei.m_dFck;
  const double fyk = j->m_Tokusei.m_dFyk;
  const double es = j->m_Tokusei.m_dEs;
  m_dAlpha = IsSet(fck) ? R45(0.88 - 0.004 * fck, 0.01) : NO_VALUE;
  m_dEcu = IsSet(fck) ? R45((155.0 - fck) / 30000.0, 0.0001) : NO_VALUE;
  m_dFcd = IsSet(fck) ? R45(Div(fck, j->m_Anzen.m_dGammaC), 0.01) : NO_VALUE;
  m_dFyd = IsSet(fyk) ? R45(Div(fyk, j->m_Anzen.m_dGammaS), 1.0) : NO_VALUE;
  m_dPb = NO_VALUE;
  const double ecu = Get_ecu();
  // Alpha needs no test of its own, because m_dFcd depends on the same fck. The factor 1000 brings
  // es to the unit of fyd: with ecu 0.0035, fyd 345 and es 200, the strain term is 0.0035 /
  // (0.0035 + 0.001725), about 0.67.
  if (All({ecu, m_dFyd, es, m_dFcd}) && es != 0.0 && m_dFyd != 0.0)
    m_dPb = R45(ecu / (ecu + m_dFyd / (1000.0 * es)) * Get_alpha() * m_dFcd / m_dFyd, 0.00001);
}

// Shared by both section types, which differ only in where width and depth come from. Without
// stirrups nothing is written. The 9.8 limit in Get_fwcd takes hold once fcd passes about 61.5,
// since 1.25 times its root then exceeds 9.8.
void CDataSeinouJudge::Vwcd(const CHanJoukenFrm* j, const CDataStirrup& stirrup, double b, double d) {
  if (!j || stirrup.m_bUse == 0) return;
  m_dFwcd = IsSet(m_dFcd) && m_dFcd >= 0.0 ? R45(1.25 * std::sqrt(m_dFcd), 0.01) : NO_VALUE;
  const double g = j->m_Anzen.m_dGammaBVwcd;
  m_dVwcd = All({m_dFwcd, b, d, g}) ? R45(Div(Get_fwcd() * b * d, 1000.0 * g), 0.01) : NO_VALUE;
}

void CDataSeinouJudge::Calc_Vwcd(const CHanJoukenFrm* j, const CDataWaku* section) {
  if (section) Vwcd(j, section->m_Stirrup, section->m_dB, section->m_dD);
}

void CDataSeinouJudge::Calc_Vwcd(const CHanJoukenFrm* j, const CDataRtf* section) {
  if (section) Vwcd(j, section->m_Stirrup, section->m_dYukouHaba, section->m_dYukouTaka);
}

double CDataSeinouJudge::Get_alpha() const { return IsSet(m_dAlpha) ? std::min(m_dAlpha, 0.68) : NO_VALUE; }

double CDataSeinouJudge::Get_ecu() const { return IsSet(m_dEcu) ? std::clamp(m_dEcu, 0.0025, 0.0035) : NO_VALUE; }

double CDataSeinouJudge::Get_fwcd() const { return IsSet(m_dFwcd) ? std::min(m_dFwcd, 9.8) : NO_VALUE; }

double CDataSeinouJudge::Get_075pb() const { return IsSet(m_dPb) ? R45(0.75 * m_dPb, 0.00001) : NO_VALUE; }

// ---- Bending ----

void CDataSyukyokuM::InitData() {
  for (double* v : {m_dP, m_dBeta, m_dMu, m_dMud, m_dSyousaMud}) v[0] = v[1] = NO_VALUE;
  m_dK1 = m_dBeta2 = m_dN = m_dK = m_dMc = m_dMs = NO_VALUE;
}

void CDataSyukyokuM::Calc_p(const CHanResWaku* g, double As) {
  if (!g) return;
  m_dP[0] = m_dP[1] = R45(Div(As, g->Get_b() * g->Get_d()), 0.00001);
}

void CDataSyukyokuM::Calc_p(const CHanResRtf* g, double As) {
  if (!g) return;
  m_dP[0] = m_dP[1] = R45(Div(As, g->Get_b() * g->Get_d()), 0.00001);
}

// The same steel area and depth are set against two widths. As 400 with d 200 gives 0.01 for a
// width b of 200 and 0.0125 for a width bd of 160.
void CDataSyukyokuM::Calc_p(const CHanResDaik* g, double As) {
  if (!g) return;
  m_dP[0] = R45(Div(As, g->Get_b() * g->Get_d()), 0.00001);
  const double bd = g->Get_bd();
  m_dP[1] = IsSet(bd) ? R45(Div(As, bd * g->Get_d()), 0.00001) : NO_VALUE;
}

// The limit governs for fck below 50, where 1 - 0.003 fck is above 0.85.
double CDataSyukyokuM::Get_k1() const { return IsSet(m_dK1) ? std::min(m_dK1, 0.85) : NO_VALUE; }

// Fills entry 0 only; the callers copy it to entry 1 or work that out themselves. m_dP[0] must
// already be there from Calc_p.
void CDataSyukyokuM::Rectangle(const CHanJoukenFrm* j, double b, double d, const CDataSeinouJudge* judge,
                               double Md) {
  if (!j || !judge) return;
  const double fck = j->m_Tokusei.m_dFck;
  const double ecu = judge->Get_ecu();
  m_dBeta[0] = IsSet(ecu) ? R45(0.52 + 80.0 * ecu, 0.1) : NO_VALUE;
  m_dK1 = IsSet(fck) ? R45(1.0 - 0.003 * fck, 0.01) : NO_VALUE;
  m_dBeta2 = IsSet(m_dBeta[0]) ? R45(m_dBeta[0] / 2.0, 0.1) : NO_VALUE;
  const double p = m_dP[0];
  const double fyd = judge->m_dFyd;
  const double fcd = judge->m_dFcd;
  // Cleared first, so that a missing input leaves these unset instead of showing the previous
  // section's result.
  m_dMu[0] = m_dMud[0] = m_dSyousaMud[0] = NO_VALUE;
  // With stresses in N/mm2 and lengths in mm, the division by 1000000 gives kN·m. For b and d 200,
  // p 0.01, fyd 300, fcd 20, beta 0.8, k1 0.85 and beta2 0.4, the bracket is 1 - 0.588 x 0.15 =
  // 0.912 and Mu is 21.88.
  if (All({b, d, p, fyd, fcd, m_dBeta[0], m_dK1, m_dBeta2}) && fcd != 0.0 && m_dBeta[0] != 0.0)
    m_dMu[0] = R45(b * d * d * p * fyd * (1.0 - m_dBeta2 / (Get_k1() * m_dBeta[0]) * p * fyd / fcd) / 1000000.0,
                   0.01);
  m_dMud[0] = R45(Div(m_dMu[0], j->m_Anzen.m_dGammaBMud), 0.01);
  const double gi = j->m_Anzen.m_dGammaI;
  // A ratio above 1 means that the factored moment exceeds the capacity: gi 1.0 and Md 12 against
  // Mud 20 give 0.60.
  if (All({gi, Md})) m_dSyousaMud[0] = RUp(Div(gi * Md, m_dMud[0]), 0.01);
}

void CDataSyukyokuM::Calc_Mud(const CHanJoukenFrm* j, const CHanResWaku* g, const CDataSeinouJudge* judge,
                              double Md) {
  if (!g) return;
  Rectangle(j, g->Get_b(), g->Get_d(), judge, Md);
  m_dBeta[1] = m_dBeta[0];
  m_dMu[1] = m_dMu[0];
  m_dMud[1] = m_dMud[0];
  m_dSyousaMud[1] = m_dSyousaMud[0];
}

void CDataSyukyokuM::Calc_Mud(const CHanJoukenFrm* j, const CHanResRtf* g, const CDataSeinouJudge* judge,
                              double Md) {
  if (!g) return;
  Rectangle(j, g->Get_b(), g->Get_d(), judge, Md);
  m_dBeta[1] = m_dBeta[0];
  m_dMu[1] = m_dMu[0];
  m_dMud[1] = m_dMud[0];
  m_dSyousaMud[1] = m_dSyousaMud[0];
}

// Entry 0 is treated as a plain rectangle under Md0. Entry 1 takes Md1 and an elastic calculation:
// the neutral axis ratio k comes from the cubic equation, and the capacity is the smaller of the
// concrete and steel moments.
void CDataSyukyokuM::Calc_Mud(const CHanJoukenFrm* j, const CHanResDaik* g, const CDataSeinouJudge* judge,
                              CDataDaikYokoSyousa* cubic, double Md0, double Md1) {
  if (!j || !g || !judge || !cubic) return;
  Rectangle(j, g->Get_b(), g->Get_d(), judge, Md0);
  const double bd = g->Get_bd();
  const double d = g->Get_d();
  const double beta = R45(Div(g->Get_b2(), bd), 0.001);
  m_dBeta[1] = beta;
  const double es = j->m_Tokusei.m_dEs;
  const double ec = j->m_Tokusei.m_dEc;
  m_dN = R45(Div(es, ec), 0.001);
  m_dK = NO_VALUE;
  if (All({m_dN, m_dP[1], beta})) m_dK = R45(cubic->CalcK_byQubicEquation(m_dN, m_dP[1], beta), 0.01);
  // Without a root in (0, 1) the horizontal member has no bending capacity.
  if (!IsSet(m_dK) || !All({bd, d, judge->m_dFcd, judge->m_dFyd})) return;
  const double k = m_dK;
  // Shape term shared by both moments. With beta 1 it shrinks to 2(3 - k), and Mc becomes half of
  // fcd k bd d² times (1 - k/3), the triangular stress block of a rectangle.
  const double s = 2.0 * beta * (3.0 - k) + (1.0 - beta) * k * (2.0 - k);
  m_dMc = R45(judge->m_dFcd * k * bd * d * d * s / 12.0 / 1000000.0, 0.01);
  // This is Mc with fcd replaced by fyd k / (n (1 - k)), the concrete stress at which the steel
  // reaches fyd. Should k round to 1, the divisor is zero and Div returns NO_VALUE.
  m_dMs = R45(Div(k * k * judge->m_dFyd * bd * d * d * s, 12.0 * m_dN * (1.0 - k) * 1000000.0), 0.01);
  if (!IsSet(m_dMc) || !IsSet(m_dMs)) return;
  m_dMu[1] = m_dMc < m_dMs ? m_dMc : m_dMs;
  m_dMud[1] = R45(Div(m_dMu[1], j->m_Anzen.m_dGammaBMud), 0.01);
  const double gi = j->m_Anzen.m_dGammaI;
  if (All({gi, Md1})) m_dSyousaMud[1] = RUp(Div(gi * Md1, m_dMud[1]), 0.01);
}

// ---- Shear ----

void CDataSyukyokuV::InitData() {
  for (double* v : {m_dBetaP, m_dVcd, m_dVyd, m_dSyousaVyd}) v[0] = v[1] = NO_VALUE;
  m_dFvcd = m_dBetaD = m_dBetaN = m_dFwyd = m_dZ = m_dVsd = NO_VALUE;
}

double CDataSyukyokuV::Get_fvcd() const { return IsSet(m_dFvcd) ? std::min(m_dFvcd, 0.72) : NO_VALUE; }
// The limit governs for d below about 198 mm, since 1.5 to the fourth power is 5.06.
double CDataSyukyokuV::Get_betaD() const { return IsSet(m_dBetaD) ? std::min(m_dBetaD, 1.5) : NO_VALUE; }
double CDataSyukyokuV::Get_betaP(int i) const {
  const double v = Get_betaPReal(i);
  return IsSet(v) ? std::min(v, 1.5) : NO_VALUE;
}

// Prepares the factors that Vcd multiplies, so it has to run before any call of Vcd.
void CDataSyukyokuV::Concrete(double fcd, double d, const CDataSyukyokuM* m) {
  m_dFvcd = IsSet(fcd) && fcd >= 0.0 ? R45(0.2 * std::pow(fcd, 0.3333333333333333), 0.01) : NO_VALUE;
  m_dBetaD = IsSet(d) && d > 0.0 ? R45(std::pow(1000.0 / d, 0.25), 0.01) : NO_VALUE;
  for (int i = 0; i < 2; ++i) {
    const double p = m->m_dP[i];
    m_dBetaP[i] = IsSet(p) && p >= 0.0 ? R45(std::pow(100.0 * p, 0.3333333333333333), 0.01) : NO_VALUE;
  }
  m_dBetaN = 1.0;
}

double CDataSyukyokuV::Vcd(const CHanJoukenFrm* j, int i, double b, double d) const {
  if (!All({Get_betaD(), Get_betaP(i), Get_fvcd(), b, d})) return NO_VALUE;
  return R45(Div(Get_betaD() * Get_betaP(i) * m_dBetaN * Get_fvcd() * b * d, j->m_Anzen.m_dGammaBVcd * 1000.0), 0.01);
}

// Returns the stirrup spacing used, or NO_VALUE when the section has no stirrups.
double CDataSyukyokuV::Rectangle(const CHanJoukenFrm* j, double fcd, double b, double d, const CDataStirrup& stirrup,
                                 const CDataSyukyokuM* m, double Vd, double Aw, bool adjust, double step) {
  Concrete(fcd, d, m);
  m_dVcd[0] = Vcd(j, 0, b, d);
  const double gi = j->m_Anzen.m_dGammaI;
  const double gsd = j->m_Anzen.m_dGammaBVsd;
  double s = NO_VALUE;
  if (stirrup.m_bUse != 0) {
    m_dFwyd = IsSet(j->m_Tokusei.m_dFwyk) ? R45(Div(j->m_Tokusei.m_dFwyk, j->m_Anzen.m_dGammaS), 1.0) : NO_VALUE;
    m_dZ = IsSet(d) ? R45(d / 1.15, 0.1) : NO_VALUE;
    if (adjust && All({gi, Vd, m_dVcd[0]}) && gi * Vd > m_dVcd[0]) {
      // Solves the Vsd formula below for the spacing that just covers the shear the concrete
      // cannot carry. With Aw 100, fwyd 300, z 200, gsd 1.0 and a shortfall of 20 kN, s is 6000000
      // / 20000 = 300. Vsd is then worked out from the adjusted spacing, not from this one.
      s = All({Aw, m_dFwyd, m_dZ, gsd}) ? R45(Div(Aw * m_dFwyd * m_dZ, (gi * Vd - m_dVcd[0]) * gsd * 1000.0), 1.0)
                                       : NO_VALUE;
      if (IsSet(s)) s = stirrup.AdjustKankaku(s, step);
    } else {
      s = stirrup.m_dKankakuMax;
    }
    m_dVsd = All({Aw, m_dFwyd, s, m_dZ, gsd}) && s > 0.0 ? R45(Div(Aw * m_dFwyd / s * m_dZ, gsd * 1000.0), 0.01)
                                                          : NO_VALUE;
  } else {
    // Zero rather than NO_VALUE, so that the sum below still yields the concrete's share alone.
    m_dVsd = 0.0;
  }
  m_dVyd[0] = IsSet(m_dVcd[0]) && IsSet(m_dVsd) ? m_dVcd[0] + m_dVsd : NO_VALUE;
  m_dSyousaVyd[0] = All({gi, Vd}) ? RUp(Div(gi * Vd, m_dVyd[0]), 0.01) : NO_VALUE;
  m_dBetaP[1] = m_dBetaP[0];
  m_dVcd[1] = m_dVcd[0];
  m_dVyd[1] = m_dVyd[0];
  m_dSyousaVyd[1] = m_dSyousaVyd[0];
  return s;
}

double CDataSyukyokuV::Calc_Vyd(const CHanJoukenFrm* j, const CHanResWaku* g, const CDataSeinouJudge* judge,
                                const CDataSyukyokuM* m, double Vd, double Aw, double step) {
  if (!j || !g || !m || !judge) return NO_VALUE;
  return Rectangle(j, judge->m_dFcd, g->Get_b(), g->Get_d(), *g->GetStirrup(), m, Vd, Aw, true, step);
}

// Spacing is not fitted to the demand here: with adjust false, stirrups are taken at their maximum
// spacing.
double CDataSyukyokuV::Calc_Vyd(const CHanJoukenFrm* j, const CHanResRtf* g, const CDataSeinouJudge* judge,
                                const CDataSyukyokuM* m, double Vd, double Aw) {
  if (!j || !g || !m || !judge) return NO_VALUE;
  return Rectangle(j, judge->m_dFcd, g->Get_b(), g->Get_d(), *g->GetStirrup(), m, Vd, Aw, false, 0.0);
}

void CDataSyukyokuV::Calc_Vyd(const CHanJoukenFrm* j, const CHanResDaik* g, const CDataSeinouJudge* judge,
                              const CDataSyukyokuM* m, double Vd0, double Vd1) {
  if (!j || !g || !m || !judge) return;
  const double d = g->Get_d();
  Concrete(judge->m_dFcd, d, m);
  m_dVsd = 0.0;
  const double gi = j->m_Anzen.m_dGammaI;
  m_dVcd[0] = Vcd(j, 0, g->Get_b(), d);
  m_dVyd[0] = m_dVcd[0];
  m_dSyousaVyd[0] = All({gi, Vd0}) ? RUp(Div(gi * Vd0, m_dVyd[0]), 0.01) : NO_VALUE;
  const double b1 = g->Get_b1();
  const double b2 = g->Get_b2();
  // The second section's web tapers, so its mean width is used: b1 200 and b2 160 count as 180. No
  // stirrups are considered for either section, which makes Vyd equal to Vcd.
  m_dVcd[1] = IsSet(b1) && IsSet(b2) ? Vcd(j, 1, (b1 + b2) / 2.0, d) : NO_VALUE;
  m_dVyd[1] = m_dVcd[1];
  m_dSyousaVyd[1] = All({gi, Vd1}) ? RUp(Div(gi * Vd1, m_dVyd[1]), 0.01) : NO_VALUE;
}
