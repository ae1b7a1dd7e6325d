// Helpers of the stage-1 engine tests.
#pragma once

#include "core/geometry/unit_filter.h"

namespace stg1_test {

// Rounding on and half up for the ordinary codes while it lives (the digits
// and the rules of Fs and Pr stay as they are).
struct RoundingOn {
  int saved = CUnitFilter::EnableRoundValue(1);
  int type = CUnitFilter::GetRoundType();
  RoundingOn() { CUnitFilter::SetRoundType(CUnitFilter::ROUND_HALF_UP); }
  ~RoundingOn() {
    CUnitFilter::EnableRoundValue(saved);
    CUnitFilter::SetRoundType(type);
  }
  RoundingOn(const RoundingOn&) = delete;
  RoundingOn& operator=(const RoundingOn&) = delete;
};

}  // namespace stg1_test
