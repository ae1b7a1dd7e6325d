#include "core/stages/condition_limits.h"

#include <algorithm>

#include "platform/core/no_value.h"

namespace cond_limits {

namespace {
// The rounding's allowance, a fraction of a step (see CUnitFilter::RoundUnit).
constexpr double kAllowance = 0.00001;
}  // namespace

double Held(double value, const Range& range) {
  if (value == NO_VALUE) return NO_VALUE;
  // Written so that NaN fails the test too.
  const double slack = range.step * kAllowance;
  if (!(value >= range.lo - slack && value <= range.hi + slack)) return NO_VALUE;
  return std::clamp(value, range.lo, range.hi);
}

double Clamped(double value, const Range& range) {
  if (value == NO_VALUE) return NO_VALUE;
  return std::clamp(value, range.lo, range.hi);
}

}  // namespace cond_limits
