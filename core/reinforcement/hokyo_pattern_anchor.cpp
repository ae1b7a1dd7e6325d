// The anchored length a row of a reinforcement pattern needs to carry a
// required force by pull-out of the first kind (the resistance grows in
// proportion to the anchored length) and of the second kind (searched by
// bisection). Both rebuild the row at the lengths they try.
#include <cmath>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/numfix.h"

namespace {

bool IsSet(double v) { return v != NO_VALUE; }

// A search by bisection gives up after this many trials (a row that never
// reaches its force within the maximum length would otherwise go on).
constexpr int kMaxTrials = 10000;

}  // namespace

double CHokyoPattern::Calc_Lca(int row, double need, int slip, int condition, CCase* c) {
  CHokyozai* r = GetHokyozaiPtr(row);
  if (!r || !c || !IsSet(need)) return NO_VALUE;
  const double L = r->GetTotalLength();
  const double Lb = r->GetBaseLength(slip);
  const double S = r->Calc_Sigma_Pb1(slip, condition, c);
  // No anchored length (or no resistance on it) gives no resistance per
  // metre to scale.
  if (!IsSet(Lb) || !(Lb > 0) || !IsSet(S) || !(S > 0)) return NO_VALUE;
  const double F = L - Lb;
  const double q = S / Lb;
  const double Lneed = need / q;
  if (Lneed > c->GetStg2EnginePtr()->Lmax) return NO_VALUE;
  const double lo = RoundDown(Lneed - 0.001, 0.001) + F;
  const double hi = RoundUp(Lneed + 0.001, 0.001) + F + 1e-8;
  const double spacing = r->GetSuiheiKankaku();
  for (int k = 0; lo + k * 0.001 <= hi; ++k) {
    ResetLengthAngle(row, c, 0, spacing, lo + k * 0.001, NO_VALUE, nullptr);
    const double v = r->Calc_Sigma_Pb1(slip, condition, c);
    if (IsSet(v) && v >= need) return r->GetBaseLength(slip);
  }
  return NO_VALUE;
}

double CHokyoPattern::Calc_Lpa(int row, double need, int slip, int condition, CCase* c) {
  CHokyozai* r = GetHokyozaiPtr(row);
  if (!r || !c || !IsSet(need)) return NO_VALUE;
  const double Lmax = c->GetStg2EnginePtr()->Lmax;
  const double spacing = r->GetSuiheiKankaku();
  const double L = r->GetTotalLength();
  const double Lb0 = r->GetBaseLength(slip);
  const double F = IsSet(Lb0) ? L - Lb0 : L;
  auto reaches = [&]() {
    const double v = r->Calc_Sigma_Pb2(slip, condition);
    return IsSet(v) && v >= need;
  };
  auto rebuild = [&](double total) { ResetLengthAngle(row, c, 0, spacing, total, NO_VALUE, nullptr); };

  double hi = 0.0, lo = 0.0;
  if (reaches()) hi = L;
  else lo = L;
  bool capped = false;
  int trials = 0;
  while (std::fabs(hi - lo) > 0.005) {
    if (++trials > kMaxTrials) return NO_VALUE;
    double m = hi == 0 ? r->GetTotalLength() + 1.0 : (hi + lo) / 2;
    rebuild(m);
    const double Lb = r->GetBaseLength(slip);
    if (IsSet(Lb) && Lb > Lmax + 1e-8) {
      m -= Lb - Lmax;
      rebuild(m);
      capped = true;
    }
    if (reaches()) {
      hi = m;
      capped = false;
    } else {
      lo = m;
      if (capped) return NO_VALUE;
    }
  }
  const double from = RoundDown(lo - F, 0.001) + F;
  const double to = RoundUp(hi - F, 0.001) + 1e-8 + F;
  for (int k = 0; from + k * 0.001 <= to; ++k) {
    rebuild(from + k * 0.001);
    if (reaches()) return r->GetBaseLength(slip);
  }
  return NO_VALUE;
}
