/*
 * Works out the collapse check in one pass, from geometry to weights, load, geogrid resistance and
 * the final ratio. Each step reads the rounded results of the steps before it, so their order
 * matters and moving a rounding changes later digits. The inputs come from a CDataGtf row, whose
 * KoubaiTheta must already be derived.
 */
#include "facing/products/data_gtf_nakanuke.h"

#include <algorithm>
#include <cmath>

#include "facing/products/collapse_math.h"
#include "facing/products/data_gtf.h"

using talverd::HalfUpOrNone;
using talverd::IsSet;
using talverd::kFacingPi;
using talverd::Rad;

void CDataGtfNakanuke::InitData() {
  ArcR = ArcAngle = SoilWt = FrameWt = BaseWt = DeltaT = Sd = Sag = GridBeta = Tgd = Rgd = RatioSR = Lreq =
      NO_VALUE;
}

double CDataGtfNakanuke::GetW() const {
  if (!IsSet(SoilWt) || !IsSet(FrameWt) || !IsSet(BaseWt)) return NO_VALUE;
  return SoilWt + FrameWt + BaseWt;
}

void CDataGtfNakanuke::Calc(const CDataGtf* row, const CDataNiji* /*product*/, double L, double lx) {
  // Clearing first means that an early return leaves no results of a former row.
  InitData();
  if (!row || !IsSet(L) || !IsSet(lx)) return;
  const CDataGtf& g = *row;
  const double d = g.SuberiD;
  const double lxNet = lx - g.FrameB;

  // The slip arc through the two frames with its depth D at mid-span.
  if (d > 0.0) {
    // Radius from chord L and depth d: L = 2 and d = 0.5 give (0.25 + 1) / 1 = 1.25.
    ArcR = HalfUpOrNone((d * d + L * L / 4.0) * 1.0 / (2.0 * d), 0.001);
    // The chord never exceeds the diameter; the clamp only keeps the rounded
    // radius from stepping out of asin's domain.
    ArcAngle = HalfUpOrNone(2.0 * std::asin(std::clamp(L / (2.0 * ArcR), -1.0, 1.0)) / kFacingPi * 180.0, 0.0001);
    // Circular sector less the triangle under the chord; with the radius above, about 1.449 - 0.75
    // = 0.699.
    const double segment = ArcR * ArcR * (ArcAngle / 360.0 * kFacingPi) - 0.5 * L * (ArcR - d);
    SoilWt = HalfUpOrNone(segment * lxNet * g.SoilGamma, 0.01);
  }
  FrameWt = HalfUpOrNone(lxNet * 1.0 * g.FrameA * g.FrameGamma, 0.01);
  BaseWt = HalfUpOrNone(g.Get_d() * (L * lxNet) * g.BaseGamma, 0.01);
  const double w = GetW();
  if (IsSet(w) && IsSet(g.KoubaiTheta)) {
    DeltaT = HalfUpOrNone(std::sin(Rad(g.KoubaiTheta)) * (w * g.DeltaFs), 0.01);
    Sd = HalfUpOrNone(g.GammaF * DeltaT, 0.01);
  }
  Sag = HalfUpOrNone(0.201933851465582 * lxNet, 0.001);
  if (lxNet > 0.0) GridBeta = HalfUpOrNone(std::atan(4.0 * Sag / lxNet) / kFacingPi * 180.0, 0.01);
  Tgd = HalfUpOrNone(g.Tgt * g.Bgt / (g.GammaMg * g.GammaBg), 0.01);
  if (IsSet(GridBeta) && IsSet(Tgd))
    Rgd = HalfUpOrNone(std::cos(Rad(GridBeta)) * (8.0 * Tgd * Sag) / lxNet, 0.01);
  if (IsSet(Sd) && IsSet(Rgd) && Rgd != 0.0) RatioSR = HalfUpOrNone(g.GammaI * Sd / Rgd, 0.001);
  // Lreq needs no weights or slope, so it can be set while RatioSR is not. The default row gives a
  // Tgd of 5.37 and an Lreq of 0.84.
  if (IsSet(Tgd)) Lreq = HalfUpOrNone(Tgd * g.GammaI * g.GammaMs * g.GammaBs / (g.Cgt * g.Bgt), 0.01);
}
