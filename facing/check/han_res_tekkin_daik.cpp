/*
 * Sizes the main bars of a trapezoid frame, checking the vertical and horizontal members with the
 * same bars. CalcLoop and CalcOne pass the object and CalcMaxHon to the shared count templates,
 * and the derived Calc judges the count in m_nHonsu. In the two-element arrays index 0 is the
 * vertical member and 1 the horizontal one, and both have to pass. Quantities that cannot be
 * formed hold NO_VALUE.
 */
#include "facing/check/han_res_tekkin_daik.h"

#include <algorithm>
#include <cmath>

#include "facing/archive_fields.h"
#include "facing/check/frame_math.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_res_daik.h"
#include "facing/check/han_res_mv.h"
#include "facing/check/han_res_waku.h"
#include "facing/products/han_db_waku.h"

using talverd::Field;
using namespace talverd::frame;

// ---- Base ----

CHanResTekkinDaik* CHanResTekkinDaik::CreateNewElement(int method) {
  if (method == 0) return new CHanResTekkinDaikSeinou;
  if (method == 1) return new CHanResTekkinDaikKyoyou;
  return new CHanResTekkinDaik;
}

// Resets bar and count only; the derived overrides clear the results as well.
void CHanResTekkinDaik::InitData(int bar) {
  m_nTekkin = bar;
  m_nHonsu = 0;
}

void CHanResTekkinDaik::InitKekkaData() {
  m_nJudge = 0;
  m_nHonsuMax = -1;
  m_dAs = m_dTugite = NO_VALUE;
}

void CHanResTekkinDaik::Copy(const CHanResTekkinDaik* other) {
  if (!other || other == this) return;
  CopyBarFields(*this, *other);
  m_nHonsuMax = other->m_nHonsuMax;
}

int CHanResTekkinDaik::Calc(CHanJouken*, CHanDBWaku*, CHanResDaik*, CHanResMV*, CDataSeinouJudge*) { return 0; }

void CHanResTekkinDaik::CalcMaxHon(const CHanDBWaku* db, const CHanResDaik* g) {
  // Stays -1 when an input is missing or a cover is too small.
  m_nHonsuMax = -1;
  const CDataTekkin* bar = GetTekkinRow(db, m_nTekkin);
  if (!bar || !g) return;
  const double phi = bar->m_dPhi;
  const double L = g->GetHaitiL(phi);
  const double D = g->m_dHakonukiD;
  const double cmin = g->m_dKaburiMin;
  for (double v : {phi, L, D, cmin, g->Get_b(), g->Get_h(), g->Get_d()})
    if (!IsSet(v)) return;
  // Keeps the division by the bar diameter valid.
  if (phi <= 0.0) return;
  // No minimum gap enters here; the room beside the void is divided by the diameter and rounded
  // down to an even number. With L = 500, D = 100 and phi = 18, 200 / 18 = 11.1 gives 10. Room for
  // less than two diameters gives 0.
  const double n = RDown((L - D) / 2.0 / phi, 2.0);
  if (!IsSet(n)) return;
  // Capped before the cast so that a huge quotient cannot overflow the int.
  int largest = n > 1000.0 ? 1000 : static_cast<int>(n);
  const int entered = g->m_Daik.m_nHonsu;
  // An entered count works as an upper limit, and only when it is positive.
  if (entered > 0 && largest > entered) largest = entered;
  if ((g->Get_b() - L) / 2.0 < cmin || g->Get_h() - (phi / 2.0 + g->Get_d()) < cmin) return;
  m_nHonsuMax = largest;
}

int CHanResTekkinDaik::CalcLoop(CHanJouken* j, CHanDBWaku* db, CHanResDaik* g, CHanResMV* mv,
                                CDataSeinouJudge* judge) {
  // The lambda gives the template access to the protected CalcMaxHon.
  return LargestThenCountLoop(*this, [&] { CalcMaxHon(db, g); }, j, db, g, mv, judge);
}

int CHanResTekkinDaik::CalcOne(CHanJouken* j, CHanDBWaku* db, CHanResDaik* g, CHanResMV* mv,
                               CDataSeinouJudge* judge) {
  return PresentCountCheck(*this, [&] { CalcMaxHon(db, g); }, j, db, g, mv, judge);
}

int CHanResTekkinDaik::Serialize(CArchive& ar, int /*version*/) {
  // The results are not stored and have to be calculated again after reading.
  Field(ar, m_nTekkin);
  Field(ar, m_nHonsu);
  return 1;
}

CString CHanResTekkinDaik::GetTekkinName(const CHanDBWaku* db) const { return TekkinRowName(db, m_nTekkin); }
double CHanResTekkinDaik::GetKei(const CHanDBWaku* db) const { return TekkinRowPhi(db, m_nTekkin); }

double CHanResTekkinDaik::GetKaburi(const CHanDBWaku* db, const CHanResDaik* g) const {
  const CDataTekkin* bar = GetTekkinRow(db, m_nTekkin);
  if (!bar || !g) return NO_VALUE;
  const double L = g->GetHaitiL(bar->m_dPhi);
  // Rounded down, so the cover is not overstated: b = 305 and L = 200 give 52.5 and thus 52.
  return IsSet(L) && IsSet(g->Get_b()) ? RDown((g->Get_b() - L) / 2.0, 1.0) : NO_VALUE;
}

// ---- Allowable stresses ----

void CHanResTekkinDaikKyoyou::InitData(int bar) {
  CHanResTekkinDaik::InitData(bar);
  InitKekkaData();
}

void CHanResTekkinDaikKyoyou::InitKekkaData() {
  CHanResTekkinDaik::InitKekkaData();
  // These arrays and the values below have no initializers in the class, so the constructor relies
  // on this method to fill them. A new result field has to be added here too.
  for (double* v : {m_dP, m_dK, m_dSigmaS, m_dSigmaC, m_dTau, m_dTauO}) v[0] = v[1] = NO_VALUE;
  m_dJ = m_dK2p = m_dBeta = m_dX = NO_VALUE;
  m_Syousa.Init();
}

void CHanResTekkinDaikKyoyou::Copy(const CHanResTekkinDaik* other) {
  CHanResTekkinDaik::Copy(other);
  // Makes the downcast valid; from a source of another method only the shared fields are taken.
  if (!other || other == this || !other->IsKyoyou()) return;
  const auto* o = static_cast<const CHanResTekkinDaikKyoyou*>(other);
  for (int i = 0; i < 2; ++i) {
    m_dP[i] = o->m_dP[i];
    m_dK[i] = o->m_dK[i];
    m_dSigmaS[i] = o->m_dSigmaS[i];
    m_dSigmaC[i] = o->m_dSigmaC[i];
    m_dTau[i] = o->m_dTau[i];
    m_dTauO[i] = o->m_dTauO[i];
  }
  m_dJ = o->m_dJ;
  m_dK2p = o->m_dK2p;
  m_dBeta = o->m_dBeta;
  m_dX = o->m_dX;
  // The base Copy leaves the cubic out, so it is carried over here.
  m_Syousa = o->m_Syousa;
}

int CHanResTekkinDaikKyoyou::Calc(CHanJouken* j, CHanDBWaku* db, CHanResDaik* g, CHanResMV* mv,
                                  CDataSeinouJudge* /*judge*/) {
  // An early return leaves the results of an earlier calculation in place.
  if (!j || !g || !mv || !mv->IsMmaxSmax() || m_nHonsu < 2) return 0;
  const CDataTekkin* bar = GetTekkinRow(db, m_nTekkin);
  if (!bar) return 0;
  const CDataOuryoku& oa = j->m_Daik.m_Ouryoku;
  const double n = 15.0;
  const double b = g->Get_b();
  const double b1 = g->Get_b1();
  const double b2 = g->Get_b2();
  const double d = g->Get_d();
  const double bd = g->Get_bd();
  const double M0 = mv->GetMmax(0) * 1000000.0;
  const double M1 = mv->GetMmax(1) * 1000000.0;
  const double S0 = mv->GetSmax(0) * 1000.0;
  const double S1 = mv->GetSmax(1) * 1000.0;
  m_dAs = R45(bar->m_dArea * 100.0 * m_nHonsu, 0.1);
  // The total bar perimeter, which carries the bond stress of both members.
  const double U = bar->m_dPerimeter * 10.0 * m_nHonsu;
  // Vertical member: a rectangle b × d.
  m_dP[0] = b * d > 0.0 ? R45(m_dAs / (b * d), 0.00001) : NO_VALUE;
  // For p = 0.02, np is 0.3, k = sqrt(0.69) - 0.3 = 0.53066, j = 0.823 and m_dK2p = 13.27. The
  // rounded values feed the stresses.
  const double np = IsSet(m_dP[0]) ? n * m_dP[0] : NO_VALUE;
  m_dK[0] = IsSet(np) ? R45(std::sqrt(2.0 * np + np * np) - np, 0.00001) : NO_VALUE;
  m_dJ = IsSet(m_dK[0]) ? R45(1.0 - m_dK[0] / 3.0, 0.001) : NO_VALUE;
  m_dK2p = IsSet(m_dK[0]) && m_dP[0] > 0.0 ? R45(m_dK[0] / (2.0 * m_dP[0]), 0.01) : NO_VALUE;
  // Horizontal member: the trapezoid, its neutral axis from the cubic.
  m_dP[1] = IsSet(bd) && bd * d > 0.0 ? R45(m_dAs / (bd * d), 0.00001) : NO_VALUE;
  // The ratio of the bottom width to the width bd; 1 means a rectangle.
  m_dBeta = IsSet(bd) && bd != 0.0 ? R45(b2 / bd, 0.001) : NO_VALUE;
  // Rounded to 0.01, far coarser than the vertical member's k, and m_dX and the horizontal
  // stresses are formed from this rounded value.
  m_dK[1] = IsSet(m_dP[1]) && IsSet(m_dBeta) ? R45(m_Syousa.CalcK_byQubicEquation(n, m_dP[1], m_dBeta), 0.01)
                                             : NO_VALUE;
  m_dX = IsSet(m_dK[1]) ? R45(d * m_dK[1], 0.01) : NO_VALUE;
  // Guards the divisors of the four stresses of the vertical member.
  const bool vertical = IsSet(m_dJ) && IsSet(m_dK2p) && m_dJ > 0.0 && m_dK2p > 0.0 && m_dAs > 0.0 && U > 0.0;
  m_dSigmaS[0] = vertical ? RUp(M0 / (m_dAs * m_dJ * d), 0.1) : NO_VALUE;
  m_dSigmaC[0] = vertical ? RUp(m_dSigmaS[0] / m_dK2p, 0.01) : NO_VALUE;
  m_dTau[0] = vertical ? RUp(S0 / (b * m_dJ * d), 0.001) : NO_VALUE;
  m_dTauO[0] = vertical ? RUp(S0 / (U * d * m_dJ), 0.01) : NO_VALUE;
  // Without a neutral axis the horizontal member has no stresses and fails
  // (nothing is formed from the missing value).
  m_dSigmaC[1] = m_dSigmaS[1] = m_dTau[1] = m_dTauO[1] = NO_VALUE;
  const double k1 = m_dK[1];
  const double x = m_dX;
  if (IsSet(k1) && IsSet(x) && k1 > 0.0 && U > 0.0) {
    const double beta = m_dBeta;
    // For beta = 1 this is 2 * (3 - k), and the stress below becomes 2M / (k * j * b * d * d) with
    // j = 1 - k / 3, the rectangular formula. That is a useful check after a change.
    const double s = 2.0 * beta * (3.0 - k1) + (1.0 - beta) * k1 * (2.0 - k1);
    m_dSigmaC[1] = RUp((12.0 / k1) * M1 / (bd * d * d) / s, 0.01);
    // Formed from the concrete stress already rounded up: with 5 and k = 0.4 it is 15 * 5 * 0.6 /
    // 0.4 = 112.5.
    m_dSigmaS[1] = IsSet(m_dSigmaC[1]) ? RUp(n * m_dSigmaC[1] * (1.0 - k1) / k1, 0.1) : NO_VALUE;
    const double w = bd - b1;
    // For w = 0 the expression reduces to S1 / (b1 * d).
    m_dTau[1] = RUp(x * (3.0 * b1 * d * x + w * x * x) * S1 /
                        ((3.0 * b1 * x * x * d + w * x * x * x * (1.0 - x / (2.0 * d))) * (b1 * d + w * x)),
                    0.001);
    // The lever arm of the trapezoid. With d = 200, x = 80, b1 = 200 and w = 40 it is 200 - 40 *
    // 2080 / 3080 = 172.99. As w approaches zero it tends to d - x / 3, but at zero itself the
    // division is avoided and the bond stress stays missing.
    const double z1 = w != 0.0 ? d - (x / 2.0) * (2.0 * b1 * d / w + x) / (3.0 * b1 * d / w + x) : NO_VALUE;
    m_dTauO[1] = IsSet(z1) ? RUp(S1 / (U * z1), 0.01) : NO_VALUE;
  }
  bool ok = true;
  // One failing stress in either member rejects the count.
  for (int i = 0; i < 2; ++i)
    if (!AtMost(m_dSigmaS[i], oa.m_dSigmaSa) || !AtMost(m_dSigmaC[i], oa.m_dSigmaCa) ||
        !AtMost(m_dTau[i], oa.m_dTauCa) || !AtMost(m_dTauO[i], oa.m_dTauOa))
      ok = false;
  // Depends on the bar and the allowable stresses only, and is set even when the count fails.
  m_dTugite = IsSet(oa.m_dSigmaSa) && IsSet(oa.m_dTauOa) && oa.m_dTauOa > 0.0
                  ? RUp(oa.m_dSigmaSa * bar->m_dPhi / (4.0 * oa.m_dTauOa), 1.0)
                  : NO_VALUE;
  return ok ? 1 : 0;
}

// ---- Limit states ----

void CHanResTekkinDaikSeinou::InitData(int bar) {
  CHanResTekkinDaik::InitData(bar);
  InitKekkaData();
}

void CHanResTekkinDaikSeinou::InitKekkaData() {
  CHanResTekkinDaik::InitKekkaData();
  InitSeinouKekka();
  // These have no initializers in the class either, so the constructor depends on this line.
  m_dC = m_dA1 = m_dA2 = m_dCDash = m_dCPhi = NO_VALUE;
}

void CHanResTekkinDaikSeinou::Copy(const CHanResTekkinDaik* other) {
  CHanResTekkinDaik::Copy(other);
  if (!other || other == this || !other->IsSeinou()) return;
  const auto* o = static_cast<const CHanResTekkinDaikSeinou*>(other);
  m_dC = o->m_dC;
  m_dA1 = o->m_dA1;
  m_dA2 = o->m_dA2;
  // Copies the results kept in the second base class, which the base Copy does not reach.
  CopySeinou(*o);
  m_dCDash = o->m_dCDash;
  m_dCPhi = o->m_dCPhi;
}

int CHanResTekkinDaikSeinou::IsJudge(const CHanResDaik* /*g*/, const CDataSeinouJudge* judge) const {
  // Both members have to pass the steel ratio, moment and shear checks.
  for (int i = 0; i < 2; ++i)
    if (!IsJudge_p(judge, i) || !IsJudge_Mud(judge, i) || !IsJudge_Vyd(judge, i)) return 0;
  return 1;
}

int CHanResTekkinDaikSeinou::Calc(CHanJouken* j, CHanDBWaku* db, CHanResDaik* g, CHanResMV* mv,
                                  CDataSeinouJudge* judge) {
  if (!j || !g || !mv || !judge || !mv->IsMmaxSmax() || m_nHonsu < 2) return 0;
  const CDataTekkin* bar = GetTekkinRow(db, m_nTekkin);
  if (!bar) return 0;
  const CHanJoukenDaik& c = j->m_Daik;
  const double phi = bar->m_dPhi;
  const double L = g->GetHaitiL(phi);
  m_dAs = R45(bar->m_dArea * 100.0 * m_nHonsu, 0.1);
  // The cover beyond the main bar: h = 250, d = 212 and phi = 16 give 250 - 220 = 30.
  m_dC = R45(g->Get_h() - (phi / 2.0 + g->Get_d()), 1.0);
  // The bar count does not enter: L = 202 and phi = 16 give 186 between the outer bar centres and
  // 170 clear.
  m_dA1 = IsSet(L) ? R45(L - phi, 1.0) : NO_VALUE;
  m_dA2 = IsSet(m_dA1) ? R45(m_dA1 - phi, 1.0) : NO_VALUE;
  // m_M has to hold the steel ratio and the moment results before the shear calculation receives
  // it.
  m_M.Calc_p(g, m_dAs);
  m_M.Calc_Mud(&c, g, judge, &m_Syousa, mv->GetMd(0), mv->GetMd(1));
  m_V.Calc_Vyd(&c, g, judge, &m_M, mv->GetVd(0), mv->GetVd(1));
  m_nJudge = IsJudge(g, judge);
  // The smaller of the cover and half the clear distance: min(30, 85) = 30, and 30 / 16 = 1.875
  // goes into the lap length. This is worked out even if the judgement failed.
  m_dCDash = IsSet(m_dC) && IsSet(m_dA2) ? R45(std::min(m_dC, m_dA2 / 2.0), 1.0) : NO_VALUE;
  m_dCPhi = IsSet(m_dCDash) ? R45(m_dCDash / phi, 0.001) : NO_VALUE;
  m_dTugite = LapOf(c.m_Tokusei.m_dFck, c.m_Anzen.m_dGammaC, judge->m_dFyd, phi, m_dCPhi);
  return m_nJudge;
}
