// The friction angles a stratum or a soil type may take. Every calculation
// takes tan φ: at 90° it has no value (in doubles an enormous one that
// overflows the rounding of the resisting forces) and past it turns
// negative, and a negative φ would make friction drive the slip instead of
// resisting it. Nothing else of the soil constants limits a calculation.
#pragma once

#include <cmath>

namespace soil_limits {
constexpr double kFaiMin = 0.0;

// The largest angle below 90° that a cell of that many decimals shows, so
// that rounding a typed value to the cell's decimals never reaches 90°.
inline double FaiMax(int decimals) {
  const int d = decimals < 0 ? 0 : (decimals > 6 ? 6 : decimals);
  return 90.0 - std::pow(10.0, -d);
}
}  // namespace soil_limits
