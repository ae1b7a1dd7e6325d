// The shortest length of a member row whose anchored part still resists as
// much as the part in the sliding mass or the bar itself.
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/suberi.h"

namespace {
constexpr double kNoLimit = 9e32;
}  // namespace

double CHokyozai::GetMaxL2Length(CCase* c, double direction, int n, double step) const {
  if (n == -1 || !c) return GetLength();
  const double s = step > 0.1 ? step : 0.1;
  const int i = c->GetModel();
  double T1 = Calc_T1pa(n, i, c);
  double T2 = Calc_T2pa(n, i, c);
  double Ts = Calc_Tsa(i, c);
  if (T1 == NO_VALUE || c->GetHikinukiType() != 0) T1 = kNoLimit;
  if (Ts == NO_VALUE) Ts = kNoLimit;
  const double t = T1 < Ts ? T1 : Ts;
  if (t == kNoLimit || !(T2 > t)) return GetLength();

  // Shorten a copy step by step until T2pa no longer exceeds the limit.
  std::unique_ptr<CHokyozai> copy(CopyObject(false));
  const CDPoint head = m_ptTop;
  CDPoint cross[6];
  const int e = GetDeepestCrossPoint(c, head, direction, cross);
  c->SetNoEffectZone();
  double L = GetLength();
  while (T2 > t) {
    // A member shortened to nothing cannot be shortened further.
    if (!(L - s > 0)) return L;
    L -= s;
    const CDPoint bottom(head.x + L * std::cos(direction), head.y + L * std::sin(direction));
    copy->SetKukaknMaster(c, head, bottom);
    if (e < 0) break;
    copy->SetKukakn(e, cross[e], c->GetSuberi(e));
    T2 = copy->Calc_T2pa(e, i, c);
  }
  return L + s;
}
