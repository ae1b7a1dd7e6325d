// CCalcBase: the per-slice preparation, the safety factors, the required
// restraining force and the back-calculation shared by every slice method.
#include "core/stability/calc_base.h"

#include <cmath>

#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/geometry/unit_filter.h"
#include "core/geometry/unit_round.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stability/circle/slice_formulas.h"
#include "core/stability/slice_list.h"

namespace {

constexpr int kC = 3;
constexpr int kTanFai = 11;
constexpr int kSafety = 13;
constexpr int kResist = 28;

double Round(double v, int code) { return unit_round::Round(v, code); }

}  // namespace

// A rounded value within a hair of a number of at most six decimals shows as
// exactly that number, and reading it back gives the nearest double: the
// quotient of the whole number of its last decimals by the power of ten (both
// exact, the division correctly rounded). The text is then not made. Anything
// else (more decimals, huge values, no value) goes through the text.
double CCalcBase::DisplayedFs(double fs) {
  const double v = Round(fs, kSafety);
  const int digits = CUnitFilter::ValidDigit(kSafety);
  if (digits >= 1 && digits <= 6 && std::fabs(v) < 1e6) {
    static constexpr double kPow10[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    const double scale = kPow10[digits];
    const double n = std::nearbyint(v * scale);
    // "-0.000" reads back as a negative zero.
    if (std::fabs(v - n / scale) <= 1e-12) return n == 0 ? std::copysign(0.0, v) : n / scale;
  }
  return CUnitFilter::StrToDbl(CUnitFilter::ValidValStr(v, kSafety));
}

namespace {

double Displayed(double fs) { return CCalcBase::DisplayedFs(fs); }

void Put(double* out, double v) {
  if (out) *out = v;
}

}  // namespace

CCalcBase::CCalcBase(int suiatu) : m_suiatu(suiatu ? 1.0 : 0.0) {}

int CCalcBase::CheckCaseParams(CCase* c) { return c && c->IsQuake() && c->GetKh() == NO_VALUE ? 0 : 1; }

int CCalcBase::GetMaxSliceIdx(CSliceList* list) {
  m_rightUpper = list->IsRightUpper();
  return list->GetSize() - 1;
}

int CCalcBase::InitCalc(CSliceList* list, int /*stage*/) {
  list->GetTotal().Fill(0);
  return 1;
}

int CCalcBase::CalcCore(CSliceList* /*list*/, CCase* /*c*/, int /*stage*/, int /*seismic*/, double* /*unused*/) {
  return 0;
}

int CCalcBase::FixRuIndex(int i, int max) {
  if (i > max) return max;
  if (i < 0) return 0;
  return i;
}

void CCalcBase::ClearSliceParam(RESULTSLICE* r) {
  if (r) r->Fill(0);
}

// ---- One slice ----

int CCalcBase::SetSliceParam(CSlice* s, CCase* c, bool last, int stage) {
  if (!s) return 0;
  // An arc base without a radius has no inclination to work with.
  if (s->m_pArc && !(s->m_pArc->m_radius > 0)) return 0;
  RESULTSLICE& r = s->m_result;
  // The centroid of an arc slice sets the inclination of its base; the
  // seismic moment of CalcCore takes it from here rather than again.
  m_centroid = CDPoint();
  s->GetMass(c, &r.A, &r.W, s->m_pArc ? &m_centroid : nullptr);
  r.U = s->GetU(c) * m_suiatu;
  r.Fai = s->m_Fai;
  r.C = s->m_C;
  const double alpha = s->m_pArc ? s->GetBottomAngle(m_centroid.x) : s->GetBottomAngle(c);
  r.Alpha = m_rightUpper ? alpha : -alpha;
  if (last)
    s->CalcKajuSeibun2(c, m_rightUpper, stage);
  else
    s->CalcKajuSeibun(c, m_rightUpper, stage);
  r.L = s->GetLength();
  // A stratum without unit weight, or a base that does not come out as
  // numbers, leaves the slice without forces.
  return slice_formula::BaseForces(r, slice_formula::Inclination(r.Alpha)) ? 1 : 0;
}

double CCalcBase::CalcNU(RESULTSLICE* r, int kind, CCase* /*c*/) {
  return slice_formula::NetNormal(r, kind, CCase::IsNU0() != 0);
}

bool CCalcBase::GetCFai(CSliceList* list, int i, CSlice* s, double& C, double& fai) {
  C = fai = NO_VALUE;
  if (!list) return false;
  if (!s) s = list->GetSlicePtr(i);
  list->GetCF(i, &C, &fai);
  if (fai > NO_VALUE) fai = slice_formula::Radians(fai);
  return s && C > NO_VALUE && fai > NO_VALUE && s->m_strengthKind != 0 && s->m_strengthKind != 1;
}

// ---- Safety factors ----

void CCalcBase::KeisanFs(CSliceList* list, CCase* c, double* fs, double* fse, CHokyoPattern* pattern, double* fsR,
                         double* fseR, int stage) {
  m_bGyaku = false;
  m_kh = c ? c->GetKh() : NO_VALUE;
  Put(fs, NO_VALUE);
  Put(fse, NO_VALUE);
  Put(fsR, NO_VALUE);
  Put(fseR, NO_VALUE);
  if (!list || !c) return;
  m_first = 0;
  m_last = GetMaxSliceIdx(list);

  const bool entered = c->IsCanCalcKaiseki(stage);
  if (entered) {
    c->KaisekiSigmaST(list);
  } else if (!CalcCore(list, c, stage, 1, nullptr) || !list->IsValidCFai(c)) {
    return;
  }

  double sr = 0, sre = 0;
  if (pattern && stage != -1) {
    int k = c->GetKentouNQK(stage);
    if (k == 1) k = 0;
    sr = pattern->Calc_SigmaSr(k, c);
    sre = pattern->Calc_SigmaSr(1, c);
  }

  const RESULTSLICE& t = list->GetTotal();
  if (slice_formula::Slides(t.T)) {
    Put(fs, Displayed(t.S / t.T));
    if (sr != NO_VALUE) Put(fsR, Displayed((sr + t.S) / t.T));
  }
  // Without a seismic coefficient the slices carry no seismic terms, and
  // the earthquake sums give no earthquake safety factor.
  if (!entered && m_kh == NO_VALUE) return;
  const double d = t.Tq + t.Te;
  if (slice_formula::Slides(d)) {
    Put(fse, Displayed(t.Se / d));
    if (sre != NO_VALUE) Put(fseR, Displayed((sre + t.Se) / d));
  }
}

void CCalcBase::KeisanFsPr(double fsp, double fspe, CSliceList* list, CCase* c, double* fs, double* fse, double* pr,
                           double* pre, CHokyoPattern* pattern, double* fsR, double* fseR, int stage) {
  double f = NO_VALUE, fe = NO_VALUE;
  double p = NO_VALUE, pe = NO_VALUE;
  KeisanFs(list, c, &f, &fe, pattern, fsR, fseR, stage);
  if (!c || !c->IsQuake()) fe = NO_VALUE;
  if (list) {
    const RESULTSLICE& t = list->GetTotal();
    const bool divide = CCase::IsSikiBunbo() != 0;
    if (f != NO_VALUE && fsp > 0) p = slice_formula::RequiredForce(divide, t.T, t.S, fsp);
    if (fe != NO_VALUE && fspe > 0) pe = slice_formula::RequiredForce(divide, t.Tq + t.Te, t.Se, fspe);
  }
  Put(fs, f);
  Put(fse, fe);
  Put(pr, p);
  Put(pre, pe);
}

void CCalcBase::KeisanPr(double fsp, double fspe, CSliceList* list, CCase* c, double* pr, double* pre) {
  double fs, fse;
  KeisanFsPr(fsp, fspe, list, c, &fs, &fse, pr, pre, nullptr, nullptr, nullptr, -1);
}

// ---- Back-calculation ----

bool CCalcBase::GyakuSums(CSliceList* list, CCase* c, int quake, double& T, double& sumSf, double& sumNU,
                          double& sumL) {
  m_bGyaku = true;
  T = sumSf = sumNU = sumL = 0;
  if (!list || !c) return false;
  m_kh = c->GetKh();
  // An earthquake back-calculation needs the seismic terms.
  if (quake && m_kh == NO_VALUE) return false;
  m_first = 0;
  m_last = GetMaxSliceIdx(list);
  if (!CalcCore(list, c, 1, quake, nullptr)) return false;

  for (int i = m_first; i <= m_last; ++i) {
    CSlice* s = list->GetSlicePtr(i);
    if (!s) continue;
    RESULTSLICE& r = s->m_result;
    const double nu = CalcNU(&r, quake, c);
    if (nu == NO_VALUE) return false;
    if (s->IsGyaku()) {
      sumNU += nu;
      if (s->m_strengthKind != 1) sumL += r.L;
      continue;
    }
    double C, fai;
    if (!GetCFai(list, i, s, C, fai)) return false;
    sumSf += Round(nu * std::tan(fai) + C * r.L, kResist);
  }
  RESULTSLICE& t = list->GetTotal();
  t.GyakuL = sumL;
  t.GyakuNU = sumNU;
  t.GyakuS = sumSf;
  if (CCase::IsNU0() && sumNU < 0) sumNU = 0;
  T = quake ? t.Tq + t.Te : t.T;
  return true;
}

double CCalcBase::KeisanTFFromC(CSliceList* list, CCase* c, double C, double fs, bool round, int quake) {
  double T, sf, nu, l;
  if (!GyakuSums(list, c, quake, T, sf, nu, l)) return NO_VALUE;
  if (nu == 0 || C == NO_VALUE || fs == NO_VALUE) return NO_VALUE;
  const double v = (fs * T - sf - C * l) / nu;
  return round ? Round(v, kTanFai) : v;
}

double CCalcBase::KeisanCFromTF(CSliceList* list, CCase* c, double tanFai, double fs, bool round, int quake) {
  double T, sf, nu, l;
  if (!GyakuSums(list, c, quake, T, sf, nu, l)) return NO_VALUE;
  if (nu == 0 || l == 0 || tanFai == NO_VALUE || fs == NO_VALUE) return NO_VALUE;
  const double v = (fs * T - sf - tanFai * nu) / l;
  return round ? Round(v, kC) : v;
}

bool CCalcBase::KeisanReverse(CSliceList* list, CCase* c, double* C, double* tanFai, double fs, int quake) {
  const double cv = KeisanCFromTF(list, c, 0, fs, false, quake);
  const double tv = KeisanTFFromC(list, c, 0, fs, false, quake);
  Put(C, cv);
  Put(tanFai, tv);
  return cv != NO_VALUE && tv != NO_VALUE;
}
