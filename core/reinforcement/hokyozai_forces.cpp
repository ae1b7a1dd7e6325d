// The design forces of a member row on one slip surface and for one design
// condition: pull-out resistance per metre and per interval, T1pa, T2pa,
// Tsa, the allowable tensile force Tpa and design force Td, the force per
// metre of slope Tm with its components Sh and Ss, the shear resistance τ,
// the angles α and β, the friction at the crossing and the facing
// restraining force TRd.
//
// A value that cannot be formed is NO_VALUE and passes through every later
// formula; a row that is not usable has no forces.
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "platform/core/numfix.h"

namespace {

// Stands for a missing T1pa or T2pa in the minimum of Tpa.
constexpr double kNoLimit = 9e32;
// The facing restraining force when neither factor restrains.
constexpr double kTRdUnbounded = 999999.999;

bool IsSet(double v) { return v != NO_VALUE; }
bool IsCondition(int i) { return i >= 0 && i < 3; }
double Round(double v, int code) { return CUnitFilter::RoundUnit(v, code); }

}  // namespace

// ---- Spec values ----

int CHokyozai::GetFushokuIndex(CCase* c, bool stage4) const {
  const KikakuPac* pac = GetKikakuPacPtr();
  if (!pac) return 0;
  int index = pac->Zai.m_nUseFushoku ? 1 : 0;
  // The temporary check of stage 4 without corrosion takes the plain bar.
  if (stage4 && c && c->GetCurStage() == 4) {
    const CStg4Engine* e = c->GetStg4EnginePtr();
    if (e->GetKasetu() && e->GetFusyoku()) index = 0;
  }
  return index;
}

double CHokyozai::GetBarDiameter(CCase* c) const {
  const KikakuPac* pac = GetKikakuPacPtr();
  return pac ? pac->Kei.Getd(GetFushokuIndex(c, true)) : NO_VALUE;
}

double CHokyozai::GetBarArea(CCase* c, bool stage4) const {
  const KikakuPac* pac = GetKikakuPacPtr();
  return pac ? pac->Kei.GetAs(GetFushokuIndex(c, stage4)) : NO_VALUE;
}

double CHokyozai::GetSigmaSa(int i) const {
  const KikakuPac* pac = GetKikakuPacPtr();
  return pac && IsCondition(i) ? pac->Zai.GetSigmaSa(i) : NO_VALUE;
}

double CHokyozai::GetTauSa(int i) const {
  const KikakuPac* pac = GetKikakuPacPtr();
  return pac && IsCondition(i) ? pac->Zai.GetTauSa(i) : NO_VALUE;
}

double CHokyozai::GetFutyaku(CCase* c, int i) {
  if (!c || !IsCondition(i)) return NO_VALUE;
  if (c->GetCurStage() == 4) return c->GetStg4EnginePtr()->GetFutyaku(i);
  return c->GetStg2EnginePtr()->GetFutyaku(i);
}

// ---- Resistance per metre and per interval ----

double CHokyozai::Calc_tauP(int n, int k) const {
  const CHkKukan* r = GetKukanObj(n, k);
  if (!r || r->m_dTauP == NO_VALUE) return 0.0;
  return r->m_dTauP * 1000.0;
}

double CHokyozai::Calc_tpa(int n, int i, int k) const {
  if (!IsUseable() || !IsCondition(i) || !GetKukanObj(n, k)) return NO_VALUE;
  const double fs = m_dFsa[i];
  if (!IsSet(m_dSakkou) || !(fs > 0)) return NO_VALUE;
  double tau = Calc_tauP(n, k);
  if (m_nTeigen) tau *= 0.8;
  return Round(tau * HALF_TURN * (m_dSakkou / 1000.0) / fs, 49);
}

double CHokyozai::Calc_tca(int i, CCase* c) const {
  if (!IsUseable() || !IsCondition(i)) return NO_VALUE;
  const double tca = GetFutyaku(c, i);
  const double d = GetBarDiameter(c);
  if (!IsSet(tca) || !IsSet(d)) return NO_VALUE;
  return Round(tca * 1000.0 * HALF_TURN * (d / 1000.0), 50);
}

double CHokyozai::SidePart(int n, int k, int side, double perMetre, int code) const {
  const CHkKukan* r = GetKukanObj(n, k);
  if (!r || !IsSet(perMetre)) return NO_VALUE;
  double len = r->m_nSide == side ? GetKukanLength(n, k) : 0.0;
  if (r->m_dNoEffect > 0) {
    len -= r->m_dNoEffect;
    if (len < 0) len = 0.0;
  }
  return Round(perMetre * len, code);
}

double CHokyozai::Calc_L1_tpa(int n, int i, int k) const { return SidePart(n, k, 0, Calc_tpa(n, i, k), 51); }

double CHokyozai::Calc_L1_tca(int n, int i, int k, CCase* c) const {
  return SidePart(n, k, 0, Calc_tca(i, c), 51);
}

double CHokyozai::Calc_L2_tpa(int n, int i, int k) const { return SidePart(n, k, 1, Calc_tpa(n, i, k), 52); }

double CHokyozai::Calc_L2_tca(int n, int i, int k, CCase* c) const {
  return SidePart(n, k, 1, Calc_tca(i, c), 52);
}

namespace {

// The sum of term(k) over the intervals of a list; NO_VALUE when any term is.
template <class Term>
double SumOver(int count, Term term) {
  double sum = 0.0;
  for (int k = 0; k < count; ++k) {
    const double v = term(k);
    if (!IsSet(v)) return NO_VALUE;
    sum += v;
  }
  return sum;
}

}  // namespace

double CHokyozai::Calc_Sigma_L1_tpa(int n, int i) const {
  return SumOver(GetKukanSize(n), [&](int k) { return Calc_L1_tpa(n, i, k); });
}

double CHokyozai::Calc_Sigma_L1_tca(int n, int i, CCase* c) const {
  return SumOver(GetKukanSize(n), [&](int k) { return Calc_L1_tca(n, i, k, c); });
}

double CHokyozai::Calc_Sigma_L2_tpa(int n, int i) const {
  return SumOver(GetKukanSize(n), [&](int k) { return Calc_L2_tpa(n, i, k); });
}

double CHokyozai::Calc_Sigma_L2_tca(int n, int i, CCase* c) const {
  return SumOver(GetKukanSize(n), [&](int k) { return Calc_L2_tca(n, i, k, c); });
}

// ---- T1pa, T2pa, Tsa, Tpa, Td ----

double CHokyozai::Calc_T1pa(int n, int i, CCase* c) const {
  if (!IsUseable() || !IsSet(m_dMyu) || m_dMyu == 1.0) return NO_VALUE;
  const double tpa = Calc_Sigma_L1_tpa(n, i);
  const double tca = Calc_Sigma_L1_tca(n, i, c);
  if (!IsSet(tpa) || !IsSet(tca)) return NO_VALUE;
  const double m = tpa < tca ? tpa : tca;
  return Round(m / (1.0 - m_dMyu), 51);
}

double CHokyozai::Calc_T2pa(int n, int i, CCase* c) const {
  if (!IsUseable()) return NO_VALUE;
  const double tpa = Calc_Sigma_L2_tpa(n, i);
  const double tca = Calc_Sigma_L2_tca(n, i, c);
  if (!IsSet(tpa) || !IsSet(tca)) return NO_VALUE;
  return Round(tpa < tca ? tpa : tca, 52);
}

double CHokyozai::Calc_Tsa(int i, CCase* c) const {
  if (!IsUseable()) return NO_VALUE;
  const double sigma = GetSigmaSa(i);
  const double as = GetBarArea(c, true);
  if (!IsSet(sigma) || !IsSet(as)) return NO_VALUE;
  return Round(sigma * 1000.0 * as / 10000.0, 53);
}

double CHokyozai::Calc_Tpa(int n, CCase* c, int i) const {
  if (!IsUseable() || !c) return NO_VALUE;
  // Only a member that crosses the slip surface carries a force.
  if (!(GetMoveLength(n) > 0 && GetBaseLength(n) > 0)) return NO_VALUE;
  double T1 = Calc_T1pa(n, i, c);
  double T2 = Calc_T2pa(n, i, c);
  const double Ts = Calc_Tsa(i, c);
  if (!IsSet(T1) && !IsSet(T2) && !IsSet(Ts)) return NO_VALUE;
  if (!IsSet(T1)) T1 = kNoLimit;
  if (!IsSet(T2)) T2 = kNoLimit;
  // A missing Tsa is the smallest and so gives NO_VALUE.
  if (c->GetHikinukiType() == 0) {
    const double m = T1 < T2 ? T1 : T2;
    return m < Ts ? m : Ts;
  }
  return T2 < Ts ? T2 : Ts;
}

double CHokyozai::Calc_Td(int n, CCase* c, int i) const {
  const double tpa = Calc_Tpa(n, c, i);
  if (!IsSet(tpa) || !IsSet(m_dRamda)) return NO_VALUE;
  return f8_45(m_dRamda * tpa, 0.001);
}

// ---- Per metre of slope ----

double CHokyozai::Calc_Tm(int n, CCase* c, int i) const {
  const double td = Calc_Td(n, c, i);
  if (!IsSet(td) || !(m_dSuiheiKankaku > 0)) return NO_VALUE;
  return Round(td / m_dSuiheiKankaku, 46);
}

double CHokyozai::GetBetaDegRounded(int n) const {
  const double beta = Calc_Beta(n, nullptr);
  if (!IsSet(beta)) return NO_VALUE;
  return Round(beta * 180.0 / HALF_TURN, 48);
}

double CHokyozai::Calc_Sh(int n, CCase* c, int i) const {
  const double tm = Calc_Tm(n, c, i);
  const double br = GetBetaDegRounded(n);
  if (!IsSet(tm) || !IsSet(br)) return NO_VALUE;
  double v = std::cos(br * HALF_TURN / 180.0) * tm;
  if (c->GetHikitomeType() == 1 && v < 0) v = 0.0;
  return Round(v, 54);
}

double CHokyozai::Calc_Ss(int n, CCase* c, int i) const {
  const double tm = Calc_Tm(n, c, i);
  const double br = GetBetaDegRounded(n);
  const double tanF = GetTanFaiCross(n, c);
  if (!IsSet(tm) || !IsSet(br) || !IsSet(tanF)) return NO_VALUE;
  return Round(std::sin(br * HALF_TURN / 180.0) * tm * tanF, 55);
}

double CHokyozai::Calc_tau(int n, CCase* c, int i) const {
  if (!IsUseable()) return NO_VALUE;
  const double tauSa = GetTauSa(i);
  const double beta = Calc_Beta(n, nullptr);
  const double as = GetBarArea(c, true);
  if (!IsSet(tauSa) || !IsSet(beta) || !IsSet(as) || !(m_dSuiheiKankaku > 0)) return NO_VALUE;
  // A member along the slip surface has no shear resistance to offer.
  const double s = std::sin(beta);
  if (std::fabs(s) < 1e-9) return NO_VALUE;
  return Round((as / 10000.0) * tauSa * 1000.0 / s / m_dSuiheiKankaku, 58);
}

// ---- Angles and friction at the crossing ----

double CHokyozai::Calc_Alpha(int n, CCase* c) const {
  if (!c || !IsUseable() || n < 0 || n >= kSlipCount) return NO_VALUE;
  CSpSuberi* surface = c->GetSuberi(n);
  if (!surface || surface->GetSize() == 0) return NO_VALUE;
  const CDPoint cross = FindSlideCrossPoint(n);
  if (!cross.IsValidPoint()) return NO_VALUE;
  // A crossing on a vertical last segment.
  if (surface->GetSize() >= 2) {
    const CDPoint* p = surface->GetAt(surface->GetSize() - 2);
    const CDPoint* q = surface->GetLastPt();
    if (p->x == q->x && cross.x == p->x) return QUARTER_TURN;
  }
  const double a = surface->GetBottomAngle(cross.x);
  if (!IsSet(a)) return NO_VALUE;
  return c->IsRightUpper() ? a : -a;
}

double CHokyozai::Calc_Beta(int n, CShape* /*surface*/) const {
  if (!IsUseable()) return NO_VALUE;
  const double alpha = GetAlpha(n);
  if (!IsSet(alpha) || !IsSet(m_dSita)) return NO_VALUE;
  return m_dSita * HALF_TURN / 180.0 + alpha;
}

double CHokyozai::GetTanFaiCross(int n, CCase* c) const {
  if (!c || !IsUseable() || n < 0 || n >= kSlipCount) return 0.0;
  CSpSuberi* surface = c->GetSuberi(n);
  if (!surface) return 0.0;
  // Without a crossing there is no friction at it.
  const CDPoint cross = FindSlideCrossPoint(n);
  if (!cross.IsValidPoint()) return NO_VALUE;
  int kind = 0;
  {
    std::unique_ptr<CSpSuberiWork> work(surface->CreateDrawObj());
    kind = work->GetStrengthOfPosition(cross.x, cross.y, surface);
  }
  double phi = NO_VALUE;
  switch (kind) {
    case 0:
    case 1:
      phi = c->GetGyakuFai(0);
      break;
    case 2:
    case 3: {
      // The stratum just before the crossing, as stored.
      const int id = FindSlideCrossId(n);
      const CHkKukan* r = GetKukanObj(n, id > 0 ? id - 1 : 0);
      return r ? r->m_dTanF : NO_VALUE;
    }
    case 4:
      phi = c->GetFixCF(0)->Fai;
      break;
    case 5:
      phi = c->GetFixCF(1)->Fai;
      break;
    case 6:
    case 7:
      phi = c->GetRepCF()->Fai;
      break;
    default:
      return NO_VALUE;
  }
  if (!IsSet(phi)) return NO_VALUE;
  return Round(std::tan(phi * HALF_TURN / 180.0), 11);
}

double CHokyozai::GetFaiCross(int n, CCase* c) const {
  if (!c || n < 0 || n >= kSlipCount || !c->GetSuberi(n)) return NO_VALUE;
  const double tanF = GetTanFaiCross(n, c);
  if (!IsSet(tanF)) return NO_VALUE;
  return Round(std::atan(tanF) * 180.0 / HALF_TURN, 10);
}

// ---- Facing restraining force ----

double CHokyozai::Calc_TRd_Hiki(int n, CCase* c) const {
  if (!c || c->GetStg2TeikoType() == 2) return NO_VALUE;
  const double br = GetBetaDegRounded(n);
  if (!IsSet(br)) return NO_VALUE;
  double v = f8_45(std::cos(br * HALF_TURN / 180.0), 0.0001);
  if (c->GetHikitomeType() == 1 && v < 0) v = 0.0;
  return v;
}

double CHokyozai::Calc_TRd_Sime(int n, CCase* c) const {
  if (!c || c->GetStg2TeikoType() == 1) return NO_VALUE;
  const double br = GetBetaDegRounded(n);
  const double tanF = GetTanFaiCross(n, c);
  if (!IsSet(br) || !IsSet(tanF)) return NO_VALUE;
  return f8_45(std::sin(br * HALF_TURN / 180.0) * tanF, 0.0001);
}

double CHokyozai::Calc_TRd(int n, CCase* c, int /*i*/, int rows, double P) const {
  if (!c || !IsSet(Calc_Beta(n, nullptr))) return NO_VALUE;
  const int rule = c->GetStg2TeikoType();
  const double hiki = rule == 2 ? 0.0 : Calc_TRd_Hiki(n, c);
  const double sime = rule == 1 ? 0.0 : Calc_TRd_Sime(n, c);
  if (!IsSet(hiki) || !IsSet(sime)) return NO_VALUE;
  const double factors = hiki + sime;
  if (factors == 0) return kTRdUnbounded;
  // The facing design factor of the conditions of the facing check.
  const double F = c->GetHanManager()->m_JoukenCalc.m_Niji.m_Pwn.GammaRd;
  if (!IsSet(P) || !(F > 0) || rows <= 0 || !(m_dSuiheiKankaku > 0)) return NO_VALUE;
  return f8_45(P * m_dSuiheiKankaku / (F * rows) / factors, 0.001);
}
