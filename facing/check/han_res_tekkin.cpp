/*
 * Sizes the main bars and stirrups of a frame section for one bar size. CalcLoop and CalcOne hand
 * the object and its CalcMaxHon to shared templates, which work with the count in m_nHonsu; the
 * derived Calc judges that count and returns 1 or 0. Quantities that cannot be formed hold
 * NO_VALUE, and the later steps test for it before using them. The allowable-stress class places
 * stirrups only once the concrete's shear limit is exceeded, while the limit-state class places
 * them whenever the section uses them.
 */
#include "facing/check/han_res_tekkin.h"

#include <algorithm>
#include <cmath>

#include "facing/archive_fields.h"
#include "facing/check/frame_math.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_res_mv.h"
#include "facing/check/han_res_waku.h"
#include "facing/products/han_db_waku.h"

using talverd::Field;
using namespace talverd::frame;

// ---- Base ----

CHanResTekkin* CHanResTekkin::CreateNewElement(int method) {
  if (method == 0) return new CHanResTekkinSeinou;
  if (method == 1) return new CHanResTekkinKyoyou;
  return new CHanResTekkin;
}

// Resets the arrangement only. The derived overrides go on to clear the results through
// InitKekkaData.
void CHanResTekkin::InitData(int bar) {
  m_nTekkin = bar;
  m_nHonsu = 0;
  m_nStirrup = -1;
  m_nStirrupHonsu = -1;
}

void CHanResTekkin::InitKekkaData() {
  m_nJudge = 0;
  m_nHonsuMax = -1;
  m_dAs = m_dAw = NO_VALUE;
  m_bStirrup = 0;
  // Starts as fitting; IsInStarrap clears it when a cover is too small or a bar is unknown.
  m_bStirrupIn = 1;
  m_dKankakuNeed = m_dKankaku = m_dTugite = NO_VALUE;
}

void CHanResTekkin::Copy(const CHanResTekkin* other) {
  if (!other || other == this) return;
  CopyBarFields(*this, *other);
  CopyStirrupFields(*this, *other);
  m_nHonsuMax = other->m_nHonsuMax;
  m_bStirrupIn = other->m_bStirrupIn;
  m_dKankakuNeed = other->m_dKankakuNeed;
}

int CHanResTekkin::Calc(CHanJouken*, CHanDBWaku*, CHanResWaku*, CHanResMV*, CDataSeinouJudge*) { return 0; }

void CHanResTekkin::CalcMaxHon(const CHanDBWaku* db, const CHanResWaku* g) {
  // Stays -1 unless every input is present and both covers suffice.
  m_nHonsuMax = -1;
  const CDataTekkin* bar = GetTekkinRow(db, m_nTekkin);
  if (!bar || !g) return;
  const double phi = bar->m_dPhi;
  const double L = g->GetHaitiL(phi);
  const double D = g->m_dHakonukiD;
  const double smin = g->m_dAkiMin;
  const double cmin = g->m_dKaburiMin;
  const double b = g->Get_b();
  const double h = g->Get_h();
  const double d = g->Get_d();
  for (double v : {phi, L, D, smin, cmin, b, h, d})
    if (!IsSet(v)) return;
  // Keeps the divisor of the next step positive.
  if (phi + smin <= 0.0) return;
  // Each side of the void has room (L - D) / 2, and the doubling comes before the rounding. With L
  // = 500, D = 100, phi = 20 and smin = 30 it is 2 * (180 / 50 + 1) = 9.2, so 9 bars.
  const double n = RDown(2.0 * (((L - D) / 2.0 - phi) / (phi + smin) + 1.0), 1.0);
  if (!IsSet(n) || n < 1.0) return;
  // The cap comes before the cast, so a huge quotient cannot overflow the int.
  int nmax = n > 1000.0 ? 1000 : static_cast<int>(n);
  const int entered = g->m_Waku.m_nHonsuMax;
  // An entered maximum can only lower the count; zero or a negative value sets no limit.
  if (entered > 0 && nmax > entered) nmax = entered;
  // Both covers are independent of the count, so one that is too small rules out the bar size
  // altogether.
  if (nmax < 1 || (b - L) / 2.0 < cmin || h - (phi / 2.0 + d) < cmin) return;
  m_nHonsuMax = nmax;
}

bool CHanResTekkin::IsInStarrap(const CHanDBWaku* db, const CHanResWaku* g) {
  m_bStirrupIn = 1;
  const CDataTekkin* bar = GetTekkinRow(db, m_nTekkin);
  const CDataTekkin* st = GetTekkinRow(db, m_nStirrup);
  // An unknown main or stirrup bar counts as not fitting, so a true result also tells the caller
  // that both table rows exist.
  if (!bar || !st || !g) {
    m_bStirrupIn = 0;
    return false;
  }
  const double phis = st->m_dPhi;
  const double L = g->GetHaitiL(bar->m_dPhi);
  const double cmin = g->m_dKaburiMin;
  // The stirrup adds its diameter on both sides of the bar group and once beyond the main bar.
  // With b = 300, L = 200 and a stirrup of 13 the side cover is (300 - 226) / 2 = 37.
  if (!IsSet(L) || !IsSet(cmin) || (g->Get_b() - (2.0 * phis + L)) / 2.0 < cmin ||
      g->Get_h() - (phis + bar->m_dPhi / 2.0 + g->Get_d()) < cmin)
    m_bStirrupIn = 0;
  return m_bStirrupIn == 1;
}

int CHanResTekkin::CalcLoop(CHanJouken* j, CHanDBWaku* db, CHanResWaku* g, CHanResMV* mv, CDataSeinouJudge* judge) {
  // CalcMaxHon is protected, so it reaches the template as a lambda made inside the member.
  return LargestThenCountLoop(*this, [&] { CalcMaxHon(db, g); }, j, db, g, mv, judge);
}

int CHanResTekkin::CalcOne(CHanJouken* j, CHanDBWaku* db, CHanResWaku* g, CHanResMV* mv, CDataSeinouJudge* judge) {
  return PresentCountCheck(*this, [&] { CalcMaxHon(db, g); }, j, db, g, mv, judge);
}

int CHanResTekkin::Serialize(CArchive& ar, int /*version*/) {
  // Only the arrangement is stored, in this fixed order; the results have to be calculated again
  // after reading.
  Field(ar, m_nTekkin);
  Field(ar, m_nHonsu);
  Field(ar, m_nStirrup);
  Field(ar, m_nStirrupHonsu);
  return 1;
}

CString CHanResTekkin::GetTekkinName(const CHanDBWaku* db) const { return TekkinRowName(db, m_nTekkin); }
CString CHanResTekkin::GetStirrupName(const CHanDBWaku* db) const { return TekkinRowName(db, m_nStirrup); }
double CHanResTekkin::GetKei(const CHanDBWaku* db) const { return TekkinRowPhi(db, m_nTekkin); }

double CHanResTekkin::GetKaburi(const CHanDBWaku* db, const CHanResWaku* g) const {
  const CDataTekkin* bar = GetTekkinRow(db, m_nTekkin);
  if (!bar || !g) return NO_VALUE;
  const double L = g->GetHaitiL(bar->m_dPhi);
  if (!IsSet(L) || !IsSet(g->Get_b())) return NO_VALUE;
  double stirrups = 0.0;
  // The stirrups count only if the last calculation placed them, so the cover can change after
  // Calc. With b = 300, L = 200 and a stirrup of 13 it drops from 50 to 37.
  if (m_bStirrup != 0) {
    const CDataTekkin* st = GetTekkinRow(db, m_nStirrup);
    if (!st) return NO_VALUE;
    stirrups = 2.0 * st->m_dPhi;
  }
  return RDown((g->Get_b() - L - stirrups) / 2.0, 1.0);
}

// ---- Allowable stresses ----

void CHanResTekkinKyoyou::InitData(int bar) {
  CHanResTekkin::InitData(bar);
  InitKekkaData();
}

void CHanResTekkinKyoyou::InitKekkaData() {
  CHanResTekkin::InitKekkaData();
  m_dP = m_dK = m_dJ = m_dM = m_dSigmaS = m_dSigmaC = m_dTau = m_dTauO = m_dSc = m_dSs = m_dAwDash = NO_VALUE;
}

void CHanResTekkinKyoyou::Copy(const CHanResTekkin* other) {
  CHanResTekkin::Copy(other);
  // The kind test makes the downcast below valid. A source of the other method hands over the
  // shared fields only.
  if (!other || other == this || !other->IsKyoyou()) return;
  const auto* o = static_cast<const CHanResTekkinKyoyou*>(other);
  m_dP = o->m_dP;
  m_dK = o->m_dK;
  m_dJ = o->m_dJ;
  m_dM = o->m_dM;
  m_dSigmaS = o->m_dSigmaS;
  m_dSigmaC = o->m_dSigmaC;
  m_dTau = o->m_dTau;
  m_dTauO = o->m_dTauO;
  m_dSc = o->m_dSc;
  m_dSs = o->m_dSs;
  m_dAwDash = o->m_dAwDash;
}

int CHanResTekkinKyoyou::IsSendanHokyo(CHanJouken* /*j*/) const {
  // m_dAwDash is set in the last step of CalcStarrap, so having a value there means a stirrup
  // spacing was found.
  return m_bStirrup != 0 && m_bStirrupIn != 0 && IsStarrapJudge() ? 1 : 0;
}

int CHanResTekkinKyoyou::Calc(CHanJouken* j, CHanDBWaku* db, CHanResWaku* g, CHanResMV* mv,
                              CDataSeinouJudge* /*judge*/) {
  // Without moments and shears, or with fewer than two bars, nothing is calculated and the earlier
  // results stay.
  if (!j || !g || !mv || !mv->IsMmaxSmax() || m_nHonsu <= 1) return 0;
  const CDataTekkin* bar = GetTekkinRow(db, m_nTekkin);
  if (!bar) return 0;
  const CHanJoukenWaku& c = j->m_Waku;
  const CDataOuryoku& oa = c.m_Ouryoku;
  const double Mmax = mv->GetMmax(0);
  const double Smax = mv->GetSmax(0);
  const double b = g->Get_b();
  const double d = g->Get_d();
  const double n = 15.0;
  // A placement found at a smaller count of the same loop stays (it is
  // cleared only with the results).
  m_dAs = R45(bar->m_dArea * 100.0 * m_nHonsu, 0.1);
  // Each value is rounded before it feeds the next, so the rounding steps are part of the result.
  // For p = 0.01, np is 0.15, k = sqrt(0.3225) - 0.15 = 0.41789, j = 0.861 and m_dM = 20.89.
  m_dP = b * d > 0.0 ? R45(m_dAs / (b * d), 0.00001) : NO_VALUE;
  const double np = IsSet(m_dP) ? n * m_dP : NO_VALUE;
  m_dK = IsSet(np) ? R45(std::sqrt(2.0 * np + np * np) - np, 0.00001) : NO_VALUE;
  m_dJ = IsSet(m_dK) ? R45(1.0 - m_dK / 3.0, 0.001) : NO_VALUE;
  m_dM = IsSet(m_dK) && m_dP > 0.0 ? R45(m_dK / (2.0 * m_dP), 0.01) : NO_VALUE;
  // Guards the divisions below; when it is false the stresses stay missing.
  const bool formed = IsSet(m_dJ) && IsSet(m_dM) && m_dJ > 0.0 && m_dM > 0.0 && m_dAs > 0.0;
  m_dSigmaS = formed ? RUp(Mmax * 1000000.0 / (m_dAs * m_dJ * d), 0.1) : NO_VALUE;
  m_dSigmaC = formed ? RUp(m_dSigmaS / m_dM, 0.01) : NO_VALUE;
  // Setting 0 divides the shear by b * j * d, any other by b * d. For a shear of 50, b = 300, d =
  // 200 and j = 0.861 that gives 0.968 or 0.834, rounded up.
  if (!formed)
    m_dTau = NO_VALUE;
  else if (c.m_nSendanOuryoku == 0)
    m_dTau = RUp(Smax * 1000.0 / (b * m_dJ * d), 0.001);
  else
    m_dTau = RUp(Smax * 1000.0 / (b * d), 0.001);
  bool ok = AtMost(m_dSigmaS, oa.m_dSigmaSa) && AtMost(m_dSigmaC, oa.m_dSigmaCa) && IsSet(m_dTau);
  // Too much shear is no failure yet if the section has stirrups: the flag is raised and
  // CalcStarrap decides.
  if (IsSet(m_dTau) && !AtMost(m_dTau, oa.m_dTauCa)) {
    if (g->IsUseStirrup() != 0)
      m_bStirrup = 1;
    else
      ok = false;
  }
  // This may be built from a missing j; the test of formed on the next line keeps it from being
  // used.
  const double bond = bar->m_dPerimeter * 10.0 * m_nHonsu * d * m_dJ;
  m_dTauO = formed && bond > 0.0 ? Smax * 1000.0 / bond : NO_VALUE;
  // Placed stirrups halve the bond stress. This comes before the rounding up, so the value is
  // rounded once.
  if (IsSet(m_dTauO) && m_bStirrup != 0) m_dTauO /= 2.0;
  m_dTauO = RUp(m_dTauO, 0.01);
  if (!AtMost(m_dTauO, oa.m_dTauOa)) ok = false;
  // Has to follow the shear test, which may raise m_bStirrup, and the calculation of m_dJ. It runs
  // even when a stress has already failed.
  const bool stirrups = CalcStarrap(j, db, g, Smax);
  // With an allowable steel stress of 200, a bar of 16 and a bond stress of 1.6 the lap is 3200 /
  // 6.4 = 500.
  m_dTugite = IsSet(oa.m_dSigmaSa) && IsSet(oa.m_dTauOa) && oa.m_dTauOa > 0.0
                  ? RUp(oa.m_dSigmaSa * bar->m_dPhi / (4.0 * oa.m_dTauOa), 1.0)
                  : NO_VALUE;
  return ok && stirrups ? 1 : 0;
}

bool CHanResTekkinKyoyou::CalcStarrap(CHanJouken* j, CHanDBWaku* db, CHanResWaku* g, double Smax) {
  m_dAwDash = NO_VALUE;
  // Cleared first, so an early return leaves no spacing from an earlier count.
  m_dSc = m_dSs = m_dKankakuNeed = m_dKankaku = NO_VALUE;
  // Passes when no stirrups are needed, and fails when they are needed but the section has none.
  if (m_bStirrup == 0 || g->IsUseStirrup() == 0) {
    m_nStirrup = m_nStirrupHonsu = -1;
    return m_bStirrup == 0;
  }
  const CDataStirrup* record = g->GetStirrup();
  // Taken from the section only while unset; a stirrup bar already chosen is kept.
  if (m_nStirrup == -1) {
    m_nStirrup = record->m_nKei;
    m_nStirrupHonsu = record->m_nHonsu;
  }
  if (!IsInStarrap(db, g)) return false;
  const CDataTekkin* st = GetTekkinRow(db, m_nStirrup);
  const CHanJoukenWaku& c = j->m_Waku;
  const double tauCa = c.m_Ouryoku.m_dTauCa;
  const double sigmaSa = c.m_Ouryoku.m_dSigmaSa;
  const double b = g->Get_b();
  const double d = g->Get_d();
  if (!IsSet(tauCa) || !IsSet(sigmaSa) || sigmaSa <= 0.0 || !IsSet(m_dJ)) return false;
  // Half of the allowable concrete shear is credited to the concrete. With 0.5, b = 300 and d =
  // 200 it is 15000, or 12915 when j = 0.861 is included.
  m_dSc = RUp(c.m_nScShiki == 1 ? 0.5 * tauCa * b * d : 0.5 * tauCa * b * d * m_dJ, 1.0);
  m_dSs = RUp(Smax * 1000.0 - m_dSc, 1.0);
  m_dAw = R45(st->m_dArea * 100.0 * m_nStirrupHonsu, 0.1);
  const double r = g->m_dStirrupMarume;
  // The frame material carries the whole shear: the largest spacing does.
  m_dKankakuNeed = m_dSs > 0.0 ? RDown(sigmaSa * m_dAw * d * m_dJ / m_dSs, 1.0) : record->m_dKankakuMax;
  double s = m_dKankakuNeed;
  if (!IsSet(s)) return false;
  if (s > record->m_dKankakuMax) s = record->m_dKankakuMax;
  // Rounds down to a multiple of r: 137 with r = 25 becomes 125. A spacing not above r is left
  // alone, since rounding down could turn it into zero.
  if (IsSet(r) && r > 0.0 && s > r) s = R45(RoundDown(s / r, 1.0) * r, 1.0);
  m_dKankaku = s;
  // The spacing is already stored, so it remains readable after this failure, while m_dAwDash
  // stays missing.
  if (!IsSet(record->m_dKankakuMin) || s < record->m_dKankakuMin) return false;
  // The stirrup area needed at the adopted spacing; a negative remainder of shear counts as zero.
  m_dAwDash = RUp(s * std::max(m_dSs, 0.0) / (sigmaSa * m_dJ * d), 0.01);
  return true;
}

// ---- Limit states ----

void CHanResTekkinSeinou::InitData(int bar) {
  CHanResTekkin::InitData(bar);
  InitKekkaData();
}

void CHanResTekkinSeinou::InitKekkaData() {
  CHanResTekkin::InitKekkaData();
  InitSeinouKekka();
  m_dC = m_dPitch = m_dAki = m_dCDash = m_dKc = NO_VALUE;
}

void CHanResTekkinSeinou::Copy(const CHanResTekkin* other) {
  CHanResTekkin::Copy(other);
  if (!other || other == this || !other->IsSeinou()) return;
  const auto* o = static_cast<const CHanResTekkinSeinou*>(other);
  m_dC = o->m_dC;
  m_dPitch = o->m_dPitch;
  m_dAki = o->m_dAki;
  CopySeinou(*o);
  m_dCDash = o->m_dCDash;
  m_dKc = o->m_dKc;
}

int CHanResTekkinSeinou::IsJudge(const CHanResWaku* g, const CDataSeinouJudge* judge) const {
  if (!IsJudge_p(judge) || !IsJudge_Mud(judge) || !IsJudge_Vyd(judge)) return 0;
  // A section without stirrups skips the fit and web checks.
  if (g && g->IsUseStirrup() != 0 && (m_bStirrupIn == 0 || !IsJudge_Vwcd(judge))) return 0;
  return 1;
}

int CHanResTekkinSeinou::Calc(CHanJouken* j, CHanDBWaku* db, CHanResWaku* g, CHanResMV* mv,
                              CDataSeinouJudge* judge) {
  if (!j || !g || !mv || !judge || !mv->IsMmaxSmax() || m_nHonsu < 2) return 0;
  const CDataTekkin* bar = GetTekkinRow(db, m_nTekkin);
  if (!bar) return 0;
  const CHanJoukenWaku& c = j->m_Waku;
  const double phi = bar->m_dPhi;
  // Read afresh from the section on every call, unlike in CalcStarrap, where a chosen bar is kept.
  m_nStirrup = m_nStirrupHonsu = -1;
  const bool stirrups = g->IsUseStirrup() != 0;
  if (stirrups) {
    m_nStirrup = g->GetStirrup()->m_nKei;
    m_nStirrupHonsu = g->GetStirrup()->m_nHonsu;
    m_bStirrup = 1;
    if (!IsInStarrap(db, g)) return 0;
  }
  m_dAs = R45(bar->m_dArea * 100.0 * m_nHonsu, 0.1);
  // The row can be dereferenced without a test because IsInStarrap has just succeeded with it.
  if (stirrups) m_dAw = R45(GetTekkinRow(db, m_nStirrup)->m_dArea * 100.0 * m_nStirrupHonsu, 0.1);
  const double L = g->GetHaitiL(phi);
  m_dC = R45(g->Get_h() - (phi / 2.0 + g->Get_d()), 1.0);
  // The guard at the top ensures at least two bars, so the divisor is not zero. With L = 202, phi
  // = 16 and 4 bars the pitch is 62 and the clear distance 46.
  m_dPitch = IsSet(L) ? R45((L - phi) / (m_nHonsu - 1), 1.0) : NO_VALUE;
  m_dAki = IsSet(m_dPitch) ? R45(m_dPitch - phi, 1.0) : NO_VALUE;
  // The order matters: m_M gets its steel ratio first, then the moment capacity, and is then
  // passed to the shear calculation, which returns the stirrup spacing.
  m_M.Calc_p(g, m_dAs);
  m_M.Calc_Mud(&c, g, judge, mv->GetMd(0));
  m_dKankaku = m_V.Calc_Vyd(&c, g, judge, &m_M, mv->GetVd(0), m_dAw, g->m_dStirrupMarume);
  m_nJudge = IsJudge(g, judge);
  // The lap length, whatever the judgement.
  m_dCDash = IsSet(m_dC) && IsSet(m_dAki) ? R45(std::min(m_dC, m_dAki / 2.0), 1.0) : NO_VALUE;
  // With a cover of 30 and a clear distance of 46, m_dCDash is 23 and 23 / 16 = 1.4375. Stirrups
  // of area 200 at a spacing of 100 add 3000 / 1600 = 1.875. Without a usable spacing the value
  // stays missing.
  if (!IsSet(m_dCDash))
    m_dKc = NO_VALUE;
  else if (stirrups && IsSet(m_dKankaku) && m_dKankaku > 0.0 && IsSet(m_dAw))
    m_dKc = R45(m_dCDash / phi + 15.0 * m_dAw / (phi * m_dKankaku), 0.001);
  else if (stirrups)
    m_dKc = NO_VALUE;
  else
    m_dKc = R45(m_dCDash / phi, 0.001);
  m_dTugite = LapOf(c.m_Tokusei.m_dFck, c.m_Anzen.m_dGammaC, judge->m_dFyd, phi, m_dKc);
  return m_nJudge;
}
