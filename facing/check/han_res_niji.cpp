// The check of one secondary-product row: allowable load, ground bearing,
// the unit net's values from the spacings, and the fit between the rows.
#include <cmath>
#include <cstdlib>

#include "facing/check/han_result_niji.h"
#include "facing/products/collapse_math.h"
#include "platform/core/numfix.h"

using talverd::kFacingPi;

namespace {
// The unit net's mesh (mm).
constexpr double kUtnMesh = 500.0;
// Tolerance of the fit tests (m).
constexpr double kFitEps = 0.0005;

bool Set(double v) { return v != NO_VALUE; }
}  // namespace

void CHanResNiji::InitData() {
  Judge = 0;
  JibanOk = 0;
  JibanQ = NO_VALUE;
  UtnTA = NO_VALUE;
  UtnA = NO_VALUE;
  Niji.InitData();
}

int CHanResNiji::Serialize(CArchive& ar, int version) {
  Niji.Serialize(ar, version);
  return 1;
}

int CHanResNiji::Judged(double To, double ta, double area, bool doubled, int jiban, double qa) {
  Judge = Set(To) && Set(ta) && To <= ta ? 1 : 0;
  JibanOk = 1;
  JibanQ = NO_VALUE;
  if (jiban == 0) return Judge;
  // An area of none or of zero or less (possible in a file) gives no pressure:
  // the bearing is not shown to hold.
  if (!Set(area) || !(area > 0.0) || !std::isfinite(area) || !Set(To)) {
    JibanOk = 0;
    return Judge;
  }
  const double p = doubled ? 2.0 * To : To;
  JibanQ = RoundUp(p / area, 1.0);
  if (!Set(qa) || qa < JibanQ) JibanOk = 0;
  return Judge;
}

int CHanResNiji::Calc(double To, double /*TdDash*/, int jiban, double qa) {
  return Judged(To, Niji.TA[0], Niji.A, Niji.Keijou == 1, jiban, qa);
}

int CHanResNiji::CalcUtn(double To, double /*TdDash*/, int jiban, double qa, double tate, double suihei) {
  CalcA(suihei, tate);
  CalcTA(suihei, tate);
  return Judged(To, UtnTA, UtnA, false, jiban, qa);
}

void CHanResNiji::CalcA(double x, double y) {
  UtnA = NO_VALUE;
  if (!Set(x) || !Set(y) || Niji.IntPrm == INT_MIN || !Set(Niji.NetPhi)) return;
  const double X = 1000.0 * x;
  const double Y = 1000.0 * y;
  const double phi = Niji.IntPrm;
  const double plate = phi * phi * kFacingPi / 4.0;
  const double wires = (X * Y / kUtnMesh + Y * X / kUtnMesh - 2.0 * phi) * Niji.NetPhi;
  UtnA = talverd::HalfUpOrNone((plate + wires) / 1000000.0, 0.001);
}

void CHanResNiji::CalcTA(double x, double y) {
  UtnTA = NO_VALUE;
  if (!Set(x) || !Set(y) || !Set(Niji.TUN)) return;
  const double X = 1000.0 * x;
  const double Y = 1000.0 * y;
  UtnTA = talverd::HalfUpOrNone(Niji.TUN * X * Y / (2.0 * kUtnMesh * kUtnMesh), 0.1);
}

double CHanResNiji::GetA(int kind) const { return kind == 20 ? UtnA : Niji.A; }

double CHanResNiji::GetTA(int kind) const { return kind == 20 ? UtnTA : Niji.TA[0]; }

int CHanResNiji::CheckIn(double tate, double suihei, double hariU, double hariD, const CString& tekkin) const {
  const double T = Niji.Tate / 1000.0;
  const double W = Niji.Yoko / 1000.0;
  // Overhang tests: at least half of the given length above and below.
  auto overhangsFit = [&](double half) {
    if (Set(hariU) && half - hariU > kFitEps) return false;
    if (Set(hariD) && half - hariD > kFitEps) return false;
    return true;
  };
  switch (Niji.Keijou) {
    case 1:  // LL beam: the span exactly, with the members' own bar
      if (tekkin != Niji.TekkinKikaku) return 0;
      if (std::fabs(suihei - Niji.Phi) > kFitEps) return 0;
      if (Set(tate) && T - tate > kFitEps) return 0;
      return overhangsFit(T / 2.0) ? 1 : 0;
    case 10: {  // ES net: its height along the slope, its width across
      if (Set(tate) && std::fabs(tate - T) > 0.002) return 0;
      if (std::fabs(suihei - W) > kFitEps) return 0;
      const double p = Niji.IntPrm == INT_MIN ? NO_VALUE : Niji.IntPrm / 1000.0;
      return overhangsFit(p / 2.0) ? 1 : 0;
    }
    default:
      if (Set(tate) && T - tate > kFitEps) return 0;
      if (Set(suihei) && W - suihei > kFitEps) return 0;
      return overhangsFit(T / 2.0) ? 1 : 0;
  }
}
