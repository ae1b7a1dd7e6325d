// What the in-between collapse calculations share: π to ten places as every
// facing calculation takes it, degrees to radians, and half-up rounding that
// turns a value that is not a finite number (a quotient by zero) into no value.
#pragma once

#include <cmath>

#include "platform/core/no_value.h"
#include "platform/core/numfix.h"

namespace talverd {

inline constexpr double kFacingPi = 3.1415926536;

inline double Rad(double degrees) { return degrees / 180.0 * kFacingPi; }

inline double HalfUpOrNone(double v, double step) { return std::isfinite(v) ? f8_45(v, step) : NO_VALUE; }

inline bool IsSet(double v) { return v != NO_VALUE; }

}  // namespace talverd
