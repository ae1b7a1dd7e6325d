#include "facing/check/han_res_net.h"

#include <cmath>

#include "platform/core/numfix.h"

namespace talverd {

std::vector<double> NetSlipAngles(const CDataNet& row) {
  std::vector<double> angles;
  const double theta = row.KoubaiTheta;
  double end = row.AlphaEnd;
  const double step = row.AlphaPitch;
  if (!std::isfinite(row.AlphaStart) || !std::isfinite(end) || !std::isfinite(step) || !(step > 0.0)) return angles;
  if (theta != NO_VALUE && std::isfinite(theta) && end > theta) end = RoundDown(theta, 1.0);
  // No slip surface is steeper than 90 degrees: a few hundred angles at most
  // at any sensible step; a step too small to move the angle ends the list.
  constexpr size_t kMostAngles = 100000;
  double alpha = row.AlphaStart;
  while (alpha <= end && angles.size() < kMostAngles) {
    angles.push_back(alpha);
    if (alpha == end) break;
    double next = alpha + step;
    if (next > end) next = end;
    if (!(next > alpha)) break;
    alpha = next;
  }
  return angles;
}

}  // namespace talverd
