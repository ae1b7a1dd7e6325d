/*
 * Sweeps the slip angle beta from its upper end down to BetaStart and keeps the largest force of
 * each mechanism for the judgement. CreateAryNakanuke stores the slip depth and average angle,
 * derives Ared and Beta0 from them, and sorts each angle into AryA or AryB. CalcNakanuke takes the
 * maxima from these lists and then empties them, so only a direct call of CreateAryNakanuke leaves
 * single evaluations to read.
 */
#include "facing/check/han_res_pwn.h"

#include <cmath>

#include "facing/products/collapse_math.h"
#include "facing/products/data_niji.h"
#include "platform/core/numfix.h"

using talverd::HalfUpOrNone;
using talverd::kFacingPi;
using talverd::Rad;

// The lists own their elements through unique_ptr, so the constructor clones each one; assignment
// goes through CopyValues alone.
CHanResPwn::CHanResPwn(const CHanResPwn& other) {
  CopyValues(other);
  for (const auto& e : other.AryA) AryA.push_back(std::make_unique<CDataPwnNakanuke>(*e));
  for (const auto& e : other.AryB) AryB.push_back(std::make_unique<CDataPwnNakanuke>(*e));
}

CHanResPwn& CHanResPwn::operator=(const CHanResPwn& other) {
  if (this != &other) CopyValues(other);
  return *this;
}

// Serves both copying and assignment, so a new result field has to be added here to survive
// either.
void CHanResPwn::CopyValues(const CHanResPwn& other) {
  PwnRow = other.PwnRow;
  AveDelta = other.AveDelta;
  CircleDepth = other.CircleDepth;
  JudgeTpa = other.JudgeTpa;
  JudgePR = other.JudgePR;
  JudgeTsa = other.JudgeTsa;
  Ared = other.Ared;
  Beta0 = other.Beta0;
  PAMax = other.PAMax;
  PBMax = other.PBMax;
  MaxA = other.MaxA;
  MaxB = other.MaxB;
}

void CHanResPwn::InitData() {
  PwnRow.InitData();
  InitKekka();
}

void CHanResPwn::InitKekka() {
  AveDelta = NO_VALUE;
  CircleDepth = NO_VALUE;
  Ared = NO_VALUE;
  Beta0 = NO_VALUE;
  PAMax = NO_VALUE;
  PBMax = NO_VALUE;
  JudgeTpa = false;
  JudgePR = false;
  JudgeTsa = false;
  RemoveAll();
}

int CHanResPwn::Serialize(CArchive& ar, int version) { return PwnRow.Serialize(ar, version); }

void CHanResPwn::RemoveAll() {
  AryA.clear();
  AryB.clear();
}

const CDataPwnNakanuke* CHanResPwn::GetAtResA(int i) const {
  return i >= 0 && i < GetResSizeA() ? AryA[static_cast<size_t>(i)].get() : nullptr;
}

const CDataPwnNakanuke* CHanResPwn::GetAtResB(int i) const {
  return i >= 0 && i < GetResSizeB() ? AryB[static_cast<size_t>(i)].get() : nullptr;
}

double CHanResPwn::GetTo(double TRd) const {
  const double vd = PwnRow.GetVd();
  return vd > TRd ? vd : TRd;
}

double CHanResPwn::GetDelta() const { return PwnRow.DeltaMode == 0 ? AveDelta : PwnRow.DeltaSitei; }

double CHanResPwn::Get_t() const {
  if (PwnRow.TMode != 0) return PwnRow.TSitei;
  const double step = PwnRow.TMarume;
  if (CircleDepth == NO_VALUE || step == NO_VALUE || !(step > 0.0)) return NO_VALUE;
  // The depth goes up to the next multiple of the step: 1.23 with a step of 0.5 is 2.46 steps,
  // taken as 3, so t = 1.5.
  return HalfUpOrNone(RoundUp(CircleDepth / step, 1.0) * step, 0.1);
}

void CHanResPwn::CalcAred(const CDataNiji* product, double B) {
  Ared = NO_VALUE;
  const double t = Get_t();
  const double d1 = PwnRow.Delta1;
  if (!product || product->Yoko == NO_VALUE || B == NO_VALUE || d1 == NO_VALUE) return;
  const double width = product->Yoko / 1000.0;
  // A right angle needs no thickness, so Ared is found even when t is unset. With B = 2 and a
  // width of 0.3 it is 1.7; at 45 degrees and t = 1 it is 0.7.
  if (d1 == 90.0) {
    Ared = HalfUpOrNone(B - width, 0.001);
  } else if (t != NO_VALUE) {
    Ared = HalfUpOrNone(B - t / std::tan(Rad(d1)) - width, 0.001);
  }
}

void CHanResPwn::CalcBeta0(double L) {
  Beta0 = NO_VALUE;
  const double delta = GetDelta();
  const double t = Get_t();
  const double theta = PwnRow.KoubaiTheta;
  if (delta == NO_VALUE || t == NO_VALUE || theta == NO_VALUE || L == NO_VALUE) return;
  // With theta = 60, delta = 30, t = 1 and L = 2 the inner quotient vanishes, atan(1 / 2) is 26.57
  // degrees and Beta0 is 33.4.
  const double v = theta - std::atan(t / (t / std::tan(Rad(theta + delta)) + L)) * 180.0 / kFacingPi;
  Beta0 = HalfUpOrNone(v, 0.1);
}

void CHanResPwn::CreateAryNakanuke(const CDataNiji* product, double L, double B, double /*To*/, double /*Tsa*/,
                                   double /*Tpa*/, double aveDelta, double depth) {
  RemoveAll();
  // Both values must be stored before CalcAred and CalcBeta0, which read them through Get_t and
  // GetDelta.
  AveDelta = aveDelta;
  CircleDepth = depth;
  CalcAred(product, B);
  CalcBeta0(L);
  const double start = PwnRow.BetaStart;
  const double step = PwnRow.BetaPitch;
  const double theta = PwnRow.KoubaiTheta;
  double end = PwnRow.BetaEnd;
  if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(step) || !(step > 0.0)) return;
  // Angles above the slope are cut to whole degrees: theta = 52.7 gives an end of 52.
  if (theta != NO_VALUE && std::isfinite(theta) && end > theta) end = RoundDown(theta, 1.0);
  const double delta = GetDelta();
  const double t = Get_t();
  constexpr size_t kMostAngles = 100000;
  // From 52 down to 40 in steps of 5 the angles are 52, 47, 42 and 40; the last step is shortened
  // so that the start is included.
  double beta = end;
  while (beta >= start && AryA.size() + AryB.size() < kMostAngles) {
    auto e = std::make_unique<CDataPwnNakanuke>();
    // Without a Beta0 every angle goes to mechanism B.
    if (Beta0 != NO_VALUE && beta >= Beta0) {
      e->CalcA(&PwnRow, product, L, beta, Ared, delta);
      AryA.push_back(std::move(e));
    } else {
      e->CalcB(&PwnRow, product, L, beta, Ared, delta, t);
      AryB.push_back(std::move(e));
    }
    if (beta == start) break;
    double next = beta - step;
    if (next < start) next = start;
    // A step too small to change beta ends the sweep instead of repeating the same angle.
    if (!(next < beta)) break;
    beta = next;
  }
}

void CHanResPwn::CalcNakanuke(const CDataNiji* product, double L, double B, double To, double Tsa, double Tpa,
                              double aveDelta, double depth) {
  InitKekka();
  // InitKekka has already cleared the flags, so a missing input leaves the check failed. MaxA and
  // MaxB may still hold an earlier run; they belong to this one only when PAMax or PBMax is set.
  for (double v : {L, B, To, Tsa, Tpa})
    if (v == NO_VALUE) return;
  PwnRow.m_Ami.Calc(To);
  CreateAryNakanuke(product, L, B, To, Tsa, Tpa, aveDelta, depth);
  for (const auto& e : AryA) {
    // The strict comparison keeps the first of equal forces, which is the steepest angle.
    if (e->PA >= 0.0 && e->PA > PAMax) {
      PAMax = e->PA;
      MaxA = *e;
    }
  }
  for (const auto& e : AryB) {
    if (e->PB >= 0.0 && e->PB > PBMax) {
      PBMax = e->PB;
      MaxB = *e;
    }
  }
  const double pMax = GetPMax();
  JudgeTsa = To <= Tsa;
  // Without a force from any slip angle the net is not shown to hold.
  JudgePR = pMax != NO_VALUE && PwnRow.m_Ami.GetGammaR_PR() >= pMax;
  JudgeTpa = pMax != NO_VALUE && pMax <= Tpa;
  RemoveAll();
}
